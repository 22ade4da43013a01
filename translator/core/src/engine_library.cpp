/*
 * Loads the engine library of a direction, starts it and takes it down again. LibraryModule owns
 * the module handle and frees it once; EngineLibrary adds the engine's own sequence of finding the
 * entries, calling MainInit, keeping the pointers for translation, and calling MainDone before the
 * module goes. When a step fails, the reason is worded here, given to NoteInitFailure, and the
 * module is freed again. EngineFileName forms the file name from the direction's folder and
 * prefix.
 */
#include "translator/engine_library.h"

#include "platform/last_error.h"
#include "platform/library.h"
#include "translator/ansi_buffer.h"
#include "translator/messages.h"

#include "platform/device_root.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace translator {

namespace {

struct MainInitMeaning {
    std::uint32_t code; // the low 16 bits of the result
    const char *text;
};

constexpr std::array kMainInitMeanings{
    MainInitMeaning{0xFFEB, "a data file cannot be opened"},
    MainInitMeaning{0xFFEA, "a data file is shorter than its fixed size"},
    MainInitMeaning{0xFFE9, "the dictionaries are not open in this program"},
    MainInitMeaning{0xFFE2, "the PREFIX table is not sorted"},
    MainInitMeaning{40, "out of memory"},
};
// The one code for which MainInitCause also searches the data folder for empty files.
constexpr std::uint32_t kShortFileCode = 0xFFEA;

// The names of the empty files of the direction (any stem, then "." and the prefix) in its
// data folder, in name order.
std::vector<std::string> EmptyDataFiles(std::u16string_view dataFolder,
                                        std::u16string_view prefix) {
    std::vector<std::string> names;
    const platform::MappedPath folder = platform::ResolvePath(dataFolder);
    std::error_code error;
    if (!folder.ok() || !std::filesystem::is_directory(folder.hostPath, error))
        return names;
    std::string suffix;
    // Without a prefix the suffix would be a bare dot and would no longer pick out one direction's
    // files.
    if (!platform::Utf16ToUtf8(prefix, suffix) || suffix.empty())
        return names;
    suffix.insert(suffix.begin(), '.');
    // The walk uses error codes instead of exceptions. An error while stepping ends it, and the
    // names found so far are still returned.
    for (std::filesystem::directory_iterator it(folder.hostPath, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Kept apart from the loop's own error, so a file whose size cannot be read is skipped
        // without ending the walk.
        std::error_code sizeError;
        if (name.size() > suffix.size() &&
            platform::NamesEqualNoCase(std::string_view(name).substr(name.size() - suffix.size()),
                                       suffix) &&
            it->is_regular_file(sizeError) && it->file_size(sizeError) == 0 && !sizeError)
            names.push_back(name);
    }
    // Directory order is unspecified, so sorting keeps the message the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Why MainInit refused, in words: its code, what the code means and, for a file that is too
// short, the data files of the direction that are empty.
std::string MainInitCause(std::uint32_t code, std::u16string_view dataFolder,
                          std::u16string_view prefix) {
    // The code appears in decimal: 0xFFEA gives "MainInit failed with code 65514: a data file is
    // shorter than its fixed size", then the folder and prefix, then a part such as "; GENDICT.ER
    // is empty". A code not in the table leaves just the number.
    std::string cause = "MainInit failed with code " + std::to_string(code);
    for (const MainInitMeaning &meaning : kMainInitMeanings) {
        if (meaning.code == code)
            cause += std::string(": ") + meaning.text;
    }
    cause += " (data folder " + Utf8Name(dataFolder) + ", prefix " + Utf8Name(prefix) + ")";
    if (code == kShortFileCode) {
        for (const std::string &name : EmptyDataFiles(dataFolder, prefix))
            cause += "; " + name + " is empty";
    }
    return cause;
}

} // namespace

LibraryModule::~LibraryModule() {
    Free();
}

// The module held so far is freed first, so after a failed load the object is empty and does not
// fall back to the old one.
bool LibraryModule::Load(std::u16string_view fileName) {
    Free();
    module_ = platform::LoadLibrary(fileName);
    return module_ != nullptr;
}

// Clearing the handle makes a second call harmless, which matters because Load, Attach and the
// destructor all come through here.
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

// Takes over ownership: the module is freed by this object from now on, unless Detach gives it
// away.
void LibraryModule::Attach(platform::HMODULE module) noexcept {
    Free();
    module_ = module;
}

// Hands ownership to the caller, who must free the module; the destructor then finds nothing to
// do.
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
    // A library already in use is kept and MainInit is not run again; the arguments of the second
    // call are ignored, so call Unload before switching to another direction.
    if (HasEntry())
        return true;
    const std::string library = "engine library " + Utf8Name(fileName);
    if (!Load(fileName)) {
        // The error is read straight after the failed load, before another platform call can
        // replace it.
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
    // Both required entries are looked up before MainInit runs, so a library lacking one is freed
    // without having been started.
    translate_ = platform::ProcAs<TranslateProc>(GetEntry("Translate"));
    if (translate_ == nullptr) {
        NoteInitFailure(library + " has no entry \"Translate\"");
        Free();
        return false;
    }
    const AnsiBuffer folder(dataFolder);
    const AnsiBuffer prefixText(prefix);
    const std::int32_t status = mainInit(dictionary, folder.Text(), prefixText.Text());
    // Only the low 16 bits carry the result. A status of -21 is 0xFFFFFFEB, which the mask turns
    // into 0xFFEB, the form used in the table of meanings.
    if ((static_cast<std::uint32_t>(status) & 0xFFFF) != 0) {
        NoteInitFailure(
            library + ": " +
            MainInitCause(static_cast<std::uint32_t>(status) & 0xFFFF, dataFolder, prefix));
        // The pointer leads into the module about to be freed, so it must not survive it.
        translate_ = nullptr;
        Free();
        return false;
    }
    // This entry is optional: when it is missing the pointer is null and loading still succeeds.
    transliteration_ = platform::ProcAs<TransliterationProc>(GetEntry("Transliteration"));
    return true;
}

// MainDone lives in the library, so it has to run before Free. The pointers are cleared in any
// case, which makes repeated calls harmless.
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

// Plain concatenation, so path must already end in a separator, as ReadDirection ensures for a
// direction's folder.
std::u16string EngineFileName(std::u16string_view path, std::u16string_view prefix) {
    std::u16string name(path);
    name += prefix;
    name += u"XLAT32.DLL";
    return name;
}

} // namespace translator
