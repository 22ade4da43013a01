// Case in the engine's text: the case tables against ALPHAKIT's French tables, the capital
// marks a token gets as it is lowered, and capitals put back from a mark.
#include "lexical_fixture.h"

#include "terms.h"
#include "token_case.h"
#include "tokens.h"

#include "alphakit/alphakit.h"
#include "vocab32/text_routines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

constexpr std::uint32_t kFrench = vocab32::kFrenchTextLanguage;

// Where the engine's tables differ from ALPHAKIT's: the o-e ligature has its own pair in
// the engine's text, 0xC4 lowers to a diaeresis, and a acute's capital is not lowered.
bool EngineOwn(int c) {
    // These three are left out of both the comparison and the counts, and have their values
    // checked in TheEnginesOwnPairs. 0xB5 needs no entry: the engine's lower table maps it to
    // itself, so the loop passes over it.
    return c == 0xB3 || c == 0xB4 || c == 0xC4;
}

// ALPHAKIT's tables hold every letter of the code page; the engine's the French ones, and
// each of those as ALPHAKIT maps it.
TEST(CaseTables, TheFrenchPairsAreAlphakits) {
    int upper = 0;
    int lower = 0;
    for (int c = 0; c < 256; ++c) {
        // A character that the engine maps to itself is not compared, so ALPHAKIT may change more
        // letters than the engine does. The counts below catch a pair that goes missing from the
        // engine's table.
        if (kUpperTable[c] != c && !EngineOwn(c)) {
            ++upper;
            EXPECT_EQ(kUpperTable[c], OemToUpper(kFrench, c)) << "upper of " << c;
        }
        if (kLowerTable[c] != c && !EngineOwn(c)) {
            ++lower;
            EXPECT_EQ(kLowerTable[c], OemToLower(kFrench, c)) << "lower of " << c;
        }
    }
    EXPECT_EQ(upper, 26 + 16) << "the letters a-z and 16 accented letters";
    EXPECT_EQ(lower, 26 + 15) << "0xB5 is not lowered";
    EXPECT_EQ(OemToLower(kFrench, 0xB5), 0xA0) << "where ALPHAKIT would lower it";
}

TEST(CaseTables, TheEnginesOwnPairs) {
    struct Case {
        unsigned char c;
        unsigned char upper;
        unsigned char lower;
    };
    // The two directions are not always inverse: 0xA0 is raised to 0xB5, but 0xB5 stays 0xB5 when
    // lowered, so the small letter does not come back. 0xC4 is lowered to 0x84 but is its own
    // capital.
    const Case kCases[] = {
        {0xA0, 0xB5, 0xA0}, {0xB5, 0xB5, 0xB5}, {0xB3, 0xB4, 0xB3}, {0xB4, 0xB4, 0xB3},
        {0xC4, 0xC4, 0x84}, {0x82, 0x90, 0x82}, {0x90, 0x90, 0x82}, {0x87, 0x80, 0x87},
        {'q', 'Q', 'q'},    {'Q', 'Q', 'q'},    {'1', '1', '1'},    {0xFF, 0xFF, 0xFF},
    };
    const TranslationContext none;
    for (const Case &c : kCases) {
        // The value is printed as a number, since an unsigned char would go out as a raw
        // character.
        EXPECT_EQ(ToUpperOem(none, c.c), c.upper) << int{c.c};
        EXPECT_EQ(ToLowerOem(none, c.c), c.lower) << int{c.c};
    }
}

TEST(CharacterTests, VowelsApostrophesAndSigns) {
    const TranslationContext none;
    // Y counts as a vowel. Not every accented letter of the case tables does: 0xA0 and 0xB5 answer
    // 0 in the next loop.
    for (int c : {0x61, 0x59, 0x82, 0x90, 0xB3, 0xD7, 0xEB})
        EXPECT_EQ(IsVowelOem(none, static_cast<unsigned char>(c)), 1) << c;
    for (int c : {0x62, 0x87, 0xA0, 0, 0xB5})
        EXPECT_EQ(IsVowelOem(none, static_cast<unsigned char>(c)), 0) << c;
    EXPECT_EQ(IsVowelAscii(none, 'O'), 1);
    EXPECT_EQ(IsVowelAscii(none, 'u'), 0);
    EXPECT_EQ(IsVowelAscii(none, 0), 0);
    EXPECT_EQ(IsApostrophe(none, 0x27), 1);
    EXPECT_EQ(IsApostrophe(none, 0xC2), 1);
    EXPECT_EQ(IsApostrophe(none, '`'), 0);
    EXPECT_EQ(IsAmpOrHash(none, '#'), 1);
    EXPECT_EQ(IsAmpOrHash(none, '*'), 0);
    EXPECT_EQ(ReturnZeroCharTest(none, 'a'), 0);
}

class TokenCase : public LexicalTest {
protected:
    // The token lowered as the word of item `item` (the items before it are full stops or
    // words as `before` says) and its mark.
    std::pair<std::string, char> Normalize(const std::string &token, std::int16_t item = 2,
                                           const char *before = "x") {
        Chunk("");
        // Fills the positions before the token with the same word, so that the token really stands
        // at position `item`. For item 1 the loop does not run and nothing stands before it.
        for (std::int16_t i = 1; i < item; ++i) {
            ResetLookupRecord(*context, before);
            // The class code follows the first character of the word, so "." or "!" is set up as
            // punctuation in its code as well as in its text.
            context->lookup.lookupRecord.Codes[0] = before[0];
            AddTermFromLookup(*context, context->lookup.lookupRecord, i);
        }
        context->itemCount = item;
        // The buffer is zeroed and at most 40 characters are copied, so the last byte stays as the
        // terminator.
        char text[41] = {};
        std::strncpy(text, token.c_str(), 40);
        auto length = static_cast<std::int16_t>(token.size());
        // An answer of 0 means that no dictionary entry was found, so the rule for entries that
        // keep their case does not apply.
        std::int16_t answer = 0;
        // The question mark is none of the marks in use and would show up if the call left the
        // mark unwritten.
        char mark = '?';
        NormalizeTokenCase(*context, text, &length, &answer, &mark);
        return {text, mark};
    }
};

TEST_F(TokenCase, TheMarkOfAToken) {
    struct Case {
        const char *token;
        std::int16_t item;
        const char *before;
        const char *lowered;
        char mark;
    };
    // L marks an initial capital, C a word in capitals, and a blank no mark. At a sentence's
    // start, as item 1 or after ".", "!" or 0xE9, the L is dropped, but C stays: OUI is C even as
    // item 1. C does not need every letter to be a capital, as AbC and JEAN-Pierre show, while P
    // NORD gets L. Some literals are split because a hex escape would read a following C or c as a
    // digit.
    const Case kCases[] = {
        {"Merci", 2, "x", "merci", 'L'},
        {"Merci", 1, "x", "merci", ' '},
        {"Merci", 2, ".", "merci", ' '},
        {"Merci", 2, "!", "merci", ' '},
        {"Merci", 2, "\xE9", "merci", ' '},
        {"merci", 2, "x", "merci", ' '},
        {"OUI", 2, "x", "oui", 'C'},
        {"OUI", 1, "x", "oui", 'C'},
        {"L'\x90"
         "COLE",
         2, "x",
         "l'\x82"
         "cole",
         'C'},
        {"L'\x90"
         "cole",
         2, "x",
         "l'\x82"
         "cole",
         'L'},
        {"l'Ecole", 2, "x", "l'ecole", 'L'},
        {"Jean-Pierre", 2, "x", "jean-pierre", 'L'},
        {"JEAN-Pierre", 2, "x", "jean-pierre", 'C'},
        {"JE-pierre", 2, "x", "je-pierre", 'L'},
        {"AbC", 2, "x", "abc", 'C'},
        {"Paris Nord", 2, "x", "paris nord", 'L'},
        {"P NORD", 2, "x", "p nord", 'L'},
        {"\xB4"
         "uvre",
         2, "x",
         "\xB3"
         "uvre",
         'L'},
        {"", 2, "x", "", ' '},
    };
    for (const Case &c : kCases) {
        const auto [lowered, mark] = Normalize(c.token, c.item, c.before);
        EXPECT_EQ(lowered, c.lowered) << c.token;
        EXPECT_EQ(mark, c.mark) << c.token << " as item " << c.item << " after " << c.before;
    }
}

TEST_F(TokenCase, AnAccentedCapitalAfterTheFirstLetterIsNoted) {
    // The first and the third character are both accented capitals; the third one sets the flag.
    Normalize("\x90T\x90");
    EXPECT_EQ(context->token.accentedCapital, 1);
    // Cleared by hand, so the next check sees the effect of the second call alone.
    context->token.accentedCapital = 0;
    Normalize("\x90t\x82");
    EXPECT_EQ(context->token.accentedCapital, 0) << "only after the first character";
}

TEST_F(TokenCase, AFoundEntryThatKeepsItsCaseLeavesTheToken) {
    Chunk("");
    context->itemCount = 2;
    char text[41] = "Paris";
    std::int16_t length = 5;
    std::int16_t answer = 1;
    char mark = '?';
    // With an answer of 1, a B at Codes[29] of the found record means that the entry keeps its
    // case. The token stays "Paris", no mark is given, and the answer is set back to 0.
    context->lookup.lookupRecord.Codes[29] = 'B';
    NormalizeTokenCase(*context, text, &length, &answer, &mark);
    EXPECT_STREQ(text, "Paris");
    EXPECT_EQ(mark, ' ');
    EXPECT_EQ(answer, 0);
    // Without the mark, or with no answer, the token is lowered.
    answer = 0;
    // The record still has its B, so it is the answer of 0 that lets the token be lowered this
    // time.
    NormalizeTokenCase(*context, text, &length, &answer, &mark);
    EXPECT_STREQ(text, "paris");
    EXPECT_EQ(mark, 'L');
}

TEST_F(TokenCase, TheLengthCutsTheToken) {
    Chunk("");
    context->itemCount = 2;
    char text[41] = "ABCDEF";
    // The length, not the terminator, says where the token ends: with 3, "ABCDEF" is lowered to
    // "abc" and terminated there.
    std::int16_t length = 3;
    std::int16_t answer = 0;
    char mark = '?';
    NormalizeTokenCase(*context, text, &length, &answer, &mark);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(mark, 'C');
}

TEST_F(TokenCase, AWordQueryReportsEveryChangeOfCase) {
    struct Case {
        const char *word;
        const char *lowered;
        char mark;
    };
    // "Merci" gets its L here although the item count is 1, where NormalizeTokenCase would give a
    // blank. "mERCI" gets L as well: C goes to the word whose first letter is a capital too.
    const Case kCases[] = {
        {"Merci", "merci", 'L'}, {"MERCI", "merci", 'C'}, {"mERCI", "merci", 'L'},
        {"merci", "merci", ' '}, {"", "", ' '},
    };
    for (const Case &c : kCases) {
        context->itemCount = 1;
        char word[41] = {};
        std::strcpy(word, c.word);
        char mark = '?';
        NormalizeQueryCase(*context, word, &mark);
        EXPECT_STREQ(word, c.lowered);
        EXPECT_EQ(mark, c.mark) << c.word;
    }
}

// A word written with a capital is found in lower case; at a sentence's start the capital
// is no mark, inside a sentence the mark keeps it.
TEST_F(TokenCase, TheTokeniserMarksCapitalsByWhereTheWordStands) {
    Chunk("Merci , Merci . Merci MERCI Londres");
    TokenizeSentence(*context);
    ASSERT_EQ(Count(), 7);
    // One entry for each item, where 0 stands for the comma and the full stop, which are not
    // checked. "Merci" is blank as the first item and after the full stop, but L after the comma.
    const char kMarks[] = {' ', 0, 'L', 0, ' ', 'C', 'L'};
    for (std::int16_t p = 1; p <= 7; ++p) {
        if (kMarks[p - 1] == 0)
            continue;
        // The index shows that the lowered word was found in the dictionary; without that, the
        // mark alone could belong to an unknown word.
        EXPECT_NE(Item(p).dictIndex, feframework::kDictIndexNone) << "found: item " << p;
        EXPECT_EQ(Item(p).codes[29], kMarks[p - 1]) << "item " << p;
    }
    // Items count from 1, but variants and parts count from 0.
    EXPECT_STREQ(Item(7).Variant(0)->Part(0)->text, "London");
}

TEST(ApplyCapitalMark, PutsCapitalsBackByTheMark) {
    struct Case {
        char mark;
        const char *text;
        const char *expected;
    };
    // With L each word gets its first letter raised, and a word also begins after an apostrophe or
    // a quotation mark, so l'école changes in two places. With C every letter is raised, 0xA0 to
    // 0xB5 included. A blank or a B leaves the text alone.
    const Case kCases[] = {
        {'L', "thank you very", "Thank You Very"},
        {'L',
         "l'\x82"
         "cole \"paris\"",
         "L'\x90"
         "cole \"Paris\""},
        {'C', "thank you, \x82t\xA0", "THANK YOU, \x90T\xB5"},
        {' ', "thank you", "thank you"},
        {'B', "thank you", "thank you"},
        {'L', "", ""},
    };
    const TranslationContext none;
    for (const Case &c : kCases) {
        // The text is changed in place and each character is replaced by one byte, so its length
        // does not grow.
        char text[64] = {};
        std::strcpy(text, c.text);
        ApplyCapitalMark(none, c.mark, text);
        EXPECT_STREQ(text, c.expected) << c.mark << " " << c.text;
    }
}

} // namespace
} // namespace fexlat::testing
