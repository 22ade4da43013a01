// Stand-ins for the rule library's services (see the header).
#include "rule_library_standins.h"

namespace fexlat {

char ComputeInflectionCode(TranslationContext &, std::int16_t, std::int16_t, std::int16_t,
                           std::int16_t, std::int16_t, std::int16_t) {
    return '0';
}

int CanBeDirectObject(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

int CanBeIndirectObject(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

int IsPersonItem(TranslationContext &, std::int16_t) {
    return 0;
}

int IsThingItem(TranslationContext &, std::int16_t) {
    return 0;
}

int IsContractedArticle(TranslationContext &, std::int16_t) {
    return 0;
}

int RenderVerbObjectLink(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

const char *SkipTagChars(TranslationContext &, const char *text) {
    return text;
}

int CombineCompoundVariants(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

} // namespace fexlat
