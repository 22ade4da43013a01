// Operations the homonym passes call that other parts of the engine will supply: the
// locution step, the fixed-expression renderings,
// the p, m, c, j, v and k reading tests, the per-class lexical rules, the noun-group scanners
// and the government predicates. Until each lands they answer "no" (0) and change nothing,
// so that the passes run and decide by the tests that exist. Each goes when its real
// operation is built.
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

// Reading tests of the p, m, c, j, v and k readings.
int TestKeepReadingJ(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestKeepReadingV(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestKeepReadingK(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingJ(TranslationContext &context, std::int16_t position);
int TestDropReadingV(TranslationContext &context, std::int16_t position);

// Lexical rules per reading class; those taking the position by reference may move it.
void ApplyLexicalRuleN(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleA(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleS(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleM(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleT(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleD(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleDFeature(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleJ(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleV(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleUnknown(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleK(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleH(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleP(TranslationContext &context, std::int16_t position);

} // namespace fexlat
