// The fields of the TranslationContext that the verb-group walk, the verb
// items and the infinitive particles share: the items the last walk
// returned, the group form code, the pending negation and particle, and the
// two group codes (the verb group's and the infinitive's).
#pragma once

#include "rupair_names.h"

#include <array>
#include <cstdint>

namespace erxlat {

inline constexpr int kVerbWalkStackDepth = 10;
// A walk that has not ended after this many nodes is ended: a damaged
// network may loop without moving the cursor.
inline constexpr int kVerbWalkStepCap = 4096;

using GroupCodeBuffer = std::array<char, kCodeLength + 1>;

struct VerbGroupState {
    // What the walk returns and the verb handler commits.
    std::int16_t walkCursor = 0;
    std::int16_t headItem = 0;
    std::int16_t auxiliaryItem = 0;
    // The Russian form code the group is heading for.
    std::int16_t formCode = 0;
    // The negation particle still to be moved onto the auxiliary item, and
    // the last negation, adverb or "уже" item seen inside the group.
    std::int16_t pendingNegation = 0;
    std::int16_t particleItem = 0;
    std::int16_t negationTarget = 0;
    // The verb handler's copy of the walk's last verb item.
    std::int16_t lastVerbCopy = 0;
    // The verb group's code and the code the walk's operations write
    // (the group code itself unless a caller hands another buffer).
    GroupCodeBuffer groupCode{};
    char *activeGroupCode = nullptr;
    // Result slot of the verb-form selection.
    char formClass = ' ';
    // The infinitive particle handler's own fields.
    std::int16_t infinitiveParticle = 0;
    GroupCodeBuffer infinitiveCode{};
    std::int16_t prepositionLow = 0;
    std::int16_t prepositionHigh = 0;

    char *ActiveCode() { return activeGroupCode != nullptr ? activeGroupCode : groupCode.data(); }
};

} // namespace erxlat
