#include "vocab32/packed_text.h"

#include "vocab32/byte_order.h"

#include <algorithm>
#include <cstring>

namespace vocab32 {

std::uint16_t WordBucket(std::span<const std::uint8_t> word) {
    std::uint16_t h = 0;
    for (const std::uint8_t b : word) {
        h = static_cast<std::uint16_t>(h ^ b);
        h = static_cast<std::uint16_t>((h << 1) | (h >> 15));
    }
    return static_cast<std::uint16_t>(h % kBucketCount);
}

std::uint16_t WordBucket(const char *word) {
    if (word == nullptr) {
        return 0;
    }
    return WordBucket(std::span(reinterpret_cast<const std::uint8_t *>(word), std::strlen(word)));
}

std::size_t UnpackText(const CodeTable &table, std::span<const std::uint8_t> packed,
                       std::span<std::uint8_t> output) {
    // The walk of ForEachUnpacked written out byte by byte: at the top of the
    // loop the next nibble is the low half of bytes[b]. An escape in a low
    // half takes the high half and the next byte's low half, so the walk goes
    // on in that byte's high half; an escape in a high half is followed by a
    // whole byte, the character itself.
    std::uint8_t *out = output.data();
    const std::size_t limit = output.size();
    const std::uint8_t *bytes = packed.data();
    const std::size_t byteCount = packed.size();
    std::size_t b = 0;
    std::size_t written = 0;
    while (b < byteCount && written < limit) {
        const std::uint8_t byte = bytes[b];
        const std::uint8_t low = byte & 0x0F;
        std::uint8_t high = byte >> 4;
        if (low != kEscapeNibble) {
            out[written++] = table[low];
            if (written == limit) {
                break;
            }
            if (high != kEscapeNibble) {
                out[written++] = table[high];
                ++b;
                continue;
            }
        } else {
            // An escape without two nibbles after it is the padding of an odd stream.
            if (b + 1 >= byteCount) {
                break;
            }
            out[written++] = static_cast<std::uint8_t>(high | (bytes[b + 1] << 4));
            ++b;
            if (written == limit) {
                break;
            }
            high = bytes[b] >> 4;
            if (high != kEscapeNibble) {
                out[written++] = table[high];
                ++b;
                continue;
            }
        }
        // An escape in the high half of bytes[b].
        if (b + 1 >= byteCount) {
            break;
        }
        out[written++] = bytes[b + 1];
        b += 2;
    }
    return written;
}

bool UnpackedEquals(const CodeTable &table, std::span<const std::uint8_t> packed, std::size_t limit,
                    std::span<const std::uint8_t> text) {
    // Each packed byte holds at most two characters: a longer text cannot match.
    if (text.size() > limit || text.size() > packed.size() * 2) {
        return false;
    }
    const std::uint8_t *want = text.data();
    const std::size_t size = text.size();
    bool same = true;
    // One character more than the text shows whether the packed text goes on.
    const std::size_t n = ForEachUnpacked(table, packed, std::min(limit, size + 1),
                                          [&](std::size_t at, std::uint8_t c) {
                                              same = at < size && want[at] == c;
                                              return same;
                                          });
    return same ? n == size : false;
}

std::size_t PackText(const CodeTable &table, std::span<const std::uint8_t> text,
                     std::span<std::uint8_t> output) {
    std::size_t nibbles = 0;
    auto put = [&](std::uint8_t n) {
        const std::size_t byte = nibbles / 2;
        if (nibbles % 2 == 0) {
            output[byte] = n;
        } else {
            output[byte] = static_cast<std::uint8_t>(output[byte] | (n << 4));
        }
        ++nibbles;
    };
    // Worst case first: every character may need three nibbles.
    std::size_t needed = 0;
    for (const std::uint8_t c : text) {
        bool inTable = false;
        for (const std::uint8_t t : table) {
            inTable = inTable || t == c;
        }
        needed += inTable ? 1 : 3;
    }
    if ((needed + 1) / 2 > output.size()) {
        return 0;
    }
    for (const std::uint8_t c : text) {
        int index = -1;
        for (int k = 0; k < kCodeTableSize && index < 0; ++k) {
            if (table[k] == c) {
                index = k;
            }
        }
        if (index >= 0) {
            put(static_cast<std::uint8_t>(index));
        } else {
            put(kEscapeNibble);
            put(c & 0x0F);
            put(c >> 4);
        }
    }
    if (nibbles % 2 != 0) {
        put(kEscapeNibble);
    }
    return nibbles / 2;
}

PackIndex::PackIndex(const CodeTable &table) : PackIndex() {
    // From the last position to the first, so that the first one stays.
    for (int k = kCodeTableSize - 1; k >= 0; --k) {
        nibble[table[static_cast<std::size_t>(k)]] = static_cast<std::uint8_t>(k);
    }
}

namespace {

// Hands the bytes that PackText writes for the text to sink, up to four at a
// time as a little-endian number with their count; sink answers false to
// stop, and so does the result.
template <class Sink>
bool ForEachPackedGroup(const PackIndex &index, std::span<const std::uint8_t> text, Sink sink) {
    std::uint64_t nibbles = 0;
    unsigned bits = 0;
    for (const std::uint8_t c : text) {
        const std::uint64_t n = index.nibble[c];
        if (n != kEscapeNibble) {
            nibbles |= n << bits;
            bits += 4;
        } else {
            // The escape, then the character's low and high half.
            nibbles |= (n | (std::uint64_t{c} << 4)) << bits;
            bits += 12;
        }
        if (bits >= 32) {
            if (!sink(static_cast<std::uint32_t>(nibbles), 4)) {
                return false;
            }
            nibbles >>= 32;
            bits -= 32;
        }
    }
    if (bits % 8 != 0) {
        nibbles |= std::uint64_t{kEscapeNibble} << bits;
        bits += 4;
    }
    return bits == 0 || sink(static_cast<std::uint32_t>(nibbles), bits / 8);
}

} // namespace

std::size_t PackText(const PackIndex &index, std::span<const std::uint8_t> text,
                     std::span<std::uint8_t> output) {
    std::size_t size = 0;
    const bool fits = ForEachPackedGroup(index, text, [&](std::uint32_t group, unsigned count) {
        if (count > output.size() - size) {
            return false;
        }
        for (unsigned k = 0; k < count; ++k) {
            output[size++] = static_cast<std::uint8_t>(group >> (8 * k));
        }
        return true;
    });
    return fits ? size : 0;
}

bool PackedEquals(const PackIndex &index, std::span<const std::uint8_t> text,
                  std::span<const std::uint8_t> packed) {
    const std::uint8_t *bytes = packed.data();
    std::size_t at = 0;
    const bool same = ForEachPackedGroup(index, text, [&](std::uint32_t group, unsigned count) {
        if (count > packed.size() - at) {
            return false;
        }
        std::uint32_t stored = 0;
        if (count == 4) {
            stored = LoadU32(bytes + at);
        } else {
            for (unsigned k = 0; k < count; ++k) {
                stored |= static_cast<std::uint32_t>(bytes[at + k]) << (8 * k);
            }
        }
        at += count;
        return stored == group;
    });
    return same && at == packed.size();
}

bool IsCanonicalPacking(const CodeTable &table, const PackIndex &index,
                        std::span<const std::uint8_t> packed) {
    // Room for one character more than a decoded text holds: a text that
    // fills it was cut.
    std::array<std::uint8_t, kMaxPackedTextLength + 1> text;
    const std::size_t length = UnpackText(table, packed, text);
    return length <= kMaxPackedTextLength &&
           PackedEquals(index, std::span(text.data(), length), packed);
}

} // namespace vocab32
