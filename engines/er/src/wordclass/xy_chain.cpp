// The rule chain of a word of class 'x' or 'y': the finite verb of its
// clause or a non-verb, decided from the word's own code, its neighbours, its
// left context item L, the last verb V and the clause's verb and deferred
// entries. Every table is first-match from the top.
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"
#include "wordclass/xyz_rule_macros.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

namespace erxlat {

namespace {

using namespace xyz;

// Russian for "thanks to", held in cp866 because item texts are compared and stored as cp866
// bytes. ThanksTo lays it on the item after the word. The tables write their non-ASCII code marks
// through the same conversion: oem866("п")[0] is the single byte 0xAF, so it can be compared
// directly with a code position.
constexpr auto kThanksTo = platform::oem866("благодаря");

// Two case marks count, 'L' and 'C'. Tests that must tell them apart compare with one letter
// instead: CapitalisedXKindT takes 'L' alone, and chain E defers a word for any mark other than
// 'L'.
bool Capitalised(unsigned char c) {
    return In(c, "LC");
}

// Both the word and its left context are capitalised 'y' words.
bool CapitalisedPairY(const XyzView &v) {
    // L is tested by its case mark alone, whatever its class; the class 'y' is asked of the word
    // only. Each table that uses this test answers non-verb when it holds.
    return Capitalised(v.L(kCodeCaseMark)) && v.W(kCodeClass) == 'y' &&
           Capitalised(v.W(kCodeCaseMark));
}

// The item after the word opens a noun group ('t', 'e', 'a', 'n' and the
// like, a pronoun that is no relative, a function word of those kinds).
bool NounGroupFollows(const XyzView &v) {
    // Used by kAfterComma only, and not the opposite of NoNounGroupFollows below. Here any 'n'
    // counts, while there an 'n' needs a further mark, so for a plain unmarked noun both functions
    // return true. The feature sets for a '0' item differ as well; a change to one does not carry
    // over to the other.
    return In(v.Next(kCodeClass), "teanzyxh") || (v.Next(kCodeClass) == 'm' && v.Next(5) != 'r') ||
           (v.Next(kCodeClass) == '0' && In(v.Next(kCodeFeature), "0sqr9t"));
}

// Chain E: by a conjunction on the left and the capitalisation of the word.
constexpr XyzRow kChainERows[] = {
    {XYZ_IF(v.L(kCodeClass) == 'c' && v.VerbCount() >= 1 && v.Vc(2) == 'e' && v.Vc(3) == 'r' &&
            v.W(kCodeClass) == 'x' && v.l >= 2 && v.C(v.l - 1, 3) != 'm'),
     finite},
    {XYZ_IF(v.L(kCodeClass) == 'c' && v.l >= 3 &&
            ((v.C(v.l - 1, kCodeClass) == 'v' &&
              v.C(v.l - 2, kCodeClass) == platform::oem866("п")[0]) ||
             (v.C(v.l - 1, kCodeClass) == 'c' &&
              ((v.C(v.l - 2, kCodeClass) == 'v' && v.C(v.l - 2, 4) != '0') ||
               v.C(v.l - 2, kCodeClass) == 'i')))),
     finite},
    {XYZ_IF(v.L(kCodeClass) == 'c'),
     XYZ_DO(v.W(kCodeClass) == 'y' && v.VerbCount() >= 1 && (v.Vc(24) == 'd' || In(v.Vc(4), "fm"))
                ? Finite
                : NonVerb)},
    {XYZ_IF(v.L(kCodeClass) == ',' && v.At(2, kCodeClass) == 'v'), nonVerb},
    {XYZ_IF(v.W(kCodeClass) == 'y' && v.VerbCount() == 1 && v.C(v.VerbItem(1), 7) == 'x'), finite},
    {XYZ_IF(v.W(kCodeClass) == 'x' && v.W(11) != 'i' && Capitalised(v.W(kCodeCaseMark)) &&
            v.Next(kCodeClass) == 'n'),
     finite},
    {XYZ_IF(v.W(kCodeClass) == 'x' && Capitalised(v.Next(kCodeCaseMark)) && v.l == v.s + 1 &&
            v.Next(kCodeClass) == 'n' && v.W(11) == 't'),
     finite},
    {XYZ_IF(Capitalised(v.W(kCodeCaseMark)) && v.W(11) != 'i' &&
            (v.W(kCodeSecondClass) == 'N' ||
             (v.Next(kCodeClass) == 'n' && Capitalised(v.L(kCodeCaseMark))))),
     finite},
    {XYZ_IF(v.W(kCodeCaseMark) != 'L'), defer},
    {Otherwise, nonVerb},
};
// The last table of every path that reaches it: no row hands on. The third row settles every L of
// class 'c' the first two left, so the rows below it see other left items only. For example, after
// a 'c' a 'y' word with a last verb holding 'f' at position 4 is finite, while without any verb it
// is a non-verb. The tests v.l >= 2 and v.l >= 3 keep the items read before L at number 1 or
// above. At the bottom a word not marked 'L' is deferred, and an 'L' word is a non-verb.
constexpr XyzChain kChainE{kChainERows};

// Row D12: a preposition after the word.
constexpr XyzRow kChainD12Rows[] = {
    {XYZ_IF(v.Next(4) == '8' || CapitalisedPairY(v)), nonVerb},
    {XYZ_IF(
         (v.VerbBeforeClause() && (v.C(v.FirstItem(), kCodeFeature) == platform::oem866("б")[0] ||
                                   v.C(v.FirstItem(), kCodeFeature) == 'h' ||
                                   v.C(v.FirstItem(), kCodeClass) == platform::oem866("п")[0])) ||
         v.L(kCodeClass) == '-'),
     finite},
    {XYZ_IF(v.l == v.s || (v.l == v.s + 1 && v.L(kCodeFeature) == '8')), nonVerb},
    {XYZ_IF(v.Next(4) == '7' && v.W(4) == 'y'), finite},
    {XYZ_IF(v.w >= 2 && v.Prev(kCodeFeature) == '8' && v.W(kCodeClass) == 'y'), nonVerb},
    {Otherwise, toChain, &kChainE},
};
// Reached from chain D when the next item is of class 'p'. A word that opens its clause (l == s)
// can be finite only through the second row, because the third answers non-verb for the rest;
// chain E therefore never gets such a word from here. Prev is the item directly before the word
// and may differ from L, which can lie further back.
constexpr XyzChain kChainD12{kChainD12Rows};

// Row D14: a conjunction after the word.
constexpr XyzRow kChainD14Rows[] = {
    {XYZ_IF(v.At(2, kCodeClass) == 'v' ||
            (v.At(2, kCodeClass) == 'd' && v.At(3, kCodeClass) == 'v')),
     XYZ_DO(v.W(12) == 'f' || (v.W(kCodeClass) == 'x' && v.At(2, 3) != '8') ? NonVerb : Finite)},
    {XYZ_IF(v.W(kCodeClass) == 'y' && v.At(2, kCodeClass) == 'y' && In(v.At(2, 11), "rt") &&
            (In(v.At(3, kCodeClass), "ast") || In(v.At(3, kCodeFeature), "st"))),
     finite},
    {XYZ_IF(v.W(kCodeClass) == 'x' && v.At(2, kCodeClass) == 'x' && In(v.At(2, 11), "rt") &&
            (In(v.At(3, kCodeClass), "ast") || In(v.At(3, kCodeFeature), "st"))),
     finite},
    {Otherwise, toChain, &kChainE},
};
// Reached from chain D when the next item is of class 'c', so At(2) is the item behind the
// conjunction. In the first row the '8' is looked for in item 2 even when the 'v' stands at 3: for
// x, c, d, v it is the 'd' item that must carry it to make the word finite. The next two rows
// accept a pair of the same class on both sides of the conjunction; a mixed x and y pair goes on
// to chain E.
constexpr XyzChain kChainD14{kChainD14Rows};

// Chain D: by the class of the item after the word.
constexpr XyzRow kChainDRows[] = {
    {XYZ_IF(v.Next(kCodeClass) == 'n' && v.Next(3) == 'm' && v.W(kCodeClass) == 'x' &&
            v.W(11) == 't'),
     finite},
    {XYZ_IF(v.Next(kCodeClass) == 'n' && (v.W(11) == 'i' || v.w == v.s + 1)), nonVerb},
    {XYZ_IF(v.Next(kCodeClass) == 'h'),
     XYZ_DO(In(v.At(2, kCodeClass), ",.") || v.IsEnd(v.w + 2) ? NonVerb : Finite)},
    {XYZ_IF(v.Next(kCodeClass) == '=' && (In(v.W(4), "dmxlhya") || v.W(7) == 'e')), finite},
    {XYZ_IF(v.Next(kCodeFeature) == 'l'), nonVerb},
    {XYZ_IF(v.l == v.V()), XYZ_DO(In(v.L(11), "hl") ? Finite : NonVerb)},
    {XYZ_IF(v.Next(kCodeClass) == 'g' && In(v.W(4), "ygz")), finite},
    {XYZ_IF(In(v.Next(kCodeClass), "vfg")),
     XYZ_DO((v.W(6) == 'w' || In(v.W(4), "hl")) && In(v.At(2, kCodeClass), "vi") ? Finite
                                                                                 : NonVerb)},
    {XYZ_IF(v.Next(kCodeClass) == 'j' && v.Next(kCodeFeature) == platform::oem866("б")[0]),
     nonVerb},
    {XYZ_IF(v.Next(kCodeClass) == platform::oem866("п")[0]),
     XYZ_DO(In(v.W(9), "btcg") || v.W(6) == '5'            ? Finite
            : v.W(11) == 't' && v.At(2, kCodeClass) == 'n' ? Finite
            : v.Prev(kCodeClass) != 'j'                    ? NonVerb
                                                           : Finite)},
    {XYZ_IF(In(v.Next(kCodeClass), "()-")), nonVerb},
    {XYZ_IF(v.Next(kCodeClass) == 'p'), toChain, &kChainD12},
    {XYZ_IF(In(v.Next(kCodeClass), ".:;?!")),
     XYZ_DO(v.w + 1 < v.N() && v.At(2, kCodeClass) == '.' ? NonVerb
            : CapitalisedPairY(v) || !v.VerbBeforeClause() ||
                    (v.C(v.FirstItem(), kCodeClass) != platform::oem866("п")[0] &&
                     v.C(v.FirstItem(), kCodeClass) != 'j')
                ? NonVerb
                : Chain),
     &kChainE},
    {XYZ_IF(v.Next(kCodeClass) == 'c'), toChain, &kChainD14},
    {XYZ_IF(In(v.Next(kCodeClass), ":,;")), XYZ_DO(v.w != v.V() + 2               ? NonVerb
                                                   : In(v.Prev(kCodeClass), ",c") ? Finite
                                                                                  : NonVerb)},
    {XYZ_IF(v.Next(kCodeFeature) == platform::oem866("и")[0] && v.W(11) == 'i' &&
            v.L(kCodeClass) == ','),
     finite},
    {Otherwise, toChain, &kChainE},
};
// Entered from chain B only, after NoNounGroupFollows. The order matters: the narrow 'n' row for
// an 'x' word of kind 't' must precede the general 'n' row, which would make it a non-verb. Once L
// is the last verb, the l == V row decides and nothing below is tried. The stops ".:;?!" are taken
// before the ":,;" row, which leaves commas to it: with V at 5, a word at 7 is finite if item 6 is
// a comma or 'c', but a word at 8 is a non-verb.
constexpr XyzChain kChainD{kChainDRows};

// Whether chain B hands on to chain D: the next item opens no noun group.
bool NoNounGroupFollows(const XyzView &v) {
    // The tests below each look for one way a noun group can open and return false on the first
    // that fits, which keeps the word in chain B.
    const unsigned char q0 = v.Next(kCodeClass);
    if (In(q0, "tsaeh"))
        return false;
    // A noun alone is not enough; it needs one of these marks. Capitals count only by contrast: a
    // capitalised noun after an uncapitalised word opens a group, but after a capitalised word it
    // does not.
    if (q0 == 'n' && (v.Next(4) == 's' || In(v.Next(8), "pg") || v.Next(kCodeQuote) == '"' ||
                      (Capitalised(v.Next(kCodeCaseMark)) && !Capitalised(v.W(kCodeCaseMark))) ||
                      v.Next(kCodeSecondClass) == '.'))
        return false;
    if (q0 == 'm' && v.Next(5) != 'r')
        return false;
    // Only the mark 'C' counts here, not 'L', and again only when the word itself does not carry
    // it.
    if (q0 == '0' && (In(v.Next(kCodeFeature), "tqsr809c") ||
                      (v.Next(kCodeCaseMark) == 'C' && v.W(kCodeCaseMark) != 'C')))
        return false;
    // Whatever is left goes to chain D, including an unmarked noun, an 'm' item with 'r' at
    // position 5, stops, prepositions and verbs.
    return true;
}

// Chain B: by the item after the word.
constexpr XyzRow kChainBRows[] = {
    {XYZ_IF(v.NextIsEnd()),
     XYZ_DO(v.W(11) == 'i' && !Capitalised(v.W(kCodeCaseMark)) ? Defer : NonVerb)},
    {XYZ_IF(v.Next(kCodeQuote) == '('), nonVerb},
    {XYZ_IF(v.Next(kCodeClass) == 'm' && v.Next(5) == 'm' && v.W(11) != 'i'),
     XYZ_DO(v.At(2, kCodeClass) != 'v' || v.W(4) == 'h' || v.W(9) != '0' ? Finite : NonVerb)},
    {XYZ_IF(In(v.Next(kCodeClass), "eza") && (In(v.At(2, kCodeClass), "pd.,:;!?") ||
                                              v.At(2, kCodeFeature) == platform::oem866("и")[0])),
     nonVerb},
    {XYZ_IF(v.Next(kCodeClass) == 'z' && !In(v.Next(kCodeFeature), "qmn") &&
            !In(v.At(2, kCodeClass), "na")),
     nonVerb},
    {XYZ_IF(NoNounGroupFollows(v)), toChain, &kChainD},
    {XYZ_IF(v.W(11) != 'i'),
     XYZ_DO(v.Next(kCodeClass) == 'm' && v.Next(6) == 'r' && v.Next(4) == '3' && v.W(13) != '1'
                ? NonVerb
                : Finite)},
    {Otherwise, toChain, &kChainE},
};
// The common fallback: the main table and most tables chosen by L end here when they reach no
// verdict of their own. Past the NoNounGroupFollows row a noun group is known to follow, so a word
// without 'i' at position 11 is finite apart from one pronoun case, and a word with 'i' goes to
// chain E. Traced: an 'x' word with 't' at 11 before a 't' item fails the first five rows,
// NoNounGroupFollows is false for 't', and the next row gives finite.
constexpr XyzChain kChainB{kChainBRows};

// Item i's code as the 'x' of the "thanks to" rewrite.
Outcome ThanksTo(XyzView &v) {
    // Rewrites two items at once: the word becomes class 'd', and the '=' item after it becomes
    // class 'p' and carries the Russian text.
    SetItemTranslation(v.context, v.w, kFixedTextParadigm, 0, "");
    SetCodeAt(v.context, v.w, kCodeClass, 'd');
    SetItemTranslation(v.context, v.w + 1, kFixedTextParadigm, 0, kThanksTo.data());
    SetCodeAt(v.context, v.w + 1, kCodeClass, 'p');
    // Neither Finite nor NonVerb fits, since both items already have their new classes.
    return Outcome::Done;
}

// A capitalised 'x' of kind 't' not followed by a preposition, conjunction
// or comma.
bool CapitalisedXKindT(const XyzView &v) {
    // Three rows of the clause-initial table share this test: two non-verb exceptions, then finite
    // for all the rest. A word followed by 'p', 'c' or a comma fails it and falls to the later 'x'
    // rows.
    return v.W(kCodeClass) == 'x' && v.W(kCodeCaseMark) == 'L' && v.W(11) == 't' &&
           !In(v.Next(kCodeClass), "pc,");
}

// Kept as a separate test because a run of rows in the clause-initial table repeats it. The last
// of them has no other condition and answers finite, so no such word gets past that run.
bool YKindEW(const XyzView &v) {
    return v.W(kCodeClass) == 'y' && In(v.W(2), "ew");
}

// The word opens its clause.
constexpr XyzRow kClauseInitialRows[] = {
    {XYZ_IF(v.Next(kCodeClass) == 'p' && In(v.Next(4), "hdo")), nonVerb},
    {XYZ_IF(YKindEW(v) && v.Next(kCodeClass) == ':'), finite},
    {XYZ_IF(YKindEW(v) && v.Next(kCodeClass) == ',' && v.At(2, kCodeClass) == 'n'), nonVerb},
    {XYZ_IF(YKindEW(v) && v.Next(kCodeClass) == 'd' && v.Next(4) == 't'), finite},
    {XYZ_IF(YKindEW(v) &&
            (In(v.At(2, kCodeClass), ".:;-!?") ||
             (v.At(2, kCodeClass) == 'v' && v.Next(kCodeClass) != 'c') ||
             In(v.Next(kCodeClass), ".:;-v!?") || v.IsEnd(v.w + 1) || v.IsEnd(v.w + 2))),
     XYZ_DO(v.Next(kCodeClass) == 't' || (v.Next(kCodeClass) == 'n' && v.Next(2) == 'b')
                ? Finite
                : NonVerb)},
    {XYZ_IF(YKindEW(v) && In(v.Next(kCodeClass), "xy") && In(v.At(2, kCodeClass), "ts")), nonVerb},
    {XYZ_IF(YKindEW(v)), finite},
    {XYZ_IF(In(v.Next(kCodeClass), "v.:;-!?") || v.IsEnd(v.w + 1) || v.IsEnd(v.w + 2)), nonVerb},
    {XYZ_IF(v.W(kCodeClass) == 'x' && v.W(18) == platform::oem866("ъ")[0] &&
            v.Next(kCodeClass) == '='),
     &ThanksTo},
    {XYZ_IF(CapitalisedXKindT(v) && v.Next(kCodeClass) == 'y' && In(v.At(2, kCodeClass), "tsm")),
     nonVerb},
    {XYZ_IF(CapitalisedXKindT(v) && In(v.Next(kCodeClass), "eza") &&
            (In(v.At(2, kCodeClass), "pd=.,:;!?") ||
             v.At(2, kCodeFeature) == platform::oem866("и")[0])),
     nonVerb},
    {XYZ_IF(CapitalisedXKindT(v)), finite},
    {XYZ_IF(v.W(kCodeClass) == 'x' && v.Next(kCodeClass) == 'x'), finite},
    {XYZ_IF(v.W(kCodeClass) == 'x' && v.Next(kCodeClass) == 'c' && v.At(2, kCodeClass) == 'v'),
     finite},
    {XYZ_IF(v.W(kCodeClass) == 'x' && v.Next(kCodeClass) == 'c' && v.At(2, kCodeClass) == 'x' &&
            v.At(2, 11) != 'i' && In(v.At(3, kCodeClass), "tsan")),
     finite},
    {XYZ_IF(In(v.At(2, kCodeClass), ".:;-v!?")), nonVerb},
    {Otherwise, toChain, &kChainB},
};
// Chosen by the main table when l == s. The ThanksTo row must stay above the CapitalisedXKindT
// rows: a '=' after the word passes that test, and the word would come out finite without the
// rewrite. Among those rows the exceptions come first: an 'L' word of kind 't' before an 'a' item
// is a non-verb if a 'p' stands at 2, but finite if an 'n' does. Words no row settles go to chain
// B.
constexpr XyzChain kClauseInitial{kClauseInitialRows};

// W.17 'p' after a comma or a conjunction.
constexpr XyzRow kKindPAfterCommaRows[] = {
    {XYZ_IF(v.Next(kCodeClass) == ':' || v.NextIsEnd()), finite},
    {XYZ_IF(v.Next(kCodeClass) == 'p' && In(v.Next(4), "hdo")), nonVerb},
    {XYZ_IF(In(v.Next(kCodeClass), ",c") && v.At(2, kCodeClass) != 'v'), nonVerb},
    {XYZ_IF(v.Next(kCodeClass) == 'j' && v.Next(kCodeFeature) == platform::oem866("б")[0]),
     nonVerb},
    {XYZ_IF(v.V() != 0 || v.L(kCodeClass) != 'c'), finite},
    {Otherwise, nonVerb},
};
// Gives its verdict without handing on. Behind a comma the fifth row always holds, so the closing
// non-verb is left for a word after a 'c' while the clause has no verb yet.
constexpr XyzChain kKindPAfterComma{kKindPAfterCommaRows};

// W.17 'p' after any other left item.
constexpr XyzRow kKindPRows[] = {
    {XYZ_IF(v.w >= 2 &&
            (In(v.Prev(kCodeClass), "tpsa") || (v.Prev(kCodeClass) == 'n' && v.Prev(4) == 's'))),
     nonVerb},
    {XYZ_IF(v.Next(kCodeClass) == ':' || v.NextIsEnd()), finite},
    {XYZ_IF(v.Next(kCodeClass) == 'p' && In(v.Next(4), "hdo")), nonVerb},
    {XYZ_IF(v.Next(kCodeClass) == 'a' && v.Next(kCodeSecondClass) == '.'), nonVerb},
    {XYZ_IF((In(v.Next(kCodeClass), "tas") ||
             (v.Next(kCodeClass) == '0' && v.Next(kCodeFeature) == '0')) &&
            v.Next(kCodeQuote) != '('),
     finite},
    {XYZ_IF(v.w >= 2 && In(v.Prev(kCodeClass), "0hj")), nonVerb},
    {XYZ_IF(v.w >= 2 && v.Prev(kCodeClass) == 'm'), finite},
    {Otherwise, nonVerb},
};
// Also ends with a verdict of its own. It looks at Prev, the neighbouring item, rather than at L.
// The row for an 'a' item with second class '.' has to stand above the "tas" row, which would
// otherwise make the word finite.
constexpr XyzChain kKindP{kKindPRows};

// L an article-like item, a preposition, an adjective, a determiner, an 'e'
// or 'g' item, or marked '-' at position 28.
constexpr XyzRow kAfterModifierRows[] = {
    {XYZ_IF(v.L(kCodeClass) == 'a' && v.L(kCodeSecondClass) == '.'), finite},
    {XYZ_IF((v.L(kCodeClass) == 'p' && v.L(6) == 'b') || (v.W(6) == '5' && v.L(kCodeClass) == 'a')),
     toChain, &kChainB},
    {XYZ_IF(v.w == v.l + 1 || v.Prev(kCodeClass) == '"'), nonVerb},
    {XYZ_IF((v.w >= 2 && v.Prev(kCodeClass) == 'd' && In(v.L(kCodeClass), "pts")) ||
            v.W(kCodeFeature) == 'v'),
     defer},
    {Otherwise, finite},
};
// Distance from L decides most cases. With L at 3, a word at 4 is a non-verb, since the modifier
// belongs directly to it; a word at 5 has something in between and is finite unless the 'd' or
// feature 'v' row defers it. The first two rows must come before the distance test, because they
// also apply to an adjacent word.
constexpr XyzChain kAfterModifier{kAfterModifierRows};

// L an opening bracket.
constexpr XyzRow kAfterBracketRows[] = {
    {XYZ_IF(v.W(kCodeClass) == 'y' && v.W(2) == 'e' &&
            (In(v.Next(kCodeClass), "tsa") || v.Next(kCodeClass) == platform::oem866("п")[0] ||
             v.Next(kCodeCaseMark) == 'c')),
     finite},
    {XYZ_IF(v.W(kCodeClass) == 'x' && v.W(kCodeCaseMark) == 'L'), nonVerb},
    {Otherwise, toChain, &kChainB},
};
// A bracket says little about the word, so only two clear cases are settled here and the rest is
// judged by what follows, in chain B.
constexpr XyzChain kAfterBracket{kAfterBracketRows};

// L of class 'h'.
constexpr XyzRow kAfterHRows[] = {
    {XYZ_IF(v.W(kCodeClass) == 'x'), nonVerb},
    {XYZ_IF(v.Next(kCodeClass) == 't' && v.Next(3) == 'e' && v.At(2, kCodeClass) == 'n' &&
            v.At(2, en::noun::kLexicalSubclass) == 't'),
     nonVerb},
    {XYZ_IF(In(v.Next(kCodeClass), "sta") && v.Next(kCodeQuote) != '('), finite},
    {Otherwise, nonVerb},
};
// The first row takes every 'x', so the others concern 'y' words. The "sta" row would accept any
// 't' item; the row above it first removes the case of a 't' with 'e' at position 3 before a noun
// of subclass 't'.
constexpr XyzChain kAfterH{kAfterHRows};

// L a noun.
constexpr XyzRow kAfterNounRows[] = {
    {XYZ_IF(v.L(4) == 's'), nonVerb},
    {XYZ_IF(v.L(kCodeFeature) == 'g' && v.L(5) != platform::oem866("ф")[0]), nonVerb},
    {XYZ_IF(v.L(2) == 'r'), nonVerb},
    {XYZ_IF(v.l == v.s + 2 && v.W(kCodeClass) == 'y' && In(v.C(v.l - 1, kCodeClass), "tsa") &&
            v.L(3) == 'e'),
     nonVerb},
    {XYZ_IF(v.l == v.s + 1 && v.W(kCodeClass) == 'y' && v.L(3) == 'e'), nonVerb},
    {XYZ_IF(v.L(6) == 'p' && v.Next(kCodeClass) != 'v' &&
            (v.w == v.s + 2 || v.w == v.s + 3 ||
             (v.w == v.s + 4 && In(v.C(v.s + 1, kCodeClass), "jd")))),
     finite},
    {XYZ_IF(v.W(kCodeClass) == 'x' && v.W(11) == 't' &&
            (v.Next(kCodeClass) == 'n' ||
             (v.Next(kCodeClass) == 'g' &&
              (v.Next(kCodeFeature) == 'r' || In(v.At(2, kCodeClass), ".,!?"))))),
     finite},
    {XYZ_IF(v.W(kCodeClass) == 'y' && v.Next(6) == platform::oem866("л")[0] &&
            (v.Next(kCodeClass) == 'n' || v.Next(kCodeFeature) == '8')),
     nonVerb},
    {XYZ_IF(v.W(kCodeClass) == 'x' && v.Next(kCodeClass) == ',' && v.L(3) == 'e' &&
            Capitalised(v.L(kCodeCaseMark)) && !Capitalised(v.W(kCodeCaseMark))),
     finite},
    {XYZ_IF(v.W(kCodeClass) == 'x' && v.w >= 2 && v.Prev(6) == 'p' &&
            v.Prev(kCodeCaseMark) == 'L' && !Capitalised(v.W(kCodeCaseMark))),
     finite},
    {XYZ_IF(CapitalisedPairY(v)), nonVerb},
    {Otherwise, toChain, &kChainB},
};
// Item s + 1 is the first of the clause, so the tests on l and w measure how much stands before
// the noun and the word. With s at 4, a 'y' word is a non-verb after a noun with 'e' at position 3
// that stands at 5, or at 6 behind a 't', 's' or 'a' item. These rows precede the one for 'p' at
// position 6, so they win when a noun fits both. What remains goes to chain B.
constexpr XyzChain kAfterNoun{kAfterNounRows};

// L of class 0xAF.
constexpr XyzRow kAfterAFRows[] = {
    {XYZ_IF(v.l < 2 || v.C(v.l - 1, kCodeClass) == 'p'), nonVerb},
    {XYZ_IF(v.W(kCodeClass) == 'x'), XYZ_DO(v.L(kCodeFeature) == 'j' ? NonVerb : Finite)},
    {XYZ_IF(v.Next(kCodeClass) != 'v' || v.W(11) == 'h'), finite},
    {Otherwise, nonVerb},
};
// The test v.l < 2 comes first so that the item before L is read only when L has one. After the
// second row only 'y' words are left, and for them a following 'v' means non-verb unless position
// 11 of the word is 'h'.
constexpr XyzChain kAfterAF{kAfterAFRows};

// Its last row in kAfterComma is unconditional, so every later row for an 'x' word can count on at
// least one verb entry.
bool XNoVerb(const XyzView &v) {
    return v.W(kCodeClass) == 'x' && v.VerbCount() == 0;
}
// The count is checked before the codes of the last verb are read. The 'e' and 'r' at positions 2
// and 3 are the same pair that chain E asks for in its first row.
bool XAfterXVerb(const XyzView &v) {
    return v.W(kCodeClass) == 'x' && v.VerbCount() >= 1 && v.Vc(2) == 'e' && v.Vc(3) == 'r';
}
// A 'y' word after a last verb that is a bare form, of kind 'd' or an
// infinitive.
bool YAfterPlainVerb(const XyzView &v) {
    // The three alternatives stand on their own; one is enough. kAfterComma tries this test before
    // YAfterMRVerb and closes it with an unconditional row, so a last verb that fits both is
    // handled by the rows here.
    return v.W(kCodeClass) == 'y' && v.V() != 0 &&
           ((v.Vc(4) != '0' && v.Vc(5) == '0' && v.Vc(6) == '0') || v.Vc(24) == 'd' ||
            v.Vc(kCodeClass) == 'i');
}
bool YAfterMRVerb(const XyzView &v) {
    return v.W(kCodeClass) == 'y' && v.V() != 0 && v.Vc(2) == 'm' && v.Vc(3) == 'r';
}
// The count check must come first, as there is no last deferred item to read while the list is
// empty.
bool LastDeferredIs(const XyzView &v, unsigned char c) {
    return v.DeferredCount() >= 1 && v.C(v.LastDeferredItem(), kCodeClass) == c;
}
// The verb entry before the last one.
int EarlierVerb(const XyzView &v) {
    // Entries count from 1, so with three verbs this is entry 2. It needs at least two entries:
    // both callers test the verb count first, and the short-circuit keeps this from being called
    // with one.
    return v.VerbItem(v.VerbCount() - 1);
}

// Turns the word into a preposition in place. CommitItem has to come last, because it is given the
// item's code as the steps before it have left it.
Outcome PrepositionRewrite(XyzView &v) {
    SelectVariantsByParadigm(v.context, v.w, 400, 800, ' ');
    SetCodeAt(v.context, v.w, kCodeClass, 'p');
    AdoptSecondaryCode(v.context, v.w);
    CommitItem(v.context, ReadItem(v.context, v.w).code, v.w, v.w);
    return Outcome::Done;
}

// L a comma or a conjunction.
constexpr XyzRow kAfterCommaRows[] = {
    {XYZ_IF(v.Next(kCodeClass) == 'v' || (v.Next(kCodeClass) == 'd' && v.At(2, kCodeClass) == 'v')),
     nonVerb},
    {XYZ_IF(v.L(kCodeClass) == 'c' && v.Ws().coordinatedWordItem != 0),
     XYZ_DO(v.C(v.Ws().coordinatedWordItem, kCodeClass) == 'v' ? Finite : NonVerb)},
    // An 'x' word, no verb yet.
    {XYZ_IF(XNoVerb(v) && v.L(kCodeClass) != 'c'), toChain, &kChainB},
    {XYZ_IF(XNoVerb(v) && LastDeferredIs(v, 'x') &&
            ((v.W(11) == 't' && In(v.Next(kCodeClass), "tsa")) ||
             (v.w >= 3 && v.At(-2, kCodeClass) == 'p'))),
     coordinated},
    {XYZ_IF(XNoVerb(v)), nonVerb},
    // An 'x' word after an 'x' verb.
    {XYZ_IF(XAfterXVerb(v) && v.W(11) == 't'), XYZ_DO(NounGroupFollows(v) ? Coordinated : Chain),
     &kChainB},
    {XYZ_IF(XAfterXVerb(v) && v.Next(kCodeClass) == '=' && v.W(6) == 'd'), coordinated},
    {XYZ_IF(XAfterXVerb(v)),
     XYZ_DO(v.Next(kCodeClass) == 'y' ||
                    (v.Next(kCodeClass) == '0' && v.Next(kCodeFeature) == platform::oem866("и")[0])
                ? Coordinated
                : Chain),
     &kChainB},
    // An 'x' word after another verb.
    {XYZ_IF(v.W(kCodeClass) == 'x'),
     XYZ_DO((v.VerbCount() == 1 ||
             !(v.C(EarlierVerb(v), 2) == 'e' && v.C(EarlierVerb(v), 3) == 'r')) &&
                    v.Next(kCodeClass) == 'c' && v.w >= 2 && v.Prev(kCodeClass) == ',' &&
                    v.At(2, kCodeClass) == 'n'
                ? NonVerb
                : Chain),
     &kChainB},
    // A 'y' word.
    {XYZ_IF(v.w >= 3 && v.Prev(kCodeClass) == 'c' && v.At(-2, kCodeClass) == 'a' &&
            In(v.W(kCodeFeature), "va") && v.Next(kCodeClass) == 'n'),
     nonVerb},
    {XYZ_IF(YAfterPlainVerb(v) && v.W(11) == 't' && !In(v.Next(kCodeClass), ",c")), toChain,
     &kChainB},
    {XYZ_IF(YAfterPlainVerb(v) && ((In(v.Next(kCodeClass), ",c") && v.At(2, kCodeClass) == 'v') ||
                                   (v.Next(kCodeClass) == ',' && v.At(2, kCodeClass) == 'c' &&
                                    v.At(3, kCodeClass) == 'v'))),
     finite},
    {XYZ_IF(
         YAfterPlainVerb(v) && v.w >= 3 && v.Prev(kCodeClass) == ',' &&
         v.At(-2, kCodeClass) == 'n' && v.Next(kCodeClass) == 'c' &&
         (v.At(2, kCodeClass) == 'n' || (v.At(2, kCodeClass) == 'y' && v.At(3, kCodeClass) == 'p' &&
                                         In(v.At(3, en::preposition::kIdentity), "hd")))),
     nonVerb},
    {XYZ_IF(YAfterPlainVerb(v)),
     XYZ_DO(v.w >= 3 && v.Prev(kCodeClass) == 'c' && v.At(-2, kCodeClass) == 'v' &&
                    (v.At(-2, 18) != 'i' || In(v.Next(kCodeClass), ".d"))
                ? Finite
                : Chain),
     &kChainB},
    {XYZ_IF(YAfterMRVerb(v) && ((v.W(11) == 't' && NounGroupFollows(v)) ||
                                (v.Next(kCodeClass) == 'd' && v.Next(8) == 'g'))),
     finite},
    {XYZ_IF(YAfterMRVerb(v) && In(v.W(2), "ew") && v.W(6) != '0' && v.Next(kCodeClass) == 'p' &&
            !In(v.Next(4), "hd")),
     finite},
    {XYZ_IF(YAfterMRVerb(v)),
     XYZ_DO(v.W(11) == 'i' && v.w >= 2 && v.Prev(kCodeClass) == 'c' && v.Vc(17) == 'i' &&
                    v.w - v.V() <= 2
                ? Finite
                : Chain),
     &kChainB},
    {XYZ_IF(v.V() != 0),
     XYZ_DO(v.VerbCount() < 2 || !In(v.W(2), "ew") ||
                    (v.C(EarlierVerb(v), 2) != 'm' && v.C(EarlierVerb(v), 4) == '0') ||
                    v.Next(kCodeClass) == 'p'
                ? NonVerb
                : Finite)},
    // A 'y' word, no verb yet.
    {XYZ_IF(v.w == v.s + 4), nonVerb},
    {XYZ_IF(v.w == v.s + 3 && v.At(-2, kCodeClass) == 'p' && v.Prev(kCodeClass) == '0' &&
            v.Prev(kCodeFeature) == '8'),
     nonVerb},
    {XYZ_IF((v.Next(kCodeClass) == '0' && v.Next(kCodeFeature) == '9' && v.Next(12) == 'c') ||
            (v.Next(kCodeClass) == '8' && v.Next(6) == 'c')),
     finite},
    {XYZ_IF(v.L(kCodeClass) == 'c'),
     XYZ_DO(v.W(11) == 't' && v.Next(kCodeClass) == 't' && LastDeferredIs(v, 'y') ? Finite
                                                                                  : NonVerb)},
    {XYZ_IF(v.W(kCodeFeature) == platform::oem866("щ")[0]), &PrepositionRewrite},
    {XYZ_IF(v.w >= v.s + 5 || v.L(kCodeClass) != ','), toChain, &kChainB},
    {XYZ_IF(IsModifierOrPreposition(v.context, v.w + 1) != 0 || v.Next(kCodeClass) == 'm'), finite},
    {Otherwise, nonVerb},
};
// The rows work in blocks, and the last row of each block takes all words still in it, so later
// rows rely on what has been ruled out: first 'x' without a verb, then 'x' after an 'e', 'r' verb,
// then every other 'x', then 'y' with a verb, and last 'y' without one. Moving a row across a
// block border changes its meaning. The second row reads the item MarkCoordinated stored: if item
// 3 was stored and is now of class 'v', a later word after a 'c' is finite, otherwise a non-verb.
constexpr XyzChain kAfterComma{kAfterCommaRows};

// Handles the first half of a coordinated pair, when L is a 'c' item with feature 'c'. The number
// is stored before the verdict is known, so that a later word after another 'c' can follow
// whatever class this one ends up with.
Outcome MarkCoordinated(XyzView &v) {
    // Zero stands for no stored word, as kAfterComma tests it. A second call overwrites the first.
    v.context.clause.coordinatedWordItem = static_cast<std::int16_t>(v.w);
    // Chain leads to the chain named in the same row of the main table, chain B, so that row must
    // keep its third field.
    return In(v.Next(kCodeClass), "tas") || Capitalised(v.Next(kCodeCaseMark)) ? Outcome::Finite
                                                                               : Outcome::Chain;
}

// The first rows override everything that follows from the left context. The row for a word before
// the end spares words with 'p' at position 17, because the two tables for them can answer finite
// there. Once l == s is sent to the clause-initial table, the rows below can take L as an item
// inside the clause, and most then pick a table by its class. The 'c' row with feature 'c' must
// stay above the ",c" row, which would swallow it and leave the word unmarked.
constexpr XyzRow kMainRows[] = {
    {XYZ_IF(v.W(kCodeQuote) == '('), XYZ_DO(In(v.L(kCodeClass), "iv") ? Finite : NonVerb)},
    {XYZ_IF((v.w >= 2 && v.Prev(kCodeClass) == 'd' && v.Prev(4) == 'p') ||
            (v.Next(kCodeClass) == 'm' && v.Next(5) == 'o')),
     finite},
    {XYZ_IF(v.NextIsEnd() && v.L(kCodeClass) != ',' && v.W(17) != 'p'), nonVerb},
    {XYZ_IF(v.w + 1 < v.N() &&
            ((v.Next(kCodeClass) == 'p' && v.Next(5) == 'y') ||
             (v.Next(kCodeClass) == ',' && v.At(2, kCodeClass) == 'p' && v.At(2, 5) == 'y'))),
     nonVerb},
    {XYZ_IF(v.l == v.s), toChain, &kClauseInitial},
    {XYZ_IF(v.W(17) == 'p' && In(v.L(kCodeClass), ",c")), toChain, &kKindPAfterComma},
    {XYZ_IF(v.W(17) == 'p'), toChain, &kKindP},
    {XYZ_IF(v.W(kCodeClass) == 'y' && v.Prev(kCodeClass) == 'm' && In(v.Prev(5), "mo") &&
            In(v.At(-2, kCodeClass), "vg") && v.At(-2, 11) == 'w'),
     finite},
    {XYZ_IF((v.L(kCodeClass) == 'm' && In(v.L(5), "rm")) ||
            (v.L(kCodeClass) == 'j' && v.L(kCodeFeature) == 'r')),
     finite},
    {XYZ_IF(v.W(6) != 'u' && v.Next(kCodeClass) == 'p' && In(v.Next(4), "hd")), nonVerb},
    {XYZ_IF(In(v.L(kCodeClass), "tpaseg") || v.L(kCodeQuote) == '-'), toChain, &kAfterModifier},
    {XYZ_IF(v.L(kCodeClass) == '('), toChain, &kAfterBracket},
    {XYZ_IF(v.L(kCodeClass) == 'h'), toChain, &kAfterH},
    {XYZ_IF(v.L(kCodeClass) == '0' &&
            (v.L(kCodeFeature) == 'l' || v.L(kCodeFeature) == platform::oem866("и")[0])),
     XYZ_DO(v.w == v.s + 2 || (v.w >= 3 && v.At(-2, kCodeClass) == ',') ? Chain : NonVerb),
     &kChainB},
    {XYZ_IF(v.L(kCodeClass) == 'f' && v.W(kCodeClass) == 'y'),
     XYZ_DO(In(v.W(kCodeFeature), "bv") ? NonVerb : Finite)},
    {XYZ_IF(v.w >= 2 && v.Prev(kCodeClass) == 'd' && !In(v.L(kCodeClass), "vi")), finite},
    {XYZ_IF(v.L(kCodeClass) == 'n'), toChain, &kAfterNoun},
    {XYZ_IF(v.L(kCodeClass) == 'j' &&
            (v.L(kCodeFeature) == platform::oem866("и")[0] || In(v.L(kCodeFeature), "0qwhj"))),
     nonVerb},
    {XYZ_IF(v.L(kCodeClass) == 'j' && v.L(kCodeFeature) == 'r'), finite},
    {XYZ_IF(v.L(kCodeClass) == 'j' && v.L(kCodeFeature) == platform::oem866("б")[0]),
     XYZ_DO((v.w >= 2 && v.At(-2, kCodeClass) == 'p') || v.Next(kCodeClass) == 'v' ? NonVerb
                                                                                   : Finite)},
    {XYZ_IF((In(v.W(2), "ew") || (v.W(4) == 'a' && v.Next(kCodeClass) == '=')) &&
            v.W(kCodeClass) == 'y' && v.L(kCodeClass) == ','),
     XYZ_DO(v.Next(kCodeClass) == 'v' || (v.Next(kCodeClass) == 'd' && v.At(2, kCodeClass) == 'v')
                ? NonVerb
                : Finite)},
    {XYZ_IF(v.L(kCodeClass) == platform::oem866("п")[0]), toChain, &kAfterAF},
    {XYZ_IF(v.L(kCodeClass) == 'c' && v.L(kCodeFeature) == 'c'), &MarkCoordinated, &kChainB},
    {XYZ_IF(In(v.L(kCodeClass), ",c")), toChain, &kAfterComma},
    {XYZ_IF(In(v.L(kCodeClass), "vi")),
     XYZ_DO(In(v.L(11), "hl") && v.W(kCodeClass) == 'y' && v.Next(kCodeClass) != 'p' ? Finite
                                                                                     : NonVerb)},
    {XYZ_IF(v.L(kCodeFeature) == '8' && v.W(kCodeClass) == 'x' && v.W(8) == 't' &&
            !(v.w >= 3 && v.C(v.l - 1, kCodeClass) == 'p')),
     XYZ_DO(In(v.Next(kCodeClass), "tash") ? Finite
            : v.Next(kCodeClass) != platform::oem866("п")[0] || v.At(2, kCodeClass) == 'v'
                ? (In(v.Next(kCodeFeature), "tqsr") ? Finite : NonVerb)
                : Finite)},
    {Otherwise, toChain, &kChainB},
};
// Links run one way only, so a run always ends. The longest path is six tables: this one, a table
// chosen by L, then chains B, D, D12 or D14, and E. Each table closes with an Otherwise row, so
// none runs out without an answer. A new link back to an earlier table would break this, and the
// tables are defined in reverse order because each link needs its target declared above it.
constexpr XyzChain kMain{kMainRows};

} // namespace

// The only function here visible outside the file. The view is not const because ThanksTo,
// PrepositionRewrite and MarkCoordinated write to the items or the clause through it, and since
// nothing is returned, a caller sees the effect only there.
void RunXYChain(XyzView &view) {
    RunXyzChain(view, kMain);
}

} // namespace erxlat
