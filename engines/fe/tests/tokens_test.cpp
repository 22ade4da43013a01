// The tokeniser on chunks as the chunk cutter leaves them (words, punctuation and blanks).
#include "lexical_fixture.h"

#include "tokens.h"

#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

using Tokens = LexicalTest;

// The last two words fuse into one phrase item, so five tokens of the chunk give four items:
// "oui", the comma, "merci beaucoup" and the full stop.
TEST_F(Tokens, AGreetingBecomesItsWordsPhraseAndMarks) {
    Chunk("Oui , merci beaucoup .");
    TokenizeSentence(*context);
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(context->itemCount, 4);
    EXPECT_EQ(Text(1), "oui");
    EXPECT_EQ(std::string(Item(1).codes.data(), 4), "d000");
    EXPECT_EQ(Item(1).codes[29], ' ') << "an initial capital at the sentence start is no mark";
    EXPECT_EQ(Text(2), ",");
    EXPECT_EQ(Item(2).codes[0], ',');
    EXPECT_EQ(Text(3), "merci beaucoup");
    EXPECT_EQ(std::string(Item(3).codes.data(), 4), "d000");
    EXPECT_EQ(Item(3).Count(), 1);
    EXPECT_STREQ(Item(3).Variant(0)->Part(0)->text, "thank you very much");
    EXPECT_EQ(Text(4), ".");
    EXPECT_EQ(Item(4).codes[0], '.');
    EXPECT_EQ(context->lexical.baseForm[0], 0) << "emptied after the last token";
}

TEST_F(Tokens, AnEmptyChunkMakesNoItems) {
    // The sentinel text shows that a chunk of length zero leaves the base form alone, whereas a
    // run that cuts tokens empties it at the end.
    std::strcpy(context->lexical.baseForm.data(), "kept");
    Chunk("");
    TokenizeSentence(*context);
    EXPECT_EQ(Count(), 0);
    EXPECT_STREQ(context->lexical.baseForm.data(), "kept");
    Chunk("   ");
    TokenizeSentence(*context);
    EXPECT_EQ(Count(), 0) << "trailing blanks make no item";
}

TEST_F(Tokens, AnUnknownWordStaysLiteral) {
    Chunk("zorblat chat");
    TokenizeSentence(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(1), "zorblat");
    // All thirty codes of an unknown word are pinned: nine '0', then blanks, with one more '0' at
    // index 27.
    EXPECT_EQ(std::string(Item(1).codes.data(), 30), "000000000                  0  ");
    EXPECT_EQ(Item(1).Variant(0)->Part(0)->paradigm, 32000);
    EXPECT_EQ(Text(2), "chat");
    EXPECT_EQ(Item(2).Variant(0)->Part(0)->paradigm, 51);
    EXPECT_STREQ(Item(2).Variant(0)->Part(0)->text, "cat");
    // The position belongs to the end of the token, not its start: "zorblat" (7), a blank and
    // "chat" (4) add up to 12.
    EXPECT_EQ(Item(2).sourcePos, 12);
}

// CutToken is called directly, without the dictionary steps. Plain words give 'W', numbers 'H'
// even with a leading '-' or '$', single marks 'Z', and mixtures of letters with digits or odd
// signs 'N'. A '#' or '&' inside a word comes back as '*', but a lone '&' is kept.
TEST_F(Tokens, TheKindOfAToken) {
    struct Case {
        const char *text;
        char kind;
        const char *token;
    };
    const Case kCases[] = {
        {"chat", 'W', "chat"},     {",", 'Z', ","},
        {"1,5", 'H', "1,5"},       {"a1", 'N', "a1"},
        {"1a", 'N', "1a"},         {"-abc", 'W', "-abc"},
        {"-12", 'H', "-12"},       {"l'homme", 'W', "l'homme"},
        {"\"", 'Z', "\""},         {"ab#cd", 'N', "ab*cd"},
        {"&", 'Z', "&"},           {"a&b", 'N', "a*b"},
        {"c'est.", 'W', "c'est."}, {"$5", 'H', "$5"},
        {"\x01", 'N', "\x01"},
    };
    for (const Case &c : kCases) {
        Chunk(c.text);
        char token[41] = {};
        char kind = 0;
        std::int16_t length = 0;
        // Each case cuts from the start of its own chunk, so the position goes back to 0 every
        // time.
        std::int16_t position = 0;
        CutToken(*context, token, &kind, &length, &position);
        EXPECT_EQ(kind, c.kind) << c.text;
        EXPECT_STREQ(token, c.token) << c.text;
        EXPECT_EQ(length, static_cast<std::int16_t>(std::strlen(c.token)));
    }
}

TEST_F(Tokens, A45LetterWordIsCutAfter39) {
    const std::string word(45, 'a');
    Chunk(word);
    TokenizeSentence(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(1), std::string(39, 'a'));
    EXPECT_EQ(Item(1).tokenKind, '0');
    EXPECT_EQ(Text(2), std::string(6, 'a'));
    // The 45 letters split into 39 and 6, and the inserted blank makes the chunk 46 long.
    EXPECT_EQ(context->chunk.sentenceLength, 46) << "a blank went in before the rest";
}

TEST_F(Tokens, AtMost246ItemsAndTheTokeniserNotesWhereItStopped) {
    std::string text;
    for (int k = 0; k < 300; ++k)
        text += "a ";
    // Without its last blank the text is 599 characters: 300 one-letter words with 299 blanks
    // between them.
    text.pop_back();
    Chunk(text);
    TokenizeSentence(*context);
    EXPECT_EQ(Count(), 246);
    EXPECT_EQ(context->itemCount, 246);
    // Each word with its blank takes two characters, so 246 items end at offset 492, where the
    // next word begins.
    EXPECT_EQ(context->token.stoppedAt, 2 * 246);
    Chunk("a b");
    TokenizeSentence(*context);
    // A chunk that fits resets the mark to -1, so a stop in an earlier chunk does not linger.
    EXPECT_EQ(context->token.stoppedAt, -1);
}

// A host that takes "pomme de terre" itself and gives its own entry.
struct TakingHost : tvtesting::RecordingHost {
    TakingHost() : tvtesting::RecordingHost("") {}
    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
        // The callback is static, so it finds its object through hostData, which must point to
        // this TakingHost.
        auto *host = static_cast<TakingHost *>(request->hostData);
        host->codes.push_back(code);
        // Here data is the address of the text still to be cut. The answer is the number of
        // characters the host takes, 14 for the phrase, and 0 declines. Only the first 14
        // characters are compared.
        if (code == CB_MATCH_LENGTH)
            return std::strncmp(reinterpret_cast<const char *>(data), "pomme de terre", 14) == 0
                       ? 14
                       : 0;
        if (code != CB_LOOKUP_PHRASE)
            return 0;
        // For a phrase lookup the length argument carries the address of the record to fill. Its
        // strings are a length byte followed by the characters: the phrase at 0 and the
        // translation at 114. The codes start at 44 and the paradigm is at 74.
        auto *record = reinterpret_cast<unsigned char *>(length);
        record[0] = 14;
        std::memcpy(record + 1, "pomme de terre", 14);
        std::memcpy(record + 44, "n00b", 4);
        record[74] = 51 & 0xFF;
        record[76] = 1;
        record[114] = 6;
        std::memcpy(record + 115, "potato", 6);
        return 1;
    }
    std::vector<int> codes;
};

TEST_F(Tokens, AHostThatTakesATokenGivesItsItem) {
    TakingHost host;
    context->host.Bind(&host.request, &TakingHost::Callback);
    Chunk("une pomme de terre");
    TokenizeSentence(*context);
    // The host is a local object, so it is unbound before the first ASSERT, which could leave the
    // test early with the context still pointing to it.
    context->host.Release();
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(1), "une");
    EXPECT_EQ(Text(2), "pomme de terre");
    EXPECT_STREQ(Item(2).Variant(0)->Part(0)->text, "potato");
    EXPECT_EQ(Item(2).Variant(0)->Part(0)->paradigm, 51);
    EXPECT_EQ(Item(2).codes[0], 'n');
    // The callback logs every code it gets, so this also shows that nothing else was asked: one
    // refused match at "une", one accepted at "pomme", then a single lookup.
    EXPECT_EQ(host.codes, (std::vector<int>{CB_MATCH_LENGTH, CB_MATCH_LENGTH, CB_LOOKUP_PHRASE}));
}

TEST_F(Tokens, IsInDictKnowsTheSampleWords) {
    struct Case {
        const char *word;
        int known;
    };
    // Case does not matter to the lookup, and the empty word counts as unknown.
    const Case kCases[] = {{"merci", 1},   {"Merci", 1}, {"MERCI", 1},
                           {"zorblat", 0}, {"chat", 1},  {"", 0}};
    for (const Case &c : kCases)
        EXPECT_EQ(Exports::IsInDict(c.word), c.known) << c.word;
}

} // namespace
} // namespace fexlat::testing
