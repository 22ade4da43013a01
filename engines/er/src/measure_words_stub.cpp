// Stand-in for the measure-phrase rule until it exists: it claims no token.
#include "recognizers.h"

namespace erxlat {

std::int16_t ApplyMeasurePhraseRule(TranslationContext &) {
    return 0;
}

} // namespace erxlat
