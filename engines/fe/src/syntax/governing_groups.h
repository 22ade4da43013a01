// Governing-group searches: the verb group that takes a clitic pronoun, the group whose phrase
// holds an item's group, the assigned predicate or predicate candidate above an item, and
// whether a group is a "de" complement of the group before it. Items are 1-based positions,
// groups 1-based GroupTable numbers; the searches answer 0 for none.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

std::int16_t FindVerbOfPronoun(TranslationContext &context, std::int16_t rangeEnd,
                               std::int16_t rangeStart, std::int16_t pronoun);
std::int16_t FindEnclosingPhraseGroup(TranslationContext &context, std::int16_t item);
std::int16_t FindOutermostPhraseGroup(TranslationContext &context, std::int16_t item);
// The group to the left that the item depends on: the noun of a modifier or participle, the
// verb whose role the item's mark names, the verb or noun whose infinitive complement the item
// heads, else the group whose phrase holds the item's group.
std::int16_t FindGoverningGroup(TranslationContext &context, std::int16_t item);
std::int16_t FindGoverningPredicateGroup(TranslationContext &context, std::int16_t item);
std::int16_t FindGoverningPredicateCandidateGroup(TranslationContext &context, std::int16_t item);
std::int16_t IsNounComplementGroup(TranslationContext &context, std::int16_t group,
                                   std::int16_t limit);

} // namespace fexlat
