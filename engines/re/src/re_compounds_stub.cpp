// Stand-ins for the hyphen and slash compounds until they have their own
// file: no compound is taken apart.
#include "re_recognizers.h"

namespace rexlat {

std::int16_t AnalyzeHyphenWord(TranslationContext &) {
    return 0;
}

std::int16_t AnalyzeSlashWord(TranslationContext &) {
    return 0;
}

std::int16_t AnalyzeCompoundWord(TranslationContext &, char) {
    return 0;
}

} // namespace rexlat
