// The dictionary lookup layer of the French pair: words and phrases looked up in the
// direction's user and general dictionaries through VOCAB32 into the engine's two fixed
// records, the endings of paradigm forms, and the extended phrase lookup of the
// pre-syntactic passes.
#pragma once

#include "feframework/strings.h"

#include "tvframe/entry_record.h"
#include "vocab32/vocab32.h"

#include <cstddef>
#include <cstdint>

namespace fexlat {

struct TranslationContext;

inline constexpr int kLookupTextLength = 40;
inline constexpr int kPhraseTextLength = 53;
inline constexpr int kCodeLength = 30;
inline constexpr int kPairs = 10;
inline constexpr int kTranslationLength = 86;
inline constexpr int kLookupKeyLength = 255;
inline constexpr int kResultSlots = 100;
inline constexpr int kResultSlotSize = 86;
// DictIndex while a LookupWord has found nothing.
inline constexpr std::int16_t kNotFoundIndex = -2;

// The word match of a lookup.
struct LookupRecord {
    char Text[kLookupTextLength + 1];
    std::int16_t HostValue;
    char Codes[feframework::kCodeAreaSize];
    std::int16_t Paradigms[kPairs];
    std::int16_t FormCodes[kPairs];
    char Translation[kTranslationLength + 1];
    std::int16_t DictIndex;
};

// The longest phrase match of the same lookup.
struct ExtendedLookupRecord {
    char PhraseText[kPhraseTextLength + 1];
    std::uint16_t PhraseLength;
    std::uint8_t reserved[2];
    char Codes[feframework::kCodeAreaSize];
    std::int16_t Paradigms[kPairs];
    std::int16_t FormCodes[kPairs];
    char Translation[kTranslationLength + 1];
    std::int16_t DictIndex;
};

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
