/*
 * Hands the finishing of a segment to the hook in one shared object, and does nothing while none
 * is set.
 */
#include "clauses/clause_stage_standins.h"

namespace fexlat::clauses {

ClauseStageHooks &ClauseStageStandinHooks() {
    static ClauseStageHooks hooks;
    return hooks;
}

void FinishSegment(TranslationContext &context, std::int16_t first, std::int16_t last) {
    if (auto &hook = ClauseStageStandinHooks().finishSegment)
        hook(context, first, last);
}

} // namespace fexlat::clauses
