// Dictionary and inflection-table fixtures built with the data builder.
#pragma once

#include "temp_dir.h"

#include "tvdata/dictionary.h"
#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <string>

namespace vocab32::testing {

inline constexpr const char *kSmallFlex = R"(stamp 0x0BADF00D
bases 0 0 0 0 0 0 4 5 6 7 8 9 0 2 3 4 5 6
ending a
ending b
paradigm 1: a b
)";

// Builds a source into the folder; the test fails on a builder error.
inline tvdata::DictionaryLayout BuildDictionary(const std::string &path, const std::string &source,
                                                const tvdata::BuildOptions &options = {}) {
    tvdata::DictionaryBuildResult result = tvdata::BuildDictionaryFromText(source, path, options);
    EXPECT_TRUE(result.status.ok) << result.status.message;
    return result.layout;
}

inline void BuildFlex(const std::string &path, const std::string &source,
                      const tvdata::BuildOptions &options = {}) {
    tvdata::Status status = tvdata::BuildFlexFromText(source, path, options);
    EXPECT_TRUE(status.ok) << status.message;
}

} // namespace vocab32::testing
