/*
 * Holds the byte-level helpers of the table files: 16-bit and 32-bit values stored low byte first,
 * a word hash, and a text codec that works in 4-bit units. The Put functions append to a growing
 * buffer, while SetU32 overwrites four bytes that must already exist. The readers do not check
 * bounds, so callers have to make sure the bytes are there. Pack and Unpack need the same table to
 * give the text back.
 */
#include "tvdata/layout.h"

namespace tvdata {

void PutU8(std::vector<std::uint8_t> &out, std::uint8_t value) {
    out.push_back(value);
}

void PutU16(std::vector<std::uint8_t> &out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t> &out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
    }
}

void SetU32(std::vector<std::uint8_t> &out, std::size_t offset, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) {
        out[offset + k] = static_cast<std::uint8_t>((value >> (8 * k)) & 0xFF);
    }
}

std::uint16_t GetU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::uint32_t GetU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k) {
        value = (value << 8) | bytes[offset + k];
    }
    return value;
}

std::uint16_t BucketOf(std::string_view word) {
    unsigned h = 0;
    for (const char c : word) {
        h ^= static_cast<unsigned char>(c);
        // Rotates the 16-bit value left by one bit. The mask drops what moves past bit 15, which
        // the right shift has already brought round to bit 0.
        h = ((h << 1) | (h >> 15)) & 0xFFFF;
    }
    return static_cast<std::uint16_t>(h % kBuckets);
}

std::vector<std::uint8_t> Pack(const Table &table, std::string_view text) {
    std::vector<std::uint8_t> nibbles;
    for (const char ch : text) {
        const auto c = static_cast<std::uint8_t>(ch);
        int index = -1;
        for (int k = 0; k < kTableSize; ++k) {
            if (table[k] == c) {
                index = k;
                break;
            }
        }
        if (index >= 0) {
            nibbles.push_back(static_cast<std::uint8_t>(index));
        } else {
            // 15 announces a character outside the table, followed by its low and then its high
            // half: 0x41 becomes 15, 1, 4.
            nibbles.push_back(15);
            nibbles.push_back(c & 0x0F);
            nibbles.push_back(c >> 4);
        }
    }
    if (nibbles.size() % 2 != 0) {
        // Fills the last byte. Those four units pack to 0x1F 0xF4, and Unpack takes a 15 with
        // fewer than two units after it as the end.
        nibbles.push_back(15);
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < nibbles.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(nibbles[i] | (nibbles[i + 1] << 4)));
    }
    return bytes;
}

std::string Unpack(const Table &table, std::span<const std::uint8_t> packed) {
    std::vector<std::uint8_t> nibbles;
    for (const std::uint8_t b : packed) {
        nibbles.push_back(b & 0x0F);
        nibbles.push_back(b >> 4);
    }
    std::string text;
    for (std::size_t i = 0; i < nibbles.size();) {
        const std::uint8_t n = nibbles[i++];
        if (n < 15) {
            text += static_cast<char>(table[n]);
        } else if (i + 2 <= nibbles.size()) {
            text += static_cast<char>(nibbles[i] | (nibbles[i + 1] << 4));
            i += 2;
        } else {
            break;
        }
    }
    return text;
}

} // namespace tvdata
