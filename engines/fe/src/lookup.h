// The dictionary lookup layer of the French pair: words and phrases looked up in the
// direction's user and general dictionaries through VOCAB32 into the engine's two fixed
// records, the endings of paradigm forms, and the extended phrase lookup of the
// pre-syntactic passes.
#pragma once

#include "feframework/lookup_records.h"
#include "feframework/strings.h"

#include "tvframe/entry_record.h"
#include "vocab32/vocab32.h"

#include <cstddef>
#include <cstdint>

namespace fexlat {

struct TranslationContext;

using feframework::kLookupTextLength;
using feframework::kNotFoundIndex;
using feframework::kPhraseTextLength;
using feframework::kTranslationLength;
inline constexpr int kCodeLength = feframework::kRecordCodeLength;
inline constexpr int kPairs = feframework::kRecordPairs;
inline constexpr int kLookupKeyLength = 255;
inline constexpr int kResultSlots = 100;
inline constexpr int kResultSlotSize = 86;

using feframework::ExtendedLookupRecord;
using feframework::LookupRecord;

// The lookup's own fields of the context.
struct LookupState {
    std::uint8_t phraseFlag = 0;
    std::int16_t repeatLookupFlag = 0;
    unsigned char resultList[kResultSlots * kResultSlotSize] = {};
    ExtendedLookupRecord extendedRecord{};
    LookupRecord lookupRecord{};
    // The word-and-phrase lookup LookupWord calls; tests put a dictionary in its place that
    // answers what the sample dictionary cannot.
    DHReadExtDiProc readExtDi = &DHReadExtDi;
};

// Bit 0 of LookupWord's flags: DHReadFNDi instead of DHReadExtDi.
inline constexpr int kLookupPlain = 1;

// Looks the key (a word, or a word and the sentence text behind it, at most 255 characters)
// up. answer: 1 found (the records filled), else 0. dictIndex: in, where to start; out, the
// dictionary that answered.
void LookupWord(TranslationContext &context, const char *key, LookupRecord &record,
                ExtendedLookupRecord &extended, std::int16_t *phraseLength, std::int16_t *answer,
                std::int16_t *dictIndex, std::int16_t *phraseDictIndex, int flags);
// DHReadFNDi restricted to the one dictionary the index names.
void LookupInOneDictionary(TranslationContext &context, const char *word, LookupRecord &record,
                           ExtendedLookupRecord &extended, std::int16_t *phraseLength,
                           std::int16_t *answer, std::int16_t *dictIndex);

// With a non-zero flag LookupInOneDictionary (the phrase dictionary index is not touched),
// else LookupWord with flags 0.
void LookupFormByFlag(TranslationContext &context, int flag, const char *word, LookupRecord &record,
                      ExtendedLookupRecord &extended, std::int16_t *phraseLength,
                      std::int16_t *answer, std::int16_t *dictIndex, std::int16_t *phraseDictIndex);

// The literal record of a token in the context's lookupRecord.
void ResetLookupRecord(TranslationContext &context, const char *text);
// A host's entry record as a lookup record (HostValue from its 16-bit value).
void LookupRecordFromHostEntry(const tvframe::UnpackedEntry &entry, LookupRecord &record);

// The ending of a form of an English paradigm, zero-terminated and cut to outSize - 1
// characters; empty for a paradigm or form below 1.
void GetFlexText(TranslationContext &context, char *out, std::size_t outSize, std::int16_t paradigm,
                 std::int16_t form);
void ReadFletText(char *out, std::size_t outSize, std::int16_t paradigm, std::int16_t slot,
                  std::intptr_t dictionaryHandle);

// The extended phrase lookup for the item at itemCount (pattern phrases starting there).
void RunExtendedLookup(TranslationContext &context);

} // namespace fexlat
