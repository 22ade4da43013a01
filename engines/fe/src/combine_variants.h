// Merging the English alternatives of two words into one unit, giving the verb words of an
// alternative the English form of its verb group, finding parts by their paradigm, and
// turning coded parts into their English words and quoted units into quote parts of their
// own. Terms are addressed by their 1-based position in the context's word list; a position
// that names no Term changes nothing.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The form number that gives "been" and "being" on the paradigm of "be" (verbBase + 70).
inline constexpr std::int16_t kBeParadigmOffset = 70;

// Term c (a or b) gets every combination of one variant of a followed by one of b; Term a's
// first base form becomes "A B" (at most 40 characters). Term b (or a) stays for the caller
// to remove.
void CombineTermVariants(TranslationContext &context, std::int16_t a, std::int16_t b,
                         std::int16_t c);
// The same, pairing first the variants of both Terms that carry the same reading marker.
void CombineTermVariantsByMarker(TranslationContext &context, std::int16_t a, std::int16_t b,
                                 std::int16_t c);
// 1 when the Terms start..end hold at most 9 parts in all, whose texts (each its length
// plus 1) come to at most 85 characters.
int CanJoinTerms(TranslationContext &context, std::int16_t start, std::int16_t end);

// Verb forms: 1, or 0 when the English table holds no such form for the paradigm.
int SetPartVerbForm(TranslationContext &context, std::int16_t a, std::int16_t i, std::int16_t j,
                    std::int16_t form);
int SetVariantVerbForm(TranslationContext &context, std::int16_t a, std::int16_t i,
                       std::int16_t form);
int SetVerbFormInAllVariants(TranslationContext &context, std::int16_t a, std::int16_t form);
int SetVariantVerbFormUnlessPresent(TranslationContext &context, std::int16_t a, std::int16_t i,
                                    std::int16_t form, std::int16_t present);
int SetVerbFormInAllVariantsUnlessPresent(TranslationContext &context, std::int16_t a,
                                          std::int16_t form, std::int16_t present);
int SetVerbFormOnFirstVerbParts(TranslationContext &context, std::int16_t a, std::int16_t form);
void AddPartToVerbVariants(TranslationContext &context, std::int16_t a, std::int16_t paradigm,
                           std::int16_t formCode, const char *text, int flag);

// Finding parts; null when the Term (or the variant) has no part.
feframework::VariantPart *FindNounPart(TranslationContext &context, std::int16_t a);
feframework::VariantPart *FindSpecialAdjectivePart(TranslationContext &context, std::int16_t a);
feframework::VariantPart *FindVerbPartInVariant(TranslationContext &context, std::int16_t a,
                                                std::int16_t i);
// The last word of the last part of variant i (behind its last blank); null without a part.
const char *LastWordOfVariant(TranslationContext &context, std::int16_t a, std::int16_t i);

// Rendering and quotes.
void RenderVariantForms(TranslationContext &context, std::int16_t a);
void WrapVariantsInQuotes(TranslationContext &context, std::int16_t a);
void WrapFirstVariantInQuotes(TranslationContext &context, std::int16_t a);
void RenderTermVariants(TranslationContext &context, std::int16_t a);
void MergeVariantPartsToText(TranslationContext &context, std::int16_t a);

} // namespace fexlat
