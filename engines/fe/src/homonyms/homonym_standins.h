// Operations the homonym passes call that other parts of the engine will supply: the
// locution step, the fixed-expression renderings,
// the p, m and c reading tests, the per-class lexical rules, the noun-group scanners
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

// Reading tests of the p, m and c readings.
int TestKeepReadingP(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestKeepReadingM(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestKeepReadingC(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingP(TranslationContext &context, std::int16_t position);
int TestDropReadingM(TranslationContext &context, std::int16_t position);
int TestDropReadingC(TranslationContext &context, std::int16_t position);

// Lexical rules per reading class; those taking the position by reference may move it.
void ApplyLexicalRuleN(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleA(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleS(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleM(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleD(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleV(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleUnknown(TranslationContext &context, std::int16_t &position);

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
int AcceptsAttribute(TranslationContext &context, std::int16_t position, unsigned char letter,
                     unsigned char kind);

// Context predicates: the start of the determiner and adjective run that agrees with a noun
// (the noun itself when none), whether such a run starts at start, and "soit ... soit" with
// infinitives.
std::int16_t FindPrenominalStart(TranslationContext &context, std::int16_t noun);
int PrenominalRunAgrees(TranslationContext &context, std::int16_t start, std::int16_t noun);
int MatchSoitSoitInfinitive(TranslationContext &context, std::int16_t position);

} // namespace fexlat
