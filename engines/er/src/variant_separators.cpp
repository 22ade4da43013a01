// The marks that separate translation alternatives ('#') and their words
// ('&') cannot stand inside a token that becomes fixed text: they would cut
// it. A mixed token keeps them as '$'.
#include "recognizers.h"

namespace erxlat {

void ReplaceVariantSeparators(TranslationContext &context) {
    for (char &c : context.lexical.tokenText) {
        if (c == 0)
            break;
        if (c == '&' || c == '#')
            c = '$';
    }
}

} // namespace erxlat
