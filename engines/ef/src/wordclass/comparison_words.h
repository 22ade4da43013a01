// The rule families of function words that compare, correlate or describe a manner: the
// adjective-or-adverb word (sub-class '9', and the noun-or-adverb word once its noun reading
// is gone), the comparison word of "as ... as" and "so" (0xA8), the first member of a
// correlative pair ('c') and the word "like" ('p').
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The adjective or the adverb reading, with «de retour» for a word in «en ...» after "be",
// and «beaucoup» in front of a comparative after it. Commits item i.
void AdjectiveOrAdverb(TranslationContext &context, int i, int clauseStart);

// "as" and "so": the first member of a comparison takes «aussi» or «si» and its partner
// «que»; else «autant», «tant», «ainsi», «comme», «bien», «quant à» or an empty text. May open
// a clause with the walk's opener; commits item i.
void ComparisonWord(TranslationContext &context, int i, int clauseStart, char *openerClass,
                    std::int16_t *openerValue);

// The first member of a correlative pair ("either ... or"): linked to its partner, with
// «que» on a partner of kind 'd'; «non plus» at a clause end; else the pronoun or
// determiner reading. Commits item i.
void CorrelativeWord(TranslationContext &context, int i);

// "like": «comme», «pareil», «dans le genre de» or «comme ça»; after a subject pronoun or
// before "to" the verb, handed back to the walk (the position lowered by one) with the quote
// and casing marks the item had at entry. Before a "that" word, unless a subject pronoun
// stands before it, item i is not committed.
void MannerWord(TranslationContext &context, int *position, char quote, char casing);

} // namespace efxlat
