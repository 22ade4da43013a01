// The class-'j' words: subordinating conjunctions, the interrogative and relative adverbs
// ("how", "where", "when", "why", "what") with the infinitive marker after them, and a few
// words such as "well" and "on"/"off". The handler decides whether the word opens a
// sub-clause, builds the code of an infinitive group, gives the fixed French texts of these
// constructions and commits the word or the verb it governs.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// *i is the walk position (it may move forward past the items committed here); the local copy
// of *clauseVerbItem is written back at the end.
void HandleClassJ(TranslationContext &context, int *i, std::int16_t *clauseVerbItem,
                  char *openerClass, int clauseStart, std::int16_t *openerValue);

// Keeps the groups of item k that hold a literal part (paradigm 32000).
void KeepLiteralGroups(TranslationContext &context, int k);
// After a preposition: sub-class 'h' keeps the literal groups, sub-class 0xA1 the adjective
// groups.
void ResolveAfterPreposition(TranslationContext &context, int k, const char *code);
// Keeps the groups marked for a question ('}', '_', 0xF8 or '\').
void KeepQuestionMarkedGroups(TranslationContext &context, int k);
// The fixed texts of a wh-word: «à qui» in a question, «où» after a noun or adverb of place
// or time, «qui» after a preposition.
void SetWhQuestionTexts(TranslationContext &context, int k);
// Looks leftwards from e for a pronoun "it" (sub-class '3') that is the subject of a verb
// and followed by what makes it the antecedent of the clause e opens; such a pronoun gets
// the mark 'C' at position 14. 1 when one was marked.
int MarkSubjectPronoun(TranslationContext &context, int e, int start);

} // namespace efxlat
