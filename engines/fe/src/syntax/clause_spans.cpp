#include "syntax/clause_spans.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/coordination.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_roles.h"
#include "syntax/word_class_predicates.h"

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::Count;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::StartOfGroup;
using syntax::Has;

bool IsAttributeLike(TranslationContext &context, std::int16_t e) {
    return Has(context, e, Reading::A) || Has(context, e, Reading::E) ||
           ReadingFeatureV0Is1(context, e) != 0;
}

std::int16_t Number(TranslationContext &context, std::int16_t x) {
    return GetItemNumber(context, x, Code(context, x, 3));
}

std::int16_t Gender(TranslationContext &context, std::int16_t x) {
    return GetItemGender(context, x, Code(context, x, 3));
}

std::int16_t Person(TranslationContext &context, std::int16_t x) {
    return GetItemPerson(context, x, Code(context, x, 3));
}

bool OneAndTwo(std::int16_t a, std::int16_t b) {
    return (a == 1 && b == 2) || (a == 2 && b == 1);
}

bool PersonsAndNumbers(TranslationContext &context, std::int16_t a, std::int16_t b) {
    return clauses::ArePersonsCompatible(context, a, b) != 0 &&
           clauses::AreNumbersCompatible(context, a, b, ' ') != 0;
}

std::int16_t LastBoundary(const TranslationContext &context) {
    const auto &w = context.clauses;
    const int n =
        w.boundaryCount < clauses::kMaxBoundaries ? w.boundaryCount : clauses::kMaxBoundaries;
    return n > 0 ? w.boundaries[static_cast<std::size_t>(n - 1)] : std::int16_t{0};
}

} // namespace

std::int16_t FindClauseHeadGroup(TranslationContext &context, std::int16_t x, std::int16_t y) {
    const std::int16_t last = GroupOfItem(context, y);
    std::int16_t g = GroupOfItem(context, x);
    if (g <= 0)
        return 0;
    for (; g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        if (clauses::IsBracketOrQuoteChar(context, Code(context, e, 0)) == 0 &&
            !CodeIn(context, e, 0, ".?!;:,c"))
            break;
    }
    if (g > last)
        return 0;
    for (std::int16_t i = g; i <= last; ++i) {
        const std::int16_t e = EndOfGroup(context, i);
        if (Has(context, e, Reading::V) || Has(context, e, Reading::E))
            return i;
        if ((Has(context, e, Reading::N) || HasReadingM(context, e) != 0 ||
             Has(context, e, Reading::H)) &&
            CanBeSubject(context, e, -1) != 0)
            return i;
    }
    const std::int16_t h = clauses::FindGoverningGroup(context, EndOfGroup(context, g));
    return h > 0 && StartOfGroup(context, h) >= x && h <= last ? h : g;
}

std::int16_t FindDetachedAttribute(TranslationContext &context, std::int16_t x, std::int16_t y) {
    const std::int16_t head = FindClauseHeadGroup(context, x, y);
    if (head <= 0)
        return 0;
    const std::int16_t e = EndOfGroup(context, head);
    if (IsAttributeLike(context, e) && !Has(context, StartOfGroup(context, head), Reading::P) &&
        Code(context, e, 0) != 'g')
        return head;
    if (!(Has(context, e, Reading::N) || Has(context, e, Reading::H) ||
          HasReadingM(context, e) != 0) ||
        (Code(context, x, 0) != ',' && Code(context, y, 0) != ','))
        return 0;
    // A noun heads the span: an adjective after it and its conjuncts must agree with them all.
    std::int16_t number = Number(context, e);
    std::int16_t gender = Gender(context, e);
    std::int16_t lastConjunct = head;
    if (feframework::CPointerArray *list = CollectConjuncts(context, e, x, y, 0)) {
        for (std::int16_t p = 2; p <= list->GetCount(); ++p) {
            const auto item = P16(context.lexColl->IndexOf(list->GetItem(p)) + 1);
            const std::int16_t g = GroupOfItem(context, item);
            const std::int16_t end = EndOfGroup(context, g);
            if (clauses::AreNumbersCompatible(context, end, e, ' ') == 0)
                number = 3;
            if (clauses::AreGendersCompatible(context, end, e) == 0)
                gender = 3;
            lastConjunct = g;
        }
        DeleteConjunctList(context, list);
    }
    std::int16_t result = 0;
    const std::int16_t lastGroup = GroupOfItem(context, y);
    for (std::int16_t j = P16(lastConjunct + 1); j >= 1 && j <= lastGroup && result == 0; ++j) {
        const std::int16_t end = EndOfGroup(context, j);
        if (!Has(context, StartOfGroup(context, j), Reading::P) && IsAttributeLike(context, end)) {
            if (OneAndTwo(Number(context, end), number) || OneAndTwo(Gender(context, end), gender))
                return 0;
            result = j;
        } else if (Has(context, end, Reading::V)) {
            return 0;
        }
    }
    if (result == 0)
        return 0;
    const bool betweenCommas = IsBetweenCommas(context, e, 0, x, y) != 0;
    const bool outsideInsertions = IsInParenthetical(context, e, x, y) == 0 &&
                                   FindParentheticalStart(context, e, x, y) == -1 &&
                                   FindParentheticalEnd(context, e, x, y) == -1;
    const bool wholeSpan = x == clauses::BoundaryAt(context, 0) || y == LastBoundary(context) ||
                           Has(context, y, Reading::J);
    if (!(betweenCommas || (outsideInsertions && wholeSpan)))
        return 0;
    return FindVerbOfPronoun(context, y, x, e) > 0 ? 0 : result;
}

std::int16_t StartsWithSubjectAndVerb(TranslationContext &context, std::int16_t x, std::int16_t y) {
    const std::int16_t g = GroupOfItem(context, x);
    const std::int16_t lastGroup = GroupOfItem(context, y);
    const std::int16_t count = context.groups.count;
    if (g <= 0 || lastGroup > g + 5 || g >= count || g + 1 >= count)
        return 0;
    const auto nominal = [&](std::int16_t e) {
        return HasReadingM(context, e) != 0 || Has(context, e, Reading::N);
    };
    std::int16_t s = EndOfGroup(context, P16(g + 1));
    if (!nominal(s)) {
        s = EndOfGroup(context, P16(g + 2));
        if (!nominal(s))
            return 0;
    }
    std::int16_t v = 0;
    for (std::int16_t i = g; i <= lastGroup && v == 0; ++i) {
        const std::int16_t e = EndOfGroup(context, i);
        if (Has(context, e, Reading::V) && GetVerbFormKind(context, e, Code(context, e, 3)) == 3)
            v = e;
    }
    if (v == 0)
        return 0;
    // A hyphen-inverted pronoun ("dit-il") right after the start.
    if (!Has(context, s, Reading::N) && Code(context, s, 9) == '-')
        return 1;
    if (clauses::SpanFormsClause(context, StartOfGroup(context, g), y) == 0)
        return 0;
    if (s < v || !CodeIn(context, v, 6, "cCo"))
        return CanBeSubjectOfVerb(context, s, v);
    return IsPersonItem(context, s) != 0 || !Has(context, s, Reading::N) ||
                   CodeIn(context, s, 6, "ab[Pxj")
               ? 1
               : 0;
}

std::int16_t FindVerbGroupInRange(TranslationContext &context, std::int16_t x, std::int16_t y) {
    if (y > Count(context))
        return 0;
    const std::int16_t last = GroupOfItem(context, y);
    for (std::int16_t g = GroupOfItem(context, x); g >= 1 && g <= last; ++g) {
        const std::int16_t r = EndOfGroup(context, g);
        const unsigned char c = Code(context, r, 0);
        if (InSet("v\xEE\xEF\xA3", c) &&
            (CodeIn(context, r, 3,
                    "qs\xAD\xED"
                    "0") ||
             (Code(context, r, 3) == 'r' && Code(context, r, 6) == 'y')) &&
            CodeIn(context, r, 2, "iI"))
            return g;
        if (InSet("eygb", c) || ((c == 0xEE || c == 0xEF) && CodeIn(context, r, 3, "10"))) {
            const std::int16_t governing = clauses::FindGoverningGroup(context, r);
            if (governing <= 0 || governing > g)
                return g;
        }
    }
    return 0;
}

std::int16_t CanBeInvertedSubject(TranslationContext &context, std::int16_t v, std::int16_t p) {
    if (!CodeIn(context, p, 4,
                "\xEB\xE8"
                "zyx\xA6") &&
        Code(context, p, 9) != '-')
        return 0;
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t verb = gv > 0 ? FindGroupVerb(context, gv) : std::int16_t{-1};
    if (verb <= 0 || (verb != v && HasClassEFOrPV(context, verb) != 0) ||
        Code(context, v, 24) == 0xEF)
        return 0;
    if (GetVerbFormKind(context, v, Code(context, v, 3)) == 0) {
        // An infinitive: its own person and number, when it has them, are the pronoun's.
        const std::int16_t person = Person(context, v);
        if (person != 0) {
            if (Person(context, p) != person)
                return 0;
            const std::int16_t number = Number(context, v);
            if (number != 0 && Number(context, p) != number)
                return 0;
        }
        return Person(context, p) == 4 ? 1 : 0;
    }
    const std::int16_t clitic = FindCliticPronoun(context, v, 'd');
    const std::int16_t cliticEnd = clitic > 0 ? EndOfGroup(context, clitic) : std::int16_t{0};
    if (p > v && CodeIn(context, v, 6, "ocC4") && clitic > 0)
        return clauses::AreItemsInAgreement(context, cliticEnd, p);
    if (context.clauses.impersonalMode != 0 && clauses::FindAssignedPredicate(context, v) != -1 &&
        clitic > 0 && clauses::AreItemsInAgreement(context, cliticEnd, p) != 0)
        return 1;
    if (!PersonsAndNumbers(context, v, p) || !CodeIn(context, p, 5, "bed"))
        return 0;
    const std::int16_t subject = clauses::FindSubjectGroupBeforeVerb(context, v);
    if (subject > 0)
        return PersonsAndNumbers(context, EndOfGroup(context, subject), p) ? 1 : 0;
    if (GetVerbFormKind(context, v, Code(context, v, 3)) == 3)
        return 1;
    return Person(context, p) == 4 ? 1 : 0;
}

} // namespace fexlat
