// Words that no dictionary holds whole but whose parts it does: "sugar-free" and "without
// sugar" («sans sucre»), "e-mail" held as "email", key combinations ("Ctrl-C") and symbol
// tokens ("x-y=z"); and two record operations the compound analyses share.
#pragma once

#include "frame/ef_context.h"
#include "lexical/compound_parts.h"

#include <cstdint>

namespace efxlat {

// The verb parts of the translation as fixed French text (their infinitives) when the flag
// is nonzero; with flag 0 the translation is only rebuilt part by part.
void FreezeVerbParts(TranslationContext &context, CompoundRecord &record, std::int16_t flag);
// "no-X", "without-X", "free of X", "with-out-X" and "X-free" with a noun X: one adverbial
// item "sans" and the noun at ItemCount. 1 when taken.
int RecognizeSansCompound(TranslationContext &context, const char *token);
// A token whose hyphens the dictionary knows it without ("e-mail" as "email" or "e mail"):
// 1 when it replaced the current item (result 1), 0 when the other analyses are to try it.
// Hyphens at the token's edges are left to the other analyses.
int RecognizeHyphenEdges(TranslationContext &context, const char *token, std::int16_t &result);
// "X-based" with a noun X («à base de» and the noun), "X-related" (the suffix's French and
// the noun with its article), "X-like" and "X-resistant" («à» and the noun with its article,
// or «au» and an adjective): 1 when an item was made.
int RecognizeSuffixCompound(TranslationContext &context, const char *token);
// "Shift-", "Ctrl-" and "Alt-" combinations (a noun kept as written) and hyphenated tokens
// with a symbol (an adverbial item kept as written): 1 when the current item was replaced.
int RecognizeKeyCombination(TranslationContext &context, const char *token);
// The modal "may" read as the month «mai».
void MayAsMonth(TranslationContext &context, CompoundRecord &record);

} // namespace efxlat
