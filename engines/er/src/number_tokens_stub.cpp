// Stand-in for the number and short-word recognisers until they exist: a
// number keeps its fixed-text node and no short-word rule claims a token.
#include "recognizers.h"

namespace erxlat {

void PrepareNumberEntry(TranslationContext &) {}
std::int16_t DollarAmountToken(TranslationContext &) {
    return 0;
}
void MarkNumberSeparators(TranslationContext &) {}
void SetNumberAgreementDigit(TranslationContext &) {}
std::int16_t AnalyzeUnitSuffixToken(TranslationContext &) {
    return 0;
}
std::int16_t AnalyzeSingleLetterWord(TranslationContext &) {
    return 0;
}
std::int16_t AnalyzeNumberSignNo(TranslationContext &) {
    return 0;
}
std::int16_t ApplyMeasurePhraseRule(TranslationContext &) {
    return 0;
}

} // namespace erxlat
