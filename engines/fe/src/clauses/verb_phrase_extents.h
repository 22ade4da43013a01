// Where the phrase of each verb, participle, adjective and subject of a clause ends, so that
// the word-order moves know what goes with each head: the phrase ends over a span of groups,
// the pull-back of a phrase end over what does not belong to it, and whether a verb group is
// complete in itself.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Fills the phraseEnd entries of the heads of groups firstGroup to lastGroup.
void ExtendVerbPhraseEnds(TranslationContext &context, std::int16_t firstGroup,
                          std::int16_t lastGroup);
// Pulls the phrase end of verb group verbGroup back from group reached over closing
// punctuation, coordinators and relative openers: the later of the verb group's end and the
// end of the group reached.
std::int16_t ExtendVerbPhrase(TranslationContext &context, std::int16_t verbGroup,
                              std::int16_t reached, std::int16_t firstGroup,
                              std::int16_t lastGroup);
// 1 when the verb group is complete in itself up to the limit item (what follows belongs to
// the phrase before it), else 0.
std::int16_t IsClosedVerbGroup(TranslationContext &context, std::int16_t group, std::int16_t limit);

} // namespace clauses
} // namespace fexlat
