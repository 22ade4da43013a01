// The data folder of FEXLAT32's tests: every file of the French-English direction built
// with the data builder's library from the sample sources in data/fr-en, so that a host can
// open the dictionary set and MainInit finds the engine's files. A test may rebuild one file
// damaged, or remove it.
#pragma once

#include "feframework/testing/sample_folder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace fexlat::testing {

inline constexpr char kDirectionPrefix[] = "FE";

// The files MainInit reads, in its order, and the dictionary set's two.
inline constexpr const char *kEngineStems[] = {"PREFIX.", "TREE.",   "LEXNOUN.", "FLET.",
                                               "FLEX.",   "LEXADJ.", "LEXVERB."};

// The direction's files and their sample sources.
const feframework::testing::SampleSet &SampleFiles();

// A folder of the direction's files (feframework/testing/sample_folder.h).
class FixtureFolder : public feframework::testing::SampleFolder {
public:
    FixtureFolder() : SampleFolder(SampleFiles()) {}
    // Builds every file of the direction from the sample sources.
    void WriteDictionary() { WriteAll(); }
};

// The sample source of a stem, as text.
inline std::string SampleSource(std::string_view stem) {
    return feframework::testing::SampleSource(SampleFiles(), stem);
}

} // namespace fexlat::testing
