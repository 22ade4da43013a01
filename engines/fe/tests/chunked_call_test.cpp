// The per-call loop over several chunks: a stage that hands the rest of its chunk back, a
// work copy that cannot be made, and what the host receives per chunk.
#include "chunks.h"
#include "engine_fixture.h"
#include "lookup.h"
#include "stages.h"
#include "terms.h"

#include "feframework/allocation.h"
#include "feframework/driver.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace chunked_call_test {

using tvtesting::RecordingHost;

constexpr int kWordsPerChunk = 246;

// The engine's stages with a tokeniser that takes at most 246 words of a chunk, as the
// lexical stage does, and hands the rest back; each word taken is a literal item.
struct TakingSteps : Steps {
    static std::vector<std::string> &Taken() {
        static std::vector<std::string> taken;
        return taken;
    }
    static void TokenizeSentence(Context &context) {
        const auto *text = reinterpret_cast<const char *>(context.sentenceText.get());
        const std::int32_t n = context.chunk.sentenceLength;
        int words = 0;
        for (std::int32_t i = 0; i < n;) {
            while (i < n && text[i] == ' ')
                ++i;
            if (i >= n)
                break;
            if (words == kWordsPerChunk) {
                CarryUntakenText(context, i);
                return;
            }
            const std::int32_t start = i;
            while (i < n && text[i] != ' ')
                ++i;
            Taken().emplace_back(text + start, text + i);
            ResetLookupRecord(context, Taken().back().c_str());
            AddTermFromLookupAt(context, context.lookup.lookupRecord,
                                static_cast<std::int16_t>(context.lexColl->GetCount() + 1),
                                static_cast<std::int16_t>(i));
            ++words;
        }
    }
};

std::vector<std::string> Words(const std::string &text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::vector<const tvtesting::HostEvent *> Events(const RecordingHost &host, int code) {
    std::vector<const tvtesting::HostEvent *> events;
    for (const tvtesting::HostEvent &event : host.events)
        if (event.code == code)
            events.push_back(&event);
    return events;
}

TEST(ChunkedCall, PastThe246thWordTheRestIsCarriedAndAllWordsComeBackInOrder) {
    struct Case {
        int words;
        std::size_t chunks;
    };
    // 300 words fit one chunk of the cutter; 700 are cut at 996 characters as well.
    const Case kCases[] = {{300, 2}, {700, 3}, {1000, 5}};
    for (const Case &c : kCases) {
        std::string input;
        std::vector<std::string> expected;
        for (int i = 0; i < c.words; ++i) {
            expected.emplace_back(1, static_cast<char>('a' + i % 26));
            input += expected.back() + " ";
        }
        TranslationContext *context = NewTranslationContext(0);
        ASSERT_NE(context, nullptr);
        TakingSteps::Taken().clear();
        RecordingHost host(input);
        feframework::RunTranslation<TakingSteps>(*context, &host.request, &RecordingHost::Callback);
        EXPECT_EQ(TakingSteps::Taken(), expected) << c.words;
        // Each chunk begins a sentence, with a capital.
        std::string output = host.Output();
        for (char &ch : output)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(Words(output), expected) << c.words;
        const auto alignments = Events(host, CB_ALIGNMENT);
        ASSERT_EQ(alignments.size(), c.chunks) << c.words;
        // Each chunk's words cover the input from where the chunk before stopped; every word
        // has its entry.
        std::int32_t next = 0;
        for (const tvtesting::HostEvent *event : alignments) {
            ASSERT_FALSE(event->alignment.empty()) << c.words;
            EXPECT_EQ(event->alignment.front().sourceFirst, next) << c.words;
            next = event->alignment.back().sourceLast + 2;
        }
        EXPECT_EQ(alignments[0]->alignment.size(), static_cast<std::size_t>(kWordsPerChunk));
        EXPECT_EQ(alignments[0]->alignment.back().sourceLast, 2 * kWordsPerChunk - 2) << c.words;
        EXPECT_EQ(next, 2 * c.words) << c.words;
        DeleteTranslationContext(context);
    }
}

class ChunkedCallTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(Init(handle), kStatusLoaded);
    }
};

TEST_F(ChunkedCallTest, WithoutAWorkCopyTheCallEndsAfterTheChunk) {
    std::string input;
    for (int i = 0; i < 600; ++i)
        input += "mot ";
    struct Case {
        const char *what;
        int refused; // the n-th work copy of the call cannot be made
        std::size_t chunks;
    };
    const Case kCases[] = {
        {"the first chunk's", 1, 1},
        {"the second chunk's: it is what the first carried", 2, 2},
        {"none", 0, 3},
    };
    for (const Case &c : kCases) {
        RecordingHost host(input);
        feframework::RefuseAllocation(c.refused);
        EXPECT_EQ(Exports::Translate(&host.request, &RecordingHost::Callback), 0) << c.what;
        feframework::RefuseAllocation(0);
        EXPECT_EQ(Events(host, CB_OUTPUT_TEXT).size(), c.chunks) << c.what;
        const std::vector<std::string> words = Words(host.Output());
        EXPECT_EQ(words.size() == 600, c.refused == 0) << c.what;
        // Each chunk begins a sentence: its first word has a capital.
        for (const std::string &word : words)
            EXPECT_TRUE(word == "mot" || word == "Mot") << c.what;
    }
}

} // namespace chunked_call_test
} // namespace
} // namespace fexlat::testing
