#include "er_fixtures.h"

#include "tvdata/er_tables.h"
#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace erxlat::testing {

const char kPrefixSource[] = "encoding oem866\n"
                             "prefix over сверх\n"
                             "prefix anti анти\n"
                             "prefix co со\n"
                             "prefix re пере\n";

const char kGrammarSource[] = "header 7\n"
                              "verb 1 2 0 1 5 v 0\n"
                              "verb 203 -1 3 300 0x1FF \\x20 1\n"
                              "noun 1 0 2 3 4 n 1\n"
                              "noun 75 9 0 0 0 x 0\n";

const char kFlexSource[] = "bases 0 0 0 0 0 40 0 0 0 0 0 0 0 0 0 10 60 100\n"
                           "gender 1 gm\n"
                           "gender 300 zz\n";

namespace {

std::filesystem::path UniqueFolder() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    const std::string name =
        "erxlat-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return base / name;
}

} // namespace

FixtureFolder::FixtureFolder() : path(UniqueFolder()) {
    std::filesystem::create_directories(path);
}

FixtureFolder::~FixtureFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void FixtureFolder::WriteAll() {
    Write("PREFIX.");
    Write("GRAMMAR.");
    Write("FLEX.");
}

void FixtureFolder::Write(const std::string &stem, std::optional<std::size_t> truncateAt,
                          std::size_t extra) {
    tvdata::BuildOptions options;
    options.damage.truncateAt = truncateAt;
    const std::filesystem::path out = File(stem);
    tvdata::Status status;
    if (stem == "PREFIX.")
        status = tvdata::BuildErPrefixFromText(kPrefixSource, out, options);
    else if (stem == "GRAMMAR.")
        status = tvdata::BuildErGrammarFromText(kGrammarSource, out, options);
    else
        status = tvdata::BuildFlexFromText(kFlexSource, out, options);
    ASSERT_TRUE(status.ok) << status.message;
    if (extra > 0) {
        std::ofstream stream(out, std::ios::binary | std::ios::app);
        const std::string padding(extra, '\x5A');
        stream.write(padding.data(), static_cast<std::streamsize>(padding.size()));
    }
}

void FixtureFolder::Remove(const std::string &stem) {
    std::filesystem::remove(File(stem));
}

} // namespace erxlat::testing
