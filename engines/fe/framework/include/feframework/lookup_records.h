// The two records of a dictionary lookup that both French engines fill: the word found and
// the longest phrase found with it. Their layout is the one the engines' rules read.
#pragma once

#include "feframework/strings.h"

#include <cstdint>

namespace feframework {

inline constexpr int kLookupTextLength = 40;
inline constexpr int kPhraseTextLength = 53;
inline constexpr int kRecordCodeLength = 30;
inline constexpr int kRecordPairs = 10;
inline constexpr int kTranslationLength = 86;
// The dictionary index of a record that no lookup has filled.
inline constexpr std::int16_t kNotFoundIndex = -2;

// The word match of a lookup.
struct LookupRecord {
    char Text[kLookupTextLength + 1];
    std::int16_t HostValue;
    char Codes[kCodeAreaSize];
    std::int16_t Paradigms[kRecordPairs];
    std::int16_t FormCodes[kRecordPairs];
    char Translation[kTranslationLength + 1];
    std::int16_t DictIndex;
};

// The longest phrase match of the same lookup.
struct ExtendedLookupRecord {
    char PhraseText[kPhraseTextLength + 1];
    std::uint16_t PhraseLength;
    std::uint8_t reserved[2];
    char Codes[kCodeAreaSize];
    std::int16_t Paradigms[kRecordPairs];
    std::int16_t FormCodes[kRecordPairs];
    char Translation[kTranslationLength + 1];
    std::int16_t DictIndex;
};

} // namespace feframework
