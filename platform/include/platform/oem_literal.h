// Readable Russian and French literals for the engines' 8-bit text, converted at compile time.
//
//   constexpr auto ne = platform::oem866("не");   // the bytes 0xAD 0xA5
//   constexpr auto ete = platform::oem850("été"); // the bytes 0x82 0x74 0x82
//
// The literal is UTF-8; the result holds its bytes in code page 866 or 850 with a zero after
// them. A character the code page does not have, or a literal that is not valid UTF-8, is a
// compile error. Code page 850 is the handheld's variant: the DOS table with five of its
// box-drawing positions reused for œ (0xB3), Œ (0xB4), … (0xC1), ‡ (0xC5) and € (0xC8).
#pragma once

#include "platform/utf8.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

// The characters of bytes 0x80..0xFF; bytes below 0x80 are ASCII.
inline constexpr std::array<char16_t, 128> kCp866High = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // 0x80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // 0x88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // 0x90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // 0x98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // 0xA0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, // 0xB0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, // 0xC8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, // 0xD0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, // 0xD8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // 0xE0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // 0xE8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, // 0xF0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0, // 0xF8
};

inline constexpr std::array<char16_t, 128> kCp850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // 0xA8
    0x2591, 0x2592, 0x2593, 0x0153, 0x0152, 0x00C1, 0x00C2, 0x00C0, // 0xB0: œ Œ
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, // 0xB8
    0x2514, 0x2026, 0x252C, 0x251C, 0x2500, 0x2021, 0x00E3, 0x00C3, // 0xC0: … ‡
    0x20AC, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, // 0xC8: €
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0, // 0xF8
};

// The byte of character c in a code page, or -1 when the page lacks it.
constexpr int OemByteOf(const std::array<char16_t, 128> &high, char32_t c) noexcept {
    if (c < 0x80) {
        return static_cast<int>(c);
    }
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (high[i] == c) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// A converted literal: at most Capacity - 1 bytes and a zero after them.
template <std::size_t Capacity> class OemString {
public:
    constexpr const char *data() const noexcept { return bytes_.data(); }
    constexpr std::size_t size() const noexcept { return length_; }
    constexpr bool empty() const noexcept { return length_ == 0; }
    constexpr unsigned char operator[](std::size_t i) const noexcept {
        return static_cast<unsigned char>(bytes_[i]);
    }
    constexpr std::string_view view() const noexcept { return {bytes_.data(), length_}; }
    constexpr operator std::string_view() const noexcept { return view(); }

    constexpr void push_back(char byte) noexcept { bytes_[length_++] = byte; }

private:
    std::array<char, Capacity> bytes_{};
    std::size_t length_ = 0;
};

namespace detail {

// Not constexpr: reaching it during constant evaluation is the compile error.
inline void OemLiteralError(const char *) {}

template <typename Char, std::size_t N>
constexpr OemString<N> ConvertToOem(const Char (&text)[N], const std::array<char16_t, 128> &high) {
    OemString<N> out;
    const std::basic_string_view<Char> view(text, N - 1); // without the terminating zero
    std::size_t i = 0;
    while (i < view.size()) {
        char32_t c = 0;
        if (!DecodeUtf8Units(view, i, c)) {
            OemLiteralError("the literal is not valid UTF-8");
        }
        const int byte = OemByteOf(high, c);
        if (byte < 0) {
            OemLiteralError("the code page has no such character");
        }
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

} // namespace detail

template <std::size_t N> consteval OemString<N> oem866(const char (&text)[N]) {
    return detail::ConvertToOem(text, kCp866High);
}
template <std::size_t N> consteval OemString<N> oem866(const char8_t (&text)[N]) {
    return detail::ConvertToOem(text, kCp866High);
}
template <std::size_t N> consteval OemString<N> oem850(const char (&text)[N]) {
    return detail::ConvertToOem(text, kCp850High);
}
template <std::size_t N> consteval OemString<N> oem850(const char8_t (&text)[N]) {
    return detail::ConvertToOem(text, kCp850High);
}

// The same conversion for consteval helpers of our own that take the literal as a parameter
// and convert it there (clang 14 refuses an immediate call on such a parameter). Only for use
// during constant evaluation: a bad literal is a compile error there and nothing at run time.
template <std::size_t N> constexpr OemString<N> Oem866Text(const char (&text)[N]) {
    return detail::ConvertToOem(text, kCp866High);
}

} // namespace platform
