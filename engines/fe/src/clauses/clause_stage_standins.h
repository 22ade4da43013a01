// Operations of the clause stage that the segment driver calls before they are built: the
// clause transfer and the finishing of a segment. Each changes nothing (the transfer answers
// 0) unless a test has set a hook for it. Each goes when its real operation lands.
#pragma once

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

namespace clauses {

std::int16_t TransferClause(TranslationContext &context, std::int16_t first, std::int16_t last);
void FinishSegment(TranslationContext &context, std::int16_t first, std::int16_t last);

// Test hooks: when set, the stand-in calls the hook and answers what it answers.
struct ClauseStageHooks {
    std::function<std::int16_t(TranslationContext &, std::int16_t, std::int16_t)> transferClause;
    std::function<void(TranslationContext &, std::int16_t, std::int16_t)> finishSegment;
};
ClauseStageHooks &ClauseStageStandinHooks();

} // namespace clauses
} // namespace fexlat
