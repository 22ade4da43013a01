// The chunk cutter over an alphabet that is not the Russian pair's: a small
// code page 850 of the test's own, whose accented letters are national
// letters and which has no alternative apostrophe, dash or pseudo-graphics.
#include "test_alphabet.h"

#include "tvframe/chunk_cutter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tvframe {
namespace {

using frametest::Cp850;

constexpr CutterAlphabet kWithAccents = Cp850(true);
constexpr CutterAlphabet kWithoutAccents = Cp850(false);

// The first chunk of host as the cutter normalises it.
std::string Cut(const CutterAlphabet &alphabet, const std::string &host) {
    ChunkState chunk;
    chunk.sentenceBuffer = std::make_unique<unsigned char[]>(kSentenceBufferSize);
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    StartText(chunk, map);
    StartChunk(chunk, map);
    NextSentence(chunk, map, alphabet, reinterpret_cast<const unsigned char *>(host.data()),
                 static_cast<std::int32_t>(host.size()));
    EXPECT_EQ(chunk.endOfTextFlag, 1) << host;
    return std::string(reinterpret_cast<const char *>(chunk.sentenceBuffer.get()),
                       static_cast<std::size_t>(chunk.chunkLength));
}

TEST(ChunkCutter, ReadsTheCharactersThroughTheAlphabetItIsGiven) {
    struct Case {
        const char *what;
        const CutterAlphabet &alphabet;
        std::string host;
        std::string chunk;
    };
    const Case cases[] = {
        {"an accented letter is a letter of its word", kWithAccents, "caf\x82;th\x82",
         "caf\x82 ; th\x82"},
        {"a point before an accented capital stands apart", kWithAccents, "fin.\x90t\x82",
         "fin . \x90t\x82"},
        {"without the class the accented byte is a mark of its own", kWithoutAccents, "caf\x82 ok",
         "caf \x82 ok"},
        {"a byte that another code page reads as an apostrophe is no apostrophe here: after a "
         "final s it stands apart",
         kWithAccents, "dogs\xC2 x", "dogs \xC2 x"},
        {"an apostrophe after a final s stays with its word", kWithAccents, "dogs' x", "dogs' x"},
        {"nor is a byte that another reads as a dash made one", kWithAccents, "a\xC6z", "a\xC6z"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Cut(c.alphabet, c.host), c.chunk) << c.what;
}

// The cutter keeps its reading of the host text from chunk to chunk of one call; a new call
// reads its text afresh even when the host hands over the same buffer with the same length.
TEST(ChunkCutter, ReadsEachCallsTextAfreshFromTheSameBuffer) {
    ChunkState chunk;
    chunk.sentenceBuffer = std::make_unique<unsigned char[]>(kSentenceBufferSize);
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    std::string host;
    for (int i = 0; host.size() < 1500; ++i)
        host += "word" + std::to_string(i % 10) + " is here. ";
    const auto cutAll = [&] {
        std::string chunks;
        StartText(chunk, map);
        do {
            StartChunk(chunk, map);
            NextSentence(chunk, map, kWithAccents,
                         reinterpret_cast<const unsigned char *>(host.data()),
                         static_cast<std::int32_t>(host.size()));
            chunk.firstChunkFlag = 0;
            chunks.append(reinterpret_cast<const char *>(chunk.sentenceBuffer.get()),
                          static_cast<std::size_t>(chunk.chunkLength));
            chunks += '|';
        } while (chunk.endOfTextFlag == 0);
        return chunks;
    };
    const std::string first = cutAll();
    EXPECT_NE(first.find("word3 is here . word4"), std::string::npos);
    EXPECT_GE(std::count(first.begin(), first.end(), '|'), 2);
    for (char &c : host)
        if (c == 'w')
            c = 'v';
    const std::string second = cutAll();
    EXPECT_EQ(second.find("word"), std::string::npos) << second;
    EXPECT_NE(second.find("vord3 is here . vord4"), std::string::npos) << second;
}

// A later chunk knows whether the user wrote a blank where the chunk before was cut: after a
// sentence mark written without one, its first word follows without a blank; a word cut in two
// is the other case (it continues the word), and the first chunk has the host's own blanks.
TEST(ChunkCutter, ALaterChunkKnowsWhetherABlankStoodAtTheCut) {
    ChunkState chunk;
    chunk.sentenceBuffer = std::make_unique<unsigned char[]>(kSentenceBufferSize);
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    // What each chunk of the text says, "w" for a chunk that follows without a blank, "c" for
    // one that continues a word and "-" for any other.
    const auto follows = [&](const std::string &host) {
        std::string kinds;
        StartText(chunk, map);
        do {
            StartChunk(chunk, map);
            NextSentence(chunk, map, kWithAccents,
                         reinterpret_cast<const unsigned char *>(host.data()),
                         static_cast<std::int32_t>(host.size()));
            chunk.firstChunkFlag = 0;
            kinds += chunk.followsWithoutBlank ? 'w' : chunk.continuesWord ? 'c' : '-';
        } while (chunk.endOfTextFlag == 0 && kinds.size() < 10);
        return kinds;
    };
    std::string joined;
    std::string spaced;
    while (joined.size() < 1500) {
        joined += "Word is here.";
        spaced += "Word is here. ";
    }
    const std::string joinedKinds = follows(joined);
    ASSERT_GE(joinedKinds.size(), 2U);
    EXPECT_EQ(joinedKinds, "-" + std::string(joinedKinds.size() - 1, 'w'));
    const std::string spacedKinds = follows(spaced);
    EXPECT_EQ(spacedKinds, std::string(spacedKinds.size(), '-'));
    EXPECT_EQ(follows(std::string(1500, 'q')), "-c");
}

consteval CutterAlphabet WithoutPossessiveS() {
    CutterAlphabet alphabet = Cp850(true);
    alphabet.possessiveS = false;
    alphabet.blankByte = 0xFF;
    return alphabet;
}

constexpr CutterAlphabet kWithoutPossessiveS = WithoutPossessiveS();

TEST(ChunkCutter, TheRulesWhereSourceLanguagesDiffer) {
    EXPECT_EQ(Cut(kWithoutPossessiveS, "dogs' x"), "dogs ' x");
    EXPECT_EQ(Cut(kWithoutPossessiveS, "a\xFF"
                                       "b"),
              "a b");
    EXPECT_EQ(Cut(kWithAccents, "a\xFF"
                                "b"),
              "a\xFF"
              "b");
}

// A full buffer with a quote behind a sentence mark, then a later sentence mark.
TEST(CutFullBuffer, TheClosingMarkComesFirstOnlyWhereTheAlphabetSaysSo) {
    std::string text = std::string(900, 'x') + " . \" y . " + std::string(200, 'z');
    for (const bool closingFirst : {false, true}) {
        CutterAlphabet alphabet = kWithAccents;
        alphabet.closingMarkCutFirst = closingFirst;
        std::vector<unsigned char> buffer(text.begin(), text.end());
        buffer.resize(kSentenceBufferSize, ' ');
        std::int32_t length = kChunkLimit;
        std::array<unsigned char, kCarryCapacity> carry{};
        PositionMap map(kMapChars, kMapSpans, kMapPairs);
        const std::int32_t carried =
            CutFullBuffer(map, alphabet, buffer.data(), length, carry.data());
        EXPECT_EQ(length, closingFirst ? 904 : 908) << closingFirst;
        EXPECT_EQ(carried, kChunkLimit - length) << closingFirst;
        EXPECT_EQ(map.CarryStart(), length) << closingFirst;
    }
}

} // namespace
} // namespace tvframe

namespace tvframe {
namespace {

// A later chunk prepares the work copy only from where the chunk before stopped: from every
// position of a text (inside host tags, at their blanks, on the bytes the alphabet changes),
// and from one resume point to the next, the copy it makes is the whole text's copy there.
TEST(PrepareWorkCopyFrom, FromAnyPositionTheCopyIsTheWholeTextsCopy) {
    constexpr unsigned char kDash = 0xC4;
    constexpr unsigned char kNoBreak = 0xFF;
    CutterAlphabet alphabet = Cp850(true);
    alphabet.altDashes[0] = kDash;
    alphabet.blankByte = kNoBreak;
    const std::string texts[] = {
        "mot\xC4mot ZQYW12Pa\xC4\xFF"
        "b\xC4 fin\xFFZQYW3Pz\xC4 x",
        "ZQYW7Pq\xC4q\xFF\xC4 a\xC4 \xFF\xFFZQYW1P\xC4",
        "\xFFZQYW5P\xC4  ZQYWxP\xC4 ZQYW9\xC4",
        "sans rien de tel",
    };
    for (const std::string &text : texts) {
        const auto *host = reinterpret_cast<const unsigned char *>(text.data());
        const auto n = static_cast<std::int32_t>(text.size());
        std::vector<unsigned char> whole(text.size() + kWorkCopySpare);
        PrepareWorkCopy(alphabet, host, n, whole.data());
        for (std::int32_t at = 0; at <= n; ++at) {
            for (const std::int32_t from : {0, at / 2, at}) {
                // Resume at from (itself resumed from the start), then at at.
                std::vector<unsigned char> first(whole.size(), 0);
                PrepareWorkCopyFrom(alphabet, host, n, WorkCopyResume{}, first.data());
                const WorkCopyResume atFrom = WorkCopyResumeAt(first.data(), n, {}, from);
                std::vector<unsigned char> second(whole.size(), 0);
                PrepareWorkCopyFrom(alphabet, host, n, atFrom, second.data());
                const WorkCopyResume atAt = WorkCopyResumeAt(second.data(), n, atFrom, at);
                EXPECT_EQ(atAt.position, at);
                std::vector<unsigned char> part(whole.size(), 0);
                PrepareWorkCopyFrom(alphabet, host, n, atAt, part.data());
                const std::int32_t kept = std::max(at - 1, 0);
                EXPECT_TRUE(std::equal(part.begin() + kept, part.end(), whole.begin() + kept))
                    << "text " << text << " from " << from << " at " << at;
                // The bytes in front of the resume point are left as they were.
                EXPECT_TRUE(std::all_of(part.begin(), part.begin() + kept,
                                        [](unsigned char c) { return c == 0; }));
            }
        }
    }
}

} // namespace
} // namespace tvframe
