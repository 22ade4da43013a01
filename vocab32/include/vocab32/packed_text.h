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

// Hands the characters of a packed text, decoded as UnpackText decodes them
// into an output of limit characters, to emit(position, character), one by
// one, until the text ends, limit characters have been handed, or emit
// answers false. The result is the number of characters handed (the refused
// one included).
template <class Emit>
std::size_t ForEachUnpacked(const CodeTable &table, std::span<const std::uint8_t> packed,
                            std::size_t limit, Emit emit) {
    const std::uint8_t *bytes = packed.data();
    const std::size_t nibbleCount = packed.size() * 2;
    auto nibble = [bytes](std::size_t i) -> std::uint8_t {
        const std::uint8_t byte = bytes[i / 2];
        return (i % 2 == 0) ? (byte & 0x0F) : (byte >> 4);
    };
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < nibbleCount && written < limit) {
        // Most bytes hold two characters of the table: both go at once.
        if (i % 2 == 0 && limit - written >= 2) {
            const std::uint8_t byte = bytes[i / 2];
            const std::uint8_t low = byte & 0x0F;
            const std::uint8_t high = byte >> 4;
            if (low != kEscapeNibble && high != kEscapeNibble) {
                i += 2;
                written += 2;
                if (!emit(written - 2, table[low])) {
                    return written - 1;
                }
                if (!emit(written - 1, table[high])) {
                    return written;
                }
                continue;
            }
        }
        const std::uint8_t n = nibble(i++);
        std::uint8_t c = 0;
        if (n != kEscapeNibble) {
            c = table[n];
        } else {
            // An escape without two nibbles after it is the padding of an odd stream.
            if (i + 2 > nibbleCount) {
                break;
            }
            const std::uint8_t low = nibble(i++);
            const std::uint8_t high = nibble(i++);
            c = static_cast<std::uint8_t>(low | (high << 4));
        }
        ++written;
        if (!emit(written - 1, c)) {
            break;
        }
    }
    return written;
}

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
