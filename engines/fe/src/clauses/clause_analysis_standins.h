// The later stages of the clause analysis, which change nothing until they are built: the
// objects and complements of a clause, and the relatives and conjunctions at its two ends. A
// test may set a hook for the objects and complements stage, which sees the clause as the
// subject and mode steps left it and may give what the later steps will.
#pragma once

#include "clauses/clause_analysis.h"

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Direct and indirect objects, inversion order, questions, fronted objects, relatives and
// conjunctions, object groups and the final phrase ends.
void AnalyzeObjectsAndComplements(TranslationContext &context, ClauseAnalysis &clause);
// The English constructions of the que, relative or subordinator items at the clause's first
// content item and at its last item.
void TransferRelativesAndConjunctions(TranslationContext &context, std::int16_t first,
                                      std::int16_t last);

// Test hook: when set, AnalyzeObjectsAndComplements calls it with the clause as the earlier
// steps left it.
std::function<void(TranslationContext &, ClauseAnalysis &)> &ObjectsAndComplementsStandinHook();

} // namespace clauses
} // namespace fexlat
