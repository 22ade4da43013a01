// The subject side of a sub-clause level: its predicate, the link kinds of que-clauses, the
// agreement of the predicate with its subject (coordinated subjects, personal pronouns),
// passives turned active with «on» or with the agent as subject, an impersonal "it" rendered
// «il», «ce» or «cela», and the hand-over of the open verb segment.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// Transfers groups first..last of the current level (the groups before its verb part, or the
// whole clause when it has no verb group); clauseEnd is the clause's end item.
void ApplyLevelRules(TranslationContext &context, int first, int last, int clauseEnd);

// Rebuilds the current level's subject list from its subject group: the subject and, after
// "and"-type joints (with or without a comma before them), every noun or pronoun coordinated
// with it within first..last. A first-person pronoun subject is marked 'r' at position 5.
void CollectSubjectList(TranslationContext &context, const std::int16_t *first,
                        const std::int16_t *last);

// The que-form of a governed construction letter: 'a' «à ce que», 'g' «que», 'h' «de ce que»,
// 'i' «pour que». With replace the item's text becomes it, otherwise it goes before every
// group of the item. *out (when given) becomes 1 when a text was set; another letter does
// nothing.
void SetQueConjunction(TranslationContext &context, int replace, int i, char letter, int *out);

} // namespace efxlat
