#include "homonyms/lexical_rules.h"

#include "agreement.h"
#include "fe_context.h"
#include "homonyms/homonym_predicates.h"
#include "homonyms/homonym_standins.h"
#include "readings.h"

namespace fexlat {

namespace {

feframework::Term *TermAt(TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

std::int16_t Count(TranslationContext &context) {
    return context.lexColl == nullptr ? std::int16_t{0} : context.lexColl->GetCount();
}

// A '*' at code position 15 is carried to position 24.
void CarryStar(feframework::Term &term) {
    if (term.codes[14] == '*')
        term.codes[23] = '*';
}

// The first row of the dispatch table whose condition holds applies its rule. In the
// whole-list mode the p rule follows the d-feature rule.
void Dispatch(TranslationContext &context, std::int16_t &position, const LexicalRuleHooks &hooks,
              bool wholeList) {
    const feframework::Term *term = TermAt(context, position);
    if (term == nullptr)
        return;
    if (HasReadingN(context, position))
        hooks.ruleN(context, position);
    else if (HasReadingA(context, position))
        hooks.ruleA(context, position);
    else if (HasReadingS(context, position))
        hooks.ruleS(context, position);
    else if (HasReadingM(context, position))
        hooks.ruleM(context, position);
    else if (HasReadingT(context, position))
        hooks.ruleT(context, position);
    else if (HasReadingD(context, position))
        hooks.ruleD(context, position);
    else if (ReadingFeatureP1(context, position) == 'd') {
        hooks.ruleDFeature(context, position);
        if (wholeList && TermAt(context, position) != nullptr)
            hooks.ruleP(context, position);
    } else if (HasReadingC(context, position)) {
        // A conjunction stays as it is.
    } else if (HasReadingJ(context, position))
        hooks.ruleJ(context, position);
    else if (HasReadingV(context, position))
        hooks.ruleV(context, position);
    else if ((term->codes[0] == '0' && term->codes[1] == '0') || term->codes[0] == 'N')
        hooks.ruleUnknown(context, position);
    else if (HasReadingK(context, position))
        hooks.ruleK(context, position);
    else if (HasReadingH(context, position))
        hooks.ruleH(context, position);
    else if (HasReadingP(context, position))
        hooks.ruleP(context, position);
}

} // namespace

const LexicalRuleHooks &DefaultLexicalRuleHooks() {
    static const LexicalRuleHooks hooks{
        ApplyLexicalRuleN, ApplyLexicalRuleA,       ApplyLexicalRuleS,        ApplyLexicalRuleM,
        ApplyLexicalRuleT, ApplyLexicalRuleD,       ApplyLexicalRuleDFeature, ApplyLexicalRuleJ,
        ApplyLexicalRuleV, ApplyLexicalRuleUnknown, ApplyLexicalRuleK,        ApplyLexicalRuleH,
        ApplyLexicalRuleP, RenderToTheFull};
    return hooks;
}

void ApplyLexicalRules(TranslationContext &context, std::int16_t position) {
    ApplyLexicalRules(context, position, DefaultLexicalRuleHooks());
}

void ApplyLexicalRules(TranslationContext &context, std::int16_t position,
                       const LexicalRuleHooks &hooks) {
    if (position >= 1 && IsUnambiguous(context, position)) {
        CarryStar(*TermAt(context, position));
        Dispatch(context, position, hooks, false);
        return;
    }
    for (std::int16_t q = 1; q < Count(context); ++q) {
        hooks.renderToTheFull(context, q);
        feframework::Term *term = TermAt(context, q);
        if (term == nullptr || q >= Count(context))
            break;
        CarryStar(*term);
        // Two coordinated adjectives that cannot be feminine both take the gender-neutral
        // form of their gender and number letter. The tests only read the list, so the
        // agreement tests come last.
        if (HasReadingA(context, q) && q + 1 < Count(context) &&
            ReadingFeatureC1(context, q + 1) == 'a' &&
            HasReadingA(context, static_cast<std::int16_t>(q + 2)) &&
            !CanBePlural(context, q, 'a') &&
            !CanBePlural(context, static_cast<std::int16_t>(q + 2), 'a')) {
            NeutralizeNumber(context, q, 'a');
            NeutralizeNumber(context, static_cast<std::int16_t>(q + 2), 'a');
        }
        if (term->codes[28] == ' ' || term->codes[28] == 0)
            term->codes[28] = '0';
        if (IsUnambiguous(context, q))
            Dispatch(context, q, hooks, true);
    }
}

} // namespace fexlat
