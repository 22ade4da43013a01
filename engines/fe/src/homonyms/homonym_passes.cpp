#include "homonyms/homonym_passes.h"

#include "drop_readings.h"
#include "fe_context.h"
#include "homonyms/context_rules.h"
#include "homonyms/fixed_expressions.h"
#include "homonyms/homonym_predicates.h"
#include "homonyms/homonym_standins.h"
#include "homonyms/lexical_rules.h"
#include "homonyms/reading_tests.h"
#include "keep_readings.h"
#include "presyntax/number_group_rules.h"
#include "readings.h"

#include "feframework/position_map.h"
#include "feframework/strings.h"
#include "feframework/variant_table.h"

#include <array>
#include <cstring>

namespace fexlat {

namespace {

using feframework::Term;

constexpr char kLetters[] = "navepdmtshcjk";

// A step of a chain: the reading letter, then '-' for its drop test or '+' for its keep test.
// Pass A's eight groups (the eighth, the pronoun before a participle, is its own step).
constexpr const char *kPassAGroups[] = {"v-", "t-t+", "m-", "a-a+", "s-s+", "d-j-j+e-h+", "n-n+"};
constexpr const char *kPassBChains[] = {"c-c+p-p+v-v+", "e-e+j-j+s-s+", "n-n+", "m-m+t-t+a-a+"};
constexpr const char *kPriorityChain = "n-n+a-a+s-s+h+e-e+d-d+m-m+t-t+j-j+c-c+v-v+p-p+k+";

using DropSelector = void (*)(TranslationContext &, std::int16_t);
constexpr DropSelector kDropSelectors[] = {DropReadingN, DropReadingA, DropReadingV, DropReadingE,
                                           DropReadingP, DropReadingD, DropReadingM, DropReadingT,
                                           DropReadingS, DropReadingH, DropReadingC, DropReadingJ,
                                           DropReadingK};
static_assert(sizeof(kDropSelectors) / sizeof(kDropSelectors[0]) == sizeof(kLetters) - 1);

std::int16_t Count(TranslationContext &context) {
    return context.lexColl == nullptr ? std::int16_t{0} : context.lexColl->GetCount();
}

Term *TermAt(TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

// What a selector may change of a Term: its codes and its variant count.
struct TermState {
    std::array<char, feframework::kCodeAreaSize> codes{};
    std::int16_t variants = -1;
    bool present = false;
};

TermState StateOf(TranslationContext &context, std::int16_t p) {
    TermState state;
    if (const Term *term = TermAt(context, p)) {
        state.codes = term->codes;
        state.variants = term->Count();
        state.present = true;
    }
    return state;
}

bool Differs(const TermState &a, const TermState &b) {
    return a.present != b.present || a.variants != b.variants || a.codes != b.codes;
}

// Tries one step; true when it fired (its test held and its selector was applied). The
// changed flag is set only when the selector really changed the Term.
bool TryStep(TranslationContext &context, std::int16_t i, char letter, char kind,
             const HomonymHooks &hooks, int &changed) {
    const int k = HomonymLetterIndex(letter);
    if (k < 0 || !HasReading(context, i, static_cast<Reading>(letter)))
        return false;
    const TermState before = StateOf(context, i);
    if (kind == '-') {
        if (!hooks.drop[k] || hooks.drop[k](context, i) != 1)
            return false;
        kDropSelectors[k](context, i);
    } else {
        if (!hooks.keep[k] || hooks.keep[k](context, i, 1) != 1)
            return false;
        KeepReading(context, i, letter);
    }
    if (Differs(before, StateOf(context, i)))
        changed = 1;
    return true;
}

// Runs the steps of a chain until one fires; true when one did.
bool RunChain(TranslationContext &context, std::int16_t i, const char *chain,
              const HomonymHooks &hooks, int &changed) {
    for (const char *s = chain; s[0] != 0 && s[1] != 0; s += 2)
        if (TryStep(context, i, s[0], s[1], hooks, changed))
            return true;
    return false;
}

void RenderFixedExpressions(TranslationContext &context, std::int16_t i,
                            const HomonymHooks &hooks) {
    hooks.renderFaitInFact(context, i);
    hooks.renderToTheFull(context, i);
    hooks.renderFurtherTo(context, i);
}

// A subject pronoun (m feature 1 '1') before a participle is kept as a pronoun when, over
// adverbs and k words of feature 1 'b', an auxiliary stands before it.
void PronounBeforeParticiple(TranslationContext &context, std::int16_t i) {
    if (ReadingFeatureM1(context, i) != '1' || i >= Count(context) ||
        !HasReadingE(context, static_cast<std::int16_t>(i + 1)))
        return;
    for (std::int16_t x = static_cast<std::int16_t>(i - 1); x >= 1; --x) {
        if (HasClassEFOrPV(context, x)) {
            KeepReadingM(context, i);
            return;
        }
        if (!HasReadingD(context, x) && ReadingFeatureK1(context, x) != 'b')
            return;
    }
}

// The four-item merge: an s word of feature 1 'e' between an m word (after a p word of feature
// 1 'a') and a d word of feature 1 'S' is absorbed into the d word. True when it merged.
bool MergeFourItems(TranslationContext &context, std::int16_t i) {
    if (i < 4 || ReadingFeatureD1(context, i) != 'S' ||
        ReadingFeatureS1(context, static_cast<std::int16_t>(i - 1)) != 'e' ||
        !HasReadingM(context, static_cast<std::int16_t>(i - 2)) ||
        ReadingFeatureP1(context, static_cast<std::int16_t>(i - 3)) != 'a')
        return false;
    const Term *absorbed = TermAt(context, static_cast<std::int16_t>(i - 1));
    const Term *kept = TermAt(context, i);
    if (context.positionMap != nullptr)
        context.positionMap->AbsorbSpanBefore(absorbed->spanId, kept->spanId);
    return context.lexColl->RemoveTerm(static_cast<std::int16_t>(i - 1)) != 0;
}

int PriorityPass(TranslationContext &context, const HomonymHooks &hooks, bool withLocution) {
    int changed = 0;
    hooks.applyLexicalRules(context, 0);
    for (std::int16_t p = 1; p < Count(context); ++p) {
        if (withLocution) {
            if (hooks.handleLocution(context, p) != 0)
                changed = 1;
            if (p < 1)
                p = 1;
            if (p >= Count(context))
                break;
        }
        if (IsAmbiguous(context, p) && !RunChain(context, p, kPriorityChain, hooks, changed))
            continue;
        RenderFixedExpressions(context, p, hooks);
        if (TermAt(context, p) == nullptr)
            break;
        if (IsUnambiguous(context, p)) {
            hooks.applyLexicalRules(context, p);
            if (p >= 1 && p < Count(context) &&
                (HasReadingE(context, p) || ReadingFeatureV0(context, p) == '1') &&
                hooks.applyLateLexicalRule(context, p) != 0)
                changed = 1;
        }
    }
    hooks.applyLexicalRules(context, 0);
    return changed;
}

HomonymHooks MakeDefaultHooks() {
    HomonymHooks hooks;
    const HomonymHooks::KeepTest keep[] = {
        TestKeepReadingN, TestKeepReadingA, TestKeepReadingV, TestKeepReadingE, TestKeepReadingP,
        TestKeepReadingD, TestKeepReadingM, TestKeepReadingT, TestKeepReadingS, TestKeepReadingH,
        TestKeepReadingC, TestKeepReadingJ, TestKeepReadingK};
    // No drop test for h and k.
    const HomonymHooks::DropTest drop[] = {
        TestDropReadingN, TestDropReadingA, TestDropReadingV, TestDropReadingE, TestDropReadingP,
        TestDropReadingD, TestDropReadingM, TestDropReadingT, TestDropReadingS, nullptr,
        TestDropReadingC, TestDropReadingJ, nullptr};
    for (int k = 0; k < 13; ++k) {
        hooks.keep[k] = keep[k];
        hooks.drop[k] = drop[k];
    }
    hooks.applyLexicalRules = [](TranslationContext &c, std::int16_t p) {
        ApplyLexicalRules(c, p);
    };
    hooks.splitContractedDeterminer = SplitContractedDeterminer;
    hooks.handleLocution = HandleLocution;
    hooks.resolveByContext = [](TranslationContext &c) { return ResolveByContext(c); };
    hooks.applyLateLexicalRule = ApplyLateLexicalRule;
    hooks.renderFaitInFact = RenderFaitInFact;
    hooks.renderToTheFull = RenderToTheFull;
    hooks.renderFurtherTo = RenderFurtherTo;
    return hooks;
}

} // namespace

int HomonymLetterIndex(char letter) {
    if (letter == 0)
        return -1;
    const char *at = std::strchr(kLetters, letter);
    return at == nullptr ? -1 : static_cast<int>(at - kLetters);
}

const HomonymHooks &DefaultHomonymHooks() {
    static const HomonymHooks hooks = MakeDefaultHooks();
    return hooks;
}

void SplitMultiwordParts(TranslationContext &context, std::int16_t position) {
    Term *term = TermAt(context, position);
    if (term == nullptr)
        return;
    for (std::int16_t v = 0; v < term->Count(); ++v) {
        feframework::TranslationVariant *variant = term->Variant(v);
        for (std::int16_t j = 0; variant != nullptr && j < variant->Count();) {
            feframework::VariantPart *part = variant->Part(j);
            const std::int16_t b = feframework::CharPos(' ', part->text);
            if (b == 0 || variant->Count() >= feframework::kVariantTableParts) {
                ++j;
                continue;
            }
            // The word before the blank becomes a literal part of its own.
            char word[feframework::kText86 + 1] = {};
            std::memcpy(word, part->text, static_cast<std::size_t>(b - 1));
            feframework::VariantPart *literal =
                feframework::NewVariantPart(word, feframework::kLiteralParadigm, 0);
            if (literal == nullptr)
                return;
            if (!variant->InsertAt(j, literal)) {
                variant->DeleteElement(literal);
                return;
            }
            feframework::DeleteChars(part->text, 0, b);
            ++j; // the rest of the old part is examined again
        }
    }
}

void ResolveHomonymsPassA(TranslationContext &context) {
    ResolveHomonymsPassA(context, DefaultHomonymHooks());
}
void ResolveHomonymsPassB(TranslationContext &context) {
    ResolveHomonymsPassB(context, DefaultHomonymHooks());
}
int ResolveHomonymsToFixpoint(TranslationContext &context) {
    return ResolveHomonymsToFixpoint(context, DefaultHomonymHooks());
}
int ResolveHomonymsByPriority(TranslationContext &context) {
    return ResolveHomonymsByPriority(context, DefaultHomonymHooks());
}
int ResolveHomonymsPriorityFinal(TranslationContext &context) {
    return ResolveHomonymsPriorityFinal(context, DefaultHomonymHooks());
}

void ResolveHomonymsPassA(TranslationContext &context, const HomonymHooks &hooks) {
    for (std::int16_t i = 1; i < Count(context);) {
        if (HasReadingP(context, i))
            hooks.splitContractedDeterminer(context, i);
        if (i < Count(context) && MergeFourItems(context, i)) {
            --i; // the merged word now stands at i - 1 and is examined again
            continue;
        }
        if (i < Count(context))
            SplitMultiwordParts(context, i);
        ++i;
    }
    hooks.applyLexicalRules(context, 0);
    int changed = 0;
    for (std::int16_t i = 1; i < Count(context); ++i) {
        if (IsAmbiguous(context, i)) {
            for (const char *group : kPassAGroups)
                RunChain(context, i, group, hooks, changed);
            PronounBeforeParticiple(context, i);
        }
        RenderFixedExpressions(context, i, hooks);
    }
}

void ResolveHomonymsPassB(TranslationContext &context, const HomonymHooks &hooks) {
    hooks.applyLexicalRules(context, 0);
    int changed = 0;
    for (std::int16_t i = 1; i < Count(context); ++i) {
        if (IsAmbiguous(context, i))
            for (const char *chain : kPassBChains)
                RunChain(context, i, chain, hooks, changed);
        if (IsUnambiguous(context, i))
            hooks.applyLexicalRules(context, i);
    }
}

int ResolveHomonymsByPriority(TranslationContext &context, const HomonymHooks &hooks) {
    return PriorityPass(context, hooks, true);
}

int ResolveHomonymsPriorityFinal(TranslationContext &context, const HomonymHooks &hooks) {
    return PriorityPass(context, hooks, false);
}

// Repeats the priority pass while it changes something, at most count extra times in all,
// then runs the context pass; a change there starts another cycle. A pass reports a change
// only when a Term really changed, and the cycles end after count + 1 rounds, so that a rule
// pair that keeps undoing itself cannot hold the chunk forever.
int ResolveHomonymsToFixpoint(TranslationContext &context, const HomonymHooks &hooks) {
    const auto priority = [&]() {
        return hooks.priorityPass ? hooks.priorityPass(context)
                                  : ResolveHomonymsByPriority(context, hooks);
    };
    int r = 0;
    for (int cycle = 0;; ++cycle) {
        int result = priority();
        while (result == 1 && r < Count(context)) {
            ++r;
            result = priority();
        }
        if (hooks.resolveByContext(context) != 1 || cycle >= Count(context))
            return 0;
    }
}

} // namespace fexlat
