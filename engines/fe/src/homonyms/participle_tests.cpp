// The keep and drop tests of the e (past participle) reading: agreement with a noun or another
// participle near it, an auxiliary before it (over adverbs, clitics, insertions and agreeing
// coordinated participles), a verb before it that takes a participle complement.
#include "homonyms/item_view.h"
#include "homonyms/reading_tests.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

// Any one of the three class tests is enough. Existence is checked first, so the class tests are
// only asked about a position in the list.
bool Auxiliary(TranslationContext &context, const ItemView &w, int x) {
    if (!w.Ex(x))
        return false;
    const std::int16_t p = w.P(x);
    return HasClassEFOrPV(context, p) || HasClassEE(context, p) || IsPairNEOrEEE(context, p);
}

// x agrees with the participle at i as a participle or an adjective.
bool AgreesAsModifier(const ItemView &w, int x, int i) {
    return (w.Has(x, 'e') && w.Agree(x, 'e', i, 'e')) || (w.Has(x, 'a') && w.Agree(x, 'a', i, 'e'));
}

// The walk left from i - 1 to an auxiliary; its position, or 0 when the walk ends first.
// Every step moves left, so the walk ends within the list.
int FindAuxiliary(TranslationContext &context, const ItemView &w, int i) {
    // The auxiliary test comes before the step rules, so the nearest auxiliary wins. With a d word
    // at 5 and an auxiliary at 4, a participle at 6 gets 4. Positions start at 1, which leaves 0
    // free to mean that none was found.
    for (int x = i - 1; x >= 1;) {
        if (Auxiliary(context, w, x))
            return x;
        const unsigned char d1 = w.F(x, 'd', 1);
        // This pair has to be tried before the single step below: that step would pass only the d
        // word and leave the walk standing on the t word. From 5 the walk goes on at 3.
        if ((d1 == 'h' || d1 == 'd') && x >= 2 && w.F(x - 1, 't', 1) == 'a') {
            x -= 2;
            continue;
        }
        if ((w.Has(x, 'm') && !w.Has(x, 't')) || w.Has(x, 'd') ||
            ((w.Pos(x, 25) == '-' || w.Pos(x, 25) == 'W') && w.F(x, 'k', 1) != 'i')) {
            x -= 1;
            continue;
        }
        // A comma is first taken as the right end of an insertion. The nearest comma to its left
        // closes it, and whatever lies between is passed over untested: with commas at 8 and 5 the
        // walk resumes at 4.
        if (w.Pos(x, 1) == ',') {
            int y = x - 1;
            while (y > 2 && w.Pos(y, 1) != ',')
                --y;
            if (y >= 1 && w.Pos(y, 1) == ',') {
                x = y - 1;
                continue;
            }
            // With no earlier comma, this one can only separate coordinated modifiers. The word
            // before it is compared with the participle at i, not with its neighbour, so each
            // member of a longer chain must itself agree with i.
            if (x >= 2 && AgreesAsModifier(w, x - 1, i)) {
                x -= 2;
                continue;
            }
            return 0;
        }
        if (w.Has(x, 'c') && x >= 2 && AgreesAsModifier(w, x - 1, i)) {
            x -= 2;
            continue;
        }
        if (w.Pos(x, 1) == '"') {
            x -= 1;
            continue;
        }
        return 0;
    }
    // Reached when a step carries x to 0, for example a step of two from position 2.
    return 0;
}

// After an auxiliary of class 0xEE, a word that is also an adjective is taken back to 0
// unless nothing points to its adjective reading instead.
bool ParticipleAfterEEHolds(TranslationContext &context, const ItemView &w, int i, int m) {
    const std::int16_t p = w.P(i);
    const auto governs = [&](char r, int complement) {
        return GovernsComplement(context, p, static_cast<unsigned char>(r), w.P(complement), 0) !=
               0;
    };
    const auto governsD = [&](char r) {
        return GovernsComplement(context, p, static_cast<unsigned char>(r), 'd', 1) != 0;
    };
    // The e reading loses only when the adjective alone governs the following p word. If both
    // readings govern it, or neither does, this rule decides nothing.
    if (w.Has(i + 1, 'p') && !governs('e', i + 1) && governs('a', i + 1))
        return false;
    // The same comparison with one d word in between, so the complement is looked for at i + 2.
    if (w.Ex(i + 2) && w.Has(i + 1, 'd') && w.Has(i + 2, 'p') && !governs('e', i + 2) &&
        governs('a', i + 2))
        return false;
    if (w.F(m, 'e', 4) == '0')
        return false;
    // Here the evidence stands before the auxiliary: an m word there counts as a complement of
    // class 'd', and again only government by the adjective alone rejects the participle.
    if (m >= 2 && w.Has(m - 1, 'm') && w.Pos(m - 1, 3) == 'i' && !governsD('e') && governsD('a'))
        return false;
    return true;
}

} // namespace

// Evidence for the reading is gathered in v. Most rules run only while v is still 0, so the
// cheaper neighbour checks come first and a later rule cannot undo an earlier finding. The result
// is then combined with the sentence-initial frame and, with flag 1, checked against the other
// readings.
int TestKeepReadingE(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'e'))
        return 0;
    int v = 0;
    // The bound i > 2 keeps i - 2 at 1 or above. Both this rule and its mirror image to the right
    // need the other participle to be unambiguous.
    if (i > 2 && w.UnHas(i - 2, 'e') && w.Sep(i - 1))
        v = w.Agree(i - 2, 'e', i, 'e') ? 1 : 0;
    if (v == 0 && w.Ex(i + 2) && w.UnHas(i + 2, 'e') && w.Sep(i + 1))
        v = w.Agree(i + 2, 'e', i, 'e') ? 1 : 0;
    if (v == 0 && w.Has(i - 1, 'n'))
        v = w.Agree(i - 1, 'n', i, 'e') ? 1 : 0;
    if (v == 0)
        v = HasAgreeingNounToLeft(context, position, 'e');
    if (v == 0 && i > 2 && w.Has(i - 1, 'd') && w.Has(i - 2, 'n'))
        v = w.Agree(i - 2, 'n', i, 'e') ? 1 : 0;
    if (v == 0 && w.F(i, 'e', 3) != '0' && i < w.n)
        v = w.F(i + 1, 'v', 0) == '0' ? 1 : 0;
    if (i + 2 < w.n && w.Pos(i + 1, 1) == ',') {
        int extent = 0;
        const int h = w.FE(i + 2, extent);
        if (h != 0 && w.Un(h) && w.Agree(i, 'e', h, 'n')) {
            // After such a p word, a participle that is also a noun gains from the group behind
            // the comma only if its noun test fails. Flag 0 asks for the noun verdict alone.
            if (w.F(i - 1, 'p', 1) == 'd' && w.Has(i, 'n')) {
                if (!TestKeepReadingN(context, position, 0))
                    v = 1;
            } else {
                v = 1;
            }
        }
    }
    if (v == 0) {
        const int m = FindAuxiliary(context, w, i);
        if (m != 0) {
            v = 1;
            // The auxiliary's evidence is withdrawn only when all these conditions meet; a word
            // without an adjective reading, for instance, keeps it whatever follows.
            if (HasClassEE(context, w.P(m)) && !In("b9", w.F(i, 'e', 8)) && w.Has(i, 'a') &&
                w.Pos(m, 26) != 's' && !ParticipleAfterEEHolds(context, w, i, m))
                v = 0;
        }
    }
    if (v == 0) {
        int x = i - 1;
        const bool adjective = w.Has(i, 'a');
        // Walks back over d and k words to a possible governor. With a verb at 3 and a d word at
        // 4, a participle at 5 is tested against 3. An e word stops the walk, and can govern, only
        // when the word at i is not also an adjective.
        while (x >= 1 && !w.Has(x, 'v') && (adjective || !w.Has(x, 'e')) &&
               (w.Has(x, 'd') || w.Has(x, 'k')))
            --x;
        if (x >= 1) {
            if (w.Has(x, 'v') && TakesComplementOfClass(context, w.P(x), 'v', 'e'))
                v = 1;
            else if (!adjective && w.Has(x, 'e') &&
                     TakesComplementOfClass(context, w.P(x), 'e', 'e'))
                v = 1;
        }
    }
    if (v == 0 && i > 2 && w.Pos(i - 1, 1) == ',') {
        const int h = FindAgreeingHeadNoun(context, w.P(i - 1), 0);
        if (h != 0 && w.Agree(h, 'n', i, 'e'))
            v = 1;
        else
            v = GovernsNextP(context, position, 'e');
    }
    if (v == 0 && i > 2 && w.UnHas(i - 2, 'e'))
        v = w.F(i - 1, 'k', 1) == 'i' ? 1 : 0;
    // This rule runs whatever v is by now, but it can only raise it. It is barred when the word
    // could be a noun after an s word, or has an m reading.
    if (i >= 2 && !(w.Has(i - 1, 's') && w.Has(i, 'n')) && !w.Has(i, 'm')) {
        if (w.F(i - 1, 'd', 1) == 'd' || w.F(i - 1, 'd', 1) == 'h' || w.F(i - 1, 'j', 1) == 'a')
            v = 1;
        else if (In("xyzj", w.F(i - 1, 'd', 2)))
            v = 1;
    }
    if (v == 0 && i >= 2 && w.Sep(i - 1))
        v = GovernsNextP(context, position, 'e');
    if (v == 0 && i >= 2 && w.Sep(i - 1) && w.Ex(i + 2) && w.F(i, 'e', 4) != '0')
        v = w.GN(i + 1) != 0 ? 1 : QualifiedGroupFollows(context, w.P(i + 1));
    // An answer of 1 settles the matter at once, even with flag 1. An answer of 2 stands in for
    // missing evidence in v but still has to pass the cross-check below.
    const int s = SentenceInitialParticipleFrame(context, position);
    if (s == 1)
        return 1;
    if (flag == 0 || (v == 0 && s != 2))
        return v == 1 || s == 2 ? 1 : 0;
    // One rival reading that holds is enough to withhold the verdict. The rivals are asked with
    // flag 0, so they do not start a cross-check of their own.
    if ((w.Has(i, 'v') && TestKeepReadingV(context, position, 0)) ||
        (w.Has(i, 'n') && TestKeepReadingN(context, position, 0)) ||
        (w.Has(i, 'm') && TestKeepReadingM(context, position, 0)) ||
        (w.Has(i, 'a') && TestKeepReadingA(context, position, 0)) ||
        (w.Has(i, 'k') && TestKeepReadingK(context, position, 0)))
        return 0;
    return 1;
}

// The first rule that applies decides, so order matters: the two exemptions, an agreeing noun to
// the left and a noun group after a p word, come before every drop rule except the existence
// check.
int TestDropReadingE(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i))
        return 0;
    if (HasAgreeingNounToLeft(context, position, 'e'))
        return 0;
    std::int16_t start = 0;
    // With a group starting at 5, the p word is looked for at 4 and the class word at 3; start > 2
    // keeps that last position in the list.
    if (FindNounGroupBefore(context, position, start) != 0 && start > 2 && w.Has(start - 1, 'p') &&
        HasClassEEOrEF(context, static_cast<std::int16_t>(start - 2)))
        return 0;
    // Every path in this block returns, so the rules below never see a word that follows an
    // unambiguous noun.
    if (w.UnHas(i - 1, 'n')) {
        if (!w.Agree(i - 1, 'n', i, 'e'))
            return 1;
        if (i < w.n &&
            (GovernsComplement(context, position, 'e', w.P(i + 1), 0) || w.F(i + 1, 'p', 1) == 'e'))
            return 0;
        int extent = 0;
        if (i < w.n && w.FE(i + 1, extent) != 0 && w.F(i + 1, 't', 1) != 'c')
            return 1;
        if (w.F(i, 'e', 2) != '0' && i < w.n && CheckComplementFrame(context, position, 'e', 0, 0))
            return 0;
        if (!w.Has(i, 'a'))
            return 0;
        // The noun already agrees with the participle here. If it agrees with the adjective
        // reading too, the e reading is the one given up.
        return w.Agree(i - 1, 'n', i, 'a') ? 1 : 0;
    }
    if (w.UnHas(i - 1, 't') && w.Has(i, 'n') && TestKeepReadingN(context, position, 0))
        return 1;
    // A p word normally rules out a participle after it, unless it belongs to the auxiliary
    // classes or could also be read as c or j.
    if (w.Has(i - 1, 'p') && !HasClassEEOrEF(context, w.P(i - 1)) && !w.Has(i - 1, 'c') &&
        !w.Has(i - 1, 'j'))
        return 1;
    if (w.UnHas(i - 1, 'v') && !HasClassEEOrEF(context, w.P(i - 1)) &&
        !TakesComplementOfClass(context, w.P(i - 1), 'v', 'e'))
        return 1;
    if (w.Has(i, 'n') && i > 2 && In("ac", w.F(i - 1, 'a', 2)) && w.Has(i - 2, 't') &&
        TestKeepReadingN(context, position, 0))
        return 1;
    if (w.UnHas(i - 1, 's'))
        return 1;
    // A noun-or-participle with no head noun and no auxiliary nearby loses the e reading when an
    // unambiguous v or e word follows. The tests on i == 1 and i < 3 keep the class lookups from
    // going left of position 1. A class word two back counts only across a d word.
    if (w.Has(i, 'n') && w.Ex(i + 2) && !IsPairNEOrEEE(context, position) &&
        FindAgreeingHeadNoun(context, position, 0) == 0 &&
        (i == 1 || !HasClassEEOrEF(context, w.P(i - 1))) &&
        (i < 3 || !HasClassEEOrEF(context, w.P(i - 2)) || !w.Has(i - 1, 'd')) && w.Un(i + 1))
        return w.Has(i + 1, 'v') || w.Has(i + 1, 'e') ? 1 : 0;
    return 0;
}

} // namespace fexlat
