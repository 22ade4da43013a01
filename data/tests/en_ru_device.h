// A device root of its own with the English-Russian engine and the built sample data
// installed as the installer puts them, and the registry entries of the direction.
#pragma once

#include "translator/directions.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace enru {

class EnRuDevice {
public:
    EnRuDevice();
    EnRuDevice(const EnRuDevice &) = delete;
    EnRuDevice &operator=(const EnRuDevice &) = delete;
    ~EnRuDevice();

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

} // namespace enru
