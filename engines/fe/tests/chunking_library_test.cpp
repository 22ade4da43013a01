// Chunks as a host sees them, through the built FEXLAT32 loaded from a folder of its own: each
// chunk comes back as its English text (one blank before every chunk after the first), with one
// alignment entry per item from its input to its output. Words no dictionary holds come back
// as they were written, so that a text of such words must come back whole: the dictionary
// here holds three words only, whatever the sample dictionary comes to hold.
#include "fe_fixtures.h"

#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>
#include <vector>

namespace {

using tvtesting::RecordingHost;

class Chunking : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.Error(), "");
        data.WriteDictionary();
        data.WriteFileFrom("GENDICT.", ThreeWordDictionary());
        ASSERT_NO_FATAL_FAILURE(session.Load(data.Directory(), fexlat::testing::kDirectionPrefix));
    }

    // The sample dictionary's header (its encoding and code tables) with "le", "chat" and
    // "chien" as its only entries.
    static std::string ThreeWordDictionary() {
        std::string source = fexlat::testing::SampleSource("GENDICT.");
        source.resize(source.find("\nentry ") + 1);
        source += "entry le\n  code t00a\n  group\n    tr 32000 0 the\nend\n"
                  "entry chat\n  code n00a\n  group\n    tr 51 1 cat\nend\n"
                  "entry chien\n  code n00a\n  group\n    tr 51 1 dog\nend\n";
        return source;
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
    // blanks and capitals, the entries follow each other through the input, and each lies
    // inside the text read and the output sent.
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
                EXPECT_EQ(Lowered(source), Lowered(target)) << what;
                next = a.sourceLast + 1;
            }
        }
        std::string in = input.substr(0, static_cast<std::size_t>(read));
        std::string out = output;
        std::erase(in, ' ');
        std::erase(out, ' ');
        EXPECT_EQ(Lowered(out), Lowered(in))
            << what << ": every character read comes back once, in order";
    }
    static std::string Lowered(std::string text) {
        for (char &c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    fexlat::testing::FixtureFolder data;
};

TEST_F(Chunking, OneChunkComesBackInEnglishWithAnEntryPerItem) {
    const std::string input = "  Le chat,le chien dort.";
    RecordingHost host(input);
    session.translate(&host.request, &RecordingHost::Callback);
    const std::vector<Chunk> chunks = Chunks(host);
    ASSERT_EQ(chunks.size(), 1u);
    const std::string &output = chunks[0].text;
    EXPECT_EQ(output, "  The cat, the dog dort.");
    // Each item's source and its English text.
    struct Entry {
        std::string source, target;
    };
    const Entry kEntries[] = {{"Le", "The"},    {"chat", "cat"},  {",", ","}, {"le", "the"},
                              {"chien", "dog"}, {"dort", "dort"}, {".", "."}};
    ASSERT_EQ(chunks[0].alignment.size(), std::size(kEntries));
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        const AlignmentRecord &a = chunks[0].alignment[i];
        EXPECT_EQ(input.substr(static_cast<std::size_t>(a.sourceFirst),
                               static_cast<std::size_t>(a.sourceLast - a.sourceFirst + 1)),
                  kEntries[i].source)
            << i;
        EXPECT_EQ(output.substr(static_cast<std::size_t>(a.targetFirst),
                                static_cast<std::size_t>(a.targetLast - a.targetFirst + 1)),
                  kEntries[i].target)
            << i;
    }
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
    // The chunks' source positions; the tokeniser cuts the over-long word into tokens, each
    // an item of its own whose source is exactly its text (checked below).
    struct Expected {
        std::int32_t sourceFirst, sourceLast;
    };
    const Expected kExpected[] = {{0, 995}, {996, 1991}, {1992, 1999}};
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        ASSERT_FALSE(chunks[i].alignment.empty()) << i;
        EXPECT_EQ(chunks[i].alignment.front().sourceFirst, kExpected[i].sourceFirst) << i;
        EXPECT_EQ(chunks[i].alignment.back().sourceLast, kExpected[i].sourceLast) << i;
        for (const AlignmentRecord &a : chunks[i].alignment)
            EXPECT_EQ(a.sourceLast - a.sourceFirst, a.targetLast - a.targetFirst) << i;
    }
    EXPECT_GT(chunks[0].alignment.size(), 1u) << "the run is cut into tokens";
    ExpectAlignedThroughout(input, 2000, host, "run");
}

TEST_F(Chunking, LongTextsAreCutAfterSentencesAndLoseNothing) {
    std::string sentences;
    // Words the dictionary lacks, none read as an adverb that the clause transfer would move
    // beside its verb, so that the English keeps the order of the French.
    for (int i = 0; sentences.size() < 5000; ++i)
        sentences += "Zo chatnoir" + std::to_string(i) + " dormait, plif partait, zut. ";
    RecordingHost host(sentences);
    session.translate(&host.request, &RecordingHost::Callback);
    const std::vector<Chunk> chunks = Chunks(host);
    ASSERT_GE(chunks.size(), 5u);
    for (std::size_t i = 0; i + 1 < chunks.size(); ++i) {
        ASSERT_FALSE(chunks[i].alignment.empty()) << i;
        EXPECT_EQ(sentences[static_cast<std::size_t>(chunks[i].alignment.back().sourceLast)], '.')
            << "chunk " << i << " ends with a sentence";
    }
    ExpectAlignedThroughout(sentences, static_cast<std::int32_t>(sentences.size()), host,
                            "sentences");
}

// A chunk of more tokens than it has items for hands the rest to the next chunk: 600
// one-letter tokens come back, all of them and in order. The letters are none of the French
// one-letter words («a», «y»), which come back in English.
TEST_F(Chunking, WordsPastTheItemsOfAChunkGoOnInTheNext) {
    static constexpr char kLetters[] = "bcdefghijklmnopqrstuvwxz";
    std::string words;
    for (int i = 0; i < 600; ++i)
        words += std::string(1, kLetters[i % (sizeof kLetters - 1)]) + " ";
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
