/*
 * Applies to one word, or to each unambiguous word of the list, the lexical rule that fits its
 * reading. ApplyRules picks the mode and does the list-wide steps, then Dispatch reads the word's
 * codes and calls the first matching member of the rule object it was given. Both public entry
 * points share these templates: one passes the direct calls of EngineRules, the other a
 * LexicalRuleHooks, so the two types must offer the same member names. The rules edit the Terms of
 * context.lexColl in place and may move the position, which is why Terms and counts are fetched
 * again after such calls.
 */
#include "homonyms/lexical_rules.h"

#include "agreement.h"
#include "fe_context.h"
#include "homonyms/class_lexical_rules.h"
#include "homonyms/fixed_expressions.h"
#include "homonyms/function_word_rules.h"
#include "homonyms/homonym_predicates.h"
#include "homonyms/homonym_standins.h"
#include "readings.h"

namespace fexlat {

namespace {

// Only a missing list is caught here; the position goes to the list unchecked, so callers test the
// result or settle the range first.
feframework::Term *TermAt(TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

std::int16_t Count(TranslationContext &context) {
    return context.lexColl == nullptr ? std::int16_t{0} : context.lexColl->GetCount();
}

// A '*' at code position 15 is carried to position 24.
void CarryStar(feframework::Term &term) {
    // The positions named above count from 1, so 15 and 24 are the indexes 14 and 23. A Term
    // without the star keeps whatever codes[23] holds.
    if (term.codes[14] == '*')
        term.codes[23] = '*';
}

// The first row of the dispatch table whose condition holds applies its rule. In the
// whole-list mode the p rule follows the d-feature rule. The conditions read the word's codes,
// which no rule has changed yet, so they are found once.
template <class Rules>
void Dispatch(TranslationContext &context, std::int16_t &position, const Rules &rules,
              bool wholeList) {
    const feframework::Term *term = TermAt(context, position);
    if (term == nullptr)
        return;
    // This points into the live Term, not at a copy. Once a rule has run, the Term may be changed
    // or gone, so the codes are read only before the first rule call.
    const auto *codes = reinterpret_cast<const unsigned char *>(term->codes.data());
    const std::uint16_t blocks = CodeReadingBlocks(codes);
    // The block mask is a cheap first test; CodeHasReading runs only for a reading whose bit is
    // set.
    const auto has = [codes, blocks](Reading reading) {
        return (blocks & readings_detail::ReadingBit(reading)) != 0 &&
               CodeHasReading(codes, reading) != 0;
    };
    if (has(Reading::N))
        rules.ruleN(context, position);
    else if (has(Reading::A))
        rules.ruleA(context, position);
    else if (has(Reading::S))
        rules.ruleS(context, position);
    else if (has(Reading::M))
        rules.ruleM(context, position);
    else if (has(Reading::T))
        rules.ruleT(context, position);
    else if (has(Reading::D))
        rules.ruleD(context, position);
    else if (CodeReadingFeature(codes, Reading::P, 1) == 'd') {
        // This rule takes the position by reference and may remove the Term, so the Term is looked
        // up again before the p rule follows. In item mode the p rule is not added.
        rules.ruleDFeature(context, position);
        if (wholeList && TermAt(context, position) != nullptr)
            rules.ruleP(context, position);
    } else if (has(Reading::C)) {
        // A conjunction stays as it is.
    } else if (has(Reading::J))
        rules.ruleJ(context, position);
    else if (has(Reading::V))
        rules.ruleV(context, position);
    else if ((codes[0] == '0' && codes[1] == '0') || codes[0] == 'N')
        rules.ruleUnknown(context, position);
    else if (has(Reading::K))
        rules.ruleK(context, position);
    else if (has(Reading::H))
        rules.ruleH(context, position);
    else if (has(Reading::P))
        rules.ruleP(context, position);
}

// The engine's own rules, called directly (the hooks' std::function calls cost more than
// the small rules they call).
struct EngineRules {
    // A rule taking p by reference can write back a new position, from which the whole-list loop
    // goes on; the by-value rules cannot.
    static void ruleN(TranslationContext &c, std::int16_t &p) { ApplyLexicalRuleN(c, p); }
    static void ruleA(TranslationContext &c, std::int16_t &p) { ApplyLexicalRuleA(c, p); }
    static void ruleS(TranslationContext &c, std::int16_t p) { ApplyLexicalRuleS(c, p); }
    static void ruleM(TranslationContext &c, std::int16_t p) { ApplyLexicalRuleM(c, p); }
    static void ruleT(TranslationContext &c, std::int16_t p) { ApplyLexicalRuleT(c, p); }
    static void ruleD(TranslationContext &c, std::int16_t &p) { ApplyLexicalRuleD(c, p); }
    static void ruleDFeature(TranslationContext &c, std::int16_t &p) {
        ApplyLexicalRuleDFeature(c, p);
    }
    static void ruleJ(TranslationContext &c, std::int16_t p) { ApplyLexicalRuleJ(c, p); }
    static void ruleV(TranslationContext &c, std::int16_t p) { ApplyLexicalRuleV(c, p); }
    static void ruleUnknown(TranslationContext &c, std::int16_t &p) {
        ApplyLexicalRuleUnknown(c, p);
    }
    static void ruleK(TranslationContext &c, std::int16_t p) { ApplyLexicalRuleK(c, p); }
    static void ruleH(TranslationContext &c, std::int16_t p) { ApplyLexicalRuleH(c, p); }
    static void ruleP(TranslationContext &c, std::int16_t p) { ApplyLexicalRuleP(c, p); }
    static void renderToTheFull(TranslationContext &c, std::int16_t p) { RenderToTheFull(c, p); }
};

// The position is a local copy, so in item mode a position moved by a rule does not reach the
// caller.
template <class Rules>
void ApplyRules(TranslationContext &context, std::int16_t position, const Rules &rules) {
    // The range test comes first, so IsUnambiguous is not asked about position 0 or less.
    if (position >= 1 && IsUnambiguous(context, position)) {
        CarryStar(*TermAt(context, position));
        Dispatch(context, position, rules, false);
        return;
    }
    // The last Term is not visited as q: with five Terms q runs from 1 to 4. The count is read
    // anew on each turn because a rule may remove Terms.
    for (std::int16_t q = 1; q < Count(context); ++q) {
        rules.renderToTheFull(context, q);
        feframework::Term *term = TermAt(context, q);
        // The Term is fetched after the rendering and the count tested again, so that the steps
        // below work on the list as it now stands.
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
            // The guard q + 1 < Count still lets q + 2 be the last Term: with five Terms and q =
            // 3, the second adjective is Term 5.
            NeutralizeNumber(context, q, 'a');
            NeutralizeNumber(context, static_cast<std::int16_t>(q + 2), 'a');
        }
        // A blank or NUL here becomes '0' before any rule reads it, for ambiguous words too; other
        // values stay.
        if (term->codes[28] == ' ' || term->codes[28] == 0)
            term->codes[28] = '0';
        if (IsUnambiguous(context, q))
            Dispatch(context, q, rules, true);
    }
}

} // namespace

// The hooks are built once, on the first call. The initialisers go by position, so their order
// must follow the members of LexicalRuleHooks; two swapped rules of the same signature would still
// compile.
const LexicalRuleHooks &DefaultLexicalRuleHooks() {
    static const LexicalRuleHooks hooks{
        ApplyLexicalRuleN, ApplyLexicalRuleA,       ApplyLexicalRuleS,        ApplyLexicalRuleM,
        ApplyLexicalRuleT, ApplyLexicalRuleD,       ApplyLexicalRuleDFeature, ApplyLexicalRuleJ,
        ApplyLexicalRuleV, ApplyLexicalRuleUnknown, ApplyLexicalRuleK,        ApplyLexicalRuleH,
        ApplyLexicalRuleP, RenderToTheFull};
    return hooks;
}

void ApplyLexicalRules(TranslationContext &context, std::int16_t position) {
    ApplyRules(context, position, EngineRules{});
}

// Every hook that can be reached must be set, since calling an empty std::function throws. A copy
// of the default hooks with single members replaced meets this.
void ApplyLexicalRules(TranslationContext &context, std::int16_t position,
                       const LexicalRuleHooks &hooks) {
    ApplyRules(context, position, hooks);
}

} // namespace fexlat
