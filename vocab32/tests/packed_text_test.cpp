#include "vocab32/packed_text.h"

#include "tvdata/layout.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace vocab32
