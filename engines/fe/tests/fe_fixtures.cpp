#include "fe_fixtures.h"

#include "tvdata/dictionary.h"
#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

namespace fexlat::testing {

namespace {

const char kFlexSource[] = "bases 0 0 0 0 0 40 0 0 0 0 0 0 0 0 0 10 60 100\n"
                           "gender 1 gm\n"
                           "gender 300 zz\n";

const char kDictionarySource[] = R"(encoding oem850
entry chat
  code n
  group
    tr 11 1 cat
entry chien
  code n
  group
    tr 11 1 dog
)";

std::filesystem::path UniqueFolder() {
    static std::atomic<int> next{0};
    return std::filesystem::temp_directory_path() /
           ("fexlat32-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
}

} // namespace

FixtureFolder::FixtureFolder() : path(UniqueFolder()) {
    std::filesystem::create_directories(path);
}

FixtureFolder::~FixtureFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void FixtureFolder::WriteDictionary() {
    const tvdata::Status flex =
        tvdata::BuildFlexFromText(kFlexSource, path / (std::string("FLEX.") + kDirectionPrefix));
    ASSERT_TRUE(flex.ok) << flex.message;
    const tvdata::DictionaryBuildResult dictionary = tvdata::BuildDictionaryFromText(
        kDictionarySource, path / (std::string("GENDICT.") + kDirectionPrefix));
    ASSERT_TRUE(dictionary.status.ok) << dictionary.status.message;
}

} // namespace fexlat::testing
