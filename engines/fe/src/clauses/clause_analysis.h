// The analysis of one clause of a segment: which verb is its predicate, whether the clause is
// cut at an inserted clause or a later predicate, the participles joined to their auxiliaries,
// the ambiguous items after conjunctions, the infinitive complements, the subjects after their
// verb and the nominals of coordinations, then the subject, mode, objects and complements.
// The results lie in the clause workspace and in the items' codes and renderings.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The working values of one clause's analysis, shared by its stages. last and lastGroup
// follow every cut of the clause.
struct ClauseAnalysis {
    std::int16_t first = 0;
    std::int16_t last = 0;
    std::int16_t firstGroup = 0;
    std::int16_t lastGroup = 0;
    // The chosen predicate and subject, -1 none (kept apart from the workspace's current
    // ones, which some stages change alone).
    std::int16_t predicate = -1;
    std::int16_t subject = -1;
};

// Analyses the clause between its boundary items first and last (boundaries[X-1] and
// boundaries[X] of the current clause X); nothing when first is not below last.
void AnalyzeClause(TranslationContext &context, std::int16_t first, std::int16_t last);

} // namespace clauses
} // namespace fexlat
