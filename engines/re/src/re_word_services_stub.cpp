// Stand-ins until transliteration and the base-form service have their own
// files: no Latin form and no base readings.
#include "re_word_services.h"

namespace rexlat {

std::int32_t TransliterateWord(TranslationContext &, const char *, char *output) {
    output[0] = 0;
    return 0;
}

std::int32_t CollectBaseReadings(TranslationContext &, std::int32_t, const char *, char *,
                                 std::int32_t, std::int32_t) {
    return 0;
}

} // namespace rexlat
