// The three dictionary-library entries the engine calls, bound by ordinal
// when the library is initialised: the extended lookup for every token, the
// plain lookup for base forms and the ending of a Russian word form.
#pragma once

#include <cstdint>

namespace erxlat {

// Byte layouts of the dictionary library's word and phrase records.
inline constexpr int kRawEntrySize = 202;
inline constexpr int kRawEntryWord = 0;
inline constexpr int kRawEntryExtra = 42;
inline constexpr int kRawEntryCode = 44;
inline constexpr int kRawEntryPairs = 74;
inline constexpr int kRawEntryText = 114;
inline constexpr int kRawPhraseSize = 216;
inline constexpr int kRawPhraseWord = 0;
inline constexpr int kRawPhraseFullLength = 54;
inline constexpr int kRawPhraseBytes = 56;
inline constexpr int kRawPhraseCode = 58;
inline constexpr int kRawPhrasePairs = 88;
inline constexpr int kRawPhraseText = 128;
static_assert(kRawEntryText + 1 + 86 <= kRawEntrySize);
static_assert(kRawPhraseText + 1 + 86 <= kRawPhraseSize);

// The ending buffer of a word-form query: a length byte and 255 characters.
inline constexpr int kEndingBufferSize = 256;

inline constexpr unsigned kOrdinalDflex = 6;
inline constexpr unsigned kOrdinalDhReadFn = 28;
inline constexpr unsigned kOrdinalDhReadExt = 35;

extern "C" {
// (handle, text, onlyThis, entry, phrase, &phraseLength, &mode, &dictIndex,
//  slots, &slotCount, minimumSlots)
typedef std::int32_t (*DHReadExtProc)(std::intptr_t, const char *, std::uint8_t, unsigned char *,
                                      unsigned char *, std::int16_t *, std::uint8_t *,
                                      std::int16_t *, unsigned char *, std::int16_t *,
                                      std::int32_t);
// (handle, length-prefixed text, onlyThis, entry, phrase, &phraseLength,
//  &found, &dictIndex, &phraseDictIndex)
typedef std::int32_t (*DHReadFNProc)(std::intptr_t, const unsigned char *, std::uint8_t,
                                     unsigned char *, unsigned char *, std::int16_t *,
                                     std::uint8_t *, std::int16_t *, std::int16_t *);
// (handle, out buffer of 256 bytes, paradigm, form)
typedef std::int32_t (*DFLEXProc)(std::intptr_t, unsigned char *, std::int16_t, std::int16_t);
}

struct VocabFunctions {
    DHReadExtProc readExt = nullptr;
    DHReadFNProc readFn = nullptr;
    DFLEXProc flex = nullptr;
};

// The bound entries, shared by every context. An entry that is not bound
// answers "not found" (lookups) or an empty ending (word forms).
const VocabFunctions &Vocab();

// Binds the entries from the dictionary library: first the file in the data
// directory, then the one the loader finds by its bare name. Answers 1 when
// all three were found; otherwise the entries stay unbound.
int BindVocabulary(const char *directory);
// Releases the library bound by BindVocabulary.
void UnbindVocabulary();

// Replaces the entries (tests install a dictionary of their own); answers
// the previous ones.
VocabFunctions SetVocabFunctions(const VocabFunctions &functions);

} // namespace erxlat
