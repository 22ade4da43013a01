// The data folder of FEXLAT32's tests: a small general dictionary and inflection table of
// the French direction, so that a host can open the dictionary set with VOCAB32. The engine
// reads no data file of its own yet.
#pragma once

#include <filesystem>
#include <string>

namespace fexlat::testing {

inline constexpr char kDirectionPrefix[] = "FE";

class FixtureFolder {
public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder &) = delete;
    FixtureFolder &operator=(const FixtureFolder &) = delete;

    // The folder with a trailing '/', as hosts pass their data directory.
    std::string Directory() const { return path.string() + "/"; }
    // Builds the dictionary set's files.
    void WriteDictionary();

private:
    std::filesystem::path path;
};

} // namespace fexlat::testing
