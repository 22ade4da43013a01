// Stand-in for English morphology and abbreviations until they exist: no
// suffix, prefix or abbreviation resolves a word; an unknown word keeps its
// spelling as fixed text, marked unresolved.
#include "dict_lookup.h"
#include "recognizers.h"
#include "word_nodes.h"

namespace erxlat {

std::int16_t AbbreviationLookup(TranslationContext &, char *, UnpackedEntry &) {
    return 0;
}
std::int16_t AnalyzeEnglishSuffix(TranslationContext &, char *) {
    return 0;
}
std::int16_t AnalyzeSuffixedWord(TranslationContext &) {
    return 1;
}
std::int16_t AnalyzePrefixedWord(TranslationContext &, char *, UnpackedEntry &) {
    return 0;
}
void MakeUnknownWordNode(TranslationContext &context) {
    MakeDefaultEntry(context, context.tokenText.data());
    context.currentEntry.code[27] = 'N';
    AddWordNode(context, context.currentEntry, context.itemCount);
}

} // namespace erxlat
