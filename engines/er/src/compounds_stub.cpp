// Stand-in for the hyphen compound rule until it exists: it claims no token.
#include "recognizers.h"

namespace erxlat {

std::int16_t AnalyzeHyphenCompound(TranslationContext &) {
    return 0;
}

} // namespace erxlat
