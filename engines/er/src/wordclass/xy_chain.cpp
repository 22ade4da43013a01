// The rule chain of a word of class 'x' or 'y': the finite verb of its
// clause or a non-verb, decided from the word's own code, its neighbours, its
// left context item L, the last verb V and the clause's verb and deferred
// entries. Every table is first-match from the top.
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"
#include "wordclass/xyz_rule_macros.h"

#include "platform/oem_literal.h"

namespace erxlat {

namespace {

using namespace xyz;

constexpr auto kThanksTo = platform::oem866("благодаря");

bool Capitalised(unsigned char c) {
    return In(c, "LC");
}

// Both the word and its left context are capitalised 'y' words.
bool CapitalisedPairY(const XyzView &v) {
    return Capitalised(v.L(29)) && v.W(0) == 'y' && Capitalised(v.W(29));
}

// The item after the word opens a noun group ('t', 'e', 'a', 'n' and the
// like, a pronoun that is no relative, a function word of those kinds).
bool NounGroupFollows(const XyzView &v) {
    return In(v.Next(0), "teanzyxh") || (v.Next(0) == 'm' && v.Next(5) != 'r') ||
           (v.Next(0) == '0' && In(v.Next(1), "0sqr9t"));
}

// Chain E: by a conjunction on the left and the capitalisation of the word.
constexpr XyzRow kChainERows[] = {
    {XYZ_IF(v.L(0) == 'c' && v.VerbCount() >= 1 && v.Vc(2) == 'e' && v.Vc(3) == 'r' &&
            v.W(0) == 'x' && v.l >= 2 && v.C(v.l - 1, 3) != 'm'),
     finite},
    {XYZ_IF(v.L(0) == 'c' && v.l >= 3 &&
            ((v.C(v.l - 1, 0) == 'v' && v.C(v.l - 2, 0) == 0xAF) ||
             (v.C(v.l - 1, 0) == 'c' &&
              ((v.C(v.l - 2, 0) == 'v' && v.C(v.l - 2, 4) != '0') || v.C(v.l - 2, 0) == 'i')))),
     finite},
    {XYZ_IF(v.L(0) == 'c'),
     XYZ_DO(v.W(0) == 'y' && v.VerbCount() >= 1 && (v.Vc(24) == 'd' || In(v.Vc(4), "fm"))
                ? Finite
                : NonVerb)},
    {XYZ_IF(v.L(0) == ',' && v.At(2, 0) == 'v'), nonVerb},
    {XYZ_IF(v.W(0) == 'y' && v.VerbCount() == 1 && v.C(v.VerbItem(1), 7) == 'x'), finite},
    {XYZ_IF(v.W(0) == 'x' && v.W(11) != 'i' && Capitalised(v.W(29)) && v.Next(0) == 'n'), finite},
    {XYZ_IF(v.W(0) == 'x' && Capitalised(v.Next(29)) && v.l == v.s + 1 && v.Next(0) == 'n' &&
            v.W(11) == 't'),
     finite},
    {XYZ_IF(Capitalised(v.W(29)) && v.W(11) != 'i' &&
            (v.W(27) == 'N' || (v.Next(0) == 'n' && Capitalised(v.L(29))))),
     finite},
    {XYZ_IF(v.W(29) != 'L'), defer},
    {Otherwise, nonVerb},
};
constexpr XyzChain kChainE{kChainERows};

// Row D12: a preposition after the word.
constexpr XyzRow kChainD12Rows[] = {
    {XYZ_IF(v.Next(4) == '8' || CapitalisedPairY(v)), nonVerb},
    {XYZ_IF(
         (v.VerbBeforeClause() && (v.C(v.FirstItem(), 1) == 0xA1 || v.C(v.FirstItem(), 1) == 'h' ||
                                   v.C(v.FirstItem(), 0) == 0xAF)) ||
         v.L(0) == '-'),
     finite},
    {XYZ_IF(v.l == v.s || (v.l == v.s + 1 && v.L(1) == '8')), nonVerb},
    {XYZ_IF(v.Next(4) == '7' && v.W(4) == 'y'), finite},
    {XYZ_IF(v.w >= 2 && v.Prev(1) == '8' && v.W(0) == 'y'), nonVerb},
    {Otherwise, toChain, &kChainE},
};
constexpr XyzChain kChainD12{kChainD12Rows};

// Row D14: a conjunction after the word.
constexpr XyzRow kChainD14Rows[] = {
    {XYZ_IF(v.At(2, 0) == 'v' || (v.At(2, 0) == 'd' && v.At(3, 0) == 'v')),
     XYZ_DO(v.W(12) == 'f' || (v.W(0) == 'x' && v.At(2, 3) != '8') ? NonVerb : Finite)},
    {XYZ_IF(v.W(0) == 'y' && v.At(2, 0) == 'y' && In(v.At(2, 11), "rt") &&
            (In(v.At(3, 0), "ast") || In(v.At(3, 1), "st"))),
     finite},
    {XYZ_IF(v.W(0) == 'x' && v.At(2, 0) == 'x' && In(v.At(2, 11), "rt") &&
            (In(v.At(3, 0), "ast") || In(v.At(3, 1), "st"))),
     finite},
    {Otherwise, toChain, &kChainE},
};
constexpr XyzChain kChainD14{kChainD14Rows};

// Chain D: by the class of the item after the word.
constexpr XyzRow kChainDRows[] = {
    {XYZ_IF(v.Next(0) == 'n' && v.Next(3) == 'm' && v.W(0) == 'x' && v.W(11) == 't'), finite},
    {XYZ_IF(v.Next(0) == 'n' && (v.W(11) == 'i' || v.w == v.s + 1)), nonVerb},
    {XYZ_IF(v.Next(0) == 'h'), XYZ_DO(In(v.At(2, 0), ",.") || v.IsEnd(v.w + 2) ? NonVerb : Finite)},
    {XYZ_IF(v.Next(0) == '=' && (In(v.W(4), "dmxlhya") || v.W(7) == 'e')), finite},
    {XYZ_IF(v.Next(1) == 'l'), nonVerb},
    {XYZ_IF(v.l == v.V()), XYZ_DO(In(v.L(11), "hl") ? Finite : NonVerb)},
    {XYZ_IF(v.Next(0) == 'g' && In(v.W(4), "ygz")), finite},
    {XYZ_IF(In(v.Next(0), "vfg")),
     XYZ_DO((v.W(6) == 'w' || In(v.W(4), "hl")) && In(v.At(2, 0), "vi") ? Finite : NonVerb)},
    {XYZ_IF(v.Next(0) == 'j' && v.Next(1) == 0xA1), nonVerb},
    {XYZ_IF(v.Next(0) == 0xAF), XYZ_DO(In(v.W(9), "btcg") || v.W(6) == '5'   ? Finite
                                       : v.W(11) == 't' && v.At(2, 0) == 'n' ? Finite
                                       : v.Prev(0) != 'j'                    ? NonVerb
                                                                             : Finite)},
    {XYZ_IF(In(v.Next(0), "()-")), nonVerb},
    {XYZ_IF(v.Next(0) == 'p'), toChain, &kChainD12},
    {XYZ_IF(In(v.Next(0), ".:;?!")),
     XYZ_DO(v.w + 1 < v.N() && v.At(2, 0) == '.' ? NonVerb
            : CapitalisedPairY(v) || !v.VerbBeforeClause() ||
                    (v.C(v.FirstItem(), 0) != 0xAF && v.C(v.FirstItem(), 0) != 'j')
                ? NonVerb
                : Chain),
     &kChainE},
    {XYZ_IF(v.Next(0) == 'c'), toChain, &kChainD14},
    {XYZ_IF(In(v.Next(0), ":,;")), XYZ_DO(v.w != v.V() + 2      ? NonVerb
                                          : In(v.Prev(0), ",c") ? Finite
                                                                : NonVerb)},
    {XYZ_IF(v.Next(1) == 0xA8 && v.W(11) == 'i' && v.L(0) == ','), finite},
    {Otherwise, toChain, &kChainE},
};
constexpr XyzChain kChainD{kChainDRows};

// Whether chain B hands on to chain D: the next item opens no noun group.
bool NoNounGroupFollows(const XyzView &v) {
    const unsigned char q0 = v.Next(0);
    if (In(q0, "tsaeh"))
        return false;
    if (q0 == 'n' && (v.Next(4) == 's' || In(v.Next(8), "pg") || v.Next(28) == '"' ||
                      (Capitalised(v.Next(29)) && !Capitalised(v.W(29))) || v.Next(27) == '.'))
        return false;
    if (q0 == 'm' && v.Next(5) != 'r')
        return false;
    if (q0 == '0' && (In(v.Next(1), "tqsr809c") || (v.Next(29) == 'C' && v.W(29) != 'C')))
        return false;
    return true;
}

// Chain B: by the item after the word.
constexpr XyzRow kChainBRows[] = {
    {XYZ_IF(v.NextIsEnd()), XYZ_DO(v.W(11) == 'i' && !Capitalised(v.W(29)) ? Defer : NonVerb)},
    {XYZ_IF(v.Next(28) == '('), nonVerb},
    {XYZ_IF(v.Next(0) == 'm' && v.Next(5) == 'm' && v.W(11) != 'i'),
     XYZ_DO(v.At(2, 0) != 'v' || v.W(4) == 'h' || v.W(9) != '0' ? Finite : NonVerb)},
    {XYZ_IF(In(v.Next(0), "eza") && (In(v.At(2, 0), "pd.,:;!?") || v.At(2, 1) == 0xA8)), nonVerb},
    {XYZ_IF(v.Next(0) == 'z' && !In(v.Next(1), "qmn") && !In(v.At(2, 0), "na")), nonVerb},
    {XYZ_IF(NoNounGroupFollows(v)), toChain, &kChainD},
    {XYZ_IF(v.W(11) != 'i'),
     XYZ_DO(v.Next(0) == 'm' && v.Next(6) == 'r' && v.Next(4) == '3' && v.W(13) != '1' ? NonVerb
                                                                                       : Finite)},
    {Otherwise, toChain, &kChainE},
};
constexpr XyzChain kChainB{kChainBRows};

// Item i's code as the 'x' of the "thanks to" rewrite.
Outcome ThanksTo(XyzView &v) {
    SetItemTranslation(v.context, v.w, kFixedTextParadigm, 0, "");
    SetCodeAt(v.context, v.w, 0, 'd');
    SetItemTranslation(v.context, v.w + 1, kFixedTextParadigm, 0, kThanksTo.data());
    SetCodeAt(v.context, v.w + 1, 0, 'p');
    return Outcome::Done;
}

// A capitalised 'x' of kind 't' not followed by a preposition, conjunction
// or comma.
bool CapitalisedXKindT(const XyzView &v) {
    return v.W(0) == 'x' && v.W(29) == 'L' && v.W(11) == 't' && !In(v.Next(0), "pc,");
}

bool YKindEW(const XyzView &v) {
    return v.W(0) == 'y' && In(v.W(2), "ew");
}

// The word opens its clause.
constexpr XyzRow kClauseInitialRows[] = {
    {XYZ_IF(v.Next(0) == 'p' && In(v.Next(4), "hdo")), nonVerb},
    {XYZ_IF(YKindEW(v) && v.Next(0) == ':'), finite},
    {XYZ_IF(YKindEW(v) && v.Next(0) == ',' && v.At(2, 0) == 'n'), nonVerb},
    {XYZ_IF(YKindEW(v) && v.Next(0) == 'd' && v.Next(4) == 't'), finite},
    {XYZ_IF(YKindEW(v) && (In(v.At(2, 0), ".:;-!?") || (v.At(2, 0) == 'v' && v.Next(0) != 'c') ||
                           In(v.Next(0), ".:;-v!?") || v.IsEnd(v.w + 1) || v.IsEnd(v.w + 2))),
     XYZ_DO(v.Next(0) == 't' || (v.Next(0) == 'n' && v.Next(2) == 'b') ? Finite : NonVerb)},
    {XYZ_IF(YKindEW(v) && In(v.Next(0), "xy") && In(v.At(2, 0), "ts")), nonVerb},
    {XYZ_IF(YKindEW(v)), finite},
    {XYZ_IF(In(v.Next(0), "v.:;-!?") || v.IsEnd(v.w + 1) || v.IsEnd(v.w + 2)), nonVerb},
    {XYZ_IF(v.W(0) == 'x' && v.W(18) == 0xEA && v.Next(0) == '='), &ThanksTo},
    {XYZ_IF(CapitalisedXKindT(v) && v.Next(0) == 'y' && In(v.At(2, 0), "tsm")), nonVerb},
    {XYZ_IF(CapitalisedXKindT(v) && In(v.Next(0), "eza") &&
            (In(v.At(2, 0), "pd=.,:;!?") || v.At(2, 1) == 0xA8)),
     nonVerb},
    {XYZ_IF(CapitalisedXKindT(v)), finite},
    {XYZ_IF(v.W(0) == 'x' && v.Next(0) == 'x'), finite},
    {XYZ_IF(v.W(0) == 'x' && v.Next(0) == 'c' && v.At(2, 0) == 'v'), finite},
    {XYZ_IF(v.W(0) == 'x' && v.Next(0) == 'c' && v.At(2, 0) == 'x' && v.At(2, 11) != 'i' &&
            In(v.At(3, 0), "tsan")),
     finite},
    {XYZ_IF(In(v.At(2, 0), ".:;-v!?")), nonVerb},
    {Otherwise, toChain, &kChainB},
};
constexpr XyzChain kClauseInitial{kClauseInitialRows};

// W.17 'p' after a comma or a conjunction.
constexpr XyzRow kKindPAfterCommaRows[] = {
    {XYZ_IF(v.Next(0) == ':' || v.NextIsEnd()), finite},
    {XYZ_IF(v.Next(0) == 'p' && In(v.Next(4), "hdo")), nonVerb},
    {XYZ_IF(In(v.Next(0), ",c") && v.At(2, 0) != 'v'), nonVerb},
    {XYZ_IF(v.Next(0) == 'j' && v.Next(1) == 0xA1), nonVerb},
    {XYZ_IF(v.V() != 0 || v.L(0) != 'c'), finite},
    {Otherwise, nonVerb},
};
constexpr XyzChain kKindPAfterComma{kKindPAfterCommaRows};

// W.17 'p' after any other left item.
constexpr XyzRow kKindPRows[] = {
    {XYZ_IF(v.w >= 2 && (In(v.Prev(0), "tpsa") || (v.Prev(0) == 'n' && v.Prev(4) == 's'))),
     nonVerb},
    {XYZ_IF(v.Next(0) == ':' || v.NextIsEnd()), finite},
    {XYZ_IF(v.Next(0) == 'p' && In(v.Next(4), "hdo")), nonVerb},
    {XYZ_IF(v.Next(0) == 'a' && v.Next(27) == '.'), nonVerb},
    {XYZ_IF((In(v.Next(0), "tas") || (v.Next(0) == '0' && v.Next(1) == '0')) && v.Next(28) != '('),
     finite},
    {XYZ_IF(v.w >= 2 && In(v.Prev(0), "0hj")), nonVerb},
    {XYZ_IF(v.w >= 2 && v.Prev(0) == 'm'), finite},
    {Otherwise, nonVerb},
};
constexpr XyzChain kKindP{kKindPRows};

// L an article-like item, a preposition, an adjective, a determiner, an 'e'
// or 'g' item, or marked '-' at position 28.
constexpr XyzRow kAfterModifierRows[] = {
    {XYZ_IF(v.L(0) == 'a' && v.L(27) == '.'), finite},
    {XYZ_IF((v.L(0) == 'p' && v.L(6) == 'b') || (v.W(6) == '5' && v.L(0) == 'a')), toChain,
     &kChainB},
    {XYZ_IF(v.w == v.l + 1 || v.Prev(0) == '"'), nonVerb},
    {XYZ_IF((v.w >= 2 && v.Prev(0) == 'd' && In(v.L(0), "pts")) || v.W(1) == 'v'), defer},
    {Otherwise, finite},
};
constexpr XyzChain kAfterModifier{kAfterModifierRows};

// L an opening bracket.
constexpr XyzRow kAfterBracketRows[] = {
    {XYZ_IF(v.W(0) == 'y' && v.W(2) == 'e' &&
            (In(v.Next(0), "tsa") || v.Next(0) == 0xAF || v.Next(29) == 'c')),
     finite},
    {XYZ_IF(v.W(0) == 'x' && v.W(29) == 'L'), nonVerb},
    {Otherwise, toChain, &kChainB},
};
constexpr XyzChain kAfterBracket{kAfterBracketRows};

// L of class 'h'.
constexpr XyzRow kAfterHRows[] = {
    {XYZ_IF(v.W(0) == 'x'), nonVerb},
    {XYZ_IF(v.Next(0) == 't' && v.Next(3) == 'e' && v.At(2, 0) == 'n' && v.At(2, 6) == 't'),
     nonVerb},
    {XYZ_IF(In(v.Next(0), "sta") && v.Next(28) != '('), finite},
    {Otherwise, nonVerb},
};
constexpr XyzChain kAfterH{kAfterHRows};

// L a noun.
constexpr XyzRow kAfterNounRows[] = {
    {XYZ_IF(v.L(4) == 's'), nonVerb},
    {XYZ_IF(v.L(1) == 'g' && v.L(5) != 0xE4), nonVerb},
    {XYZ_IF(v.L(2) == 'r'), nonVerb},
    {XYZ_IF(v.l == v.s + 2 && v.W(0) == 'y' && In(v.C(v.l - 1, 0), "tsa") && v.L(3) == 'e'),
     nonVerb},
    {XYZ_IF(v.l == v.s + 1 && v.W(0) == 'y' && v.L(3) == 'e'), nonVerb},
    {XYZ_IF(v.L(6) == 'p' && v.Next(0) != 'v' &&
            (v.w == v.s + 2 || v.w == v.s + 3 || (v.w == v.s + 4 && In(v.C(v.s + 1, 0), "jd")))),
     finite},
    {XYZ_IF(
         v.W(0) == 'x' && v.W(11) == 't' &&
         (v.Next(0) == 'n' || (v.Next(0) == 'g' && (v.Next(1) == 'r' || In(v.At(2, 0), ".,!?"))))),
     finite},
    {XYZ_IF(v.W(0) == 'y' && v.Next(6) == 0xAB && (v.Next(0) == 'n' || v.Next(1) == '8')), nonVerb},
    {XYZ_IF(v.W(0) == 'x' && v.Next(0) == ',' && v.L(3) == 'e' && Capitalised(v.L(29)) &&
            !Capitalised(v.W(29))),
     finite},
    {XYZ_IF(v.W(0) == 'x' && v.w >= 2 && v.Prev(6) == 'p' && v.Prev(29) == 'L' &&
            !Capitalised(v.W(29))),
     finite},
    {XYZ_IF(CapitalisedPairY(v)), nonVerb},
    {Otherwise, toChain, &kChainB},
};
constexpr XyzChain kAfterNoun{kAfterNounRows};

// L of class 0xAF.
constexpr XyzRow kAfterAFRows[] = {
    {XYZ_IF(v.l < 2 || v.C(v.l - 1, 0) == 'p'), nonVerb},
    {XYZ_IF(v.W(0) == 'x'), XYZ_DO(v.L(1) == 'j' ? NonVerb : Finite)},
    {XYZ_IF(v.Next(0) != 'v' || v.W(11) == 'h'), finite},
    {Otherwise, nonVerb},
};
constexpr XyzChain kAfterAF{kAfterAFRows};

bool XNoVerb(const XyzView &v) {
    return v.W(0) == 'x' && v.VerbCount() == 0;
}
bool XAfterXVerb(const XyzView &v) {
    return v.W(0) == 'x' && v.VerbCount() >= 1 && v.Vc(2) == 'e' && v.Vc(3) == 'r';
}
// A 'y' word after a last verb that is a bare form, of kind 'd' or an
// infinitive.
bool YAfterPlainVerb(const XyzView &v) {
    return v.W(0) == 'y' && v.V() != 0 &&
           ((v.Vc(4) != '0' && v.Vc(5) == '0' && v.Vc(6) == '0') || v.Vc(24) == 'd' ||
            v.Vc(0) == 'i');
}
bool YAfterMRVerb(const XyzView &v) {
    return v.W(0) == 'y' && v.V() != 0 && v.Vc(2) == 'm' && v.Vc(3) == 'r';
}
bool LastDeferredIs(const XyzView &v, unsigned char c) {
    return v.DeferredCount() >= 1 && v.C(v.LastDeferredItem(), 0) == c;
}
// The verb entry before the last one.
int EarlierVerb(const XyzView &v) {
    return v.VerbItem(v.VerbCount() - 1);
}

Outcome PrepositionRewrite(XyzView &v) {
    SelectVariantsByParadigm(v.context, v.w, 400, 800, ' ');
    SetCodeAt(v.context, v.w, 0, 'p');
    AdoptSecondaryCode(v.context, v.w);
    CommitItem(v.context, ReadItem(v.context, v.w).code, v.w, v.w);
    return Outcome::Done;
}

// L a comma or a conjunction.
constexpr XyzRow kAfterCommaRows[] = {
    {XYZ_IF(v.Next(0) == 'v' || (v.Next(0) == 'd' && v.At(2, 0) == 'v')), nonVerb},
    {XYZ_IF(v.L(0) == 'c' && v.Ws().coordinatedWordItem != 0),
     XYZ_DO(v.C(v.Ws().coordinatedWordItem, 0) == 'v' ? Finite : NonVerb)},
    // An 'x' word, no verb yet.
    {XYZ_IF(XNoVerb(v) && v.L(0) != 'c'), toChain, &kChainB},
    {XYZ_IF(XNoVerb(v) && LastDeferredIs(v, 'x') &&
            ((v.W(11) == 't' && In(v.Next(0), "tsa")) || (v.w >= 3 && v.At(-2, 0) == 'p'))),
     coordinated},
    {XYZ_IF(XNoVerb(v)), nonVerb},
    // An 'x' word after an 'x' verb.
    {XYZ_IF(XAfterXVerb(v) && v.W(11) == 't'), XYZ_DO(NounGroupFollows(v) ? Coordinated : Chain),
     &kChainB},
    {XYZ_IF(XAfterXVerb(v) && v.Next(0) == '=' && v.W(6) == 'd'), coordinated},
    {XYZ_IF(XAfterXVerb(v)),
     XYZ_DO(v.Next(0) == 'y' || (v.Next(0) == '0' && v.Next(1) == 0xA8) ? Coordinated : Chain),
     &kChainB},
    // An 'x' word after another verb.
    {XYZ_IF(v.W(0) == 'x'),
     XYZ_DO((v.VerbCount() == 1 ||
             !(v.C(EarlierVerb(v), 2) == 'e' && v.C(EarlierVerb(v), 3) == 'r')) &&
                    v.Next(0) == 'c' && v.w >= 2 && v.Prev(0) == ',' && v.At(2, 0) == 'n'
                ? NonVerb
                : Chain),
     &kChainB},
    // A 'y' word.
    {XYZ_IF(v.w >= 3 && v.Prev(0) == 'c' && v.At(-2, 0) == 'a' && In(v.W(1), "va") &&
            v.Next(0) == 'n'),
     nonVerb},
    {XYZ_IF(YAfterPlainVerb(v) && v.W(11) == 't' && !In(v.Next(0), ",c")), toChain, &kChainB},
    {XYZ_IF(YAfterPlainVerb(v) && ((In(v.Next(0), ",c") && v.At(2, 0) == 'v') ||
                                   (v.Next(0) == ',' && v.At(2, 0) == 'c' && v.At(3, 0) == 'v'))),
     finite},
    {XYZ_IF(
         YAfterPlainVerb(v) && v.w >= 3 && v.Prev(0) == ',' && v.At(-2, 0) == 'n' &&
         v.Next(0) == 'c' &&
         (v.At(2, 0) == 'n' || (v.At(2, 0) == 'y' && v.At(3, 0) == 'p' && In(v.At(3, 4), "hd")))),
     nonVerb},
    {XYZ_IF(YAfterPlainVerb(v)),
     XYZ_DO(v.w >= 3 && v.Prev(0) == 'c' && v.At(-2, 0) == 'v' &&
                    (v.At(-2, 18) != 'i' || In(v.Next(0), ".d"))
                ? Finite
                : Chain),
     &kChainB},
    {XYZ_IF(YAfterMRVerb(v) &&
            ((v.W(11) == 't' && NounGroupFollows(v)) || (v.Next(0) == 'd' && v.Next(8) == 'g'))),
     finite},
    {XYZ_IF(YAfterMRVerb(v) && In(v.W(2), "ew") && v.W(6) != '0' && v.Next(0) == 'p' &&
            !In(v.Next(4), "hd")),
     finite},
    {XYZ_IF(YAfterMRVerb(v)),
     XYZ_DO(v.W(11) == 'i' && v.w >= 2 && v.Prev(0) == 'c' && v.Vc(17) == 'i' && v.w - v.V() <= 2
                ? Finite
                : Chain),
     &kChainB},
    {XYZ_IF(v.V() != 0),
     XYZ_DO(v.VerbCount() < 2 || !In(v.W(2), "ew") ||
                    (v.C(EarlierVerb(v), 2) != 'm' && v.C(EarlierVerb(v), 4) == '0') ||
                    v.Next(0) == 'p'
                ? NonVerb
                : Finite)},
    // A 'y' word, no verb yet.
    {XYZ_IF(v.w == v.s + 4), nonVerb},
    {XYZ_IF(v.w == v.s + 3 && v.At(-2, 0) == 'p' && v.Prev(0) == '0' && v.Prev(1) == '8'), nonVerb},
    {XYZ_IF((v.Next(0) == '0' && v.Next(1) == '9' && v.Next(12) == 'c') ||
            (v.Next(0) == '8' && v.Next(6) == 'c')),
     finite},
    {XYZ_IF(v.L(0) == 'c'),
     XYZ_DO(v.W(11) == 't' && v.Next(0) == 't' && LastDeferredIs(v, 'y') ? Finite : NonVerb)},
    {XYZ_IF(v.W(1) == 0xE9), &PrepositionRewrite},
    {XYZ_IF(v.w >= v.s + 5 || v.L(0) != ','), toChain, &kChainB},
    {XYZ_IF(IsModifierOrPreposition(v.context, v.w + 1) != 0 || v.Next(0) == 'm'), finite},
    {Otherwise, nonVerb},
};
constexpr XyzChain kAfterComma{kAfterCommaRows};

Outcome MarkCoordinated(XyzView &v) {
    v.context.clause.coordinatedWordItem = static_cast<std::int16_t>(v.w);
    return In(v.Next(0), "tas") || Capitalised(v.Next(29)) ? Outcome::Finite : Outcome::Chain;
}

constexpr XyzRow kMainRows[] = {
    {XYZ_IF(v.W(28) == '('), XYZ_DO(In(v.L(0), "iv") ? Finite : NonVerb)},
    {XYZ_IF((v.w >= 2 && v.Prev(0) == 'd' && v.Prev(4) == 'p') ||
            (v.Next(0) == 'm' && v.Next(5) == 'o')),
     finite},
    {XYZ_IF(v.NextIsEnd() && v.L(0) != ',' && v.W(17) != 'p'), nonVerb},
    {XYZ_IF(v.w + 1 < v.N() && ((v.Next(0) == 'p' && v.Next(5) == 'y') ||
                                (v.Next(0) == ',' && v.At(2, 0) == 'p' && v.At(2, 5) == 'y'))),
     nonVerb},
    {XYZ_IF(v.l == v.s), toChain, &kClauseInitial},
    {XYZ_IF(v.W(17) == 'p' && In(v.L(0), ",c")), toChain, &kKindPAfterComma},
    {XYZ_IF(v.W(17) == 'p'), toChain, &kKindP},
    {XYZ_IF(v.W(0) == 'y' && v.Prev(0) == 'm' && In(v.Prev(5), "mo") && In(v.At(-2, 0), "vg") &&
            v.At(-2, 11) == 'w'),
     finite},
    {XYZ_IF((v.L(0) == 'm' && In(v.L(5), "rm")) || (v.L(0) == 'j' && v.L(1) == 'r')), finite},
    {XYZ_IF(v.W(6) != 'u' && v.Next(0) == 'p' && In(v.Next(4), "hd")), nonVerb},
    {XYZ_IF(In(v.L(0), "tpaseg") || v.L(28) == '-'), toChain, &kAfterModifier},
    {XYZ_IF(v.L(0) == '('), toChain, &kAfterBracket},
    {XYZ_IF(v.L(0) == 'h'), toChain, &kAfterH},
    {XYZ_IF(v.L(0) == '0' && (v.L(1) == 'l' || v.L(1) == 0xA8)),
     XYZ_DO(v.w == v.s + 2 || (v.w >= 3 && v.At(-2, 0) == ',') ? Chain : NonVerb), &kChainB},
    {XYZ_IF(v.L(0) == 'f' && v.W(0) == 'y'), XYZ_DO(In(v.W(1), "bv") ? NonVerb : Finite)},
    {XYZ_IF(v.w >= 2 && v.Prev(0) == 'd' && !In(v.L(0), "vi")), finite},
    {XYZ_IF(v.L(0) == 'n'), toChain, &kAfterNoun},
    {XYZ_IF(v.L(0) == 'j' && (v.L(1) == 0xA8 || In(v.L(1), "0qwhj"))), nonVerb},
    {XYZ_IF(v.L(0) == 'j' && v.L(1) == 'r'), finite},
    {XYZ_IF(v.L(0) == 'j' && v.L(1) == 0xA1),
     XYZ_DO((v.w >= 2 && v.At(-2, 0) == 'p') || v.Next(0) == 'v' ? NonVerb : Finite)},
    {XYZ_IF((In(v.W(2), "ew") || (v.W(4) == 'a' && v.Next(0) == '=')) && v.W(0) == 'y' &&
            v.L(0) == ','),
     XYZ_DO(v.Next(0) == 'v' || (v.Next(0) == 'd' && v.At(2, 0) == 'v') ? NonVerb : Finite)},
    {XYZ_IF(v.L(0) == 0xAF), toChain, &kAfterAF},
    {XYZ_IF(v.L(0) == 'c' && v.L(1) == 'c'), &MarkCoordinated, &kChainB},
    {XYZ_IF(In(v.L(0), ",c")), toChain, &kAfterComma},
    {XYZ_IF(In(v.L(0), "vi")),
     XYZ_DO(In(v.L(11), "hl") && v.W(0) == 'y' && v.Next(0) != 'p' ? Finite : NonVerb)},
    {XYZ_IF(v.L(1) == '8' && v.W(0) == 'x' && v.W(8) == 't' &&
            !(v.w >= 3 && v.C(v.l - 1, 0) == 'p')),
     XYZ_DO(In(v.Next(0), "tash")                    ? Finite
            : v.Next(0) != 0xAF || v.At(2, 0) == 'v' ? (In(v.Next(1), "tqsr") ? Finite : NonVerb)
                                                     : Finite)},
    {Otherwise, toChain, &kChainB},
};
constexpr XyzChain kMain{kMainRows};

} // namespace

void RunXYChain(XyzView &view) {
    RunXyzChain(view, kMain);
}

} // namespace erxlat
