// Stand-in for the hyphen and slash compound rules until they exist: neither
// claims a token.
#include "recognizers.h"

namespace erxlat {

std::int16_t AnalyzeHyphenCompound(TranslationContext &) {
    return 0;
}
std::int16_t AnalyzeSlashCompound(TranslationContext &) {
    return 0;
}

} // namespace erxlat
