// The object and complement steps of the clause analysis: direct objects among the nominal
// candidates, the check of the object sets, questions, a fronted relative or que object, the
// object group after each verb, a prepositional relative, "as it" and the final phrase ends.
#pragma once

#include "clauses/clause_analysis.h"

namespace fexlat {

struct TranslationContext;

namespace clauses {

void AnalyzeObjectsAndComplements(TranslationContext &context, ClauseAnalysis &clause);

} // namespace clauses
} // namespace fexlat
