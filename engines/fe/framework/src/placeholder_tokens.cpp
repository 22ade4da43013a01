/*
 * Reads a placeholder token at the front of a text: the start mark, decimal digits, a 'P' and a
 * code; the number is returned, the code copied out.
 */
#include "feframework/placeholder_tokens.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace feframework {

// After the start mark, "12PAB x" returns 12 with code "AB"; a missing mark, digit or 'P' returns
// -1 with an empty code.
std::int32_t ParsePlaceholderToken(std::string_view text, char (&code)[kRecordCodeLength + 1]) {
    code[0] = 0;
    if (text.substr(0, kPlaceholderStart.size()) != kPlaceholderStart)
        return -1;
    std::size_t i = kPlaceholderStart.size();
    std::int64_t number = 0;
    const std::size_t digits = i;
    // Held at the 32-bit maximum after each digit, so a long number cannot overflow.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = std::min<std::int64_t>(number * 10 + (text[i] - '0'),
                                        std::numeric_limits<std::int32_t>::max());
    if (i == digits || i >= text.size() || text[i] != 'P')
        return -1;
    ++i;
    // The code text runs to the blank; past the CodeString's width it is cut.
    std::size_t n = 0;
    while (i + n < text.size() && text[i + n] != ' ' && text[i + n] != 0 && n < kRecordCodeLength)
        ++n;
    std::memcpy(code, text.data() + i, n);
    code[n] = 0;
    return static_cast<std::int32_t>(number);
}

} // namespace feframework
