// Operations the homonym passes call that other parts of the engine will supply: the
// locution step and the late lexical rule. Until each lands
// they answer "no" (0) and change nothing, so that the passes run and decide by the tests that
// exist. Each goes when its real operation is built.
#pragma once

#include "homonyms/function_word_tests.h"
#include "homonyms/government.h"
#include "homonyms/neighbour_predicates.h"
#include "homonyms/noun_group_scanners.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The locution step: 1 when it changed a Term; the position is written back when Terms at or
// before it were removed.
int HandleLocution(TranslationContext &context, std::int16_t &position);
// The late rule.
int ApplyLateLexicalRule(TranslationContext &context, std::int16_t position);

} // namespace fexlat
