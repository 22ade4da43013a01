// Stand-ins for the homograph rules until they exist: none takes a word.
#include "homograph_rules.h"

namespace erxlat {

// Each rule answers 0 or does nothing, so with these bodies the walk in ResolveHomographs runs
// through its taking rules and then its late ones for a word, and none of them merges, splits or
// deletes anything or moves itemCount.
std::int16_t ApplyCompoundPrepositionRule(TranslationContext &) {
    return 0;
}
std::int16_t ApplyHomographRulesA(TranslationContext &) {
    return 0;
}
std::int16_t ApplyPersonNameRule(TranslationContext &) {
    return 0;
}
std::int16_t ApplyYearNumberRule(TranslationContext &) {
    return 0;
}
std::int16_t ApplyMeasureAdjectiveRule(TranslationContext &) {
    return 0;
}
std::int16_t ApplyHyphenPairRule(TranslationContext &) {
    return 0;
}
std::int16_t ApplyDateRule(TranslationContext &) {
    return 0;
}
std::int16_t ApplyHomographRuleChain(TranslationContext &) {
    return 0;
}
void ApplyCapitalizedWordRule(TranslationContext &) {}
void ApplyZTokenRule(TranslationContext &) {}

} // namespace erxlat
