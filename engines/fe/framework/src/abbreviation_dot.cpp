/*
 * Settles what happens to the full stop after a word that the codes mark as an abbreviation.
 * Either the sentence position moves on past the dot, or, where the dot may also end the sentence,
 * it stays in the source and a dot directly before a '#' is taken out of the translation instead.
 */
#include "feframework/abbreviation_dot.h"

#include <cstring>

namespace feframework {

void AbsorbAbbreviationDotIn(ContextBase &context, const char *codes, char *translation,
                             const AbbreviationDotRule &rule) {
    const int p = context.lexical.sentencePos;
    const int length = context.chunk.sentenceLength;
    const unsigned char *text = context.sentenceText.get();
    const bool abbreviation = (codes[0] == 'n' && codes[5] == 'm') || codes[2] == '*';
    if (!abbreviation || text == nullptr || p < 0 || p + 1 > length || text[p + 1] != '.')
        return;
    // Two capitalised words in a row count as a name: in "Dr. John Smith" with p = 1 the capitals
    // are found at 4 and 9, so the position becomes 3.
    if (p + 5 < length && rule.isUpper(text[p + 3])) {
        int blank = p + 4;
        while (blank < length && text[blank] != ' ')
            ++blank;
        if (blank + 1 < length && rule.isUpper(text[blank + 1])) {
            context.lexical.sentencePos = static_cast<std::int16_t>(p + 2);
            return;
        }
    }
    if (p + 2 < length &&
        (!rule.isUpper(text[p + 3]) || (codes[6] == rule.markAt6 && codes[8] == 'p'))) {
        context.lexical.sentencePos = static_cast<std::int16_t>(p + 2);
        return;
    }
    char *dot = std::strchr(translation, '.');
    char *hash = std::strchr(translation, '#');
    // The extra byte carries the terminating zero along, so "a.#b" becomes "a#b".
    if (dot != nullptr && hash == dot + 1)
        std::memmove(dot, dot + 1, std::strlen(dot + 1) + 1);
}

} // namespace feframework
