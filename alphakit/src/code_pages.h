// The four 8-bit code pages the character tables are built from, as UTF-16
// values, and compile-time encoders that turn readable UTF-8 letter lists into
// their bytes in one of those code pages.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace alphakit {

// A byte with no character in its code page.
inline constexpr char16_t kNoCharacter = 0xFFFE;

// Windows-1252 bytes 0x80 to 0x9F. Besides the five undefined bytes, Ž and ž
// (0x8E, 0x9E) are deliberately left without a value.
inline constexpr std::array<char16_t, 32> kAnsi1252High = {
    0x20AC, 0xFFFE, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFE, 0xFFFE, 0xFFFE, // 88
    0xFFFE, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFE, 0xFFFE, 0x0178, // 98
};

// Windows-1251 bytes 0x80 to 0xBF; 0x88 (the euro sign) is left without a value.
inline constexpr std::array<char16_t, 64> kAnsi1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0xFFFE, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFE, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

// DOS 850, bytes 0x80 to 0xFF, as published.
inline constexpr std::array<char16_t, 128> kOem850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0, // F8
};

// DOS 866, bytes 0x80 to 0xFF, as published.
inline constexpr std::array<char16_t, 128> kOem866High = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0, // F8
};

// A whole 8-bit code page: the UTF-16 value of every byte.
using CodePage = std::array<char16_t, 256>;

struct CodePagePatch {
    std::uint8_t byte;
    char16_t codePoint;
};

// The system's own variant of DOS 850 for the Western languages: characters
// that DOS 850 lacks sit on box-drawing positions.
inline constexpr std::array<CodePagePatch, 5> kWesternOemPatches = {{
    {0xB3, 0x0153}, // œ
    {0xB4, 0x0152}, // Œ
    {0xC1, 0x2026}, // …
    {0xC5, 0x2021}, // ‡
    {0xC8, 0x20AC}, // €
}};

// The English table also places ™ and ® on the first two shade blocks.
inline constexpr std::array<CodePagePatch, 2> kEnglishOemPatches = {{
    {0xB0, 0x2122}, // ™
    {0xB1, 0x00AE}, // ®
}};

enum class CodePageId { Ansi1252, Ansi1251, WesternOem, EnglishOem, Oem866 };

constexpr CodePage MakeCodePage(CodePageId id) {
    CodePage page{};
    for (std::size_t b = 0; b < 0x80; ++b) {
        page[b] = static_cast<char16_t>(b);
    }
    switch (id) {
    case CodePageId::Ansi1252:
        for (std::size_t b = 0x80; b < 0x100; ++b) {
            page[b] = b < 0xA0 ? kAnsi1252High[b - 0x80] : static_cast<char16_t>(b);
        }
        break;
    case CodePageId::Ansi1251:
        for (std::size_t b = 0x80; b < 0x100; ++b) {
            page[b] = b < 0xC0 ? kAnsi1251High[b - 0x80] : static_cast<char16_t>(b + 0x350);
        }
        break;
    case CodePageId::WesternOem:
    case CodePageId::EnglishOem:
        for (std::size_t b = 0x80; b < 0x100; ++b) {
            page[b] = kOem850High[b - 0x80];
        }
        for (const CodePagePatch &patch : kWesternOemPatches) {
            page[patch.byte] = patch.codePoint;
        }
        if (id == CodePageId::EnglishOem) {
            for (const CodePagePatch &patch : kEnglishOemPatches) {
                page[patch.byte] = patch.codePoint;
            }
        }
        break;
    case CodePageId::Oem866:
        for (std::size_t b = 0x80; b < 0x100; ++b) {
            page[b] = kOem866High[b - 0x80];
        }
        break;
    }
    return page;
}

// Decodes one UTF-8 sequence at text[pos] and advances pos past it. Only the
// one- to three-byte forms occur in the letter lists.
constexpr char16_t DecodeUtf8(std::string_view text, std::size_t &pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        pos += 1;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0 && pos + 1 < text.size()) {
        const char16_t u = static_cast<char16_t>(((lead & 0x1F) << 6) | (byte(pos + 1) & 0x3F));
        pos += 2;
        return u;
    }
    if ((lead & 0xF0) == 0xE0 && pos + 2 < text.size()) {
        const char16_t u = static_cast<char16_t>(
            ((lead & 0x0F) << 12) | ((byte(pos + 1) & 0x3F) << 6) | (byte(pos + 2) & 0x3F));
        pos += 3;
        return u;
    }
    throw "malformed UTF-8 in a letter list";
}

// The byte of code point u in the page; a character the page lacks stops
// the compilation of the table that asked for it.
constexpr std::uint8_t EncodeChar(const CodePage &page, char16_t u) {
    for (std::size_t b = 0; b < page.size(); ++b) {
        if (page[b] == u && u != kNoCharacter) {
            return static_cast<std::uint8_t>(b);
        }
    }
    throw "character missing from its code page";
}

// Fixed-capacity byte string produced by EncodeText.
struct ByteList {
    static constexpr std::size_t kCapacity = 128;
    std::array<std::uint8_t, kCapacity> bytes{};
    std::size_t size = 0;

    constexpr std::uint8_t operator[](std::size_t i) const { return bytes[i]; }
};

// The bytes of a UTF-8 text in the given code page, one byte per character.
constexpr ByteList EncodeText(CodePageId id, std::string_view utf8) {
    const CodePage page = MakeCodePage(id);
    ByteList out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (out.size == ByteList::kCapacity) {
            throw "letter list too long";
        }
        out.bytes[out.size++] = EncodeChar(page, DecodeUtf8(utf8, pos));
    }
    return out;
}

} // namespace alphakit
