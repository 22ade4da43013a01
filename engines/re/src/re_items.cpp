// The nodes made from the dictionary's records once a token has been found: a
// phrase that begins with the token, or the token's own entry, whose period
// after an abbreviation is decided here (part of the word, or the sentence end).
#include "re_recognizers.h"

#include "character_classes.h"
#include "rupair/code_positions.h"

#include <cstring>

namespace rexlat {

namespace {

unsigned char CharAt(TranslationContext &context, int pos) {
    if (context.SentenceText() == nullptr || pos < 0 || pos >= rupair::kSentenceBufferSize)
        return ' ';
    return context.SentenceText()[pos];
}

bool IsCapital(unsigned char c) {
    return HasClass(c, kCapitalCyrillic);
}

// A '.' directly before the first '#' of the translation text is taken out,
// so that a sentence end after the abbreviation is not written twice.
void DropPeriodBeforeMark(char *text) {
    const std::size_t size = std::strlen(text);
    char *mark = static_cast<char *>(std::memchr(text, '#', size));
    if (mark == nullptr || mark == text || mark[-1] != '.')
        return;
    std::memmove(mark - 1, mark, std::strlen(mark) + 1);
}

} // namespace

void TakeAbbreviationPeriod(TranslationContext &context, rupair::UnpackedEntry &entry) {
    const char *code = entry.code;
    if (!((code[rupair::kCodeClass] == 'n' && code[5] == 'm') || code[2] == '*'))
        return;
    const int t = context.lexical.textPos;
    const int n = context.chunk.chunkLength;
    if (t + 1 > n || CharAt(context, t + 1) != '.')
        return;
    if (t + 5 < n && IsCapital(CharAt(context, t + 3))) {
        int j = t + 4;
        while (j < n && CharAt(context, j) != ' ')
            ++j;
        if (j < n && IsCapital(CharAt(context, j + 1))) {
            context.lexical.textPos = static_cast<std::int16_t>(t + 2);
            return;
        }
    }
    if (t + 2 < n && (!IsCapital(CharAt(context, t + 3)) || (code[6] == 'p' && code[8] == ' '))) {
        context.lexical.textPos = static_cast<std::int16_t>(t + 2);
        return;
    }
    DropPeriodBeforeMark(entry.text);
}

void AddPhraseItem(TranslationContext &context, rupair::UnpackedPhraseEntry phrase,
                   std::int16_t *index) {
    AddInflectedPhraseNode(context, 0, phrase);
    AddMergedWordNode(context, context.lexical.wordEntry, phrase, index);
}

void AddDictionaryItem(TranslationContext &context, rupair::UnpackedEntry entry,
                       std::int16_t *index) {
    TakeAbbreviationPeriod(context, entry);
    const std::int16_t saved = context.wordIndex;
    context.wordIndex = *index;
    AddWordNode(context, entry);
    context.wordIndex = saved;
    TransferFormByParadigm(context);
}

} // namespace rexlat
