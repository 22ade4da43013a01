// The operation of the clause stage that the segment driver calls before it is built: the
// finishing of a segment. It changes nothing unless a test has set a hook for it, and goes
// when its real operation lands.
#pragma once

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

namespace clauses {

void FinishSegment(TranslationContext &context, std::int16_t first, std::int16_t last);

// Test hooks: when set, the stand-in calls the hook and answers what it answers.
struct ClauseStageHooks {
    std::function<void(TranslationContext &, std::int16_t, std::int16_t)> finishSegment;
};
ClauseStageHooks &ClauseStageStandinHooks();

} // namespace clauses
} // namespace fexlat
