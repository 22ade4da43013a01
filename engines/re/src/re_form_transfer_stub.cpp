// Stand-ins for the English form transfer of an analysed word until it has
// its own files: the English words keep their base forms.
#include "re_recognizers.h"

namespace rexlat {

void TransferFormByParadigm(TranslationContext &) {}

void TransferNounForm(TranslationContext &) {}

void TransferAdjectiveForm(TranslationContext &, std::int16_t) {}

void TransferVerbForm(TranslationContext &, std::int16_t) {}

std::int16_t FilterReflexiveReadings(TranslationContext &) {
    return 0;
}

} // namespace rexlat
