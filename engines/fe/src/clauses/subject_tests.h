// The subject tests of the clause analysis and the joining of a participle to its auxiliary:
// whether a nominal (with its conjuncts) is a verb's subject, the subject that an earlier
// clause of the segment leaves waiting for a predicate, a nominal candidate of an earlier
// clause that can be a verb's subject, a participle or adjective separated from its
// auxiliary by an insertion or an adverbial group, and a saved Term put back into the word
// list. Items and groups are 1-based; -1 or 0 mean none.
#pragma once

#include <cstdint>

namespace feframework {
class LexColl;
class Term;
} // namespace feframework

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The word list's limit for Terms put back or inserted by the clause analysis.
inline constexpr std::int16_t kMaxInsertedTermPosition = 250;

// 1 when item h, with the items coordinated with it, is the subject of verb v: the subjects
// found are added to the subjects set (currentSubject may be set); 0 otherwise.
std::int16_t AcceptSubject(TranslationContext &context, std::int16_t h, std::int16_t v);
// The first subject of the nearest earlier clause whose subject waits for a predicate, added
// to the subjects set; the clause's predicates from v on are appended to that clause's
// record. -1 when there is none (nothing changes).
std::int16_t TakePendingSubject(TranslationContext &context, std::int16_t v);
// A nominal candidate of an earlier clause that can be v's subject, added to the subjects
// set; a time expression is tried only after every other candidate. -1 when none.
std::int16_t FindSubjectInEarlierClause(TranslationContext &context, std::int16_t v);
// Joins the participle (or adjective) that follows auxiliary group g's end after a comma
// insertion or an adverbial group; the participle may take the auxiliary's place among the
// predicates.
void AttachParticiple(TranslationContext &context, std::int16_t g, std::int16_t firstGroup,
                      std::int16_t lastGroup);
// Inserts the Term at the 1-based position: 1 done (the list owns it), 0 refused (the
// caller keeps it): a position outside 1..count + 1, or a list of 250 items already.
std::int16_t InsertTermAt(feframework::LexColl &list, std::int16_t position,
                          feframework::Term *term);

} // namespace clauses
} // namespace fexlat
