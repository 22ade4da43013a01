// The names file: scrambling both ways, the writer and the reader, and the reader's checks
// of every count and length against the bytes left.
#include "formats/names_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvformats {
namespace {

// The damage tests below compute their offsets from the string lengths here, so a longer header or
// name shifts what follows it. The EMPTY list covers a rule list without rules.
NamesContent Sample() {
    NamesContent content;
    content.header1 = "NAMES";
    content.header2 = "EF";
    content.names = {{{1, 2, 3, 4, 5}, "Ann"}, {{0, 0, 0, 0, -1}, "Paris"}};
    content.index = {0, 0, 1, 0, 2};
    content.ruleLists = {{"FRENCH", {{"*SH*", {"CH"}}, {"*E", {"."}}}}, {"EMPTY", {}}};
    return content;
}

// ScrambleNames is not applied, so counts and lengths stand at known offsets and can be patched in
// place.
std::vector<std::uint8_t> Plain(const NamesContent &content) {
    std::vector<std::uint8_t> bytes;
    PutNamesFile(bytes, content);
    return bytes;
}

// Overwrites four bytes, low byte first: 1000 (0x3E8) becomes E8 03 00 00. The value is unsigned
// so that 0xFFFFFFFF can stand for a length of -1.
void PutInt32At(std::vector<std::uint8_t> &bytes, std::size_t at, std::uint32_t value) {
    for (int k = 0; k < 4; ++k)
        bytes[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(value >> (8 * k));
}

TEST(NamesFile, ScramblingIsItsOwnInverseAndHidesTheBytes) {
    std::vector<std::uint8_t> bytes = Plain(Sample());
    const std::vector<std::uint8_t> plain = bytes;
    ScrambleNames(bytes);
    // Without this check a scrambler that changes nothing would pass.
    EXPECT_NE(bytes, plain);
    ScrambleNames(bytes);
    EXPECT_EQ(bytes, plain);
}

TEST(NamesFile, ReadsWhatItWrites) {
    NamesContent read;
    ASSERT_EQ(ReadNamesFile(Plain(Sample()), read), NamesRead::kRead);
    EXPECT_EQ(read, Sample());
}

TEST(NamesFile, CountsAndLengthsAreCheckedBeforeUse) {
    const std::vector<std::uint8_t> whole = Plain(Sample());
    // Offsets: header strings of 4 + 5 and 4 + 2 bytes, then the two counts.
    constexpr std::size_t kEntryCount = 15;
    constexpr std::size_t kIndexCount = 19;
    // The names start at 23, after 15 header bytes and two 4-byte counts. Five numbers of 4 bytes
    // come before a name's text length, which puts the first one at 43.
    constexpr std::size_t kFirstText = 23 + 20;
    struct Case {
        const char *what;
        std::size_t at;
        std::uint32_t value;
        NamesRead result;
    };
    // The rule-list count follows the names and the index.
    constexpr std::size_t kRuleListCount = 23 + (20 + 4 + 3) + (20 + 4 + 5) + 5 * 4;
    const Case kCases[] = {
        {"entry count too large", kEntryCount, 0x7FFFFFFF, NamesRead::kDamaged},
        {"negative entry count", kEntryCount, 0x80000000, NamesRead::kDamaged},
        {"index count too large", kIndexCount, 1000, NamesRead::kDamaged},
        {"text past the end", kFirstText, 5000, NamesRead::kDamaged},
        {"negative text length", kFirstText, 0xFFFFFFFF, NamesRead::kDamaged},
        {"5000 rule lists", kRuleListCount, 5000, NamesRead::kRuleListsDropped},
    };
    for (const Case &c : kCases) {
        std::vector<std::uint8_t> bytes = whole;
        PutInt32At(bytes, c.at, c.value);
        NamesContent read;
        EXPECT_EQ(ReadNamesFile(bytes, read), c.result) << c.what;
        // The rule lists come last, so a bad count there costs only them; a fault before them
        // leaves no names at all.
        if (c.result == NamesRead::kRuleListsDropped) {
            EXPECT_EQ(read.names, Sample().names) << c.what;
            EXPECT_TRUE(read.ruleLists.empty()) << c.what;
        } else {
            EXPECT_TRUE(read.names.empty()) << c.what;
        }
    }
}

TEST(NamesFile, EveryCutIsReadWithoutReadingPastTheEnd) {
    const std::vector<std::uint8_t> whole = Plain(Sample());
    // The names and the index end where the rule-list count begins.
    const std::size_t namesEnd = 23 + (20 + 4 + 3) + (20 + 4 + 5) + 5 * 4;
    // namesEnd is 99: a cut at 98 loses part of the index and is damaged, while a cut at 99 lacks
    // only the rule lists. The uncut file is left to ReadsWhatItWrites.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(n));
        NamesContent read;
        EXPECT_EQ(ReadNamesFile(cut, read),
                  n < namesEnd ? NamesRead::kDamaged : NamesRead::kRuleListsDropped)
            << n;
    }
}

} // namespace
} // namespace tvformats
