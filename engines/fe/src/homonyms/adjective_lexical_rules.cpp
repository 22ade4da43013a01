// The lexical rule of settled adjectives: gender and number with the noun, the translation an
// adjective has before or after its noun ("un grand homme", "un homme grand"), codes carried
// along runs of adjectives, hyphenated and coordinated adjectives joined into one Term, an
// adjective standing for a noun ("le rouge"), and two fixed patterns.
#include "agreement.h"
#include "combine_variants.h"
#include "homonyms/class_lexical_rules.h"
#include "homonyms/homonym_predicates.h"
#include "homonyms/lexical_rule_support.h"
#include "keep_readings.h"
#include "presyntax/determiner_rules.h"
#include "readings.h"

namespace fexlat {

namespace {

using namespace homonyms;
using P = std::int16_t;

P Pos16(int x) {
    return static_cast<P>(x);
}

// Values of adjective feature 2 for which Place picks a before-noun or an after-noun translation.
// With other values Place just narrows by gender and number, except in its separator case, which
// can still choose the after-noun translation.
constexpr char kPositionSensitive[] = "ac";

// The translation used before the noun: the variants marked '+'.
void BeforeNounChoice(TranslationContext &c, int p) {
    if (Term *t = TermOf(c, p)) {
        // Filtering only when a '+' variant exists leaves the variants of an adjective without one
        // untouched.
        if (t->FindVariantWithMarker("+") != 0)
            t->KeepVariantsWithMarker("+");
        // Records the choice, 'a' here and 'b' in AfterNounChoice, even when no variant was
        // filtered.
        t->codes[5] = 'a';
    }
}
// The translation used after the noun: the variants marked '+' go, unless a feature 3 is '2'.
void AfterNounChoice(TranslationContext &c, int p) {
    if (Term *t = TermOf(c, p)) {
        if (ReadingFeatureA3(c, Pos16(p)) != '2')
            t->DropVariantsWithMarker("+");
        t->codes[5] = 'b';
    }
}
void Narrow(TranslationContext &c, int first, int second) {
    SelectVariantsByGenderNumber(c, Pos16(first), Pos16(second), 0);
}

// The adjective's place before or after its noun: the first case that applies.
void Place(TranslationContext &c, int p) {
    const ItemView w(c);
    const unsigned char a2 = w.F(p, 'a', 2);
    const unsigned char a3 = w.F(p, 'a', 3);
    const bool sensitive = In(kPositionSensitive, a2);
    // An adjective on the left counts only when it is not position-sensitive itself, and its
    // agreement is not tested here. On the right, nouns and adjectives must both agree, and the
    // adjective must be position-sensitive.
    const bool leftQ2 = sensitive && p > 1 && w.Un(p - 1) &&
                        ((w.Has(p - 1, 'n') && w.Agree(p - 1, 'n', p, 'a')) ||
                         (w.Has(p - 1, 'a') && !In(kPositionSensitive, w.F(p - 1, 'a', 2))));
    const bool rightQ2 = sensitive && p < w.n && w.Un(p + 1) &&
                         ((w.Has(p + 1, 'a') && In(kPositionSensitive, w.F(p + 1, 'a', 2)) &&
                           w.Agree(p, 'a', p + 1, 'a')) ||
                          (w.Has(p + 1, 'n') && w.Agree(p, 'a', p + 1, 'n')));
    // A 't' word that can be singular directly before the adjective settles the before-noun
    // translation at once, whatever follows.
    if (sensitive && p > 1 && w.UnHas(p - 1, 't') && CanBeSingular(c, Pos16(p - 1), 't')) {
        Narrow(c, p - 1, p);
        BeforeNounChoice(c, p);
        return;
    }
    // Candidates on both sides. When a noun is found each way, the left one wins only if the right
    // noun has feature 5 'n', 'g' or 'b', or a quote or bracket in code 28; otherwise nothing is
    // chosen, and the return still keeps the later cases from running. With a noun on the left
    // only, the left wins, else the right.
    if (sensitive && leftQ2 && rightQ2) {
        const int left = FindNounForAdjectiveBefore(c, Pos16(p));
        const int right = FindNextNoun(c, Pos16(p));
        if (left != 0 && right != 0) {
            const unsigned char mark = CodeOf(c, right, 28);
            if (In("ngb", w.F(right, 'n', 5)) || In("\"'()<>[]{}", mark)) {
                Narrow(c, p - 1, p);
                AfterNounChoice(c, p);
            }
        } else if (left != 0) {
            Narrow(c, p - 1, p);
            AfterNounChoice(c, p);
        } else {
            Narrow(c, p, p + 1);
            BeforeNounChoice(c, p);
        }
        return;
    }
    if (sensitive && !leftQ2 && rightQ2) {
        if (p > 1 && w.Has(p - 1, 's') && w.Agree(p - 1, 's', p, 'a'))
            Narrow(c, p - 1, p);
        Narrow(c, p, p + 1);
        BeforeNounChoice(c, p);
        return;
    }
    const bool nounAfter = p < w.n && w.Has(p + 1, 'n') && w.Agree(p + 1, 'n', p, 'a');
    // From here adjectives outside the position-sensitive set are handled too. An agreeing noun
    // directly after blocks this case, so that the adjective is not tied to the left neighbour
    // while the noun on its right could own it.
    if (p > 1 && w.Un(p - 1) && !nounAfter &&
        ((w.Has(p - 1, 'n') && w.Agree(p - 1, 'n', p, 'a')) ||
         (w.Has(p - 1, 'a') && w.Agree(p - 1, 'a', p, 'a') &&
          !In(kPositionSensitive, w.F(p - 1, 'a', 2))))) {
        Narrow(c, p - 1, p);
        if (sensitive)
            AfterNounChoice(c, p);
        return;
    }
    if (sensitive && p > 1 &&
        ((w.Has(p - 1, 't') && w.Agree(p - 1, 't', p, 'a')) ||
         (w.Has(p - 1, 's') && w.Agree(p - 1, 's', p, 'a')))) {
        Narrow(c, p - 1, p);
        BeforeNounChoice(c, p);
        return;
    }
    // Across a separator the adjective follows the one before it: it is narrowed against item p -
    // 2 and takes the after-noun translation only if that item's feature 2 is 'b'.
    if (p > 2 && w.Sep(p - 1) && w.Un(p - 1) && w.UnHas(p - 2, 'a')) {
        Narrow(c, p - 2, p);
        if (w.F(p - 2, 'a', 2) == 'b')
            AfterNounChoice(c, p);
        return;
    }
    if (sensitive && p < w.n && w.Un(p + 1) &&
        ((w.Has(p + 1, 'n') && w.Agree(p, 'a', p + 1, 'n')) ||
         (In(kPositionSensitive, w.F(p + 1, 'a', 2)) && w.Agree(p, 'a', p + 1, 'a')) ||
         (w.Has(p + 1, 's') && w.Agree(p, 'a', p + 1, 's')))) {
        Narrow(c, p, p + 1);
        BeforeNounChoice(c, p);
        return;
    }
    // The fallback is the after-noun translation, given only when nothing to the right, directly
    // or just past a separator, could still claim the adjective. Feature 3 '7' is left undecided
    // here.
    if (sensitive && a3 != '7' &&
        !(p < w.n &&
          (w.Has(p + 1, 'n') || In(kPositionSensitive, w.F(p + 1, 'a', 2)) || w.Has(p + 1, 's'))) &&
        !(p + 1 < w.n && w.Sep(p + 1) &&
          (In(kPositionSensitive, w.F(p + 2, 'a', 2)) || w.Has(p + 2, 't'))))
        AfterNounChoice(c, p);
}

// An adjective that stands for a noun ("le rouge": "the red one" as the noun "red").
void AdjectiveAsNoun(TranslationContext &c, int p) {
    const ItemView w(c);
    const unsigned char a2 = w.F(p, 'a', 2);
    const unsigned char a3 = w.F(p, 'a', 3);
    // Feature 3 's' adjectives stay adjectives right after a 'p' word of feature 'd', and also
    // when a 't' word stands between the two.
    if (a3 == 's' && p > 1 &&
        (w.F(p - 1, 'p', 1) == 'd' || w.F(p - 1, 't', 1) == 'c' || HasClassEE(c, Pos16(p - 1))))
        return;
    if (a3 == 's' && p > 2 && w.Has(p - 1, 't') && w.F(p - 2, 'p', 1) == 'd')
        return;
    if ((p < w.n && w.Has(p + 1, 'n')) || a3 == 'q' || a3 == 'j')
        return;
    // What follows can show that the word is still a modifier: another adjective, an 'e' word, a
    // 'v' word with feature 0 '1', or a comma or coordinator that leads to an adjective.
    if (p + 1 < w.n &&
        (w.Has(p + 1, 'a') || w.Has(p + 1, 'e') || w.F(p + 1, 'v', 0) == '1' ||
         ((w.F(p + 1, 'c', 1) == 'a' || w.Pos(p + 1, 1) == ',') && w.Has(p + 2, 'a'))))
        return;
    bool convert = false;
    // Walks left over agreeing adjectives until a 't' or 's' word agrees with this one. In "le
    // grand rouge", p is 3: "grand" at 2 agrees and is passed, and "le" at 1 converts the word.
    // Running off the front of the list means no conversion.
    for (int k = p - 1;; --k) {
        if (k < 1 || !w.Un(k))
            return;
        if ((w.Has(k, 't') && w.Agree(k, 't', p, 'a')) ||
            (w.Has(k, 's') && w.Agree(k, 's', p, 'a'))) {
            convert = true;
            break;
        }
        // Feature 3 's' converts without a 't' or 's' word when the adjective is not
        // position-sensitive and neither search finds a noun before it.
        if (a3 == 's' && !In(kPositionSensitive, a2) &&
            FindNounForAdjectiveBefore(c, Pos16(p)) == 0 && FindPrecedingNoun(c, Pos16(p)) == 0) {
            convert = true;
            break;
        }
        if (!(w.Has(k, 'a') && w.Agree(k, 'a', p, 'a')))
            return;
    }
    // The costlier vetoes come after the scan, which ends most adjectives' chances.
    if (!convert || MarkedWordBeforeJVerbFrame(c, Pos16(p)) != 0 || w.FE(p) != 0)
        return;
    // The forms are rendered while the item still has its adjective codes. After that the first
    // part of each variant is switched to a noun paradigm, and only then do the codes turn the
    // item into a noun.
    RenderVariantForms(c, Pos16(p));
    Term &t = *TermOf(c, p);
    for (std::int16_t i = 0; i < t.GetCount(); ++i)
        if (feframework::VariantPart *part = t.GetVariantPart(i, 0)) {
            part->paradigm = static_cast<std::int16_t>(NounBaseParadigm() + 1);
            part->formCode = 1;
        }
    t.codes[0] = 'n';
    t.codes[5] = '0';
    t.codes[8] = '0';
    t.codes[9] = '0';
    if (p + 1 < w.n && (w.F(p + 1, 'p', 1) == 'd' || w.F(p + 1, 't', 1) == 'c')) {
        const int head = w.GN(p + 2);
        if (head > 0 && w.UnHas(head, 'n'))
            t.codes[8] = static_cast<char>(CodeOf(c, p + 2, 8));
    }
}

// "A, mais B", "A, B" and "A et B" become one Term at A's old place; false when no join.
bool JoinCoordinated(TranslationContext &c, P &p) {
    {
        const ItemView w(c);
        // "A, mais B" is first reduced to "A, B": with A at 1 and B at 4, "mais" at 3 is merged
        // into B, which moves to 3. Decrementing p restores the layout that the code below relies
        // on, A at p - 2 and the link at p - 1.
        if (p > 3 && w.Pos(p - 2, 1) == ',' && w.UnHas(p - 1, 'c') && SurfaceIs(c, p - 1, "mais") &&
            AreCoordinatedAdjectives(c, Pos16(p - 3), Pos16(p))) {
            CombineTermVariants(c, Pos16(p - 1), p, p);
            RemoveInto(c, p - 1, p);
            --p;
        } else if (!(p > 2 && (w.Pos(p - 1, 1) == ',' || w.Pos(p - 1, 1) == 'c') &&
                     AreCoordinatedAdjectives(c, p - 2, p) &&
                     w.F(p - 2, 'a', 2) == w.F(p, 'a', 2) && w.Un(p - 1) &&
                     w.F(p - 1, 'c', 1) != 'c')) {
            return false;
        }
    }
    const int a = p - 2;
    if (CodeOf(c, p, 2) == 'z' && ReadingFeatureA3(c, p) == 's')
        TermOf(c, p)->AddPartToAllVariants(feframework::kLiteralParadigm, 2, "the", 0);
    // A's feature 3 is read before A is removed, because the joined Term inherits it when B has
    // '0', or in any case when it is 'q', 'j' or 's'.
    const unsigned char aa3 = ReadingFeatureA3(c, Pos16(a));
    MergeCoordinatedModifiers(c, Pos16(a), p, p);
    // Each removal moves B down by one. With A at 1 and B at 3, dropping the link brings B to 2,
    // which is b, and dropping A brings it to 1, which is a.
    RemoveInto(c, a + 1, p);
    const int b = p - 1;
    if ((aa3 != '0' && ReadingFeatureA3(c, Pos16(b)) == '0') || In("qjs", aa3))
        SetCode(c, b, 6, aa3);
    RemoveInto(c, a, b);
    p = Pos16(a);
    NeutralizeNumber(c, p, 'a');
    SetCode(c, p, 14, 'A');
    return true;
}

} // namespace

// Works on p, a copy of the position that follows the adjective through joins and removals; it is
// written back and clamped at the end, or at the early return of the comma pattern. Each block
// builds its own ItemView, since the block before it may have changed the list.
void ApplyLexicalRuleA(TranslationContext &context, std::int16_t &position) {
    TranslationContext &c = context;
    if (TermOf(c, position) == nullptr)
        return;
    P p = position;
    {
        const ItemView w(c);
        if (w.F(p, 'a', 3) == 'B' && p < w.n && w.Has(p + 1, 'a') && !w.Has(p + 1, 'v')) {
            const unsigned char code3 = CodeOf(c, p, 3);
            // Carries code 3 along the run and settles its items as adjectives, stepping over one
            // separator at a time. With p at 2, adjectives at 3 and 5 and a comma at 4, k goes
            // from 3 straight to 5.
            for (int k = p + 1; k < w.n && w.Has(k, 'a');) {
                KeepReadingA(c, Pos16(k));
                SetCode(c, k, 3, code3);
                k += w.Sep(k + 1) ? 2 : 1;
            }
        }
    }
    // This comes before Place, so that Place chooses among the variants left here.
    if (ReadingFeatureA3(c, p) == '4' &&
        (FindNextNoun(c, p) != 0 || FindNounForAdjectiveBefore(c, p) != 0)) {
        if (TermOf(c, p)->FindVariantWithMarker("+") != 0)
            TermOf(c, p)->KeepVariantsWithMarker("+");
    }
    Place(c, p);
    // A hyphenated or slashed pair of adjectives becomes one Term at the first's place.
    {
        const ItemView w(c);
        // A slash always links the pair, a hyphen only when code 27 of the second adjective holds
        // the same character. Folding runs from the right so that the lower positions stay valid:
        // for a pair at 2 and 4, item 4 goes into 3, then 3 into 2, and p becomes 2.
        if (p > 2 && In("//-", w.Pos(p - 1, 1)) && w.Un(p - 2) &&
            w.F(p - 2, 'a', 0) == w.F(p, 'a', 0) &&
            (w.Pos(p - 1, 1) == CodeOf(c, p, 27) || w.Pos(p - 1, 1) == '/')) {
            CombineTermVariants(c, Pos16(p - 1), p, Pos16(p - 1));
            RemoveInto(c, p, p - 1);
            CombineTermVariants(c, Pos16(p - 2), Pos16(p - 1), Pos16(p - 2));
            RemoveInto(c, p - 1, p - 2);
            p = Pos16(p - 2);
        }
    }
    {
        const ItemView w(c);
        if (w.F(p, 'a', 3) == '2' && !In(kPositionSensitive, w.F(p, 'a', 2))) {
            const int noun = FindNounForAdjectiveBefore(c, p);
            if (noun != 0 && w.Un(noun)) {
                // If the noun's feature 2 is in the set, the adjective stays without its '+'
                // variants. Otherwise it is removed into the item before it and p names that item,
                // which need not be an adjective; hence the HasReadingA test before
                // AdjectiveAsNoun.
                if (IsNounFeature2InSet(c, Pos16(noun)) != 0) {
                    TermOf(c, p)->DropVariantsWithMarker("+");
                } else {
                    RemoveInto(c, p, p - 1);
                    p = Pos16(p - 1);
                }
            }
        }
    }
    {
        const ItemView w(c);
        if (w.F(p, 'a', 3) == '7' && p + 1 < w.n && w.F(p + 1, 'p', 1) == 'a' &&
            w.F(p + 2, 'v', 0) == '0')
            TermOf(c, p)->DropVariantsWithMarker("+");
    }
    if (TermOf(c, p) != nullptr && HasReadingA(c, p))
        AdjectiveAsNoun(c, p);
    if (TermOf(c, p) != nullptr)
        JoinCoordinated(c, p);
    // An adjective set off by commas after an auxiliary ("l'homme est, heureux, ...").
    {
        const ItemView w(c);
        if (p > 3 && p < w.n && w.Pos(p - 1, 1) == ',' && w.Pos(p + 1, 1) == ',' && w.Un(p - 3) &&
            ((w.Has(p - 3, 'n') && w.Agree(p - 3, 'n', p, 'a')) ||
             (w.Has(p - 3, 'm') && w.Agree(p - 3, 'm', p, 'a'))) &&
            w.Un(p - 2) && (HasClassEFOrPV(c, Pos16(p - 2)) || HasClassEE(c, Pos16(p - 2))) &&
            w.Pos(p - 1, 1) == ',' && w.Pos(p + 1, 1) == ',') {
            if (w.Has(p - 3, 'm')) {
                TermOf(c, p)->AddPartToAllVariants(feframework::kLiteralParadigm, 0, ",", 0);
                TermOf(c, p)->AddPartToAllVariants(feframework::kLiteralParadigm, 0, ",", 1);
            }
            // The later comma goes first, so that p still names the adjective for the second
            // removal. With the auxiliary at 3, commas at 4 and 6 and the adjective at 5, the
            // adjective drops to 4 and the swap puts it at 3, before the auxiliary; that is the p
            // - 2 written back.
            RemoveInto(c, p + 1, p);
            RemoveInto(c, p - 1, p);
            c.lexColl->SwapTerms(Pos16(p - 1), Pos16(p - 2));
            position = Pos16(p - 2);
            ClampPosition(c, position);
            return;
        }
    }
    {
        const ItemView w(c);
        if (w.F(p, 'a', 3) == 's' && p > 1 && w.Has(p - 1, 'n') && p < w.n &&
            SurfaceIs(c, p + 1, "possible")) {
            // The word leaves the item list and comes back as literal text in the adjective's
            // variants, so nothing can separate the two later.
            RemoveInto(c, p + 1, p);
            TermOf(c, p)->AddPartToAllVariants(feframework::kLiteralParadigm, 0, "possible", 1);
        }
    }
    position = p;
    ClampPosition(c, position);
}

} // namespace fexlat
