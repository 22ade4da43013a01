/*
 * Turns the packed records of the dictionary library into the engine's own entries.
 * Length-prefixed texts and fixed-length code strings become zero-terminated, and the pairs are
 * read through the library's accessors. The assertions tie the field sizes of both layouts
 * together, because the copies take their lengths from the engine's constants.
 */
#include "rupair/dict_entry.h"

#include <algorithm>
#include <cstring>

namespace rupair {

namespace {

static_assert(kEntryWordLength == kDictEntryWordSize);
static_assert(kPhraseWordLength == kDictPhraseTextSize);
static_assert(rupair::kCodeLength == kDictCodeStringSize);
static_assert(rupair::kItemPairs == kDictPairCount);
static_assert(rupair::kItemTextLength == kDictTextSize);

// Copies a length-prefixed text of at most capacity characters.
void UnpackText(std::uint8_t length, const std::uint8_t *text, int capacity, char *out) {
    // A stored length above the capacity is cut, so the terminator lands at index capacity at the
    // latest and out needs capacity + 1 bytes.
    const int n = std::min<int>(length, capacity);
    std::memcpy(out, text, n);
    out[n] = 0;
}

void UnpackPairs(const std::uint8_t *raw, std::int16_t *paradigms, std::int16_t *forms) {
    // All pairs are copied, whatever number of parts the text has; index k joins a paradigm with
    // its form.
    for (int k = 0; k < rupair::kItemPairs; ++k) {
        paradigms[k] = static_cast<std::int16_t>(vocab32::PairParadigm(raw, k));
        forms[k] = static_cast<std::int16_t>(vocab32::PairForm(raw, k));
    }
}

} // namespace

void UnpackDictEntry(const DictEntry &raw, UnpackedEntry &entry) {
    UnpackText(raw.wordLength, raw.word, kEntryWordLength, entry.word);
    // The engine keeps its own word in the bytes the library leaves unwritten.
    entry.extra = static_cast<std::int16_t>(vocab32::RecordU16(raw.reserved + 1));
    std::memcpy(entry.code, raw.codeString, rupair::kCodeLength);
    entry.code[rupair::kCodeLength] = 0;
    UnpackPairs(raw.pairs, entry.paradigms, entry.forms);
    UnpackText(raw.textLength, raw.text, rupair::kItemTextLength, entry.text);
}

void UnpackDictPhraseEntry(const DictPhraseEntry &raw, UnpackedPhraseEntry &phrase) {
    UnpackText(raw.phraseLength, raw.phrase, kPhraseWordLength, phrase.phrase);
    // This length comes from the library's accessor and not from phraseLength, which only limits
    // the text copied above.
    phrase.fullLength = vocab32::PhraseFullLength(raw);
    phrase.reserved[0] = raw.reserved[0];
    phrase.reserved[1] = raw.reserved[1];
    std::memcpy(phrase.code, raw.codeString, rupair::kCodeLength);
    phrase.code[rupair::kCodeLength] = 0;
    UnpackPairs(raw.pairs, phrase.paradigms, phrase.forms);
    UnpackText(raw.textLength, raw.text, rupair::kItemTextLength, phrase.text);
}

} // namespace rupair
