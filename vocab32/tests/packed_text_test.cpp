#include "vocab32/packed_text.h"

#include "tvdata/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vocab32 {
namespace {

CodeTable TableOf(const char (&chars)[16]) {
    CodeTable table{};
    for (int k = 0; k < kCodeTableSize; ++k) {
        table[k] = static_cast<std::uint8_t>(chars[k]);
    }
    return table;
}

const CodeTable kTable = TableOf("etaoinshrdlucmf");

std::span<const std::uint8_t> Bytes(const std::string &s) {
    return {reinterpret_cast<const std::uint8_t *>(s.data()), s.size()};
}

TEST(WordBucketTest, XorThenRotateLeftWithin16Bits) {
    struct Case {
        const char *word;
        std::uint16_t bucket;
    };
    // "ab": 0x61 -> 0xC2; 0xC2 ^ 0x62 = 0xA0 -> 0x140.
    // 0x80 0x80 ...: the high bit leaves bit 15 and comes back as bit 0.
    constexpr Case kCases[] = {
        {"a", 194},
        {"ab", 320},
        {"", 0},
        {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 21675 % 15626},
    };
    for (const Case &c : kCases) {
        EXPECT_EQ(WordBucket(c.word), c.bucket) << c.word;
    }
}

TEST(WordBucketTest, AgreesWithTheBuilderAndStaysBelowTheBucketCount) {
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::string word(1 + random() % 40, ' ');
        for (char &c : word) {
            c = static_cast<char>(1 + random() % 255);
        }
        const std::uint16_t bucket = WordBucket(Bytes(word));
        ASSERT_LT(bucket, kBucketCount);
        ASSERT_EQ(bucket, tvdata::BucketOf(word)) << i;
    }
}

TEST(PackedTextTest, PackingCostsAndPadding) {
    struct Case {
        std::string text;
        std::vector<std::uint8_t> packed;
    };
    const Case kCases[] = {
        {"", {}},
        {"et", {0x10}},
        {"eta", {0x10, 0xF2}}, // odd: closed by the padding nibble 15
        {"X", {0x8F, 0xF5}},   // absent: 15, low half 8, high half 5, padding
        {"eX", {0xF0, 0x58}},  // 0, 15, 8, 5
        {"ff", {0xEE}},
    };
    for (const Case &c : kCases) {
        std::vector<std::uint8_t> out(8, 0xAA);
        const std::size_t n = PackText(kTable, Bytes(c.text), out);
        out.resize(n);
        EXPECT_EQ(out, c.packed) << c.text;
        std::vector<std::uint8_t> text(64);
        const std::size_t m = UnpackText(kTable, c.packed, text);
        EXPECT_EQ(std::string(text.begin(), text.begin() + m), c.text);
        EXPECT_EQ(c.packed, tvdata::Pack(tvdata::Table(kTable), c.text)) << c.text;
    }
}

TEST(PackedTextTest, PackRefusesAnOutputThatIsTooSmall) {
    std::vector<std::uint8_t> out(1);
    EXPECT_EQ(PackText(kTable, Bytes("eta"), out), 0u);
    EXPECT_EQ(PackText(kTable, Bytes("et"), out), 1u);
}

TEST(PackedTextTest, UnpackNeverWritesPastItsOutput) {
    // 255 bytes of table characters decode to 510 characters.
    const std::vector<std::uint8_t> packed(255, 0x21);
    struct Case {
        std::size_t capacity;
        std::size_t written;
    };
    constexpr Case kCases[] = {{255, 255}, {30, 30}, {0, 0}, {600, 510}};
    for (const Case &c : kCases) {
        std::vector<std::uint8_t> out(c.capacity + 1, 0x55);
        const std::size_t n = UnpackText(kTable, packed, std::span(out.data(), c.capacity));
        EXPECT_EQ(n, c.written) << c.capacity;
        EXPECT_EQ(out[c.capacity], 0x55) << "written past the output of " << c.capacity;
        if (n >= 2) {
            EXPECT_EQ(out[0], 't');
            EXPECT_EQ(out[1], 'a');
        }
    }
}

TEST(PackedTextTest, AnEscapeAtTheEndEndsTheText) {
    std::vector<std::uint8_t> out(8);
    // e, e, then an escape whose byte is cut off after one nibble.
    const std::vector<std::uint8_t> cut = {0x00, 0x3F};
    EXPECT_EQ(UnpackText(kTable, cut, out), 2u);
    // An escape as the very last nibble is padding.
    const std::vector<std::uint8_t> padded = {0xF0};
    EXPECT_EQ(UnpackText(kTable, padded, out), 1u);
}

// UnpackText against a decoder that reads one nibble at a time, on random
// packed bytes (escapes at even and odd nibbles, an escape cut off at the
// end, runs of whole table bytes) and every output size up to past the
// longest text: the same characters, the same count, nothing written past
// the output.
TEST(PackedTextTest, UnpackAgreesWithANibbleByNibbleDecoder) {
    const auto reference = [](std::span<const std::uint8_t> packed, std::size_t limit) {
        std::vector<std::uint8_t> out;
        const std::size_t nibbles = packed.size() * 2;
        auto nibble = [&](std::size_t i) {
            return static_cast<std::uint8_t>(i % 2 == 0 ? packed[i / 2] & 0x0F
                                                        : packed[i / 2] >> 4);
        };
        std::size_t i = 0;
        while (i < nibbles && out.size() < limit) {
            const std::uint8_t n = nibble(i++);
            if (n != kEscapeNibble) {
                out.push_back(kTable[n]);
                continue;
            }
            if (i + 2 > nibbles) {
                break;
            }
            const std::uint8_t low = nibble(i++);
            const std::uint8_t high = nibble(i++);
            out.push_back(static_cast<std::uint8_t>(low | (high << 4)));
        }
        return out;
    };
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> packed(random() % 20);
        for (std::uint8_t &byte : packed) {
            // Half the bytes two table characters, the others anything.
            byte = static_cast<std::uint8_t>(
                random() % 2 == 0 ? (random() % 15) | ((random() % 15) << 4) : random() % 256);
        }
        for (std::size_t limit = 0; limit <= packed.size() * 2 + 1; ++limit) {
            const std::vector<std::uint8_t> want = reference(packed, limit);
            std::vector<std::uint8_t> out(limit + 1, 0xA5);
            const std::size_t n = UnpackText(kTable, packed, std::span(out.data(), limit));
            ASSERT_EQ(n, want.size()) << "round " << round << ", output of " << limit;
            EXPECT_TRUE(std::equal(want.begin(), want.end(), out.begin()))
                << "round " << round << ", output of " << limit;
            EXPECT_EQ(out[limit], 0xA5) << "written past the output of " << limit;
        }
    }
}

// Random packed texts against UnpackText, the one decoder every lookup
// agrees with: the packed comparison (PackedEquals, for texts that
// IsCanonicalPacking accepts) and the decoding one (UnpackedEquals) must say
// "equal" exactly when the decoded text is the word. The table holds 'e'
// twice, so that a text packed with the second 'e' decodes the same but is
// not packed as PackText packs it.
TEST(PackedTextTest, PackedAndDecodingComparisonsAgreeWithUnpackText) {
    const CodeTable table = TableOf("etaoinshrdlucme");
    const PackIndex index(table);
    std::mt19937 random(51);
    // Nibbles mostly of the table, some escapes with a random byte after them.
    auto randomPacked = [&] {
        std::vector<std::uint8_t> nibbles;
        const std::size_t count = random() % 24;
        while (nibbles.size() < count) {
            if (random() % 6 == 0) {
                const std::uint8_t c = static_cast<std::uint8_t>(random() % 256);
                nibbles.insert(nibbles.end(), {kEscapeNibble, static_cast<std::uint8_t>(c & 0x0F),
                                               static_cast<std::uint8_t>(c >> 4)});
            } else {
                nibbles.push_back(static_cast<std::uint8_t>(random() % 15));
            }
        }
        if (random() % 3 == 0 || nibbles.size() % 2 != 0) {
            nibbles.push_back(kEscapeNibble);
        }
        std::vector<std::uint8_t> packed((nibbles.size() + 1) / 2, 0);
        for (std::size_t i = 0; i < nibbles.size(); ++i) {
            packed[i / 2] |= static_cast<std::uint8_t>(nibbles[i] << (i % 2 == 0 ? 0 : 4));
        }
        return packed;
    };
    int canonical = 0;
    int other = 0;
    int equal = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::vector<std::uint8_t> packed = randomPacked();
        std::vector<std::uint8_t> decoded(kMaxPackedTextLength);
        decoded.resize(UnpackText(table, packed, decoded));
        // Decoding character by character hands what UnpackText writes, for any output size.
        for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{2},
                                        std::size_t{5}, kMaxPackedTextLength}) {
            std::vector<std::uint8_t> cut(limit);
            cut.resize(UnpackText(table, packed, cut));
            std::vector<std::uint8_t> handed;
            const std::size_t count =
                ForEachUnpacked(table, packed, limit, [&](std::size_t at, std::uint8_t c) {
                    EXPECT_EQ(at, handed.size());
                    handed.push_back(c);
                    return true;
                });
            ASSERT_EQ(handed, cut) << i << " limit " << limit;
            ASSERT_EQ(count, cut.size()) << i;
        }
        // The decoded text itself, or one changed a little.
        std::vector<std::uint8_t> word = decoded;
        switch (random() % 4) {
        case 0:
            break;
        case 1:
            if (!word.empty()) {
                word[random() % word.size()] = static_cast<std::uint8_t>("ex\xE9"[random() % 3]);
            }
            break;
        case 2:
            if (!word.empty()) {
                word.pop_back();
            }
            break;
        default:
            word.push_back('e');
            break;
        }
        const bool same = word == decoded;
        equal += same ? 1 : 0;
        ASSERT_EQ(UnpackedEquals(table, packed, kMaxPackedTextLength, word), same) << i;
        std::vector<std::uint8_t> repacked(64, 0);
        repacked.resize(PackText(index, word, repacked));
        std::vector<std::uint8_t> byTable(64, 0);
        byTable.resize(PackText(table, word, byTable));
        ASSERT_EQ(repacked, byTable) << i;
        ASSERT_EQ(PackedEquals(index, word, packed), repacked == packed) << i;
        if (IsCanonicalPacking(table, index, packed)) {
            ++canonical;
            ASSERT_EQ(PackedEquals(index, word, packed), same) << i;
        } else {
            ++other;
            ASSERT_FALSE(PackedEquals(index, decoded, packed)) << i;
        }
    }
    // Each kind came up often.
    EXPECT_GT(canonical, 1000);
    EXPECT_GT(other, 1000);
    EXPECT_GT(equal, 1000);
}

} // namespace
} // namespace vocab32
