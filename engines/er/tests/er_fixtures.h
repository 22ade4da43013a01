// Data files for the engine's tests, built with the data builder in a folder
// of their own that is removed again.
#pragma once

#include "tvdata/damage.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace erxlat::testing {

inline constexpr char kDirectionPrefix[] = "ER";

// A small prefix table, two networks with a few nodes and an inflection
// table header with h5 = 40, h15 = 10, h16 = 60, h17 = 100.
extern const char kPrefixSource[];
extern const char kGrammarSource[];
extern const char kFlexSource[];

class FixtureFolder {
public:
    FixtureFolder();
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder &) = delete;
    FixtureFolder &operator=(const FixtureFolder &) = delete;

    // The folder with a trailing '/', as hosts pass their data directory.
    std::string Directory() const { return path.string() + "/"; }
    std::filesystem::path File(const std::string &stem) const {
        return path / (stem + kDirectionPrefix);
    }

    // Builds the three good files.
    void WriteAll();
    // Builds one file ("PREFIX.", "GRAMMAR." or "FLEX."), optionally cut to
    // truncateAt bytes or followed by extra bytes.
    void Write(const std::string &stem, std::optional<std::size_t> truncateAt = std::nullopt,
               std::size_t extra = 0);
    void Remove(const std::string &stem);

private:
    std::filesystem::path path;
};

} // namespace erxlat::testing
