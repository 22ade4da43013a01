// Operations the homonym passes call that other parts of the engine will supply: the
// locution step, the fixed-expression renderings,
// the p, m, c, j, v and k reading tests, the per-class lexical rules, the noun-group scanners
// and the government predicates. Until each lands they answer "no" (0) and change nothing,
// so that the passes run and decide by the tests that exist. Each goes when its real
// operation is built.
#pragma once

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

// Answers that a test may give the government predicate and the m keep test in place of the
// stand-ins' "no", to reach the rules that wait for a yes from them. Empty unless a test sets
// them; the engine never does.
struct StandinAnswers {
    std::function<int(std::int16_t position, unsigned char letter, std::int16_t complement,
                      std::int16_t flag)>
        governsComplement;
    std::function<int(std::int16_t position, std::int16_t flag)> testKeepReadingM;
};
StandinAnswers &TestStandinAnswers();

// Locutions, fixed expressions and the late rule.
int HandleLocution(TranslationContext &context, std::int16_t &position);
int ApplyLateLexicalRule(TranslationContext &context, std::int16_t position);
void RenderFaitInFact(TranslationContext &context, std::int16_t position);
void RenderToTheFull(TranslationContext &context, std::int16_t position);
void RenderFurtherTo(TranslationContext &context, std::int16_t position);

// Reading tests of the p, m, c, j, v and k readings.
int TestKeepReadingP(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestKeepReadingM(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestKeepReadingC(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestKeepReadingJ(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestKeepReadingV(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestKeepReadingK(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingP(TranslationContext &context, std::int16_t position);
int TestDropReadingM(TranslationContext &context, std::int16_t position);
int TestDropReadingC(TranslationContext &context, std::int16_t position);
int TestDropReadingJ(TranslationContext &context, std::int16_t position);
int TestDropReadingV(TranslationContext &context, std::int16_t position);

// Lexical rules per reading class; those taking the position by reference may move it.
void ApplyLexicalRuleT(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleDFeature(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleJ(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleK(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleH(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleP(TranslationContext &context, std::int16_t position);

// Noun-group scanners (the group's extent is the pre-syntactic passes' own).
std::int16_t FindNounGroupBefore(TranslationContext &context, std::int16_t position,
                                 std::int16_t &start);
std::int16_t FindAgreeingHeadNoun(TranslationContext &context, std::int16_t position,
                                  std::int16_t direction);
std::int16_t FindNextNoun(TranslationContext &context, std::int16_t position);

// Government and complement predicates.
int GovernsComplement(TranslationContext &context, std::int16_t position, unsigned char letter,
                      std::int16_t complement, std::int16_t flag);
// 1 when the next Term (below the count) is a preposition that the reading governs.
int GovernsNextP(TranslationContext &context, std::int16_t position, unsigned char letter);
int CheckComplementFrame(TranslationContext &context, std::int16_t position, unsigned char letter,
                         std::int16_t complement, std::int16_t flag);
int FollowsQualifier(TranslationContext &context, std::int16_t position);

} // namespace fexlat
