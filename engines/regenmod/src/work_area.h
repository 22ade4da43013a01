// The chunk entry of the module: the items are copied into a work area of
// fixed slots, synthesised there and copied back.
#pragma once

#include "synthesis_context.h"

#include "rupair/sentence_item.h"

#include <array>
#include <cstdint>

namespace regenmod {

inline constexpr int kWorkSlots = 251; // slots 0..250
inline constexpr int kLastWorkSlot = kWorkSlots - 1;
inline constexpr int kMaxChunkItems = 249; // the item after the last must exist
inline constexpr int kSlotCodeSize = 31;   // byte 0 the length 30
inline constexpr int kSlotTextSize = 87;
inline constexpr int kSlotTriples = 11; // triple 0 unused

struct PairTriple {
    std::int16_t spare;
    std::int16_t paradigm;
    std::int16_t form;
};

struct SynthesisWorkArea {
    std::array<std::int16_t, kWorkSlots> positions;
    std::array<std::array<char, kSlotCodeSize>, kWorkSlots> codes;
    std::array<std::array<char, kSlotTextSize>, kWorkSlots> texts;
    std::array<std::array<PairTriple, kSlotTriples>, kWorkSlots> pairs;
};

// Synthesises items 1..*count in place. The count is taken as at most 249,
// so that neither the work area nor the caller's array is passed; it comes
// back unchanged.
void XsintRe(SynthesisContext &context, std::int16_t *count, rupair::SentenceItem *items);

// The synthesis of the chunk in the context's work area: the pre-pass, then
// one walk over its items by class, sentence by sentence.
void RunSynthesis(SynthesisContext &context);

} // namespace regenmod
