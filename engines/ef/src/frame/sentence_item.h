// The record of one item of a chunk after the word list is flattened: its source position,
// its full CodeString, its French translation text and its ten paradigm and form code pairs,
// 386 bytes as the later stages read them.
#pragma once

#include "feframework/lookup_records.h"

#include <array>
#include <cstdint>

namespace efxlat {

inline constexpr int kSentenceItemSize = 386;
// Items 1 to 250; item 0 is the sentinel.
inline constexpr int kSentenceItemSlots = 251;

struct SentenceItem {
    std::int16_t sourcePosition;
    char code[feframework::kCodeAreaSize];
    char text[feframework::kTranslationLength + 1];
    std::uint8_t pad;
    std::int16_t paradigms[feframework::kRecordPairs];
    std::int16_t formCodes[feframework::kRecordPairs];
};
static_assert(sizeof(SentenceItem) == kSentenceItemSize);

using SentenceItems = std::array<SentenceItem, kSentenceItemSlots>;

} // namespace efxlat
