#include "clauses/clause_stage_standins.h"

namespace fexlat::clauses {

ClauseStageHooks &ClauseStageStandinHooks() {
    static ClauseStageHooks hooks;
    return hooks;
}

std::int16_t ValidateClauseBoundary(TranslationContext &context, std::int16_t entry) {
    auto &hook = ClauseStageStandinHooks().validateClauseBoundary;
    return hook ? hook(context, entry) : std::int16_t{1};
}

void AnalyzeClause(TranslationContext &context, std::int16_t first, std::int16_t last) {
    if (auto &hook = ClauseStageStandinHooks().analyzeClause)
        hook(context, first, last);
}

void FinishSegment(TranslationContext &context, std::int16_t first, std::int16_t last) {
    if (auto &hook = ClauseStageStandinHooks().finishSegment)
        hook(context, first, last);
}

} // namespace fexlat::clauses
