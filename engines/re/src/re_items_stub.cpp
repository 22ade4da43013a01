// Stand-ins for the token resets, number tokens, quotes, list markers,
// prefixed and one-letter words and the item makers until they have their own
// files: no token is taken, and an item is the node of its entry.
#include "re_recognizers.h"

namespace rexlat {

void ResetWordScan(TranslationContext &context) {
    context.textPos = 0;
    context.phraseStart = 0;
    context.wordIndex = 0;
    context.quoteOpen = 0;
}

void ResetMorphFields(TranslationContext &context) {
    context.morphNegated = 0;
    context.morphEnding.fill(0);
    context.reflexiveKind = 0;
    context.phraseReflexiveKind = 0;
    context.morphForm = 0;
    context.morphKind = 0;
}

void ResetTokenFields(TranslationContext &context) {
    context.caseMark = ' ';
    context.quoteMark = 0;
    context.dictIndex = 0;
    context.lookupFound = 0;
    ResetMorphFields(context);
}

void SetNumberCode(TranslationContext &, char *, std::int16_t *) {}

std::int16_t SplitDollarToken(TranslationContext &, char *) {
    return 0;
}

void MarkNumberPunctuation(TranslationContext &, const char *) {}

void SetAgreementDigit(TranslationContext &, const char *) {}

void ReplaceSeparatorsWithDollar(TranslationContext &, char *) {}

std::int16_t RecognizeNumberWithEnding(TranslationContext &, const char *) {
    return 0;
}

std::int16_t RecognizeSizeUnit(TranslationContext &) {
    return 0;
}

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
