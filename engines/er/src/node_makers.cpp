/*
 * Turns dictionary matches into nodes of the word list. A phrase match that is not accepted is
 * retried with a key built from the headword and the sentence text after it, and ends as another
 * phrase, a word node or a default node made from the token. Word nodes first pass the rule that
 * decides who owns a point after an abbreviation. All steps share context.lexical, where
 * scanPosition marks how far the sentence is consumed; one reset puts it back to the start, the
 * other clears only what belongs to a single token.
 */
#include "code_positions.h"
#include "dict_lookup.h"
#include "lexical_loop.h"
#include "recognizers.h"
#include "tokens.h"
#include "word_nodes.h"

#include "rupair/strings.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// A phrase search may recurse through MakePhraseNode; each round needs a
// longer phrase, so the depth stays small, but it is bounded all the same.
constexpr int kMaxPhraseRetries = 8;

std::int16_t MakePhraseNodeAtDepth(TranslationContext &context, UnpackedPhraseEntry phrase,
                                   std::int16_t *itemCount, int depth) {
    if (AcceptPhraseMatch(context, context.lexical.phraseLength, phrase) != 0)
        return 1;
    // The retry key is the headword without its blanks plus phraseLength characters of the
    // sentence from scanPosition, so a headword of several words is sought as one run.
    context.lexical.dictIndex = 0;
    char key[kLookupTextLength + 1];
    int length = 0;
    for (const char *c = context.lexical.currentEntry.word; *c != 0 && length < kLookupTextLength;
         ++c)
        if (*c != ' ')
            key[length++] = *c;
    key[length] = 0;
    const int from = context.lexical.scanPosition;
    const int count =
        std::clamp<int>(context.lexical.phraseLength, 0, context.chunk.chunkLength - from);
    rupair::AppendSubstring(reinterpret_cast<const char *>(context.SentenceText()),
                            static_cast<std::int16_t>(from), static_cast<std::int16_t>(count), key,
                            kLookupTextLength);
    std::int16_t found = 0;
    LookupWord(context, key, context.lexical.currentEntry, context.lexical.currentPhrase,
               context.lexical.phraseLength, found, context.lexical.dictIndex,
               context.lexical.lastDictIndex);
    // LookupWord has refreshed currentPhrase and phraseLength for this round. Once the depth limit
    // is reached, a found entry is settled as a plain word.
    if (found != 0 && context.lexical.phraseLength > 0 && depth < kMaxPhraseRetries)
        return MakePhraseNodeAtDepth(context, context.lexical.currentPhrase, itemCount, depth + 1);
    if (found != 0)
        return MakeWordNode(context, context.lexical.currentEntry, itemCount);
    MakeDefaultEntry(context, context.lexical.tokenText.data());
    AddWordNode(context, context.lexical.currentEntry, *itemCount);
    return 1;
}

bool IsLatinCapitalAt(const TranslationContext &context, int position) {
    if (position < 0 || position >= context.chunk.chunkLength)
        return false;
    const unsigned char c = context.SentenceText()[position];
    return c >= 'A' && c <= 'Z';
}

} // namespace

// Offsets count on blanks around tokens: with the blank after the word at e, the point is at e + 1
// and the next token starts at e + 3. Moving scanPosition to e + 2 makes the point part of the
// word.
void ApplyAbbreviationDotRule(TranslationContext &context, UnpackedEntry &entry) {
    const bool candidate =
        (entry.code[kCodeClass] == 'n' && entry.code[kCodeNounFeature5] == 'm') ||
        entry.code[kCodePhraseRule] == '*';
    const int e = context.lexical.scanPosition;
    const int length = context.chunk.chunkLength;
    if (!candidate || e + 1 >= length || context.SentenceText()[e + 1] != '.')
        return;
    // Two capitalized words in a row read as a name: in "Dr . John Smith" e is 2, J is at 5, the
    // blank at 9 and S at 10, so the point goes with "Dr".
    if (e + 5 < length && IsLatinCapitalAt(context, e + 3)) {
        int blank = e + 4;
        while (blank < length && context.SentenceText()[blank] != ' ')
            ++blank;
        if (IsLatinCapitalAt(context, blank + 1)) {
            context.lexical.scanPosition = static_cast<std::int16_t>(e + 2);
            return;
        }
    }
    if ((e + 2 < length && !IsLatinCapitalAt(context, e + 3)) ||
        (entry.code[6] == 'p' && entry.code[8] == 'p')) {
        context.lexical.scanPosition = static_cast<std::int16_t>(e + 2);
        return;
    }
    // The point stays the sentence's own: the translation brings none.
    char *hash = std::strchr(entry.text, '#');
    // Only a point directly before the first '#' is cut, so "abc.#" becomes "abc#"; the move
    // includes the terminator.
    if (hash != nullptr && hash > entry.text && hash[-1] == '.')
        std::memmove(hash - 1, hash, std::strlen(hash) + 1);
}

void ResetTokenState(TranslationContext &context) {
    context.lexical.scanPosition = 0;
    context.lexical.nextTokenPosition = 0;
    context.itemCount = 0;
    context.lexical.quoteToggle = 0;
    context.lexical.caseMark = ' ';
    context.lexical.suffixMark = ' ';
    context.lexical.dictIndex = 0;
    context.lexical.wordFound = 0;
    context.lexical.quoteMark = 0;
}

// Leaves scanPosition, itemCount and quoteToggle alone, since these carry over from token to
// token.
void ClearPerTokenState(TranslationContext &context) {
    context.lexical.suffixMark = ' ';
    context.lexical.caseMark = ' ';
    context.lexical.dictIndex = 0;
    context.lexical.wordFound = 0;
    context.lexical.quoteMark = 0;
    context.lexical.baseFormState = 0;
    context.lexical.phraseFlag = 0;
}

// The entry comes by value, so the point rule edits a copy and currentEntry keeps its text. A zero
// answer from the suffix analysis means the node was made again from surfaceText as a default
// entry.
std::int16_t MakeWordNode(TranslationContext &context, UnpackedEntry entry,
                          std::int16_t *itemCount) {
    ApplyAbbreviationDotRule(context, entry);
    AddWordNode(context, entry, *itemCount);
    const std::int16_t answer = AnalyzeSuffixedWord(context, context.lexical.tokenClassLetter,
                                                    context.lexical.surfaceText.data());
    if (answer != 0)
        return answer;
    MakeDefaultEntry(context, context.lexical.surfaceText.data());
    AddWordNode(context, context.lexical.currentEntry, *itemCount);
    return 0;
}

std::int16_t MakePhraseNode(TranslationContext &context, UnpackedPhraseEntry phrase,
                            std::int16_t *itemCount) {
    return MakePhraseNodeAtDepth(context, phrase, itemCount, 0);
}

} // namespace erxlat
