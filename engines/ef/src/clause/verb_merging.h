// The verb of a sub-clause level and the verb groups folded into it. English spreads one
// French predicate over several verb groups (a modal or an auxiliary and a bare verb, a verb
// such as "let" or "help" with its object and a bare verb, coordinated verbs); the level
// loads its verb, folds the further groups in as infinitives or coordinated predicates and
// takes them out of the verb-group list. Gerunds that open a level become nouns, and a level
// is closed before the next one and handed to the clause rules.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The current level's verb (the level's verb-group number names it). The verb-group count is
// *count; *out becomes the group after the level's verb position.
void LoadSubClauseVerb(TranslationContext &context, int v, std::int16_t *count, std::int16_t *out);
// Group g's verb becomes an infinitive of the level; entry v leaves the verb-group list and
// *out becomes g + 1.
void MergeInfinitive(TranslationContext &context, int g, int v, std::int16_t *out,
                     std::int16_t *count);
// A coordinated predicate: the level takes verb group *v + 1 as its verb.
void AdvanceToNextVerbGroup(TranslationContext &context, std::int16_t *v, std::int16_t *count,
                            std::int16_t *out);
// A bare verb at group g after a verb such as "let", "help" or "make" and its object: 'f'
// when it is not one, else it is merged as the infinitive of verb group v + 1 and the result
// is 'g' when it was the last verb group, 'r' otherwise.
char MergeObjectInfinitive(TranslationContext &context, int g, int unused, int v, std::int16_t *out,
                           std::int16_t *count);
// The group of a gerund that opens the current level (right at its start, or after a
// conjunction); 0 when none.
int GerundGroupAtStart(TranslationContext &context);
// The gerunds from group g on, through commas and coordinators, that are marked as nouns
// become nouns.
void ConvertGerundGroups(TranslationContext &context, int g);
// A negated gerund takes «non» before its groups; a gerund becomes the noun "ng" with its
// noun readings.
void ConvertGerundToNoun(TranslationContext &context, int i);
// Closes the current level before group g and runs the clause rules on it.
void OpenNextLevel(TranslationContext &context, int g, int end, int start);

} // namespace efxlat
