// The item of a found word: the full stop after an abbreviation, and the plural or possessive
// ending fitted to the Term (the literal token when the word's class takes none).
#include "context_fixture.h"

#include "lexical/lexical_services.h"
#include "lexical/looked_up_terms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace efxlat::testing {
namespace {
namespace looked_up_terms_test {

// Puts the normalised chunk into the context's sentence buffer.
void SetChunk(TranslationContext &context, const char *text) {
    // Zeroing the whole buffer first wipes the tail of a longer earlier chunk and supplies the
    // terminator, because the copy below moves only the characters of the text.
    std::memset(context.sentenceText.get(), 0, feframework::kSentenceBufferSize);
    std::memcpy(context.sentenceText.get(), text, std::strlen(text));
    context.chunk.sentenceLength = static_cast<std::int16_t>(std::strlen(text));
}

} // namespace looked_up_terms_test

class LookedUpTermsTest : public EfItemOneTest {
protected:
    // Builds a record with one rendering from the context's freshly reset word record and returns
    // it by value, so a test can alter it freely. The code string overlays only its own length:
    // "n0" sets positions 0 and 1, and later positions keep what the reset left there.
    feframework::LookupRecord Record(const char *headword, const char *code,
                                     const char *translation, std::int16_t paradigm) {
        ResetLookupRecord(*context, headword);
        feframework::LookupRecord record = context->dictionary.wordRecord;
        std::memcpy(record.Codes, code, std::strlen(code));
        std::strcpy(record.Translation, translation);
        record.Paradigms[0] = paradigm;
        record.FormCodes[0] = 1;
        return record;
    }
};

TEST_F(LookedUpTermsTest, AbbreviationDotTakenOrLeft) {
    struct Case {
        const char *chunk;
        // Offset just past the word, where the scan stands: 2 after "Mr", 3 after "etc".
        std::int16_t scanPos;
        const char *code;
        const char *given;
        // Taking the dot moves the scan over the blank and the dot, so 2 becomes 4 and 3 becomes
        // 5; leaving it keeps the offset unchanged.
        std::int16_t newPos;
        // The rendering loses its own dot only when an abbreviation's dot is left to the sentence.
        // With a comma, no following text, or an unmarked code it stays as given.
        const char *translation;
    };
    // Codes: 'm' at 5 of a noun, or '*' at 2, marks an abbreviation; 'p' at 6 and 8 one that
    // precedes names.
    const Case cases[] = {
        {"Mr . John Smith said", 2, "n0000m", "M.#", 4, "M.#"},
        {"Mr . Smith said", 2, "n0000m", "M.#", 2, "M#"},
        {"Mr . Smith said", 2, "n0000mp0p", "M.#", 4, "M.#"},
        {"etc .", 3, "n0000m", "etc.#", 3, "etc#"},
        {"etc . Then", 3, "n0000m", "etc.#", 3, "etc#"},
        {"e.g . the cat", 3, "00*", "p. ex.#", 5, "p. ex.#"},
        {"e.g . the cat", 3, "n0000", "p. ex.#", 3, "p. ex.#"},
        {"Mr , John", 2, "n0000m", "M.#", 2, "M.#"},
        {"Mr", 2, "n0000m", "M.#", 2, "M.#"},
    };
    for (const Case &c : cases) {
        looked_up_terms_test::SetChunk(*context, c.chunk);
        context->lexical.sentencePos = c.scanPos;
        // The headword is "x" in every row, so the outcome hangs on the chunk, the scan offset and
        // the codes alone.
        feframework::LookupRecord record = Record("x", c.code, c.given, 32000);
        AbsorbAbbreviationDot(*context, record);
        EXPECT_EQ(context->lexical.sentencePos, c.newPos) << c.chunk << " " << c.code;
        EXPECT_STREQ(record.Translation, c.translation) << c.chunk << " " << c.code;
    }
}

TEST_F(LookedUpTermsTest, AbbreviationDotOfAPhraseRecord) {
    looked_up_terms_test::SetChunk(*context, "Mr . John Smith");
    context->lexical.sentencePos = 2;
    feframework::ExtendedLookupRecord phrase{};
    // Fills 26 code positions with the character '0', not with zero bytes, before the noun and
    // abbreviation marks are set.
    std::memset(phrase.Codes, '0', 26);
    phrase.Codes[0] = 'n';
    phrase.Codes[5] = 'm';
    std::strcpy(phrase.Translation, "M.#");
    AbsorbAbbreviationDotForPhrase(*context, phrase);
    EXPECT_EQ(context->lexical.sentencePos, 4);
}

// The record carries the singular stem and the token kind 'S' carries the plural. The item must
// combine both, which shows in its code and in the word form built from it.
TEST_F(LookedUpTermsTest, FoundNounTakesThePluralOfTheToken) {
    looked_up_terms_test::SetChunk(*context, "cats sleep");
    context->lexical.sentencePos = 4;
    context->lexical.tokenKind = 'S';
    std::strcpy(context->lexical.wordText.data(), "cats");
    std::strcpy(context->lexical.baseForm.data(), "cats");
    std::int16_t index = 1;
    ASSERT_EQ(AddLookedUpTerm(*context, Record("cat", "n0", "chat#", 1), &index), 1);
    const Term *term = TermAt(*context, 1);
    ASSERT_NE(term, nullptr);
    // 'm' at code position 3 marks the plural.
    EXPECT_EQ(term->codes[3], 'm');
    char out[feframework::kText86 + 1];
    const feframework::VariantPart *part = term->GetVariantPart(0, 0);
    // The item stores a stem with paradigm and form code, not the finished word, so the form has
    // to be built before "chats" can be compared.
    BuildEnglishWordForm(*context, part->text, part->paradigm, part->formCode, out, 0);
    EXPECT_STREQ(out, "chats");
    // The base form stays the word as typed, not the headword "cat".
    EXPECT_STREQ(term->baseForm.data(), "cats");
}

// An adjective takes no plural "s", so the call still succeeds and adds an item, but nothing of
// the record survives in it: codes, rendering and paradigm are those of a literal word.
TEST_F(LookedUpTermsTest, WordWithoutThatEndingStaysTheLiteralToken) {
    looked_up_terms_test::SetChunk(*context, "bigs are");
    context->lexical.sentencePos = 4;
    context->lexical.tokenKind = 'S';
    std::strcpy(context->lexical.wordText.data(), "bigs");
    std::strcpy(context->lexical.baseForm.data(), "bigs");
    std::int16_t index = 1;
    ASSERT_EQ(AddLookedUpTerm(*context, Record("big", "a0", "grand#", 61), &index), 1);
    const Term *term = TermAt(*context, 1);
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(std::string(term->codes.data(), 26), std::string(26, '0'));
    EXPECT_STREQ(term->GetVariantPart(0, 0)->text, "bigs");
    EXPECT_EQ(term->GetVariantPart(0, 0)->paradigm, 32000);
    // The literal item takes the place of the adjective's; it is not added beside it.
    EXPECT_EQ(context->lexColl->GetCount(), 1);
}

TEST_F(LookedUpTermsTest, AbbreviationItemEndsAfterItsDot) {
    looked_up_terms_test::SetChunk(*context, "Mr . John Smith said");
    context->lexical.sentencePos = 2;
    context->lexical.tokenKind = 'W';
    std::strcpy(context->lexical.wordText.data(), "Mr");
    std::strcpy(context->lexical.baseForm.data(), "Mr");
    std::int16_t index = 1;
    ASSERT_EQ(AddLookedUpTerm(*context, Record("Mr", "n0000m", "M.#", 32000), &index), 1);
    EXPECT_EQ(context->lexical.sentencePos, 4);
    const Term *term = TermAt(*context, 1);
    ASSERT_NE(term, nullptr);
    // The item's source position is the offset after the dot, 4, not the 2 at which the word
    // itself ended.
    EXPECT_EQ(term->sourcePos, 4);
    // The '#' that closes a rendering in the record is not part of the item's text.
    EXPECT_STREQ(term->GetVariantPart(0, 0)->text, "M.");
}

} // namespace
} // namespace efxlat::testing
