// Stand-ins for the quotes, list markers,
// prefixed and one-letter words and the item makers until they have their own
// files: no token is taken, and an item is the node of its entry.
#include "re_recognizers.h"

namespace rexlat {

std::int16_t RecognizeListMarker(TranslationContext &) {
    return 0;
}

void MarkQuotedToken(TranslationContext &) {}

void MakePunctuationNode(TranslationContext &, std::int16_t, char *, std::int16_t *) {}

std::int16_t RecognizeRomanNumeral(TranslationContext &) {
    return 0;
}

std::int16_t LookupPrefixedWord(TranslationContext &, char *, ersupport::UnpackedEntry &) {
    return 0;
}

std::int16_t RecognizeSingleLetter(TranslationContext &, std::int16_t) {
    return 0;
}

void ClearCapitalMark(TranslationContext &) {}

void AddPhraseItem(TranslationContext &context, ersupport::UnpackedPhraseEntry phrase,
                   std::int16_t *index) {
    AddMergedWordNode(context, context.wordEntry, phrase, index);
}

void AddDictionaryItem(TranslationContext &context, ersupport::UnpackedEntry entry,
                       std::int16_t *index) {
    const std::int16_t saved = context.wordIndex;
    context.wordIndex = *index;
    AddWordNode(context, entry);
    context.wordIndex = saved;
}

} // namespace rexlat
