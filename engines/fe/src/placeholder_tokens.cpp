// Inline placeholder tokens and the hex form of code texts.
#include "placeholder_tokens.h"

#include "fe_context.h"
#include "tokens.h"

#include "vocab32/text_routines.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <string>

namespace fexlat {

namespace {

constexpr std::string_view kPlaceholderStart = "ZQYW";
constexpr char kHexStart[] = "AZ00";
constexpr std::size_t kMostHexValues = 127;
constexpr std::size_t kShortestHexText = 4;
constexpr std::size_t kLongestHexText = 512;
// The placeholder's length is counted in 8 bits.
constexpr std::size_t kLongestPlaceholder = 255;

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

std::int32_t ParsePlaceholderToken(std::string_view text, char (&code)[kCodeLength + 1]) {
    code[0] = 0;
    if (text.substr(0, kPlaceholderStart.size()) != kPlaceholderStart)
        return -1;
    std::size_t i = kPlaceholderStart.size();
    std::int64_t number = 0;
    const std::size_t digits = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = std::min<std::int64_t>(number * 10 + (text[i] - '0'),
                                        std::numeric_limits<std::int32_t>::max());
    if (i == digits || i >= text.size() || text[i] != 'P')
        return -1;
    ++i;
    // The code text runs to the blank; past the CodeString's width it is cut.
    std::size_t n = 0;
    while (i + n < text.size() && text[i + n] != ' ' && text[i + n] != 0 && n < kCodeLength)
        ++n;
    std::memcpy(code, text.data() + i, n);
    code[n] = 0;
    return static_cast<std::int32_t>(number);
}

std::size_t BuildPlaceholderToken(char *out, std::size_t capacity, std::int32_t number,
                                  const char *text) {
    if (capacity == 0)
        return 0;
    char digits[16] = {};
    const auto written = std::to_chars(digits, digits + sizeof digits - 1, number);
    std::string token(kPlaceholderStart);
    token.append(digits, written.ptr);
    token += 'P';
    token += text == nullptr ? "" : text;
    const std::size_t n = std::min(token.size(), capacity - 1);
    std::memcpy(out, token.data(), n);
    out[n] = 0;
    return n;
}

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
        if (high < 0 || low < 0)
            return 0;
        out[k] = static_cast<char16_t>(high * 16 + low);
    }
    out[n] = 0;
    return 1;
}

int AddPlaceholderItem(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    const int from = work.sentencePos;
    const int length = context.chunk.sentenceLength;
    if (from < 0 || from >= length)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(context.sentenceText.get()) + from,
                                static_cast<std::size_t>(length - from));
    char code[kCodeLength + 1];
    if (ParsePlaceholderToken(text, code) < 0)
        return 0;
    std::size_t n = 0;
    while (n < text.size() && text[n] != ' ')
        ++n;
    n = std::min(n, kLongestPlaceholder);
    const std::size_t kept = std::min<std::size_t>(n, feframework::kWordTextLength);
    std::memcpy(work.wordText.data(), text.data(), kept);
    work.wordText[kept] = 0;
    ResetLookupRecord(context, work.wordText.data());
    std::memcpy(context.lookup.lookupRecord.Codes, code, std::strlen(code));
    AddTermFromHostMatch(context, static_cast<std::uint8_t>(n), context.lookup.lookupRecord);
    return 1;
}

} // namespace fexlat
