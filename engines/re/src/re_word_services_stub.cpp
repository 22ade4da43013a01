// Stand-in until the base-form service has its own file: no base readings.
#include "re_word_services.h"

namespace rexlat {

std::int32_t CollectBaseReadings(TranslationContext &, std::int32_t, const char *, char *,
                                 std::int32_t, std::int32_t) {
    return 0;
}

} // namespace rexlat
