// The English link of a verb and its complement group: the preposition the verb needs (or
// none), the article the complement then takes, the person renderings of the verb, and the
// constructions English builds with "be" («avoir ... ans», «quel âge», «mesurer» with a
// measure). Groups are GroupTable numbers of the current chunk.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Renders the link of the verb group and its object group: the complement's head when the
// rule ended early, else what SetGroupPreposition gives (the head, or 0 when nothing was
// placed). 0, and nothing changes, for a group that no longer exists.
std::int16_t RenderVerbObjectLink(TranslationContext &context, std::int16_t verbGroup,
                                  std::int16_t complementGroup);
// Finds the verb that governs the complement and the English preposition of the link, then
// renders it: 0 when the pair is not handled, 1 when a stranded preposition was appended to
// the verb, else the result of RenderVerbObjectLink or SetGroupPreposition.
std::int16_t RenderVerbClauseLink(TranslationContext &context, std::int16_t verbGroup,
                                  std::int16_t complementGroup);

} // namespace fexlat
