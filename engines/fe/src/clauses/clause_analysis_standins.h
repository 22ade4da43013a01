// The later stages of the clause analysis, which change nothing until they are built: the
// subject and mode of a clause, its objects and complements, and the relatives and
// conjunctions at its two ends. A test may set a hook for the subject and mode stage, which
// then gives what that stage will (the clause's subject, predicate and mode).
#pragma once

#include "clauses/clause_analysis.h"

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Subject choice, joining to the previous clause, the mode, the predicate rendering and the
// clause end re-read.
void AnalyzeSubjectAndMode(TranslationContext &context, ClauseAnalysis &clause);
// Direct and indirect objects, inversion order, questions, fronted objects, relatives and
// conjunctions, object groups and the final phrase ends.
void AnalyzeObjectsAndComplements(TranslationContext &context, ClauseAnalysis &clause);
// The English constructions of the que, relative or subordinator items at the clause's first
// content item and at its last item.
void TransferRelativesAndConjunctions(TranslationContext &context, std::int16_t first,
                                      std::int16_t last);

// Test hook: when set, AnalyzeSubjectAndMode calls it with the clause as the earlier steps
// left it.
std::function<void(TranslationContext &, ClauseAnalysis &)> &SubjectAndModeStandinHook();

} // namespace clauses
} // namespace fexlat
