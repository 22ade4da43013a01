// The two steps the priority homonym pass calls around its reading tests: the locution step
// (locutions.cpp), before a Term is tested, and the late lexical rule of a settled participle
// (late_lexical_rule.cpp), after it.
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
// The late rule: 1 when the participle became an adjective.
int ApplyLateLexicalRule(TranslationContext &context, std::int16_t position);

} // namespace fexlat
