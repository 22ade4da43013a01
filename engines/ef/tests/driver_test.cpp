// The per-call loop, the queries and the exports' guards through the engine's export table
// in this process, with a recording host.
#include "engine_fixture.h"

#include "frame/driver.h"
#include "lexical/names_rules.h"

#include "efxlat32/efxlat32.h"
#include "feframework/driver.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {

using tvtesting::RecordingHost;

// Adds a successful MainInit to the open dictionary, which gives the tests a default context. Init
// counts the call, so the base class's TearDown makes the matching MainDone.
class DriverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(Init(), kStatusLoaded);
    }
};

TEST_F(DriverTest, OptionsAreKeptOnlyWhenTheHostAnswersOne) {
    struct Case {
        std::intptr_t answer;
        std::int32_t kept;
    };
    // The host's option word is taken when its answer is exactly 1; 2 and -1 are refused like 0.
    // The first case leaves 24, both options together, in the default context, so the zeros after
    // it also show that a call does not inherit the last one's options.
    const Case kCases[] = {{1, 24}, {0, 0}, {2, 0}, {-1, 0}};
    for (const Case &c : kCases) {
        RecordingHost host("The cat.");
        host.options =
            efxlat32::kOptionTransliterateUnknown | efxlat32::kOptionKeepRepeatedAlternatives;
        host.optionsAnswer = c.answer;
        EXPECT_EQ(Exports::Translate(&host.request, &RecordingHost::Callback), 0);
        EXPECT_EQ(DefaultContext()->host.optionWord, c.kept) << c.answer;
        EXPECT_EQ(host.Count(CB_GET_OPTIONS), 1);
    }
}

TEST_F(DriverTest, TheInputCopyStopsAtAZeroByteAndANegativeLengthReads32747) {
    struct Case {
        const char *what;
        // Unsigned in the request but read as a signed 16-bit number: 40000 becomes -25536 and
        // 65535 becomes -1, and both then mean "up to 32747 characters".
        std::uint16_t length;
        std::size_t zeroAt; // 0: none
        std::int32_t copied;
    };
    const Case kCases[] = {
        {"negative, stops at the zero byte", 40000, 100, 100},
        {"negative, no zero byte", 65535, 0, 32747},
        {"zero byte inside a positive length", 500, 10, 10},
        {"empty", 0, 0, 0},
    };
    for (const Case &c : kCases) {
        // One byte even for the empty case, so that the request has a real address to point to.
        std::vector<char> text(c.length == 0 ? 1 : c.length, 'a');
        // Makes words of seven letters with a blank between them, instead of one word thousands of
        // characters long.
        for (std::size_t k = 7; k < text.size(); k += 8)
            text[k] = ' ';
        if (c.zeroAt != 0)
            text[c.zeroAt] = '\0';
        RecordingHost host("");
        host.request.text = text.data();
        host.request.length = c.length;
        Exports::Translate(&host.request, &RecordingHost::Callback);
        EXPECT_EQ(DefaultContext()->inputLength, c.copied) << c.what;
    }
}

TEST_F(DriverTest, IsInDictFindsTheDictionaryWordsAndCallsNoHost) {
    RecordingHost host("The cat.");
    Exports::Translate(&host.request, &RecordingHost::Callback);
    // Counts what the translation itself caused, so that the comparison below sees just the calls
    // IsInDict would add.
    const std::size_t events = host.events.size() + host.lookups.size();
    // The host stays bound for what follows: IsInDict must not reach it.
    DefaultContext()->host.Bind(&host.request, &RecordingHost::Callback);
    EXPECT_EQ(Exports::IsInDict("cat"), 1);
    // A capital first letter does not keep the word from being found in the dictionary.
    EXPECT_EQ(Exports::IsInDict("Cat"), 1);
    EXPECT_EQ(Exports::IsInDict("xyzzy"), 0);
    EXPECT_EQ(Exports::IsInDict(""), 0);
    EXPECT_EQ(host.events.size() + host.lookups.size(), events);
    // The query must leave the default context as a translation expects it: the host not muted and
    // no lexical collection left over.
    EXPECT_EQ(DefaultContext()->host.muted, 0);
    EXPECT_EQ(DefaultContext()->lexColl, nullptr);
}

TEST_F(DriverTest, TransliterationCopiesAtMost255Characters) {
    char out[300];
    EXPECT_EQ(Engine::Transliteration("Smith", out), 0);
    EXPECT_STREQ(out, "Smith");
    // With 400 characters going in, 255 and the zero byte are written, so a caller's buffer needs
    // 256 bytes whatever the length of the name. A null name returns 0, the same as success.
    const std::string longName(400, 'n');
    Engine::Transliteration(longName.c_str(), out);
    EXPECT_EQ(std::strlen(out), 255u);
    EXPECT_EQ(Engine::Transliteration(nullptr, out), 0);
}

TEST_F(DriverTest, NoStringOptionIsSet) {
    const char *kAsked[][2] = {{"GenderForI", "feminine"},
                               {"TranslationOfYou", "thou"},
                               {"TransliterateProperNames", "no"}};
    // Names of options with plausible values still give 0 on the default context.
    for (const auto &asked : kAsked)
        EXPECT_EQ(feframework::QueryStringOption(*DefaultContext(), asked[0], asked[1]), 0);
}

TEST_F(DriverTest, ContextsOfTheirOwnTranslateApart) {
    void *own = Exports::NewContext(handle);
    ASSERT_NE(own, nullptr);
    // The input has no blank after the full stop, yet it is split into two sentences, and the
    // output has the blank and a capital in each.
    RecordingHost host("end.Next");
    EXPECT_EQ(Exports::XTranslate(own, &host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Output(), "End. Prochain");
    EXPECT_EQ(static_cast<TranslationContext *>(own)->host.optionWord, 0);
    Exports::DeleteContext(own);
    // A null context is accepted and ignored.
    Exports::DeleteContext(nullptr);
}

// Uses TEST and not the fixture, so no MainInit has been made. It relies on the other tests in the
// process pairing theirs with MainDone; one left open would let these calls through.
TEST(DriverGuards, WithoutMainInitEveryCallIsRefusedAndNoHostIsCalled) {
    RecordingHost host("The cat.");
    char out[8] = {};
    EXPECT_EQ(Exports::Translate(&host.request, &RecordingHost::Callback), kResultRefused);
    EXPECT_EQ(Exports::IsInDict("cat"), kResultRefused);
    EXPECT_EQ(Engine::Transliteration("a", out), kResultRefused);
    EXPECT_EQ(Exports::GetBasesEx(0, "cat", out, 8, 0), kResultRefused);
    EXPECT_TRUE(host.events.empty());
    // The names rules do not exist until the engine has been initialised.
    EXPECT_EQ(NamesRules(), nullptr);
}

} // namespace
} // namespace efxlat::testing
