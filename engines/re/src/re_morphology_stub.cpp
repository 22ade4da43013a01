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

// A word found whole stands as its analysis; a phrase found with it, whole as
// well, takes in the words it covers: the text goes on after them.
std::int16_t AcceptLookupEntry(TranslationContext &context, const char *, std::int16_t split) {
    if (context.phraseLength <= 0 || split != 0 || context.SentenceText() == nullptr)
        return 1;
    const unsigned char *text = context.SentenceText();
    const int n = context.chunk.chunkLength;
    int start = context.textPos;
    while (start < n && text[start] == ' ')
        ++start;
    if ((text[start] == '-' || text[start] == '/') && start + 1 < n && text[start + 1] != ' ')
        ++start;
    context.phraseStart = static_cast<std::int16_t>(start);
    const int end = start + context.phraseLength;
    if (end <= n)
        context.textPos = static_cast<std::int16_t>(end);
    return 1;
}

std::int16_t AddInflectedPhraseNode(TranslationContext &context, std::int16_t,
                                    ersupport::UnpackedPhraseEntry &phrase) {
    AddMergedWordNode(context, context.wordEntry, phrase, &context.wordIndex);
    return 1;
}

} // namespace rexlat
