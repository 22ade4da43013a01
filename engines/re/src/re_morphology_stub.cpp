// Stand-ins for the inflection analysis until it has its own files: no word
// is analysed by its ending.
#include "re_recognizers.h"

namespace rexlat {

std::int16_t AnalyzeInflectedWord(TranslationContext &, char *, std::int16_t, std::int16_t) {
    return 0;
}

std::int16_t AnalyzeAbbreviation(TranslationContext &, char *) {
    return 0;
}

// A word found whole stands as its own analysis.
std::int16_t RecheckPhraseWord(TranslationContext &) {
    return 1;
}

std::int16_t AcceptLookupEntry(TranslationContext &, const char *, std::int16_t) {
    return 1;
}

std::int16_t AddInflectedPhraseNode(TranslationContext &context, std::int16_t,
                                    ersupport::UnpackedPhraseEntry &phrase) {
    AddMergedWordNode(context, context.wordEntry, phrase, &context.wordIndex);
    return 1;
}

} // namespace rexlat
