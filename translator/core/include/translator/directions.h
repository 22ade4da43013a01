// The translation directions the registry names below "Directions", their user-dictionary
// templates, and their acquisition and release.
//
// A direction key holds "DirID" (low 16 bits the source language, high 16 bits the target;
// each 1, 2 or 8), "Prefix", "Path" (the data folder), "Name" (the menu text) and a
// "Templates" key with one subkey per template: its unnamed value is the display name, its
// values "0", "1", ... the user-dictionary files, up to the first absent or empty one.
#pragma once

#include "translator/dictionary_api.h"
#include "translator/engine_library.h"
#include "translator/registry_key.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace translator {

// Menu command of the first direction; the others follow one by one.
inline constexpr std::uint32_t kFirstDirectionCommand = 32792;

// Language bits of a DirID half.
inline constexpr std::uint16_t kLanguageEnglish = 1;
inline constexpr std::uint16_t kLanguageRussian = 2;
inline constexpr std::uint16_t kLanguageFrench = 8;

constexpr std::uint16_t SourceLanguage(std::uint32_t dirId) noexcept {
    return static_cast<std::uint16_t>(dirId & 0xFFFF);
}
constexpr std::uint16_t TargetLanguage(std::uint32_t dirId) noexcept {
    return static_cast<std::uint16_t>(dirId >> 16);
}

class UserDictionaryTemplate {
public:
    UserDictionaryTemplate() = default;
    UserDictionaryTemplate(const UserDictionaryTemplate &) = delete;
    UserDictionaryTemplate &operator=(const UserDictionaryTemplate &) = delete;
    virtual ~UserDictionaryTemplate();

    const std::u16string &Name() const noexcept { return name_; }
    void SetName(std::u16string_view name) { name_ = name; }
    int FileCount() const noexcept { return static_cast<int>(files_.size()); }
    // The file name at index, or "" outside 0..count-1.
    std::u16string FileName(int index) const;
    void AddFile(std::u16string_view fileName) { files_.emplace_back(fileName); }

private:
    std::vector<std::u16string> files_;
    std::u16string name_;
};

class TranslationDirection {
public:
    TranslationDirection() = default;
    TranslationDirection(const TranslationDirection &) = delete;
    TranslationDirection &operator=(const TranslationDirection &) = delete;
    virtual ~TranslationDirection();

    std::u16string keyName;
    std::u16string path; // ends in "\" or "/" once loaded
    std::u16string prefix;
    std::u16string name;
    std::uint32_t dirId = 0;
    std::int32_t useCount = 0;
    std::uint32_t menuCommandId = 0;
    std::int16_t currentTemplate = -1;
    std::vector<std::unique_ptr<UserDictionaryTemplate>> templates;
    DictionaryHandle dictionary = 0; // 0 while not acquired
    EngineLibrary engine;
    std::u16string outputBuffer; // the translation being collected

    int TemplateCount() const noexcept { return static_cast<int>(templates.size()); }
    // True for any index below the count, negative ones included.
    bool IsTemplateIndexBelowCount(int index) const noexcept { return index < TemplateCount(); }
    // The template's name, or "" outside 0..count-1.
    std::u16string TemplateName(int index) const;
    bool IsAcquired() const noexcept { return dictionary != 0; }
};

class DirectionList {
public:
    DirectionList() = default;
    DirectionList(const DirectionList &) = delete;
    DirectionList &operator=(const DirectionList &) = delete;
    ~DirectionList();

    std::int16_t Count() const noexcept { return static_cast<std::int16_t>(directions.size()); }
    bool IsValidIndex(int index) const noexcept { return index >= 0 && index < Count(); }
    TranslationDirection *At(int index) const noexcept;
    std::u16string Name(int index) const;
    std::uint32_t DirId(int index) const noexcept;
    std::uint32_t MenuCommandId(int index) const noexcept;
    void SetMenuCommandId(int index, std::uint32_t id) noexcept;
    std::int16_t CurrentIndex() const noexcept { return currentIndex; }
    TranslationDirection *Current() const noexcept { return At(currentIndex); }
    // Acquires the direction at index and makes it current; the one current before is not
    // released (the caller does that). False, with nothing changed, when it cannot be
    // acquired.
    bool SetCurrent(int index);

    std::vector<std::unique_ptr<TranslationDirection>> directions;
    std::int16_t currentIndex = -1;
    // What was wrong with the registry file when the directions were read, one line each
    // ("registry.txt line 12 [key]: message"); the rest of the file was read.
    std::vector<std::u16string> registryProblems;
};

// Reads every acceptable direction into an empty list (a filled list is left as it is); true
// when the list holds at least one direction. Problems of the registry file are kept in the
// list and written to the log.
bool LoadDirections(DirectionList &list);
// Releases and deletes every direction.
void ReleaseDirections(DirectionList &list);
// Reads one direction from the key keyName below parent; false when it is not acceptable.
bool LoadDirection(TranslationDirection &direction, const RegistryKey &parent,
                   std::u16string_view keyName, std::u16string_view defaultFolder);

// Closes the user dictionaries of the current template and opens those of the template at
// index (-1: none). False when the direction is not acquired, the index is past the count,
// or none of the template's files opened.
bool SelectTemplate(TranslationDirection &direction, int index);
// The callback given to SetUserDictionaryOpen.
int OnUserDictionaryOpen();

// The first acquisition opens the dictionaries, loads and starts the engine; later ones only
// count. False, with everything opened closed again, when that fails.
bool AcquireDirection(TranslationDirection &direction);
// The last release stops and frees the engine, then closes the user dictionaries of the
// current template and the dictionaries. A direction not acquired is left alone.
void ReleaseDirection(TranslationDirection &direction);

// Why the direction's dictionaries did not open: the first of its dictionary files that is
// missing, else the folder whose files could not be read.
std::string DictionaryFailureCause(const TranslationDirection &direction);

// Whether an engine file name or data folder stays inside the device root (a device path
// that maps below it).
bool IsInsideDeviceRoot(std::u16string_view path);

} // namespace translator
