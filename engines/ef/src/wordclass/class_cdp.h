// The adverbs ('d'), prepositions ('p') and conjunctions ('c') of the sentence walk: each
// handler recognises a few English constructions by the codes of the words around item i,
// gives the item its fixed French text and, where the construction asks for it, a new code,
// and commits it to the clause sequence. Items no rule matches are committed unchanged.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// "as ... as" at a clause start («aussi ... que»), "up"/"down" before a quantity («en hausse
// de», «en baisse de»), "too" («trop»), "then" («donc», «ensuite»), "quite a" («un vrai»),
// "still" («tout de même»).
void HandleClassD(TranslationContext &context, int i, int clauseStart);
// "above" («susdit», or «plus de» before a quantity), "about" («environ»), "over" («plus
// de», «pendant», «fini» at a clause end), "out" («hors de»), "for" between clauses
// («car»), and a preposition with nothing to govern, which becomes an adverb.
void HandleClassP(TranslationContext &context, int i, std::int16_t *clauseVerbItem);
// "but" after "all" or "everyone" («sauf»), and "all but" before an adjective or verb
// («presque»).
void HandleClassC(TranslationContext &context, int i, int clauseVerbItem);

// 1 when nothing the word at i could govern follows it: i is the last item, or the next item
// is a verb, a preposition, an adverb, a conjunction, punctuation, a clause-opening 'j' word,
// a participle homonym or a function word that opens a clause. 0 for an item outside the
// chunk.
int NoObjectAfter(const TranslationContext &context, int i);

} // namespace efxlat
