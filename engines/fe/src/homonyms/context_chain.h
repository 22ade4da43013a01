// The working state of one run of the context rules over one ambiguous word, shared by the
// files that hold the rules: the word list view, the word under test, the verb tracker and
// the noun group that begins after the word, with terse forms of the predicates the rules
// ask. Every neighbour read is bounded by the list: a position outside 1..count has no
// reading, NUL features and no group, so a condition on it is false.
#pragma once

#include "homonyms/context_rules.h"
#include "homonyms/item_view.h"
#include "presyntax/pass_standins.h"
#include "quote_items.h"

#include <cstdint>

namespace fexlat::homonyms {

inline constexpr char kBdeij[] = "bdeij";
inline constexpr char kAdhij[] = "adhij";
inline constexpr char kPunct6[] = ",.?!:;";

class ContextChain {
public:
    ContextChain(TranslationContext &context, const ContextSelectors &selectors)
        : w(context), sel(selectors) {}

    // Tries the rules on the word at position; the number of the rule that changed a Term, or
    // 0. The verb tracker must have been updated for the position first.
    int TryRules(int position);
    // The verb tracker step of the frame, for every word before its ambiguity test; codes are
    // the word's own.
    void TrackVerb(int position, const unsigned char *codes);

    // Rules C1 to C136; true when the rule fired and changed a Term.
#define FEXLAT_RULE(k) bool C##k();
#include "homonyms/context_rule_list.inc"
#undef FEXLAT_RULE

private:
    // Neighbour reads.
    bool H(int x, char r) const {
        return w.Has(x, r);
    }
    unsigned char F(int x, char r, int k) const {
        return w.F(x, r, k);
    }
    unsigned char P1(int x) const {
        return w.Pos(x, 1);
    }
    unsigned char Pos(int x, int k) const {
        return w.Pos(x, k);
    }
    bool U(int x) const {
        return w.Un(x);
    }
    bool UH(int x, char r) const {
        return w.UnHas(x, r);
    }
    bool Ex(int x) const {
        return w.Ex(x);
    }
    bool SentEnd(int x) const {
        return In(kSentenceEnd, P1(x));
    }
    bool CommaOrC(int x) const {
        return P1(x) == ',' || H(x, 'c');
    }
    // first(x): the first character of the Term's first rendering.
    unsigned char First(int x) const;

    // Groups: G(x) the head of the group that begins at x; Group(x, last) also its last item.
    int G(int x) const {
        return w.GN(x);
    }
    int Group(int x, int &last) const {
        last = 0;
        return w.FE(x, last);
    }
    int Group1() const;
    int End1() const;

    // Predicates, false for positions outside the list.
    bool Gov(int x, char l, int y) const;
    bool GovKind(int x, char l, char kind) const;
    bool GovNext(int x, char l) const;
    bool Ccf(int x, char l, int y = 0, int flag = 0) const;
    bool Tcoc(int x, char l, char k) const;
    int Fahn(int x, int direction) const;
    bool Prem(int x, int y) const;
    bool Agr(int x, char l, int y, char k) const {
        return w.Agree(x, l, y, k);
    }
    bool Sva(int x, int y) const;
    int Subject(int x) const;
    int GroupBefore(int x, int &start) const;
    int NextNoun(int x) const;
    bool KeepTest(int (*test)(TranslationContext &, std::int16_t, std::int16_t), int x) const {
        return Ex(x) && test(w.c, w.P(x), 0) != 0;
    }
    bool ClassTest(int (*test)(TranslationContext &, std::int16_t), int x) const {
        return Ex(x) && test(w.c, w.P(x)) != 0;
    }
    bool FollowsQual(int x) const;
    bool QualFollows(int x) const;
    int RunStart(int x) const;
    // The leftmost position of the run of words from x leftwards that have an n, a, s, t or h
    // reading; 0 when x has none.
    int NominalRunStart(int x) const;

    // Selectors: true when the Term at the position changed.
    bool Keep(char r, int at);
    bool Drop(char r, int at);
    bool Keep(char r) {
        return Keep(r, i);
    }
    bool Drop(char r) {
        return Drop(r, i);
    }

    // Shared shapes of several rules.
    bool GovernorOfInfinitive();
    bool EnumerationCount(int &count, bool &found) const;

    ItemView w;
    const ContextSelectors &sel;
    int i = 0;
    int v = 0;
    // G1 and E1, searched on first use for the word under test; C52 may replace G1.
    mutable bool g1Known = false;
    mutable int g1 = 0;
    mutable int e1 = 0;
};

} // namespace fexlat::homonyms
