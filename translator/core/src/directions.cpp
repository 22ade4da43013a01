/*
 * Builds the list of translation directions from the registry and hands out its entries by index.
 * LoadDirections walks the subkeys below kDirectionsKeyPath, ReadDirection checks each one and
 * fills a TranslationDirection, and the refused ones are skipped while the first reason is kept
 * for the failure message. Afterwards SetCurrent acquires a direction, and SelectTemplate swaps
 * the user dictionaries open in an acquired direction. Failures are passed as text to
 * NoteInitFailure, which holds them until they are shown or reported. ReleaseDirections, also run
 * by the list's destructor, releases each direction before it is destroyed.
 */
#include "translator/directions.h"

#include "platform/device_root.h"
#include "platform/registry.h"
#include "translator/ansi_buffer.h"
#include "translator/messages.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace translator {

namespace {

// The list counts its directions in 16 bits.
constexpr std::size_t kMaxDirections = 32767;

// The languages a DirID half may name.
constexpr std::array<std::uint16_t, 3> kAcceptedLanguages{kLanguageEnglish, kLanguageRussian,
                                                          kLanguageFrench};

// Both halves of a DirID go through this check, so a new language must be added to
// kAcceptedLanguages before a direction that uses it can load.
bool IsAcceptedLanguage(std::uint16_t language) {
    for (const std::uint16_t accepted : kAcceptedLanguages) {
        if (language == accepted)
            return true;
    }
    return false;
}

// A prefix is a short code such as "ER"; it is joined to the data folder to name files, so
// it must not name a folder of its own.
bool IsPlainPrefix(std::u16string_view prefix) {
    // Either kind of slash disqualifies the prefix: "ER" passes, "..\ER" does not. An empty prefix
    // passes here, so ReadDirection tests for that first.
    return prefix.find_first_of(u"\\/") == std::u16string_view::npos;
}

// Templates are optional: without a "Templates" subkey the direction simply gets none and still
// loads. Each subkey that opens becomes one template, in enumeration order, and that order gives
// the index SelectTemplate expects.
void ReadTemplates(TranslationDirection &direction, const RegistryKey &directionKey) {
    RegistryKey templatesKey;
    if (!templatesKey.Open(directionKey.Handle(), u"Templates"))
        return;
    // Open leaves the enumeration index at -1, and NextSubkey refuses to run while it is negative,
    // so the enumeration has to be reset first.
    templatesKey.ResetEnumeration();
    std::u16string templateKeyName;
    while (templatesKey.NextSubkey(templateKeyName)) {
        RegistryKey templateKey;
        if (!templateKey.Open(templatesKey.Handle(), templateKeyName))
            continue;
        auto dictionaryTemplate = std::make_unique<UserDictionaryTemplate>();
        std::u16string displayName;
        // The result can be ignored because the text is set either way. A default value that
        // exists but is empty still comes back empty, hence the second fallback to the key name
        // below.
        templateKey.GetDefaultValue(templateKeyName, displayName);
        if (displayName.empty())
            displayName = templateKeyName;
        dictionaryTemplate->SetName(displayName);
        // The files are values named "0", "1", "2" and so on, and the first missing or empty one
        // ends the list. With "0", "1" and "3" present, two files are added and "3" is not
        // reached.
        for (int fileIndex = 0;; ++fileIndex) {
            const std::string digits = std::to_string(fileIndex);
            // Decimal digits are ASCII, so copying them one by one into 16-bit units is a correct
            // conversion.
            const std::u16string valueName(digits.begin(), digits.end());
            const std::u16string fileName = templateKey.GetStringValue(valueName);
            if (fileName.empty())
                break;
            dictionaryTemplate->AddFile(fileName);
        }
        direction.templates.push_back(std::move(dictionaryTemplate));
    }
}

std::u16string DescribeProblem(const platform::RegistryDiagnostic &problem) {
    std::string text = "registry.txt line " + std::to_string(problem.line);
    std::string key;
    if (!problem.key.empty() && platform::Utf16ToUtf8(problem.key, key))
        text += " [" + key + "]";
    text += ": " + problem.message;
    std::u16string wide;
    // Text that is not valid UTF-8 is widened byte by byte, so the problem is still reported, if
    // with odd letters.
    if (!platform::Utf8ToUtf16(text, wide))
        wide = WidenBytes(text);
    return wide;
}

// Replaces the problems of an earlier load instead of adding to them, and prints each one to
// standard error. The list keeps them so that EmptyListCause can quote the first.
void CollectRegistryProblems(DirectionList &list) {
    list.registryProblems.clear();
    for (const platform::RegistryDiagnostic &problem : platform::RegistryDiagnostics()) {
        list.registryProblems.push_back(DescribeProblem(problem));
        std::string line;
        platform::Utf16ToUtf8(list.registryProblems.back(), line);
        std::fprintf(stderr, "PTRALVEX: %s\n", line.c_str());
    }
}

} // namespace

UserDictionaryTemplate::~UserDictionaryTemplate() = default;

// An index out of range gives an empty name, so callers need no check of their own.
std::u16string UserDictionaryTemplate::FileName(int index) const {
    if (index < 0 || index >= FileCount())
        return {};
    return files_[static_cast<std::size_t>(index)];
}

TranslationDirection::~TranslationDirection() = default;

std::u16string TranslationDirection::TemplateName(int index) const {
    if (index < 0 || index >= TemplateCount())
        return {};
    return templates[static_cast<std::size_t>(index)]->Name();
}

DirectionList::~DirectionList() {
    // Destroying the pointers alone would not call ReleaseDirection, so the list is released
    // explicitly.
    ReleaseDirections(*this);
}

// The bounds check shared by the accessors below. The pointer still belongs to the list and
// dangles once ReleaseDirections has run.
TranslationDirection *DirectionList::At(int index) const noexcept {
    return IsValidIndex(index) ? directions[static_cast<std::size_t>(index)].get() : nullptr;
}

std::u16string DirectionList::Name(int index) const {
    const TranslationDirection *direction = At(index);
    return direction ? direction->name : std::u16string();
}

// Returns 0 for an index out of range, which callers can tell from a loaded direction because the
// DirID was checked on loading.
std::uint32_t DirectionList::DirId(int index) const noexcept {
    const TranslationDirection *direction = At(index);
    return direction ? direction->dirId : 0;
}

std::uint32_t DirectionList::MenuCommandId(int index) const noexcept {
    const TranslationDirection *direction = At(index);
    return direction ? direction->menuCommandId : 0;
}

void DirectionList::SetMenuCommandId(int index, std::uint32_t id) noexcept {
    if (TranslationDirection *direction = At(index))
        direction->menuCommandId = id;
}

// The direction is acquired before currentIndex moves, so a bad index or a failed acquire leaves
// the earlier choice in place.
bool DirectionList::SetCurrent(int index) {
    TranslationDirection *direction = At(index);
    if (direction == nullptr || !AcquireDirection(*direction))
        return false;
    // The cast keeps the value for a list filled by LoadDirections, which stops at 32767 entries
    // and so has 32766 as its highest index.
    currentIndex = static_cast<std::int16_t>(index);
    return true;
}

// The path must have the form of a device path and must also map successfully; the form alone is
// not enough.
bool IsInsideDeviceRoot(std::u16string_view path) {
    return platform::IsDevicePath(path) && platform::MapDevicePath(path).ok();
}

namespace {

std::string KeyName(std::u16string_view path) {
    return "registry key HKEY_CURRENT_USER\\" + Utf8Name(path);
}

// Reads one direction; when it is not acceptable, why names the value and the key.
bool ReadDirection(TranslationDirection &direction, const RegistryKey &parent,
                   std::u16string_view keyName, std::u16string_view defaultFolder,
                   std::string &why) {
    // RegistryKey::Open takes a null root to mean the profile key, and an empty name would open
    // the parent itself. Both are refused here so that the wrong key is not read as a direction.
    if (parent.Handle() == nullptr || keyName.empty()) {
        why = "a direction without a registry key";
        return false;
    }
    // Fields are filled as they are read, so after a refusal the object is partly set and must not
    // be used; LoadDirections drops it.
    direction.keyName = keyName;
    std::u16string keyPath = parent.Path();
    AppendPath(keyPath, keyName);
    const std::string key = KeyName(keyPath);

    RegistryKey directionKey;
    if (!directionKey.Open(parent.Handle(), keyName)) {
        why = key + " cannot be opened";
        return false;
    }

    // A missing DirID reads as 0 and is then refused by the same language check as a wrong one.
    const std::uint32_t dirId = directionKey.GetDwordValue(u"DirID", 0);
    if (!IsAcceptedLanguage(SourceLanguage(dirId)) || !IsAcceptedLanguage(TargetLanguage(dirId))) {
        why = "\"DirID\" of " + key + " is missing or names no known pair of languages";
        return false;
    }
    direction.dirId = dirId;

    // The prefix is checked before the path because both the default folder and the engine file
    // name are built from it.
    direction.prefix = directionKey.GetStringValue(u"Prefix");
    if (direction.prefix.empty()) {
        why = key + " has no \"Prefix\"";
        return false;
    }
    if (!IsPlainPrefix(direction.prefix)) {
        why = "\"Prefix\" of " + key + " names a folder";
        return false;
    }

    direction.path = directionKey.GetStringValue(u"Path");
    if (direction.path.empty()) {
        if (defaultFolder.empty()) {
            why = key + " has no \"Path\"";
            return false;
        }
        // The prefix is appended without a separator, so defaultFolder must already end in one:
        // "C:\Data\" and "ER" give "C:\Data\ER".
        direction.path = defaultFolder;
        direction.path += direction.prefix;
    }
    // This must come before the engine file name is formed, since EngineFileName only
    // concatenates: "C:\Data\ER\" and "ER" give "C:\Data\ER\ERXLAT32.DLL".
    AddTrailingBackslash(direction.path);
    // The data folder and the engine library must lie on the device.
    if (!IsInsideDeviceRoot(direction.path) ||
        !IsInsideDeviceRoot(EngineFileName(direction.path, direction.prefix))) {
        why = "\"Path\" of " + key + " (" + Utf8Name(direction.path) + ") lies outside the device";
        return false;
    }

    direction.name = directionKey.GetStringValue(u"Name");
    if (direction.name.empty())
        direction.name = keyName;

    // Read last, once nothing can refuse the direction any more; a problem with a template does
    // not make the direction fail.
    ReadTemplates(direction, directionKey);
    return true;
}

// The cause of an empty direction list, with the first damaged line of the registry file.
std::string EmptyListCause(const DirectionList &list, bool opened, const std::string &firstWhy) {
    const std::string key = KeyName(kDirectionsKeyPath);
    // Three cases are told apart: the key did not open, it opened but no subkey was refused, or
    // subkeys were refused and the first reason is quoted.
    std::string cause;
    if (!opened)
        cause = key + " is missing";
    else if (firstWhy.empty())
        cause = key + " holds no direction";
    else
        cause = "no usable direction: " + firstWhy;
    cause += " (" + (platform::DeviceRoot() / "registry.txt").string();
    if (!list.registryProblems.empty())
        cause += "; " + Utf8Name(list.registryProblems.front());
    cause += ")";
    return cause;
}

} // namespace

// For callers that need just the yes or no: the reason found by ReadDirection is dropped and no
// failure is noted.
bool LoadDirection(TranslationDirection &direction, const RegistryKey &parent,
                   std::u16string_view keyName, std::u16string_view defaultFolder) {
    std::string why;
    return ReadDirection(direction, parent, keyName, defaultFolder, why);
}

// Succeeds when at least one direction is usable; damaged neighbours do not spoil the load. A list
// that already has entries is left as it is, so it must be released before the registry is read
// again.
bool LoadDirections(DirectionList &list) {
    if (!list.directions.empty())
        return true;
    RegistryKey directionsKey;
    const bool opened = directionsKey.Open(platform::HKEY_CURRENT_USER, kDirectionsKeyPath);
    // Done whether or not the key opened, because a damaged registry file may explain why it is
    // missing.
    CollectRegistryProblems(list);
    std::string firstWhy;
    if (opened) {
        directionsKey.ResetEnumeration();
        std::u16string keyName;
        // The size is tested first, so the enumeration stops at the limit without fetching another
        // name.
        while (list.directions.size() < kMaxDirections && directionsKey.NextSubkey(keyName)) {
            auto direction = std::make_unique<TranslationDirection>();
            std::string why;
            if (ReadDirection(*direction, directionsKey, keyName, u"", why))
                list.directions.push_back(std::move(direction));
            else if (firstWhy.empty())
                firstWhy = why;
        }
    }
    if (list.directions.empty()) {
        NoteInitFailure(EmptyListCause(list, opened, firstWhy));
        return false;
    }
    return true;
}

// Words the reason after the dictionaries failed to open. It looks for GENDICT and then FLEX, for
// example "GENDICT.ER", and names the first that is missing. It does not try to open them, so when
// both exist it blames their contents or access.
std::string DictionaryFailureCause(const TranslationDirection &direction) {
    const std::u16string_view kDictionaryStems[] = {u"GENDICT.", u"FLEX."};
    for (const std::u16string_view stem : kDictionaryStems) {
        std::u16string file = direction.path;
        file += stem;
        file += direction.prefix;
        const platform::MappedPath mapped = platform::ResolvePath(file);
        std::error_code error;
        // The overload with an error code is used so that a file system error counts as a missing
        // file instead of throwing.
        if (!mapped.ok() || !std::filesystem::is_regular_file(mapped.hostPath, error))
            return "dictionary " + Utf8Name(file) + " is missing";
    }
    return "the dictionaries of " + Utf8Name(direction.path) + " with prefix " +
           Utf8Name(direction.prefix) + " cannot be opened (damaged or unreadable)";
}

// The entries are dereferenced without a test, so the list must not hold null pointers. Each
// direction is released while its object still exists, then destroyed.
void ReleaseDirections(DirectionList &list) {
    for (std::unique_ptr<TranslationDirection> &direction : list.directions) {
        ReleaseDirection(*direction);
        direction.reset();
    }
    list.directions.clear();
}

// The callback SelectTemplate passes along with each user dictionary; it does no work and answers
// 0.
int OnUserDictionaryOpen() {
    return 0;
}

// Closes the files of the current template, then opens those of the chosen one. A negative index
// means no template, so it just closes. The direction must be acquired, because the calls use its
// dictionary handle.
bool SelectTemplate(TranslationDirection &direction, int index) {
    if (!direction.IsTemplateIndexBelowCount(index) || !direction.IsAcquired())
        return false;
    if (index == direction.currentTemplate)
        return true;
    const DictionaryApi &api = Dictionary();

    if (direction.currentTemplate >= 0 && direction.currentTemplate < direction.TemplateCount()) {
        const UserDictionaryTemplate &open =
            *direction.templates[static_cast<std::size_t>(direction.currentTemplate)];
        // No record is kept of which files really opened, so the names of the whole template are
        // passed for closing.
        for (int file = 0; file < open.FileCount(); ++file) {
            const AnsiBuffer fileName(open.FileName(file));
            if (api.DoneUserDictionary != nullptr)
                api.DoneUserDictionary(direction.dictionary, fileName.Text());
        }
    }
    // Cleared before anything is opened, so that a failure below leaves no template selected
    // instead of naming one whose files are closed.
    direction.currentTemplate = -1;
    if (index < 0)
        return true;

    const UserDictionaryTemplate &chosen = *direction.templates[static_cast<std::size_t>(index)];
    bool anyOpened = false;
    for (int file = 0; file < chosen.FileCount(); ++file) {
        const AnsiBuffer fileName(chosen.FileName(file));
        if (api.SetUserDictionaryOpen != nullptr &&
            api.SetUserDictionaryOpen(direction.dictionary, fileName.Text(),
                                      &OnUserDictionaryOpen) == kUserDictionaryOpened)
            anyOpened = true;
    }
    // One opened file is enough for success, and a template without files also counts as selected.
    // It fails when there were files and none opened.
    if (!anyOpened && chosen.FileCount() > 0) {
        NoteInitFailure("none of the user dictionaries of template \"" + Utf8Name(chosen.Name()) +
                        "\" opened (first: " + Utf8Name(chosen.FileName(0)) + " in " +
                        Utf8Name(direction.path) + ")");
        return false;
    }
    direction.currentTemplate = static_cast<std::int16_t>(index);
    return true;
}

} // namespace translator
