#include "syntax/governing_groups.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "readings.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/object_roles.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::P16;
using clauses::StartOfGroup;
using syntax::Has;
using syntax::PhraseEnd;
using syntax::PhraseStart;

bool IsTime(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsTimeExpression(context, x) != 0;
}

bool IsDeLead(TranslationContext &context, std::int16_t s) {
    return Has(context, s, Reading::P) && Code(context, s, 4) == 'd';
}

// The climb from the item's group through the groups each end item depends on, to the first
// verb group whose end item is in the set.
std::int16_t ClimbToPredicate(TranslationContext &context, std::int16_t x,
                              std::int16_t (*inSet)(TranslationContext &, std::int16_t)) {
    if (clauses::FindAssignedPredicate(context, x) != -1)
        return GroupOfItem(context, x);
    std::int16_t current = GroupOfItem(context, x);
    // Each step moves left, so the climb ends within the group table.
    for (int steps = 0; steps < clauses::kMaxItemPosition && current > 0; ++steps) {
        const std::int16_t e = EndOfGroup(context, current);
        const std::int16_t r = clauses::FindGoverningGroup(context, e);
        if (e <= 0 || r <= 0 || r >= current || !Has(context, EndOfGroup(context, r), Reading::V))
            return 0;
        if (inSet(context, EndOfGroup(context, r)) != -1)
            return r;
        current = r;
    }
    return 0;
}

} // namespace

std::int16_t FindVerbOfPronoun(TranslationContext &context, std::int16_t rangeEnd,
                               std::int16_t rangeStart, std::int16_t p) {
    const std::int16_t last = GroupOfItem(context, rangeEnd);
    const bool pronoun = HasReadingM(context, p) != 0;
    const bool tied = Code(context, p, 23) == '+';
    for (std::int16_t g = GroupOfItem(context, rangeStart); g >= 1 && g <= last; ++g) {
        const std::int16_t v = EndOfGroup(context, g);
        if (v == p || !CodeIn(context, v, 0,
                              "\xA3v\xEE\xEF"
                              "yegb"))
            continue;
        const std::int16_t f = clauses::FindPhraseEnd(context, v, rangeEnd);
        const std::int16_t start = StartOfGroup(context, g);
        if (pronoun && tied && p >= start)
            continue;
        if (Has(context, p, Reading::D) && tied && v >= p)
            continue;
        const std::int16_t ps = PhraseStart(context, v);
        if (AreInSameParenthetical(context, v, p, rangeStart, rangeEnd, 1) == 0 &&
            !(p < start && p >= ps))
            continue;
        const bool takes = (p >= ps && p <= f) ||
                           (p < ps && (Code(context, p, 0) == 'o' ||
                                       IsRelativeGroup(context, GroupOfItem(context, p)) != 0)) ||
                           (p > f && IsQueItem(context, p) != 0 &&
                            clauses::FindPrecedingVerbGroup(context, v, p) == g);
        if (!takes)
            continue;
        if (!Has(context, p, Reading::P) && p >= start && CodeIn(context, v, 18, "bB")) {
            // A clitic of the infinitive that complements the verb ("il le fait faire").
            const std::int16_t r = clauses::FindInfinitiveComplement(context, v, rangeEnd);
            const std::int16_t w = r > 0 ? FindGroupVerb(context, r) : std::int16_t{-1};
            const std::int16_t re = r > 0 ? EndOfGroup(context, r) : std::int16_t{0};
            if (r > 0 && w > 0 && CodeIn(context, w, 1, "Yz") &&
                !CodeIn(context, v, 5, "678bcdfq0") && !CodeIn(context, re, 2, "OV") &&
                ((p == start && pronoun) || p >= re))
                return r;
        }
        return g;
    }
    return 0;
}

std::int16_t FindEnclosingPhraseGroup(TranslationContext &context, std::int16_t x) {
    const std::int16_t g = GroupOfItem(context, x);
    if (g <= 0)
        return 0;
    const std::int16_t start = StartOfGroup(context, g);
    const std::int16_t end = EndOfGroup(context, g);
    const std::int16_t last = GroupOfItem(context, context.clauses.segmentEnd);
    for (std::int16_t i = P16(g + 1); i <= last; ++i) {
        const std::int16_t ps = PhraseStart(context, EndOfGroup(context, i));
        if (ps >= 1 && ps <= start)
            return i;
    }
    const std::int16_t first = GroupOfItem(context, clauses::BoundaryAt(context, 0));
    for (std::int16_t i = P16(g - 1); i >= 1 && i >= first; --i)
        if (PhraseEnd(context, EndOfGroup(context, i)) >= end)
            return i;
    return 0;
}

std::int16_t FindOutermostPhraseGroup(TranslationContext &context, std::int16_t x) {
    const std::int16_t end = EndOfGroup(context, GroupOfItem(context, x));
    if (end <= 0)
        return 0;
    const std::int16_t last = GroupOfItem(context, context.clauses.segmentEnd);
    for (std::int16_t i = GroupOfItem(context, clauses::BoundaryAt(context, 0));
         i >= 1 && i <= last; ++i)
        if (PhraseEnd(context, EndOfGroup(context, i)) >= end)
            return i;
    return 0;
}

std::int16_t FindGoverningPredicateGroup(TranslationContext &context, std::int16_t x) {
    return ClimbToPredicate(context, x, clauses::FindAssignedPredicate);
}

std::int16_t FindGoverningPredicateCandidateGroup(TranslationContext &context, std::int16_t x) {
    return ClimbToPredicate(context, x, clauses::FindPredicateCandidate);
}

std::int16_t IsNounComplementGroup(TranslationContext &context, std::int16_t g,
                                   std::int16_t limit) {
    if (g - 1 < 1 || g - 1 < GroupOfItem(context, limit))
        return 0;
    const std::int16_t p = EndOfGroup(context, P16(g - 1));
    const std::int16_t e = EndOfGroup(context, g);
    const std::int16_t s = StartOfGroup(context, g);
    if (!(Has(context, p, Reading::N) || HasReadingM(context, p) != 0 ||
          Has(context, p, Reading::H) || Has(context, p, Reading::T) ||
          Has(context, p, Reading::A) || Has(context, p, Reading::E) || IsTime(context, p)))
        return 0;
    if (Has(context, e, Reading::A) || Has(context, e, Reading::E) || Has(context, e, Reading::S) ||
        ReadingFeatureV0Is1(context, e) != 0)
        return 0;
    const bool contracted = IsContractedArticle(context, s) != 0;
    if (HasReadingM(context, p) != 0) {
        if (Code(context, p, 8) == 0xAF)
            return 1;
        return Code(context, p, 4) != 'M' && Code(context, p, 23) != '+' &&
                       (contracted || IsDeLead(context, s))
                   ? 1
                   : 0;
    }
    if (contracted)
        return 1;
    if (!IsDeLead(context, s))
        return 0;
    if (CodeIn(context, p, 8, "ng") && !CodeIn(context, e, 8, "ng") &&
        CanBeDirectObject(context, e, -1) != 0)
        return 0;
    return IsTime(context, p) && !IsTime(context, e) ? 0 : 1;
}

} // namespace fexlat
