#include "rupair/chunk_cutter.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace rupair {
namespace {

using rupair::ChunkState;
using rupair::kChunkLimit;
using rupair::kSentenceBufferSize;

// What the cutter works on in either engine's context.
struct CutterState {
    ChunkState chunk;
    PositionMap positionMap{kMapChars, kMapSpans, kMapPairs};
    const unsigned char *SentenceText() const { return chunk.sentenceBuffer.get(); }
};

class ChunkCutter : public ::testing::Test {
protected:
    void SetUp() override {
        context = std::make_unique<CutterState>();
        context->chunk.sentenceBuffer = std::make_unique<unsigned char[]>(kSentenceBufferSize);
        context->chunk.firstChunkFlag = 1;
        context->positionMap.Reset();
    }

    // Cuts the next chunk of host and answers the sentence buffer's chunk.
    std::string Next(const std::string &host) {
        context->positionMap.ResetSentence();
        context->chunk.endOfTextFlag = 0;
        rupair::NextSentence(context->chunk, context->positionMap,
                             reinterpret_cast<const unsigned char *>(host.data()),
                             static_cast<std::int32_t>(host.size()));
        context->chunk.firstChunkFlag = 0;
        return std::string(reinterpret_cast<const char *>(context->SentenceText()),
                           context->chunk.chunkLength);
    }

    // Hands the chunk's text from position on back to the cutter.
    void Carry(const std::string &host, std::int32_t position) {
        rupair::CarryUntakenText(context->chunk, context->positionMap, context->SentenceText(),
                                 static_cast<std::int32_t>(host.size()), position);
    }

    std::unique_ptr<CutterState> context;
};

struct NormaliseCase {
    const char *host;
    const char *chunk;
};

void PrintTo(const NormaliseCase &c, std::ostream *out) {
    *out << c.host;
}

class Normalise : public ChunkCutter, public ::testing::WithParamInterface<NormaliseCase> {};

TEST_P(Normalise, SetsMarksApartFromWords) {
    const NormaliseCase &c = GetParam();
    EXPECT_EQ(Next(c.host), c.chunk);
    EXPECT_EQ(context->chunk.endOfTextFlag, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Normalise,
    ::testing::Values(NormaliseCase{"a;b", "a ; b"},           // a semicolon becomes its own token
                      NormaliseCase{"a:b", "a:b"},             // a colon is a word-inner mark
                      NormaliseCase{"1,000 men", "1,000 men"}, // thousands comma
                      NormaliseCase{"a,b", "a , b"},           // a comma between letters
                      NormaliseCase{"don't", "don't"},         // apostrophe inside a word
                      NormaliseCase{"boys' toys", "boys' toys"}, // apostrophe after a final s
                      NormaliseCase{"end.Next",
                                    "end . Next"},         // point between small and capital letter
                      NormaliseCase{"U.S.", "U.S ."},      // inner point stays, final point apart
                      NormaliseCase{"a--b", "a - b"},      // a double dash becomes one dash token
                      NormaliseCase{"a  b   c", "a b c"},  // runs of blanks collapse
                      NormaliseCase{"stop.", "stop ."},    // sentence end
                      NormaliseCase{"end..", "end .."},    // doubled point stays together
                      NormaliseCase{"(word)", "( word )"}, // brackets
                      NormaliseCase{"a\xC6"
                                    "b",
                                    "a-b"}, // a dash-like byte becomes '-'
                      NormaliseCase{"x ZQYW12Pn00mc, y", "x ZQYW12Pn00mc, y"}, // host tag unchanged
                      NormaliseCase{"ZQYWPab,c", "ZQYWPab , c"}, // no digits: not a tag
                      NormaliseCase{"", ""}, NormaliseCase{"   ", ""}));

TEST_F(ChunkCutter, LeadingAndTrailingBlanksAreCounted) {
    EXPECT_EQ(Next("   abc  "), "abc");
    EXPECT_EQ(context->chunk.leadingBlanks, 3);
    EXPECT_EQ(context->chunk.trailingBlanks, 2);
    EXPECT_EQ(context->positionMap.CharStart(0), 3);
}

TEST_F(ChunkCutter, TrailingBlanksNeverCountPositionZero) {
    Next(" ");
    EXPECT_EQ(context->chunk.leadingBlanks, 1);
    EXPECT_EQ(context->chunk.trailingBlanks, 0);
}

TEST_F(ChunkCutter, EveryCopiedCharacterKeepsItsSourcePosition) {
    // "a--b": the dash token covers both dashes; blanks made here have none.
    EXPECT_EQ(Next("a--b"), "a - b");
    const PositionMap &map = context->positionMap;
    EXPECT_EQ(map.CharStart(0), 0);
    EXPECT_EQ(map.CharStart(1), -1);
    EXPECT_EQ(map.CharStart(2), 1);
    EXPECT_EQ(map.CharEnd(2), 2);
    EXPECT_EQ(map.CharStart(3), -1);
    EXPECT_EQ(map.CharStart(4), 3);
    EXPECT_EQ(map.CharEnd(4), 3);
}

TEST_F(ChunkCutter, WordEndSpanDoesNotIncludeTheBlank) {
    EXPECT_EQ(Next("ab cd"), "ab cd");
    EXPECT_EQ(context->positionMap.CharStart(1), 1);
    EXPECT_EQ(context->positionMap.CharEnd(1), 1);
    EXPECT_EQ(context->positionMap.CharStart(3), 3);
}

std::string Sentences(std::size_t atLeast) {
    const std::string sentence = "The quick brown foxes jump over the lazy dogs. ";
    std::string text;
    while (text.size() < atLeast)
        text += sentence;
    return text.substr(0, atLeast);
}

TEST_F(ChunkCutter, LongTextIsCutAfterItsLastSentenceMark) {
    const std::string host = Sentences(1500);
    ASSERT_EQ(host.substr(host.size() - 8), " lazy do");
    const std::string first = Next(host);
    EXPECT_EQ(context->chunk.endOfTextFlag, 0);
    ASSERT_GE(first.size(), 2u);
    EXPECT_LT(first.size(), static_cast<std::size_t>(kChunkLimit));
    EXPECT_EQ(first.substr(first.size() - 2), " .");
    EXPECT_EQ(first.find("The"), 0u);
    // No later sentence mark would have fitted: the carry holds no '.'.
    const std::string carried(reinterpret_cast<const char *>(context->chunk.carryText.data()),
                              context->chunk.carryLength);
    EXPECT_EQ(carried.find('.'), std::string::npos);
    EXPECT_GT(context->chunk.carryLength, 0);

    const std::int32_t carriedSource =
        context->positionMap.CharStart(static_cast<std::int32_t>(first.size() + 1));
    const std::string second = Next(host);
    EXPECT_EQ(context->chunk.endOfTextFlag, 1);
    // The second chunk starts with the carried words and keeps their positions.
    EXPECT_EQ(second.substr(0, carried.size()), carried);
    EXPECT_EQ(context->positionMap.CharStart(1), carriedSource);
    EXPECT_EQ(host.substr(carriedSource, 3), second.substr(1, 3));
    EXPECT_EQ(second.substr(second.size() - 8), " lazy do");
}

TEST_F(ChunkCutter, RunWithoutBlanksIsSplitAfterItsLimit) {
    std::string host(1200, 'a');
    host[996] = 'b';
    const std::string first = Next(host);
    EXPECT_EQ(first, std::string(996, 'a'));
    EXPECT_EQ(context->chunk.endOfTextFlag, 0);
    EXPECT_EQ(context->chunk.carryLength, 0);
    const std::string second = Next(host);
    EXPECT_EQ(second, "b" + std::string(203, 'a'));
    EXPECT_EQ(context->positionMap.CharStart(0), 996);
    EXPECT_EQ(context->chunk.endOfTextFlag, 1);
}

TEST_F(ChunkCutter, CutFallsBackToCommaThenWordEnd) {
    // Words and commas only: the chunk ends with a comma token.
    std::string commas;
    while (commas.size() < 1100)
        commas += "alpha beta, ";
    std::string chunk = Next(commas);
    EXPECT_EQ(chunk.back(), ',');
    // Words only: the chunk ends at a word end.
    context->chunk.firstChunkFlag = 1;
    context->positionMap.Reset();
    std::string words;
    while (words.size() < 1100)
        words += "alpha ";
    chunk = Next(words);
    EXPECT_EQ(chunk.substr(chunk.size() - 5), "alpha");
    EXPECT_EQ(context->chunk.endOfTextFlag, 0);
}

TEST_F(ChunkCutter, OverlongHostTagNeverOverrunsTheBuffer) {
    const std::string host = "ZQYW1P" + std::string(3000, 'c') + " tail";
    std::size_t total = 0;
    for (int round = 0; round < 10; ++round) {
        const std::string chunk = Next(host);
        ASSERT_LE(chunk.size(), 998u);
        total += chunk.size();
        if (context->chunk.endOfTextFlag == 1)
            break;
    }
    EXPECT_EQ(context->chunk.endOfTextFlag, 1);
    EXPECT_GE(total, host.size() - 1);
}

TEST_F(ChunkCutter, BufferNeverHoldsMoreThanTheLimitAndThree) {
    // Marks that each become a token of their own grow the buffer fastest.
    std::string host;
    while (host.size() < 4000)
        host += "a;";
    for (int round = 0; round < 20 && context->chunk.endOfTextFlag != 1; ++round)
        ASSERT_LE(Next(host).size(), 998u);
    EXPECT_EQ(context->chunk.endOfTextFlag, 1);
}

TEST_F(ChunkCutter, UntakenTextOfTheLastChunkBeginsTheNextOne) {
    const std::string host = "alpha beta gamma";
    ASSERT_EQ(Next(host), host);
    ASSERT_EQ(context->chunk.endOfTextFlag, 1);
    // The words from "beta" on are handed back: the chunk is no longer the
    // last, and the next one holds them with their own source positions.
    Carry(host, 6);
    EXPECT_EQ(context->chunk.endOfTextFlag, 0);
    EXPECT_EQ(context->chunk.carrySourcePosition, static_cast<std::int32_t>(host.size()));
    EXPECT_EQ(Next(host), "beta gamma");
    EXPECT_EQ(context->chunk.endOfTextFlag, 1);
    EXPECT_EQ(context->positionMap.CharStart(0), 6);
    EXPECT_EQ(context->positionMap.CharStart(5), 11);
}

TEST_F(ChunkCutter, UntakenTextGoesInFrontOfTextAlreadyCarried) {
    std::string host;
    while (host.size() < 1100)
        host += "one two. ";
    const std::string first = Next(host);
    ASSERT_EQ(context->chunk.endOfTextFlag, 0);
    const std::string carried(reinterpret_cast<const char *>(context->chunk.carryText.data()),
                              context->chunk.carryLength);
    const auto from = static_cast<std::int32_t>(first.rfind("two"));
    Carry(host, from);
    // The handed-back "two ." stands before the rest the cutter carried,
    // which begins with the blank after the period.
    const std::string rest = carried.substr(0, carried.find_last_not_of(' ') + 1);
    const std::string next = Next(host);
    EXPECT_EQ(next.substr(0, 5 + rest.size()), "two ." + rest);
}

TEST_F(ChunkCutter, PositionOutsideTheChunkCarriesNothing) {
    const std::string host = "alpha beta";
    ASSERT_EQ(Next(host), host);
    for (const std::int32_t position : {-1, 10, 5000}) {
        Carry(host, position);
        EXPECT_EQ(context->chunk.endOfTextFlag, 1);
        EXPECT_EQ(context->chunk.carryLength, 0);
    }
}

// «всё» and «Ёлка» in code page 866: the English-Russian engine's table has no class for Ё and
// ё, so a word is cut before an ё inside it; in Russian text they are letters of their words.
TEST_F(ChunkCutter, YoIsALetterOnlyWhereTheChunkSaysSo) {
    const std::string host = "\xA2\xE1\xF1 \xF0\xAB\xAA\xA0.";
    EXPECT_EQ(Next(host), "\xA2\xE1 \xF1 \xF0\xAB\xAA\xA0 .");
    context->chunk.firstChunkFlag = 1;
    context->chunk.yoIsLetter = true;
    EXPECT_EQ(Next(host), "\xA2\xE1\xF1 \xF0\xAB\xAA\xA0 .");
}

} // namespace
} // namespace rupair
