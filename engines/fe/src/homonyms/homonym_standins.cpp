#include "homonyms/homonym_standins.h"

#include "presyntax/items.h"
#include "readings.h"

namespace fexlat {

StandinAnswers &TestStandinAnswers() {
    static StandinAnswers answers;
    return answers;
}

int HandleLocution(TranslationContext &, std::int16_t &) {
    return 0;
}
int ApplyLateLexicalRule(TranslationContext &, std::int16_t) {
    return 0;
}
void RenderFaitInFact(TranslationContext &, std::int16_t) {}
void RenderToTheFull(TranslationContext &, std::int16_t) {}
void RenderFurtherTo(TranslationContext &, std::int16_t) {}

int TestKeepReadingP(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}
int TestKeepReadingM(TranslationContext &, std::int16_t position, std::int16_t flag) {
    const StandinAnswers &answers = TestStandinAnswers();
    return answers.testKeepReadingM ? answers.testKeepReadingM(position, flag) : 0;
}
int TestKeepReadingC(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}
int TestDropReadingP(TranslationContext &, std::int16_t) {
    return 0;
}
int TestDropReadingM(TranslationContext &, std::int16_t) {
    return 0;
}
int TestDropReadingC(TranslationContext &, std::int16_t) {
    return 0;
}

void ApplyLexicalRuleN(TranslationContext &, std::int16_t &) {}
void ApplyLexicalRuleA(TranslationContext &, std::int16_t &) {}
void ApplyLexicalRuleS(TranslationContext &, std::int16_t) {}
void ApplyLexicalRuleM(TranslationContext &, std::int16_t) {}
void ApplyLexicalRuleD(TranslationContext &, std::int16_t &) {}
void ApplyLexicalRuleV(TranslationContext &, std::int16_t) {}
void ApplyLexicalRuleUnknown(TranslationContext &, std::int16_t &) {}

std::int16_t FindNounGroupBefore(TranslationContext &, std::int16_t, std::int16_t &start) {
    start = 0;
    return 0;
}
std::int16_t FindAgreeingHeadNoun(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}
std::int16_t FindNextNoun(TranslationContext &, std::int16_t) {
    return 0;
}

int GovernsComplement(TranslationContext &context, std::int16_t position, unsigned char letter,
                      std::int16_t complement, std::int16_t flag) {
    const StandinAnswers &answers = TestStandinAnswers();
    if (!answers.governsComplement || position < 1 || position >= presyntax::Count(context))
        return 0;
    return answers.governsComplement(position, letter, complement, flag);
}
int GovernsNextP(TranslationContext &context, std::int16_t position, unsigned char letter) {
    const auto next = static_cast<std::int16_t>(position + 1);
    return position >= 1 && next <= presyntax::Count(context) && HasReadingP(context, next) != 0 &&
                   GovernsComplement(context, position, letter, next, 0) != 0
               ? 1
               : 0;
}
int CheckComplementFrame(TranslationContext &, std::int16_t, unsigned char, std::int16_t,
                         std::int16_t) {
    return 0;
}
int AcceptsAttribute(TranslationContext &, std::int16_t, unsigned char, unsigned char) {
    return 0;
}
std::int16_t FindPrenominalStart(TranslationContext &, std::int16_t noun) {
    return noun;
}
int PrenominalRunAgrees(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}
int MatchSoitSoitInfinitive(TranslationContext &, std::int16_t) {
    return 0;
}
// A preposition «de» (or a determiner without an English article) behind a qualifier: an
// indefinite article, a degree adverb, a quantity pronoun, a quantity adjective or a number
// («beaucoup de», «trois de», «un de»).
int FollowsQualifier(TranslationContext &context, std::int16_t position) {
    if (position < 2 || position > presyntax::Count(context))
        return 0;
    if (ReadingFeatureP1(context, position) != 'd' && ReadingFeatureT(context, position, 1) != 'c')
        return 0;
    const auto before = static_cast<std::int16_t>(position - 1);
    return ReadingFeatureT(context, before, 1) == 'b' || ReadingFeatureD0(context, before) == 'e' ||
                   ReadingFeatureM5(context, before) == 0xAF ||
                   ReadingFeatureA3(context, before) == 's' || HasReadingH(context, before) != 0
               ? 1
               : 0;
}

} // namespace fexlat
