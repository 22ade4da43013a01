/*
 * Keeps one hook for the whole process, empty until a caller assigns it, and a transfer step that
 * does nothing.
 */
#include "clauses/clause_analysis_standins.h"

namespace fexlat::clauses {

std::function<void(TranslationContext &, ClauseAnalysis &)> &ObjectsAndComplementsStandinHook() {
    static std::function<void(TranslationContext &, ClauseAnalysis &)> hook;
    return hook;
}

void TransferRelativesAndConjunctions(TranslationContext &, std::int16_t, std::int16_t) {}

} // namespace fexlat::clauses
