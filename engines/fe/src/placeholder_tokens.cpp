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

using feframework::kPlaceholderStart;
// The placeholder's length is counted in 8 bits.
constexpr std::size_t kLongestPlaceholder = 255;

} // namespace

// Number 12 with the text "n" gives "ZQYW12Pn"; with capacity 6 just "ZQYW1" is written and 5 is
// returned. A null text counts as empty. Capacity 0 leaves out untouched, without even a
// terminator.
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
    // The length is passed on in one byte, so without this cap a token of 256 characters would be
    // handed over with length 0.
    n = std::min(n, kLongestPlaceholder);
    // wordText can be shorter than the token, so the copy has its own limit while n keeps the
    // length that AddTermFromHostMatch receives.
    const std::size_t kept = std::min<std::size_t>(n, feframework::kWordTextLength);
    std::memcpy(work.wordText.data(), text.data(), kept);
    work.wordText[kept] = 0;
    ResetLookupRecord(context, work.wordText.data());
    // The codes go in after the reset, so that the record handed on holds the parsed code together
    // with the token's text.
    std::memcpy(context.lookup.lookupRecord.Codes, code, std::strlen(code));
    AddTermFromHostMatch(context, static_cast<std::uint8_t>(n), context.lookup.lookupRecord);
    return 1;
}

} // namespace fexlat
