// The hex form of code texts: "AZ00" and hexadecimal digits in wide text.
#include "feframework/hex_codes.h"

namespace feframework {

namespace {

constexpr char kHexStart[] = "AZ00";
// The limit matches the longest text that decoding accepts: 4 + 4 * 127 = 512.
constexpr std::size_t kMostHexValues = 127;
constexpr std::size_t kShortestHexText = 4;
constexpr std::size_t kLongestHexText = 512;

// Lower-case digits are refused with -1, as is any other character.
int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

// Writes four digits per value, highest first, so the single value 0x00E9 becomes "AZ0000E9". On
// failure it returns 0 before touching out.
int EncodeHexCodes(const std::uint16_t *values, std::size_t count, char16_t *out,
                   std::size_t capacity) {
    if (capacity <= 2 || count > kMostHexValues)
        return 0;
    const std::size_t length = 4 + 4 * count;
    if (length + 1 > capacity)
        return 0;
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = static_cast<char16_t>(kHexStart[i]);
    for (std::size_t v = 0; v < count; ++v)
        for (std::size_t d = 0; d < 4; ++d)
            out[4 + 4 * v + d] = kDigits[(values[v] >> (12 - 4 * d)) & 0xF];
    out[length] = 0;
    return 1;
}

// Reads two digits per character, not four: "AZ000041" yields the two characters 0x00 and 0x41.
// The length excludes any terminator, while capacity must include one.
int DecodeHexCodes(const char16_t *text, std::size_t length, char16_t *out, std::size_t capacity) {
    if (text == nullptr || length % 2 != 0 || length < kShortestHexText || length > kLongestHexText)
        return 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (text[i] != static_cast<char16_t>(kHexStart[i]))
            return 0;
    const std::size_t n = (length - 4) / 2;
    if (n + 1 > capacity)
        return 0;
    for (std::size_t k = 0; k < n; ++k) {
        const int high = HexValue(text[4 + 2 * k]);
        const int low = HexValue(text[5 + 2 * k]);
        // Earlier characters may already be in out without a terminator, so its content counts
        // only when the result is 1.
        if (high < 0 || low < 0)
            return 0;
        out[k] = static_cast<char16_t>(high * 16 + low);
    }
    out[n] = 0;
    return 1;
}

} // namespace feframework
