// The data folder of EFXLAT32's tests: every file of the English-French direction built with
// the data builder's library from the sample sources in data/en-fr, so that a host can open
// the dictionary set and MainInit finds the engine's files. A test may rebuild one file
// damaged, from a source of its own, or remove it.
#pragma once

#include "feframework/testing/sample_folder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace efxlat::testing {

inline constexpr char kDirectionPrefix[] = "EF";

// The files MainInit reads, in its order.
inline constexpr const char *kEngineStems[] = {"PREFIX.", "GRAMMAR.", "FLEX.", "NAMES."};

// The direction's files and their sample sources.
const feframework::testing::SampleSet &SampleFiles();

// A folder of the direction's files (feframework/testing/sample_folder.h).
class FixtureFolder : public feframework::testing::SampleFolder {
public:
    FixtureFolder() : SampleFolder(SampleFiles()) {}
};

// The sample source of a stem, as text.
inline std::string SampleSource(std::string_view stem) {
    return feframework::testing::SampleSource(SampleFiles(), stem);
}

} // namespace efxlat::testing
