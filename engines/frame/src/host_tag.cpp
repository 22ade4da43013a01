/*
 * Reads and writes host tags: the marker, a decimal number, 'P', then code text that runs to a
 * blank or zero byte. ParseHostTag returns the number, or -1 when the text does not begin with a
 * tag. MakeHostTag writes the same layout, cutting it to the room given.
 */
#include "tvframe/host_tag.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>

namespace tvframe {

namespace {

constexpr char kMarker[] = "ZQYW";
constexpr std::size_t kMarkerLength = 4;
static_assert(kMarker[0] == kHostTagFirst);

bool EndsTag(unsigned char c) {
    return c == ' ' || c == 0;
}

} // namespace

std::int32_t ParseHostTag(std::span<const unsigned char> text, std::span<char> codeText) {
    if (text.size() < kMarkerLength || std::memcmp(text.data(), kMarker, kMarkerLength) != 0)
        return -1;
    std::size_t k = kMarkerLength;
    std::int64_t number = 0;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
        // The sum is 64 bits wide and capped at each digit, so a number of any length ends at
        // 2147483647 without overflow.
        number = std::min(number * 10 + (text[k] - '0'), kMax);
        ++k;
    }
    // At least one digit and the 'P' are required: "ZQYW12P" passes, "ZQYWP" does not.
    if (k == kMarkerLength || k >= text.size() || text[k] != 'P')
        return -1;
    ++k;
    if (!codeText.empty()) {
        std::size_t n = 0;
        // One place is kept for the terminator; code text that does not fit is cut and the number
        // is still returned.
        while (k + n < text.size() && !EndsTag(text[k + n]) && n + 1 < codeText.size()) {
            codeText[n] = static_cast<char>(text[k + n]);
            ++n;
        }
        codeText[n] = 0;
    }
    return static_cast<std::int32_t>(number);
}

int MakeHostTag(std::span<char> out, std::int32_t number, const char *codeText) {
    if (out.empty())
        return 0;
    char work[kMarkerLength + 16];
    std::memcpy(work, kMarker, kMarkerLength);
    // The number gets up to 15 characters and needs at most 11, so the conversion cannot fail and
    // a byte is left for 'P'.
    auto [end, ec] = std::to_chars(work + kMarkerLength, work + sizeof(work) - 1, number);
    (void)ec;
    *end++ = 'P';
    const std::size_t head = static_cast<std::size_t>(end - work);
    std::size_t n = 0;
    for (; n < head && n + 1 < out.size(); ++n)
        out[n] = work[n];
    for (const char *c = codeText; c != nullptr && *c != 0 && n + 1 < out.size(); ++c)
        out[n++] = *c;
    out[n] = 0;
    return static_cast<int>(n);
}

} // namespace tvframe
