/*
 * Keeps the single table of VOCAB32 entry addresses that the rest of the translator calls through.
 * Dictionary hands out a reference to it, so a replacement made by SetDictionaryApi or
 * BindDictionaryLibrary shows at once to callers already holding that reference.
 */
#include "translator/dictionary_api.h"

#include "platform/library.h"

namespace translator {

namespace {

DictionaryApi &Table() noexcept {
    // Built on the first call, so it is ready even when another static initializer asks for it.
    static DictionaryApi table = LinkedDictionaryApi();
    return table;
}

} // namespace

DictionaryApi LinkedDictionaryApi() noexcept {
    DictionaryApi api;
    api.InitDictionary = &::InitDictionary;
    api.DoneDictionary = &::DoneDictionary;
    api.DoneUserDictionary = &::DoneUserDictionary;
    api.SetUserDictionaryOpen = &::SetUserDictionaryOpen;
    return api;
}

const DictionaryApi &Dictionary() noexcept {
    return Table();
}

void SetDictionaryApi(const DictionaryApi &api) noexcept {
    Table() = api;
}

bool BindDictionaryLibrary(platform::HMODULE module) {
    if (module == nullptr)
        return false;
    // The entries are gathered in a local copy, and the shared table is overwritten only after all
    // four are found, so a partial library never replaces a working one.
    DictionaryApi api;
    api.InitDictionary = platform::ProcAs<InitDictionaryProc>(
        platform::GetProcAddress(module, kOrdinalInitDictionary));
    api.DoneDictionary = platform::ProcAs<DoneDictionaryProc>(
        platform::GetProcAddress(module, kOrdinalDoneDictionary));
    api.DoneUserDictionary = platform::ProcAs<DoneUserDictionaryProc>(
        platform::GetProcAddress(module, kOrdinalDoneUserDictionary));
    api.SetUserDictionaryOpen = platform::ProcAs<SetUserDictionaryOpenProc>(
        platform::GetProcAddress(module, kOrdinalSetUserDictionaryOpen));
    if (api.InitDictionary == nullptr || api.DoneDictionary == nullptr ||
        api.DoneUserDictionary == nullptr || api.SetUserDictionaryOpen == nullptr)
        return false;
    SetDictionaryApi(api);
    return true;
}

} // namespace translator
