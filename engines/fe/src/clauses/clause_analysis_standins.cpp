#include "clauses/clause_analysis_standins.h"

namespace fexlat::clauses {

std::function<void(TranslationContext &, ClauseAnalysis &)> &SubjectAndModeStandinHook() {
    static std::function<void(TranslationContext &, ClauseAnalysis &)> hook;
    return hook;
}

void AnalyzeSubjectAndMode(TranslationContext &context, ClauseAnalysis &clause) {
    if (auto &hook = SubjectAndModeStandinHook())
        hook(context, clause);
}

void AnalyzeObjectsAndComplements(TranslationContext &, ClauseAnalysis &) {}

void TransferRelativesAndConjunctions(TranslationContext &, std::int16_t, std::int16_t) {}

} // namespace fexlat::clauses
