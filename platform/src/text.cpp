// UTF-8 and UTF-16 conversions and the case folding of the device's file system.
#include "platform/device_root.h"
#include "text_internal.h"

#include <array>

namespace platform {

namespace {

// With step 2 the range holds both cases, and a letter at an even distance from first is the
// upper-case one.
struct FoldRange {
    char32_t first; // first upper-case letter
    char32_t last;
    int step;  // 1: every letter of the range; 2: upper and lower alternate
    int delta; // lower minus upper
};

// Upper-case letters and their lower-case forms, for the scripts the system's languages use.
constexpr std::array<FoldRange, 11> kFoldRanges = {{
    {U'A', U'Z', 1, 32},
    {0x00C0, 0x00D6, 1, 32}, // À..Ö
    {0x00D8, 0x00DE, 1, 32}, // Ø..Þ
    {0x0100, 0x012F, 2, 1},  // Ā..į
    {0x0132, 0x0137, 2, 1},  // Ĳ..ķ
    {0x0139, 0x0148, 2, 1},  // Ĺ..ň
    {0x014A, 0x0177, 2, 1},  // Ŋ..ŷ, Œ among them
    {0x0179, 0x017E, 2, 1},  // Ź..ž
    {0x0391, 0x03AB, 1, 32}, // Greek Α..Ϋ (0x03A2 is unassigned)
    {0x0410, 0x042F, 1, 32}, // Cyrillic А..Я
    {0x0400, 0x040F, 1, 80}, // Ѐ..Џ, Ё among them
}};

} // namespace

// Upper case goes to lower, and lower case comes back unchanged. For example 0x0100 is at distance
// 0 and becomes 0x0101, which is at distance 1 and stays.
char32_t FoldCase(char32_t c) noexcept {
    for (const FoldRange &range : kFoldRanges) {
        if (c >= range.first && c <= range.last &&
            (range.step == 1 || (c - range.first) % 2 == 0)) {
            return c + range.delta;
        }
    }
    // Its lower-case form lies below it, in another block, so no range can hold the pair.
    if (c == 0x0178) { // Ÿ
        return 0x00FF;
    }
    return c;
}

// The caller must pass a valid code point: surrogates and values above 0x10FFFF are not checked.
// The length follows from the value: 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC.
void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsValidUtf8(std::string_view text) noexcept {
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < text.size()) {
        if (!DecodeUtf8(text, pos, c)) {
            return false;
        }
    }
    return true;
}

// On ill-formed input returns false, with out holding what was converted up to that point.
bool Utf16ToUtf8(std::u16string_view text, std::string &out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            // A high surrogate must be followed by a low one; the size test comes first so that
            // nothing is read past the end.
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) {
                return false;
            }
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
        AppendUtf8(out, c);
    }
    return true;
}

// As in Utf16ToUtf8, a failure leaves the part already converted in out.
bool Utf8ToUtf16(std::string_view text, std::u16string &out) {
    out.clear();
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < text.size()) {
        if (!DecodeUtf8(text, pos, c)) {
            return false;
        }
        if (c >= 0x10000) {
            // The reverse of the joining above: 0x1F600 less 0x10000 is 0xF600, whose upper bits
            // give D83D and lower ten DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return true;
}

// The choice is made for the whole path: one bad sequence makes every byte a Latin-1 character,
// including those that would have been valid UTF-8.
std::string EightBitPathToUtf8(std::string_view path) {
    if (IsValidUtf8(path)) {
        return std::string(path);
    }
    std::string out;
    for (const char byte : path) {
        // Without the unsigned cast, a byte such as 0xE9 would become a huge value where char is
        // signed.
        AppendUtf8(out, static_cast<unsigned char>(byte));
    }
    return out;
}

bool NamesEqualNoCase(std::string_view a, std::string_view b) noexcept {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t ca = 0;
        char32_t cb = 0;
        // Bytes that are not UTF-8 compare as they are.
        if (!DecodeUtf8(a, i, ca)) {
            // Raw bytes are moved above 0x10FFFF, the last code point, so that byte 0xE9 cannot
            // equal a real é. FoldCase leaves such values alone.
            ca = 0x110000 + static_cast<unsigned char>(a[i++]);
        }
        if (!DecodeUtf8(b, j, cb)) {
            cb = 0x110000 + static_cast<unsigned char>(b[j++]);
        }
        if (FoldCase(ca) != FoldCase(cb)) {
            return false;
        }
    }
    // Both names must end together, or a name would equal any longer one that starts with it.
    return i == a.size() && j == b.size();
}

// Surrogates are outside the folding table, so characters beyond the basic plane must match
// exactly.
bool NamesEqualNoCase(std::u16string_view a, std::u16string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace platform
