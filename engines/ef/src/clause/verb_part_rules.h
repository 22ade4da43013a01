// The verb part of a sub-clause level: the governing verb and the groups after it, with their
// complements, prepositions and agreement, each verb closed with its complements.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// Transfers the verb part from the verb group *first (the governing verb, its code PC) to
// group last. PC is replaced when the run moves on to a following verb, and *first is left
// on the verb the run ended with. clauseEnd is the clause's end item.
void ApplyVerbPartRules(TranslationContext &context, char *PC, std::int16_t *first, int last,
                        int clauseEnd);

// Closes the verb segment of group V when the walk reaches a new verb at group Z (mode 'i' an
// infinitive, 'v' a finite verb) or the end of the run (mode 'a'): the finished verb's
// alternatives are chosen and it is handed to the verb processing with its complements; for
// 'i' and 'v' the new verb's code becomes PC and V moves to Z.
void CloseVerbPartGroup(TranslationContext &context, char mode, std::int16_t &V, char *PC, int Z);

} // namespace efxlat
