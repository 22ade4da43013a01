#include "clauses/clause_analysis_standins.h"

namespace fexlat::clauses {

void AnalyzeSubjectAndMode(TranslationContext &, ClauseAnalysis &) {}

void AnalyzeObjectsAndComplements(TranslationContext &, ClauseAnalysis &) {}

void TransferRelativesAndConjunctions(TranslationContext &, std::int16_t, std::int16_t) {}

} // namespace fexlat::clauses
