// Inline placeholder tokens.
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
// The placeholder's length is counted in 8 bits.
constexpr std::size_t kLongestPlaceholder = 255;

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
