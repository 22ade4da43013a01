// Keeping one reading of an ambiguous word: the keep selector of a class rewrites the word's
// CodeString into a one-reading code of that class (the chosen block moved to position 3)
// and filters its English variants down to those that fit the class. Also the variant
// filters the selectors share, which other stages call directly. Every operation takes the
// 1-based position of a Term of the context's word list; a position that names none changes
// nothing.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>
#include <memory>

namespace fexlat {

struct TranslationContext;

void KeepReadingN(TranslationContext &context, std::int16_t position);
void KeepReadingA(TranslationContext &context, std::int16_t position);
void KeepReadingV(TranslationContext &context, std::int16_t position);
void KeepReadingE(TranslationContext &context, std::int16_t position);
void KeepReadingP(TranslationContext &context, std::int16_t position);
void KeepReadingD(TranslationContext &context, std::int16_t position);
void KeepReadingM(TranslationContext &context, std::int16_t position);
void KeepReadingT(TranslationContext &context, std::int16_t position);
void KeepReadingS(TranslationContext &context, std::int16_t position);
void KeepReadingH(TranslationContext &context, std::int16_t position);
void KeepReadingK(TranslationContext &context, std::int16_t position);
void KeepReadingC(TranslationContext &context, std::int16_t position);
void KeepReadingJ(TranslationContext &context, std::int16_t position);
// The keep selector of the class letter; nothing for a letter that names none.
void KeepReading(TranslationContext &context, std::int16_t position, char reading);

// Variant filters.
int DropVariantsMarkedA1(TranslationContext &context, std::int16_t position);
int FindVariantMarkedA1(TranslationContext &context, std::int16_t position);
int DropSpecialAdjectiveVariants(TranslationContext &context, std::int16_t position);
void DropNominalVariants(TranslationContext &context, std::int16_t position);
void FilterVariantsForNoun(TranslationContext &context, std::int16_t position);
void FilterVariantsForAdjective(TranslationContext &context, std::int16_t position, int flag);
void FilterVariantsForVerb(TranslationContext &context, std::int16_t position);
void FilterVariantsForParticiple(TranslationContext &context, std::int16_t position);
int DropVerbVariants(TranslationContext &context, std::int16_t position);

// Setting variants aside into a holding Term (made on first use) while a selector filters,
// and returning them behind the word's remaining variants.
using HoldingTerm = std::unique_ptr<feframework::Term>;
void SetAsideMarkedVariants(TranslationContext &context, HoldingTerm &holding,
                            std::int16_t position);
void SetAsideVariantsByMarkerList(TranslationContext &context, HoldingTerm &holding,
                                  std::int16_t position);
void RestoreSetAsideVariants(TranslationContext &context, HoldingTerm &holding,
                             std::int16_t position);
// Deletes the variants paired with another marker than one of the set (see the definition).
void DropVariantsWithOtherMarker(TranslationContext &context, std::int16_t position,
                                 const char *markers);

} // namespace fexlat
