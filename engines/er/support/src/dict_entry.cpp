/*
 * Converts packed dictionary records, for words and for phrases, into structures with terminated
 * strings and separate arrays. Both public functions follow the same path: length-prefixed texts
 * are cut to their capacity, the fixed-length code is copied whole, and the packed pairs are
 * split. Nothing is allocated and no failure is reported.
 */
#include "ersupport/dict_entry.h"

#include <algorithm>
#include <cstring>

namespace ersupport {

namespace {

// The copies below apply the engine's sizes to the raw fields, so a mismatch would read beyond a
// field or cut it short.
static_assert(kEntryWordLength == kDictEntryWordSize);
static_assert(kPhraseWordLength == kDictPhraseTextSize);
static_assert(erxlat::kCodeLength == kDictCodeStringSize);
static_assert(erxlat::kItemPairs == kDictPairCount);
static_assert(erxlat::kItemTextLength == kDictTextSize);

// Copies a length-prefixed text of at most capacity characters.
void UnpackText(std::uint8_t length, const std::uint8_t *text, int capacity, char *out) {
    // With capacity 20, a length byte of 35 copies 20 characters and puts the terminator in
    // out[20], so out needs capacity + 1 bytes.
    const int n = std::min<int>(length, capacity);
    std::memcpy(out, text, n);
    out[n] = 0;
}

// Element k of both arrays belongs to the same pair, so they must stay in step.
void UnpackPairs(const std::uint8_t *raw, std::int16_t *paradigms, std::int16_t *forms) {
    for (int k = 0; k < erxlat::kItemPairs; ++k) {
        paradigms[k] = static_cast<std::int16_t>(vocab32::PairParadigm(raw, k));
        forms[k] = static_cast<std::int16_t>(vocab32::PairForm(raw, k));
    }
}

} // namespace

void UnpackDictEntry(const DictEntry &raw, UnpackedEntry &entry) {
    UnpackText(raw.wordLength, raw.word, kEntryWordLength, entry.word);
    // The engine keeps its own word in the bytes the library leaves unwritten.
    entry.extra = static_cast<std::int16_t>(vocab32::RecordU16(raw.reserved + 1));
    std::memcpy(entry.code, raw.codeString, erxlat::kCodeLength);
    entry.code[erxlat::kCodeLength] = 0;
    UnpackPairs(raw.pairs, entry.paradigms, entry.forms);
    UnpackText(raw.textLength, raw.text, erxlat::kItemTextLength, entry.text);
}

void UnpackDictPhraseEntry(const DictPhraseEntry &raw, UnpackedPhraseEntry &phrase) {
    UnpackText(raw.phraseLength, raw.phrase, kPhraseWordLength, phrase.phrase);
    phrase.fullLength = vocab32::PhraseFullLength(raw);
    phrase.reserved[0] = raw.reserved[0];
    phrase.reserved[1] = raw.reserved[1];
    std::memcpy(phrase.code, raw.codeString, erxlat::kCodeLength);
    phrase.code[erxlat::kCodeLength] = 0;
    UnpackPairs(raw.pairs, phrase.paradigms, phrase.forms);
    UnpackText(raw.textLength, raw.text, erxlat::kItemTextLength, phrase.text);
}

} // namespace ersupport
