// Stand-in for English morphology and abbreviations until they exist: no
// suffix, prefix or abbreviation resolves a word.
#include "recognizers.h"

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

} // namespace erxlat
