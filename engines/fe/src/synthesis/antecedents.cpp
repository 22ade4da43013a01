/*
 * Ties a concessive relative to an earlier item that can open its clause and rewrites both to
 * match. FindAntecedentGroup walks back group by group and asks CandidateOf about each; the
 * nearest item offered is then tested against its position, the punctuation and the verb. A
 * refused candidate loses its concessive renderings, while an accepted one opens the clause and
 * the relative's own text is emptied. The result lies in the item codes, the renderings and the
 * two predicate sets of the context, so a call can change state even when it returns 0.
 */
#include "synthesis/antecedents.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/variant_access.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/predicates.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/verb_group.h"

#include <algorithm>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using syntax::Has;
using P = std::int16_t;

constexpr char kConcessiveMark[] = "\xEC";

// The x >= 1 test comes first because callers may pass the result of a class search, which is
// below 1 when nothing was found.
bool LedByConcessive(TranslationContext &context, P x) {
    return x >= 1 && clauses::FindVariantByLeadChar(context, x, kConcessiveMark, 0) != nullptr;
}

// The candidate of one group's end item e: the item, 0 to walk on, -1 to stop.
P CandidateOf(TranslationContext &context, P g) {
    const P e = EndOfGroup(context, g);
    const P first = StartOfGroup(context, g);
    if (Has(context, e, Reading::N) || Has(context, e, Reading::A) || Has(context, e, Reading::E) ||
        IsTimeExpression(context, e) != 0 || ReadingFeatureV0Is1(context, e) != 0) {
        // Later tests override earlier ones: a first item with a p reading and 'h' at index 4 is
        // only the fallback, and a marked s item in a group without a t item beats a marked end
        // item. This branch gives 0 at worst, so such a group never stops the walk.
        P candidate = 0;
        if (Has(context, first, Reading::P) && Code(context, first, 4) == 'h')
            candidate = first;
        const P s = FindClassInGroup(context, g, 's');
        if (s >= 1 && FindClassInGroup(context, g, 't') < 1 && LedByConcessive(context, s))
            candidate = s;
        else if (LedByConcessive(context, e))
            candidate = e;
        return candidate;
    }
    if (Has(context, e, Reading::D))
        return LedByConcessive(context, e) ? e : P16(0);
    // Unlike a d group, which is walked past, an unmarked m, p or s item ends the search unless
    // its index 0 is 'o'.
    if (Has(context, e, Reading::M) || Has(context, e, Reading::P) || Has(context, e, Reading::S))
        return LedByConcessive(context, e) || Code(context, e, 0) == 'o' ? e : P16(-1);
    return LedByConcessive(context, e) ? e : P16(-1);
}

bool OpensOrCloses(TranslationContext &context, P x) {
    return clauses::IsBracketOrQuoteChar(context, Code(context, x, 0)) != 0 ||
           CodeIn(context, x, 0, ",cj");
}

// The verb keeps its v reading and joins both predicate sets; a '@' mark of a handled verb
// stays (the reading selector rewrites the pair character).
void JoinPredicates(TranslationContext &context, P verb) {
    const unsigned char pair = Code(context, verb, 1);
    KeepReadingV(context, verb);
    if (pair == '@')
        SetCode(context, verb, 1, '@');
    clauses::AddPredicateCandidate(context, verb);
    clauses::AddAssignedPredicate(context, verb);
}

} // namespace

std::int16_t FindAntecedentGroup(TranslationContext &context, std::int16_t firstItem,
                                 std::int16_t relativeGroup, std::int16_t verbGroup,
                                 std::int16_t subjectGroup) {
    const P R = relativeGroup;
    const P V = verbGroup;
    const P S = subjectGroup;
    if (!synthesis::GroupExists(context, R) || !synthesis::GroupExists(context, V))
        return 0;
    const P rel = EndOfGroup(context, R);
    const P verb = EndOfGroup(context, V);
    const bool hasSubject = S >= 1 && synthesis::GroupExists(context, S);
    const P subj = hasSubject ? EndOfGroup(context, S) : P16(-1);
    const auto &w = context.clauses;

    P c = 0;
    P A = 0;
    // The lower bound is at least group 1. With R = 5 and a stop group of 2 the walk looks at
    // groups 4, 3 and 2; with R = 1 it does not run and c stays 0.
    const P stopGroup = std::max<P>(clauses::GroupOfItem(context, firstItem), 1);
    for (P g = P16(R - 1); g >= stopGroup && c == 0; --g) {
        const P found = CandidateOf(context, g);
        // Stopping leaves c at 0, so a blocked walk and an exhausted one both end in the "whether"
        // test below.
        if (found < 0)
            break;
        c = found;
        A = g;
    }
    const bool subjectJOrE = hasSubject && IsPronounKindJOrE(context, subj) != 0;
    const bool negative = IsNegativeItem(context, verb) != 0;
    const bool flag = subjectJOrE || (c == 0 && hasSubject && Has(context, subj, Reading::M) &&
                                      CodeIn(context, subj, 4, "kw") && negative);
    if (c == 0) {
        if (!(subjectJOrE && negative))
            return 0;
        JoinPredicates(context, verb);
        ShiftTenseForGroup(context, V);
        // Written after JoinPredicates, because keeping the v reading can rewrite index 1.
        SetCode(context, verb, 1, '@');
        synthesis::Single(context, rel, "whether");
        return rel;
    }
    const P a1 = StartOfGroup(context, A);
    const P aL = EndOfGroup(context, A);
    // 0 when the antecedent's group is the first one; the comma and bracket tests below then come
    // out false.
    const P before = A > 1 ? EndOfGroup(context, P16(A - 1)) : P16(0);
    // Both uses come before the tense shift and the first code changes, so a refusal alters only
    // the renderings of c.
    const auto reject = [&] {
        synthesis::DropMarked(context, c, kConcessiveMark);
        return P16(0);
    };
    // Must be read before ShiftTenseForGroup changes the verb group.
    const P tense = GetVerbTense(context, verb, Code(context, verb, 3));
    const bool afterOpeningComma = before >= 1 && IsBetweenCommas(context, aL, 0, 0, 0) != 0 &&
                                   FindLeftComma(context, aL, 0, 0, 0) == before;
    const bool afterOpeningBracket = before >= 1 && IsInParenthetical(context, aL, 0, 0) != 0 &&
                                     FindParentheticalStart(context, aL, 0, 0) == before;
    // One favourable sign is enough to go on: a verb coded 0xEE, an m reading on the group's end
    // item, a clause boundary at its start, an opening comma or bracket directly before it, or
    // tense 6.
    if (Code(context, verb, 0) != 0xEE && !Has(context, aL, Reading::M) &&
        clauses::FindBoundary(context, a1) < 0 && !afterOpeningComma && !afterOpeningBracket &&
        tense != 6)
        return reject();
    if (IsSubordinatorKindQ(context, aL) != 0 || IsSubordinatorKindU(context, aL) != 0) {
        SetCode(context, aL, 8, IsSubordinatorKindQ(context, aL) != 0 ? 'a' : 'i');
        SetCode(context, aL, 5, 'j');
    } else {
        // The group behind the relative clause follows the later of subject and verb: S = 4 and V
        // = 5 give group 6. Without a subject S is 0 or less and V decides. The item found there
        // counts only when later is below the group count.
        const P later = std::max(S, V);
        const P after = EndOfGroup(context, P16(later + 1));
        if (a1 > clauses::BoundaryAt(context, 0) && !OpensOrCloses(context, before) &&
            later < context.groups.count && after != w.segmentEnd &&
            !OpensOrCloses(context, after) && !flag)
            return reject();
    }
    // From here on no path returns 0, so the verb and the items can be changed for good.
    ShiftTenseForGroup(context, V);
    SetCode(context, verb, 1, '@');
    if ((Has(context, aL, Reading::N) || IsTimeExpression(context, aL) != 0) &&
        Has(context, c, Reading::S) && Code(context, c, 4) == 'a' && Has(context, a1, Reading::P)) {
        synthesis::Single(context, c, "whatever");
        synthesis::Single(context, a1, "@");
    } else {
        synthesis::KeepMarked(context, c, kConcessiveMark);
    }
    // This can also change aL, when c is the end item of its group: the verb's index 26 then
    // receives 's' further down, not the former code.
    if (Has(context, c, Reading::P) || Has(context, c, Reading::J)) {
        SetCode(context, c, 0, 's');
        SetCode(context, c, 3, 'z');
        SetCode(context, c, 4, '0');
        SetCode(context, c, 6, '0');
    }
    synthesis::Single(context, rel, "@");
    SetCode(context, rel, 11, '@');
    if (hasSubject) {
        if (!Has(context, aL, Reading::D) && clauses::AreItemsInAgreement(context, aL, subj) != 0)
            MarkGroupPairHeads(context, A, S);
    } else if (Has(context, c, Reading::M) && Code(context, c, 6) == 'k' &&
               Code(context, verb, 0) == 0xEE) {
        // The verb loses its text and becomes a d item; its old 0xEE moves from index 0 to index 1
        // and replaces the '@' set above.
        synthesis::Single(context, verb, "@");
        SetCode(context, verb, 0, 'd');
        SetCode(context, verb, 1, 0xEE);
        if (const P i = clauses::FindAssignedPredicate(context, verb); i >= 0)
            clauses::RemoveAssignedPredicateAt(context, i);
        if (const P i = clauses::FindPredicateCandidate(context, verb); i >= 0)
            clauses::RemovePredicateCandidateAt(context, i);
        SetCode(context, rel, 0, 'c');
        SetCode(context, rel, 1, 'Q');
    }
    const P clause = ClauseOfItem(context, verb);
    const P closing = clause > 0 ? clauses::BoundaryAt(context, clause) : w.segmentEnd;
    // Taken before JoinPredicates can add the verb at the end, so a verb outside the candidate set
    // gets no object marks here.
    const bool candidate = clauses::FindPredicateCandidate(context, verb) >= 0;
    // The subject reading is tried first. Only when the finder names another group, or none, can
    // the antecedent become the verb's direct object, and a 'V' at the verb's index 2 survives
    // that.
    if (FindSubjectGroupInRange(context, verb, a1, closing) == A) {
        SetCode(context, aL, 11, 'S');
        SetCode(context, verb, 26, Code(context, aL, 0));
    } else if (candidate && CanBeDirectObject(context, c, verb) != 0) {
        if (Has(context, aL, Reading::M)) {
            SetCode(context, aL, 5, 'b');
        } else {
            SetCode(context, aL, 11, 'D');
            SetCode(context, verb, 17, '!');
        }
        if (Code(context, verb, 2) != 'V')
            SetCode(context, verb, 2, 'O');
    }
    if (clauses::FindPredicateCandidate(context, verb) < 0 || IsNegativeItem(context, verb) != 0)
        JoinPredicates(context, verb);
    return c;
}

} // namespace fexlat
