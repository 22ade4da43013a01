/*
 * Decides whether an inner clause boundary stays, and on the way settles the reading, the English
 * variants and the roles of the relative or que-word standing there. One Validation record is
 * passed through the steps in a fixed order: clause verb, antecedent further left, object role,
 * preceding verb, and then a walk left over the groups back to the previous boundary. The steps
 * also write codes into the Terms and entries into the clause workspace, and later steps read
 * those marks, so the order cannot be changed freely. Most helpers return -1 to go on, while 0 or
 * 1 is the final answer. Edits made before an answer are not undone.
 */
#include "clauses/boundary_validation.h"

#include "agreement.h"
#include "clauses/analysis_support.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "drop_readings.h"
#include "keep_readings.h"
#include "synthesis/antecedents.h"
#include "synthesis/articles.h"
#include "synthesis/conjunction_pairs.h"
#include "synthesis/correlatives.h"
#include "synthesis/negation.h"
#include "synthesis/relatives.h"

#include "feframework/word_items.h"
#include "vocab32/wide_string.h"

#include <memory>

namespace fexlat::clauses {

namespace {

using support::Cls;
using support::End;
using support::Grp;
using support::Has;
using support::In;
using support::Start;

// Written as two literals because a hex escape takes in every hex digit after it: a 'b' placed
// right behind \xEF would be swallowed by the escape.
constexpr char kVerbClasses[] = "v\xA3\xEF"
                                "gby\xEE";
// The chain steps never loop longer than the groups of a chunk.
constexpr int kMaxChainSteps = 256;

// The working values of one call.
struct Validation {
    std::int16_t a = 0; // the entry
    std::int16_t r = 0; // the relative item (may become its antecedent in step C)
    // The items of the entries before and after a. They limit the searches: the antecedent is
    // sought from pItem on, the clause verb up to nItem.
    std::int16_t pItem = 0;
    std::int16_t nItem = 0;
    // The groups of pItem and r. gP is the floor of the walk to the left; gR moves along when step
    // C replaces r by its antecedent.
    std::int16_t gP = 0;
    std::int16_t gR = 0;
    std::int16_t v = -1; // the clause verb
    // The group of v at first, then that of w once step D has followed the infinitives.
    std::int16_t gv = 0;
    std::int16_t w = -1; // the object verb
    std::int16_t tw = 0; // w's tense class
    bool o = false;      // r is w's direct object
    // -1 also when a verb was found but cannot take r, so p > 0 in the later steps means a verb
    // still in play.
    std::int16_t p = -1; // the preceding verb
    std::int16_t pg = 0;
    // Set when step C replaced r. Step E then refuses the "only" variant if code 11 of r is 'S'.
    bool fromAntecedent = false;
    // The two antecedent candidates: a1 is the noun or pronoun the walk stands on, a2 the noun
    // before it when a1 is a de-complement. A candidate counts only while its flag f1 or f2 is
    // true.
    std::int16_t a1 = -1;
    std::int16_t a2 = -1;
    bool f1 = false;
    bool f2 = false;
    // g is the group the walk has reached, c the item the chain of step H5 examines; c is -1 until
    // a chain starts.
    std::int16_t g = 0;
    std::int16_t c = -1;
};

// Item numbers start at 1, so the 0 or -1 of a failed search can be passed in and gives false.
bool Que(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsQueItem(context, x) != 0;
}

// 0 for a missing verb, which fails the tests for the classes 6 to 9 without a separate check.
std::int16_t Tense(TranslationContext &context, std::int16_t x) {
    return x >= 1 ? GetVerbTense(context, x, Code(context, x, 3)) : std::int16_t{0};
}

std::int16_t FormKind(TranslationContext &context, std::int16_t x) {
    return GetVerbFormKind(context, x, Code(context, x, 3));
}

// True when the group has either of the two marks that open the comparison rules. A group number
// below 1 is false, so the result of a group search can be passed straight in.
bool Marked(TranslationContext &context, std::int16_t g) {
    return g >= 1 && (GroupHasMarkQ(context, g) != 0 || GroupHasMarkJ(context, g) != 0);
}

bool HasMarkedVariant(TranslationContext &context, std::int16_t x, const char *marker) {
    const feframework::Term *term = ItemAt(context, x);
    return term != nullptr && term->FindVariantWithMarker(marker) != 0;
}

// A reference into the workspace: assigning to it moves the boundary itself. The index is not
// checked, so pass only the number of an existing entry.
std::int16_t &Entry(TranslationContext &context, std::int16_t a) {
    return context.clauses.boundaries[static_cast<std::size_t>(a)];
}

std::int16_t PrepositionPhraseStart(TranslationContext &context, std::int16_t x) {
    return syntax::PhraseStart(context, x);
}

// An insertion's clause head that makes it adverbial.
bool IsAdverbialHead(TranslationContext &context, std::int16_t h) {
    if (h < 1)
        return false;
    // Both ends of the group matter: its last item is tested for adverb, time and noun features,
    // its first for an opening preposition.
    const std::int16_t e = End(context, h);
    const std::int16_t s = Start(context, h);
    return Has(context, e, Reading::D) || IsTimeExpression(context, e) != 0 ||
           (Has(context, s, Reading::P) && Code(context, s, 3) != 'e') ||
           CodeIn(context, e, 2, "mM3n") ||
           (Has(context, e, Reading::N) && Code(context, e, 6) == '[');
}

// Keeps only the conjunction or only the other readings of a que-word rendered as a
// comparison: the c reading keeps the 0xCB variants, any other the 0xAE ones.
void ChooseComparisonVariants(TranslationContext &context, std::int16_t r) {
    feframework::Term *term = ItemAt(context, r);
    if (term == nullptr)
        return;
    if (Has(context, r, Reading::C)) {
        SetCode(context, r, 3, 'c');
        if (term->FindVariantWithMarker("\xAE") != 0)
            term->DropVariantsWithMarker("\xAE");
    } else if (term->FindVariantWithMarker("\xCB") != 0) {
        term->DropVariantsWithMarker("\xCB");
    }
}

// The "than" rule on group h.
std::int16_t RenderComparison(TranslationContext &context, Validation &s, std::int16_t h) {
    const std::int16_t r = s.r;
    RenderThan(context, r, h);
    SetCode(context, r, 0, 'c');
    // k tells whether the group after r is coordinated with an earlier one. At the last group
    // there is no gR + 1 to ask about and k is 0. Below 1 and gR + 1 itself both mean that there
    // is no earlier conjunct.
    const std::int16_t k = s.gR < context.groups.count
                               ? FindPreviousConjunct(context, P16(s.gR + 1), s.pItem)
                               : std::int16_t{0};
    // Without an earlier conjunct, a full clause from r to the next entry whose verb has tense
    // class 6 turns r into class 'j'. Otherwise class 'c' stays and code 1 records 'Q'.
    if ((k < 1 || k == s.gR + 1) && SpanFormsClause(context, r, s.nItem) != 0 && s.w > 0 &&
        s.tw == 6)
        SetCode(context, r, 0, 'j');
    else
        SetCode(context, r, 1, 'Q');
    // Has to follow the class changes above, because it picks the variants by the reading r has
    // now.
    ChooseComparisonVariants(context, r);
    return 1;
}

// Step B: the verb of the clause r opens.
void FindClauseVerb(TranslationContext &context, Validation &s) {
    ClauseWorkspace &w = context.clauses;
    // Takes the first candidate in set order that lies after r and no later than nItem; a
    // candidate at nItem itself still counts.
    for (std::int16_t i = 0; i < w.predicateCandidates.count && s.v < 0; ++i) {
        const std::int16_t e = w.predicateCandidates.elements[static_cast<std::size_t>(i)];
        if (e > s.r && e <= s.nItem)
            s.v = e;
    }
    // With no known candidate the range is resolved afresh. An ambiguous result is not accepted as
    // it stands but searched for again as an ambiguous finite verb, and a verb found that way is
    // not entered among the predicate candidates.
    if (s.v < 0) {
        s.v = ResolveVerbsInRange(context, P16(s.r + 1), s.nItem);
        if (s.v < 1 || IsAmbiguous(context, s.v) != 0) {
            s.v = FindAmbiguousFiniteVerb(context, P16(s.r + 1), s.nItem);
            if (s.v < 1)
                s.v = -1;
        } else {
            AddPredicateCandidate(context, s.v);
        }
    }
    s.gv = s.v > 0 ? Grp(context, s.v) : std::int16_t{0};
    s.w = s.v;
}

// Step C: a que item before a subjunctive or conditional verb may belong to an antecedent
// further left. -1 goes on, 0 or 1 is the result.
int AntecedentOfSubjunctive(TranslationContext &context, Validation &s) {
    if (s.v <= 0 || !Que(context, s.r))
        return -1;
    const std::int16_t t = Tense(context, s.v);
    // Tense classes 6 to 9 qualify, and class 1 only for an item of class 0xEE.
    if (!((t >= 6 && t <= 9) || (t == 1 && Cls(context, s.v) == 0xEE)))
        return -1;
    const std::int16_t x =
        FindAntecedentGroup(context, s.pItem, s.gR, s.gv, FindSubjectGroupBeforeVerb(context, s.v));
    if (x < 1) {
        // No antecedent: a verb of tense class 6 still gets its "that" rendering, and the
        // remaining steps run with r unchanged.
        if (t == 6)
            RenderThatForClause(context, s.gv, s.gR,
                                Grp(context, context.clauses.currentPredicate));
        return -1;
    }
    const std::int16_t gx = Grp(context, x);
    const std::int16_t sx = Start(context, gx);
    const std::int16_t lc = FindLeftComma(context, x, 1, s.pItem, s.r);
    // The place the entry would move to: the comma left of the antecedent when it lies after the
    // previous entry, not behind the phrase start, and at most three groups away. With the
    // antecedent in group 12, a comma in group 9 is taken (12 - 9 = 3), while one in group 8
    // leaves the phrase start sx.
    const std::int16_t e = lc > s.pItem && lc <= sx && gx - Grp(context, lc) <= 3 ? lc : sx;
    if (sx < s.r) {
        // The phrase start is already a boundary; moving this entry there would list the same
        // place twice.
        if (FindBoundary(context, sx) >= 0)
            return 0;
        // Neither the stretch before the antecedent nor the one after it forms a clause, so a
        // boundary there would separate nothing.
        if (SpanFormsClause(context, s.pItem, x) == 0 && s.a + 1 < context.clauses.boundaryCount &&
            SpanFormsClause(context, x, s.nItem) == 0)
            return 0;
        Entry(context, s.a) = e;
    }
    if (Cls(context, x) != 'o' || Code(context, x, 11) == '@')
        return 1;
    // From here the antecedent takes the place of r. Its group is set first because the test below
    // reads the end of that group; r itself changes only when the steps go on.
    s.gR = gx;
    if ((!Que(context, x) && Cls(context, End(context, s.gR)) != 'o') ||
        !Has(context, s.v, Reading::V))
        return 0;
    s.r = x;
    s.fromAntecedent = true;
    return -1;
}

// Step D: r as the direct object of the clause verb or of an infinitive under it.
void QueAsDirectObject(TranslationContext &context, Validation &s) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t r = s.r;
    const std::int16_t n = s.nItem;
    if (s.v <= 0 || !Que(context, r))
        return;
    // The infinitive under the verb counts only if it ends after r and no later than the next
    // entry, and can itself take r as its object.
    const auto objectOfInfinitive = [&](std::int16_t verb) {
        const std::int16_t i = FindInfinitiveComplement(context, verb, n);
        const std::int16_t ei = End(context, i);
        return i >= 1 && r < ei && ei <= n && CanBeDirectObject(context, r, ei) != 0;
    };
    if (CanBeDirectObject(context, r, s.v) == 0 && !objectOfInfinitive(s.v))
        return;
    std::int16_t verb = s.v;
    // Walks down the infinitives under the verb. It stops at a verb that can take r and has no
    // further infinitive, or only one behind a preposition. The step is taken only when the
    // infinitive ends to the right of the current verb, so the walk cannot circle.
    for (int guard = 0; guard < kMaxChainSteps; ++guard) {
        const std::int16_t i = FindInfinitiveComplement(context, verb, n);
        if (CanBeDirectObject(context, r, verb) != 0 &&
            (i < 1 || Has(context, PrepositionPhraseStart(context, End(context, i)), Reading::P)))
            break;
        if (i < 1 || End(context, i) <= verb)
            break;
        verb = End(context, i);
    }
    // The verb reached becomes the object verb. The chain may have ended merely because no
    // infinitive was left, so whether r can be its object is asked once more.
    s.w = verb;
    s.tw = Tense(context, s.w);
    s.gv = Grp(context, s.w);
    s.o = CanBeDirectObject(context, r, s.w) != 0;
    if (s.o) {
        // A rival object of w between the entry and N.
        const std::int16_t subjectEnd = End(
            context, FindSubjectGroupInRange(context, s.w, syntax::PhraseStart(context, s.w), n));
        for (std::int16_t k = 0; k < w.nominalCandidates.count; ++k) {
            const std::int16_t e = w.nominalCandidates.elements[static_cast<std::size_t>(k)];
            // A rival must stand after w and up to n, be able to be its object, lead back to w as
            // its verb, and be neither a time expression nor w's subject.
            if (e < Entry(context, s.a) || e > n || e <= s.w ||
                CanBeDirectObject(context, e, s.w) == 0 || IsTimeExpression(context, e) != 0 ||
                End(context, FindVerbOfPronoun(context, n, r, e)) != s.w || e == subjectEnd)
                continue;
            if ((CodeIn(context, s.w, 13, "fk") && IsPersonItem(context, e) != 0) ||
                (In(w.predicateCandidates, s.w) &&
                 End(context, FindSubjectGroupBeforeVerb(context, s.w)) == e))
                continue;
            // A rival without an earlier conjunct takes the object role from r, and so does one
            // starting after r when the group before it does not end in a conjunction. The first
            // rival to get this far decides; later ones are not looked at.
            const std::int16_t gn = Grp(context, e);
            const std::int16_t prev = FindPreviousConjunct(context, gn, r);
            if (prev < 1 || prev == gn ||
                (r < Start(context, gn) && !Has(context, End(context, P16(gn - 1)), Reading::C)))
                s.o = false;
            break;
        }
    }
    // The infinitive is sought twice, up to the end of w's own clause and up to n. If both
    // searches find one and the second has no preposition, r is not counted as the object of w.
    const std::int16_t cw = ClauseOfItem(context, s.w);
    const std::int16_t inClause = FindInfinitiveComplement(context, s.w, BoundaryAt(context, cw));
    const std::int16_t toN = FindInfinitiveComplement(context, s.w, n);
    if (inClause > 0 && toN > 0 &&
        !Has(context, PrepositionPhraseStart(context, End(context, toN)), Reading::P))
        s.o = false;
    if ((Code(context, s.v, 16) != '0' || Que(context, n)) && Tense(context, s.v) == 6)
        s.o = false;
}

// Step E: the verb before the entry; "only" for ne ... que. 1 keeps at once, -1 goes on.
int PrecedingVerb(TranslationContext &context, Validation &s) {
    const std::int16_t r = s.r;
    s.pg = FindPrecedingVerbGroup(context, s.pItem, r);
    s.p = s.pg > 0 ? End(context, s.pg) : std::int16_t{-1};
    // Descends from the preceding verb into its infinitives, keeping p and its group pg in step.
    // An infinitive that does not end further right, or that stands behind a preposition, ends the
    // descent.
    for (int guard = 0; guard < kMaxChainSteps && s.p > 0; ++guard) {
        if (Code(context, s.p, 1) == 0xE2 || Code(context, s.p, 6) != 'y')
            break;
        const std::int16_t i = FindInfinitiveComplement(context, s.p, r);
        if (i < 1 || End(context, i) <= s.p ||
            Has(context, PrepositionPhraseStart(context, End(context, i)), Reading::P))
            break;
        s.p = End(context, i);
        s.pg = i;
    }
    const auto negated = [&](std::int16_t g) {
        return g >= 1 && Code(context, FindGroupVerb(context, g), 27) == 'N';
    };
    // ne ... que: the governing verb negated gives "only".
    std::int16_t q = negated(s.pg) ? s.pg : FindGoverningGroup(context, s.p);
    // The verb to test for negation is sought in order: p's own group, the group governing p, the
    // first conjunct of p or the governor of that conjunct, and finally p's own group again.
    if (q < 1) {
        const std::int16_t f = FindFirstConjunct(context, s.p, r, 0);
        if (f > 0 && f != s.pg)
            q = negated(f) ? f : FindGoverningGroup(context, End(context, f));
        if (q < 1)
            q = s.pg;
    }
    // "Only" needs a negated verb or no verb at all, and r must be the very item that the search
    // for a negation or que-word returns. The two tests of code 11 keep it off words already
    // marked otherwise.
    if ((q < 1 || (Has(context, End(context, q), Reading::V) && negated(q))) &&
        Code(context, r, 11) != '@' && !(Code(context, r, 11) == 'S' && s.fromAntecedent) &&
        FindNegationOrQueItem(context, s.pItem, r, s.pg) == r)
        AddOnlyVariant(context, r);
    if (s.p > 0) {
        const std::int16_t i = FindInfinitiveComplement(context, s.p, s.nItem);
        // p is given up when it cannot take r and its code 6 does not allow a que-clause, when it
        // has the clitic 'b', when it has an infinitive without a preposition, or when it is
        // negated without code 2 being 'x'.
        bool drop = (CanBeDirectObject(context, r, s.p) == 0 && !CodeIn(context, s.p, 6, "cCob")) ||
                    HasCliticPronoun(context, s.p, 'b') != 0 ||
                    (i > 0 &&
                     !Has(context, PrepositionPhraseStart(context, End(context, i)), Reading::P)) ||
                    (negated(s.pg) && Code(context, s.p, 2) != 'x');
        if (!drop) {
            const std::int16_t neighbour = End(context, FindMarkedNeighbourGroup(context, s.p));
            const std::int16_t subject =
                End(context, FindSubjectGroupInRange(context, s.p, s.pItem, r));
            const PositionSet &set = context.clauses.nominalCandidates;
            // A nominal between p and r that can be p's object already fills that place, unless it
            // is p's marked neighbour or its subject.
            for (std::int16_t k = 0; k < set.count && !drop; ++k) {
                const std::int16_t e = set.elements[static_cast<std::size_t>(k)];
                drop = e > s.p && e < r && CanBeDirectObject(context, e, s.p) != 0 &&
                       e != neighbour && e != subject;
            }
        }
        if (drop)
            s.p = -1;
    }
    // r becomes the object of the preceding verb, recorded on both items. It cannot be the object
    // of w as well, so o is cleared. WalkAntecedents reads the 'D' in code 11 and then skips the
    // time, place and comparison rules.
    if (s.p > 0 && (CodeIn(context, s.p, 6, "cCob") || Code(context, s.p, 16) == '0') &&
        CanBeDirectObject(context, r, s.p) != 0 && !HasMarkedVariant(context, r, "\xAA")) {
        SetCode(context, r, 11, 'D');
        SetCode(context, s.p, 17, '!');
        SetCode(context, s.p, 19, 'Q');
        s.o = false;
    }
    // After an adverb of this kind and without a preceding verb no antecedent is needed, and the
    // entry stays without a walk.
    if (s.p < 1 && IsAdverbKindV(context, s.pItem) != 0)
        return 1;
    return -1;
}

// Step F1: the jump left over insertions that r does not stand in.
void JumpOverInsertions(TranslationContext &context, Validation &s) {
    for (int guard = 0; guard < kMaxChainSteps && s.g >= s.gP; ++guard) {
        const std::int16_t eg = End(context, s.g);
        // The group and r stand on the same level, so there is nothing to jump over.
        if (AreInSameParenthetical(context, eg, s.r, 0, 0, 1) != 0)
            return;
        const std::int16_t before = s.g;
        // An even number of commas up to r, or no comma on the left, means that commas do not
        // enclose the group; the start of an enclosing parenthesis is tried instead. If it is in
        // group 5, the walk goes on at group 4.
        if (HasOddCommasBetween(context, eg, s.r) == 0 || FindLeftComma(context, eg, 1, 0, 0) < 1) {
            const std::int16_t ps = FindParentheticalStart(context, eg, 0, 0);
            if (ps < 1)
                return;
            s.g = P16(Grp(context, ps) - 1);
        } else {
            const std::int16_t rc = FindRightComma(context, eg, 0, 0, 0);
            const std::int16_t lc = FindLeftComma(context, eg, 0, 0, 0);
            // An insertion closed by a comma before r and headed by an adverbial is skipped whole,
            // and the jump ends there.
            if (IsBetweenCommas(context, eg, 0, 0, 0) != 0 && rc > 0 && rc < s.r && lc > 1 &&
                IsAdverbialHead(
                    context, FindClauseHeadGroup(context, Start(context, Grp(context, lc)), rc))) {
                s.g = P16(Grp(context, lc) - 1);
                return;
            }
            // Otherwise the jump goes to the group before the left comma. If the stretch opened by
            // the next comma further left has a head that is not adverbial, it may hold the
            // antecedent and the jump stops.
            s.g = P16(Grp(context, FindLeftComma(context, eg, 1, 0, 0)) - 1);
            const std::int16_t k = Grp(context, FindLeftComma(context, End(context, s.g), 1, 0, 0));
            if (k > s.gP) {
                const std::int16_t h =
                    FindClauseHeadGroup(context, Start(context, k), End(context, P16(s.g + 1)));
                if (h > 0 && !IsAdverbialHead(context, h))
                    return;
            }
        }
        // Without progress to the left the same group would be examined again until the guard runs
        // out.
        if (s.g >= before)
            return;
    }
}

// Step G1: a relative coordinated with an earlier one takes over its renderings. 1 keeps.
int CoordinatedRelative(TranslationContext &context, Validation &s) {
    const std::int16_t r = s.r;
    // Moves g to the first group of a run of commas and conjunctions. With a noun in group 5, a
    // comma in 6 and "et" in 7, g goes from 7 to 6.
    while (s.g - 1 >= s.gP && CodeIn(context, End(context, P16(s.g - 1)), 0, "c,"))
        --s.g;
    const auto isRelative = [&](std::int16_t d) {
        return d >= 1 && (CodeIn(context, d, 0, "oj") || Que(context, d)) &&
               IsJItemOfKindA(context, d) == 0;
    };
    std::int16_t chosen = -1;
    std::int16_t chosenEntry = -1;
    std::int16_t sameClass = -1;
    std::int16_t sameClassEntry = -1;
    std::int16_t nearest = -1;
    std::int16_t nearestEntry = -1;
    // Looks back from the nearest earlier entry. The first relative of the same class that also
    // matches in function is chosen; failing that, the nearest of the same class, and then the
    // nearest of either kind.
    for (std::int16_t e = P16(s.a - 1); e >= 0 && chosen < 0; --e) {
        const std::int16_t d = BoundaryAt(context, e);
        if (!isRelative(d))
            continue;
        if (nearest < 0) {
            nearest = d;
            nearestEntry = e;
        }
        if (Cls(context, d) != Cls(context, r))
            continue;
        if (sameClass < 0) {
            sameClass = d;
            sameClassEntry = e;
        }
        const bool subordinators = IsSubordinatorKindQ(context, d) != 0 &&
                                   IsSubordinatorKindQ(context, r) != 0 &&
                                   (s.w < 1 || AreItemsInAgreement(context, d, s.w) != 0);
        const bool queObject =
            Que(context, d) && (s.w < 1 || CanBeDirectObject(context, d, s.w) != 0);
        if (subordinators || queObject || Code(context, d, 4) == Code(context, r, 4)) {
            chosen = d;
            chosenEntry = e;
        }
    }
    if (chosen < 0) {
        chosen = sameClass >= 0 ? sameClass : nearest;
        chosenEntry = sameClass >= 0 ? sameClassEntry : nearestEntry;
    }
    const std::int16_t d = chosen;
    const std::int16_t eg = End(context, s.g);
    if (d > 0 && AreInSameParenthetical(context, d, r, 0, 0, 0) != 0) {
        // d and r count as coordinated when they are not on one level by themselves, when a
        // conjunction stands at g, or when g is a comma with a conjunction next to it.
        const bool level =
            AreInSameParenthetical(context, d, r, 0, 0, 1) == 0 || Has(context, eg, Reading::C) ||
            (Cls(context, eg) == ',' &&
             ((Has(context, End(context, P16(s.g - 1)), Reading::C) && Grp(context, d) < s.g - 1) ||
              (s.g + 1 < s.gR && Has(context, End(context, P16(s.g + 1)), Reading::C))));
        const std::int16_t prev = FindPreviousConjunct(context, P16(s.g + 1), d);
        if (level && (s.gR == s.g + 1 || prev < 1 || prev == s.g + 1) &&
            CanCoordinate(context, d, r) != 0) {
            // A que-word does not take over the variants of a word read as J whose code 7 is not
            // 'q', unless that word is the entry directly before.
            const bool blocked = Que(context, r) && Has(context, d, Reading::J) &&
                                 Code(context, d, 7) != 'q' && chosenEntry != s.a - 1;
            if (!blocked) {
                if (Has(context, d, Reading::M)) {
                    RenderTaggedRelative(context, r, d);
                    fexlat::CopyVariants(context, r, d);
                    return 1;
                }
                if (Code(context, d, 11) != '@') {
                    fexlat::CopyVariants(context, r, d);
                    return 1;
                }
            }
        }
    }
    // No earlier relative was taken over, yet a conjunction stands before r: a que-word or
    // subordinator is then rendered as "what", and the walk goes on.
    if (Has(context, eg, Reading::C) && (Que(context, r) || IsSubordinatorKindQ(context, r) != 0 ||
                                         IsSubordinatorKindU(context, r) != 0))
        RenderGroupWhat(context, s.gR);
    return -1;
}

// Step G2: a pronoun antecedent right before the relative. 1 keeps.
int PronounAntecedent(TranslationContext &context, Validation &s, std::int16_t x) {
    const std::int16_t r = s.r;
    if (!CodeIn(context, x, 4, "1ejh\xE2") || s.g != s.gR - 1)
        return -1;
    // Goes left over pronoun groups that agree with x, so that the rendering can start at the
    // first of the row. Except for kind 'j', the renderings below are tried only if this moved
    // nowhere.
    std::int16_t k = s.g;
    while (k - 1 >= s.gP && Cls(context, End(context, P16(k - 1))) == 'm' &&
           AgreesAndIsKindFH(context, End(context, P16(k - 1)), x) != 0)
        --k;
    const std::int16_t y = End(context, k);
    const unsigned char kind = Code(context, x, 4);
    // Each rendering is tied to one kind, so at most one of these calls runs, and its non-zero
    // answer means that it changed the words. Kind '1' passes the first test but has no rendering
    // here and returns -1.
    const bool accepted = (k == s.g && kind == 'h' && RenderOtherThan(context, y, r) != 0) ||
                          (k == s.g && kind == 0xE2 && RenderAsWho(context, y, r) != 0) ||
                          (k == s.g && kind == 'e' && RenderTheOneThat(context, y, r) != 0) ||
                          (kind == 'j' && (Code(context, y, 4) == '1' || k == s.g) &&
                           RenderWhatThatWho(context, y, s.gR) != 0);
    if (!accepted)
        return -1;
    // Behind a preposition the pronoun is complete as rendered, and r is not entered as subject or
    // object.
    if (Has(context, Start(context, s.g), Reading::P))
        return 1;
    if (CanBeSubject(context, r, -1) != 0)
        AddSubject(context, r);
    if (CanBeDirectObject(context, r, -1) != 0)
        AddDirectObject(context, r);
    if (CodeIn(context, r, 11, "DS"))
        SetCode(context, r, 11, ' ');
    return 1;
}

// Step G3: a noun antecedent (and the noun before a de-complement).
void NounAntecedent(TranslationContext &context, Validation &s, std::int16_t x) {
    const std::int16_t r = s.r;
    const auto letter = [&](std::int16_t item) -> unsigned char {
        return CodeIn(context, item, 0, "mo") ? 'm' : 'n';
    };
    // A que-word or a subordinator of kind Q accepts the noun without an agreement check; any
    // other relative has to agree with it.
    const bool direct = Que(context, r) || IsSubordinatorKindQ(context, r) != 0;
    if (direct || CheckAgreement(context, r, 'm', x, letter(x), 0) != 0) {
        s.a1 = x;
        s.f1 = true;
        const std::int16_t before = End(context, P16(s.g - 1));
        const std::int16_t sg = Start(context, s.g);
        // In "le livre de l'homme que" the walk stands on "l'homme", which becomes a1. Its group
        // opens with "de" and a noun precedes, so "livre" becomes a2, and the choice is left to
        // ConfirmAntecedent.
        if (s.g > s.gP && CodeIn(context, before, 0, "nmst\xAF") && Cls(context, sg) == 'p' &&
            Code(context, sg, 4) == 'd' &&
            (Que(context, r) || CheckAgreement(context, r, 'm', before, letter(before), 0) != 0)) {
            s.a2 = before;
            s.f2 = true;
        }
    } else {
        s.a1 = s.a2 = -1;
        s.f1 = s.f2 = false;
    }
}

// Step H5, the verbs of the chain: "only", or "that" for a subjunctive clause. 0/1 a result.
int ChainVerb(TranslationContext &context, Validation &s, std::int16_t gc) {
    const std::int16_t r = s.r;
    const std::int16_t c = s.c;
    std::int16_t u = gc;
    // If the group is not negated itself and c has form kind 0, the negation is looked for on the
    // governing group.
    if (Code(context, FindGroupVerb(context, gc), 27) != 'N' && FormKind(context, c) == 0)
        u = FindGoverningGroup(context, c);
    if (Code(context, FindGroupVerb(context, u), 27) == 'N' &&
        FindNegationOrQueItem(context, s.pItem, r, u) == r) {
        // "only" may already have come with the verb before the entry (code[24] 'W'): it is
        // rendered once.
        if (Code(context, r, 24) != 'W')
            AddOnlyVariant(context, r);
        // r is recast as an adverb here, so the later steps no longer see a relative.
        SetCode(context, r, 0, 'd');
        SetCode(context, r, 1, 'Q');
        SetCode(context, r, 3, 'c');
        SetCode(context, r, 5, 'b');
        const std::int16_t next = End(context, P16(s.gR + 1));
        if (s.gR < context.groups.count && Has(context, next, Reading::M) &&
            CodeIn(context, next, 5, "fg"))
            SetCode(context, next, 5, 'j');
        // "Only" leaves a boundary just where a subject and a verb follow r; before a mere phrase
        // the answer is 0.
        return StartsWithSubjectAndVerb(context, r, s.nItem) != 0 ? 1 : 0;
    }
    if (s.w > 0 && FindGroupVerb(context, gc) > 0 && s.tw >= 6 && s.tw <= 9 &&
        (CodeIn(context, c, 6, "cCob") ||
         (Code(context, c, 1) == 0xE2 && Code(context, c, 8) != '0')))
        RenderThatForClause(context, s.gv, s.gR, 0);
    return -1;
}

// Step H5, a comparison on the chain item's group (adjectives, participles, verbs). -1 goes
// on, 0 or 1 is the result.
int ChainComparison(TranslationContext &context, Validation &s, std::int16_t gc) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t r = s.r;
    const std::int16_t c = s.c;
    if (!Marked(context, gc))
        return -1;
    RenderThan(context, r, gc);
    SetCode(context, r, 0, 'c');
    const std::int16_t k = s.gR < context.groups.count
                               ? FindPreviousConjunct(context, P16(s.gR + 1), s.pItem)
                               : std::int16_t{0};
    // q true keeps r as the comparison word of class 'c'; q false makes it class 'j'. It can turn
    // false only with tense class 6, and only if c is neither a verb on r's level nor an adverb
    // that passes adverbQ.
    bool q = true;
    if (s.a >= w.boundaryCount - 1 || k < 1 || k == s.gR + 1) {
        if (FindNextConjunct(context, gc, s.nItem) <= gc &&
            ((SpanFormsClause(context, r, s.nItem) != 0 &&
              SpanFormsClause(context, s.pItem, r) != 0) ||
             (s.p > 0 && Code(context, c, 23) == '+'))) {
            const bool level = AreInSameParenthetical(context, c, r, 0, 0, 1) != 0;
            const std::int16_t before = End(context, P16(gc - 1));
            const bool verbBefore = In(w.predicateCandidates, before) ||
                                    FindGoverningPredicateCandidateGroup(context, before) > 0;
            const bool adverbQ = Has(context, c, Reading::D) &&
                                 (Code(context, c, 23) == '+' || CodeIn(context, c, 5, "ze")) &&
                                 level && verbBefore;
            q = (Has(context, c, Reading::V) && level) || adverbQ || s.tw != 6;
        }
    }
    if (q) {
        SetCode(context, r, 1, 'Q');
        ChooseComparisonVariants(context, r);
        // As a comparison word r stays a boundary only if a whole clause follows it up to the next
        // entry.
        return SpanFormsClause(context, r, s.nItem) != 0 ? 1 : 0;
    }
    SetCode(context, r, 0, 'j');
    SetCode(context, r, 1, 'c');
    SetCode(context, r, 10, 'c');
    const std::int16_t next = End(context, P16(s.gR + 1));
    const std::int16_t ec = End(context, gc);
    // A compared adverb directly before r and a pronoun-like or suitable noun directly after it
    // are linked by "than". If the link succeeds there is no clause to open, and the answer is 0.
    if (s.gR < Grp(context, w.segmentEnd) && s.gR == gc + 1 && Has(context, ec, Reading::D) &&
        Code(context, ec, 3) == 'e' && In(w.nominalCandidates, next) &&
        (Has(context, next, Reading::H) || Code(context, next, 27) == 'h' ||
         (Has(context, next, Reading::N) && CodeIn(context, next, 6, "y1"))) &&
        LinkCorrelativeQue(context, Start(context, gc), next, '0', vocab32::CWideString(u"than")) !=
            0)
        return 0;
    return 1;
}

// Step H5: the chain from the item before the relative through adverbs and verbs. -1 goes on,
// 0 or 1 is the result.
int RunChain(TranslationContext &context, Validation &s) {
    ClauseWorkspace &w = context.clauses;
    const std::int16_t r = s.r;
    const std::int16_t eg = End(context, s.g);
    // An ambiguous item that can be an adverb is fixed as one first, because the chain below
    // decides by its class and codes.
    if (IsAmbiguous(context, eg) != 0 && Has(context, eg, Reading::D))
        KeepReadingD(context, eg);
    // Moves c to the end of the group g has reached. It answers false when c is already there: no
    // step has moved g, and another round would repeat the last one.
    const auto goOn = [&]() {
        const std::int16_t next = End(context, s.g);
        if (next == s.c)
            return false;
        s.c = next;
        return true;
    };
    for (int guard = 0; guard < kMaxChainSteps && s.c > 0; ++guard) {
        const std::int16_t c = s.c;
        const std::int16_t gc = Grp(context, c);
        const unsigned char cc = Cls(context, c);
        bool throughVerb = CodeIn(context, c, 0, "bgvy\xA3\xEE\xEF");
        if (cc == 'd' && Code(context, c, 1) == 'n') {
            // "When" is used only if r is not the object of w and the tense class lies outside 6
            // to 9; otherwise the chain tries to go on.
            if (!s.o && !(s.tw >= 6 && s.tw <= 9)) {
                ::fexlat::RenderWhen(context, r, -1);
                return -1;
            }
            if (!goOn())
                return -1;
            continue;
        }
        if (cc == 'd') {
            throughVerb = true;
            // An adverb directly before r may form a fixed pair with it. Code 23 '+' excludes this
            // and leaves the adverb to the comparison rule.
            if (Code(context, c, 23) != '+' && gc + 1 == s.gR) {
                const unsigned char kind = Code(context, c, 4);
                if (kind != 0 && InSet("fplcjn5zx", kind)) {
                    if (Marked(context, gc) &&
                        ((s.a < w.boundaryCount &&
                          FindPreviousConjunct(context, P16(s.gR + 1), s.pItem) > 0 &&
                          FindPreviousConjunct(context, P16(s.gR + 1), s.pItem) != s.gR + 1) ||
                         FindNextConjunct(context, gc, s.nItem) > gc))
                        SetCode(context, r, 1, 'Q');
                    SetCode(context, r, 0, 'j');
                    if (kind == 'c')
                        AlwaysAccept(context, c);
                    else
                        RenderConjunctionPair(context, c, r);
                    const std::int16_t before = End(context, P16(s.g - 1));
                    // Nothing before the adverb can matter any more: it opens the span, follows a
                    // comma, bracket or quote, or r is already marked as a comparison.
                    if (s.g <= s.gP || Cls(context, before) == ',' ||
                        IsBracketOrQuoteChar(context, Cls(context, before)) != 0 ||
                        Code(context, r, 1) == 'Q')
                        return 1;
                    // For these kinds the chain continues with the item before the adverb, which
                    // may hold the negation or comparison.
                    if (InSet("cjpxz", kind)) {
                        --s.g;
                        s.c = End(context, s.g);
                    }
                } else if (End(context, s.g) != c) {
                    s.c = End(context, s.g);
                } else if (s.g > s.gP) {
                    // g has to move here, since goOn finds a new item only when the group has
                    // changed.
                    --s.g;
                }
            }
        }
        if (throughVerb) {
            // Uses s.c rather than c, because the adverb branch may have moved the chain to the
            // item before.
            const int verbResult = ChainVerb(context, s, Grp(context, s.c));
            if (verbResult >= 0)
                return verbResult;
        }
        if (throughVerb || CodeIn(context, s.c, 0, "aes")) {
            const int result = ChainComparison(context, s, Grp(context, s.c));
            if (result >= 0)
                return result;
            if (!goOn())
                return -1;
            continue;
        }
        if (CodeIn(context, c, 0, "mn\xAF")) {
            if (IsPronounKindR(context, c) != 0) {
                RenderOnlyThat(context, c, r);
                // A clause after r keeps the pronoun a pronoun and the chain goes on. Otherwise
                // the two words together act as an adverb: r gets the single literal variant "@",
                // and the answer is 0.
                if (s.g > s.gP && SpanFormsClause(context, r, s.nItem) != 0) {
                    DropReadingD(context, c);
                    if (!goOn())
                        return -1;
                    continue;
                }
                RecodeAsAdverbQ(context, r);
                KeepReadingD(context, c);
                if (feframework::Term *term = ItemAt(context, r))
                    term->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
                return 0;
            }
            if (!Has(context, c, Reading::M) && Code(context, c, 5) == 'z') {
                RenderThatForClause(context, s.gv, s.gR, 0);
                return -1;
            }
            if (Marked(context, gc)) {
                RenderThan(context, r, gc);
                SetCode(context, r, 0, 'c');
                const std::int16_t k = FindPreviousConjunct(context, P16(s.gR + 1), s.pItem);
                // Coordination, a missing verb or a tense class other than 6 marks the comparison
                // with 'Q'; only a plain clause of tense class 6 makes r class 'j'.
                if ((s.gR < context.groups.count && s.a < w.boundaryCount && k > 0) ||
                    FindNextConjunct(context, s.g, s.nItem) > 0 || s.w < 1 || s.tw != 6)
                    SetCode(context, r, 1, 'Q');
                else
                    SetCode(context, r, 0, 'j');
                ChooseComparisonVariants(context, r);
                return 1;
            }
        }
        if (!goOn())
            return -1;
    }
    return -1;
}

// Step H6: a verb reached left of the relative. -1 goes on to the agreement test, 1 keeps.
int VerbBeforeRelative(TranslationContext &context, Validation &s) {
    const std::int16_t r = s.r;
    const std::int16_t x = End(context, s.g);
    bool verb = CodeIn(context, x, 0, kVerbClasses);
    // A participle with no governing group counts as a verb when an earlier conjunct is one, as in
    // a list where only the first participle has its auxiliary. It then also serves as the
    // preceding verb if none was found.
    if (!verb && s.a > 0 && Has(context, x, Reading::E) && FindGoverningGroup(context, x) < 1) {
        const std::int16_t prev = FindPreviousConjunct(context, Grp(context, x), s.pItem);
        if (prev > 0 && CodeIn(context, End(context, prev), 0, kVerbClasses)) {
            verb = true;
            if (s.p < 1)
                s.p = x;
        }
    }
    if (!verb)
        return -1;
    const bool m = Has(context, r, Reading::M);
    if (m && !CodeIn(context, r, 11, "DISPAF") && !s.f1 && !s.f2 &&
        !HasMarkedVariant(context, r, "\xB9")) {
        RenderGroupWhat(context, s.gR);
    } else if (m && HasMarkedVariant(context, r, "\xB9")) {
        // The marked variants are kept only when the preferred variant is the first of them. Their
        // markers are removed afterwards, since they have done their work.
        if (GetPreferredVariant(context, r) == FindVariantByLeadChar(context, r, "\xB9", 0)) {
            feframework::Term *term = ItemAt(context, r);
            term->KeepVariantsWithMarker("\xB9");
            term->StripMarkers("\xB9");
        }
    } else if (Que(context, r) && !s.o && s.p > 0 && s.p <= x &&
               HasOddCommasBetween(context, s.p, x) == 0 &&
               CanBeDirectObject(context, r, s.p) != 0) {
        SetCode(context, r, 11, 'D');
        SetCode(context, s.p, 17, '!');
        SetCode(context, s.p, 19, 'Q');
        RenderThatConjunction(context, s.gR);
    }
    if (Que(context, r) && !m) {
        // Tense classes 7 and 9 are recoded to form 6. s.tw keeps the class read earlier, so the
        // "that" rule below applies only to verbs that already had class 6.
        if (CodeIn(context, s.p, 6, "ywc") && (s.tw == 7 || s.tw == 9))
            RecodeGroupVerbForm(context, s.gv, 6);
        if (FindGroupVerb(context, s.gv) > 0 && s.tw == 6)
            RenderThatForClause(context, s.gv, s.gR, Grp(context, s.p));
    }
    const std::int16_t gx = FindGoverningGroup(context, x);
    const std::int16_t ex = End(context, gx);
    // A participle or similar item without a verb or participle over it may still qualify the
    // antecedent, so a relative with reading M goes on to the agreement test.
    if ((Has(context, x, Reading::E) || ReadingFeatureV0Is1(context, x) != 0) && m &&
        !Has(context, ex, Reading::V) && !Has(context, ex, Reading::E))
        return -1;
    return 1;
}

// Step I: the antecedents confirmed by agreement with the clause verb. true when one stays.
bool ConfirmAntecedent(TranslationContext &context, Validation &s) {
    const std::int16_t r = s.r;
    const std::int16_t w = s.w;
    const auto reset = [&]() {
        s.a1 = s.a2 = -1;
        s.f1 = s.f2 = false;
    };
    // r as the subject of w: the candidate must fit the verb in number and person. Gender is
    // tested as well unless w is its group's verb without code 24 0xEE, or the group's verb is of
    // class 0xEF.
    if (w > 0 && CanBeSubject(context, r, w) != 0) {
        const std::int16_t groupVerb = FindGroupVerb(context, s.gv);
        const auto fits = [&](std::int16_t a) {
            return AreNumbersCompatible(context, w, a, ' ') != 0 &&
                   ArePersonsCompatible(context, w, a) != 0 &&
                   ((Code(context, w, 24) != 0xEE && w == groupVerb) ||
                    Cls(context, groupVerb) == 0xEF || AreGendersCompatible(context, w, a) != 0);
        };
        s.f1 = s.f1 && fits(s.a1);
        s.f2 = s.f2 && fits(s.a2);
    } else if (w > 0) {
        const std::int16_t i = FindInfinitiveComplement(context, w, s.nItem);
        const std::int16_t ei = End(context, i);
        const bool direct = CanBeDirectObject(context, r, w) != 0;
        const bool ofInfinitive =
            i >= 1 && r < ei && ei <= s.nItem && CanBeDirectObject(context, r, ei) != 0;
        if ((direct || ofInfinitive) && (!Que(context, r) || s.o)) {
            // The participle read as an adjective for the agreement test.
            const std::int16_t m = direct ? w : ei;
            // Codes 0 and 3 are changed only for the two tests and put back right after them. A
            // return added in between would leave the verb coded as an adjective.
            const unsigned char c0 = Code(context, m, 0);
            const unsigned char c3 = Code(context, m, 3);
            const unsigned char c4 = Code(context, m, 4);
            SetCode(context, m, 0, 'a');
            if (c4 != '0')
                SetCode(context, m, 3, c4);
            const auto fits = [&](std::int16_t a) {
                return AreNumbersCompatible(context, a, m, c4) != 0 &&
                       AreGendersCompatible(context, a, m) != 0;
            };
            s.f1 = s.f1 && fits(s.a1);
            s.f2 = s.f2 && fits(s.a2);
            SetCode(context, m, 0, c0);
            SetCode(context, m, 3, c3);
        } else if (Que(context, r)) {
            // A que-word that is neither subject nor settled object of w has no antecedent in this
            // group, so both candidates are dropped and the walk continues.
            reset();
            return false;
        }
    } else {
        if (Que(context, r)) {
            reset();
            return false;
        }
        if (CanBePrepositionalObject(context, r, -1) != 0) {
            // Without a verb only meaning can decide: kind Q refuses things and kind U refuses
            // persons.
            const auto fits = [&](std::int16_t a) {
                return !((IsSubordinatorKindQ(context, r) != 0 && IsThingItem(context, a) != 0) ||
                         (IsSubordinatorKindU(context, r) != 0 && IsPersonItem(context, a) != 0));
            };
            s.f1 = s.f1 && fits(s.a1);
            s.f2 = s.f2 && fits(s.a2);
        }
    }
    // When both candidates fit, one flag is cleared, so RenderRelative finds at most one
    // antecedent.
    if (s.f1 && s.f2) {
        if (ChoosePronounGroup(context, Grp(context, s.a2), Grp(context, s.a1)) ==
            Grp(context, s.a1))
            s.f2 = false;
        else
            s.f1 = false;
    }
    return s.f1 || s.f2;
}

// Step J: the relative's English rendering and its roles.
std::int16_t RenderRelative(TranslationContext &context, Validation &s) {
    ClauseWorkspace &ws = context.clauses;
    const std::int16_t r = s.r;
    feframework::Term *term = ItemAt(context, r);
    // Rendering may replace the variants, so the Term is copied first when it has the 0xAE ones,
    // and the copies are appended afterwards. If the copy could not be made, the rendered variants
    // stand alone.
    std::unique_ptr<feframework::Term> kept;
    if (Que(context, r) && term != nullptr && term->FindVariantWithMarker("\xAE") != 0)
        kept = syntax::BackupOf(*term);
    std::int16_t o = -1;
    if (s.f1 && s.a1 > 0 && IsAmbiguous(context, s.a1) == 0)
        o = s.a1;
    else if (s.f2 && s.a2 > 0 && IsAmbiguous(context, s.a2) == 0)
        o = s.a2;
    // A person gives "who" and a thing "that" or "which". An antecedent that is neither, or that
    // is still ambiguous, leaves the choice to the tagged rendering, or to reading M if r has it.
    if (o > 0) {
        if (IsPersonItem(context, o) != 0)
            RenderRelativeWho(context, r, o);
        else if (IsThingItem(context, o) != 0)
            RenderRelativeThatWhich(context, r, o);
        else if (Has(context, r, Reading::M))
            KeepReadingM(context, r);
        else
            RenderTaggedRelative(context, r, o);
    } else if (!Has(context, r, Reading::M)) {
        RenderTaggedRelative(context, r, -1);
    }
    if (Que(context, r))
        AddDirectObject(context, r);
    else if (CanBeSubject(context, r, -1) != 0 || CanBeDirectObject(context, r, -1) != 0)
        AddNominalCandidate(context, r);
    if (kept != nullptr) {
        // The Term is looked up again instead of using the earlier pointer, since the calls in
        // between may have put another one in its place.
        if (feframework::Term *now = ItemAt(context, r))
            now->AppendCopiesOf(*kept);
        kept.reset();
    }
    if (IsPronounAfterPreposition(context, r) == 0)
        return 1;
    const std::int16_t sR = Start(context, s.gR);
    const std::int16_t w = s.w;
    const std::int16_t y = End(context, P16(s.gR - 1));
    // A relative opened by "de", as a preposition or within the word itself, can depend on the
    // noun before it, as in "le frère de qui". That noun may then belong inside the clause.
    const bool opened = (Cls(context, sR) == 'p' && Code(context, sR, 4) == 'd') ||
                        (sR == End(context, s.gR) && Code(context, sR, 7) == 'd');
    if (!opened || s.gR < 2 || !CodeIn(context, y, 0, "nmsh") ||
        (w > 0 && FindVerbGoverningComplement(context, w, r) != 0 &&
         FindVerbGoverningComplement(context, w, y) == 0) ||
        s.a + 1 >= ws.boundaryCount)
        return 1;
    // The noun y joins the clause if it can be the subject, object or complement of w or, without
    // a verb, if it follows a preposition.
    const bool fits =
        (w < 1 && IsPronounAfterPreposition(context, y) != 0) ||
        (w > 0 &&
         ((SpanFormsClause(context, r, s.nItem) == 0 && CanBeSubject(context, y, w) != 0) ||
          CanBeDirectObject(context, y, w) != 0 ||
          FindVerbGoverningComplement(context, w, y) != 0));
    if (!fits)
        return 1;
    // Moves the boundary left to the start of y's phrase, or to y itself when no phrase start is
    // found.
    Entry(context, s.a) = syntax::PhraseStart(context, y) > 0 ? syntax::PhraseStart(context, y) : y;
    // y is entered as direct or indirect object of w unless it is already a subject. 'O' does not
    // overwrite an 'O' or 'V' already in code 2.
    if (w > 0 && !In(ws.subjects, y) && Code(context, y, 11) != 'S') {
        if (CanBeDirectObject(context, y, -1) != 0) {
            AddDirectObject(context, y);
            if (!CodeIn(context, w, 2, "OV"))
                SetCode(context, w, 2, 'O');
        } else if (FindVerbGoverningComplement(context, w, y) != 0) {
            AddIndirectObject(context, y);
            SetCode(context, w, 2, 'V');
        }
    }
    return 1;
}

// Steps F to J: the walk left from the relative.
std::int16_t WalkAntecedents(TranslationContext &context, Validation &s) {
    s.g = P16(s.gR - 1);
    s.a1 = s.a2 = s.c = -1;
    s.f1 = s.f2 = false;
    for (int guard = 0; guard < kMaxChainSteps && s.g >= s.gP; ++guard) {
        // Another que-word on the left ends the search, and the entry is kept as it is.
        if (Que(context, End(context, s.g)))
            return 1;
        JumpOverInsertions(context, s);
        if (s.g < s.gP || s.g < 1)
            break;
        // Remembered because the chain can move g in either direction; the end of the loop needs
        // the group where this round began.
        const std::int16_t examined = s.g;
        const std::int16_t x = End(context, s.g);
        const unsigned char cx = Cls(context, x);
        // A comma or conjunction points to a coordinated relative only when it stands directly
        // before r; further left it is passed over.
        if ((cx == ',' || cx == 'c') && s.g >= s.gR - 1) {
            if (CoordinatedRelative(context, s) == 1)
                return 1;
        } else if (cx == 'm' || cx == 'o') {
            if (PronounAntecedent(context, s, x) == 1)
                return 1;
            NounAntecedent(context, s, x);
        } else if (cx != 0 && (InSet("nst\xAF", cx) || (cx == 'd' && Code(context, x, 1) == 'n'))) {
            NounAntecedent(context, s, x);
        } else if (cx == 'p' && Que(context, s.r) && Code(context, x, 1) == 'V') {
            return 0;
        }
        // H: time, place and comparison.
        const std::int16_t ex = End(context, s.g);
        // Only a que-word not yet claimed as an object, at most three groups from g, can mean
        // "when", "where" or "than". The first two need the noun directly before r.
        if (Que(context, s.r) && !In(context.clauses.directObjects, s.r) &&
            Code(context, s.r, 11) != 'D' && s.gR - s.g <= 3) {
            if ((s.p < 1 || HasOddCommasBetween(context, s.p, ex) != 0) && s.g == s.gR - 1 &&
                (IsTimeExpression(context, ex) != 0 ||
                 (Has(context, ex, Reading::N) && Code(context, ex, 6) == 'q'))) {
                ::fexlat::RenderWhen(context, s.r, s.o ? ex : std::int16_t{-1});
                if (!s.o)
                    SetCode(context, s.r, 3, 'v');
            } else if (Has(context, ex, Reading::N) && s.g == s.gR - 1 &&
                       IsPlaceNoun(context, ex) != 0) {
                ::fexlat::RenderWhere(context, s.r, s.o ? ex : std::int16_t{-1});
                if (!s.o)
                    SetCode(context, s.r, 3, 'e');
            } else if ((CodeIn(context, ex, 0, "n\xAFm") || IsTimeExpression(context, ex) != 0 ||
                        (s.w == -1 &&
                         (Has(context, ex, Reading::A) || Has(context, ex, Reading::E) ||
                          Has(context, ex, Reading::S) || Has(context, ex, Reading::N)))) &&
                       Marked(context, s.g)) {
                return RenderComparison(context, s, s.g);
            }
        }
        // An antecedent that can itself be the object of the preceding verb fills that place, so p
        // no longer competes for r.
        if (s.p > 0 && ((s.f2 && CanBeDirectObject(context, s.a2, s.p) != 0) ||
                        (s.f1 && CanBeDirectObject(context, s.a1, s.p) != 0)))
            s.p = -1;
        const std::int16_t eg = End(context, s.g);
        if (CodeIn(context, eg, 0, kVerbClasses) && FormKind(context, eg) == 0) {
            const std::int16_t governing = FindGoverningPredicateCandidateGroup(context, eg);
            if (Marked(context, governing)) {
                // The chain starts at this verb while g already stands on the marked group
                // governing it, so the comparison there is reached at the next step.
                s.c = eg;
                s.g = governing;
            }
        }
        if (s.c == -1) {
            s.c = End(context, s.g);
            // With two candidates the chain starts at the nearer one and finds the noun before the
            // de-complement next.
            if (s.f1 && s.f2)
                s.g = Grp(context, s.a2);
        }
        // The chain is skipped when a different preceding verb, with no clitic 'b' and an even
        // number of commas in between, can already account for r and the walk has left the group
        // next to it.
        const bool chainSkipped = s.p > 0 && s.p != s.c &&
                                  HasOddCommasBetween(context, s.p, End(context, s.g)) == 0 &&
                                  CodeIn(context, s.p, 16, "0P") &&
                                  HasCliticPronoun(context, s.p, 'b') == 0 && s.g != s.gR - 1;
        if (!chainSkipped) {
            const int result = RunChain(context, s);
            if (result >= 0)
                return static_cast<std::int16_t>(result);
        }
        if (VerbBeforeRelative(context, s) == 1)
            return 1;
        if (ConfirmAntecedent(context, s))
            return RenderRelative(context, s);
        // Starts from whichever is further left, so each round moves on. Having begun at 9 with g
        // now at 10, the next round is at 8; with g at 7 it is at 6.
        const std::int16_t from = s.g < examined ? s.g : examined;
        s.g = P16(from - 1);
        s.c = -1;
    }
    // No antecedent was found back to the previous boundary; the entry stays.
    return 1;
}

} // namespace

std::int16_t ValidateClauseBoundary(TranslationContext &context, std::int16_t entry) {
    ClauseWorkspace &w = context.clauses;
    // The first and last entries have a neighbour on one side only, so they are kept without a
    // test. The reads of entry - 1 and entry + 1 below rely on this.
    if (entry <= 0 || entry >= w.boundaryCount - 1)
        return 1;
    Validation s;
    s.a = entry;
    s.r = BoundaryAt(context, entry);
    s.pItem = BoundaryAt(context, entry - 1);
    s.nItem = BoundaryAt(context, entry + 1);
    if (ItemAt(context, s.r) == nullptr)
        return 1;
    // A. Entries that are no relatives only settle a que-word reading.
    if (Cls(context, s.r) != 'o' && !Que(context, s.r)) {
        if (Has(context, s.r, Reading::J) && IsAmbiguous(context, s.r) != 0)
            KeepReadingJ(context, s.r);
        return 1;
    }
    s.gP = Grp(context, s.pItem);
    s.gR = Grp(context, s.r);
    FindClauseVerb(context, s);
    s.tw = Tense(context, s.w);
    // Has to run before steps D and E: it can replace r and gR, and both steps work on the new
    // values.
    const int antecedent = AntecedentOfSubjunctive(context, s);
    if (antecedent >= 0)
        return static_cast<std::int16_t>(antecedent);
    QueAsDirectObject(context, s);
    // Read again because step D may have moved w from the clause verb down to an infinitive.
    s.tw = Tense(context, s.w);
    if (PrecedingVerb(context, s) == 1)
        return 1;
    return WalkAntecedents(context, s);
}

} // namespace fexlat::clauses
