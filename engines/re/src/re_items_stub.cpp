// Stand-ins for the token resets, number tokens, quotes, list markers,
// prefixed and one-letter words and the item makers until they have their own
// files: no token is taken, and an item is the node of its entry.
#include "re_recognizers.h"

#include "ersupport/word_list.h"

#include <cstring>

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

// A mark of its own keeps its character as its class, so that the output sets
// it against the word before and the driver pairs quotes and brackets.
void MakePunctuationNode(TranslationContext &context, std::int16_t wordIndex, char *token,
                         std::int16_t *) {
    if (!context.words || token[0] == 0 || token[1] != 0 ||
        std::strchr(".,;:!?\"'()[]<>{}", token[0]) == nullptr)
        return;
    if (ersupport::WordNode *node = context.words->Node(wordIndex)) {
        node->codeString[0] = token[0];
        node->codeString[27] = token[0];
    }
}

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
