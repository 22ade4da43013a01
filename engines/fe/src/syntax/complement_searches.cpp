/*
 * Walks the group table from a verb, item or group and judges each group by the code characters
 * and readings of its first and end items, to find complements, adverbs and marks. The searches go
 * left to right and stop at the first group that settles or blocks the answer, so the order of the
 * tests inside a loop is part of the result. FindLastInfinitiveComplement chains
 * FindInfinitiveComplement, which leaves the final word on a found infinitive to AcceptInfinitive.
 * Not everything here is a plain query: accepting an infinitive narrows its readings, and
 * LinkAuxiliaryAndParticiple and RecodeAsArticle rewrite code characters that later tests read.
 */
#include "syntax/complement_searches.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/coordination.h"
#include "syntax/finder_keeps.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/negated_determiners.h"

#include "feframework/word_items.h"

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using syntax::Has;
using syntax::PhraseStart;

// Class characters compared with code[0]. In the infinitive walk such a class counts as an
// infinitive with '0' at code[3]; otherwise, unless the ambiguous case accepts it, it ends the
// walk.
constexpr char kVerbClasses[] = "v\xA3\xEE\xEF";

// Positions below 1 answer false without a call, so the end item of a missing group can be passed
// in.
bool IsTime(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsTimeExpression(context, x) != 0;
}

bool IsInfinitive(TranslationContext &context, std::int16_t x) {
    return GetVerbFormKind(context, x, Code(context, x, 3)) == 0;
}

// An item with reading K separates only with 'i' at code[4]; commas and class 'c' separate
// whatever their other characters are.
bool IsCommaOrConjunction(TranslationContext &context, std::int16_t e) {
    return CodeIn(context, e, 0, "c,") ||
           (Has(context, e, Reading::K) && Code(context, e, 4) == 'i');
}

bool HasRoleMark(TranslationContext &context, std::int16_t e) {
    return CodeIn(context, e, 11, "DISPAF");
}

// The d feature j of an item: its code at the position its d reading gives.
unsigned char DFeature(TranslationContext &context, std::int16_t x, std::int16_t j) {
    return Code(context, x, ReadingOffsetD(context, x, j));
}

// The code of x at the position a character value names; a value past the 30-character code
// names no position and reads as none.
unsigned char CodeAtValue(TranslationContext &context, std::int16_t x, unsigned char value) {
    return value < 30 ? Code(context, x, value) : static_cast<unsigned char>(0);
}

// Whether an infinitive found in the verb's insertion is the verb's complement (the steps
// after the walk).
std::int16_t AcceptInfinitive(TranslationContext &context, std::int16_t v, std::int16_t g,
                              std::int16_t k, std::int16_t o) {
    // w is the infinitive itself, the end item of g. k is the last separator the walk kept and o
    // the first possible direct object it passed, each -1 for none.
    const std::int16_t w = EndOfGroup(context, g);
    // The reading is kept before the tests below, so a later answer of 0 does not undo it.
    KeepFinderReading(context, InfinitiveReadingToKeep(context, g));
    // The condition k > v also rules out k = -1: without a separator there is nothing to
    // coordinate the two infinitives.
    if (Has(context, v, Reading::V) && IsInfinitive(context, v) && k > v) {
        const std::int16_t governing = FindGoverningGroup(context, v);
        // The infinitive may be coordinated with v or with the group that governs v; both make it
        // a sister of v's phrase and not its complement.
        if (CanCoordinate(context, w, v) != 0 ||
            (governing > 0 && CanCoordinate(context, w, EndOfGroup(context, governing)) != 0)) {
            // Coordinated infinitives ("aimer et partir") are no complements of each other.
            const std::int16_t ownVerb = FindGroupVerb(context, GroupOfItem(context, v));
            const std::int16_t itsVerb = FindGroupVerb(context, g);
            const unsigned char its1 = Code(context, itsVerb, 1);
            // Coordination rejects the infinitive when both group verbs have the same code[1], or
            // when the infinitive's is outside the listed set. 'Y' against 'Y' answers 0, while
            // 'Z' beside a 'Y' goes on to the comma tests.
            if (Code(context, ownVerb, 1) == its1 || !InSet("YZz\xC3", its1))
                return 0;
        }
    }
    const bool odd = HasOddCommasBetween(context, v, w) != 0;
    // When the comma found leftward from the infinitive is also the one found rightward from v, a
    // single comma divides them. A separator at or after that comma then cuts the infinitive off
    // from v.
    if (k != -1 && odd &&
        FindLeftComma(context, w, 0, 0, 0) == FindRightComma(context, v, 0, 0, 0) &&
        k >= FindLeftComma(context, w, 0, 0, 0))
        return 0;
    const std::int16_t ps = PhraseStart(context, w);
    // Without an odd comma, a separator directly before the infinitive's phrase rejects it: k = 7
    // with a phrase that starts at 8 answers 0, with a start at 9 the tests go on.
    if (k != -1 && !odd && ps == k + 1)
        return 0;
    const bool led = Has(context, ps, Reading::P);
    // An object between the verb and an infinitive with no leading preposition blocks the link
    // when v has an open valency.
    if (!led && o != -1 && o < ps && HasOpenValencyCode(context, v) != 0)
        return 0;
    // A leading preposition of another kind than 'a' accepts here. Kind 'a' and infinitives
    // without a preposition still have to pass the test of the group before the phrase.
    if (led && Code(context, ps, 4) != 'a')
        return g;
    const std::int16_t s = GroupOfItem(context, ps);
    const std::int16_t before = EndOfGroup(context, P16(s - 1));
    // A noun standing between v's group and the phrase could claim the infinitive for itself. If
    // the phrase follows v's group directly, has no group before it or follows something other
    // than a noun, v has no such rival.
    if ((s > 1 && s - 1 == GroupOfItem(context, v)) || s <= 1 || !Has(context, before, Reading::N))
        return g;
    // The noun is no rival when it has '0' at code[9] while v has a value of its own: code[5] for
    // readings V and E, code[9] for a noun.
    if (Code(context, before, 9) == '0' &&
        (((Has(context, v, Reading::V) || Has(context, v, Reading::E)) &&
          Code(context, v, 5) != '0') ||
         (Has(context, v, Reading::N) && Code(context, v, 9) != '0')))
        return g;
    // The governing group decides the rest. A governor other than v rejects the infinitive;
    // finding no governor accepts it.
    const std::int16_t governing = FindGoverningGroup(context, w);
    return governing > 0 && EndOfGroup(context, governing) != v ? 0 : g;
}

// The d-reading step of the adverb walk: whether g answers at once, and the candidate.
bool AdverbStep(TranslationContext &context, std::int16_t g, std::int16_t e, std::int16_t &c) {
    // The candidate c lives in the caller and survives from one adverb to the next. Returning
    // false continues the walk with c as it now stands; returning true makes g the answer whatever
    // c holds. An ambiguous item with 'y' in feature 1 leaves c untouched.
    if (DFeature(context, e, 1) == 'y' && IsAmbiguous(context, e) != 0)
        return false;
    // An 'n' at code[1] can fill an empty candidate but does not end the walk. Once a candidate is
    // held, an 'n' item goes through the same tests as the others.
    if (Code(context, e, 1) == 'n' && c == 0) {
        c = g;
        return false;
    }
    if (Code(context, e, 23) == '+' || InSet("ez", DFeature(context, e, 2)) ||
        DFeature(context, e, 1) == 'a')
        return true;
    if (c == 0) {
        c = g;
        return false;
    }
    const std::int16_t r = EndOfGroup(context, c);
    const unsigned char r0 = DFeature(context, r, 0);
    const unsigned char e0 = DFeature(context, e, 0);
    // From here the held candidate r competes with the new item e. With 'c' in r's feature 0, one
    // branch replaces r unless e's feature is 'a' or 'c'; the other replaces it when e passes its
    // own test or is a time expression. A held 'a' has its own rule below, and with other values
    // the earlier candidate stays.
    if (r0 == 'c') {
        const bool first =
            CodeAtValue(context, r, Code(context, e, ReadingOffsetD(context, r, 0))) == 'b';
        const bool second = InSet("abc", CodeAtValue(context, e, e0));
        if (first || IsTime(context, r)) {
            if (!InSet("ac", e0))
                c = g;
        } else if (second || IsTime(context, e)) {
            c = g;
        }
    } else if (r0 == 'a') {
        // The position comes from r's d reading and is applied to e, so e is compared at the place
        // where r has its 'a'.
        if (Code(context, e, ReadingOffsetD(context, r, 0)) == 'c')
            c = g;
    }
    return false;
}

} // namespace

// Both ends are excluded: with a = 2 and b = 5 the groups 3 and 4 are tried. The answer is 0 at
// once when b's phrase opens with a preposition or the end item of a has an open valency.
std::int16_t FindNominalGroupBetween(TranslationContext &context, std::int16_t a, std::int16_t b) {
    if (Has(context, PhraseStart(context, EndOfGroup(context, b)), Reading::P) ||
        HasOpenValencyCode(context, EndOfGroup(context, a)) != 0)
        return 0;
    for (std::int16_t g = P16(a + 1); g >= 1 && g < b && g <= context.groups.count; ++g)
        if (clauses::FindNominalCandidate(context, EndOfGroup(context, g)) != -1)
            return g;
    return 0;
}

// Walks from the group after the verb's to the limit's group, collecting the last separator in k
// and the first possible object in o. The first infinitive met goes to AcceptInfinitive, and a
// rejection there ends the search: no later infinitive is tried.
std::int16_t FindInfinitiveComplement(TranslationContext &context, std::int16_t v,
                                      std::int16_t limit) {
    const std::int16_t last = GroupOfItem(context, limit);
    std::int16_t k = -1;
    std::int16_t o = -1;
    const bool open = HasOpenValencyCode(context, v) != 0;
    // A group number of 0 for v would start g at 1, and the lower bound then ends the loop before
    // its first pass.
    for (std::int16_t g = P16(GroupOfItem(context, v) + 1);
         g >= 2 && g <= last && g <= context.groups.count; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        bool reachable = AreInSameParenthetical(context, v, e, 0, 0, 1) != 0;
        // A group on another insertion level still counts when it is the head group of the clause
        // that begins at the start of that insertion. Other such groups can contribute a separator
        // and nothing else.
        if (!reachable && IsInParenthetical(context, e, 0, 0) != 0)
            reachable =
                FindClauseHeadGroup(context, FindParentheticalStart(context, e, 0, 0), limit) == g;
        if (!reachable) {
            if (IsCommaOrConjunction(context, e))
                k = e;
            continue;
        }
        const unsigned char c = Code(context, e, 0);
        // This test has to precede the blocking test below, because the blocking set contains the
        // same verb classes and would end the walk at the infinitive.
        if (c == 'b' || (InSet(kVerbClasses, c) && Code(context, e, 3) == '0') ||
            (IsAmbiguous(context, e) != 0 && Has(context, e, Reading::V) &&
             IsInfinitive(context, e)))
            return AcceptInfinitive(context, v, g, k, o);
        // Verb forms that are no infinitives end the search, and so do nouns with a value other
        // than '0' at code[9] and adjectives with one at code[8]. With '0' there the group goes on
        // to the later tests.
        if (InSet("v\xA3\xEE\xEF"
                  "gye",
                  c) ||
            ((c == 'n' || c == 0xAF) && Code(context, e, 9) != '0') ||
            ((c == 'a' || Code(context, e, 1) == 0xE2) && Code(context, e, 8) != '0') ||
            (Has(context, e, Reading::P) && Code(context, e, 3) == 0xA3))
            return 0;
        if (IsCommaOrConjunction(context, e)) {
            // A second comma that closes a pair clears the separator. With "v , x , y" the first
            // comma sets k; at the second the commas from v to the end of y are no longer odd, so
            // k goes back to -1 and y is not taken as cut off from v.
            if (Code(context, k, 0) == ',' && c == ',' && g < last &&
                HasOddCommasBetween(context, v, EndOfGroup(context, P16(g + 1))) == 0)
                k = -1;
            else
                k = e;
            continue;
        }
        if (!open || Has(context, e, Reading::D) || Has(context, e, Reading::K) ||
            IsPrepositionKindAOrD(context, e) != 0) {
            // The first fitting group is kept and later ones do not replace it, since
            // AcceptInfinitive asks whether an object stands before the infinitive's phrase.
            if (o == -1 &&
                (Has(context, e, Reading::N) || HasReadingM(context, e) != 0 ||
                 Has(context, e, Reading::H)) &&
                Has(context, v, Reading::V) && CanBeDirectObject(context, e, v) != 0)
                o = e;
            continue;
        }
        // A pronoun in the phrase of another infinitive ("de le faire").
        const std::int16_t enclosing = FindEnclosingPhraseGroup(context, e);
        const std::int16_t ee = enclosing > 0 ? EndOfGroup(context, enclosing) : std::int16_t{0};
        // With an open valency other groups block the search here. A pronoun passes if it belongs
        // to the phrase of an infinitive; the comparison with v keeps v's own pronouns from
        // passing this way.
        if (!(HasReadingM(context, e) != 0 && enclosing > 0 && Has(context, ee, Reading::V) &&
              IsInfinitive(context, ee) && ee != v))
            return 0;
    }
    return 0;
}

std::int16_t FindLastInfinitiveComplement(TranslationContext &context, std::int16_t v,
                                          std::int16_t limit) {
    // Follows the chain of infinitives, each taken as the verb for the next search. If v leads to
    // group 4, group 4 to group 6 and group 6 to none, c ends at 6.
    std::int16_t c = FindInfinitiveComplement(context, v, limit);
    // Each step moves to a later group, so the chain ends within the group table.
    for (int steps = 0; c > 0 && steps < clauses::kMaxItemPosition; ++steps) {
        const std::int16_t d = FindInfinitiveComplement(context, EndOfGroup(context, c), limit);
        if (d <= c)
            break;
        c = d;
    }
    // The final argument 1 makes FindFirstConjunct walk to the last conjunct, so with coordinated
    // infinitives the answer is the last of them. A 0 is passed through.
    return c > 0 ? FindFirstConjunct(context, EndOfGroup(context, c), limit, 1) : c;
}

std::int16_t FindPrepositionalComplementGroup(TranslationContext &context, std::int16_t v,
                                              std::int16_t a, std::int16_t b) {
    // A verb with reading V qualifies with 'p' at code[25], a mark LinkAuxiliaryAndParticiple can
    // write on a participle, so linking has to come first where it is to supply the mark.
    if (!CodeIn(context, v, 0,
                "\xEE\xA3"
                "vbgye") ||
        (Has(context, v, Reading::E) && Code(context, v, 7) == '0') ||
        (Has(context, v, Reading::V) && Code(context, v, 25) != 'p'))
        return 0;
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t last = GroupOfItem(context, b);
    for (std::int16_t g = GroupOfItem(context, a); g >= 1 && g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        if (g == gv || AreInSameParenthetical(context, e, v, 0, 0, 1) == 0)
            continue;
        const std::int16_t s = StartOfGroup(context, g);
        const bool contracted = IsContractedArticle(context, s) != 0;
        // The group right after the verb's is taken without asking whether it complements a noun.
        // A later group has to pass that test, as a noun in between may own it.
        if ((Has(context, e, Reading::N) || HasReadingM(context, e) != 0 ||
             Has(context, e, Reading::H)) &&
            (Has(context, s, Reading::P) || contracted) && !HasRoleMark(context, e) &&
            (g == gv + 1 || IsNounComplementGroup(context, g, a) == 0)) {
            // A contracted article or a preposition of kind 'd' or 'e' answers; a fitting group
            // with another preposition is stepped over and the search goes on.
            if (contracted || CodeIn(context, s, 4, "de"))
                return g;
            continue;
        }
        // A nominal that did not fit above ends the search, except a noun that is a time
        // expression, which can stand between the verb and its complement.
        if ((Has(context, e, Reading::N) && !IsTime(context, e)) || HasReadingM(context, e) != 0 ||
            Has(context, e, Reading::H))
            return 0;
        if (!Has(context, e, Reading::D) && !Has(context, e, Reading::K) &&
            Code(context, e, 0) != ',' && !IsTime(context, e))
            return 0;
        if (Has(context, e, Reading::V) && CanCoordinate(context, e, v) == 0 &&
            !(Code(context, v, 18) == 'B' && IsInfinitive(context, e) &&
              GetAuxiliaryClass(context, e) == 2))
            return 0;
    }
    return 0;
}

std::int16_t FindAdverbGroupInPhrase(TranslationContext &context, std::int16_t x,
                                     std::int16_t limit) {
    const std::int16_t gx = GroupOfItem(context, x);
    const std::int16_t last = GroupOfItem(context, limit);
    std::int16_t c = 0;
    // The walk starts at the beginning of x's phrase and not at x, so an adverb before x can be
    // the answer.
    for (std::int16_t g = GroupOfItem(context, PhraseStart(context, x)); g >= 1 && g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        const std::int16_t s = StartOfGroup(context, g);
        if (Has(context, e, Reading::D)) {
            if (AdverbStep(context, g, e, c))
                return g;
            continue;
        }
        const unsigned char ce = Code(context, e, 0);
        // A place noun led by a preposition serves as an adverb for an x with 'm' or 'd' at
        // code[6]. It replaces a candidate already held, and a later adverb can still replace it.
        if (CodeIn(context, x, 6, "md") && InSet("nsa", ce) && Has(context, s, Reading::P) &&
            IsPlaceNoun(context, e) != 0) {
            c = g;
            continue;
        }
        // A nominal ends the walk with the candidate held so far. A pronoun does so when it comes
        // after x and its group opens with a preposition.
        if (InSet("nsah", ce) ||
            (HasReadingM(context, e) != 0 && g > gx && Has(context, s, Reading::P)))
            break;
        if (Has(context, e, Reading::P) && g < gx)
            continue;
        if (ce == 'b' || ((ce == 0xEE || ce == 0xEF) && Code(context, e, 3) == '0')) {
            const std::int16_t governing = FindGoverningGroup(context, e);
            const std::int16_t verb = FindGroupVerb(context, g);
            const feframework::VariantPart *auxiliary =
                verb > 0 ? FindAuxiliaryPart(context, clauses::GetPreferredVariant(context, verb))
                         : nullptr;
            // Two kinds of infinitive do not end the walk: one with 'Y' at code[1] governed by x,
            // and one whose translation has an auxiliary of the "have" paradigm. Paradigm numbers
            // are relative to the loaded tables, hence the base plus offset.
            if ((Code(context, e, 1) == 'Y' && governing > 0 &&
                 EndOfGroup(context, governing) == x) ||
                (auxiliary != nullptr &&
                 auxiliary->paradigm == Tables().bounds.verbBase + kHaveParadigmOffset))
                continue;
        }
        // Classes n, s, a and h have already ended the walk or been taken as a place, so apart
        // from x itself it is class 'm' that passes here.
        if (e != x && !InSet("nmsah", ce))
            break;
    }
    return c;
}

std::int16_t FindAdverbRunEnd(TranslationContext &context, std::int16_t g, std::int16_t limit) {
    std::int16_t start = g;
    // The run starts at the last conjunct of g, so coordinated adverbs count as its beginning.
    const std::int16_t last = FindFirstConjunct(context, EndOfGroup(context, g), limit, 1);
    if (last > g)
        start = last;
    const std::int16_t lastGroup = GroupOfItem(context, limit);
    std::int16_t run = start;
    for (std::int16_t i = P16(start + 1); i <= lastGroup && i <= context.groups.count; ++i) {
        const std::int16_t e = EndOfGroup(context, i);
        const std::int16_t runEnd = EndOfGroup(context, run);
        // Each group is compared with the last one accepted, not with the first. A time expression
        // may follow another or an adverb with 'b' at code[3]; an adverb has to repeat the code[3]
        // before it. So 'b', 'b', time, time is one run, while 'b', 'c' ends after the first.
        if (IsTime(context, e)) {
            if (!(IsTime(context, runEnd) ||
                  (Has(context, runEnd, Reading::D) && Code(context, runEnd, 3) == 'b')))
                break;
        } else if (!Has(context, e, Reading::D) ||
                   Code(context, e, 3) != Code(context, runEnd, 3)) {
            break;
        }
        run = i;
    }
    // The answer is where the phrase of the last run group ends, which may lie beyond the run
    // itself.
    return GroupOfItem(context, FindGroupPhraseEnd(context, run, limit));
}

void LinkAuxiliaryAndParticiple(TranslationContext &context, std::int16_t a, std::int16_t p) {
    if (a < 1 || p < 1)
        return;
    // An 'E' already on the auxiliary is kept, since the end of this method uses it to decide
    // whether the mark passes on to the participle.
    if (Code(context, a, 23) != 'E')
        SetCode(context, a, 23, 'A');
    const unsigned char ca = Code(context, a, 0);
    const bool beAuxiliary = ca == 0xEE || Code(context, a, 24) == 0xEE;
    if (beAuxiliary) {
        if (Has(context, p, Reading::E)) {
            // Beside a be auxiliary, code[25] tells apart auxiliary class 1 ('s') from the others
            // ('p'). A participle with 'b' at code[11] gets no 'p'.
            if (GetAuxiliaryClass(context, a) == 1)
                SetCode(context, p, 25, 's');
            else if (Code(context, p, 11) != 'b')
                SetCode(context, p, 25, 'p');
        } else if (Has(context, p, Reading::A)) {
            SetCode(context, p, 1, 0xE2);
        }
    } else if (Has(context, p, Reading::A)) {
        // An adjective after another kind of auxiliary is not joined; just the auxiliary's own
        // mark has been set by now.
        return;
    }
    const std::int16_t gp = GroupOfItem(context, p);
    const std::int16_t verb = gp > 0 ? FindGroupVerb(context, gp) : std::int16_t{-1};
    if (verb > 0) {
        SetCode(context, verb, 27, Code(context, a, 27));
        // A restricting or negative mark on the participle overrides the copied value: a copied
        // 'n' or 'N' becomes 'n', anything else becomes 'N'. It has to be read here, because
        // code[24] is overwritten below.
        if (CodeIn(context, p, 24, "-W"))
            SetCode(context, verb, 27, CodeIn(context, verb, 27, "nN") ? 'n' : 'N');
    }
    // The participle's own code[3] is saved to code[4] before the auxiliary's form replaces it; in
    // the other order it would be lost.
    SetCode(context, p, 4, Code(context, p, 3));
    SetCode(context, p, 3, Code(context, a, 3));
    const unsigned char a24 = Code(context, a, 24);
    SetCode(context, p, 24, ca == 0xEE || ca == 0xEF ? ca : a24 == 0xEE || a24 == 0xEF ? a24 : '0');
    const unsigned char p1 = Code(context, p, 1);
    if (p1 == 0xEE || p1 == 0xEF) {
        SetCode(context, p, 0, p1);
    } else {
        const std::int16_t kind = GetVerbFormKind(context, a, Code(context, a, 3));
        // The participle takes over the class that matches the auxiliary's form: an infinitive
        // auxiliary gives 'b', kind 2 gives 'e', and kinds not listed give 'v'.
        SetCode(context, p, 0,
                kind == 0   ? 'b'
                : kind == 4 ? 'g'
                : kind == 1 ? 'y'
                : kind == 2 ? 'e'
                            : 'v');
    }
    const bool ownGroupEnd = EndOfGroup(context, GroupOfItem(context, a)) == a;
    // An auxiliary that closes its own group, or has an empty translation, stops here unless it
    // carries 'E'. With 'E' it goes on, so the mark can pass from one auxiliary to the next verb.
    if ((ownGroupEnd || clauses::HasEmptyTranslation(context, a) != 0) &&
        Code(context, a, 23) != 'E')
        return;
    // This has to run before the next step, which may overwrite the '*' at code[23] that calls for
    // it.
    if (Code(context, p, 23) == '*')
        RenderNeitherNor(context, gp);
    if (Code(context, a, 1) != '*')
        SetCode(context, p, 23, 'E');
}

std::int16_t GetGroupMarkKind(TranslationContext &context, std::int16_t group) {
    const std::int16_t h = EndOfGroup(context, group);
    const std::int16_t s = StartOfGroup(context, group);
    if (h <= 0 || s <= 0)
        return 0;
    // The end item is asked first and outranks whatever stands inside the group; a '+' at its
    // code[24] answers 0 without a scan.
    if (Code(context, h, 2) == '4')
        return 3;
    if (Code(context, h, 23) == '*')
        return 2;
    if (Code(context, h, 24) == 'N')
        return 4;
    if (Code(context, h, 24) == '+')
        return 0;
    if (Has(context, s, Reading::P) && Code(context, s, 4) == 'b')
        return 0;
    // The first marked item from the left decides. With '-' at code[24], a '+' at code[23] makes
    // it a restriction; a determiner-like reading S or T, or the end item itself, makes it a
    // negation.
    for (std::int16_t i = s; i <= h; ++i) {
        if (Code(context, i, 23) == '*')
            return 2;
        if (Code(context, i, 24) == 'W')
            return 3;
        if (Code(context, i, 24) == '-') {
            if (Code(context, i, 23) == '+')
                return 3;
            if (Has(context, i, Reading::S) || Has(context, i, Reading::T) || i == h)
                return 4;
            // "nul": an adjective of negation.
            if (Has(context, i, Reading::A) && MatchesWordWithPlural(context, i, u"nul") != 0)
                return 4;
            return 0;
        }
        // The "no" rendering yields when the end item has '-', so the scan can still reach that
        // item and answer 3 or 4.
        const feframework::Term *term = clauses::ItemAt(context, i);
        if (term != nullptr && term->FindVariantWithMarker("\xAA") != 0 &&
            Code(context, h, 24) != '-')
            return 1;
    }
    return 0;
}

void RecodeAsArticle(TranslationContext &context, std::int16_t item, unsigned char kind) {
    if (clauses::ItemAt(context, item) == nullptr)
        return;
    // Code[0] to code[3] come from this pattern, code[4] from the kind, and code[5] to code[8] are
    // reset, so no value of the former class remains among the first nine characters.
    constexpr char kArticle[] = "t00z";
    for (int k = 0; k < 4; ++k)
        SetCode(context, item, k, static_cast<unsigned char>(kArticle[k]));
    SetCode(context, item, 4, kind);
    for (int k = 5; k <= 8; ++k)
        SetCode(context, item, k, '0');
}

std::int16_t ChoosePronounGroup(TranslationContext &context, std::int16_t f, std::int16_t s) {
    const auto pronounHead = [&](std::int16_t g) {
        const std::int16_t e = EndOfGroup(context, g);
        return HasReadingM(context, e) != 0 &&
               (CodeIn(context, e, 6, "opx") || CodeIn(context, e, 4, "e3d"));
    };
    // The second group is asked first and wins when both have a pronoun head.
    if (pronounHead(s))
        return s;
    if (pronounHead(f))
        return f;
    const std::int16_t ss = StartOfGroup(context, s);
    const std::int16_t se = EndOfGroup(context, s);
    unsigned char mark = '0';
    if (ss > 0 && se >= ss) {
        // An item of class a, s, h, e or y sets 's' and hides a 't' taken from the end item; the
        // last line of the method reads that end item again for this case.
        mark = CodeIn(context, se, 25, "te") ? 't' : '0';
        for (std::int16_t i = ss; i <= se; ++i)
            if (CodeIn(context, i, 0, "ashey")) {
                mark = 's';
                break;
            }
    }
    if (mark == 's' && FindClassInGroup(context, f, 's') <= 0 &&
        FindClassInGroup(context, s, 's') > 0)
        return s;
    if (mark == 't' && Code(context, se, 25) == 'e') {
        // With 'e' on the second group's end, the first group's modifier decides: none gives s,
        // class 's' gives f, and class 't' gives f unless its code[4] is 'a'.
        const std::int16_t m = FindFirstModifierInGroup(context, f);
        if (m <= 0)
            return s;
        const unsigned char cm = Code(context, m, 0);
        return cm == 's' || (cm == 't' && Code(context, m, 4) != 'a') ? f : s;
    }
    const std::int16_t fs = StartOfGroup(context, f);
    const std::int16_t fe = EndOfGroup(context, f);
    if (fs <= 0 || fe < fs)
        return f;
    for (std::int16_t i = fs; i <= fe; ++i)
        if (CodeIn(context, i, 0, "ashey"))
            return f;
    // Reached when the first group has no item of those classes. The second wins if its 't' or 'e'
    // end was hidden by the 's' mark; an end of 't' with mark 't' leaves the first.
    return CodeIn(context, se, 25, "te") && mark != 't' ? s : f;
}

} // namespace fexlat
