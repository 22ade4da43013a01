// Operations the homonym passes call that other parts of the engine will supply: the
// locution step, the fixed-expression renderings and the lexical rules of n, a, s, m, d, v and
// unknown words. Until each lands they answer "no" (0) and change nothing, so that the passes
// run and decide by the tests that exist. Each goes when its real operation is built.
#pragma once

#include "homonyms/function_word_tests.h"
#include "homonyms/government.h"
#include "homonyms/neighbour_predicates.h"
#include "homonyms/noun_group_scanners.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Locutions, fixed expressions and the late rule.
int HandleLocution(TranslationContext &context, std::int16_t &position);
int ApplyLateLexicalRule(TranslationContext &context, std::int16_t position);
void RenderFaitInFact(TranslationContext &context, std::int16_t position);
void RenderToTheFull(TranslationContext &context, std::int16_t position);
void RenderFurtherTo(TranslationContext &context, std::int16_t position);

// Lexical rules per reading class; those taking the position by reference may move it.

} // namespace fexlat
