// The analysis of an ending as a form of a Russian paradigm, as the number
// tokens and the inflection analysis call it.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// ending as a form of paradigm: kind and form out (form 0 when no form
// matched), code (30 characters) overlaid with the analysed letters; mark 1
// from word analyses, 0 from the phrase agreement check.
void MatchParadigmEnding(TranslationContext &context, char *ending, std::int16_t paradigm,
                         std::int16_t *kind, std::int16_t *form, char *code, std::int16_t mark);

} // namespace rexlat
