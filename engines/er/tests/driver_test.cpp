/*
 * Runs whole translations against a host that records every callback, and checks the order of the
 * events, the text and the alignment pairs. Event 0 asks for the options; after it each chunk
 * sends its alignment and then its text, so chunk n (from 0) has events 2n + 1 and 2n + 2. No
 * dictionary is loaded, which makes the output predictable from the source. The later tests skip
 * the driver: they call the host wrappers directly, with the callback set by hand, or unpack a
 * host record built byte by byte.
 */
#include "translation_driver.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>

namespace erxlat {
namespace {

namespace driver_test {

using tvtesting::RecordingHost;

// Changes ASCII capitals only, whatever the locale; comparisons use it on both sides to ignore the
// capital given to a first word.
std::string Lower(std::string text) {
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// GoogleTest builds a new fixture object for each test, so no test sees the context another one
// has used.
class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        context = MakeContext(0);
        ASSERT_TRUE(context);
    }

    void Translate(RecordingHost &host) {
        RunTranslation(*context, &host.request, &RecordingHost::Callback);
    }

    // Every pair's target text is its source text up to the capital the
    // output gives a chunk's first word: without a dictionary each token
    // translates into itself.
    static void ExpectPairsMatchText(const RecordingHost &host) {
        const std::string output = host.Output();
        // Both ends of a pair are inclusive, so its length is last - first + 1: a pair from 0 to 4
        // covers 5 characters. The target positions count from the start of the whole output, not
        // of the chunk, and can be used on the joined text directly.
        for (const AlignmentRecord &r : host.Alignment()) {
            ASSERT_LE(r.sourceFirst, r.sourceLast);
            ASSERT_LT(static_cast<std::size_t>(r.targetLast), output.size());
            EXPECT_EQ(Lower(output.substr(r.targetFirst, r.targetLast - r.targetFirst + 1)),
                      Lower(host.source.substr(r.sourceFirst, r.sourceLast - r.sourceFirst + 1)));
        }
    }

    // Checks the protocol: options once, then per chunk alignment and text.
    static int ExpectProtocol(const RecordingHost &host) {
        const std::vector<int> codes = host.Codes();
        EXPECT_GE(codes.size(), 3u);
        EXPECT_EQ(codes[0], CB_GET_OPTIONS);
        // One options event plus two per chunk always gives an odd number of events.
        EXPECT_EQ(codes.size() % 2, 1u);
        for (std::size_t i = 1; i + 1 < codes.size(); i += 2) {
            EXPECT_EQ(codes[i], CB_ALIGNMENT) << "event " << i;
            EXPECT_EQ(codes[i + 1], CB_OUTPUT_TEXT) << "event " << i + 1;
        }
        // Integer division drops the options event: 5 events give 2 chunks.
        return static_cast<int>(codes.size() / 2);
    }

    std::unique_ptr<TranslationContext> context;
};

TEST_F(Driver, OneChunkSendsOptionsAlignmentAndText) {
    RecordingHost host("hello world");
    Translate(host);
    EXPECT_EQ(ExpectProtocol(host), 1);
    EXPECT_EQ(host.Output(), "Hello world");
    const auto pairs = host.Alignment();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].sourceFirst, 0);
    EXPECT_EQ(pairs[0].sourceLast, 4);
    EXPECT_EQ(pairs[0].targetFirst, 0);
    EXPECT_EQ(pairs[0].targetLast, 4);
    EXPECT_EQ(pairs[1].sourceFirst, 6);
    EXPECT_EQ(pairs[1].targetLast, 10);
    // The data argument of the alignment event counts single values, so two pairs give 8.
    EXPECT_EQ(host.events[1].data, 8) << "four values per pair";
    EXPECT_EQ(host.events[0].length, 0);
}

// The host still gets the full sequence for an empty request, with no alignment values and a text
// of length 0, so it needs no special case for it.
TEST_F(Driver, EmptyTextStillSendsOneEmptyChunk) {
    RecordingHost host("");
    Translate(host);
    EXPECT_EQ(ExpectProtocol(host), 1);
    EXPECT_EQ(host.events[1].data, 0);
    EXPECT_EQ(host.events[2].length, 0);
}

TEST_F(Driver, LeadingAndTrailingBlanksAreKept) {
    RecordingHost host("  hello   world  ");
    Translate(host);
    // Blanks at both ends survive, but the three between the words shrink to one. "world"
    // therefore starts at 10 in the source and at 2 + 5 + 1 = 8 in the output.
    EXPECT_EQ(host.Output(), "  Hello world  ");
    const auto pairs = host.Alignment();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].sourceFirst, 2);
    EXPECT_EQ(pairs[0].targetFirst, 2);
    EXPECT_EQ(pairs[1].sourceFirst, 10);
    EXPECT_EQ(pairs[1].sourceLast, 14);
    EXPECT_EQ(pairs[1].targetFirst, 8);
    EXPECT_EQ(pairs[1].targetLast, 12);
}

std::string Sentences(std::size_t atLeast) {
    const std::string sentence = "The quick brown foxes jump over the lazy dogs. ";
    std::string text;
    // The sentence has 47 characters and is added only while the text stays within the limit. For
    // 1500 that gives 31 sentences, 1457 characters, and 1462 with the closing word, enough for
    // two chunks.
    while (text.size() + sentence.size() <= atLeast)
        text += sentence;
    return text + "Done.";
}

TEST_F(Driver, LongTextGoesOutInChunksWithShiftedTargets) {
    RecordingHost host(Sentences(1500));
    Translate(host);
    ASSERT_EQ(ExpectProtocol(host), 2);
    const std::string firstText = host.events[2].text;
    const auto &second = host.events[3].alignment;
    ASSERT_FALSE(second.empty());
    // The second chunk's text starts with one blank; its first pair starts
    // right after it in the concatenated output.
    EXPECT_EQ(host.events[4].text[0], ' ');
    // The second chunk's pairs are shifted by the length of the first chunk's text; the 1 is the
    // blank the second text starts with.
    EXPECT_EQ(second.front().targetFirst, static_cast<std::int32_t>(firstText.size()) + 1);
    EXPECT_EQ(host.Output().substr(host.Output().size() - 6), " Done.");
    ExpectPairsMatchText(host);
}

// With no blank to break at, the run is cut at 996 characters. The second chunk covers the other
// 204, source positions 996 to 1199, and its first target position is 996 with no blank added.
TEST_F(Driver, RunWithoutBlanksContinuesInTheNextChunk) {
    RecordingHost host(std::string(1200, 'x'));
    Translate(host);
    ASSERT_EQ(ExpectProtocol(host), 2);
    // The run is one word longer than a token, cut only where the chunk ends: it comes back
    // whole, the second chunk going on where the first ended without a blank between them.
    const std::string &first = host.events[2].text;
    EXPECT_EQ(host.Output(), std::string(1200, 'x'));
    EXPECT_EQ(first, std::string(996, 'x'));
    const auto &firstPairs = host.events[1].alignment;
    ASSERT_FALSE(firstPairs.empty());
    EXPECT_EQ(firstPairs.front().sourceFirst, 0);
    EXPECT_EQ(firstPairs.back().sourceLast, 995);
    const auto &second = host.events[3].alignment;
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front().sourceFirst, 996);
    EXPECT_EQ(second.back().sourceLast, 1199);
    EXPECT_EQ(second.front().targetFirst, static_cast<std::int32_t>(first.size()));
}

TEST_F(Driver, RequestBeyondSixteenBitPositionsIsTranslatedInFull) {
    std::string text;
    // 8000 words of 5 characters make 40000, past the 32767 a signed 16-bit position can hold.
    // "last" then starts at 40000 and is pair number 8001.
    while (text.size() < 40000)
        text += "word ";
    text += "last";
    RecordingHost host(text);
    Translate(host);
    ExpectProtocol(host);
    EXPECT_EQ(host.Output()[0], 'W');
    // The source is all lower case, so lowering the output alone is enough for the comparison.
    EXPECT_EQ(Lower(host.Output()), text);
    const auto pairs = host.Alignment();
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs.back().sourceFirst, static_cast<std::int32_t>(text.size()) - 4);
    EXPECT_EQ(pairs.size(), 8001u);
    ExpectPairsMatchText(host);
}

TEST_F(Driver, TooManyTokensForOneChunkAreNeverWrittenPastTheItems) {
    // Single-letter words: 498 tokens in one chunk, more than the items hold.
    std::string text;
    while (text.size() < 996)
        text += "a ";
    RecordingHost host(text);
    Translate(host);
    // The item count has to stop at its limit, and the class byte of the very last item in the
    // array has to stay zero; a write running past the limit would show there.
    EXPECT_LE(context->itemCount, kMaxItems);
    EXPECT_EQ(context->Items()[kItemCapacity - 1].code[0], 0);
}

// One answer of the host to the options request: the value its callback returns, the option word
// it fills in, and the word the context should hold after the translation.
struct OptionCase {
    std::intptr_t answer;
    std::int32_t filled;
    std::int32_t kept;
};

void PrintTo(const OptionCase &c, std::ostream *out) {
    *out << "answer " << c.answer;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// besides the one Driver already has.
class Options : public Driver, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(Options, AreKeptOnlyWhenTheHostAnswersOne) {
    RecordingHost host("word");
    host.optionsAnswer = GetParam().answer;
    host.options = GetParam().filled;
    Translate(host);
    EXPECT_EQ(context->host.optionWord, GetParam().kept);
}

// Only the exact answer 1 counts as consent. 2 and -1 are nonzero too, yet the filled word 4 is
// dropped and 0 stays.
INSTANTIATE_TEST_SUITE_P(Answers, Options,
                         ::testing::Values(OptionCase{1, 4, 4}, OptionCase{2, 4, 0},
                                           OptionCase{0, 4, 0}, OptionCase{-1, 4, 0}));

TEST_F(Driver, QueryModeKeepsEveryWrapperButAlignmentAwayFromTheHost) {
    RecordingHost host("");
    host.answer = 1;
    // No translation is run here, so the callback and the request that RunTranslation is otherwise
    // given are set by hand.
    context->host.callback = &RecordingHost::Callback;
    context->host.request = &host.request;
    UnpackedEntry entry{};
    const unsigned char token[] = "abc";
    using Wrapper = void (*)(TranslationContext &, UnpackedEntry &, const unsigned char *);
    // The lambdas capture nothing and so convert to plain function pointers; they give wrappers
    // with different parameters one common signature.
    constexpr struct {
        int code;
        Wrapper call;
    } kWrappers[] = {
        {CB_GET_OPTIONS, [](TranslationContext &c, UnpackedEntry &,
                            const unsigned char *) { tvframe::QueryHostOptions(c.host); }},
        {CB_MATCH_LENGTH, [](TranslationContext &c, UnpackedEntry &,
                             const unsigned char *t) { tvframe::HostTokenLength(c.host, t, 3); }},
        {CB_LOOKUP_PHRASE,
         [](TranslationContext &c, UnpackedEntry &e, const unsigned char *) {
             tvframe::HostLookupPhrase(c.host, "abc", e);
         }},
        {CB_LOOKUP_UNKNOWN,
         [](TranslationContext &c, UnpackedEntry &e, const unsigned char *) {
             tvframe::HostLookupUnknown(c.host, "abc", e);
         }},
        {CB_UNKNOWN_DONE, [](TranslationContext &c, UnpackedEntry &,
                             const unsigned char *) { tvframe::SendUnknownDone(c.host); }},
        {CB_OUTPUT_TEXT, [](TranslationContext &c, UnpackedEntry &,
                            const unsigned char *t) { tvframe::SendOutputText(c.host, t, 3); }},
    };
    host.separateLookups = false;
    for (const auto &wrapper : kWrappers) {
        SCOPED_TRACE(wrapper.code);
        host.events.clear();
        // The same call is made twice, muted and then not. The second must send exactly one event,
        // which proves that the silence of the first came from the mute and not from a wrapper
        // that sends nothing anyway.
        context->host.muted = 1;
        wrapper.call(*context, entry, token);
        EXPECT_TRUE(host.events.empty());
        context->host.muted = 0;
        wrapper.call(*context, entry, token);
        ASSERT_EQ(host.events.size(), 1u);
        EXPECT_EQ(host.events[0].code, wrapper.code);
    }
    host.events.clear();
    // Alignment is the exception: it reaches the host although the mute is set.
    context->host.muted = 1;
    tvframe::SendAlignment(context->host, context->positionMap, 0);
    EXPECT_EQ(host.Codes(), std::vector<int>{CB_ALIGNMENT});
}

TEST_F(Driver, IsInDictMakesNoCallback) {
    RecordingHost host("");
    // The host would answer 1 to any question, so the result 0 and the empty event list together
    // show that it wasn't asked. The mute has to be off again afterwards, or later callbacks would
    // be lost.
    host.answer = 1;
    context->host.callback = &RecordingHost::Callback;
    context->host.request = &host.request;
    EXPECT_EQ(IsInDictWorker(*context, "house"), 0);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(context->host.muted, 0);
    EXPECT_FALSE(context->wordList);
}

TEST(HostEntry, LengthBytesAreCutToTheRecordCapacities) {
    unsigned char record[kHostEntrySize];
    // The fill holds no zero byte, so a string ends only where unpacking puts a terminator. That
    // is why the lengths below equal the full capacities.
    std::memset(record, 'w', sizeof record);
    record[0] = 255;   // headword length beyond its 40
    // Two-byte values are stored low byte first, and the form codes are signed: FF FF reads as -1.
    record[42] = 0x34; // extra value 0x1234
    record[43] = 0x12;
    record[74] = 0x00; // first paradigm 32000 = 0x7D00
    record[75] = 0x7D;
    record[76] = 0xFF; // first form code -1
    record[77] = 0xFF;
    record[114] = 255; // text length beyond its 86
    UnpackedEntry entry;
    tvframe::UnpackHostEntry(record, entry);
    EXPECT_EQ(std::strlen(entry.word), 40u);
    EXPECT_EQ(entry.extra, 0x1234);
    EXPECT_EQ(std::strlen(entry.code), 30u);
    EXPECT_EQ(entry.paradigms[0], 32000);
    EXPECT_EQ(entry.forms[0], -1);
    EXPECT_EQ(std::strlen(entry.text), 86u);
}

TEST(HostEntry, LookupPresetsCapacitiesAndIgnoresARefusal) {
    // The callback is a plain function pointer and can't capture anything, so the checks sit in a
    // static member function.
    struct Probe {
        static std::intptr_t Callback(TranslateRequest *, int code, std::intptr_t data,
                                      std::intptr_t length) {
            // For a lookup the two integer arguments carry addresses: the first of the word, led
            // by its length byte, the second of the record the host may fill.
            const auto *word = reinterpret_cast<const unsigned char *>(data);
            auto *record = reinterpret_cast<unsigned char *>(length);
            EXPECT_EQ(code, CB_LOOKUP_PHRASE);
            EXPECT_EQ(word[0], 40) << "the token is cut to 40 characters";
            EXPECT_EQ(record[0], 40);
            EXPECT_EQ(record[114], 86);
            // Zero is the refusal. The record was already prepared with its capacities, and none
            // of it may reach the entry.
            return 0;
        }
    };
    auto context = MakeContext(0);
    context->host.callback = &Probe::Callback;
    UnpackedEntry entry{};
    // A marker in the entry makes any overwriting after the refusal visible.
    std::strcpy(entry.word, "kept");
    const std::string longWord(60, 'q');
    EXPECT_EQ(tvframe::HostLookupPhrase(context->host, longWord.c_str(), entry), 0);
    EXPECT_STREQ(entry.word, "kept");
}

} // namespace driver_test
} // namespace
} // namespace erxlat
