// The small questions the rules ask of an item: person or thing, place noun, the pronouns en
// and y, que-words, connectors, conjunctions and negation words of a kind, verb marks, the
// marks a group carries, and two tests of the item's French word. Items are 1-based positions
// of existing Terms, groups GroupTable numbers. A test answers 0 for false and a non-zero
// value for true: 1, or the 1-based place of the letter in the set its last step tests.
#pragma once

#include "clauses/clause_items.h"
#include "readings.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

std::int16_t IsPersonItem(TranslationContext &context, std::int16_t item);
std::int16_t IsThingItem(TranslationContext &context, std::int16_t item);
std::int16_t IsPlaceNoun(TranslationContext &context, std::int16_t item);
std::int16_t IsNounOfClassBxzKPM(TranslationContext &context, std::int16_t item);
std::int16_t IsPrepositionKindAOrD(TranslationContext &context, std::int16_t item);
std::int16_t IsContractedArticle(TranslationContext &context, std::int16_t item);
std::int16_t IsPronounKindG(TranslationContext &context, std::int16_t item);
std::int16_t IsPronounKindA(TranslationContext &context, std::int16_t item);
std::int16_t IsPronounKindJOrE(TranslationContext &context, std::int16_t item);
std::int16_t IsPronounKindL(TranslationContext &context, std::int16_t item);
std::int16_t IsPronounKindP(TranslationContext &context, std::int16_t item);
std::int16_t IsPronounKindR(TranslationContext &context, std::int16_t item);
std::int16_t IsKItemOfKindA(TranslationContext &context, std::int16_t item);
std::int16_t IsJItemOfKindA(TranslationContext &context, std::int16_t item);
std::int16_t IsSubordinatorKindQ(TranslationContext &context, std::int16_t item);
std::int16_t IsSubordinatorKindU(TranslationContext &context, std::int16_t item);
std::int16_t IsQueItem(TranslationContext &context, std::int16_t item);
std::int16_t IsAdverbKind6(TranslationContext &context, std::int16_t item);
std::int16_t IsAdverbKind9(TranslationContext &context, std::int16_t item);
std::int16_t IsAdverbKindJ(TranslationContext &context, std::int16_t item);
std::int16_t IsAdverbKindV(TranslationContext &context, std::int16_t item);
std::int16_t IsPronounEn(TranslationContext &context, std::int16_t item);
std::int16_t IsPronounY(TranslationContext &context, std::int16_t item);
// A k or c reading with code[4] 'i'. Inline: the clause finders ask it of nearly every group
// end they pass; the code is read once, before the readings.
inline std::int16_t IsCoordinatingConjunction(TranslationContext &context, std::int16_t item) {
    return clauses::Code(context, item, 4) == 'i' && (HasReading(context, item, Reading::K) != 0 ||
                                                      HasReading(context, item, Reading::C) != 0)
               ? 1
               : 0;
}
std::int16_t IsNegativeItem(TranslationContext &context, std::int16_t item);
std::int16_t IsConnectorKindM(TranslationContext &context, std::int16_t item);
std::int16_t IsConnectorKindD(TranslationContext &context, std::int16_t item);
std::int16_t IsConnectorKindH(TranslationContext &context, std::int16_t item);
std::int16_t IsConnectorKindI(TranslationContext &context, std::int16_t item);
std::int16_t IsConnectorKindN(TranslationContext &context, std::int16_t item);
std::int16_t IsConnectorKindE2(TranslationContext &context, std::int16_t item);
std::int16_t IsConnectorKindT(TranslationContext &context, std::int16_t item);
std::int16_t IsConnectorKindU(TranslationContext &context, std::int16_t item);
std::int16_t IsConnectorKindC(TranslationContext &context, std::int16_t item);
std::int16_t IsAdverbSOrAdjective4(TranslationContext &context, std::int16_t item);
std::int16_t IsKindEOr1Item(TranslationContext &context, std::int16_t item);
std::int16_t IsVerbMarked2(TranslationContext &context, std::int16_t item);
std::int16_t IsVerbMarkedEF(TranslationContext &context, std::int16_t item);
std::int16_t IsVerbOfSubclassU(TranslationContext &context, std::int16_t item);
std::int16_t IsPluralKindItem(TranslationContext &context, std::int16_t item);
std::int16_t IsNounEnsemble(TranslationContext &context, std::int16_t item);
// 1 when item a's connector kind is b's (any kind of a when b is -1).
std::int16_t HaveSameConnectorKind(TranslationContext &context, std::int16_t a, std::int16_t b);

std::int16_t IsRelativeGroup(TranslationContext &context, std::int16_t group);
// Whether the group's first item with a mark position holds the mark.
std::int16_t GroupHasMarkQ(TranslationContext &context, std::int16_t group);
std::int16_t GroupHasMarkJ(TranslationContext &context, std::int16_t group);
std::int16_t GroupHasMarkS(TranslationContext &context, std::int16_t group);
// The group's first item that carries the mark, -1 when none.
std::int16_t FindItemWithMarkQ(TranslationContext &context, std::int16_t group);
std::int16_t FindItemWithMarkJ(TranslationContext &context, std::int16_t group);
std::int16_t FindItemWithMarkS(TranslationContext &context, std::int16_t group);
// Over the groups of items a to b: whether (which first) a group ends in an adverb of kind v;
// 0 when none.
std::int16_t HasAdverbKindVInRange(TranslationContext &context, std::int16_t a, std::int16_t b);
std::int16_t FindAdverbKindVGroupInRange(TranslationContext &context, std::int16_t a,
                                         std::int16_t b);

// The item's French word begins with the text (at least three characters compared).
std::int16_t WordStartsWith(TranslationContext &context, std::int16_t item, const char16_t *text);
// The item's French word is the text or its plural or feminine form.
std::int16_t MatchesWordWithPlural(TranslationContext &context, std::int16_t item,
                                   const char16_t *text);

} // namespace fexlat
