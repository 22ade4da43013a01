// The French renderings of regular English derivations of a known word, made on the word's
// Term after the ending or prefix analysis has put the base word in place: the adverb in -ly
// (heureux: heureusement), the noun in -ness (fait d'être ...), the adjective in -like
// (semblable à ...), the comparative and the superlative (plus ...), and the prefixes sub-,
// un- and self-. Beside them the two tests of the phrase matcher's gaps: the verb forms a
// verb gap accepts and the length of a noun group over the items.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The types of ApplyDerivationRule.
inline constexpr int kDeriveAdverb = 0;
inline constexpr int kDeriveNoun = 1;
inline constexpr int kDeriveLike = 2;
inline constexpr int kDeriveComparative = 3;
inline constexpr int kDeriveSuperlative = 4;

// The derived word of the type made on the Term at the position: 1 when the rule applied.
// The adverb needs an adjective reading; the noun needs one rendering of one part and a text
// that stays below 86 characters.
int ApplyDerivationRule(TranslationContext &context, int position, int type);
// The prefix "sub" before a noun ("sous-"), "un" before any word ("non "), "self" after any
// word ("de soi") on the Term at the position: 1 when applied, else 0.
int ApplyPrefixRule(TranslationContext &context, const char *prefix, int position);
// Every coded part of the Term at the position becomes its French word form as fixed text.
void RenderVariantForms(TranslationContext &context, int position);

// 1 for a CodeString of the verb forms a verb gap of a phrase accepts.
int IsVerbGapCode(const char *code);
// The number of items of the noun group that spans first..last (last -1: the first of at most
// five ends from first that closes one; a bracket at first is counted but not matched); flags
// bit 0 selects a chain of groups, flags 2 asks only whether a group with a head noun starts at
// first (1 or 0). 0 when there is none or first is outside the list.
int MatchNounGroupGap(TranslationContext &context, int first, int last, int flags);

} // namespace efxlat
