#include "homonyms/homonym_standins.h"

#include "presyntax/items.h"
#include "readings.h"

namespace fexlat {

int HandleLocution(TranslationContext &, std::int16_t &) {
    return 0;
}
int ApplyLateLexicalRule(TranslationContext &, std::int16_t) {
    return 0;
}
void RenderFaitInFact(TranslationContext &, std::int16_t) {}
void RenderToTheFull(TranslationContext &, std::int16_t) {}
void RenderFurtherTo(TranslationContext &, std::int16_t) {}

int TestKeepReadingJ(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}
int TestKeepReadingV(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}
int TestKeepReadingK(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}
int TestDropReadingJ(TranslationContext &, std::int16_t) {
    return 0;
}
int TestDropReadingV(TranslationContext &, std::int16_t) {
    return 0;
}

void ApplyLexicalRuleN(TranslationContext &, std::int16_t &) {}
void ApplyLexicalRuleA(TranslationContext &, std::int16_t &) {}
void ApplyLexicalRuleS(TranslationContext &, std::int16_t) {}
void ApplyLexicalRuleM(TranslationContext &, std::int16_t) {}
void ApplyLexicalRuleT(TranslationContext &, std::int16_t) {}
void ApplyLexicalRuleD(TranslationContext &, std::int16_t &) {}
void ApplyLexicalRuleDFeature(TranslationContext &, std::int16_t &) {}
void ApplyLexicalRuleJ(TranslationContext &, std::int16_t) {}
void ApplyLexicalRuleV(TranslationContext &, std::int16_t) {}
void ApplyLexicalRuleUnknown(TranslationContext &, std::int16_t &) {}
void ApplyLexicalRuleK(TranslationContext &, std::int16_t) {}
void ApplyLexicalRuleH(TranslationContext &, std::int16_t) {}
void ApplyLexicalRuleP(TranslationContext &, std::int16_t) {}

} // namespace fexlat
