// One step of the walk of the ending tree: from the word's last letter
// leftwards to the next split into a stem the dictionary holds and an ending.
#include "re_morphology.h"

#include "re_ending_walk.h"

#include "re_recognizers.h"
#include "re_tables.h"

#include <algorithm>
#include <cstring>

namespace rexlat {

namespace {

constexpr int kWordLimit = 40;
constexpr int kSentenceTail = 54;
constexpr int kLookupLimit = 255;
// Dictionaries asked in turn for one candidate, at most.
constexpr int kDictionaryCap = 64;

// Looks the candidate up: true when the dictionary holds it as an entry
// of a Russian paradigm (or of class 6 or 5).
bool CandidateFound(TranslationContext &context, const char *lookup, std::int16_t mode) {
    for (int attempt = 0; attempt < kDictionaryCap; ++attempt) {
        std::int16_t found = 0;
        LookupWordAndPhrase(context, lookup, context.lexical.wordEntry, context.lexical.phraseEntry,
                            &context.lexical.phraseLength, &found, &context.lexical.dictIndex,
                            &context.lexical.phraseDictIndex);
        if (found == 0 || (mode == 1 && context.lexical.phraseLength == 0))
            return false;
        const char *code = context.lexical.wordEntry.code;
        if (const int paradigm = CodeParadigm(code); paradigm >= 0) {
            context.morphology.morphParadigm = static_cast<std::int16_t>(paradigm);
            return paradigm >= 1 && paradigm < Tables().flex.header[15];
        }
        if (code[0] == '6' || code[0] == '5')
            return true;
        if (context.lexical.dictIndex < 0)
            return false;
        ++context.lexical.dictIndex;
    }
    return false;
}

} // namespace

void WalkEndingTree(TranslationContext &context, std::int16_t *node, char *word,
                    std::int16_t *position, std::int16_t mode, std::int16_t split) {
    context.morphology.morphForm = 0;
    if (node == nullptr || word == nullptr || position == nullptr)
        return;
    int length = static_cast<int>(strnlen(word, kWordLimit));
    // What follows the stem in each lookup: the rest of a split form, else the sentence after
    // the word, so that a phrase starting with the stem is found too.
    const char *tail = nullptr;
    int tailLength = 0;
    if (split == 1) {
        const char *blank = static_cast<const char *>(std::memchr(word, ' ', length));
        if (blank != nullptr && blank > word) {
            tail = blank;
            tailLength = static_cast<int>(strnlen(blank, kWordLimit));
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
    const auto tryStem = [&] {
        if (split != 1) {
            tail = nullptr;
            tailLength = 0;
            if (const unsigned char *sentence = context.SentenceText()) {
                const int from =
                    std::clamp<int>(context.lexical.textPos, 0, rupair::kSentenceBufferSize);
                const int end = std::min<int>(from + kSentenceTail, context.chunk.chunkLength);
                tail = reinterpret_cast<const char *>(sentence) + from;
                tailLength = std::max(0, end - from);
            }
        }
        char lookup[kLookupLimit + 1];
        const int stem = std::clamp<int>(*position - 1, 0, length);
        std::memcpy(lookup, text, static_cast<std::size_t>(stem));
        const int rest = std::min(tailLength, kLookupLimit - stem);
        if (rest > 0)
            std::memcpy(lookup + stem, tail, static_cast<std::size_t>(rest));
        lookup[stem + std::max(rest, 0)] = 0;
        if (CandidateFound(context, lookup, mode))
            return true;
        context.lexical.dictIndex = 0;
        return false;
    };
    if (WalkEndingSplits(context, node, text, length, position, tryStem)) {
        word[*position - 1] = 0;
        context.morphology.morphForm = 1;
    }
}

} // namespace rexlat
