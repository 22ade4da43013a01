// Little-endian fields of the data files, read from a byte span and written to a byte
// vector. The readers take an offset that the caller has checked against the span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tvformats {

using Bytes = std::span<const std::uint8_t>;

inline std::int16_t GetInt16(Bytes bytes, std::size_t at) {
    return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline void PutInt16(std::vector<std::uint8_t> &out, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    out.push_back(static_cast<std::uint8_t>(bits >> 8));
}

// A length-prefixed text field of `field` bytes: the length byte, the text, unused bytes.
// The length byte is taken as far as the field reaches.
std::string_view GetPrefixed(Bytes bytes, std::size_t at, int field);
// Writes the field: the length byte, the text cut to field - 1 bytes, zeros.
void PutPrefixed(std::vector<std::uint8_t> &out, std::string_view text, int field);

} // namespace tvformats
