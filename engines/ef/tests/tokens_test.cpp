// The character level of the lexical stage: tokens and their kinds, casing marks, the case
// mappings of code page 850, and the quote step of a token.
#include "frame/ef_context.h"
#include "lexical/lexical_services.h"
#include "lexical/token_quotes.h"
#include "lexical/tokens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace efxlat {
namespace {

// The context comes from NewTranslationContext, so the smart pointer has to release it through the
// matching function and not with a plain delete.
struct ContextFree {
    void operator()(TranslationContext *c) const { DeleteTranslationContext(c); }
};

class TokensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // reset also releases a context held from before, which lets a test call SetUp again for a
        // fresh start.
        context.reset(NewTranslationContext(0));
        ASSERT_NE(context, nullptr);
    }
    // The chunk text in the sentence buffer, blanks behind it.
    void SetChunk(const std::string &text) {
        // Blanking the whole buffer first removes what a longer earlier text left behind. The text
        // gets no terminating zero; sentenceLength alone marks its end, and the text must fit the
        // buffer.
        std::memset(context->sentenceText.get(), ' ', feframework::kSentenceBufferSize);
        std::memcpy(context->sentenceText.get(), text.data(), text.size());
        context->chunk.sentenceLength = static_cast<std::int16_t>(text.size());
    }
    // Reads by sentenceLength, so it shows blanks that a step has inserted as well as changed
    // characters.
    std::string Chunk() const {
        return std::string(reinterpret_cast<const char *>(context->sentenceText.get()),
                           static_cast<std::size_t>(context->chunk.sentenceLength));
    }
    struct Token {
        std::string text;
        char kind;
        std::int16_t length;
        std::int16_t end;
    };
    // The end position works both ways: it goes in as the place where the scan starts and comes
    // back as the place just behind the token.
    Token Classify(std::int16_t at = 0) {
        char token[kTokenCapacity + 1];
        Token t{};
        t.end = at;
        ClassifyToken(*context, token, &t.kind, &t.length, &t.end);
        t.text = token;
        return t;
    }

    std::unique_ptr<TranslationContext, ContextFree> context;
};

TEST_F(TokensTest, TokensAndTheirKinds) {
    struct Case {
        std::string text;
        std::string token;
        char kind;
    };
    const Case cases[] = {
        {"don't", "don't", 'W'},
        {"don\xC2t", "don't", 'W'},
        {"1,000.50", "1,000.50", 'H'},
        {"1990s", "1990s", 'N'},
        {"A4", "A4", 'N'},
        {"(", "(", 'Z'},
        {".NET", ".NET", 'W'},
        {"-ing", "-ing", 'W'},
        {"$5", "$5", 'H'},
        {"5%", "5%", 'H'},
        {"&", "&", 'Z'},
        {"R&D", "R*D", 'N'},
        {"#", "*", 'Z'},
        {"^", "^", ' '},
        {"~", "~", ' '},
        {"\x86", "\x86", 'G'},
        {"\xB5", "\xB5", 'N'},
        {"\"cat\"", "\"cat\"", 'N'},
        {"caf\x82", "caf\x82", 'N'},
        {"cat.", "cat.", 'W'},
    };
    for (const Case &c : cases) {
        // The added text puts a blank behind each token, so the token is ended by a character and
        // not by the end of the chunk.
        SetChunk(c.text + " next");
        const Token t = Classify();
        EXPECT_EQ(t.text, c.token) << c.text;
        EXPECT_EQ(t.kind, c.kind) << c.text;
        EXPECT_EQ(t.length, static_cast<std::int16_t>(c.token.size())) << c.text;
        // The end is compared with the source text and the length with the token. They agree
        // because a replaced character, such as the '&' in R&D that becomes '*', takes one
        // position as before.
        EXPECT_EQ(t.end, static_cast<std::int16_t>(c.text.size())) << c.text;
        EXPECT_EQ(std::string(context->scan.tokenCopy.data()), c.token) << c.text;
    }
    // The apostrophe 0xC2 becomes 0x27 in the text as well.
    SetChunk("don\xC2t");
    Classify();
    EXPECT_EQ(Chunk(), "don't");
}

TEST_F(TokensTest, AFortyLetterWordIsCutBehindItsThirtyNinthLetter) {
    const std::string word(39, 'a');
    SetChunk(word + "b rest");
    const Token t = Classify();
    EXPECT_EQ(t.text, word);
    EXPECT_EQ(t.kind, '0');
    // For a cut token the length is one more than its text: 40 against 39 letters. The end
    // position stays 39, so the two must not be used for each other.
    EXPECT_EQ(t.length, 40);
    EXPECT_EQ(t.end, 39);
    // The cut puts a blank at position 39 and moves the rest up by one, which is why the next
    // token is read from 40.
    EXPECT_EQ(Chunk(), word + " b rest");
    const Token next = Classify(40);
    EXPECT_EQ(next.text, "b");
    EXPECT_EQ(next.kind, 'W');
}

TEST_F(TokensTest, AFullSentenceBufferCutsTheTokenWithoutGrowing) {
    // One byte short of the buffer size, the chunk leaves no room for the blank that a cut
    // otherwise inserts.
    const int n = feframework::kSentenceBufferSize - 1;
    std::string text(static_cast<std::size_t>(n), 'x');
    SetChunk(text);
    const Token t = Classify(100);
    EXPECT_EQ(t.kind, '0');
    EXPECT_EQ(t.text, std::string(39, 'x'));
    // The start 100 plus the 39 letters kept gives 139. The token is cut as usual, but the chunk
    // keeps its length and text.
    EXPECT_EQ(t.end, 139);
    EXPECT_EQ(context->chunk.sentenceLength, n);
    EXPECT_EQ(Chunk(), text);
}

TEST_F(TokensTest, AMarkerRunInsideAWordCutsTheWordBeforeIt) {
    SetChunk("abcdefghijklmnopqrstuvwxyzabcdefAZJQ123X rest");
    const Token t = Classify();
    EXPECT_EQ(t.kind, '0');
    EXPECT_EQ(t.text, "abcdefghijklmnopqrstuvwxyzabcdef");
    // The 32 letters before AZJQ fill positions 0 to 31, so the run began at 32. It is now found
    // at 33 because the cut moved it up by one.
    EXPECT_EQ(Classify(33).text, "AZJQ123X");
}

TEST_F(TokensTest, CasingMarks) {
    struct Case {
        const char *text;
        const char *lowered;
        char mark;
    };
    const Case cases[] = {
        {"Paris", "paris", 'L'},   {"McDonald", "mcdonald", 'L'}, {"NATO", "nato", 'C'},
        {"TV-set", "tv-set", 'L'}, {"paris", "paris", ' '},       {"\x90t\x82", "\x90t\x82", ' '},
        {"A B", "a b", 'L'},       {"AB-CD", "ab-cd", 'C'},
    };
    for (const Case &c : cases) {
        // ClassifyCasing lowers the text in place, so each literal is first copied into a writable
        // array.
        char text[64];
        std::strcpy(text, c.text);
        // 9 and '?' are values the call is not expected to return, so a result it failed to write
        // would show.
        std::int16_t answer = 9;
        char mark = '?';
        ClassifyCasing(*context, text, static_cast<std::int16_t>(std::strlen(text)), &answer,
                       &mark);
        EXPECT_STREQ(text, c.lowered) << c.text;
        // 'C' needs capitals throughout, as in NATO or AB-CD, and 'L' covers mixed casing. A B
        // gets 'L' although both its letters are capitals. The word beginning with 0x90, a capital
        // in this code page, is neither lowered nor marked.
        EXPECT_EQ(mark, c.mark) << c.text;
        EXPECT_EQ(answer, 0);
    }
}

TEST_F(TokensTest, CaseMappingsOfTheCodePage) {
    EXPECT_EQ(ToLowerOem(*context, 0x90), 0x82);
    EXPECT_EQ(ToUpperOem(*context, 0xA0), 0xB5);
    // 0xE1 is the sharp s, which has no capital in code page 850, so both mappings return it
    // unchanged.
    EXPECT_EQ(ToUpperOem(*context, 0xE1), 0xE1);
    EXPECT_EQ(ToLowerOem(*context, 0xE1), 0xE1);
    EXPECT_EQ(ToUpperOem(*context, 'q'), 'Q');
    EXPECT_EQ(ToLowerOem(*context, 'Q'), 'q');
    EXPECT_EQ(ToUpperOem(*context, '5'), '5');
    EXPECT_EQ(IsLetterS(*context, 'S'), 1);
    EXPECT_EQ(IsLetterSAlias(*context, 's'), 1);
    EXPECT_EQ(IsLetterS(*context, 'x'), 0);
    // 0xC2 counts as an apostrophe, in line with the token test where it is rewritten as 0x27.
    EXPECT_EQ(IsApostrophe(*context, 0xC2), 1);
}

class QuotesTest : public TokensTest {
protected:
    void SetUp() override {
        TokensTest::SetUp();
        context->lexColl.reset(new feframework::LexColl);
        // itemCount is the next free position, counted from 1, so it must stay one ahead of the
        // number of Terms in the list.
        context->itemCount = 1;
    }
    // A literal item of the text at the next position.
    void AddItem(const char *text) {
        // The shared wordRecord has to be prepared with the text before AddTermFromLookup turns it
        // into a Term.
        ResetLookupRecord(*context, text);
        ASSERT_EQ(AddTermFromLookup(*context, context->dictionary.wordRecord, context->itemCount),
                  1);
        ++context->itemCount;
    }
    // The token as the scan leaves it: its text and the scan position just after it.
    void SetToken(const std::string &token, std::int16_t scanPos) {
        // Clearing the whole array ends the new token with a zero and removes the rest of a longer
        // one.
        std::memset(context->lexical.wordText.data(), 0, context->lexical.wordText.size());
        std::memcpy(context->lexical.wordText.data(), token.data(), token.size());
        context->lexical.wordLength = static_cast<std::int16_t>(token.size());
        context->lexical.sentencePos = scanPos;
    }
    std::string Token() const { return context->lexical.wordText.data(); }
};

TEST_F(QuotesTest, AWordInApostrophesLosesThemAndItsClosingQuoteBeginsTheNextToken) {
    SetChunk("'word' next");
    SetToken("'word'", 6);
    HandleTokenQuotes(*context);
    EXPECT_EQ(Token(), "word");
    EXPECT_EQ(context->lexical.wordLength, 4);
    EXPECT_EQ(context->scan.quoteKind, kQuoteRemoved);
    EXPECT_EQ(Chunk(), "'word ' next");
    // The scan position steps back from 6 to 5, onto the inserted blank. The closing apostrophe
    // now stands at 6 and is read next.
    EXPECT_EQ(context->lexical.sentencePos, 5);
}

TEST_F(QuotesTest, ShortTokensKeepTheirQuotes) {
    SetChunk("'' x");
    SetToken("''", 2);
    // Taking both apostrophes off a two-character token would leave it empty, so it is passed
    // through as it is.
    HandleTokenQuotes(*context);
    EXPECT_EQ(Token(), "''");
    EXPECT_EQ(context->scan.quoteKind, kQuoteKindNone);
}

TEST_F(QuotesTest, AnApostropheBeforeAWordOpensAQuotation) {
    SetChunk("'Hello there");
    SetToken("'Hello", 6);
    context->lexical.tokenKind = 'L';
    HandleTokenQuotes(*context);
    EXPECT_EQ(context->scan.quoteOpen, 1);
    ASSERT_EQ(context->lexColl->GetCount(), 1);
    EXPECT_EQ(context->itemCount, 2);
    const Term *quote = TermAt(*context, 1);
    // The opening apostrophe becomes an item of its own, coded and rendered as a double quote,
    // while the token goes on without it.
    EXPECT_EQ(quote->codes[0], '"');
    EXPECT_STREQ(quote->GetVariantPart(0, 0)->text, "\"");
    EXPECT_EQ(Token(), "Hello");
}

TEST_F(QuotesTest, ACommaInsideTheClosingQuoteMovesBehindIt) {
    AddItem("il");
    AddItem("\"");
    // AddItem only puts a Term in the list, so the open quotation has to be set by hand.
    context->scan.quoteOpen = 1;
    // The word, a blank at the scan position, the comma, a blank, the quote, a blank.
    SetChunk("word , \" more");
    SetToken("word", 4);
    HandleTokenQuotes(*context);
    // The comma at 5 and the quote at 7 change places; the blanks and the length of the chunk stay
    // the same.
    EXPECT_EQ(Chunk(), "word \" , more");
    EXPECT_EQ(context->scan.quoteKind, kQuoteCloses);
}

TEST_F(QuotesTest, QuoteKindsOfTheNextCharacter) {
    struct Case {
        const char *previous;
        const char *chunk;
        std::int16_t kind;
    };
    const Case cases[] = {
        {"\"", "word \" x", kQuoteCloses},       {"(", "word ) x", kBracketCloses},
        {"[", "word ] x", kBracketCloses},       {"(", "word ] x", kQuoteKindNone},
        {"\"", "word '' x", kDoubleApostrophes}, {"chat", "word \" x", kQuoteKindNone},
    };
    for (const Case &c : cases) {
        // Each row needs a new context and an empty list, since the kind depends on the last item:
        // a quote closes after '"' but not after chat, and ']' does not close '('.
        SetUp();
        AddItem(c.previous);
        SetChunk(c.chunk);
        SetToken("word", 4);
        HandleTokenQuotes(*context);
        EXPECT_EQ(context->scan.quoteKind, c.kind) << c.previous << " " << c.chunk;
    }
}

TEST_F(QuotesTest, TheDelimiterTests) {
    EXPECT_EQ(MatchingDelimiter(*context, '('), ')');
    EXPECT_EQ(MatchingDelimiter(*context, '}'), '{');
    EXPECT_EQ(MatchingDelimiter(*context, '"'), '"');
    // A character without a partner comes back unchanged, as '"' does, so an equal result does not
    // show that it is a delimiter.
    EXPECT_EQ(MatchingDelimiter(*context, 'a'), 'a');
    EXPECT_EQ(IsQuoteChar(*context, '"'), 1);
    // The result tells which character matched and not just that one did, so callers should test
    // for nonzero and not for 1.
    EXPECT_EQ(IsQuoteChar(*context, '\''), 2);
    EXPECT_EQ(IsQuoteChar(*context, 0), 0);
    EXPECT_EQ(IsBracketChar(*context, '{'), 7);
    EXPECT_EQ(IsOpeningBracket(*context, '['), 3);
    EXPECT_EQ(IsClosingBracket(*context, '>'), 2);
    EXPECT_EQ(IsClosingBracket(*context, 0), 0);
}

// The engine's hex form of a 16-bit text goes there and back, and refuses what is no hex text.
TEST(EfHexText, WideTextThereAndBackAndRefusals) {
    const std::uint16_t values[] = {0x0041, 0x00E9, 0x1F00};
    char16_t wide[32] = {};
    ASSERT_EQ(EncodeWideAsHex(values, 3, wide, 32), 1);
    // AZ00 comes first, then four digits for each value: 0041, 00E9, 1F00. That makes 16
    // characters, so a capacity of 16 is one short.
    EXPECT_EQ(std::u16string(wide), u"AZ00004100E91F00");
    EXPECT_EQ(EncodeWideAsHex(values, 3, wide, 16), 0) << "no room for the zero";
    char16_t back[8] = {};
    ASSERT_EQ(DecodeHexAsWide(u"AZ0041E9", 8, back, 8), 1);
    // Behind AZ00 the digits are read in twos here: 41 gives A and E9 gives the accented e. With
    // the closing zero that takes three places, so a capacity of 2 is refused.
    EXPECT_EQ(std::u16string(back), u"A\u00E9");
    EXPECT_EQ(DecodeHexAsWide(u"AZ0041E", 7, back, 8), 0) << "odd length";
    EXPECT_EQ(DecodeHexAsWide(u"AZ0141E9", 8, back, 8), 0) << "another start";
    EXPECT_EQ(DecodeHexAsWide(u"AZ0041G9", 8, back, 8), 0) << "no hex digit";
    EXPECT_EQ(DecodeHexAsWide(u"AZ0041E9", 8, back, 2), 0) << "longer than the capacity";
}

} // namespace
} // namespace efxlat
