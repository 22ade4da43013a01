// One-character tokens: list markers, initials, letters after a word and letter formulas,
// each handed over as the tokeniser would (the letter at sentencePos and in wordText).
#include "lexical_fixture.h"

#include "readings.h"
#include "single_letter_tokens.h"
#include "tokens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

namespace single_letter_tokens_test {

class SingleLetterTokens : public LexicalTest {
protected:
    // The chunk, with the tokeniser standing at the character at position p as item `item`.
    std::int16_t Offer(const std::string &text, int p, std::int16_t item = 1) {
        Chunk(text);
        return OfferHere(p, item);
    }
    std::int16_t OfferHere(int p, std::int16_t item) {
        context->itemCount = item;
        context->lexical.sentencePos = static_cast<std::int16_t>(p);
        context->lexical.capitalMark = ' ';
        const char letter[2] = {static_cast<char>(context->sentenceText[p]), 0};
        std::strcpy(context->lexical.wordText.data(), letter);
        std::strcpy(context->lexical.baseForm.data(), letter);
        return HandleSingleLetterToken(*context, 1);
    }
};

struct TakenCase {
    const char *text;
    int position;
    const char *item; // its source text
    int positionAfter;
    char capitalMark;
};

TEST_F(SingleLetterTokens, TakesMarkersInitialsAndFormulasAsOneLiteralItem) {
    const TakenCase cases[] = {
        {"a) premier point", 0, "a)", 2, ' '},      {"b> second point", 0, "b>", 2, ' '},
        {"Q. et R. sont venus .", 0, "Q.", 2, 'L'}, {"A+ B = C", 0, "A+ B", 4, ' '},
        {"X/ Y donne Z", 0, "X/ Y", 4, ' '},
    };
    for (const TakenCase &c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(Offer(c.text, c.position), 1);
        ASSERT_EQ(Count(), 1);
        EXPECT_STREQ(Item(1).baseForm.data(), c.item) << "the source text of the item";
        EXPECT_EQ(Item(1).tokenKind, 'L');
        EXPECT_EQ(Item(1).codes[29], c.capitalMark);
        EXPECT_EQ(context->lexical.sentencePos, c.positionAfter);
    }
}

TEST_F(SingleLetterTokens, AMarkerInsideQuotesKeepsItsLetterAlone) {
    Chunk("\" a) \"");
    context->token.openQuote = 1;
    ASSERT_EQ(OfferHere(2, 1), 1);
    EXPECT_STREQ(Item(1).baseForm.data(), "a");
    EXPECT_EQ(context->lexical.sentencePos, 2) << "the bracket stays a token of its own";
    EXPECT_EQ(Item(1).tokenKind, 'L');
}

TEST_F(SingleLetterTokens, LeavesOtherTokensToTheTokeniser) {
    // Spaced formulas, a letter before a number with a dot, a formula that runs into the end
    // of the sentence, an initial that ends it and an initial before a capitalised word (the
    // name recogniser joins those) are not taken.
    const char *const texts[] = {"A + B", "Q. 12 pages", "A+ B", "Q.", "Q. Zorglub est venu ."};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Offer(text, 0), 0);
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(context->lexical.sentencePos, 0);
    }
    Chunk("ab");
    context->lexical.sentencePos = 0;
    EXPECT_EQ(HandleSingleLetterToken(*context, 2), 0) << "only one-character tokens";
}

TEST_F(SingleLetterTokens, AnInitialAtTheEndOfTheSentenceReadsNothingBehindIt) {
    // The sentence ends right after the dot: the character two places on is not looked at,
    // whatever the buffer holds there.
    Chunk("Q.");
    context->sentenceText[3] = '7';
    EXPECT_EQ(OfferHere(0, 1), 0);
    context->sentenceText[3] = 'R';
    EXPECT_EQ(OfferHere(0, 1), 0);
    EXPECT_EQ(Count(), 0);
}

TEST_F(SingleLetterTokens, ALoneCapitalAfterASmallWordIsLiteral) {
    Chunk("le mot Q est court");
    TokenizeSentence(*context);
    ASSERT_GE(Count(), 3);
    context->lexColl->RemoveTerm(3);
    while (Count() > 2)
        context->lexColl->RemoveTerm(Count());
    ASSERT_EQ(Item(2).tokenKind, 'W');
    ASSERT_EQ(OfferHere(7, 3), 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_STREQ(Item(3).baseForm.data(), "Q");
    EXPECT_EQ(Item(3).tokenKind, 'L');
    EXPECT_EQ(context->lexical.sentencePos, 7);

    // After a word written with a capital the letter is not taken.
    context->lexColl->RemoveTerm(3);
    context->lexColl->TermAt(2)->codes[29] = 'L';
    EXPECT_EQ(OfferHere(7, 3), 0);
    EXPECT_EQ(Count(), 2);
}

// The tokeniser offers a one-letter word to these rules only when the dictionaries do not hold
// it, and every token after it still becomes its item.
TEST_F(SingleLetterTokens, TheTokeniserOffersOnlyTheLettersTheDictionariesDoNotHold) {
    struct Case {
        const char *text;
        std::int16_t item; // the letter's item
        char kind;         // its token kind
        char classLetter;  // CodeString place 0: '0' literal, else the entry's class
        const char *next;  // the text of the item after it
    };
    const Case cases[] = {
        // A lone capital after a word in small letters: the literal letter, of kind 'L'.
        {"le mot Q est court", 3, 'L', '0', "est"},
        // The dictionary's «y» is a word, looked up as any other.
        {"il y pense", 2, 'W', 'm', "pens"},
        // A small letter and a capital that opens the sentence are words not found.
        {"le mot q est court", 3, 'W', '0', "est"},
        {"Q est court", 1, 'W', '0', "est"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Chunk(c.text);
        TokenizeSentence(*context);
        ASSERT_GT(Count(), c.item);
        EXPECT_EQ(Item(c.item).tokenKind, c.kind);
        EXPECT_EQ(Item(c.item).codes[0], c.classLetter);
        EXPECT_EQ(Text(static_cast<std::int16_t>(c.item + 1)), c.next);
    }
}

// "la vitamine" tokenised, its letter item at 3 as the tokeniser makes it, and the noun made
// one that takes letters (noun feature 2 0xAF) with a second English variant.
void MakeLetterNounChunk(TranslationContext &context, char capitalMark) {
    TokenizeSentence(context);
    feframework::LexColl &list = *context.lexColl;
    while (list.GetCount() > 3)
        list.RemoveTerm(static_cast<std::int16_t>(list.GetCount()));
    feframework::Term &noun = *list.TermAt(2);
    noun.codes.fill(' ');
    std::memcpy(noun.codes.data(), "n0 a \xAF", 6);
    noun.codes[29] = capitalMark;
    noun.AddVariant(feframework::kLiteralParadigm, 0, "vitamin", 1);
}

TEST_F(SingleLetterTokens, ACapitalVowelJoinsTheNounThatTakesLetters) {
    Chunk("la vitamine A est bonne");
    MakeLetterNounChunk(*context, ' ');
    ASSERT_EQ(ReadingFeatureN2(*context, 2), 0xAF);
    ASSERT_EQ(Count(), 3);
    ASSERT_GT(Item(2).Count(), 1);
    const std::int16_t position = Item(2).sourcePos;
    ASSERT_EQ(OfferHere(12, 3), 1);
    EXPECT_EQ(Count(), 2) << "the letter's own item goes";
    EXPECT_EQ(context->itemCount, 2);
    const feframework::Term &joined = Item(2);
    ASSERT_EQ(joined.Count(), 1) << "the first variant only";
    const feframework::TranslationVariant &v = *joined.Variant(0);
    EXPECT_STREQ(v.Part(static_cast<std::int16_t>(v.Count() - 1))->text, "A");
    EXPECT_EQ(joined.sourcePos, position + 2);
    EXPECT_EQ(joined.tokenKind, 'L');

    // Written in capitals the noun does not take it, and neither does a lone first item.
    Chunk("la VITAMINE A est bonne");
    MakeLetterNounChunk(*context, 'C');
    OfferHere(12, 3);
    EXPECT_GE(Count(), 3);
    EXPECT_EQ(Item(2).sourcePos, position);
    Chunk("A est bonne");
    EXPECT_EQ(OfferHere(0, 1), 0);
}

} // namespace single_letter_tokens_test
} // namespace
} // namespace fexlat::testing
