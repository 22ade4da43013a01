// The per-call loop through the engine's export table with a recording host.
#include "engine_fixture.h"

#include "fexlat32/fexlat32.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace driver_test {

using tvtesting::RecordingHost;

class DriverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(Init(handle), kStatusLoaded);
    }
};

TEST_F(DriverTest, OptionsFirstThenAlignmentBeforeTextPerChunk) {
    RecordingHost host("Le chat xyzzy. Le chien mange.");
    EXPECT_EQ(Exports::Translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Codes(), (std::vector<int>{CB_GET_OPTIONS, CB_ALIGNMENT, CB_OUTPUT_TEXT}));
    // The tokeniser asks the host about each of the eight tokens of the normalised chunk
    // ("Le chat xyzzy . Le chien mange .") and looks up nothing there; then the one word no
    // dictionary holds, "xyzzy" ("mange" is a form of "manger"), is offered to the host,
    // followed by CB_UNKNOWN_DONE.
    ASSERT_EQ(host.lookups.size(), 10u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(host.lookups[i].code, CB_MATCH_LENGTH);
    EXPECT_EQ(host.lookups[8].code, CB_LOOKUP_UNKNOWN);
    EXPECT_EQ(host.lookups[9].code, CB_UNKNOWN_DONE);

    void *own = Exports::NewContext(handle);
    RecordingHost other("Le chien.");
    EXPECT_EQ(Exports::XTranslate(own, &other.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(other.Codes(), (std::vector<int>{CB_GET_OPTIONS, CB_ALIGNMENT, CB_OUTPUT_TEXT}));
    Exports::DeleteContext(own);
}

TEST_F(DriverTest, OptionsAreKeptOnlyWhenTheHostAnswersOne) {
    struct Case {
        std::intptr_t answer;
        std::int32_t kept;
    };
    const Case kCases[] = {{1, 20}, {0, 0}, {2, 0}, {-1, 0}};
    for (const Case &c : kCases) {
        RecordingHost host("Le chat.");
        host.options = kOptionMarkedAlternatives | fexlat32::kOptionKeepRepeatedAlternatives;
        host.optionsAnswer = c.answer;
        Exports::Translate(&host.request, &RecordingHost::Callback);
        EXPECT_EQ(DefaultContext()->host.optionWord, c.kept) << c.answer;
    }
}

TEST_F(DriverTest, TheInputCopyStopsAtAZeroByteAndANegativeLengthReads32747) {
    struct Case {
        const char *what;
        std::uint16_t length;
        std::size_t zeroAt; // 0: none
        std::int32_t copied;
    };
    const Case kCases[] = {
        {"negative, stops at the zero byte", 40000, 100, 100},
        {"negative, no zero byte", 65535, 0, 32747},
        {"longest positive", 32767, 0, 32767},
        {"zero byte inside a positive length", 500, 10, 10},
        {"empty", 0, 0, 0},
    };
    for (const Case &c : kCases) {
        std::vector<char> text(c.length == 0 ? 1 : c.length, 'a');
        if (c.zeroAt != 0)
            text[c.zeroAt] = '\0';
        RecordingHost host("");
        host.request.text = text.data();
        host.request.length = c.length;
        EXPECT_EQ(Exports::Translate(&host.request, &RecordingHost::Callback), 0) << c.what;
        TranslationContext &context = *DefaultContext();
        EXPECT_EQ(context.inputLength, c.copied) << c.what;
        EXPECT_EQ(context.inputCopy[static_cast<std::size_t>(c.copied)], '\0') << c.what;
        // One chunk per 996 normalised characters: each sends its alignment, then its text.
        const std::vector<int> codes = host.Codes();
        ASSERT_EQ(codes.size() % 2, 1u) << c.what;
        EXPECT_EQ(codes[0], CB_GET_OPTIONS) << c.what;
        for (std::size_t i = 1; i < codes.size(); i += 2)
            EXPECT_EQ((std::vector<int>{codes[i], codes[i + 1]}),
                      (std::vector<int>{CB_ALIGNMENT, CB_OUTPUT_TEXT}))
                << c.what;
        // Every character read comes back once (later chunks begin with a blank; each chunk
        // begins a sentence, with a capital).
        std::string output = host.Output();
        std::erase(output, ' ');
        std::replace(output.begin(), output.end(), 'A', 'a');
        EXPECT_EQ(output, std::string(static_cast<std::size_t>(c.copied), 'a')) << c.what;
    }
}

TEST_F(DriverTest, TheTitleFlagOfTheCall) {
    RecordingHost title("Le Grand Livre");
    Exports::Translate(&title.request, &RecordingHost::Callback);
    EXPECT_EQ(DefaultContext()->titleFlag, 1);
    RecordingHost text("Le chat dort.");
    Exports::Translate(&text.request, &RecordingHost::Callback);
    EXPECT_EQ(DefaultContext()->titleFlag, 0);
}

TEST_F(DriverTest, IsInDictCallsNoHostAndLeavesTheContextReady) {
    TranslationContext &context = *DefaultContext();
    RecordingHost host("");
    // A host bound to the context as during a call: IsInDict still calls it not.
    context.host.Bind(&host.request, &RecordingHost::Callback);
    EXPECT_EQ(Exports::IsInDict("inconnu"), 0);
    EXPECT_EQ(Exports::IsInDict(nullptr), 0);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(context.host.muted, 0);
    EXPECT_EQ(context.lexColl, nullptr);
    context.host.Release();
}

TEST_F(DriverTest, TransliterationKeepsAtMost255Characters) {
    std::string source(1, '\xFF');
    source += std::string(300, 'x');
    char out[fexlat32::kTransliterationSize] = {};
    EXPECT_EQ(Engine::Transliteration(source.c_str(), out), 0);
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 255);
    EXPECT_EQ(std::string(out + 1, 255), std::string(255, 'x'));
    EXPECT_EQ(Engine::Transliteration(nullptr, out), 0);
}

TEST_F(DriverTest, TheBaseQueriesAnswerNothingYet) {
    char buffer[64] = {};
    EXPECT_EQ(Exports::GetBasesEx(-1, "chats", buffer, sizeof buffer, 0), 0);
    EXPECT_EQ(Exports::GetBasesEx(-1, "chats", buffer, sizeof buffer, 1), 0);
}

} // namespace driver_test
} // namespace
} // namespace fexlat::testing
