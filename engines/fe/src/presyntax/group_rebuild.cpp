// The last two passes of the late group rules: the GroupTable rebuilt from left to right (an
// auxiliary with the participles and adjectives of its chain, a preposition with the group
// after it) and the marks copied onto the last item of each group for the clause analysis.
#include "late_group_rules.h"

#include "combine_variants.h"
#include "group_preposition_rules.h"
#include "group_table.h"
#include "noun_rule_support.h"
#include "syntax/object_roles.h"

#include <memory>

namespace fexlat {

using namespace nounrules;
using P = std::int16_t;

namespace {

constexpr P kGroupLimit = 250;
// Code place 2 of an adjective that the rebuild joins to an auxiliary: it reads like a verb.
constexpr unsigned char kVerbLikeAdjective = 0xE2;
constexpr char kCoordinationMarks[] = "/-,c|";

struct Rebuild {
    TranslationContext &c;

    P S(P g) const { return g >= 1 ? GroupStart(c, g) : P{0}; }
    P E(P g) const { return g >= 1 ? GroupEnd(c, g) : P{0}; }
    bool Exists(P g) const { return g >= 1 && GroupExists(c, g); }
    bool Single(P g) const { return Exists(g) && S(g) == E(g); }
    bool Unambiguous(P p) const { return presyntax::IsUnambiguous(c, p); }
    bool Auxiliary(P p) const { return p >= 1 && HasClassEEOrEF(c, p) != 0; }
    unsigned char Code(P p, int at) const { return CodeAt(c, p, at); }
    void Set(P p, int at, unsigned char v) const { SetCodeAt(c, p, at, v); }
    unsigned char V0(P p) const { return ReadingFeatureV0(c, p); }
    void Drop(P p, const char *markers) const {
        if (Term *term = ItemAt(c, p))
            term->DropVariantsWithMarker(markers);
    }
    bool SinglePreposition(P g) const {
        return Single(g) && Unambiguous(E(g)) && HasReadingP(c, E(g)) != 0;
    }
};

// The adjective after an auxiliary of "être" takes a verb-like code: it is the complement of
// the auxiliary's verb form.
void MakeVerbLikeAdjective(const Rebuild &r, P adjective, unsigned char verbForm) {
    r.Set(adjective, 25, 'a');
    r.Set(adjective, 1, VerbFormLetter(verbForm));
    r.Set(adjective, 2, kVerbLikeAdjective);
}

// A participle that agrees with its auxiliary (code place 4) takes the verb's code letter.
void MarkAgreeingParticiple(const Rebuild &r, P participle, unsigned char form) {
    if (r.Code(participle, 25) == '-')
        r.Set(participle, 25, ' ');
    r.Set(participle, 1, r.Auxiliary(participle) ? r.Code(participle, 2) : VerbFormLetter(form));
}

// Step 2: the chain of an auxiliary: its participles, the infinitives after a modal, and an
// adjective after "être". s is the auxiliary, e the group's end so far; g follows the chain.
void WalkAuxiliaryChain(const Rebuild &r, P &g, P s, P &e) {
    while (g < kGroupLimit) {
        P x = r.E(static_cast<P>(g + 1));
        const bool last = x >= Count(r.c);
        if (x >= 1 && HasReadingE(r.c, x) != 0) {
            if (!last && r.Code(x, 2) == '-' && HasReadingE(r.c, static_cast<P>(x + 1)) != 0)
                DeleteGroupAndTerms(r.c, static_cast<P>(g + 1));
            if (r.Code(s, 27) == 'e' && r.Code(x, 4) == r.Code(s, 4)) {
                MarkAgreeingParticiple(r, x, r.Code(s, 4));
                const P after = static_cast<P>(x + 1);
                if (r.Code(x, 27) == 'a' && r.Code(x, 4) == r.Code(after, 4) &&
                    HasReadingA(r.c, after) != 0) {
                    MakeVerbLikeAdjective(r, after, r.V0(s));
                    r.Set(after, 6, r.Code(after, 9));
                    r.Set(after, 9, r.Code(after, 8));
                    r.Set(after, 10, r.Code(after, 26));
                    e = after;
                } else {
                    e = x;
                }
            }
            return;
        }
        if (x >= 1 && r.V0(x) == '0' && r.Code(r.E(g), 2) == '*') {
            if (!last && r.Code(x, 2) == '-' && r.V0(static_cast<P>(x + 1)) == '0') {
                r.Set(e, 6, r.Code(x, 6));
                DeleteGroupAndTerms(r.c, static_cast<P>(g + 1));
                r.Set(x, 2, 'Y');
                r.Set(x, 4, r.Code(s, 4));
                if (!r.Auxiliary(x)) {
                    r.Set(x, 1, 'v');
                    r.Set(s, 27, 'v');
                }
                e = x;
                return;
            }
            const unsigned char voice = r.Code(s, 26);
            if ((voice == 's' || voice == 'S') && r.Code(x, 26) != 's' && r.Code(x, 26) != 'S')
                r.Set(x, 26, voice);
            if (r.Code(x, 27) == ' ')
                r.Set(x, 27, r.Code(s, 27));
            r.Set(x, 4, r.Code(s, 4));
            r.Set(x, 2, 'Y');
            const bool auxiliary = r.Auxiliary(x);
            if (!auxiliary) {
                r.Set(x, 1, 'v');
                r.Set(s, 27, 'v');
            }
            e = x;
            ++g;
            if (!auxiliary)
                return;
            continue;
        }
        if (r.V0(x) != '0' || r.Code(s, 2) != '*') {
            const bool etre =
                r.Code(e, 1) == 0xEE || (r.Code(e, 25) == 0xEF && r.Code(e, 2) == 0xEE);
            if (x >= 1 && HasReadingA(r.c, x) != 0 && etre && r.Code(e, 27) == 'a' &&
                r.Code(e, 4) == r.Code(x, 4)) {
                MakeVerbLikeAdjective(r, x, r.V0(s));
                e = x;
            }
            return;
        }
        r.Set(x, 2, 'Y');
        ++g;
        if (!r.Auxiliary(x))
            return;
    }
}

// Step 3: a preposition joins the noun, numeral, adjective or pronoun group after it, and a
// noun group takes its time rules. s and e are the new group, g the cursor.
void JoinPrepositionGroup(const Rebuild &r, P &g, P &s, P &e) {
    const P next = static_cast<P>(g + 1);
    if (r.Single(g) && HasReadingP(r.c, r.E(g)) != 0 && g < kGroupLimit &&
        HasReadingN(r.c, r.E(next)) != 0) {
        r.Drop(r.E(g), "^");
        ++g;
        RenderPrepositionForGroup(r.c, g);
        e = r.E(g);
        if (g < 2) {
            s = r.S(g);
        } else if (const P before = r.E(static_cast<P>(g - 1)); HasReadingP(r.c, before) != 0) {
            if (IsAmbiguous(r.c, before) != 0) {
                e = before;
            } else {
                s = before;
                r.Set(e, 25, 'p');
                if (r.Code(e, 27) == ' ')
                    r.Set(e, 27, 'p');
            }
        } else {
            s = r.S(g);
        }
        return;
    }
    const bool numeral =
        r.SinglePreposition(g) && r.Single(next) && HasReadingH(r.c, r.E(next)) != 0;
    if (numeral)
        r.Drop(r.E(g), "^");
    if (numeral || (r.SinglePreposition(g) && r.Single(next) && HasReadingA(r.c, r.E(next)) != 0)) {
        ++g;
        RenderPrepositionForGroup(r.c, g);
        s = r.E(static_cast<P>(g - 1));
        e = r.E(g);
        r.Set(e, 25, 'p');
        return;
    }
    const P pronoun = r.E(next);
    if (r.SinglePreposition(g) && pronoun >= 1 && r.Unambiguous(pronoun) &&
        HasReadingM(r.c, pronoun) != 0 && CanBePrepositionalObject(r.c, pronoun, -1) != 0) {
        r.Drop(r.E(g), "^");
        r.Set(r.E(g), 25, 'p');
        RenderPrepositionBeforePronoun(r.c, r.E(g), next);
        s = r.E(g);
        e = pronoun;
        return;
    }
    if (r.Unambiguous(r.E(g)) && HasReadingN(r.c, r.E(g)) != 0) {
        ApplyNounGroupTimeRules(r.c, g);
        s = r.S(g);
        e = r.E(g);
    }
}

// The silent copy of an auxiliary in front of a second participle after a coordination.
void PrefixSilentAuxiliary(const Rebuild &r, P g, P auxiliary) {
    const P before = Count(r.c);
    PrefixGroupWithCopyOfEnd(r.c, g);
    if (Count(r.c) != before + 1)
        return;
    // The auxiliary stood before the group, so the insertion left it in place.
    Term *copy = ItemAt(r.c, r.S(g));
    const Term *source = ItemAt(r.c, auxiliary);
    if (copy == nullptr || source == nullptr)
        return;
    copy->Assign(*source);
    copy->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
}

void MarkGroupEnd(const Rebuild &r, P g) {
    // 1: an auxiliary before a noun, pronoun or numeral records its class.
    if (const P next = r.E(static_cast<P>(g + 1));
        r.Auxiliary(r.E(g)) && r.Unambiguous(next) &&
        (HasReadingN(r.c, next) != 0 || HasReadingM(r.c, next) != 0 || HasReadingH(r.c, next) != 0))
        r.Set(r.E(g), 27, r.Code(next, 1));
    // 2: of two auxiliaries before a participle, the second joins the participle.
    if (const P s = r.S(g);
        r.Auxiliary(s) && r.E(g) == s + 2 && r.Auxiliary(static_cast<P>(s + 1))) {
        const P second = static_cast<P>(s + 1);
        r.Set(s, 27, r.Code(second, 27));
        CombineTermVariants(r.c, second, r.E(g), r.E(g));
        RemoveItemFromGroups(r.c, second);
    }
    // 3: an auxiliary of "être" and the adjective after it become one item.
    if (const P s = r.S(g), e = r.E(g), adjective = r.E(static_cast<P>(g + 1));
        r.Auxiliary(s) && r.Auxiliary(e) && r.Code(e, 27) == 'a' && adjective >= 1 &&
        HasReadingA(r.c, adjective) != 0) {
        r.Set(s, 27, r.Code(e, 27));
        CombineTermVariants(r.c, e, adjective, adjective);
        MakeVerbLikeAdjective(r, adjective, r.V0(e));
        r.Set(adjective, 4, r.Code(e, 4));
        MergeGroups(r.c, g, static_cast<P>(g + 1));
        RemoveItemFromGroups(r.c, e);
    }
    // 4 and 5: a second participle or adjective after a coordination agrees with the
    // auxiliary two groups before.
    if (g > 2) {
        const P auxiliary = r.S(static_cast<P>(g - 2));
        const bool coordinated = r.Auxiliary(auxiliary) &&
                                 InSet(kCoordinationMarks, r.Code(r.E(static_cast<P>(g - 1)), 1));
        const P e = r.E(g);
        if (coordinated && r.Unambiguous(e) && HasReadingE(r.c, e) != 0 &&
            (r.Code(auxiliary, 27) == 'e' || r.Code(auxiliary, 27) == 'a') &&
            r.Code(e, 4) == r.Code(auxiliary, 4)) {
            MarkAgreeingParticiple(r, e, r.Code(auxiliary, 4));
            PrefixSilentAuxiliary(r, g, auxiliary);
        } else if (coordinated && r.Single(g) && HasReadingA(r.c, e) != 0 &&
                   r.Code(e, 4) == r.Code(auxiliary, 4)) {
            r.Set(e, 2, kVerbLikeAdjective);
            r.Set(e, 25, 'a');
            r.Set(e, 1, VerbFormLetter(r.Code(auxiliary, 4)));
        }
    }
    // 6: the marks of the group's items that the end item carries for the clause analysis.
    const P e = r.E(g);
    for (P i = r.S(g); i >= 1 && i <= e; ++i) {
        if (r.Code(i, 24) == '*')
            r.Set(e, 24, '*');
        const unsigned char mark = r.Code(i, 25);
        if ((mark == 'W' || mark == '-') && HasReadingV(r.c, i) == 0) {
            r.Set(e, 25, mark);
            break;
        }
    }
    // 7 to 9.
    if (HasReadingN(r.c, e) != 0 && HasReadingS(r.c, r.S(g)) != 0 && r.Code(r.S(g), 15) == '*')
        r.Set(e, 15, '*');
    if (HasReadingA(r.c, e) != 0)
        r.Set(e, 26, r.Code(e, 5));
    if (r.Unambiguous(e) && HasReadingE(r.c, e) != 0 && InSet("abcd7fm", r.Code(e, 5)) &&
        !InSet("abcd7fm", r.Code(e, 4))) {
        r.Set(e, 4, r.Code(e, 5));
        r.Set(e, 5, '0');
    }
}

} // namespace

void RebuildGroupTable(TranslationContext &context) {
    const Rebuild r{context};
    GroupTable &table = context.groups;
    table.count = 0;
    P g = 1;
    // The cursor moves on after each written group unless the preposition rules deleted
    // groups before it; the bound keeps a damaged table from holding the walk.
    for (int steps = 0; r.Exists(g) && g < kGroupLimit && steps < 4 * kGroupLimit; ++steps) {
        P s = r.S(g);
        P e = r.E(g);
        if (r.Exists(static_cast<P>(g + 2)))
            table.count = static_cast<P>(g + 2);
        if (r.Auxiliary(s) || r.Code(s, 25) == 0xEF || r.Code(s, 25) == 0xEE)
            WalkAuxiliaryChain(r, g, s, e);
        else
            JoinPrepositionGroup(r, g, s, e);
        // The groups written so far that the new group reaches back over give way to it.
        while (table.count > 0 && r.S(table.count) >= s)
            --table.count;
        AddGroup(context, s, e);
        g = static_cast<P>(table.count + 1);
    }
}

void MarkGroupEnds(TranslationContext &context) {
    const Rebuild r{context};
    for (P g = 1; g <= context.groups.count && g < kGroupLimit; ++g)
        MarkGroupEnd(r, g);
}

} // namespace fexlat
