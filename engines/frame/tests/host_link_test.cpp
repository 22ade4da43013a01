/*
 * Drives the host link through a fake host: wrapper calls go out through a callback, which stores
 * what it was sent in one global record and writes back a prepared answer for the wrapper to
 * unpack. That record is shared by the lookup and alignment tests, so each of them clears it
 * before setting an answer and calling. The muting test instead carries its state in the request's
 * host data and leaves the global alone.
 */
#include "tvframe/host_link.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace tvframe;

// What the host saw of the last call, and what it answers.
struct Host {
    // The -1 here and in alignmentCount means no call has arrived, which keeps a missing call
    // apart from one that sends zero.
    int code = -1;
    std::string word;
    int wordCapacity = 0;
    int textCapacity = 0;
    std::vector<AlignmentRecord> alignment;
    std::intptr_t alignmentCount = -1;
    // Resetting with host = {} brings this back to 1, so a test that wants a refusal must set 0
    // after the reset.
    std::intptr_t answer = 1;
    // The record the host writes back when it answers.
    std::vector<unsigned char> record;
};
// Global because the callback is a plain function pointer and can capture nothing.
Host host;

// Plays the host for both kinds of call. For CB_ALIGNMENT the two last arguments change their
// roles: data is a count of numbers, four to a record, and length carries the address of the
// records. For a lookup data is the address of the length-prefixed word and length that of the
// record to fill.
std::intptr_t Callback(TranslateRequest *, int code, std::intptr_t data, std::intptr_t length) {
    host.code = code;
    if (code == CB_ALIGNMENT) {
        host.alignmentCount = data;
        const auto *records = reinterpret_cast<const AlignmentRecord *>(length);
        // A count of 8 gives 8 / 4 = 2 records. They are copied so that the test can look at them
        // after the call has returned.
        host.alignment.assign(records, records + data / 4);
        return 0;
    }
    const auto *prefixed = reinterpret_cast<const unsigned char *>(data);
    host.word.assign(reinterpret_cast<const char *>(prefixed + 1), prefixed[0]);
    auto *record = reinterpret_cast<unsigned char *>(length);
    // On the way in, the two length bytes hold the room for word and text. They must be read
    // before the answer is copied over them.
    host.wordCapacity = record[0];
    host.textCapacity = record[114];
    if (host.answer != 0 && !host.record.empty())
        std::memcpy(record, host.record.data(), host.record.size());
    return host.answer;
}

HostLink hostLink{&Callback};
// Has no callback bound, for the cases where there is no host to ask.
HostLink noHost;

// A host record: word and text length-prefixed, the CodeString at 44, the
// pairs from 74, the spare word at 42.
std::vector<unsigned char> HostRecord(const std::string &word, const std::string &text,
                                      std::uint8_t wordLength, std::uint8_t textLength) {
    // The lengths are given apart from the strings so that a record can claim more than it holds.
    // The word may have at most 41 bytes here, since the spare word starts at 42.
    std::vector<unsigned char> record(kHostEntrySize, 0);
    record[0] = wordLength;
    std::memcpy(record.data() + 1, word.data(), word.size());
    // Low byte first: 0x34, 0x12 reads back as 0x1234.
    record[42] = 0x34;
    record[43] = 0x12;
    std::memset(record.data() + 44, 'n', 30);
    for (int k = 0; k < 10; ++k) {
        // Each pair takes four bytes, two little-endian 16-bit numbers. For k = 0 they are 1 and
        // 0xFFF0, which is -16 when signed; the pair for k = 9 ends at byte 113, just before the
        // text length.
        record[74 + 4 * k] = static_cast<unsigned char>(k + 1);
        record[74 + 4 * k + 2] = static_cast<unsigned char>(0xF0 + k);
        record[74 + 4 * k + 3] = 0xFF; // negative form codes read as such
    }
    record[114] = textLength;
    std::memcpy(record.data() + 115, text.data(), text.size());
    return record;
}

TEST(HostLookupWord, SendsTheWordAndUnpacksTheAnswer) {
    host = {};
    host.record = HostRecord("dog", "hound#cur#", 3, 10);
    UnpackedEntry entry{};
    ASSERT_EQ(HostLookupWord(hostLink, CB_LOOKUP_UNKNOWN, "dogs", entry), 1);
    EXPECT_EQ(host.code, CB_LOOKUP_UNKNOWN);
    EXPECT_EQ(host.word, "dogs");
    EXPECT_EQ(host.wordCapacity, 40);
    EXPECT_EQ(host.textCapacity, 86);
    EXPECT_STREQ(entry.word, "dog");
    EXPECT_STREQ(entry.text, "hound#cur#");
    EXPECT_EQ(entry.extra, 0x1234);
    EXPECT_EQ(std::string(entry.code), std::string(30, 'n'));
    EXPECT_EQ(entry.paradigms[0], 1);
    EXPECT_EQ(entry.paradigms[9], 10);
    EXPECT_EQ(entry.forms[0], static_cast<std::int16_t>(0xFFF0));
}

// The entry is filled with a known word first, so that both the refusal and the missing host can
// be seen to leave it untouched.
TEST(HostLookupWord, AZeroAnswerOrNoHostLeavesTheEntry) {
    host = {};
    host.answer = 0;
    UnpackedEntry entry{};
    std::strcpy(entry.word, "kept");
    EXPECT_EQ(HostLookupWord(hostLink, CB_LOOKUP_PHRASE, "cat", entry), 0);
    EXPECT_EQ(host.code, CB_LOOKUP_PHRASE);
    EXPECT_EQ(HostLookupWord(noHost, CB_LOOKUP_PHRASE, "cat", entry), 0);
    EXPECT_STREQ(entry.word, "kept");
}

// Cuts happen in both directions: 60 letters go out as 40, and the claimed lengths 200 and 250
// come back as 40 and 86.
TEST(HostLookupWord, LongWordsAndLengthsAreCutToTheirFields) {
    host = {};
    host.record = HostRecord(std::string(41, 'w'), std::string(86, 't'), 200, 250);
    UnpackedEntry entry{};
    const std::string word(60, 'a');
    ASSERT_EQ(HostLookupWord(hostLink, CB_LOOKUP_UNKNOWN, word.c_str(), entry), 1);
    EXPECT_EQ(host.word, std::string(40, 'a'));
    EXPECT_EQ(std::string(entry.word), std::string(40, 'w'));
    EXPECT_EQ(std::string(entry.text).size(), 86u);
}

TEST(SendAlignment, SendsEveryPairShiftedByTheOffset) {
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    map.Reset();
    map.ResetSentence();
    for (int i = 0; i < 8; ++i)
        map.SetCharSpan(i, 10 + i, 10 + i);
    // Characters 0 to 2 were mapped to host positions 10 to 12, and 4 to 7 to 14 to 17, so the
    // pairs must carry those positions and not the character indexes.
    const std::int32_t first = map.AddWordSpan(0, 2);
    const std::int32_t second = map.AddWordSpan(4, 7);
    ASSERT_EQ(map.AddTargetSpan(0, 5, first), 1);
    ASSERT_EQ(map.AddTargetSpan(6, 9, second), 1);
    ASSERT_EQ(map.GetPairCount(), 2);

    host = {};
    SendAlignment(hostLink, map, 100);
    EXPECT_EQ(host.code, CB_ALIGNMENT);
    // Two pairs of four numbers each; the count is not one of pairs or bytes.
    EXPECT_EQ(host.alignmentCount, 8);
    ASSERT_EQ(host.alignment.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const AlignmentPair pair = map.GetPair(i);
        const AlignmentRecord &sent = host.alignment[i];
        EXPECT_EQ(sent.sourceFirst, pair.sourceStart);
        // The map holds start and length but the host gets inclusive ends: 10 + 3 - 1 = 12. Only
        // the target side is shifted by the offset.
        EXPECT_EQ(sent.sourceLast, pair.sourceStart + pair.sourceLength - 1);
        EXPECT_EQ(sent.targetFirst, pair.targetStart + 100);
        EXPECT_EQ(sent.targetLast, pair.targetStart + pair.targetLength - 1 + 100);
    }
    EXPECT_EQ(host.alignment[0].sourceFirst, 10);
    EXPECT_EQ(host.alignment[0].sourceLast, 12);
    EXPECT_EQ(host.alignment[1].sourceFirst, 14);

    // An empty map still tells the host; no host at all is no call.
    map.ResetSentence();
    // Puts the count back to -1, so the 0 below proves that the callback did run.
    host = {};
    SendAlignment(hostLink, map, 0);
    EXPECT_EQ(host.alignmentCount, 0);
    SendAlignment(noHost, map, 0);
}

// Every wrapper but SendAlignment is silent while the link is muted, and
// CB_GET_OPTIONS keeps the host's bits only when it answers exactly 1.
TEST(HostLink, MutedLinkCallsNoHostAndOptionsNeedTheAnswerOne) {
    struct Counter {
        static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                      std::intptr_t) {
            // The first element is the answer to CB_GET_OPTIONS, and the codes received are
            // appended behind it, so logging a call never changes that answer.
            auto *answers = static_cast<std::vector<int> *>(request->hostData);
            answers->push_back(code);
            if (code == CB_GET_OPTIONS)
                *reinterpret_cast<std::int32_t *>(data) = 4;
            return code == CB_GET_OPTIONS ? answers->front() : 3;
        }
    };
    std::vector<int> calls{1};
    TranslateRequest request{nullptr, 0, &calls};
    HostLink link;
    link.Bind(&request, &Counter::Callback);
    // Must come after Bind, which clears the flag, as the second Bind below shows.
    link.muted = 1;
    UnpackedEntry entry{};
    const unsigned char text[] = "abc";
    QueryHostOptions(link);
    EXPECT_EQ(HostTokenLength(link, text, 3), 0);
    EXPECT_EQ(HostLookupPhrase(link, "abc", entry), 0);
    EXPECT_EQ(HostLookupUnknown(link, "abc", entry), 0);
    SendUnknownDone(link);
    SendCode5(link);
    SendOutputText(link, text, 3);
    EXPECT_EQ(calls, std::vector<int>{1}) << "no callback while muted";
    EXPECT_EQ(link.optionWord, 0);

    link.Bind(&request, &Counter::Callback);
    EXPECT_EQ(link.muted, 0);
    QueryHostOptions(link);
    EXPECT_EQ(link.optionWord, 4);
    EXPECT_EQ(HostTokenLength(link, text, 3), 3) << "the answer as the host gave it";
    // The host still writes 4, but now answers 2; the option word, 4 from the query before, must
    // fall back to 0.
    calls = {2};
    QueryHostOptions(link);
    EXPECT_EQ(link.optionWord, 0) << "bits written with an answer other than 1 are dropped";
}

} // namespace
