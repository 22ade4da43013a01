// The searches both French engines share: the group-wise prefix search over a sorted table,
// and the full stop after an abbreviation under each engine's rule.
#include "feframework/abbreviation_dot.h"
#include "feframework/data_files.h"
#include "feframework/lookup_records.h"
#include "feframework/prefix_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace feframework {
namespace {
namespace lexical_searches_test {

// The braces fill the rest of the eight bytes with zeros, so a prefix of up to seven characters
// stays terminated.
struct PrefixEntry {
    char prefix[8];
};

// A sorted table whose "co" group holds ever longer extensions.
constexpr std::array<PrefixEntry, 7> kTable{
    {{"anti"}, {"co"}, {"con"}, {"cont"}, {"over"}, {"re"}, {"un"}}};

bool AsciiCapital(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
// Differs from AsciiCapital in the one byte 0x90, which is what sets the two rules apart on a name
// such as Étienne.
bool AnyCapital(unsigned char c) {
    return AsciiCapital(c) || c == 0x90; // É in code page 850
}

} // namespace lexical_searches_test

TEST(PrefixSearch, LongestOfTheGroupThatBeginsTheWord) {
    using lexical_searches_test::kTable;
    // One group entry per table row. BuildPrefixGroups has to fill it before the first search,
    // since the search reads it beside the table.
    std::array<std::int32_t, kTable.size()> groups{};
    ASSERT_TRUE(BuildPrefixGroups(kTable, groups));
    struct Case {
        const char *word;
        int index;
    };
    // "contrary" begins with co, con and cont, and the longest, row 3, wins; "concern" stops at
    // con, row 2. A word shorter than every prefix, such as "c" or the empty text, gives -1.
    const Case cases[] = {{"contrary", 3}, {"concern", 2}, {"cooperate", 1}, {"antibody", 0},
                          {"undo", 6},     {"redo", 5},    {"zebra", -1},    {"c", -1},
                          {"", -1},        {"overt", 4}};
    for (const Case &c : cases)
        EXPECT_EQ(LongestPrefixIndex(kTable, groups, c.word), c.index) << c.word;

    std::int16_t index = -1;
    EXPECT_EQ(FindExactPrefix(kTable, "con", &index), 1);
    EXPECT_EQ(index, 2);
    // The exact search wants the whole text as an entry: "contr" fails although "cont" begins it.
    EXPECT_EQ(FindExactPrefix(kTable, "contr", &index), 0);

    // A damaged group index never sends the search outside the table.
    std::array<std::int32_t, kTable.size()> damaged{};
    // Both -100 and 100 lie outside rows 0 to 6, so following either one unchecked would read
    // outside the table.
    damaged.fill(-100);
    EXPECT_EQ(LongestPrefixIndex(kTable, damaged, "contrary"), -1);
    damaged.fill(100);
    EXPECT_EQ(LongestPrefixIndex(kTable, damaged, "contrary"), -1);
}

TEST(AbbreviationDot, EachEnginesRule) {
    ContextBase context;
    context.sentenceText = std::make_unique<unsigned char[]>(64);
    // Clearing all 64 bytes keeps the tail of a longer earlier case out of a shorter one. Position
    // 2 is just behind "Mr", where the full stop is looked for.
    const auto setChunk = [&context](const char *text) {
        std::memset(context.sentenceText.get(), 0, 64);
        std::memcpy(context.sentenceText.get(), text, std::strlen(text));
        context.chunk.sentenceLength = static_cast<std::int16_t>(std::strlen(text));
        context.lexical.sentencePos = 2;
    };
    const AbbreviationDotRule english{&lexical_searches_test::AsciiCapital, 'p'};
    const AbbreviationDotRule french{&lexical_searches_test::AnyCapital, 'a'};
    struct Case {
        const char *chunk;
        const char *codes;
        const AbbreviationDotRule *rule;
        std::int16_t pos;
        const char *translation;
    };
    // Position 4 means that the blank and the full stop were passed over and the translation kept
    // its own stop; position 2 means that the translation lost its stop instead. With the same
    // text, a code p after the m leads to 4 under the English rule and to 2 under the French one,
    // which wants an a there.
    const Case cases[] = {
        {"Mr . John Smith", "n0000m", &english, 4, "M.#"},
        {"Mr . Smith said", "n0000m", &english, 2, "M#"},
        {"Mr . Smith said", "n0000mp0p", &english, 4, "M.#"},
        {"Mr . Smith said", "n0000mp0p", &french, 2, "M#"},
        {"Mr . Smith said", "n0000ma0p", &french, 4, "M.#"},
        {"Mr . \x90tienne dit", "n0000m", &english, 4, "M.#"},
        {"Mr . \x90tienne dit", "n0000m", &french, 2, "M#"},
        {"Mr .", "00*", &english, 2, "M#"},
        {"Mr", "00*", &english, 2, "M.#"},
        {"Mr . the", "n0000", &english, 2, "M.#"},
    };
    for (const Case &c : cases) {
        setChunk(c.chunk);
        // Each case starts from fresh codes: 26 zeros with the case's own codes laid over the
        // front, so nothing carries over from the case before.
        char codes[kCodeAreaSize] = {};
        std::memset(codes, '0', 26);
        std::memcpy(codes, c.codes, std::strlen(c.codes));
        // The call edits the translation in place, so it is set again for each case.
        char translation[kTranslationLength + 1] = "M.#";
        AbsorbAbbreviationDotIn(context, codes, translation, *c.rule);
        EXPECT_EQ(context.lexical.sentencePos, c.pos) << c.chunk << " " << c.codes;
        EXPECT_STREQ(translation, c.translation) << c.chunk << " " << c.codes;
    }
}

} // namespace
} // namespace feframework
