// The data folder of EFXLAT32's tests: every file of the English-French direction built with
// the data builder's library from the sample sources in data/en-fr, so that a host can open
// the dictionary set and MainInit finds the engine's files. A test may rebuild one file
// damaged, from a source of its own, or remove it.
#pragma once

#include "tvdata/damage.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace efxlat::testing {

inline constexpr char kDirectionPrefix[] = "EF";

// The files MainInit reads, in its order.
inline constexpr const char *kEngineStems[] = {"PREFIX.", "GRAMMAR.", "FLEX.", "NAMES."};

class FixtureFolder {
public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder &) = delete;
    FixtureFolder &operator=(const FixtureFolder &) = delete;

    // The folder with a trailing '/', as hosts pass their data directory.
    std::string Directory() const { return path.string() + "/"; }
    // The file of the stem ("GRAMMAR.") with the direction's prefix.
    std::filesystem::path File(std::string_view stem) const;
    // Builds every file of the direction from the sample sources.
    void WriteAll();
    // Builds one file again from its sample source, with the damage of the options.
    void WriteFile(std::string_view stem, const tvdata::BuildOptions &options = {});
    // Builds one file from the given source text.
    void WriteFileFrom(std::string_view stem, std::string_view source);
    void Remove(std::string_view stem);

private:
    std::filesystem::path path;
};

// The sample source of a stem, as text.
std::string SampleSource(std::string_view stem);

} // namespace efxlat::testing
