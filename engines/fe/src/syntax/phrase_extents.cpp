/*
 * Finds where the phrase of an item or group ends, by walking right group by group until one
 * belongs to something else, and looks up verb groups in a range. FindPhraseEnd lets PhraseWalk
 * judge each group against the kind of its head; FindGroupPhraseEnd uses GroupPhraseWalk, whose
 * head can move on to an infinitive. Both then draw back before the phrase of what stopped them
 * and drop trailing separators. Item positions and group numbers share one integer type, so each
 * value must be converted before it is compared with the other sort. The walks rely on phrase
 * extents and roles already recorded in the context.
 */
#include "syntax/phrase_extents.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "presyntax/items.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/time_negation.h"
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
constexpr char kVerbGroupClasses[] = "v\xEE\xEF"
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
    // Class 0 is ruled out before the character test, so an item without a class is never taken
    // for a bracket.
    return x >= 1 && ClassOf(context, x) != 0 &&
           clauses::IsBracketOrQuoteChar(context, ClassOf(context, x)) != 0;
}

bool IsCoordinator(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsCoordinatingConjunction(context, x) != 0;
}

bool IsSubjectItem(TranslationContext &context, std::int16_t x) {
    // The finders answer an index, with -1 for not found, so index 0 is a hit. The test on x keeps
    // 0 and negative positions away from them.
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

constexpr char kVerbHeads[] = "v\xA3"
                              "ygb\xEE\xEF";
// The literal is cut in two because 'd' is a hex digit: written together, it would be read as part
// of the escape before it.
constexpr char kNominals[] = "nmsha\xAF"
                             "d";

// The kind of phrase an item heads, 0 for an item that heads none.
unsigned char HeadKind(TranslationContext &context, std::int16_t a, std::int16_t ga) {
    const unsigned char c = ClassOf(context, a);
    // Kind 0 makes FindPhraseEnd return the item itself, so separators, brackets, relatives and
    // unclassified items never gather a phrase.
    if (c == 0 || InSet("0,cjk", c) || clauses::IsBracketOrQuoteChar(context, c) != 0)
        return 0;
    if (c == 'a' || c == 's')
        return 'a';
    if (c == 'm' || c == 'o' || c == 0xAB)
        return 'm';
    if (c == 'n' || c == 0xAF) {
        // The role sets are searched only for a noun whose group a preposition opens.
        const auto unplaced = [&] {
            return clauses::FindSubject(context, a) == -1 &&
                   clauses::FindDirectObject(context, a) == -1 &&
                   clauses::FindIndirectObject(context, a) == -1;
        };
        // 'd' is a noun led by a preposition that has no role yet. Once it is recorded as subject,
        // direct or indirect object, it heads a phrase like a plain noun. The role search comes
        // last in the condition, so it runs just when the cheaper tests hold.
        return c == 'n' && Has(context, StartOfGroup(context, ga), Reading::P) && unplaced() ? 'd'
                                                                                             : 'n';
    }
    if (!InSet("bgvy\xA3\xEE\xEF", c))
        return c;
    const std::int16_t verb = FindGroupVerb(context, ga);
    // A verb item counts as a verb if it is its group's verb without either mark at code[24], or
    // has '0' at code[4]. Others act like an adjective or participle, kind 'a' or 'e'. For class
    // 0xEE or 0xEF code[3] chooses: '0' gives 'b', '1' gives 'y' and anything else 'v', unless 'A'
    // at code[2] has already given 'e'.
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
    // a and lim are items; ga, l and e are groups. e is the group under examination and may jump
    // ahead over an insertion or back to the start of a verb's phrase. Stop leaves it on the first
    // group outside the phrase. lim can be lowered during the walk, while l stays and keeps
    // bounding the loop.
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
            // The insertion's clause may have a verb whose phrase starts further left. Moving e
            // back to that start keeps the beginning of the verb's phrase out of the head's
            // phrase.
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
            // Landing on the closing group is enough, because the caller's loop then moves one
            // further.
            e = GroupOfItem(context, q);
            return Step::Pass;
        }
        --e;
        return Step::Stop;
    }

    // A comma insertion after the head that holds no subject, verb, predicate or conjunct
    // of the head is swallowed up to its right comma.
    bool CommaInsertion(std::int16_t x, Step &step) {
        // False means that the comma opens no such case and Examine goes on with its other tests.
        // True means that step holds the decision.
        if (ClassOf(context, x) != ',' || e >= l ||
            e != GroupOfItem(context, FindRightComma(context, a, 1, 0, 0)))
            return false;
        const std::int16_t n = End(e + 1);
        // The next group is not inside an insertion opened by this comma, so there is nothing to
        // swallow. The comma itself is passed if it is at the head's level.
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
        // The whole stretch is checked before anything is skipped, since one subject, verb or
        // conjunct makes it more than an aside. Adjective-like items and those with 'A' at code[2]
        // are tolerated when the head is itself a predicate of the matching sort.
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
        // With the comma at group 4 and its partner at group 7, e becomes 7 and the walk resumes
        // at 8. The cap at l keeps the jump inside the limit.
        e = std::min(GroupOfItem(context, rc), l);
        step = Step::Pass;
        return true;
    }

    // The order of the tests matters: the first that applies decides, and a group that none of
    // them stops belongs to the phrase. Brackets come first because the later tests assume an
    // ordinary item or separator.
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
            // The walk ends at this verb anyway, but lim is still lowered because FindPhraseEnd
            // uses it afterwards to find the end of the head's insertion.
            const std::int16_t ps = PhraseStart(context, x);
            if (ps >= 1 && ps <= lim &&
                (GetVerbFormKind(context, x, X(3)) == 0 || InSet("Z\xC3", X(1))) &&
                InSet(kVerbHeads, ca) && X(2) == 'A' && A(2) != 'A')
                lim = ps;
            return Step::Stop;
        }
        if (InSet("nmayeg", cx) && InSet("bB", X(18))) {
            // The item takes an infinitive, so later searches must not reach past the place where
            // that construction begins. That place is normally the start of the infinitive's
            // phrase, for 'y' and 'g' the item's own phrase start, and for 'a' and 'e' with 'A' at
            // code[2] the end of the group before. The item itself is passed.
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
            // The recorded phrase end of the head has a say: if it already covers x, neither of
            // the two tests below can stop the walk.
            const bool endsBefore = PhraseEnd(context, a) < x;
            if (ClassOf(context, p) == 'p' && FindVerbGoverningComplement(context, a, x) == 0 &&
                X(11) == 'I' && A(22) != '!' && endsBefore &&
                (Code(context, p, 3) == 0xA3 || Code(context, p, 4) != 'd'))
                return Step::Stop;
            // A nominal that no preposition can attach does not belong to a nominal head. It is
            // kept if the subclasses fit under an 'M' head, if the head is a subject, or if the
            // recorded phrase already covers it.
            if (CanBePrepositionalObject(context, x, -1) == 0 &&
                !(A(2) == 'M' && AreSubclassesCompatible(context, a, x) != 0) &&
                !IsSubjectItem(context, a) && endsBefore)
                return Step::Stop;
        }
        // A second item of the head's own kind starts a phrase of its own. Kinds 'e' and 'a' are
        // let through when the head's class is neither, it has no 'A' at code[2], and no separator
        // precedes the item's phrase.
        if (cx == ch && !InSet(kNominals, ca) && (cx != 'b' || (X(1) == 'Y' && A(18) == 'b'))) {
            const std::int16_t xs = PhraseStart(context, x);
            if (!InSet("ea", ch) || InSet("ea", ca) || A(2) == 'A' ||
                (xs > 1 && CodeIn(context, P16(xs - 1), 0, "c,")))
                return Step::Stop;
        }
        // An item behind a separator that can be coordinated with the head is its conjunct, not
        // part of its phrase. Requiring e - 1 > ga ensures that the group before is not the head
        // itself.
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
        // From here on the separator is judged by what lies on both sides of it. Stopping at the
        // comma, and not at the group after it, leaves the comma outside as well.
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
        // "Head, separator, same kind" is read as coordination, so a 'v' head followed by a comma
        // and a 'v' item ends before the comma.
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
        // A noun led by a preposition holds on to little: items of kind 'd', items of its own
        // class, what it governs, and prepositional nouns of the listed subclasses.
        if (ch == 'd' && cx != 'd' && cx != ca && FindVerbGoverningComplement(context, a, x) == 0 &&
            !(cx == 'n' && Has(context, p, Reading::P) && InSet("qe\xA1\xAF\xA2\xA3\xA9", X(6))))
            return Step::Stop;
        return X(11) == '@' ? Step::Stop : Step::Pass;
    }
};

} // namespace

std::int16_t FindPhraseEnd(TranslationContext &context, std::int16_t a, std::int16_t lim) {
    const std::int16_t ga = GroupOfItem(context, a);
    // When nothing can be gathered the answer is the item itself. The result is therefore never
    // left of a, and callers need no failure value.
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
    // Set when a separator directly behind the head already ends the phrase. The main loop is then
    // skipped and w.e still points at that separator.
    bool ended = false;
    for (; w.e <= w.l && w.e <= count && !ended; ++w.e) {
        const std::int16_t x = w.End(w.e);
        const bool comma = ClassOf(context, x) == ',';
        const bool c = Has(context, x, Reading::C);
        const bool coordinator = IsCoordinator(context, x);
        // The double quote is left out, so a quoted passage right behind the head goes to Examine
        // and may be stepped over.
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
    // Running off the end leaves e one past the limit's group, which makes e - 1 below the limit's
    // group itself.
    if (w.e > w.l)
        w.e = P16(w.l + 1);
    // A verb or subject where the walk stopped takes its own phrase start with it.
    std::int16_t e = w.e;
    if (e <= count && e > 1 &&
        (CodeIn(context, w.End(e), 0,
                "v\xA3"
                "byg\xEE\xEF") ||
         IsSubjectItem(context, w.End(e)))) {
        // If the walk stopped at a verb in group 8 whose phrase starts in group 6, e becomes 6 and
        // the phrase ends with group 5 at the latest. Otherwise the verb's leading pronouns would
        // be counted in.
        const std::int16_t se = GroupOfItem(context, PhraseStart(context, w.End(e)));
        if (se >= 1)
            e = se;
    }
    // The phrase never ends on a relative, conjunction, comma, punctuation or a closing
    // bracket of an insertion it does not open.
    // The end of the head's insertion matters only at a bracket item, and finding it only
    // reads: it is looked for at the first one.
    bool endFound = false;
    std::int16_t pe = -1;
    std::int16_t i = P16(e - 1);
    while (i > 1) {
        const std::int16_t y = w.End(i);
        const bool bracket = IsBracketItem(context, y);
        if (bracket && !endFound) {
            pe = FindParentheticalEnd(context, a, 0, w.lim);
            endFound = true;
        }
        // If the head is inside an insertion, brackets from its end onward are foreign. If not, a
        // bracket at the head's own level is.
        const bool closing = bracket && (pe >= 1 ? y >= pe : SameLevel(context, a, y));
        if (!CodeIn(context, y, 0, "ojQc.!?;:,") && !closing)
            break;
        --i;
    }
    const std::int16_t r = w.End(i);
    // Trimming can run back past the head, so the head's position is the lower bound.
    return r > a ? r : a;
}

std::int16_t FindVerbPhraseEnd(TranslationContext &context, std::int16_t a, std::int16_t lim) {
    const std::int16_t ga = GroupOfItem(context, a);
    const std::int16_t count = context.groups.count;
    if (ga < 1 || !InWordList(context, lim) || lim <= a)
        return a;
    // With one of these letters at code[26], one nominal may follow inside the phrase: the group
    // that FindMarkedSubjectGroup names. Any other nominal ends the walk.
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
        // The loop may have ended one past the last group, so i is brought back before it is used.
        // Trimming stops at the verb's own group.
        i = std::min(i, count);
        while (i > ga && CodeIn(context, EndOfGroup(context, i), 0, "ojQc.!?;:,"))
            --i;
        return std::clamp(EndOfGroup(context, i), a, lim);
    }
    // A verb that takes an infinitive complement here reaches over that complement's phrase.
    if (CodeIn(context, a, 18, "bB") && !CodeIn(context, a, 5, "678bcdfq") &&
        i == FindInfinitiveComplement(context, a, lim))
        return std::clamp(FindPhraseEnd(context, EndOfGroup(context, i), lim), a, lim);
    // The phrase ends just before the phrase of the group that stopped the walk: a start at item 9
    // gives 8. The clamp covers a start left of the verb, and its bounds are in order because lim
    // <= a was turned away at the top.
    const std::int16_t start = PhraseStart(context, EndOfGroup(context, i));
    return std::clamp(P16((start >= 1 ? start : StartOfGroup(context, i)) - 1), a, lim);
}

namespace {

constexpr char kGroupNominals[] = "nmash\xAB\xAF";

// The walk of a group's phrase: which groups after it belong to it, with its complements,
// conjuncts of a later complement, adverbs and the insertions a verb or subject reaches over.
struct GroupPhraseWalk {
    // g is the head group, e its item and pg its first item; f is the group being judged. w and gw
    // are an end of the insertion around the head, as item and group. cg is the last accepted
    // conjunct and hc the last separator, both items. pending says that hc still waits for what it
    // joins. When the walk ends, f is the first group outside the phrase.
    TranslationContext &context;
    std::int16_t lim;
    std::int16_t l;
    std::int16_t g = 0;
    std::int16_t e = 0;
    std::int16_t pg = 0;
    std::int16_t f = 0;
    std::int16_t w = -1;
    std::int16_t gw = 0;
    std::int16_t cg = 0;
    std::int16_t hc = 0;
    bool pending = false;
    bool onlyConj = true;

    std::int16_t End(int group) const { return EndOfGroup(context, P16(group)); }
    std::int16_t Group(std::int16_t item) const { return GroupOfItem(context, item); }
    unsigned char E(int k) const { return Code(context, e, k); }
    bool EVerb() const { return Has(context, e, Reading::V); }
    bool Time(std::int16_t x) const { return x >= 1 && IsTimeExpression(context, x) != 0; }
    bool Subject(std::int16_t x) const { return IsSubjectItem(context, x); }
    bool Separator(std::int16_t x) const {
        return CodeIn(context, x, 0, ",c") || IsCoordinator(context, x);
    }
    bool Coordinate(std::int16_t a, std::int16_t b) const {
        return a >= 1 && b >= 1 && CanCoordinate(context, a, b) != 0;
    }

    // Whether the groups from F to the stretch end hold a subject, a predicate candidate or a
    // verb: such a stretch is a clause of its own, not part of the phrase.
    bool StretchHoldsClause(std::int16_t stretchEnd) const {
        // The scan starts at f, so groups already accepted are not looked at again, and it reports
        // no clause once it reaches the stretch's end or the limit.
        for (std::int16_t i = f; i <= context.groups.count; ++i) {
            const std::int16_t y = End(i);
            if (y >= stretchEnd || y >= lim)
                return false;
            if (Subject(y) || IsPredicateCandidate(context, y) || Has(context, y, Reading::V))
                return true;
        }
        return false;
    }

    // Steps past a stretch that holds no clause; false when the walk ends at it.
    bool PassStretch(std::int16_t stretchEnd) {
        if (StretchHoldsClause(stretchEnd))
            return false;
        // A stretch that ends outside the limit puts f at l + 1, which ends the walk with all
        // groups up to the limit taken.
        const std::int16_t sg = Group(stretchEnd);
        f = sg >= 1 && sg <= l ? P16(sg + 1) : P16(l + 1);
        return true;
    }

    // An insertion met after a verb or subject: false when the walk ends, with F where the
    // phrase stops; true to go on (F moved, or `toNominal` set to go on with the nominal
    // test of K).
    bool Insertion(std::int16_t k, bool &toNominal) {
        toNominal = false;
        // The start is looked up once and kept in the member for later steps. It is used when no
        // insertion end was found for the head at the outset.
        if (w < 1)
            w = FindInsertionStart(context, k, 0, 0, 1);
        // The difference in level is ignored when there is no insertion, when it lies behind the
        // walk, or when a verb or subject is merely set off by a comma or quote. K is then tested
        // like any other group.
        if (w < 1 || gw < f || pg >= w ||
            ((EVerb() || Subject(e)) && CodeIn(context, w, 0, "\x22,"))) {
            toNominal = true;
            return true;
        }
        if (w > k) {
            toNominal = true;
            return true;
        }
        const bool verbal = EVerb() || E(2) == 'A' || Subject(e);
        // Only a verb, an item with 'A' at code[2] or a subject can continue across an insertion.
        // The delimiter itself, w == k, ends the walk even for them.
        if (w == k || !verbal)
            return false;
        const bool between = IsBetweenCommas(context, k, 1, 0, 0) != 0;
        const std::int16_t rc = between ? FindRightComma(context, k, 1, 0, 0) : -1;
        const std::int16_t lc = between ? FindLeftComma(context, k, 1, 0, 0) : -1;
        // An insertion that opens after the head is skipped as a whole if it holds no clause.
        // Requiring its start to lie beyond e keeps out the insertion the head itself belongs to.
        if (!Has(context, k, Reading::V)) {
            const std::int16_t pe = IsInParenthetical(context, k, 0, 0) != 0
                                        ? FindParentheticalEnd(context, k, 0, 0)
                                        : -1;
            if (pe >= 1 && FindParentheticalStart(context, k, 0, 0) > e)
                return PassStretch(pe);
            if (between && rc >= 1 && lc > e)
                return PassStretch(rc);
            if (between && rc >= k) {
                if (rc >= lim) {
                    f = lc >= e ? Group(lc) : l;
                    return false;
                }
                f = Group(rc);
            }
            ++f;
            return true;
        }
        // A verb inside the insertion may still belong to the head's phrase; it is then passed
        // together with its own phrase.
        if (g == FindEnclosingPhraseGroup(context, k)) {
            f = P16(std::max(f, Group(PhraseEnd(context, k))) + 1);
            return true;
        }
        // Otherwise the verb has a clause of its own. f goes back to the comma or bracket that
        // opened it, or to the verb's phrase start, so that the whole clause stays outside.
        const std::int16_t ps = FindParentheticalStart(context, k, 0, 0);
        if (between && lc > e)
            f = Group(lc);
        else if (IsInParenthetical(context, k, 0, 0) != 0 && ps > e)
            f = Group(ps);
        else
            f = Group(PhraseStart(context, k));
        return false;
    }

    // The comma case shared by the subject tests: a K between commas after the subject runs
    // the phrase to its right comma.
    void PassCommaStretch(std::int16_t k) {
        const std::int16_t rc = FindRightComma(context, k, 0, 0, 0);
        if (rc >= lim)
            f = P16(l + 1);
        else
            f = P16(std::max<int>(f + 1, Group(rc) + 1));
    }

    // Step 3: a nominal K. Nothing when K is no nominal the phrase can take (`taken` false);
    // else false when the walk ends.
    bool Nominal(std::int16_t k, bool &taken) {
        const std::int16_t pf = StartOfGroup(context, f);
        const auto K = [&](int i) { return Code(context, k, i); };
        const bool pfP = Has(context, pf, Reading::P);
        // While taken is false the return value says nothing and Step tries its other tests. Roles
        // already given to K come first: a subject, a direct object or an indirect object is left
        // alone unless this head has a claim to it.
        taken = false;
        if (!CodeIn(context, k, 0, kGroupNominals) && !Time(k))
            return true;
        if (Subject(k) && !(IsAssignedPredicate(context, e) && InSet("DISPAF", K(11))))
            return true;
        if (clauses::FindDirectObject(context, k) != -1 &&
            !(EVerb() && CanBeDirectObject(context, k, e) != 0))
            return true;
        if (clauses::FindIndirectObject(context, k) != -1 && PhraseEnd(context, e) < k)
            return true;
        // Such a group goes to a verb, or to a subject standing before the current predicate when
        // no verb is found for K.
        if (Code(context, pf, 0) == 'p' && Code(context, pf, 3) == 0xA3) {
            const std::int16_t predicate = context.clauses.currentPredicate;
            const bool subjectFirst = Subject(e) && (predicate < 1 || e < predicate) &&
                                      FindVerbOfPronoun(context, lim, pg, k) < 1;
            if (!EVerb() && !subjectFirst)
                return true;
        }
        taken = true;
        const std::int16_t before = End(f - 1);
        if (f - 1 > g && CodeIn(context, before, 0, "c,") &&
            (Coordinate(e, k) || Coordinate(cg, k))) {
            // A K that joins the head but not the last conjunct is the head's partner, and the
            // phrase ends. Otherwise K continues a list inside the phrase and becomes the conjunct
            // that later ones are compared with.
            if (Coordinate(e, k) && !Coordinate(cg, k))
                return false;
            cg = k;
            hc = 0;
            pending = false;
            ++f;
            return true;
        }
        const bool eNominal = CodeIn(context, e, 0, "nmh\xAB\xAF") || Time(e);
        if (eNominal && g == FindGoverningGroup(context, k)) {
            // The governed group brings its phrase along: if that ends in group 9, the walk
            // continues at 10.
            f = P16(std::max(f, Group(PhraseEnd(context, k))) + 1);
            return true;
        }
        const bool reaches = PhraseEnd(context, e) >= k;
        const std::int16_t governing = FindVerbGoverningComplement(context, e, k);
        // A group with a preposition attaches to a nominal head through "de", through government,
        // or because the recorded phrase already reaches it. One marked with a role at code[11]
        // needs that recorded reach.
        if ((CodeIn(context, e, 0,
                    "nmsh\xAB\xAF"
                    "ey") ||
             Time(e)) &&
            (!InSet("DISAF", K(11)) || reaches) && Code(context, pf, 0) == 'p' &&
            (Code(context, pf, 4) == 'd' || (Code(context, k, 0) == 'd' && Time(e)) ||
             governing != 0 || reaches)) {
            ++f;
            return true;
        }
        if (Time(e) && pfP && CodeIn(context, pf, 4, "fjs")) {
            ++f;
            return true;
        }
        // The head is waiting for an infinitive further right, so prepositional groups in between
        // are passed even though it does not govern them.
        if ((CodeIn(context, e, 0,
                    "nmash\xAB\xAF"
                    "ey") ||
             Time(e)) &&
            pfP && governing == 0 && InSet("bB", E(18)) &&
            f < FindInfinitiveComplement(context, e, lim)) {
            ++f;
            return true;
        }
        const bool between = IsBetweenCommas(context, k, 0, 0, 0) != 0;
        const std::int16_t lc = between ? FindLeftComma(context, k, 0, 0, 0) : -1;
        if (Subject(e) && between && cg >= 1 && lc >= e && lc >= cg) {
            PassCommaStretch(k);
            return true;
        }
        const bool eAssigned = IsAssignedPredicate(context, e);
        if ((!Subject(e) && !IsPredicateCandidate(context, e)) ||
            ((Subject(k) || (pfP && Code(context, pf, 3) == 0xA3)) && !eAssigned) ||
            InSet("DISPAF", K(11))) {
            if (!EVerb())
                return false;
            const std::int16_t j =
                FindVerbOfPronoun(context, lim, std::max<std::int16_t>(P16(cg + 1), pg), k);
            // j is the group of the verb that K could belong to. The walk ends if that verb stands
            // before the head, or if none is found and K is not in a comma insertion behind the
            // head.
            const bool outside = !between || lc < e;
            if (j < g && (j >= 1 || outside))
                return false;
            if (outside)
                ++f;
            else
                PassCommaStretch(k);
            return true;
        }
        const std::int16_t next = End(f + 1);
        // A pronoun without a translation followed by "que" or a subordinator opens a clause
        // together with it, so both stay outside.
        if (IsPronounKindJOrE(context, k) != 0 && f < l &&
            (IsQueItem(context, next) != 0 || IsSubordinatorKindQ(context, next) != 0) &&
            clauses::HasEmptyTranslation(context, k) != 0)
            return false;
        ++f;
        return true;
    }

    // Step 4 (a): an infinitive K that the verb takes becomes the head of the phrase.
    // Nothing when K is no such infinitive (`handled` false).
    bool Infinitive(std::int16_t k, bool &handled) {
        handled = false;
        if (!CodeIn(context, k, 0,
                    "\xEE\xEF"
                    "b") ||
            GetVerbFormKind(context, k, Code(context, k, 3)) != 0)
            return true;
        const std::int16_t v = FindGroupVerb(context, f);
        const unsigned char v1 = Code(context, v, 1);
        if (v < 1 || v1 == 'Z')
            return true;
        // The head's code[18] limits the infinitive's code[1]: 'B' accepts 'Y' or 'z', 'b' accepts
        // 'Y' alone, and a head with neither letter accepts what is not 'Y', 'z' or 0xC3. 'Z' was
        // refused above.
        if (!((E(18) == 'B' && InSet("Yz", v1)) || (E(18) == 'b' && v1 == 'Y') ||
              (!InSet("Yz\xC3", v1) && !InSet("bB", E(18)))))
            return true;
        if (!(FindGoverningGroup(context, k) >= g || IsAssignedPredicate(context, e) ||
              Subject(e)) ||
            Coordinate(e, k))
            return true;
        handled = true;
        if (FindVerbGoverningComplement(context, e, k) != 0) {
            // The head itself moves here. Later groups are judged as complements of the
            // infinitive, so g, e and pg must change together, and f jumps past the infinitive's
            // recorded phrase.
            g = f;
            e = k;
            pg = StartOfGroup(context, f);
            f = P16(std::max(f, Group(PhraseEnd(context, k))) + 1);
            return true;
        }
        const std::int16_t ks = PhraseStart(context, k);
        // The noun does not govern this infinitive, but the phrase is still counted in: f is put
        // behind it before the walk ends.
        if (Has(context, e, Reading::N) && Has(context, ks, Reading::P) &&
            Code(context, ks, 4) == 'a')
            f = P16(Group(FindPhraseEnd(context, k, lim)) + 1);
        return false;
    }

    // Step 4: any other K; false when the walk ends.
    bool Other(std::int16_t k) {
        if (Has(context, k, Reading::K)) {
            ++f;
            return true;
        }
        const unsigned char ck = Code(context, k, 0);
        // False for an 'e', 'y' or 'a' item that is the head's marked subject group and has no
        // other tie to it. Its phrase is then measured separately and stepped over, provided no
        // verb follows.
        const bool takes = !InSet("eya", ck) || (pending && Coordinate(e, k)) ||
                           (FindGoverningGroup(context, k) < g && !EVerb()) ||
                           Code(context, e, 0) == ck ||
                           f != FindMarkedSubjectGroup(context, e, lim);
        if (!takes) {
            const std::int16_t p = Group(FindPhraseEnd(context, k, lim));
            if (Has(context, End(p + 1), Reading::V)) {
                f = p;
                return false;
            }
            // This skips the phrase and also the group after it, which was just found not to be a
            // verb, and clears the waiting separator.
            f = P16(p + 2);
            hc = 0;
            pending = false;
            return true;
        }
        bool handled = false;
        const bool goOn = Infinitive(k, handled);
        if (handled)
            return goOn;
        if (ck == 'p' || Has(context, k, Reading::M)) {
            const std::int16_t j = FindVerbOfPronoun(context, lim, e, k);
            // A preposition or pronoun that leads up to a verb is not judged by itself. f jumps to
            // the verb's group, and the next step decides for both. The test j > f keeps the jump
            // going forward.
            if (j > f) {
                const std::int16_t js = PhraseStart(context, End(j));
                if ((ck == 'p' && k == js) ||
                    (Has(context, k, Reading::M) && js <= k && k < StartOfGroup(context, j))) {
                    f = j;
                    return true;
                }
            }
        }
        // Past this line K is an adverb; all other classes have been dealt with or end the phrase.
        if (ck != 'd')
            return false;
        const bool eD = Has(context, e, Reading::D);
        if (pending && eD && Coordinate(e, k)) {
            pending = false;
            hc = 0;
        } else if (!(eD && E(23) == '+' && Code(context, k, 23) == '+')) {
            if (EVerb()) {
                // An adverb right behind the verb, f == g + 1, stays with it; one further off may
                // end the phrase. If a separator is waiting, f returns to it so that it is not
                // left hanging inside.
                if (Code(context, k, 23) != '+' &&
                    (e != FindGroupVerb(context, g) || InSet("\xEE\xEF", E(24))) &&
                    !CodeIn(context, k, 5, "ez") && f > g + 1) {
                    if (pending && hc >= 1)
                        f = Group(hc);
                    return false;
                }
            } else {
                // For a head that is no verb, 'n' at code[1] asks for a time expression, or for a
                // noun or H item whose group a preposition opens. Without the 'n' the head must be
                // a subject.
                const bool n = Code(context, k, 1) == 'n';
                if ((!n && !Subject(e)) ||
                    (n &&
                     ((!Has(context, e, Reading::N) && !Has(context, e, Reading::H)) ||
                      !Has(context, pg, Reading::P)) &&
                     !Time(e)))
                    return false;
            }
        }
        ++f;
        return true;
    }

    // One group K = end[F]; false when the walk ends.
    bool Step() {
        const std::int16_t k = End(f);
        // Stays true while the groups passed since the head are conjunctions or commas. The first
        // group of another sort turns it off for good.
        if (onlyConj && f > g + 1 && Code(context, End(f - 1), 0) != ',')
            onlyConj = Has(context, End(f - 1), Reading::C);
        // Read anew at each step, because an infinitive may have become the head.
        pg = StartOfGroup(context, g);
        if (!SameLevel(context, e, k)) {
            bool toNominal = false;
            const bool goOn = Insertion(k, toNominal);
            if (!toNominal)
                return goOn;
        }
        bool taken = false;
        const bool goOn = Nominal(k, taken);
        if (taken)
            return goOn;
        const bool sep = Separator(k);
        // A second comma at the level of the waiting one goes to Other, which can end the walk.
        // Other separators are noted and passed; whether they belong inside depends on what
        // follows.
        if (!sep || (Code(context, k, 0) == ',' && pending && Code(context, hc, 0) == ',' &&
                     SameLevel(context, hc, k)))
            return Other(k);
        // A conjunction with no real group between it and the head joins the head to something
        // else, so the phrase ends there.
        if (onlyConj && Has(context, k, Reading::C) && SameLevel(context, e, k))
            return false;
        hc = k;
        pending = true;
        ++f;
        return true;
    }
};

} // namespace

std::int16_t FindGroupPhraseEnd(TranslationContext &context, std::int16_t group,
                                std::int16_t limit) {
    const std::int16_t count = context.groups.count;
    // The last group has nothing after it to gather, and an invalid group number is answered in
    // the same way, with the limit.
    if (group < 1 || group >= count)
        return limit;
    const std::int16_t e = EndOfGroup(context, group);
    if (ClassOf(context, e) == '0')
        return e;
    const std::int16_t l = GroupOfItem(context, limit);
    GroupPhraseWalk walk{context, limit, l};
    walk.g = group;
    walk.e = e;
    walk.f = P16(group + 1);
    walk.w = FindInsertionEnd(context, e, 0, 0, 1);
    walk.gw = walk.w >= 1 ? GroupOfItem(context, walk.w) : std::int16_t{0};
    // Each step moves F on or ends the walk; the cap guards against a step that would not.
    for (int steps = 0; walk.f <= count && walk.f <= l && steps <= 2 * clauses::kMaxItemPosition;
         ++steps) {
        const std::int16_t before = walk.f;
        if (!walk.Step())
            break;
        // Guarantees progress: if a step leaves f in place or moves it back while asking to go on,
        // f is set one group further.
        if (walk.f <= before)
            walk.f = P16(before + 1);
    }
    std::int16_t c = walk.g;
    if (walk.f > l) {
        c = l;
    } else {
        const std::int16_t fe = walk.End(walk.f);
        const std::int16_t ps = PhraseStart(context, fe);
        // What stopped the walk keeps its whole phrase. If group 8 stopped it and its phrase
        // starts in group 6, the result is group 5. A start at or before the head leaves the
        // head's group as the answer.
        const std::int16_t sg = GroupOfItem(context, ps >= 1 ? ps : StartOfGroup(context, walk.f));
        if (sg > walk.g)
            c = P16(sg - 1);
    }
    // The phrase never ends on a relative, conjunction, comma, punctuation, a closing bracket
    // of an insertion it does not open, or a conjunction that only joins what follows.
    // The end of the head's insertion is asked for only at a bracket item; nothing before the
    // loop's tests writes, so it is found at the first.
    std::int16_t pe = -2;
    const auto insertionEnd = [&] {
        if (pe == -2)
            pe = FindParentheticalEnd(context, walk.e, 0, limit);
        return pe;
    };
    while (c > 1 && c > group) {
        const std::int16_t y = walk.End(c);
        // insertionEnd must be called first: it fills pe, which the next operand reads.
        const bool closing = IsBracketItem(context, y) &&
                             (insertionEnd() >= 1 ? y >= pe : SameLevel(context, walk.e, y));
        // A coordinator counted once up to the limit joins what comes later, so it is cut off
        // here. Others may be part of a list inside the phrase.
        const bool joining = IsCoordinator(context, y) &&
                             CountCoordinators(context, StartOfGroup(context, c), limit) == 1;
        if (!CodeIn(context, y, 0, "ojQc.!?;:,") && !closing && !joining)
            break;
        --c;
    }
    return walk.End(c);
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
        // A separator in the starting group is disregarded, so a search may begin at a comma.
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
            // An insertion that reaches back to the start of the range leaves nothing to search.
            // The demand that the left comma's group lie before i also ensures that the loop moves
            // on.
            if (left <= rangeStart || leftGroup < 1 || leftGroup >= i)
                return 0;
            // With the right comma in group 9 and the left one in group 6, the search resumes at
            // 5, and a verb inside the insertion is never reported.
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
    // A last item without a group gives y below 1, so the loop does not run and the answer is 0.
    // Unlike the backward search, this one looks into comma insertions too.
    for (std::int16_t g = x; g <= y && g <= context.groups.count; ++g)
        if (IsVerbGroup(context, g))
            return g;
    return 0;
}

} // namespace fexlat
