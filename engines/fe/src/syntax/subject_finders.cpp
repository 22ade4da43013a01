#include "syntax/subject_finders.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_roles.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::StartOfGroup;
using syntax::Has;
using syntax::PhraseStart;

bool IsBracketItem(TranslationContext &context, std::int16_t x) {
    return x >= 1 && clauses::IsBracketOrQuoteChar(context, Code(context, x, 0)) != 0;
}

bool IsTime(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsTimeExpression(context, x) != 0;
}

// The clause span of a verb: its start and end boundaries, or the segment's without a clause.
struct VerbClause {
    std::int16_t k = 0;
    std::int16_t c0 = 0;
    std::int16_t c1 = 0;
    std::int16_t g0 = 0;
    std::int16_t g1 = 0;
};

VerbClause ClauseOfVerb(TranslationContext &context, std::int16_t v) {
    VerbClause c;
    c.k = ClauseOfItem(context, v);
    c.c0 = clauses::BoundaryAt(context, c.k > 0 ? c.k - 1 : 0);
    c.c1 = c.k > 0 ? clauses::BoundaryAt(context, c.k) : context.clauses.segmentEnd;
    c.g0 = GroupOfItem(context, c.c0);
    c.g1 = GroupOfItem(context, c.c1);
    return c;
}

// Whether a nominal before the verb is rather the direct object of another verb that takes it
// ("le livre qu'il lit, ..."): that verb can have it as its object and it is the nominal
// candidate nearest to that verb.
bool ObjectOfAnotherVerb(TranslationContext &context, const VerbClause &c, std::int16_t e) {
    const std::int16_t pv =
        FindVerbOfPronoun(context, EndOfGroup(context, c.g1), StartOfGroup(context, c.g0), e);
    if (pv <= 0)
        return false;
    const std::int16_t pe = EndOfGroup(context, pv);
    const std::int16_t index = clauses::FindNominalCandidate(context, e);
    if (CanBeDirectObject(context, e, pe) == 0 || index < 0)
        return false;
    const auto &set = context.clauses.nominalCandidates;
    return index == 0 || set.elements[static_cast<std::size_t>(index - 1)] <= pe;
}

bool FirstOfCoordination(TranslationContext &context, std::int16_t g, std::int16_t limit) {
    const std::int16_t p = FindPreviousConjunct(context, g, limit);
    return p <= 0 || p == g;
}

std::int16_t LeftCandidate(TranslationContext &context, std::int16_t v, const VerbClause &c,
                           std::int16_t p) {
    const std::int16_t s0 = StartOfGroup(context, c.g0);
    std::int16_t l = P16(p - 1);
    // A comma insertion just before the verb's phrase is passed, then commas and conjunctions.
    while (l >= c.g0 && l >= 1 &&
           HasOddCommasBetween(context, EndOfGroup(context, l), EndOfGroup(context, p)) != 0)
        --l;
    while (l > c.g0 && l >= 1 && CodeIn(context, EndOfGroup(context, l), 0, "c,"))
        --l;
    if (l < 1)
        return 0;
    const std::int16_t e = EndOfGroup(context, l);
    const bool complement = IsNounComplementGroup(context, l, s0) != 0;
    const bool subject = CanBeSubject(context, e, v) != 0;
    if (l >= c.g0 && subject && !complement) {
        if (HasReadingM(context, e) != 0 || CanBeSubjectOfVerb(context, e, -1) != 0)
            return l;
        if (c.k > 0 && !ObjectOfAnotherVerb(context, c, e) && FirstOfCoordination(context, l, s0))
            return l;
    }
    if (CodeIn(context, e, 0, "nmh") && (!subject || complement)) {
        // The noun a complement depends on ("le frère de Paul").
        const std::int16_t w = FindGoverningGroup(context, e);
        const std::int16_t we = EndOfGroup(context, w);
        if (w >= c.g0 && w <= c.g1 && w >= 1 && CanBeSubject(context, we, v) != 0 && c.k > 0 &&
            !ObjectOfAnotherVerb(context, c, we) && FirstOfCoordination(context, w, s0))
            return w;
    }
    return 0;
}

std::int16_t RightCandidate(TranslationContext &context, std::int16_t v, const VerbClause &c) {
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t count = context.groups.count;
    std::int16_t r = 0;
    for (std::int16_t g = P16(gv + 1); g >= 1 && g <= c.g1 && r == 0; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        if (Has(context, e, Reading::D) || IsTime(context, e))
            continue;
        if (Code(context, e, 0) != ',') {
            r = g;
            break;
        }
        for (std::int16_t j = g; j <= c.g1; ++j)
            if (HasOddCommasBetween(context, EndOfGroup(context, gv), EndOfGroup(context, j)) ==
                0) {
                r = j;
                break;
            }
        if (r == 0)
            break;
    }
    if (r == 0)
        r = gv + 1 > c.g1 ? P16(gv + 1) : P16(c.g1 + 1);
    // A group past the table is none.
    if (r < 1 || r > count)
        return 0;
    const auto &w = context.clauses;
    const std::int16_t lastBoundary = clauses::BoundaryAt(context, w.boundaryCount - 1);
    const std::int16_t lg =
        v < lastBoundary ? GroupOfItem(context, clauses::BoundaryAt(context, c.k)) : count;
    const std::int16_t e = EndOfGroup(context, r);
    if (gv >= lg || clauses::FindNominalCandidate(context, e) == -1)
        return 0;
    if (c.k > 0) {
        const std::int16_t pv = FindVerbOfPronoun(context, c.c1, c.c0, e);
        if (pv > 0 && EndOfGroup(context, pv) != v)
            return 0;
    }
    if (CanBeSubject(context, e, v) == 0)
        return 0;
    const bool opensClause = c.k > 0 && CodeIn(context, c.c0, 0, "oj");
    const bool thing = IsThingItem(context, e) != 0;
    const bool stays =
        ((CodeIn(context, v, 6, "cob") || CodeIn(context, v, 10, "14")) &&
         (!thing || (Has(context, e, Reading::N) && CodeIn(context, e, 6, "abjx[")))) ||
        CodeIn(context, v, 6, "dm") || (opensClause && CanBeSubject(context, c.c0, v) == 0);
    if (!stays)
        return 0;
    const std::int16_t before = EndOfGroup(context, P16(gv - 1));
    const bool inverted = Code(context, v, 16) != '0' || HasCliticPronoun(context, v, 'b') != 0 ||
                          (CodeIn(context, v, 6, "cCob") && gv > c.g0 &&
                           (Code(context, before, 0) == ',' || IsBracketItem(context, before))) ||
                          (opensClause && CanBeDirectObject(context, c.c0, v) != 0) ||
                          CodeIn(context, v, 25, "sSp");
    return inverted ? r : 0;
}

// Whether the marks before the verb's group ("que", a connector, a comma after a bracket)
// make the clause subordinate.
bool SubordinateMarks(TranslationContext &context, std::int16_t v, const VerbClause &c) {
    bool flag = false;
    for (std::int16_t g = P16(GroupOfItem(context, v) - 1); g >= c.g0 && g >= 1; --g) {
        const std::int16_t k = EndOfGroup(context, g);
        if (!CodeIn(context, k, 0, ".;!?:()\"+-\\/j*c,"))
            break;
        const unsigned char ch = Code(context, k, 0);
        if (ch == 'j' || (HasReadingC(context, k) != 0 &&
                          (IsQueItem(context, k) != 0 || IsConnectorKindC(context, k) != 0)))
            flag = true;
        if (ch == ',') {
            const std::int16_t after = EndOfGroup(context, P16(g + 1));
            flag = (g > c.g0 && IsBracketItem(context, EndOfGroup(context, P16(g - 1)))) ||
                   (g < c.g1 && clauses::FindPredicateCandidate(context, after) != -1 &&
                    Code(context, after, 6) == 'o');
        }
    }
    return flag;
}

} // namespace

std::int16_t FindSubjectGroupBeforeVerb(TranslationContext &context, std::int16_t v) {
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t p = GroupOfItem(context, PhraseStart(context, v));
    if (gv <= 0 || p <= 0)
        return 0;
    const VerbClause c = ClauseOfVerb(context, v);
    const std::int16_t t = LeftCandidate(context, v, c, p);
    const std::int16_t r = RightCandidate(context, v, c);
    // After "que" or a connector an inverted subject nearer than the one before wins; without
    // one there is none.
    if (SubordinateMarks(context, v, c) && r - gv < gv - t)
        return r;
    return t > 0 ? t : r;
}

std::int16_t HasSubjectBeforeVerb(TranslationContext &context, std::int16_t v) {
    return FindSubjectGroupBeforeVerb(context, v) > 0 ? 1 : 0;
}

std::int16_t HasSubjectBeforeVerbB(TranslationContext &context, std::int16_t v) {
    return HasSubjectBeforeVerb(context, v);
}

std::int16_t FindMarkedSubjectGroup(TranslationContext &context, std::int16_t v,
                                    std::int16_t limit) {
    const unsigned char mark = Code(context, v, 26);
    if (!CodeIn(context, v, 0,
                "\xEE\xEF\xA3"
                "vbgye") ||
        !InSet("eynaomhsd", mark))
        return 0;
    const std::int16_t k = ClauseOfItem(context, v);
    const auto &w = context.clauses;
    const std::int16_t c =
        k > 0 ? EndOfGroup(context, GroupOfItem(context, clauses::BoundaryAt(context, k - 1)))
              : clauses::BoundaryAt(context, w.boundaryCount - 1);
    // A relative pronoun that opens the clause and is its marked subject.
    if (Code(context, c, 0) == 'o' && Code(context, c, 11) == 'S' && Code(context, c, 0) == mark) {
        const std::int16_t first = clauses::FindFirstVerbGroup(context, c, limit);
        if (first > 0 && EndOfGroup(context, first) == v)
            return GroupOfItem(context, c);
    }
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t last = GroupOfItem(context, limit);
    for (std::int16_t g = GroupOfItem(context, PhraseStart(context, v)); g >= 1 && g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        if (Code(context, e, 11) != 'S' || Code(context, e, 0) != mark)
            continue;
        if (InSet("eyas", mark) ? g != gv : InSet("nomhd", mark))
            return g;
    }
    return 0;
}

std::int16_t FindMarkedNeighbourGroup(TranslationContext &context, std::int16_t x) {
    const std::int16_t r = GroupOfItem(context, PhraseStart(context, x));
    if (r <= 0)
        return 0;
    const std::int16_t k = ClauseOfItem(context, x);
    const std::int16_t startGroup =
        k > 0 ? GroupOfItem(context, clauses::BoundaryAt(context, k - 1)) : std::int16_t{1};
    const auto inObjectSets = [&](std::int16_t e) {
        return clauses::FindDirectObject(context, e) != -1 ||
               clauses::FindIndirectObject(context, e) != -1;
    };
    if (r > startGroup) {
        const std::int16_t p = EndOfGroup(context, P16(r - 1));
        if (IsPluralKindItem(context, p) != 0 && !inObjectSets(p) &&
            clauses::AreNumbersCompatible(context, p, EndOfGroup(context, r), ' ') != 0)
            return P16(r - 1);
    }
    if (k <= 0)
        return 0;
    const std::int16_t last = GroupOfItem(context, clauses::BoundaryAt(context, k));
    for (std::int16_t g = P16(r + 1); g >= 1 && g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        const std::int16_t before = EndOfGroup(context, P16(g - 1));
        if (IsPluralKindItem(context, e) == 0 ||
            Has(context, StartOfGroup(context, g), Reading::P) ||
            (Code(context, e, 23) == '+' && CodeIn(context, before, 0, "nmh") &&
             Has(context, StartOfGroup(context, P16(g - 1)), Reading::P)) ||
            inObjectSets(e) || clauses::AreNumbersCompatible(context, x, e, ' ') == 0)
            continue;
        return g;
    }
    return 0;
}

} // namespace fexlat
