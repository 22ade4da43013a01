#include "vocab_binding.h"

#include "platform/library.h"

#include <string>

namespace erxlat {

namespace {

struct Binding {
    VocabFunctions functions;
    platform::HMODULE module = nullptr;
};

Binding &State() {
    static Binding binding;
    return binding;
}

platform::HMODULE OpenVocabulary(const char *directory) {
    if (directory != nullptr && *directory != 0) {
        const std::string path = std::string(directory) + "VOCAB32.DLL";
        if (platform::HMODULE module = platform::LoadLibrary(std::string_view(path)))
            return module;
    }
    return platform::LoadLibrary(std::string_view("VOCAB32.DLL"));
}

} // namespace

const VocabFunctions &Vocab() {
    return State().functions;
}

int BindVocabulary(const char *directory) {
    UnbindVocabulary();
    platform::HMODULE module = OpenVocabulary(directory);
    if (module == nullptr)
        return 0;
    VocabFunctions bound;
    bound.readExt =
        platform::ProcAs<::DHReadExtProc>(platform::GetProcAddress(module, ::kOrdinalDHReadExt));
    bound.readFn =
        platform::ProcAs<::DHReadFNProc>(platform::GetProcAddress(module, ::kOrdinalDHReadFN));
    bound.flex = platform::ProcAs<::DFLEXProc>(platform::GetProcAddress(module, ::kOrdinalDFLEX));
    if (bound.readExt == nullptr || bound.readFn == nullptr || bound.flex == nullptr) {
        platform::FreeLibrary(module);
        return 0;
    }
    State().functions = bound;
    State().module = module;
    return 1;
}

void UnbindVocabulary() {
    Binding &state = State();
    if (state.module != nullptr) {
        state.functions = VocabFunctions{};
        platform::FreeLibrary(state.module);
        state.module = nullptr;
    }
}

VocabFunctions SetVocabFunctions(const VocabFunctions &functions) {
    const VocabFunctions previous = State().functions;
    State().functions = functions;
    return previous;
}

} // namespace erxlat
