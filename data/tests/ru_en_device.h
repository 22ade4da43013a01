// A device root of its own with the Russian-English engine, its synthesis module and the built
// sample data installed as the installer puts them, and the registry entries of the direction.
#pragma once

#include "translator/directions.h"

#include <filesystem>
#include <string>

namespace enru {

// The Russian-English direction's device: REXLAT32, REGENMOD and the built sample data.

class RuEnDevice {
public:
    RuEnDevice();
    RuEnDevice(const RuEnDevice &) = delete;
    RuEnDevice &operator=(const RuEnDevice &) = delete;
    ~RuEnDevice();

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

} // namespace enru
