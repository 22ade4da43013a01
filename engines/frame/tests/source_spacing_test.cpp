#include "test_alphabet.h"

#include "tvframe/source_spacing.h"

#include <gtest/gtest.h>

#include <string>

namespace tvframe {
namespace {

// The tests' code page 850 with 0xB4 as a quote byte beyond ASCII.
CutterAlphabet TestAlphabet() {
    CutterAlphabet alphabet = frametest::Cp850(true);
    alphabet.quoteBytes[0] = 0xB4;
    return alphabet;
}

// The spacing of an item writing itemText whose span covers source[start, start + length).
MarkSpacing Spacing(const std::string &source, int start, int length, const std::string &itemText) {
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    map.Reset();
    map.ResetSentence();
    for (int i = 0; i < length; ++i)
        map.SetCharSpan(i, start + i, start + i);
    const std::int32_t handle = map.AddWordSpan(0, length - 1);
    return SpacingOfMark(map, handle, source, itemText, TestAlphabet());
}

TEST(SourceSpacing, MarksTakeTheSpacingOfTheirSpan) {
    struct Case {
        std::string source;
        int start, length;
        std::string itemText;
        bool isMark, joinBefore, joinAfter, tabs, opensSentence;
    };
    const Case cases[] = {
        {"said: \"The", 6, 1, "\"", true, false, true, false, true},
        {"open.\" she", 5, 1, "\"", true, true, false, false, false},
        {"\"x\"", 0, 1, "\"", true, false, true, false, false},
        {"x \xB4\x90", 2, 1, "\xB4", true, false, true, false, true},
        {"a\tb", 1, 1, "\t", true, true, true, true, false},
        {"a \t b", 2, 1, "\t", true, false, false, true, false},
        {"Well...", 4, 3, "...", true, true, false, false, false},
        {"a.b", 1, 1, ".", false, false, false, false, false},
        {"a,b", 1, 1, ",", false, false, false, false, false},
        {"(x)", 2, 1, ")", true, true, false, false, false},
        // A mark a rule made of a word is no mark of the text.
        {"a and b", 2, 3, "/", false, false, false, false, false},
        // A label that took its tab keeps the tab's spacing.
        {"a\tDog", 0, 2, "a\t", false, false, true, false, false},
    };
    for (const Case &c : cases) {
        const MarkSpacing s = Spacing(c.source, c.start, c.length, c.itemText);
        EXPECT_EQ(s.isMark, c.isMark) << c.source;
        EXPECT_EQ(s.joinBefore, c.joinBefore) << c.source;
        EXPECT_EQ(s.joinAfter, c.joinAfter) << c.source;
        EXPECT_EQ(s.tabs, c.tabs) << c.source;
        EXPECT_EQ(s.opensSentence, c.opensSentence) << c.source;
    }
}

// A span that is unknown or lies past the end of the text reads nothing from it.
TEST(SourceSpacing, SpansOutsideTheTextGiveNoMark) {
    EXPECT_FALSE(Spacing("ab\"", 5, 1, "\"").isMark);
    EXPECT_FALSE(Spacing("ab\"", 2, 2, "\"").isMark);
    EXPECT_FALSE(Spacing("\"", 0, 1, "").isMark);
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    map.Reset();
    EXPECT_FALSE(SpacingOfMark(map, kFirstSpanHandle, "\"", "\"", TestAlphabet()).isMark);
    EXPECT_FALSE(SpacingOfMark(map, 0, "\"", "\"", TestAlphabet()).joinAfter);
}

} // namespace
} // namespace tvframe
