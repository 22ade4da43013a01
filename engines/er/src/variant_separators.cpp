// The marks that separate translation alternatives ('#') and their words
// ('&') cannot stand inside a token that becomes fixed text: they would cut
// it. A mixed token keeps them as '$', in its text and in its entry's.
#include "recognizers.h"

#include <cstring>

namespace erxlat {

void ReplaceVariantSeparators(TranslationContext &context) {
    char *token = context.lexical.tokenText.data();
    char *text = context.lexical.currentEntry.text;
    const std::size_t textLength = std::strlen(text);
    for (std::size_t k = 0; k < context.lexical.tokenText.size() && token[k] != 0; ++k) {
        if (token[k] != '&' && token[k] != '#')
            continue;
        token[k] = '$';
        if (k < textLength)
            text[k] = '$';
    }
}

} // namespace erxlat
