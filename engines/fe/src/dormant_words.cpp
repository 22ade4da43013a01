// The dormant word functions (see the header).
#include "dormant_words.h"

#include "fe_context.h"

#include <cstring>

namespace fexlat {

bool NameAttributesOf(const TranslationContext &context, std::int16_t p,
                      std::array<std::int32_t, 5> &attributes, std::int32_t &flags) {
    attributes = {};
    flags = 0;
    const feframework::Term *term =
        context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
    if (term == nullptr)
        return false;
    attributes = term->nameInfo;
    flags = term->nameFlags;
    return true;
}

int IsRomanNumeral(const TranslationContext &context, const char *text) {
    if (text == nullptr || text[0] == 0)
        return 0;
    static constexpr const char *kPronoun[] = {"ill", "Ill", "ILL", "IL", "il", "Il"};
    for (const char *word : kPronoun)
        if (std::strcmp(context.lexical.wordText.data(), word) == 0)
            return 0;
    for (const char *c = text; *c != 0; ++c)
        if (std::strchr("IVXL", *c) == nullptr)
            return 0;
    return 1;
}

int ReplaceAllInBuffer(char *buffer, int size, const char *search, const char *replacement) {
    if (buffer == nullptr || size < 1 || search == nullptr || search[0] == 0 ||
        replacement == nullptr)
        return 0;
    const std::size_t capacity = static_cast<std::size_t>(size);
    const std::size_t n = std::strlen(search);
    const std::size_t m = std::strlen(replacement);
    std::size_t length = strnlen(buffer, capacity);
    if (length == capacity)
        return 0; // no terminator inside the buffer
    int replaced = 0;
    std::size_t from = 0;
    while (from <= length) {
        char *found = std::strstr(buffer + from, search);
        if (found == nullptr)
            break;
        const auto at = static_cast<std::size_t>(found - buffer);
        if (length - n + m + 1 > capacity)
            break;
        std::memmove(buffer + at + m, buffer + at + n, length - at - n + 1);
        std::memcpy(buffer + at, replacement, m);
        length = length - n + m;
        from = at + m;
        ++replaced;
    }
    return replaced;
}

} // namespace fexlat
