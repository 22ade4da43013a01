// Decoding UTF-8, shared by the compile-time OEM literals and the platform's run-time text
// conversions, so that both accept exactly the same byte sequences.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Decodes one character at pos and moves pos past it; false (pos unchanged) when the bytes
// there are not a well-formed, shortest UTF-8 sequence of a scalar value.
template <typename Char>
constexpr bool DecodeUtf8Units(std::basic_string_view<Char> text, std::size_t &pos,
                               char32_t &c) noexcept {
    if (pos >= text.size()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t extra = 0;
    char32_t minimum = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        c = lead;
        ++pos;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return false;
    }
    if (text.size() - pos <= extra) {
        return false;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return false;
    }
    c = value;
    pos += extra + 1;
    return true;
}

constexpr bool DecodeUtf8(std::string_view text, std::size_t &pos, char32_t &c) noexcept {
    return DecodeUtf8Units(text, pos, c);
}

} // namespace platform
