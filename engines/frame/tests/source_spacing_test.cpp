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
        // A sentence mark keeps only the blank after it, or the lack of one.
        {"a.b", 1, 1, ".", false, false, true, false, false},
        {"a. b", 1, 1, ".", false, false, false, false, false},
        {"a!B", 1, 1, "!", false, false, true, false, false},
        {"a.", 1, 1, ".", false, false, false, false, false},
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

// The blank that ends a host tag on either side is the host's: a mark next to a tag counts as
// written next to the word the tag stands for; blanks beyond it are the user's.
TEST(SourceSpacing, ATagsOwnBlanksAreNotTheUsers) {
    struct Case {
        std::string source;
        int start, length;
        std::string itemText;
        bool joinBefore, joinAfter;
    };
    const Case cases[] = {
        {"( ZQYW1Pn )", 0, 1, "(", false, true},
        {"( ZQYW1Pn )", 10, 1, ")", true, false},
        {"(  ZQYW1Pn  )", 0, 1, "(", false, false},
        {"(  ZQYW1Pn  )", 12, 1, ")", false, false},
        {"ZQYW1Pn /", 8, 1, "/", true, false},
        {"x ZQYW1Pn . y", 10, 1, ".", false, false},
        {"ZQYW1Pn . ZQYW2Pn", 8, 1, ".", false, true},
        {"ZQYW1Pn : ZQYW2Pn", 8, 1, ":", true, true},
        // Not a tag: "ZQYW" without its number and "P" is a word of the user's.
        {"( ZQYWx )", 0, 1, "(", false, false},
        {"a ZQYW1Pn)", 9, 1, ")", true, false},
    };
    for (const Case &c : cases) {
        const MarkSpacing s = Spacing(c.source, c.start, c.length, c.itemText);
        EXPECT_EQ(s.joinBefore, c.joinBefore) << c.source << " at " << c.start;
        EXPECT_EQ(s.joinAfter, c.joinAfter) << c.source << " at " << c.start;
    }
}

// The marks of the word whose span covers source[start, start + length).
EnclosingMarks Around(const std::string &source, int start, int length) {
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    map.Reset();
    map.ResetSentence();
    for (int i = 0; i < length; ++i)
        map.SetCharSpan(i, start + i, start + i);
    const std::int32_t handle = map.AddWordSpan(0, length - 1);
    return MarksAroundWord(map, handle, source, TestAlphabet());
}

// The marks around a word come back as written, whatever their kind, with the blanks the user
// wrote inside them; a tag's own blanks are not among them.
TEST(SourceSpacing, MarksAroundAWordAreReadFromTheText) {
    struct Case {
        std::string source;
        int start, length;
        unsigned char opening, closing;
        bool blankAfterOpening, blankBeforeClosing;
    };
    const Case cases[] = {
        {"(dog)", 1, 3, '(', ')', false, false},
        {"a ( dog ) b", 4, 3, '(', ')', true, true},
        {"a ( dog) b", 4, 3, '(', ')', true, false},
        {"{dog}", 1, 3, '{', '}', false, false},
        {"<dog>", 1, 3, '<', '>', false, false},
        {"\xB4"
         "dog\"",
         1, 3, 0xB4, '"', false, false},
        {"\"dog\"", 1, 3, '"', '"', false, false},
        // A span that holds the marks itself.
        {"x (dog) y", 2, 5, '(', ')', false, false},
        {"x ( dog ) y", 2, 7, '(', ')', true, true},
        // A tag's own blanks.
        {"( ZQYW1Pn )", 2, 7, '(', ')', false, false},
        {"(  ZQYW1Pn  )", 3, 7, '(', ')', true, true},
        // No marks next to the word.
        {"a dog b", 2, 3, 0, 0, false, false},
        {"dog", 0, 3, 0, 0, false, false},
    };
    for (const Case &c : cases) {
        const EnclosingMarks m = Around(c.source, c.start, c.length);
        EXPECT_EQ(m.opening, c.opening) << c.source;
        EXPECT_EQ(m.closing, c.closing) << c.source;
        EXPECT_EQ(m.blankAfterOpening, c.blankAfterOpening) << c.source;
        EXPECT_EQ(m.blankBeforeClosing, c.blankBeforeClosing) << c.source;
        EXPECT_EQ(m.Found(), c.opening != 0 && c.closing != 0) << c.source;
    }
    // An unknown handle or a span past the text's end finds nothing.
    EXPECT_FALSE(Around("(dog)", 4, 3).Found());
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    map.Reset();
    EXPECT_FALSE(MarksAroundWord(map, kFirstSpanHandle, "(a)", TestAlphabet()).Found());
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
