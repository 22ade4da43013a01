// The tense forms of a verb coordinated with the one before it ("a mangé et bu": "ate and
// drank"), the verb-group rule that the late lexical rule calls for a pair of participles.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The items at first (the verb whose group is formed), middle (the conjunction) and last (the
// coordinated verb): every English verb part of last takes the form (tense and person) of the
// main verb of first's preferred rendering; first's auxiliary stays on first, so that the pair
// reads as one English verb group ("has eaten and drunk"). The positions stay where they are;
// last is the item that carries the pair's second verb afterwards. 1 when last was formed,
// 0 when first has no English verb to take the form from or a position is out of range.
std::int16_t RenderVerbGroupTenses(TranslationContext &context, std::int16_t &first,
                                   std::int16_t &middle, std::int16_t &last);

} // namespace fexlat
