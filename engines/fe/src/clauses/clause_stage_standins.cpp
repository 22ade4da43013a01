#include "clauses/clause_stage_standins.h"

namespace fexlat::clauses {

ClauseStageHooks &ClauseStageStandinHooks() {
    static ClauseStageHooks hooks;
    return hooks;
}

std::int16_t TransferClause(TranslationContext &context, std::int16_t first, std::int16_t last) {
    auto &hook = ClauseStageStandinHooks().transferClause;
    return hook ? hook(context, first, last) : std::int16_t{0};
}

void FinishSegment(TranslationContext &context, std::int16_t first, std::int16_t last) {
    if (auto &hook = ClauseStageStandinHooks().finishSegment)
        hook(context, first, last);
}

} // namespace fexlat::clauses
