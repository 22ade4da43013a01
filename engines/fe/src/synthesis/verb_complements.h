// The English of an infinitive group and of its link to what governs it: "to" or the
// participle behind an English preposition, "by" after "begin", "eventually" for "stop" and
// "finish", the governing verb merged into the infinitive, and the infinitive's own verb
// group. Groups are 1-based GroupTable numbers; a value below 1 stands for none.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Renders the infinitive group governed by the verb group, or by the preposition group when
// no verb governs it; 1 when the infinitive was rendered (or merged), 0 when refused.
std::int16_t RenderVerbComplements(TranslationContext &context, std::int16_t verbGroup,
                                   std::int16_t infinitiveGroup, std::int16_t prepositionGroup);
// The "en" construction of a verb of construction class 0xEF with an infinitive after "à".
void RenderEnInfinitiveConstruction(TranslationContext &context, std::int16_t verbGroup,
                                    std::int16_t infinitiveGroup);

} // namespace fexlat
