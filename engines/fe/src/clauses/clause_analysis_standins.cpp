#include "clauses/clause_analysis_standins.h"

namespace fexlat::clauses {

std::function<void(TranslationContext &, ClauseAnalysis &)> &ObjectsAndComplementsStandinHook() {
    static std::function<void(TranslationContext &, ClauseAnalysis &)> hook;
    return hook;
}

void AnalyzeObjectsAndComplements(TranslationContext &context, ClauseAnalysis &clause) {
    if (auto &hook = ObjectsAndComplementsStandinHook())
        hook(context, clause);
}

void TransferRelativesAndConjunctions(TranslationContext &, std::int16_t, std::int16_t) {}

} // namespace fexlat::clauses
