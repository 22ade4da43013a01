// The English negation of a verb group and the word changes negation and questions bring:
// "not" after the first auxiliary, a do-form where the group has none ("does not", "did
// not"), "let us not", "not" before a non-finite form, "no"- and "some"-words turned into
// "any"-words, the restrictive "only" variant, the marked French "ne", and the do-support of
// questions. Items and groups are 1-based positions of the current chunk; the rules rewrite
// the Terms' variants in place.
#pragma once

#include "vocab32/wide_string.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The byte that, in front of a variant's first part, says that the variant carries the
// group's negation.
inline constexpr char kNegationMarker[] = "\xAA";

// Writes "not" (and a do-form where needed) into every variant of the group's verb, each
// negated variant followed at the end by an un-negated copy. A second call replaces the
// variants the first one negated. "OK" when the negation is in place; empty only when the
// group's last item renders empty.
vocab32::CWideString PlaceNegation(TranslationContext &context, std::int16_t group);
// Turns the first "no"-word of the item's head part into its "any"-word ("nothing" gives
// "anything", "no one" "any one"); the new text, or empty when the part holds none. Only a
// word that begins there counts: "piano" keeps its "no".
vocab32::CWideString NegativeToAny(TranslationContext &context, std::int16_t item);
// Turns the first "some"-word of each item of the group into its "any"-word ("something",
// "for some time"); a word that merely begins with "some" ("sometimes") stays.
void SomeToAny(TranslationContext &context, std::int16_t group);
// Gives the item a further variant "only" with the negation marker, and marks the item 'W'
// at index 24. Always 1.
std::int16_t AddOnlyVariant(TranslationContext &context, std::int16_t item);
// 1 when the item's rendering, behind its leading preposition, is the marked French "ne".
std::int16_t HasMarkedNeText(TranslationContext &context, std::int16_t item);
// The do-support of a question whose subject group is inverted: a do-part before each variant
// of the verb that has no auxiliary, and a have-to turned into do. "some"-words of the
// clause's pronouns become "any"-words first. 1 when a variant changed.
std::int16_t RenderQuestionVerbGroup(TranslationContext &context, std::int16_t verbGroup,
                                     std::int16_t subjectGroup);

} // namespace fexlat
