// The extended lookup: phrases whose words are spread over the input words
// of a slot array, with gaps, segments, endings and markers.
#pragma once

#include "vocab32/vocab32.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vocab32 {

// What a mode byte selects.
struct ExtMode {
    int base = 0; // 0 to 4
    bool apostrophe = false;
    bool ranked = false;
    bool wholeWord = false; // bit 0x10
};

// False for a mode above 10.
bool DecodeExtMode(std::uint8_t modeByte, ExtMode &mode);

// A (length, slots, index) triple of the ranked comparison.
struct RankKey {
    std::int32_t length = 0;
    std::int32_t slots = 0;
    std::int32_t index = 0;
};
// True when x ranks at or after y.
bool RankAtOrAfter(const RankKey &x, const RankKey &y);

// The result of one phrase against the slots, per slot; the texts are views
// into the input words.
struct SlotResult {
    std::string_view word;
    std::string_view ending;
    std::int16_t marker = 0;
    std::uint8_t segment = 0;
};

struct PhraseMatchContext {
    int scanMode = 1; // base mode + 1
    bool apostrophe = false;
    bool wholeWordAll = false;
    std::uint32_t language = 1;
};

struct PhraseMatch {
    bool ok = false;
    bool gapSignal = false;
    bool gapSeen = false;
    bool allExact = true;
    int used = 0;
};

// One stored phrase text (at most 255 characters are examined) against the
// input words of slots 0..count-1; results, as long as words, gets the
// per-slot results.
PhraseMatch MatchPhraseSlots(std::string_view phrase, std::string_view codeString,
                             std::span<const std::string_view> words,
                             const PhraseMatchContext &context, std::span<SlotResult> results);

// The phrase's length less each marker token and one blank per marker.
std::size_t MarkerFreeLength(std::string_view phrase);

// 2 for an all-exact match, else 1; plus 2 for a phrase without a gap.
int PhraseScore(const PhraseMatch &match);

} // namespace vocab32
