// The French preposition of an English one, chosen by the word that governs it (a verb, noun,
// adjective or participle before it, or the clause's verb) and by the noun that follows it:
// per preposition letter on a group of the clause, or table-driven on code strings alone.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// Chooses and writes the French text of the preposition of group g; V is the clause verb's
// code (null for none), verbGroup the verb group's number (0 none). Nothing happens when the
// preposition lies at or after the clause end.
void ChoosePreposition(TranslationContext &context, int g, const char *V, std::int16_t &verbGroup,
                       int clauseEnd);

// The table-driven choice. The preposition code Q names the letter (Q[4], or '=' when Q[0] is
// '='); the complement rules, the complement table, the governor table on the governor code R
// and on the verb code V, and the second complement rules name a preposition code whose text
// goes to out. Without a match: 0 with the strict flag or without a letter, else the fallback
// text F without its final '#' and 1. Any code may be null.
int ChooseGovernedPreposition(TranslationContext &context, char (&out)[feframework::kText86 + 1],
                              std::int16_t &value, const char *F, const char *Q, const char *R,
                              const char *K, const char *V, int strict);

// The table-driven choice for group g (the governor before it, the group after it as the
// complement), written as ChoosePreposition writes its texts.
void ChoosePrepositionByGovernment(TranslationContext &context, int g, const char *V,
                                   std::int16_t verbGroup);

// The governor letter of the preposition of group g; also adjusts the complement's codes.
char FindGoverningLetter(TranslationContext &context, int g, const char *V);

// 1 when the verb's key k belongs to the set of preposition letter L.
int VerbGovernsPreposition(char L, char k);

// The governor and complement tables: *match the letter when a row of key and letter exists
// (else '0'); *code the code of the row (or of the last row with the key, or '0').
void LookupGovernorTable(char *match, char *code, char letter, const char *C);
void LookupComplementTable(char *match, char *code, char letter, const char *K);

// Writes a chosen text on the preposition of group g (", " before it when its old text began
// with a comma), and on a coordinated repetition of the same preposition; the preposition is
// then resolved.
void SetChosenPreposition(TranslationContext &context, int g, const char *text);

} // namespace efxlat
