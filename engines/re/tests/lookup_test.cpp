/*
 * Exercises word lookup, case folding, spelling normalization and abbreviation lookup against one
 * general and two user dictionaries. The fixture opens the set before each test, and the calls
 * then share state through context->lexical: the start position or dictionary goes in there, and
 * the entry found, its index and the new text position come back the same way. Folding also
 * depends on the word nodes already added, so those tests first store a node for word 1 and then
 * move wordIndex to the word under test.
 */
#include "lexical_fixture.h"
#include "re_recognizers.h"

#include "platform/oem_literal.h"
#include "rupair/word_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace rexlat::testing {
namespace {

// Entries take the plain literal, while the search keys in the tests go through platform::oem866.
std::string Entry(const char *word, const char *translation) {
    return std::string("entry ") + word + "\n  code d0\n  group\n    tr 32000 0 " + translation +
           "\nend\n";
}

class Lookup : public LexicalFixture {
protected:
    // "дом" stands in both the general and the Second dictionary with different translations, so
    // the text found tells which one answered. The macro is needed because a fatal assertion
    // inside OpenSet returns only from OpenSet; without it the test body would run on a set that
    // failed to open.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenSet(DictionaryHead("General", false) + Entry("дом", "house") +
                                            Entry("там", "there") + Entry("т.", "volume.") +
                                            Entry("объявление", "announcement"),
                                        {DictionaryHead("First") + Entry("здесь", "here"),
                                         DictionaryHead("Second") + Entry("дом", "home")}));
    }
    // Looks key up from the given dictionary; answers found and leaves the
    // records and indexes in the context.
    std::int16_t Find(std::string_view key, std::int16_t from) {
        // dictIndex works both ways: it names the dictionary to start from and is overwritten with
        // the one that answered. Here 0 is First, 1 is Second and -1 is the general dictionary.
        context->lexical.dictIndex = from;
        // Neither 0 nor 1, so a lookup that never sets its answer fails the comparison.
        std::int16_t found = -1;
        // A string_view need not end in a zero, so the key is copied to get a terminated string.
        const std::string text(key);
        LookupWordAndPhrase(*context, text.c_str(), context->lexical.wordEntry,
                            context->lexical.phraseEntry, &context->lexical.phraseLength, &found,
                            &context->lexical.dictIndex, &context->lexical.phraseDictIndex);
        return found;
    }
    // The stored text closes with '#', so a translation "house" compares as "house#".
    std::string Text() const { return context->lexical.wordEntry.text; }
};

TEST_F(Lookup, UserDictionariesComeFirstThenTheGeneralOne) {
    // Starting at 0, First lacks the word and Second has it, which gives "home#" and index 1.
    // Starting at 2 passes both user dictionaries and reaches "house#" in the general one.
    ASSERT_EQ(Find(platform::oem866("дом").view(), 0), 1);
    EXPECT_EQ(Text(), "home#");
    EXPECT_EQ(context->lexical.dictIndex, 1);
    // The caller that rejects the entry asks again from the next dictionary.
    ASSERT_EQ(Find(platform::oem866("дом").view(), 2), 1);
    EXPECT_EQ(Text(), "house#");
    EXPECT_EQ(context->lexical.dictIndex, -1);
    ASSERT_EQ(Find(platform::oem866("здесь").view(), 0), 1);
    EXPECT_EQ(Text(), "here#");
    EXPECT_EQ(context->lexical.dictIndex, 0);
    // The general dictionary alone does not hold the user's word.
    EXPECT_EQ(Find(platform::oem866("здесь").view(), -1), 0);
}

TEST_F(Lookup, AnUnknownKeyLeavesTheRecordsAsTheyWere) {
    ASSERT_EQ(Find(platform::oem866("там").view(), 0), 1);
    // A planted value: the 0 expected below shows that a failed lookup resets the phrase length
    // even though it keeps the word record.
    context->lexical.phraseLength = 7;
    EXPECT_EQ(Find(platform::oem866("никогда").view(), 0), 0);
    EXPECT_EQ(Text(), "there#");
    EXPECT_EQ(context->lexical.phraseLength, 0);
    // A word followed by text is still found as that word.
    EXPECT_EQ(Find(std::string(platform::oem866("там").view()) + " and more", 0), 1);
    EXPECT_EQ(Text(), "there#");
}

TEST_F(Lookup, FoldingGivesTheSmallFormAndTheCaseMark) {
    struct Case {
        std::string word;
        std::int16_t wordIndex;
        std::string folded;
        char mark;
    };
    // The mark depends on capitals and position: at word 2 a leading capital gives 'L' and all
    // capitals give 'C', while at word 1 the same spellings give '1' and '2'. A word without
    // Russian capitals gets a blank, and Latin "London" keeps its case.
    const Case cases[] = {
        {std::string(platform::oem866("Москва").view()), 2,
         std::string(platform::oem866("москва").view()), 'L'},
        {std::string(platform::oem866("Москва").view()), 1,
         std::string(platform::oem866("москва").view()), '1'},
        {std::string(platform::oem866("США").view()), 2,
         std::string(platform::oem866("сша").view()), 'C'},
        {std::string(platform::oem866("США").view()), 1,
         std::string(platform::oem866("сша").view()), '2'},
        {std::string(platform::oem866("Нью-Йорк").view()), 2,
         std::string(platform::oem866("нью-йорк").view()), 'L'},
        {std::string(platform::oem866("дом").view()), 1,
         std::string(platform::oem866("дом").view()), ' '},
        {std::string(platform::oem866("ЁЛКА").view()), 2,
         std::string(platform::oem866("ёлка").view()), 'C'},
        {"London", 2, "London", ' '},
    };
    for (const Case &c : cases) {
        Load("x");
        // The word before is an ordinary word, not a sentence end.
        context->wordIndex = 1;
        InitFixedTextItem(*context, "x");
        AddWordNode(*context, context->lexical.wordEntry);
        context->wordIndex = c.wordIndex;
        // The zeroed buffer supplies the terminator, since memcpy copies only the letters.
        char word[kTokenTextSize] = {};
        std::memcpy(word, c.word.data(), c.word.size());
        std::int16_t length = static_cast<std::int16_t>(c.word.size());
        // Starts at 1, and mark at '?', so the values expected below can only come from the call.
        std::int16_t found = 1;
        char mark = '?';
        FoldTokenCase(*context, word, &length, &found, &mark);
        EXPECT_EQ(std::string(word), c.folded) << c.word;
        EXPECT_EQ(mark, c.mark) << c.word << " at " << c.wordIndex;
        EXPECT_EQ(found, 0);
    }
}

TEST_F(Lookup, AWordAfterASentenceEndGetsTheSentenceStartMark) {
    Load(". x");
    context->wordIndex = 1;
    InitFixedTextItem(*context, ".");
    // Must be set before AddWordNode, which takes this record for word 1. The '.' code makes that
    // node a sentence end, so "Там" at word 2 gets '1' where "Москва" after an ordinary word gets
    // 'L'.
    context->lexical.wordEntry.code[0] = '.';
    AddWordNode(*context, context->lexical.wordEntry);
    context->wordIndex = 2;
    char word[kTokenTextSize] = {};
    std::strcpy(word, std::string(platform::oem866("Там").view()).c_str());
    // Three letters are three bytes in code page 866.
    std::int16_t length = 3;
    std::int16_t found = 0;
    char mark = '?';
    FoldTokenCase(*context, word, &length, &found, &mark);
    EXPECT_EQ(mark, '1');
}

TEST_F(Lookup, SpellingVariantsReachTheDictionaryForm) {
    struct Case {
        std::string written;
        std::string after;
        std::int16_t changed;
    };
    const std::string expected(platform::oem866("объявление").view());
    const Case cases[] = {
        {"об'явление", expected, 1},
        {std::string(platform::oem866("обьявление").view()), expected, 1},
        {std::string(platform::oem866("ёлка").view()), std::string(platform::oem866("елка").view()),
         1},
        // A soft sign at the end is the word's own.
        {std::string(platform::oem866("день").view()), std::string(platform::oem866("день").view()),
         0},
        // Only the first soft sign changes per call.
        {std::string(platform::oem866("ььа").view()), std::string(platform::oem866("ъьа").view()),
         1},
    };
    for (const Case &c : cases) {
        std::string written = c.written;
        // The table literal is in the source encoding, so the word is rebuilt from code page 866
        // pieces around an ASCII apostrophe. c.written stays as it was and serves as the failure
        // label.
        if (written == "об'явление")
            written = std::string(platform::oem866("об").view()) + "'" +
                      std::string(platform::oem866("явление").view());
        char word[kTokenTextSize] = {};
        std::memcpy(word, written.data(), written.size());
        // The word is rewritten in place and the result says whether anything changed:
        // "обьявление" becomes "объявление" and gives 1, "день" stays and gives 0.
        EXPECT_EQ(NormalizeSpellingVariants(*context, word), c.changed) << c.written;
        EXPECT_EQ(std::string(word), c.after) << c.written;
    }
}

TEST_F(Lookup, AnAbbreviationAtTheChunkEndKeepsItsPeriodAsAToken) {
    const std::string t(platform::oem866("т").view());
    Load(t + " .");
    // Position 1 is just past the one-letter word, at the blank before the period.
    context->lexical.textPos = 1;
    char word[kTokenTextSize] = {};
    std::strcpy(word, t.c_str());
    // The word is passed without its period, yet the entry "т." is found. With nothing after the
    // period, the translation "volume." loses its own and reads "volume#".
    ASSERT_EQ(LookupAbbreviation(*context, word, context->lexical.wordEntry), 1);
    EXPECT_EQ(context->lexical.tokenClass, 'T');
    EXPECT_EQ(context->lexical.textPos, 1) << "the period stays in the text";
    EXPECT_EQ(Text(), "volume#");
}

TEST_F(Lookup, AnAbbreviationInsideTheTextTakesItsPeriod) {
    const std::string t(platform::oem866("т").view());
    Load(t + " . 5");
    context->lexical.textPos = 1;
    char word[kTokenTextSize] = {};
    std::strcpy(word, t.c_str());
    ASSERT_EQ(LookupAbbreviation(*context, word, context->lexical.wordEntry), 1);
    // The period at position 2 is consumed, so reading goes on at 3, and the translation keeps its
    // period.
    EXPECT_EQ(context->lexical.textPos, 3);
    EXPECT_EQ(Text(), "volume.#");
    // No period after the word: not an abbreviation.
    Load(t + " 5");
    context->lexical.textPos = 1;
    EXPECT_EQ(LookupAbbreviation(*context, word, context->lexical.wordEntry), 0);
}

} // namespace
} // namespace rexlat::testing
