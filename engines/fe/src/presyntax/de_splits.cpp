#include "de_splits.h"

#include "fe_context.h"
#include "items.h"

#include "vocab32/text_routines.h"

#include <cstring>

namespace fexlat::presyntax {

namespace {

// The characters from `from` to `to` (the end of the text for -1), cut to the buffer.
void CopyRange(const char *text, int from, int to, char *out) {
    const int n = static_cast<int>(std::strlen(text));
    if (to < 0 || to > n)
        to = n;
    int length = from < to ? to - from : 0;
    if (length > kSplitTextLength)
        length = kSplitTextLength;
    if (length > 0)
        std::memcpy(out, text + from, static_cast<std::size_t>(length));
    out[length] = 0;
}

const char *SourceOf(TranslationContext &context, std::int16_t a) {
    const Term *term = ItemAt(context, a);
    return term == nullptr ? "" : SourceText(*term);
}

} // namespace

std::int16_t SplitAtDe(TranslationContext &context, std::int16_t a, char *head, char *article,
                       char *rest) {
    head[0] = 0;
    article[0] = 0;
    rest[0] = 0;
    const char *s = SourceOf(context, a);
    const int n = static_cast<int>(std::strlen(s));
    const auto at = [&](int k) { return k >= 0 && k < n ? s[k] : '\0'; };
    for (int i = 1; i + 5 < n; ++i) {
        if (s[i] != ' ' || s[i + 1] != 'd')
            continue;
        const char *chosen = "";
        int from = 0;
        if (at(i + 2) == 'e' && at(i + 3) == ' ') {
            if (at(i + 4) == 'l' && at(i + 5) == 'a' && at(i + 6) == ' ' && i + 6 < n) {
                chosen = "la";
                from = i + 7;
                if (at(from) == 'l' && at(from + 1) == '\'') {
                    chosen = "l'";
                    from += 2;
                }
            } else if (at(i + 4) == 'l' && at(i + 5) == '\'') {
                chosen = "l'";
                from = i + 6;
            } else {
                from = i + 4;
            }
        } else if (at(i + 2) == 'u' && at(i + 3) == ' ') {
            chosen = "le";
            from = i + 4;
        } else if (at(i + 2) == 'e' && at(i + 3) == 's' && at(i + 4) == ' ') {
            chosen = "les";
            from = i + 5;
        } else if (at(i + 2) == '\'') {
            from = i + 3;
        } else {
            return 0;
        }
        CopyRange(s, 0, i, head);
        vocab32::CopyStringMax(chosen, article, kSplitTextLength);
        CopyRange(s, from, -1, rest);
        return 1;
    }
    return 0;
}

std::int16_t SplitAtDeSimple(TranslationContext &context, std::int16_t a, char *head, char *rest) {
    head[0] = 0;
    rest[0] = 0;
    const char *s = SourceOf(context, a);
    const int n = static_cast<int>(std::strlen(s));
    for (int i = 1; i + 5 < n; ++i) {
        if (std::strncmp(s + i, " de ", 4) != 0)
            continue;
        CopyRange(s, 0, i, head);
        CopyRange(s, i + 4, -1, rest);
        return 1;
    }
    return 0;
}

} // namespace fexlat::presyntax
