#include "dict_lookup.h"
#include "lexical_loop.h"
#include "recognizers.h"
#include "tokens.h"
#include "word_nodes.h"

#include "ersupport/strings.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// A phrase search may recurse through MakePhraseNode; each round needs a
// longer phrase, so the depth stays small, but it is bounded all the same.
constexpr int kMaxPhraseRetries = 8;

std::int16_t MakePhraseNodeAtDepth(TranslationContext &context, UnpackedPhraseEntry phrase,
                                   std::int16_t *itemCount, int depth) {
    if (AcceptPhraseMatch(context, context.phraseLength, phrase) != 0)
        return 1;
    context.dictIndex = 0;
    char key[kLookupTextLength + 1];
    int length = 0;
    for (const char *c = context.currentEntry.word; *c != 0 && length < kLookupTextLength; ++c)
        if (*c != ' ')
            key[length++] = *c;
    key[length] = 0;
    const int from = context.scanPosition;
    const int count = std::clamp<int>(context.phraseLength, 0, context.chunkLength - from);
    ersupport::AppendSubstring(reinterpret_cast<const char *>(context.SentenceText()),
                               static_cast<std::int16_t>(from), static_cast<std::int16_t>(count),
                               key, kLookupTextLength);
    std::int16_t found = 0;
    LookupWord(context, key, context.currentEntry, context.currentPhrase, context.phraseLength,
               found, context.dictIndex, context.lastDictIndex);
    if (found != 0 && context.phraseLength > 0 && depth < kMaxPhraseRetries)
        return MakePhraseNodeAtDepth(context, context.currentPhrase, itemCount, depth + 1);
    if (found != 0)
        return MakeWordNode(context, context.currentEntry, itemCount);
    MakeDefaultEntry(context, context.tokenText.data());
    AddWordNode(context, context.currentEntry, *itemCount);
    return 1;
}

} // namespace

void ResetTokenState(TranslationContext &context) {
    context.scanPosition = 0;
    context.nextTokenPosition = 0;
    context.itemCount = 0;
    context.quoteToggle = 0;
    context.caseMark = ' ';
    context.suffixMark = ' ';
    context.dictIndex = 0;
    context.wordFound = 0;
    context.quoteMark = 0;
}

void ClearPerTokenState(TranslationContext &context) {
    context.suffixMark = ' ';
    context.caseMark = ' ';
    context.dictIndex = 0;
    context.wordFound = 0;
    context.quoteMark = 0;
    context.baseFormState = 0;
    context.phraseFlag = 0;
}

std::int16_t MakeWordNode(TranslationContext &context, UnpackedEntry entry,
                          std::int16_t *itemCount) {
    AddWordNode(context, entry, *itemCount);
    const std::int16_t answer = AnalyzeSuffixedWord(context);
    if (answer != 0)
        return answer;
    MakeDefaultEntry(context, context.surfaceText.data());
    AddWordNode(context, context.currentEntry, *itemCount);
    return 0;
}

std::int16_t MakePhraseNode(TranslationContext &context, UnpackedPhraseEntry phrase,
                            std::int16_t *itemCount) {
    return MakePhraseNodeAtDepth(context, phrase, itemCount, 0);
}

std::int16_t AcceptPhraseMatch(TranslationContext &context, std::int16_t phraseLength,
                               UnpackedPhraseEntry &phrase) {
    const unsigned char *text = context.SentenceText();
    context.nextTokenPosition = SkipBlanks(context, context.scanPosition);
    const int start = context.nextTokenPosition;
    const int end = start + phraseLength;
    // The phrase must lie inside the chunk and end at a word end.
    if (phraseLength <= 0 || start >= context.chunkLength || end > context.chunkLength)
        return 0;
    if (end < context.chunkLength && text[end] != ' ')
        return 0;
    if (context.itemCount >= 2 && phrase.code[0] == 'v') {
        const ersupport::WordNode *previous = context.wordList->Node(context.itemCount - 1);
        if (previous != nullptr && previous->codeString[0] == 't')
            return 0;
    }
    const std::int16_t savedScan = context.scanPosition;
    context.scanPosition = static_cast<std::int16_t>(end);
    AddMergedWordNode(context, context.currentEntry, phrase, context.itemCount);
    if (context.wordList == nullptr || context.wordList->GetCount() < context.itemCount) {
        context.scanPosition = savedScan;
        return 0;
    }
    return 1;
}

} // namespace erxlat
