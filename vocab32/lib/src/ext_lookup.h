// The extended lookup: phrases whose words are spread over the input words
// of a slot array, with gaps, segments, endings and markers.
#pragma once

#include "vocab32/vocab32.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The result of one phrase against the slots, per slot.
struct SlotResult {
    std::string word;
    std::string ending;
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
    std::vector<SlotResult> results;
};

// One stored phrase text against the input words of slots 0..count-1.
PhraseMatch MatchPhraseSlots(std::string_view phrase, std::string_view codeString,
                             const std::vector<std::string> &words,
                             const PhraseMatchContext &context);

// The phrase's length less each marker token and one blank per marker.
std::size_t MarkerFreeLength(std::string_view phrase);

// 2 for an all-exact match, else 1; plus 2 for a phrase without a gap.
int PhraseScore(const PhraseMatch &match);

} // namespace vocab32
