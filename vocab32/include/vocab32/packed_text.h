// Hashing of headwords to buckets and the nibble packing of dictionary texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vocab32 {

inline constexpr int kBucketCount = 15626;
inline constexpr int kCodeTableSize = 15;
inline constexpr std::uint8_t kEscapeNibble = 15;

using CodeTable = std::array<std::uint8_t, kCodeTableSize>;

// Bucket (below kBucketCount) of a word, hashed byte by byte as passed.
std::uint16_t WordBucket(std::span<const std::uint8_t> word);
std::uint16_t WordBucket(const char *word);

// Decodes n packed bytes; writes at most output.size() characters and no
// terminator. The result is the number of characters written.
std::size_t UnpackText(const CodeTable &table, std::span<const std::uint8_t> packed,
                       std::span<std::uint8_t> output);

// True when the packed text, decoded as UnpackText does into an output of
// limit characters, gives exactly the text. Decoding stops at the first
// character that differs.
bool UnpackedEquals(const CodeTable &table, std::span<const std::uint8_t> packed, std::size_t limit,
                    std::span<const std::uint8_t> text);

// Packs the characters into nibbles (low half first); writes at most
// output.size() bytes and gives the number written, 0 when the packed form
// does not fit.
std::size_t PackText(const CodeTable &table, std::span<const std::uint8_t> text,
                     std::span<std::uint8_t> output);

// The nibble of each character in a code table (the first position that holds
// it), kEscapeNibble for a character outside the table: packing without a
// search of the table.
struct PackIndex {
    PackIndex() { nibble.fill(kEscapeNibble); }
    explicit PackIndex(const CodeTable &table);

    std::array<std::uint8_t, 256> nibble;
};

// Packs as PackText does with the index's table.
std::size_t PackText(const PackIndex &index, std::span<const std::uint8_t> text,
                     std::span<std::uint8_t> output);

// True when packed holds exactly the bytes that PackText writes for the text;
// compared four bytes at a time as the text is packed, without decoding.
bool PackedEquals(const PackIndex &index, std::span<const std::uint8_t> text,
                  std::span<const std::uint8_t> packed);

// A packed text's bytes are the ones PackText writes for the text they decode
// to (UnpackText into kMaxPackedTextLength characters). Two such texts are
// equal exactly when their bytes are; a text packed another way (a character
// of the table written as an escape, a longer text cut at decoding) is not.
inline constexpr std::size_t kMaxPackedTextLength = 255;
bool IsCanonicalPacking(const CodeTable &table, const PackIndex &index,
                        std::span<const std::uint8_t> packed);

} // namespace vocab32
