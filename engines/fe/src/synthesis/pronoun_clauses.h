// A pronoun group that a verb group completes: the verbs coordinated after the pronoun as
// English -ing forms that act as nouns ("of" + gerund where the pronoun's English word has no
// form of slot 3), and the infinitive verb group after a pronoun whose governing word has a
// construction code that calls for one.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when rendered, 0 when refused (nothing changed, unless the first verb had no gerund).
std::int16_t RenderPronounClause(TranslationContext &context, std::int16_t pronounGroup,
                                 std::int16_t complementGroup, std::int16_t verbGroup,
                                 std::int16_t limit);
std::int16_t RenderVerbGroupOfM(TranslationContext &context, std::int16_t governingGroup,
                                std::int16_t pronounGroup, std::int16_t verbGroup);

} // namespace fexlat
