// Measures stated with a dimension word («longueur», «large», «poids»...): the dimension word
// goes behind the measure as in English and reads "in" + noun ("3 metres in length"), or,
// after a verb and «à», "as" + adjective + "as" + measure.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// On the current item; 1 when a dimension frame was found and rewritten (J then names the
// dimension item).
int RecognizeDimensions(TranslationContext &context);
// probe 1: changes nothing. Otherwise the frame is applied and p names the dimension word.
int MatchDimensionFrame(TranslationContext &context, const char *word, std::int16_t &p, int probe);
void FinishDimension(TranslationContext &context, std::int16_t &p);
// The word (folded to lower case) is a dimension noun or adjective.
int IsDimensionNoun(TranslationContext &context, const char *word);
int IsDimensionAdjective(TranslationContext &context, const char *word);

} // namespace fexlat
