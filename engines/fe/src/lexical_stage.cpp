// Stand-in until the French lexical analysis: no tokens, no word is known.
#include "stages.h"

namespace fexlat {

void TokenizeSentence(TranslationContext &) {}

void LookupWord(TranslationContext &context) {
    context.lexical.lookupAnswer = 0;
}

int AnalyzeInflectedForm(TranslationContext &, char *, int) {
    return 0;
}

void NormalizeTokenCase(TranslationContext &, char *) {}

} // namespace fexlat
