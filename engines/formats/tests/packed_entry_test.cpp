// Packed dictionary entries: PackEntry and UnpackEntry are inverses, a plain entry is copied
// as it stands, and a damaged region keeps the plain copy without reading or writing past a
// buffer.
#include "formats/packed_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tvformats {
namespace {

// A dictionary record's bytes: length-prefixed headword and translation of 128 bytes each,
// 30 code characters, ten pairs.
struct RecordBytes {
    std::uint8_t headword[128] = {};
    std::uint8_t code[30] = {};
    std::uint8_t pairs[40] = {};
    std::uint8_t translation[128] = {};

    // Lays the fields out by hand, without PackEntry, so that tests can also build records the
    // packer would refuse. The head must fit the 127 characters after its length byte; code and
    // pairs beyond their fields are dropped.
    RecordBytes(const std::string &head, const std::string &code30,
                const std::vector<EntryPair> &pairList, const std::string &text) {
        headword[0] = static_cast<std::uint8_t>(head.size());
        std::memcpy(headword + 1, head.data(), head.size());
        std::memset(code, ' ', sizeof code);
        std::memcpy(code, code30.data(), std::min<std::size_t>(code30.size(), 30));
        // Four bytes a pair, paradigm then form code, low byte first: form code 15002 (0x3A9A) is
        // stored as 9A 3A. Pairs not given stay zero, which is how an unused pair reads.
        for (std::size_t k = 0; k < pairList.size() && k < 10; ++k) {
            const auto p = static_cast<std::uint16_t>(pairList[k].paradigm);
            const auto f = static_cast<std::uint16_t>(pairList[k].formCode);
            pairs[4 * k] = static_cast<std::uint8_t>(p);
            pairs[4 * k + 1] = static_cast<std::uint8_t>(p >> 8);
            pairs[4 * k + 2] = static_cast<std::uint8_t>(f);
            pairs[4 * k + 3] = static_cast<std::uint8_t>(f >> 8);
        }
        translation[0] = static_cast<std::uint8_t>(text.size());
        std::memcpy(translation + 1, text.data(), std::min<std::size_t>(text.size(), 127));
    }
    // Each 128 is the whole field with its length byte, so 127 characters is the longest text that
    // fits.
    EntryRecordView View() const { return {headword, 128, code, pairs, translation, 128}; }
};

// PackEntry returns an empty string on success and a non-empty one on refusal. It does not take
// the headword, which is put beside the packed fields here.
RecordBytes Packed(const std::string &head, const std::string &translation,
                   const std::vector<EntryPair> &pairs, const std::string &code) {
    PackedRecord record;
    EXPECT_EQ(PackEntry(translation, pairs, code, record), "");
    return RecordBytes(head, record.code, record.pairs, record.translation);
}

// Takes all 256 characters by count, so the comparisons also cover the blanks that pad the code.
std::string CodeOf(const UnpackedEntry &entry) {
    return std::string(entry.code, 256);
}

// Pairs run (101, 1), (102, 2) and so on; no two are alike, so a lost, swapped or misplaced pair
// shows.
std::vector<EntryPair> Numbered(int n) {
    std::vector<EntryPair> pairs;
    for (int k = 1; k <= n; ++k)
        pairs.push_back({static_cast<std::int16_t>(100 + k), static_cast<std::int16_t>(k)});
    return pairs;
}

// The record has room for ten pairs, so the last two must travel inside the translation field and
// be taken out of the text again. Both '&' and '#' end a part, which makes twelve parts for the
// twelve pairs.
TEST(PackedEntry, TwelvePartsComeBackWithTheirPairsAndText) {
    const std::string text = "un&deux#trois&quatre&cinq#six#sept&huit#neuf#dix&onze#douze#";
    const RecordBytes bytes = Packed("count", text, Numbered(12), "n00a");
    UnpackedEntry entry{};
    ASSERT_EQ(UnpackEntry(bytes.View(), entry), UnpackResult::Unpacked);
    EXPECT_STREQ(entry.headword, "count");
    EXPECT_EQ(std::string(entry.translation), text);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(entry.pairs[k].paradigm, 101 + k) << k;
        EXPECT_EQ(entry.pairs[k].formCode, 1 + k) << k;
    }
    EXPECT_EQ(entry.pairs[12].paradigm, 0);
    EXPECT_EQ(CodeOf(entry), "n00a" + std::string(252, ' '));
}

TEST(PackedEntry, CodeTailsComeBackCharacterForCharacter) {
    struct Case {
        const char *what;
        std::string tail;
    };
    // The counts given to std::string must match the bytes written. The carriage return literal is
    // split in two because a hex escape would otherwise take in the zeros after it.
    const Case cases[] = {
        {"a run of 40 zeros", std::string(40, '0')},
        {"runs of blanks between features", "abc" + std::string(17, ' ') + "x00" + "00" + "y"},
        {"short runs", "00x  y0 0"},
        {"separators and escaped bytes", std::string("#&\x0A\x0D\xFC\xFD\xFE\xFF\x31z", 10)},
        {"a literal carriage return among zeros", std::string("000\x0D"
                                                              "000",
                                                              7)},
        {"the whole tail as one run", std::string(225, '0')},
    };
    for (const Case &c : cases) {
        // "v0" and 28 ones fill the 30-character code field exactly, so the tail under test starts
        // at the first character that has to be packed. The longest tail, 225, gives a code of 255
        // and leaves one blank.
        const std::string code = std::string("v0") + std::string(28, '1') + c.tail;
        const RecordBytes bytes = Packed("go", "aller#", {{141, 1}}, code);
        UnpackedEntry entry{};
        ASSERT_EQ(UnpackEntry(bytes.View(), entry), UnpackResult::Unpacked) << c.what;
        std::string expected = code + std::string(256 - code.size(), ' ');
        EXPECT_EQ(CodeOf(entry), expected) << c.what;
        // Packing marks the entry through its form code; unpacking must give back the 1 that went
        // in.
        EXPECT_EQ(entry.pairs[0].formCode, 1) << c.what;
        EXPECT_STREQ(entry.translation, "aller#") << c.what;
    }
}

TEST(PackedEntry, APlainEntryIsCopiedAsItStands) {
    // Bytes of 252 and up in the text do not make an entry packed; its form code does.
    const std::string text = "a\xFC\xFD\xFE\xFF#b#";
    const RecordBytes bytes("word", "n00a", {{1, 14999}}, text);
    UnpackedEntry entry{};
    ASSERT_EQ(UnpackEntry(bytes.View(), entry), UnpackResult::Plain);
    EXPECT_EQ(std::string(entry.translation), text);
    // 14999 lies just below the marked form codes: the mark adds 15000, so 15002 stands for a
    // marked 2.
    EXPECT_EQ(entry.pairs[0].formCode, 14999);
    EXPECT_EQ(CodeOf(entry), "n00a" + std::string(252, ' '));
}

// With no pair there is no form code to carry the mark, whatever bytes the text holds.
TEST(PackedEntry, AnEntryWithoutPairsIsPlain) {
    const RecordBytes bytes("x", "", {}, "\x0A\x0A#");
    UnpackedEntry entry{};
    EXPECT_EQ(UnpackEntry(bytes.View(), entry), UnpackResult::Plain);
}

TEST(PackedEntry, MalformedRecordsStopBeforeCopyingTheFault) {
    // A translation has to end in '#'. This one does not, and neither does the empty one below.
    RecordBytes noHash("word", "n", {{1, 1}}, "chat");
    UnpackedEntry entry{};
    EXPECT_EQ(UnpackEntry(noHash.View(), entry), UnpackResult::Malformed);
    EXPECT_STREQ(entry.translation, "");

    RecordBytes longHead("word", "n", {{1, 1}}, "chat#");
    longHead.headword[0] = 128; // the length byte and 128 characters do not fit 128 bytes
    // The same entry is used again, so the headword must read empty whatever the call before left
    // there.
    EXPECT_EQ(UnpackEntry(longHead.View(), entry), UnpackResult::Malformed);
    EXPECT_STREQ(entry.headword, "");

    RecordBytes empty("word", "n", {{1, 1}}, "");
    EXPECT_EQ(UnpackEntry(empty.View(), entry), UnpackResult::Malformed);
}

// A record with the mark on its last pair and the given text.
RecordBytes Marked(const std::string &text) {
    return RecordBytes("bad", "n00a", {{1, 15002}}, text);
}

TEST(PackedEntry, ADamagedTrailerKeepsThePlainCopyWithTheMarkTakenOff) {
    const std::string zeros(1, '\xFC'); // coded 0
    struct Case {
        const char *what;
        std::string text;
    };
    const Case cases[] = {
        {"too short for a trailer", "#"},
        {"region longer than the text", "chat" + zeros + "\x7F#"},
        {"region shorter than its trailer", "chat" + zeros + "\x01#"},
        {"more than 64 pairs", "chat\x40\x04#"},
        {"an overflow count past the region", "chat\xFD\x50xy\x01\x05#"},
        {"an escape at the end of the region", "chat\x0A\x01\x03#"},
        {"a run past the code tail", "chat\x0D\xE3" + zeros + "\x04#"},
        {"a run without its count", "chat\x0D" + zeros + "\x03#"},
    };
    // A bad trailer still yields a usable entry: the text keeps the region's bytes, the code is
    // the 30-character field padded with blanks, and form code 15002 comes back as 2. The run case
    // fails by one: 0xE3 is 227, and the tail has 256 - 30 = 226 characters.
    for (const Case &c : cases) {
        const RecordBytes bytes = Marked(c.text);
        UnpackedEntry entry{};
        ASSERT_EQ(UnpackEntry(bytes.View(), entry), UnpackResult::BadTrailer) << c.what;
        EXPECT_EQ(std::string(entry.translation), c.text) << c.what;
        EXPECT_EQ(entry.pairs[0].formCode, 2) << c.what;
        EXPECT_EQ(entry.pairs[1].paradigm, 0) << c.what;
        EXPECT_EQ(CodeOf(entry), "n00a" + std::string(252, ' ')) << c.what;
    }
}

TEST(PackedEntry, PackingRefusesWhatTheRecordCannotCarry) {
    PackedRecord record;
    EXPECT_NE(PackEntry("a#b#", {{{1, 1}, {0, 0}}}, std::string(40, '1'), record), "");
    // The mark must fit a signed 16-bit form code: 17768 + 15000 = 32768 is one too many, while
    // 17767 at the end of this test gives 32767 and packs.
    EXPECT_NE(PackEntry("a#", {{{1, 17768}}}, std::string(40, '1'), record), "");
    EXPECT_NE(PackEntry("a#b", {{{1, 1}}}, "x", record), "");
    EXPECT_NE(PackEntry("a#", {{{1, 1}, {2, 2}}}, "x", record), "");
    // Three parts match three pairs, so length alone is at fault: 61 + 61 + 21 = 143 characters
    // against the 127 the field holds.
    const std::string longText =
        std::string(60, 'a') + "#" + std::string(60, 'b') + "#" + std::string(20, 'c') + "#";
    EXPECT_NE(PackEntry(longText, {{{1, 1}, {1, 2}, {1, 3}}}, std::string(40, '1'), record), "");
    EXPECT_EQ(PackEntry("a#", {{{1, 17767}}}, std::string(40, '1'), record), "");
}

// The limits are the record's own fields, 30 code characters and ten pairs: four characters after
// trimming with 10 parts fit, while 31 characters or 11 parts do not.
TEST(PackedEntry, NeedsPackingCountsPartsAndCodeWithoutTrailingBlanks) {
    EXPECT_FALSE(EntryNeedsPacking("n00a" + std::string(200, ' '), 10));
    EXPECT_TRUE(EntryNeedsPacking(std::string(31, '0'), 1));
    EXPECT_TRUE(EntryNeedsPacking("n", 11));
}

TEST(PackedEntry, CodedBytesHoldNoSeparator) {
    std::vector<std::uint8_t> out;
    // An int counter is needed: a std::uint8_t would wrap from 255 to 0 and never end the loop.
    for (int v = 0; v < 256; ++v)
        PutCodedByte(out, static_cast<std::uint8_t>(v));
    for (const std::uint8_t b : out) {
        EXPECT_NE(b, 0);
        EXPECT_NE(b, '&');
        EXPECT_NE(b, '#');
    }
    // Coding all 256 values costs four extra bytes in total.
    EXPECT_EQ(out.size(), 256u + 4u);
}

} // namespace
} // namespace tvformats
