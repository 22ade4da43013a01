#include "translator/directions.h"

#include "platform/device_root.h"
#include "platform/registry.h"
#include "translator/ansi_buffer.h"

#include <array>
#include <cstdio>
#include <string>

namespace translator {

namespace {

// The list counts its directions in 16 bits.
constexpr std::size_t kMaxDirections = 32767;

// The languages a DirID half may name.
constexpr std::array<std::uint16_t, 3> kAcceptedLanguages{kLanguageEnglish, kLanguageRussian,
                                                          kLanguageFrench};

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
    return prefix.find_first_of(u"\\/") == std::u16string_view::npos;
}

void ReadTemplates(TranslationDirection &direction, const RegistryKey &directionKey) {
    RegistryKey templatesKey;
    if (!templatesKey.Open(directionKey.Handle(), u"Templates"))
        return;
    templatesKey.ResetEnumeration();
    std::u16string templateKeyName;
    while (templatesKey.NextSubkey(templateKeyName)) {
        RegistryKey templateKey;
        if (!templateKey.Open(templatesKey.Handle(), templateKeyName))
            continue;
        auto dictionaryTemplate = std::make_unique<UserDictionaryTemplate>();
        std::u16string displayName;
        templateKey.GetDefaultValue(templateKeyName, displayName);
        if (displayName.empty())
            displayName = templateKeyName;
        dictionaryTemplate->SetName(displayName);
        for (int fileIndex = 0;; ++fileIndex) {
            const std::string digits = std::to_string(fileIndex);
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
    if (!platform::Utf8ToUtf16(text, wide))
        wide = WidenBytes(text);
    return wide;
}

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
    ReleaseDirections(*this);
}

TranslationDirection *DirectionList::At(int index) const noexcept {
    return IsValidIndex(index) ? directions[static_cast<std::size_t>(index)].get() : nullptr;
}

std::u16string DirectionList::Name(int index) const {
    const TranslationDirection *direction = At(index);
    return direction ? direction->name : std::u16string();
}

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

bool DirectionList::SetCurrent(int index) {
    TranslationDirection *direction = At(index);
    if (direction == nullptr || !AcquireDirection(*direction))
        return false;
    currentIndex = static_cast<std::int16_t>(index);
    return true;
}

bool IsInsideDeviceRoot(std::u16string_view path) {
    return platform::IsDevicePath(path) && platform::MapDevicePath(path).ok();
}

bool LoadDirection(TranslationDirection &direction, const RegistryKey &parent,
                   std::u16string_view keyName, std::u16string_view defaultFolder) {
    if (parent.Handle() == nullptr || keyName.empty())
        return false;
    direction.keyName = keyName;

    RegistryKey key;
    if (!key.Open(parent.Handle(), keyName))
        return false;

    const std::uint32_t dirId = key.GetDwordValue(u"DirID", 0);
    if (!IsAcceptedLanguage(SourceLanguage(dirId)) || !IsAcceptedLanguage(TargetLanguage(dirId)))
        return false;
    direction.dirId = dirId;

    direction.prefix = key.GetStringValue(u"Prefix");
    if (direction.prefix.empty() || !IsPlainPrefix(direction.prefix))
        return false;

    direction.path = key.GetStringValue(u"Path");
    if (direction.path.empty()) {
        if (defaultFolder.empty())
            return false;
        direction.path = defaultFolder;
        direction.path += direction.prefix;
    }
    AddTrailingBackslash(direction.path);
    // The data folder and the engine library must lie on the device.
    if (!IsInsideDeviceRoot(direction.path) ||
        !IsInsideDeviceRoot(EngineFileName(direction.path, direction.prefix)))
        return false;

    direction.name = key.GetStringValue(u"Name");
    if (direction.name.empty())
        direction.name = keyName;

    ReadTemplates(direction, key);
    return true;
}

bool LoadDirections(DirectionList &list) {
    if (!list.directions.empty())
        return true;
    RegistryKey directionsKey;
    const bool opened = directionsKey.Open(platform::HKEY_CURRENT_USER, kDirectionsKeyPath);
    CollectRegistryProblems(list);
    if (!opened)
        return false;
    directionsKey.ResetEnumeration();
    std::u16string keyName;
    while (list.directions.size() < kMaxDirections && directionsKey.NextSubkey(keyName)) {
        auto direction = std::make_unique<TranslationDirection>();
        if (LoadDirection(*direction, directionsKey, keyName, u""))
            list.directions.push_back(std::move(direction));
    }
    return !list.directions.empty();
}

void ReleaseDirections(DirectionList &list) {
    for (std::unique_ptr<TranslationDirection> &direction : list.directions) {
        ReleaseDirection(*direction);
        direction.reset();
    }
    list.directions.clear();
}

int OnUserDictionaryOpen() {
    return 0;
}

bool SelectTemplate(TranslationDirection &direction, int index) {
    if (!direction.IsTemplateIndexBelowCount(index) || !direction.IsAcquired())
        return false;
    if (index == direction.currentTemplate)
        return true;
    const DictionaryApi &api = Dictionary();

    if (direction.currentTemplate >= 0 && direction.currentTemplate < direction.TemplateCount()) {
        const UserDictionaryTemplate &open =
            *direction.templates[static_cast<std::size_t>(direction.currentTemplate)];
        for (int file = 0; file < open.FileCount(); ++file) {
            const AnsiBuffer fileName(open.FileName(file));
            if (api.DoneUserDictionary != nullptr)
                api.DoneUserDictionary(direction.dictionary, fileName.Text());
        }
    }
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
    if (!anyOpened && chosen.FileCount() > 0)
        return false;
    direction.currentTemplate = static_cast<std::int16_t>(index);
    return true;
}

} // namespace translator
