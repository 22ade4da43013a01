// The lexical stage's services: French word forms from the sample's inflection table, Terms
// added from records with the token's marks, and the per-token helpers.
#include "context_fixture.h"

#include "lexical/base_forms.h"
#include "lexical/lexical_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace efxlat::testing {
namespace {

// Checks the helpers that turn a looked-up word into a Term and its text into French forms. They
// share one context: ResetLookupRecord fills its word record, AddTermFromLookup builds a Term in
// the collection from that record and the token's marks, and later steps join or write out those
// Terms. The record therefore has to be reset and edited before the Term is added. The remaining
// cases work on plain character buffers, mostly changed in place, with accented letters as single
// DOS code page bytes (0x82 is é, 0x90 is É).
class LexicalServicesTest : public EfWordListTest {};

TEST_F(LexicalServicesTest, WordFormsAreFrenchFormsOfTheTable) {
    struct Case {
        const char *stem;
        std::int16_t paradigm;
        std::int16_t form;
        const char *text;
    };
    // The stem stops where the endings start to differ, so "chev" with paradigm 3 and form 2 gives
    // "chevaux". Paradigm 32000 returns the stem unchanged.
    const Case cases[] = {
        {"chat", 1, 2, "chats"},      {"chev", 3, 2, "chevaux"},     {"maison", 4, 2, "maisons"},
        {"parl", 141, 41, "parler"},  {"parl", 141, 36, "parl\x82"}, {"fin", 142, 1003, "finit"},
        {"vend", 143, 3, "vend"},     {"Paris", 32000, 0, "Paris"},  {"petit", 61, 3, "petite"},
        {"heur", 64, 6, "heureuses"}, {"vi", 66, 2, "vieil"},
    };
    for (const Case &c : cases) {
        char out[feframework::kText86 + 1];
        BuildEnglishWordForm(*context, c.stem, c.paradigm, c.form, out, 0);
        EXPECT_STREQ(out, c.text) << c.stem << " " << c.paradigm << " " << c.form;
    }
}

TEST_F(LexicalServicesTest, ClassNumbersOfBaseFormsAreWrittenInDecimal) {
    struct Case {
        std::int16_t number;
        const char *text;
        int digits;
    };
    // The number follows a line feed that the returned digit count leaves out: 1000 writes five
    // characters and returns 4. Above 1000 the number becomes 0, while a negative one leaves an
    // empty string and returns 0.
    const Case cases[] = {
        {0, "\n0", 1},     {7, "\n7", 1},     {1000, "\n1000", 4}, {1001, "\n0", 1},
        {32000, "\n0", 1}, {999, "\n999", 3}, {-1, "", 0},
    };
    for (const Case &c : cases) {
        // The old content shows that the call ends the string itself, even when it writes no
        // digits.
        char out[8] = "garbage";
        EXPECT_EQ(AppendBaseClassNumber(*context, c.number, out, kBasesDefaultMode), c.digits)
            << c.number;
        EXPECT_STREQ(out, c.text) << c.number;
    }
}

TEST_F(LexicalServicesTest, AddTermFromLookupTakesTheTokensMarks) {
    context->lexical.capitalMark = 'L';
    context->lexical.tokenKind = 'W';
    context->lexical.sentencePos = 9;
    std::strcpy(context->lexical.baseForm.data(), "saved");
    context->dictionary.phraseFlag = 1;
    ResetLookupRecord(*context, "e-mail");
    ASSERT_EQ(AddTermFromLookup(*context, context->dictionary.wordRecord, 1), 1);
    const Term *term = TermAt(*context, 1);
    EXPECT_EQ(term->codes[29], 'L');
    // Position 27 shows the mark found inside the word, '-' here and '/' for "a/b" below, although
    // the token kind is set to 'W'.
    EXPECT_EQ(term->codes[27], '-');
    EXPECT_EQ(std::string(term->codes.data(), 26), std::string(26, '0'));
    EXPECT_EQ(term->sourcePos, 9);
    EXPECT_EQ(term->phraseFlag, 1);
    EXPECT_STREQ(term->baseForm.data(), "saved");
    EXPECT_STREQ(term->GetVariantPart(0, 0)->text, "e-mail");
    EXPECT_EQ(term->GetVariantPart(0, 0)->paradigm, 32000);
    // The record itself is left as it was; a later position replaces, a far one is refused.
    EXPECT_EQ(context->dictionary.wordRecord.Codes[29], ' ');
    ResetLookupRecord(*context, "a/b");
    ASSERT_EQ(AddTermFromLookup(*context, context->dictionary.wordRecord, 1), 1);
    EXPECT_EQ(TermAt(*context, 1)->codes[27], '/');
    EXPECT_EQ(context->lexColl->GetCount(), 1);
    // With one Term in the list, position 1 replaces it and 2 would append; 3 would leave a gap
    // and 0 lies before the start, so both return 0.
    EXPECT_EQ(AddTermFromLookup(*context, context->dictionary.wordRecord, 3), 0);
    EXPECT_EQ(AddTermFromLookup(*context, context->dictionary.wordRecord, 0), 0);
}

TEST_F(LexicalServicesTest, TokenHelpers) {
    // Blanks beyond the text make sure that the stop at 6 comes from sentenceLength and not from a
    // character found there.
    std::memset(context->sentenceText.get(), ' ', feframework::kSentenceBufferSize);
    std::memcpy(context->sentenceText.get(), "a \r\n b", 6);
    context->chunk.sentenceLength = 6;
    EXPECT_EQ(SkipBlanks(*context, 1), 5);
    EXPECT_EQ(SkipBlanks(*context, 6), 6);
    EXPECT_EQ(SkipBlanks(*context, 200), 6);

    ResetLookupRecord(*context, "R&D#x");
    char token[] = "R&D#x";
    MarkReservedChars(*context, token);
    // '&' separates the parts of a rendering and '#' ends it, so a literal one in a word must be
    // replaced in both the token and the record's translation, or it would split the text.
    EXPECT_STREQ(token, "R$D$x");
    EXPECT_EQ(std::string(context->dictionary.wordRecord.Translation, 5), "R$D$x");

    char title[] = "l'homme de paris";
    ApplyCapitalMark(*context, 'L', title);
    EXPECT_STREQ(title, "L'Homme De Paris");
    char all[] = "caf\x82";
    ApplyCapitalMark(*context, 'C', all);
    EXPECT_STREQ(all, "CAF\x90");
    char none[] = "abc";
    ApplyCapitalMark(*context, 'x', none);
    EXPECT_STREQ(none, "abc");
}

TEST_F(LexicalServicesTest, PrefixWordsTakeTheirFrenchRendering) {
    struct Case {
        const char *word;
        int replaced;
        const char *after;
    };
    const Case cases[] = {{"counter", 1, "contre"},
                          {"dis", 1, "d\x82"},
                          {"counte", 0, "counte"},
                          {"", 0, ""},
                          {"anti", 1, "anti"}};
    for (const Case &c : cases) {
        char word[feframework::kWordTextLength + 1];
        std::strcpy(word, c.word);
        EXPECT_EQ(ReplacePrefixWord(*context, word), c.replaced) << c.word;
        EXPECT_STREQ(word, c.after) << c.word;
    }
}

TEST_F(LexicalServicesTest, AppendItemTranslationJoinsTheSecondIntoTheFirst) {
    for (const char *text : {"pomme#", "de&terre#frite#"}) {
        ResetLookupRecord(*context, "x");
        std::strcpy(context->dictionary.wordRecord.Translation, text);
        // Index 1 is the second part of the first rendering, so in the second Term this pair
        // belongs to "terre".
        context->dictionary.wordRecord.Paradigms[1] = 1;
        context->dictionary.wordRecord.FormCodes[1] = 2;
        ASSERT_EQ(AddTermFromLookup(*context, context->dictionary.wordRecord,
                                    static_cast<std::int16_t>(context->lexColl->GetCount() + 1)),
                  1);
    }
    AppendItemTranslation(*context, 1, 2);
    const Term &joined = *TermAt(*context, 1);
    ASSERT_EQ(joined.Count(), 2);
    // The last part of the first Term fuses with the first part of the second, "pomme" + "de";
    // "terre" follows as its own part with its paradigm, and "frite" remains a separate variant.
    EXPECT_STREQ(joined.GetVariantPart(0, 0)->text, "pommede");
    EXPECT_STREQ(joined.GetVariantPart(0, 1)->text, "terre");
    EXPECT_EQ(joined.GetVariantPart(0, 1)->paradigm, 1);
    EXPECT_STREQ(joined.GetVariantPart(1, 0)->text, "frite");
    // There is no Term at position 9, so the joined one keeps its two variants.
    AppendItemTranslation(*context, 1, 9);
    EXPECT_EQ(TermAt(*context, 1)->Count(), 2);
}

TEST_F(LexicalServicesTest, BaseRecordsStopAtTheBufferLength) {
    ResetLookupRecord(*context, "cat");
    ASSERT_EQ(AddTermFromLookup(*context, context->dictionary.wordRecord, 1), 1);
    std::string buffer(400, '?');
    const std::int32_t n = WriteBaseRecords(*context, buffer.data(), 400);
    // The word takes 3 bytes, the line feed 1, the codes 256 and two zero bytes end the record:
    // 262 in all, so offset 262 still holds the filler.
    ASSERT_EQ(n, 3 + 1 + 256 + 1 + 1);
    EXPECT_EQ(buffer.substr(0, 4), "cat\n");
    EXPECT_EQ(buffer.substr(4, 26), std::string(26, '0'));
    EXPECT_EQ(buffer[4 + 255], ' ');
    EXPECT_EQ(buffer[260], 0);
    EXPECT_EQ(buffer[261], 0);
    EXPECT_EQ(buffer[262], '?');
    std::string small(10, '?');
    // The limit of 6 is below the real size of 10, so a write past the limit would show up in the
    // last four bytes.
    EXPECT_EQ(WriteBaseRecords(*context, small.data(), 6), 6);
    EXPECT_EQ(small.substr(6), "????");
}

} // namespace
} // namespace efxlat::testing
