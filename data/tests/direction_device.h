// A device root of its own with one direction's engine modules and built sample data installed
// as the installer puts them, the registry entries of the direction, and the golden-text check
// the sample data's tests run through it.
#pragma once

#include "translator/directions.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace enru {

// What one direction installs: its registry key and values, the modules copied from the build
// (source file, installed name) and the data files copied from the built data folder.
struct DirectionSetup {
    std::string prefix; // "ER", "RE", "FE": the registry key, the installed folder, the file suffix
    std::string dirId;  // eight hex digits
    std::string name;   // the name the translator shows
    std::string tempTag; // the temporary device root's name starts with it
    std::vector<std::pair<std::filesystem::path, std::string>> modules;
    std::filesystem::path builtDir;
    std::vector<std::string> dataFiles; // the sample user dictionary is "USERDICT.<prefix>"
};

// The English-Russian direction: ERXLAT32 and the built sample data.
DirectionSetup EnRuSetup();
// The Russian-English direction: REXLAT32, REGENMOD and the built sample data.
DirectionSetup RuEnSetup();
// The French-English direction: FEXLAT32 and the built sample data.
DirectionSetup FrEnSetup();
// The English-French direction: EFXLAT32 and the built sample data.
DirectionSetup EnFrSetup();

class DirectionDevice {
public:
    explicit DirectionDevice(const DirectionSetup &setup);
    DirectionDevice(const DirectionDevice &) = delete;
    DirectionDevice &operator=(const DirectionDevice &) = delete;
    ~DirectionDevice();

    // The direction as the translator reads it from the registry, acquired; nullptr (with a
    // reason in Problem()) when that fails.
    translator::TranslationDirection *Direction() { return direction_; }
    const std::string &Problem() const noexcept { return problem_; }
    const std::filesystem::path &DataFolder() const noexcept { return data_; }

private:
    std::filesystem::path root_;
    std::filesystem::path data_;
    std::string previousRoot_;
    bool hadPreviousRoot_ = false;
    translator::DirectionList list_;
    translator::TranslationDirection *direction_ = nullptr;
    std::string problem_;
};

// UTF-8 text to UTF-16 and back (the tests' files are UTF-8).
std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

// UTF-8 text through the translator core and the direction.
std::string Translate(translator::TranslationDirection &direction, const std::string &text);

// The kit's golden-file check of the direction through the translator core.
void ExpectGoldenText(translator::TranslationDirection &direction, const std::string &sentences,
                      const std::string &expected);

} // namespace enru
