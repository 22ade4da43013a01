// The subject and mode of a clause once its predicate and extent are fixed: the subject among
// the nominal candidates (with the inverted pronouns of questions), a subject that waits for
// a later clause's predicate, the join of a subjectless clause to the clause before it, the
// subjectless (imperative) mode and the imperative rendering, and the clause end re-read.
#pragma once

#include "clauses/clause_analysis.h"

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Chooses the clause's subject and mode; results in the workspace's currentSubject,
// currentPredicate, subjects, subjectlessMode, waitingSubjectCount, the boundary list (after a
// join) and the items' codes and renderings.
void AnalyzeSubjectAndMode(TranslationContext &context, ClauseAnalysis &clause);

} // namespace clauses
} // namespace fexlat
