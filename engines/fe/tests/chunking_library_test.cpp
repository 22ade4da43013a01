// Chunks as a host sees them, through the built FEXLAT32 loaded from a folder of its own. The
// later stages still stand in: each chunk comes back as its normalised text (one blank before
// every chunk after the first), with one alignment entry from its input to its output.
#include "fe_fixtures.h"

#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tvtesting::RecordingHost;

class Chunking : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.Error(), "");
        data.WriteDictionary();
        ASSERT_NO_FATAL_FAILURE(session.Load(data.Directory(), fexlat::testing::kDirectionPrefix));
    }

    // The chunks the host received: their text and alignment entries.
    struct Chunk {
        std::string text;
        std::vector<AlignmentRecord> alignment;
    };
    static std::vector<Chunk> Chunks(const RecordingHost &host) {
        std::vector<Chunk> chunks;
        std::vector<AlignmentRecord> pending;
        for (const tvtesting::HostEvent &event : host.events) {
            if (event.code == CB_ALIGNMENT)
                pending = event.alignment;
            if (event.code == CB_OUTPUT_TEXT)
                chunks.push_back({event.text, pending});
        }
        return chunks;
    }

    // Every alignment entry pairs input and output that hold the same characters but for
    // blanks, the entries follow each other through the input, and each lies inside the text
    // read and the output sent.
    static void ExpectAlignedThroughout(const std::string &input, std::int32_t read,
                                        const RecordingHost &host, const char *what) {
        const std::string output = host.Output();
        std::int32_t next = 0;
        for (const Chunk &chunk : Chunks(host)) {
            for (const AlignmentRecord &a : chunk.alignment) {
                ASSERT_GE(a.sourceFirst, next) << what;
                ASSERT_LT(a.sourceLast, read) << what;
                ASSERT_LT(a.targetLast, static_cast<std::int32_t>(output.size())) << what;
                std::string source =
                    input.substr(static_cast<std::size_t>(a.sourceFirst),
                                 static_cast<std::size_t>(a.sourceLast - a.sourceFirst + 1));
                std::string target =
                    output.substr(static_cast<std::size_t>(a.targetFirst),
                                  static_cast<std::size_t>(a.targetLast - a.targetFirst + 1));
                std::erase(source, ' ');
                std::erase(target, ' ');
                EXPECT_EQ(source, target) << what;
                next = a.sourceLast + 1;
            }
        }
        std::string in = input.substr(0, static_cast<std::size_t>(read));
        std::string out = output;
        std::erase(in, ' ');
        std::erase(out, ' ');
        EXPECT_EQ(out, in) << what << ": every character read comes back once, in order";
    }

    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    fexlat::testing::FixtureFolder data;
};

TEST_F(Chunking, OneChunkComesBackNormalisedWithItsAlignment) {
    RecordingHost host("  Le chat,le chien dort.");
    session.translate(&host.request, &RecordingHost::Callback);
    const std::vector<Chunk> chunks = Chunks(host);
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_EQ(chunks[0].text, "  Le chat , le chien dort .");
    ASSERT_EQ(chunks[0].alignment.size(), 1u);
    EXPECT_EQ(chunks[0].alignment[0].sourceFirst, 2);
    EXPECT_EQ(chunks[0].alignment[0].sourceLast, 23);
    EXPECT_EQ(chunks[0].alignment[0].targetFirst, 2);
    EXPECT_EQ(chunks[0].alignment[0].targetLast, 26);
}

TEST_F(Chunking, BlanksOnlyComeBackAsTheyWere) {
    for (const std::string &input : {std::string(" "), std::string(7, ' ')}) {
        RecordingHost host(input);
        session.translate(&host.request, &RecordingHost::Callback);
        const std::vector<Chunk> chunks = Chunks(host);
        ASSERT_EQ(chunks.size(), 1u);
        EXPECT_EQ(chunks[0].text, input);
        EXPECT_TRUE(chunks[0].alignment.empty()) << "no character, no entry";
    }
}

TEST_F(Chunking, ARunOf2000CharactersWithoutBlanksIsCutAt996) {
    std::string input;
    for (int i = 0; i < 2000; ++i)
        input += static_cast<char>('a' + i % 26);
    RecordingHost host(input);
    session.translate(&host.request, &RecordingHost::Callback);
    const std::vector<Chunk> chunks = Chunks(host);
    ASSERT_EQ(chunks.size(), 3u);
    // The chunks' source positions; where their text lands in the output is the output
    // stage's, and the tokeniser cuts an over-long word into tokens there.
    struct Expected {
        std::int32_t sourceFirst, sourceLast;
    };
    const Expected kExpected[] = {{0, 995}, {996, 1991}, {1992, 1999}};
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        ASSERT_EQ(chunks[i].alignment.size(), 1u) << i;
        const AlignmentRecord &a = chunks[i].alignment[0];
        EXPECT_EQ(a.sourceFirst, kExpected[i].sourceFirst) << i;
        EXPECT_EQ(a.sourceLast, kExpected[i].sourceLast) << i;
    }
    ExpectAlignedThroughout(input, 2000, host, "run");
}

TEST_F(Chunking, LongTextsAreCutAfterSentencesAndLoseNothing) {
    std::string sentences;
    for (int i = 0; sentences.size() < 5000; ++i)
        sentences += "Le chatnoir" + std::to_string(i) + " dormait tranquillement, puis partait. ";
    RecordingHost host(sentences);
    session.translate(&host.request, &RecordingHost::Callback);
    const std::vector<Chunk> chunks = Chunks(host);
    ASSERT_GE(chunks.size(), 5u);
    for (std::size_t i = 0; i + 1 < chunks.size(); ++i) {
        ASSERT_EQ(chunks[i].alignment.size(), 1u) << i;
        EXPECT_EQ(sentences[static_cast<std::size_t>(chunks[i].alignment[0].sourceLast)], '.')
            << "chunk " << i << " ends with a sentence";
    }
    ExpectAlignedThroughout(sentences, static_cast<std::int32_t>(sentences.size()), host,
                            "sentences");
}

// A chunk of more tokens than it has items for hands the rest to the next chunk: 600
// one-letter words come back, all of them and in order.
TEST_F(Chunking, WordsPastTheItemsOfAChunkGoOnInTheNext) {
    std::string words;
    for (int i = 0; i < 600; ++i)
        words += std::string(1, static_cast<char>('a' + i % 26)) + " ";
    RecordingHost host(words);
    session.translate(&host.request, &RecordingHost::Callback);
    EXPECT_GE(Chunks(host).size(), 3u);
    ExpectAlignedThroughout(words, static_cast<std::int32_t>(words.size()), host, "words");
}

TEST_F(Chunking, SixtyFiveThousandCharactersAreReadUpToTheLengthAHostCanGive) {
    // A request holds a 16-bit length: 65,536 characters and the length 65535, which reads as
    // negative and so as 32747 characters.
    std::string input;
    for (int i = 0; input.size() < 65536; ++i)
        input += "mot" + std::to_string(i % 100) + (i % 7 == 6 ? ". " : " ");
    input.resize(65536);
    RecordingHost host("");
    host.request.text = input.data();
    host.request.length = 65535;
    session.translate(&host.request, &RecordingHost::Callback);
    EXPECT_GT(Chunks(host).size(), 30u);
    ExpectAlignedThroughout(input, 32747, host, "65536");
}

} // namespace
