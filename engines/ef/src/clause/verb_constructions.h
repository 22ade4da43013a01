// A few verb constructions the level rules render whole: the imperative or verb-first clause
// («soyez», «ayez», the second person plural, or an infinitive), "here is" «voici» and "there
// is" «il y a» (with the verb «avoir»), the inverted "is there" «y a-t-il», and "regret"
// before a que-clause.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// Verb group number v at group g read as an imperative or a verb-first clause; the level's
// link becomes 'v' when it applies.
void TransferImperative(TranslationContext &context, int v, int g);
// The adverb group d ("here", "there", code position 4 't') before or after the verb group at
// position p: «voici» with an empty verb, or «il» «y» and the verb «avoir».
void RenderHereThere(TranslationContext &context, int d, int p);
// The verb group g followed by such an adverb: «y» «a» and the pronoun «il» joined to it.
void RenderThereBeInverted(TranslationContext &context, int g);
// Group g's head becomes «regrett» before the que-clause of verb group v + 1; mode 2 also
// gives the next level the que-type link.
void RenderRegret(TranslationContext &context, int g, int v, int mode);

} // namespace efxlat
