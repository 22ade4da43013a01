#include "syntax/phrase_extents.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "presyntax/items.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"

#include <algorithm>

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
using syntax::PhraseEnd;
using syntax::PhraseStart;

// The class letters of the end item of a verb group.
constexpr const char *kVerbGroupClasses = "v\xEE\xEF"
                                          "gyb\xA3";

bool IsVerbGroup(TranslationContext &context, std::int16_t g) {
    return CodeIn(context, EndOfGroup(context, g), 0, kVerbGroupClasses);
}

bool InWordList(TranslationContext &context, std::int16_t item) {
    return item >= 1 && item <= clauses::Count(context);
}

unsigned char ClassOf(TranslationContext &context, std::int16_t x) {
    return Code(context, x, 0);
}

bool IsBracketItem(TranslationContext &context, std::int16_t x) {
    return x >= 1 && ClassOf(context, x) != 0 &&
           clauses::IsBracketOrQuoteChar(context, ClassOf(context, x)) != 0;
}

bool IsCoordinator(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsCoordinatingConjunction(context, x) != 0;
}

bool IsSubjectItem(TranslationContext &context, std::int16_t x) {
    return x >= 1 && clauses::FindSubject(context, x) != -1;
}

bool IsAssignedPredicate(TranslationContext &context, std::int16_t x) {
    return x >= 1 && clauses::FindAssignedPredicate(context, x) != -1;
}

bool IsPredicateCandidate(TranslationContext &context, std::int16_t x) {
    return x >= 1 && clauses::FindPredicateCandidate(context, x) != -1;
}

bool SameLevel(TranslationContext &context, std::int16_t a, std::int16_t b) {
    return AreInSameParenthetical(context, a, b, 0, 0, 1) != 0;
}

constexpr const char *kVerbHeads = "v\xA3"
                                   "ygb\xEE\xEF";
constexpr const char *kNominals = "nmsha\xAF"
                                  "d";

// The kind of phrase an item heads, 0 for an item that heads none.
unsigned char HeadKind(TranslationContext &context, std::int16_t a, std::int16_t ga) {
    const unsigned char c = ClassOf(context, a);
    if (c == 0 || InSet("0,cjk", c) || clauses::IsBracketOrQuoteChar(context, c) != 0)
        return 0;
    if (c == 'a' || c == 's')
        return 'a';
    if (c == 'm' || c == 'o' || c == 0xAB)
        return 'm';
    if (c == 'n' || c == 0xAF) {
        const bool unplaced = clauses::FindSubject(context, a) == -1 &&
                              clauses::FindDirectObject(context, a) == -1 &&
                              clauses::FindIndirectObject(context, a) == -1;
        return c == 'n' && Has(context, StartOfGroup(context, ga), Reading::P) && unplaced ? 'd'
                                                                                           : 'n';
    }
    if (!InSet("bgvy\xA3\xEE\xEF", c))
        return c;
    const std::int16_t verb = FindGroupVerb(context, ga);
    if ((verb == a && !CodeIn(context, a, 24, "\xEE\xEF")) || Code(context, a, 4) == '0') {
        if (Code(context, a, 2) == 'A')
            return 'e';
        if (c == 'v' || c == 0xA3)
            return Code(context, verb, 1) == '*' ? 'b' : 'v';
        if (c == 0xEE || c == 0xEF) {
            const unsigned char k = Code(context, a, 3);
            return k == '0' ? 'b' : k == '1' ? 'y' : 'v';
        }
        return c == 'g' ? 'y' : c;
    }
    return Code(context, a, 1) == 0xE2 ? 'a' : 'e';
}

// What one walk step does with group e of the phrase.
enum class Step { Pass, Stop };

struct PhraseWalk {
    TranslationContext &context;
    std::int16_t a;
    std::int16_t ga;
    unsigned char ch;
    std::int16_t lim;
    std::int16_t l;
    std::int16_t e = 0;

    unsigned char A(int k) const { return Code(context, a, k); }
    std::int16_t End(int g) const { return EndOfGroup(context, P16(g)); }

    // Brackets and quotes: an insertion at the head's level is stepped over, else the
    // phrase ends before it.
    Step Bracket(std::int16_t x, std::int16_t p) {
        if (!InSet("([{<", ClassOf(context, x)) && e > 1 && SameLevel(context, a, End(e - 1))) {
            const std::int16_t h = FindClauseHeadGroup(context, p, End(l));
            if (h >= 1 && Has(context, End(h), Reading::V)) {
                const std::int16_t hs = GroupOfItem(context, PhraseStart(context, End(h)));
                if (hs >= 1 && hs <= e)
                    e = hs;
            }
            return Step::Stop;
        }
        if (InSet(")]}>", ClassOf(context, x)) || e >= l || SameLevel(context, a, End(e + 1)))
            return Step::Stop;
        const std::int16_t q = FindParentheticalEnd(context, End(e + 1), a, lim);
        if (q >= 1 && q <= lim && GroupOfItem(context, q) >= e) {
            e = GroupOfItem(context, q);
            return Step::Pass;
        }
        --e;
        return Step::Stop;
    }

    // A comma insertion after the head that holds no subject, verb, predicate or conjunct
    // of the head is swallowed up to its right comma.
    bool CommaInsertion(std::int16_t x, Step &step) {
        if (ClassOf(context, x) != ',' || e >= l ||
            e != GroupOfItem(context, FindRightComma(context, a, 1, 0, 0)))
            return false;
        const std::int16_t n = End(e + 1);
        if (IsBetweenCommas(context, n, 0, 0, 0) == 0 ||
            e != GroupOfItem(context, FindLeftComma(context, n, 1, 0, 0))) {
            step = SameLevel(context, a, x) ? Step::Pass : Step::Stop;
            return true;
        }
        const std::int16_t rc = FindRightComma(context, n, 0, 0, 0);
        if (rc < 1) {
            step = Step::Stop;
            return true;
        }
        const bool aCandidate = IsPredicateCandidate(context, a);
        const bool aAssigned = IsAssignedPredicate(context, a);
        for (std::int16_t i = P16(e + 1); i <= context.groups.count; ++i) {
            const std::int16_t y = End(i);
            if (y >= rc || y >= lim)
                break;
            if (IsSubjectItem(context, y) || IsPredicateCandidate(context, y) ||
                (Has(context, y, Reading::V) && Code(context, y, 1) != '@') ||
                (CodeIn(context, y, 0, "eay") && !aCandidate) ||
                (Code(context, y, 2) == 'A' && !aAssigned) || CanCoordinate(context, a, y) != 0) {
                step = Step::Stop;
                return true;
            }
        }
        e = std::min(GroupOfItem(context, rc), l);
        step = Step::Pass;
        return true;
    }

    Step Examine() {
        const std::int16_t x = End(e);
        const std::int16_t p = StartOfGroup(context, e);
        const unsigned char cx = ClassOf(context, x);
        const unsigned char ca = ClassOf(context, a);
        const auto X = [&](int k) { return Code(context, x, k); };
        if (IsBracketItem(context, x))
            return Bracket(x, p);
        if (cx == 'x' && InSet("\xA1\xE4"
                               "f8\xE6"
                               "bj\xA3"
                               "l\xED\xAB",
                               X(1)))
            return Step::Stop;
        if (InSet("v\xA3"
                  "gjyQ\xEE\xEF"
                  "b",
                  cx)) {
            const std::int16_t ps = PhraseStart(context, x);
            if (ps >= 1 && ps <= lim &&
                (GetVerbFormKind(context, x, X(3)) == 0 || InSet("Z\xC3", X(1))) &&
                InSet(kVerbHeads, ca) && X(2) == 'A' && A(2) != 'A')
                lim = ps;
            return Step::Stop;
        }
        if (InSet("nmayeg", cx) && InSet("bB", X(18))) {
            const std::int16_t c = FindInfinitiveComplement(context, x, lim);
            if (c >= 1) {
                std::int16_t candidate = PhraseStart(context, End(c));
                if (cx == 'y' || cx == 'g')
                    candidate = PhraseStart(context, x);
                else if ((cx == 'a' || cx == 'e') && X(2) == 'A')
                    candidate = End(e - 1);
                if (candidate >= 1 && candidate <= lim)
                    lim = candidate;
            }
            return Step::Pass;
        }
        if ((Has(context, x, Reading::E) || ReadingFeatureV0Is1(context, x) != 0) && X(2) == 'A' &&
            !IsAssignedPredicate(context, a))
            return Step::Stop;
        if (cx == 'o' && !InSet("v\xA3"
                                "ygb\xEE\xEF"
                                "e",
                                ca))
            return Step::Stop;
        if (IsSubjectItem(context, x))
            return Step::Stop;
        const bool aVerbal = InSet("v\xA3"
                                   "gjbyQ\xEE\xEF",
                                   ca);
        if (InSet(kNominals, cx) && InSet(kNominals, ch) && !aVerbal) {
            const bool endsBefore = PhraseEnd(context, a) < x;
            if (ClassOf(context, p) == 'p' && FindVerbGoverningComplement(context, a, x) == 0 &&
                X(11) == 'I' && A(22) != '!' && endsBefore &&
                (Code(context, p, 3) == 0xA3 || Code(context, p, 4) != 'd'))
                return Step::Stop;
            if (CanBePrepositionalObject(context, x, -1) == 0 &&
                !(A(2) == 'M' && AreSubclassesCompatible(context, a, x) != 0) &&
                !IsSubjectItem(context, a) && endsBefore)
                return Step::Stop;
        }
        if (cx == ch && !InSet(kNominals, ca) && (cx != 'b' || (X(1) == 'Y' && A(18) == 'b'))) {
            const std::int16_t xs = PhraseStart(context, x);
            if (!InSet("ea", ch) || InSet("ea", ca) || A(2) == 'A' ||
                (xs > 1 && CodeIn(context, P16(xs - 1), 0, "c,")))
                return Step::Stop;
        }
        const std::int16_t before = End(e - 1);
        if (InSet("nmsha\xAF"
                  "dey",
                  ca) &&
            e - 1 > ga && (CodeIn(context, before, 0, "c,") || IsCoordinator(context, before)) &&
            CanCoordinate(context, a, x) != 0)
            return Step::Stop;
        if (Has(context, x, Reading::C) && IsQueItem(context, x) != 0)
            return Step::Stop;
        Step step = Step::Pass;
        if (CommaInsertion(x, step))
            return step;
        const std::int16_t next = End(e + 1);
        if (cx == 'c' || cx == ',') {
            if (e == ga + 1 && !InSet("vby", ch) && !(InSet("v\xA3", ca) && A(2) != 'A'))
                return Step::Stop;
            if (IsSubjectItem(context, next) && !IsAssignedPredicate(context, a))
                return Step::Stop;
            if (InSet("nmsha", ca) ||
                ((InSet("ey", ca) || (InSet("\xEE\xEF", ca) && A(3) == '1')) && A(19) == 0xAB) ||
                (InSet("v\xA3", ca) && A(2) == 'A'))
                return Step::Stop;
        }
        const unsigned char cn = ClassOf(context, next);
        if ((cx == ',' || cx == 'c' || IsCoordinator(context, x)) && ch == cn && cn != 0)
            return Step::Stop;
        if ((cx == ',' || cx == 'c') && (cn == ',' || cn == 'c') && cx != cn)
            return Step::Stop;
        if ((cx == ',' || cx == 'c') && InSet("ea", ch) &&
            !(InSet("v\xA3"
                    "b\xEE\xEF"
                    "g",
                    ca) &&
              A(2) != 'A') &&
            CodeIn(context, before, 0, "nmh") && CanCoordinate(context, before, next) == 0)
            return Step::Stop;
        if (ch == 'd' && cx != 'd' && cx != ca && FindVerbGoverningComplement(context, a, x) == 0 &&
            !(cx == 'n' && Has(context, p, Reading::P) && InSet("qe\xA1\xAF\xA2\xA3\xA9", X(6))))
            return Step::Stop;
        return X(11) == '@' ? Step::Stop : Step::Pass;
    }
};

} // namespace

std::int16_t FindPhraseEnd(TranslationContext &context, std::int16_t a, std::int16_t lim) {
    const std::int16_t ga = GroupOfItem(context, a);
    if (ga < 1 || lim <= a || !InWordList(context, lim))
        return a;
    const unsigned char ch = HeadKind(context, a, ga);
    if (ch == 0)
        return a;
    PhraseWalk w{context, a, ga, ch, lim, GroupOfItem(context, lim)};
    const std::int16_t count = context.groups.count;
    if (w.l < 1)
        return a;
    // A relative or closing conjunction at the limit leaves the comma before it outside.
    if (CodeIn(context, lim, 0, "jo") && w.l > 1 && CodeIn(context, w.End(w.l - 1), 0, "c,"))
        w.lim = w.End(w.l - 1);
    // Separators right after the head: commas and conjunctions that lead on to more of the
    // phrase are passed; any other ends the phrase before them (and the trimming below keeps
    // the passed commas out of it).
    w.e = P16(ga + 1);
    bool ended = false;
    for (; w.e <= w.l && w.e <= count && !ended; ++w.e) {
        const std::int16_t x = w.End(w.e);
        const bool comma = ClassOf(context, x) == ',';
        const bool c = Has(context, x, Reading::C);
        const bool coordinator = IsCoordinator(context, x);
        const bool bracket = IsBracketItem(context, x) && ClassOf(context, x) != 0x22;
        if (!comma && !c && !coordinator && !bracket)
            break;
        if (!comma && !(coordinator && !c && CountCoordinators(context, x, w.lim) != 1)) {
            ended = true;
            break;
        }
    }
    for (; !ended && w.e <= w.l && w.e <= count; ++w.e)
        if (w.Examine() == Step::Stop)
            break;
    if (w.e > w.l)
        w.e = P16(w.l + 1);
    // A verb or subject where the walk stopped takes its own phrase start with it.
    std::int16_t e = w.e;
    if (e <= count && e > 1 &&
        (CodeIn(context, w.End(e), 0,
                "v\xA3"
                "byg\xEE\xEF") ||
         IsSubjectItem(context, w.End(e)))) {
        const std::int16_t se = GroupOfItem(context, PhraseStart(context, w.End(e)));
        if (se >= 1)
            e = se;
    }
    // The phrase never ends on a relative, conjunction, comma, punctuation or a closing
    // bracket of an insertion it does not open.
    const std::int16_t pe = FindParentheticalEnd(context, a, 0, w.lim);
    std::int16_t i = P16(e - 1);
    while (i > 1) {
        const std::int16_t y = w.End(i);
        const bool closing =
            IsBracketItem(context, y) && (pe >= 1 ? y >= pe : SameLevel(context, a, y));
        if (!CodeIn(context, y, 0, "ojQc.!?;:,") && !closing)
            break;
        --i;
    }
    const std::int16_t r = w.End(i);
    return r > a ? r : a;
}

std::int16_t FindVerbPhraseEnd(TranslationContext &context, std::int16_t a, std::int16_t lim) {
    const std::int16_t ga = GroupOfItem(context, a);
    const std::int16_t count = context.groups.count;
    if (ga < 1 || !InWordList(context, lim) || lim <= a)
        return a;
    const bool marked = CodeIn(context, a, 26, "ansmh");
    std::int16_t i = P16(ga + 1);
    for (; i <= count && EndOfGroup(context, i) < lim; ++i) {
        const std::int16_t e = EndOfGroup(context, i);
        if (CodeIn(context, e, 0,
                   "jQ.;?!v\xA3"
                   "gy\xEE\xEF"
                   "be"))
            break;
        if (CodeIn(context, e, 0, "nasmh") &&
            !(marked && i == FindMarkedSubjectGroup(context, a, lim)))
            break;
    }
    // The walk reached the limit's group: the phrase runs to it, less trailing punctuation,
    // conjunctions and relatives.
    if (i > count || EndOfGroup(context, i) >= lim) {
        i = std::min(i, count);
        while (i > ga && CodeIn(context, EndOfGroup(context, i), 0, "ojQc.!?;:,"))
            --i;
        return std::clamp(EndOfGroup(context, i), a, lim);
    }
    // A verb that takes an infinitive complement here reaches over that complement's phrase.
    if (CodeIn(context, a, 18, "bB") && !CodeIn(context, a, 5, "678bcdfq") &&
        i == FindInfinitiveComplement(context, a, lim))
        return std::clamp(FindPhraseEnd(context, EndOfGroup(context, i), lim), a, lim);
    const std::int16_t start = PhraseStart(context, EndOfGroup(context, i));
    return std::clamp(P16((start >= 1 ? start : StartOfGroup(context, i)) - 1), a, lim);
}

std::int16_t FindPrecedingVerbGroup(TranslationContext &context, std::int16_t first,
                                    std::int16_t from) {
    if (!InWordList(context, from) || !InWordList(context, first))
        return 0;
    const std::int16_t s = GroupOfItem(context, first);
    const std::int16_t b = GroupOfItem(context, from);
    if (s < 1 || b < 1)
        return 0;
    const std::int16_t rangeStart = StartOfGroup(context, s);
    for (std::int16_t i = b; i >= s && i >= 1;) {
        if (IsVerbGroup(context, i))
            return i;
        if (i != b && CodeIn(context, EndOfGroup(context, i), 0, "c,")) {
            // A comma insertion is stepped over to the group before its left comma; any other
            // comma or conjunction closes the search.
            if (i <= s)
                return 0;
            const std::int16_t before = EndOfGroup(context, P16(i - 1));
            if (IsBetweenCommas(context, before, 0, rangeStart, from) == 0)
                return 0;
            const std::int16_t left = FindLeftComma(context, before, 0, rangeStart, from);
            const std::int16_t leftGroup = GroupOfItem(context, left);
            if (left <= rangeStart || leftGroup < 1 || leftGroup >= i)
                return 0;
            i = P16(leftGroup - 1);
            continue;
        }
        --i;
    }
    return 0;
}

std::int16_t FindFirstVerbGroup(TranslationContext &context, std::int16_t first,
                                std::int16_t last) {
    if (!InWordList(context, first) || !InWordList(context, last))
        return 0;
    const std::int16_t x = GroupOfItem(context, first);
    const std::int16_t y = GroupOfItem(context, last);
    if (x < 1)
        return 0;
    for (std::int16_t g = x; g <= y && g <= context.groups.count; ++g)
        if (IsVerbGroup(context, g))
            return g;
    return 0;
}

} // namespace fexlat
