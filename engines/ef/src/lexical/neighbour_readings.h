// Readings that the words next to a word decide in the word rules of the pre-syntactic pass:
// "you" as the object of the verb before it, "N years old" after "be" (French says the age
// with «avoir»), and "year" after a number («deux ans», else «année»). They work at ItemCount
// on the chunk's word list, as the other word rules do.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// "you" right after a main verb and before a group's end is the verb's object: its case
// becomes that of an object pronoun ('o' at code position 5), so that the clitic rules put
// it before the verb («Je vous vois.»). Anywhere else it stays the subject.
void MarkObjectYou(TranslationContext &context);

// "her" holds the possessive determiner («son», «sa», «ses») and the object pronoun («la»,
// «elle»): right after a main verb or a preposition and before a group's end, or after a verb
// of two complements and before an article, it is the pronoun, coded as "him" is with the
// feminine; anywhere else the possessive.
void ChooseHerReading(TranslationContext &context);

// "be", a number, a noun of time and "old" ("He is ten years old."): the verb takes the
// paradigm after its own (avoir for être) and "old" goes, so that the age reads «Il a dix
// ans.». It works on the number at ItemCount.
void SayAgeWithAvoir(TranslationContext &context);

// A noun of time with a masculine and a feminine rendering («an», «année»): the masculine
// after a number («deux ans»), the feminine elsewhere («cette année», «l'année»). It works on
// the noun at ItemCount.
void ChooseTimeNounRendering(TranslationContext &context);

// A possessive, a noun and "hurts" or "hurt" ("My arm hurts."): French says whose pain it is
// with «avoir mal à» («J'ai mal au bras.»): the owner becomes the subject pronoun, "hurt" the
// verb "have" (the present, or the past for "hurt" after a singular noun), and «mal à» and the
// article go before the noun. It works on "hurt" at ItemCount.
void SayPainWithAvoir(TranslationContext &context);

} // namespace efxlat
