// The fields the clause transfer driver keeps beside the segment slots of
// the transfer state while it cuts one clause into segments: the group
// range each slot searches for its subject, the marks left by the scan
// before the verb, and the transfers it hands finished group ranges to.
#pragma once

#include "transfer/transfer_state.h"

#include <array>
#include <cstdint>

namespace erxlat {

struct TranslationContext;

// The verb-form and clause-tail transfers of a group range. Null members
// call the engine's own; a test host puts recorders in their place to see
// what the driver hands on.
struct SegmentTransfers {
    int (*verbForm)(TranslationContext &context, int firstGroup, int lastGroup,
                    int endItem) = nullptr;
    void (*clauseTail)(TranslationContext &context, char *code, std::int16_t &group, int lastGroup,
                       int endItem) = nullptr;
};

struct ClauseDriverState {
    // Per slot 1..3: the groups searched for the subject.
    std::array<std::int16_t, kClauseLevels + 1> scanFrom{};
    std::array<std::int16_t, kClauseLevels + 1> scanTo{};
    // Set when the scan left of the verb met a comma.
    std::int16_t commaBeforeVerb = 0;
    // Work field of the relative-clause transfer.
    std::int16_t relativeWork = 0;
    // 1 while the segment opened with an infinitive group.
    std::int16_t infinitiveOpener = 0;
    // Class and positions 1 and 4 of the group before the segment's verb.
    unsigned char preVerbClass = 0;
    unsigned char preVerbPos1 = 0;
    unsigned char preVerbPos4 = 0;
    SegmentTransfers transfers;
};

} // namespace erxlat
