// Stand-ins for the endings of inflected phrases until they have their own
// file: a phrase is taken only when it is found whole.
#include "re_morphology.h"
#include "re_recognizers.h"

namespace rexlat {

std::int16_t AnalyzePhraseEnding(TranslationContext &context, std::int16_t *phraseLength,
                                 ersupport::UnpackedPhraseEntry &, const char *,
                                 std::int16_t split) {
    const unsigned char *text = context.SentenceText();
    const int end = context.phraseStart + *phraseLength;
    if (text == nullptr || end > context.chunk.chunkLength)
        return 0;
    if (end < context.chunk.chunkLength && text[end] != ' ' && text[end] != '-' && text[end] != '/')
        return 0;
    if (split == 0)
        context.textPos = static_cast<std::int16_t>(end);
    context.phraseSuffix[0] = 0;
    return 1;
}

std::int16_t AddInflectedPhraseNode(TranslationContext &context, std::int16_t,
                                    ersupport::UnpackedPhraseEntry &phrase) {
    AddMergedWordNode(context, context.wordEntry, phrase, &context.wordIndex);
    return 1;
}

} // namespace rexlat
