// French number words and multiplicatives: a number before «fois» read as "twice" or
// "N times", the French forms of 21, 71, 80, 90 and the like re-split into dictionary
// entries that render in English order, and the join of a compound whose first part carries
// the compound marker.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The first of the unclaimed-item recognisers, on the current item: 1 when
// JoinNumberExpressions restructured the items, else the result of JoinNumberSuffixes.
int RecognizeMultiplicatives(TranslationContext &context);
// On the current item c, which rule 8 moves.
void JoinFrenchNumberWords(TranslationContext &context, std::int16_t &c);
// The lexical stage's join of the two parts (1-based) of a compound; 1 when applied.
int CombineCompoundVariants(TranslationContext &context, std::int16_t first, std::int16_t second);

} // namespace fexlat
