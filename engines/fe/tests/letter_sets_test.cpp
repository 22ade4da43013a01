// The letter-set test: a set written as a literal or a char array answers as the same set
// walked through a pointer, for every letter, with high letters, a blank, a NUL inside the
// text (the set ends there) and the empty set.
#include "letter_sets.h"

#include <gtest/gtest.h>

namespace fexlat::testing {
namespace {

using letter_sets::InSet;

// The plain reading of a set: its letters up to the first NUL; a NUL letter is in none.
bool Plain(const char *set, unsigned char c) {
    for (; c != 0 && *set != 0; ++set)
        if (static_cast<unsigned char>(*set) == c)
            return true;
    return false;
}

template <std::size_t N> void ExpectSameAsPlain(const char (&set)[N], const char *name) {
    for (int c = 0; c < 256; ++c) {
        const auto letter = static_cast<unsigned char>(c);
        EXPECT_EQ(InSet(set, letter), Plain(set, letter)) << name << " letter " << c;
        const char *pointer = set;
        EXPECT_EQ(InSet(pointer, letter), Plain(set, letter)) << name << " letter " << c;
    }
}

TEST(LetterSets, ALiteralAnswersAsThePlainWalkForEveryLetter) {
    ExpectSameAsPlain("nmsha\xAF"
                      "d",
                      "nominals");
    ExpectSameAsPlain("ojQc.!?;:,", "punctuation");
    ExpectSameAsPlain("0 s", "blank");
    ExpectSameAsPlain("\xEE\xEF\xA3\xFF\x01", "high and low letters");
    ExpectSameAsPlain("ab\0cd", "a NUL ends the set");
    ExpectSameAsPlain("", "empty");
    static constexpr char kArray[] = "v\xA3gyb";
    ExpectSameAsPlain(kArray, "char array");
    // A long buffer takes the walk up to its NUL.
    char buffer[64] = "xyz";
    ExpectSameAsPlain(buffer, "buffer");
}

} // namespace
} // namespace fexlat::testing
