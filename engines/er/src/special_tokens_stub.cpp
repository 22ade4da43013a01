// Stand-in for the special-token recognisers until they exist: none claims a token.
#include "recognizers.h"

namespace erxlat {

std::int16_t RecognizeListMarker(TranslationContext &) {
    return 0;
}
std::int16_t RomanNumeralToken(TranslationContext &) {
    return 0;
}
std::int16_t BracketedPluralToken(TranslationContext &) {
    return 0;
}
std::int16_t OrdinalNumberToken(TranslationContext &) {
    return 0;
}
std::int16_t DottedWordToken(TranslationContext &) {
    return 0;
}
void NumberPossessiveToken(TranslationContext &) {}

} // namespace erxlat
