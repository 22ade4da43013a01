#include "translator/engine_library.h"

#include "platform/last_error.h"
#include "platform/library.h"
#include "translator/ansi_buffer.h"
#include "translator/messages.h"

#include <cstdint>
#include <string>

namespace translator {

LibraryModule::~LibraryModule() {
    Free();
}

bool LibraryModule::Load(std::u16string_view fileName) {
    Free();
    module_ = platform::LoadLibrary(fileName);
    return module_ != nullptr;
}

void LibraryModule::Free() noexcept {
    if (module_ != nullptr) {
        platform::FreeLibrary(module_);
        module_ = nullptr;
    }
}

void *LibraryModule::GetEntry(const char *name) const {
    if (module_ == nullptr || name == nullptr)
        return nullptr;
    return platform::GetProcAddress(module_, name);
}

void LibraryModule::Attach(platform::HMODULE module) noexcept {
    Free();
    module_ = module;
}

platform::HMODULE LibraryModule::Detach() noexcept {
    platform::HMODULE module = module_;
    module_ = nullptr;
    return module;
}

EngineLibrary::~EngineLibrary() {
    Unload();
}

bool EngineLibrary::LoadEngineLibrary(std::u16string_view fileName, DictionaryHandle dictionary,
                                      std::u16string_view dataFolder, std::u16string_view prefix) {
    if (HasEntry())
        return true;
    const std::string library = "engine library " + Utf8Name(fileName);
    if (!Load(fileName)) {
        if (platform::GetLastError() == static_cast<platform::DWORD>(platform::ERROR_MOD_NOT_FOUND))
            NoteInitFailure(library + " is missing");
        else
            NoteInitFailure(library + " cannot be loaded: " + platform::LastLoadErrorText());
        return false;
    }
    const auto mainInit = platform::ProcAs<MainInitProc>(GetEntry("MainInit"));
    if (mainInit == nullptr) {
        NoteInitFailure(library + " has no entry \"MainInit\"");
        Free();
        return false;
    }
    translate_ = platform::ProcAs<TranslateProc>(GetEntry("Translate"));
    if (translate_ == nullptr) {
        NoteInitFailure(library + " has no entry \"Translate\"");
        Free();
        return false;
    }
    const AnsiBuffer folder(dataFolder);
    const AnsiBuffer prefixText(prefix);
    const std::int32_t status = mainInit(dictionary, folder.Text(), prefixText.Text());
    if ((static_cast<std::uint32_t>(status) & 0xFFFF) != 0) {
        NoteInitFailure(library + ": MainInit failed with code " +
                        std::to_string(static_cast<std::uint32_t>(status) & 0xFFFF) +
                        " (data folder " + Utf8Name(dataFolder) + ", prefix " + Utf8Name(prefix) +
                        ")");
        translate_ = nullptr;
        Free();
        return false;
    }
    transliteration_ = platform::ProcAs<TransliterationProc>(GetEntry("Transliteration"));
    return true;
}

void EngineLibrary::Unload() {
    if (HasEntry()) {
        const auto mainDone = platform::ProcAs<MainDoneProc>(GetEntry("MainDone"));
        if (mainDone != nullptr)
            mainDone();
        Free();
    }
    translate_ = nullptr;
    transliteration_ = nullptr;
}

std::u16string EngineFileName(std::u16string_view path, std::u16string_view prefix) {
    std::u16string name(path);
    name += prefix;
    name += u"XLAT32.DLL";
    return name;
}

} // namespace translator
