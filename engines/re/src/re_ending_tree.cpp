// One step of the walk of the ending tree: from the word's last letter
// leftwards to the next split into a stem the dictionary holds and an ending.
#include "re_morphology.h"

#include "re_recognizers.h"
#include "re_tables.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace rexlat {

namespace {

constexpr int kWordLimit = 40;
constexpr int kSentenceTail = 54;
constexpr int kLookupLimit = 255;
constexpr int kEndingLimit = kMorphTextSize - 1;
// The tree is outside input: a walk takes at most this many steps, so that a
// cycle of children or siblings ends it.
constexpr int kStepCap = 4 * kTreeNodes;
// Dictionaries asked in turn for one candidate, at most.
constexpr int kDictionaryCap = 64;

void SetEnding(TranslationContext &context, const char *word, int length, int position) {
    const int from = std::max(position, 1) - 1;
    const int count = std::clamp(length - from, 0, kEndingLimit);
    std::memcpy(context.morphEnding.data(), word + from, static_cast<std::size_t>(count));
    context.morphEnding[static_cast<std::size_t>(count)] = 0;
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// Looks the candidate up: true when the dictionary holds it as an entry
// of a Russian paradigm (or of class 6 or 5).
bool CandidateFound(TranslationContext &context, const std::string &lookup, std::int16_t mode) {
    for (int attempt = 0; attempt < kDictionaryCap; ++attempt) {
        std::int16_t found = 0;
        LookupWordAndPhrase(context, lookup.c_str(), context.wordEntry, context.phraseEntry,
                            &context.phraseLength, &found, &context.dictIndex,
                            &context.phraseDictIndex);
        if (found == 0 || (mode == 1 && context.phraseLength == 0))
            return false;
        const char *code = context.wordEntry.code;
        if (Digit(code[0]) && Digit(code[1]) && Digit(code[2])) {
            context.morphParadigm = static_cast<std::int16_t>((code[0] - '0') * 100 +
                                                              (code[1] - '0') * 10 + code[2] - '0');
            return context.morphParadigm >= 1 && context.morphParadigm < Tables().flex.header[15];
        }
        if (code[0] == '6' || code[0] == '5')
            return true;
        if (context.dictIndex < 0)
            return false;
        ++context.dictIndex;
    }
    return false;
}

} // namespace

void WalkEndingTree(TranslationContext &context, std::int16_t *node, char *word,
                    std::int16_t *position, std::int16_t mode, std::int16_t split) {
    context.morphForm = 0;
    if (node == nullptr || word == nullptr || position == nullptr)
        return;
    int length = static_cast<int>(strnlen(word, kWordLimit));
    std::string tail;
    if (split == 1) {
        const char *blank = static_cast<const char *>(std::memchr(word, ' ', length));
        if (blank != nullptr && blank > word) {
            tail.assign(blank, std::min<std::size_t>(strnlen(blank, kWordLimit), kWordLimit));
            length = static_cast<int>(blank - word);
        } else {
            split = 0;
        }
    }
    // The walk reads a copy with the blank after the word that the root
    // stands for; the caller's text is only cut to the stem.
    char text[kWordLimit + 2] = {};
    std::memcpy(text, word, static_cast<std::size_t>(length));
    text[length] = ' ';
    if (*node == 1)
        context.morphEnding[0] = 0;
    else
        SetEnding(context, text, length, *position);
    const auto &tree = Tables().endingTree;
    for (int step = 0; step < kStepCap; ++step) {
        if (*node < 1 || *node > kTreeNodes || *position < 1 || *position > length + 1)
            return;
        const EndingNode &current = tree[static_cast<std::size_t>(*node)];
        const auto c = current.character;
        const auto w = static_cast<unsigned char>(text[*position - 1]);
        if (c == w && current.child > 0) {
            *node = current.child;
            --*position;
            if (*position == 0)
                return;
            SetEnding(context, text, length, *position);
            continue;
        }
        if (c < w && current.sibling > 0) {
            *node = current.sibling;
            SetEnding(context, text, length, *position);
            continue;
        }
        if (c != w)
            return;
        *node = static_cast<std::int16_t>(-current.child);
        std::string lookup(text, static_cast<std::size_t>(*position - 1));
        if (split == 1) {
            lookup += tail;
        } else if (const unsigned char *sentence = context.SentenceText()) {
            const int from = std::clamp<int>(context.textPos, 0, ersupport::kSentenceBufferSize);
            const int end = std::min<int>(from + kSentenceTail, context.chunk.chunkLength);
            for (int i = from; i < end; ++i)
                lookup += static_cast<char>(sentence[i]);
        }
        if (lookup.size() > kLookupLimit)
            lookup.resize(kLookupLimit);
        if (CandidateFound(context, lookup, mode)) {
            word[*position - 1] = 0;
            context.morphForm = 1;
            return;
        }
        context.dictIndex = 0;
        if (*node == 0)
            return;
        --*position;
        if (*position < 2)
            return;
        SetEnding(context, text, length, *position);
    }
}

} // namespace rexlat
