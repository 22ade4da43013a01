/*
 * Decides whether a span of items holds a clause, which group heads it, and whether subjects and
 * verbs belong together, mostly from the one-letter codes of each group's end item.
 * SpanFormsClause passes the leading marks, then walks the groups with a SpanWalk that remembers a
 * subject candidate and a verb; it hands a pair to SubjectAndVerb and a lone verb to VerbAlone.
 * StartsWithSubjectAndVerb builds on that walk, and FindDetachedAttribute starts from the group
 * FindClauseHeadGroup gives. The code reads the boundaries and segment end in context.clauses, so
 * they must be set before a call.
 */
#include "syntax/clause_spans.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/subject_roles.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/prepositions.h"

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
using syntax::PhraseStart;

// One of the three tests is enough. Callers pass a group's end item, which stands for the whole
// group.
bool IsAttributeLike(TranslationContext &context, std::int16_t e) {
    return Has(context, e, Reading::A) || Has(context, e, Reading::E) ||
           ReadingFeatureV0Is1(context, e) != 0;
}

// The item's own code 3 selects the form to read. 2 is the plural, which the walk expects of a
// verb with coordinated subjects.
std::int16_t Number(TranslationContext &context, std::int16_t x) {
    return GetItemNumber(context, x, Code(context, x, 3));
}

std::int16_t Gender(TranslationContext &context, std::int16_t x) {
    return GetItemGender(context, x, Code(context, x, 3));
}

// 4 is the third person, the value that gives way to another person among coordinated subjects.
std::int16_t Person(TranslationContext &context, std::int16_t x) {
    return GetItemPerson(context, x, Code(context, x, 3));
}

// Only a 1 against a 2 is a clash, in either order. Any other value conflicts with nothing: (2, 1)
// is true, but (1, 3) is false, which is how the 3 for mixed conjuncts in FindDetachedAttribute
// agrees with both.
bool OneAndTwo(std::int16_t a, std::int16_t b) {
    return (a == 1 && b == 2) || (a == 2 && b == 1);
}

bool PersonsAndNumbers(TranslationContext &context, std::int16_t a, std::int16_t b) {
    return clauses::ArePersonsCompatible(context, a, b) != 0 &&
           clauses::AreNumbersCompatible(context, a, b, ' ') != 0;
}

// The count is capped so that the index never passes kMaxBoundaries - 1. Without boundaries the
// answer is 0, which is no item position.
std::int16_t LastBoundary(const TranslationContext &context) {
    const auto &w = context.clauses;
    const int n =
        w.boundaryCount < clauses::kMaxBoundaries ? w.boundaryCount : clauses::kMaxBoundaries;
    return n > 0 ? w.boundaries[static_cast<std::size_t>(n - 1)] : std::int16_t{0};
}

// Capped in the same way; callers take n - 1 as the index of the last boundary.
std::int16_t Boundaries(const TranslationContext &context) {
    const auto &w = context.clauses;
    return w.boundaryCount < clauses::kMaxBoundaries ? w.boundaryCount
                                                     : P16(clauses::kMaxBoundaries);
}

// The range test comes first because callers may pass the end of a group that does not exist, such
// as the one before group 1.
bool IsBracketItem(TranslationContext &context, std::int16_t x) {
    return x >= 1 && clauses::IsBracketOrQuoteChar(context, Code(context, x, 0)) != 0;
}

// The start boundary of the item's clause, the current clause's first item for an item in no
// clause.
std::int16_t ClauseStart(TranslationContext &context, std::int16_t x) {
    // Clause c starts at boundary c - 1, so clause 1 starts at boundary 0.
    const std::int16_t c = ClauseOfItem(context, x);
    return c > 0 ? clauses::BoundaryAt(context, c - 1) : context.clauses.firstItem;
}

// The state of the walk over a span's groups.
struct SpanWalk {
    // The span as the caller gave it. x stays on the leading marks after e0 has moved past them,
    // and later tests look at both.
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t e0 = 0; // the first item after the leading marks
    bool subordinate = false;
    // 0 for none. SubjectAndVerb clears it when the pair does not agree, so that a later nominal
    // group can become the candidate.
    std::int16_t m = 0; // the subject candidate
    std::int16_t h = 0; // its group
    // 0 until a candidate is met; a 0 or 4 is replaced by the person of the next coordinated
    // subject.
    std::int16_t l = 0; // the person of the coordinated subjects
    bool cs = false;    // the subject is coordinated
    bool pc = false;    // the persons of the coordinated subjects conflict
    // The first verb met; it is not replaced, and later verbs are only checked against it.
    std::int16_t g = 0; // the verb
    // The walk only reads the chunk, so the subject test of a candidate and verb, and the
    // subject search of a verb, are made once for each pair the walk meets on its groups.
    std::int16_t testedM = 0;
    std::int16_t testedG = 0;
    // Needed beside the pair itself, since m and g start at 0 and an untested pair would otherwise
    // look known.
    bool tested = false;
    std::int16_t subjectTest = 0;
    std::int16_t searchedG = 0;
    bool searched = false;
    std::int16_t subjectGroup = 0;
};

// Only the latest pair is kept: a change of m or g makes the next call test afresh.
std::int16_t SubjectTest(TranslationContext &context, SpanWalk &s) {
    if (!s.tested || s.testedM != s.m || s.testedG != s.g) {
        s.subjectTest = CanBeSubject(context, s.m, s.g);
        s.testedM = s.m;
        s.testedG = s.g;
        s.tested = true;
    }
    return s.subjectTest;
}

// Keyed on the verb alone, because the search does not depend on the candidate.
std::int16_t SubjectGroupBeforeVerb(TranslationContext &context, SpanWalk &s) {
    if (!s.searched || s.searchedG != s.g) {
        s.subjectGroup = FindSubjectGroupBeforeVerb(context, s.g);
        s.searchedG = s.g;
        s.searched = true;
    }
    return s.subjectGroup;
}

// The limit of the previous-conjunct searches of the verb: the boundary before x when x is a
// boundary after the first, else the start boundary of the verb's clause.
std::int16_t ConjunctLimit(TranslationContext &context, const SpanWalk &s) {
    // FindBoundary gives an index. Index 0 has no boundary before it and a negative one means x is
    // no boundary, so both fall through to the verb's clause. With x at boundary 3 the limit is
    // boundary 2.
    const std::int16_t j = clauses::FindBoundary(context, s.x);
    if (j > 0)
        return clauses::BoundaryAt(context, j - 1);
    return ClauseStart(context, s.g);
}

// The leading marks of a span: punctuation, brackets, "que" and connectors before its first
// content item, and whether they make it subordinate.
void PassLeadingMarks(TranslationContext &context, SpanWalk &s) {
    std::int16_t d = s.x;
    // The walk moves item by item, but each item is judged by the end of its group, so a group of
    // several items is passed or refused as a whole.
    while (d < s.y) {
        const std::int16_t gk = GroupOfItem(context, d);
        const std::int16_t k = EndOfGroup(context, gk);
        if (k <= 0 || !CodeIn(context, k, 0, ".;!?:()\"+-\\/j*c,"))
            break;
        const unsigned char c = Code(context, k, 0);
        if (c == 'j' || (HasReadingC(context, k) != 0 &&
                         (IsQueItem(context, k) != 0 || IsConnectorKindC(context, k) != 0)))
            s.subordinate = true;
        // A comma assigns the flag instead of adding to it, so it can clear what an earlier mark
        // set. It counts as subordinating when it follows a bracket or quote group after the first
        // boundary, or when the next group is a predicate candidate with code 6 'o'.
        if (c == ',') {
            const std::int16_t before = EndOfGroup(context, P16(gk - 1));
            const std::int16_t after = EndOfGroup(context, P16(gk + 1));
            s.subordinate = (clauses::BoundaryAt(context, 0) < StartOfGroup(context, gk) &&
                             gk > 1 && IsBracketItem(context, before)) ||
                            (k < s.y && gk < context.groups.count &&
                             clauses::FindPredicateCandidate(context, after) != -1 &&
                             Code(context, after, 6) == 'o');
        }
        ++d;
    }
    // This may equal y when only marks precede the last item; SpanFormsClause then answers 0.
    s.e0 = d;
}

// Whether the group's end item ends the clause for the subject-without-verb test.
bool EndsClause(TranslationContext &context, const SpanWalk &s, std::int16_t i, std::int16_t r) {
    const unsigned char c = Code(context, r, 0);
    const std::int16_t last = GroupOfItem(context, s.y);
    // These marks end the clause wherever they stand in the span.
    if (InSet(".;!?:", c))
        return true;
    if ((c == ',' || c == 'c') && i == last)
        return true;
    // Before the last group, a comma or 'c' counts only when the other of the two follows. A comma
    // then 'c' ends the clause; two commas in a row do not.
    if ((c == ',' || c == 'c') && i < last) {
        const unsigned char next = Code(context, EndOfGroup(context, P16(i + 1)), 0);
        if ((next == ',' || next == 'c') && next != c)
            return true;
    }
    const std::int16_t n = Boundaries(context);
    // The remaining marks need a boundary after them and some content of the span before them, so
    // an opening mark does not end the clause it opens.
    return InSet("jo()\"+-\\/", c) && n >= 1 && r < clauses::BoundaryAt(context, n - 1) &&
           s.e0 < StartOfGroup(context, i);
}

// Step D: a subject candidate and a verb that may belong together. Answers 1 for a clause,
// 0 to go on with the walk.
std::int16_t SubjectAndVerb(TranslationContext &context, SpanWalk &s) {
    // Copied because s.m may be cleared below while the tests still need the candidate.
    const std::int16_t m = s.m;
    const std::int16_t g = s.g;
    const bool subjectOfVerb = SubjectTest(context, s) != 0;
    const std::int16_t sg = SubjectGroupBeforeVerb(context, s);
    const std::int16_t personG = Person(context, g);
    // Coordinated subjects get two more chances: the verb has the person gathered in l, or their
    // persons conflict and the verb is of person 4.
    const bool persons = clauses::ArePersonsCompatible(context, m, g) != 0 ||
                         (s.cs && ((s.pc && personG == 4) || s.l == personG));
    // Subjects that are coordinated also accept a verb of gender 1, whatever the gender of the
    // candidate itself.
    const bool genders =
        clauses::AreGendersCompatible(context, m, g) != 0 || (s.cs && Gender(context, g) == 1);
    // When the search from the verb finds a subject group, the candidate must be that group's end
    // item. A found group 4 ending at item 9 thus refuses a candidate at item 6, even if persons
    // and genders fit.
    const bool agree =
        (sg <= 0 || m == EndOfGroup(context, sg)) && (subjectOfVerb || (persons && genders));
    const std::int16_t n = Boundaries(context);
    if (!agree) {
        s.m = 0;
        // A refused pair can still answer 1. The verb must stand before the last boundary, and its
        // clause must open with 'j' or 'o', with a relative group, or with 'p' or 'd' when the
        // verb's code 17 is not '0'.
        const std::int16_t b = ClauseStart(context, g);
        return n > 1 && g < clauses::BoundaryAt(context, n - 1) &&
                       (CodeIn(context, b, 0, "jo") ||
                        (Code(context, g, 17) != '0' && CodeIn(context, b, 0, "pd")) ||
                        IsRelativeGroup(context, GroupOfItem(context, b)) != 0)
                   ? 1
                   : 0;
    }
    const std::int16_t end = context.clauses.segmentEnd;
    // A subject before its verb is enough. After the verb it needs support: both items already
    // known as subject and predicate, an opening 'j' or 'o', a subordinating mark, or a segment
    // that ends in '?' or '!'. What follows deals only with subjects after the verb.
    if (m < g ||
        (clauses::FindSubject(context, m) != -1 &&
         clauses::FindPredicateCandidate(context, g) != -1) ||
        CodeIn(context, s.x, 0, "jo") || s.subordinate || CodeIn(context, end, 0, "?!"))
        return 1;
    // An inverted verb with code 6 'o' or 'c' needs a person or a hyphenated item as subject, and
    // a comma just before its phrase or at the span's start. The test s.x < p keeps the item p - 1
    // inside the span.
    const std::int16_t p = PhraseStart(context, g);
    if (CodeIn(context, g, 6, "oc") &&
        (IsPersonItem(context, m) != 0 || Code(context, m, 9) == '-') && s.x < p &&
        (Code(context, P16(p - 1), 0) == ',' || Code(context, s.x, 0) == ','))
        return 1;
    // A verb that continues an earlier conjunct may share that verb's subject, so the candidate
    // after it proves less.
    const std::int16_t p2 =
        FindPreviousConjunct(context, GroupOfItem(context, g), ConjunctLimit(context, s));
    const std::int16_t e2 = EndOfGroup(context, p2);
    const std::int16_t sp2 = p2 > 0 ? FindSubjectGroupBeforeVerb(context, e2) : 0;
    // The tests inside apply when there is no separate earlier conjunct, when that conjunct's own
    // subject lies between the two verbs, or when it has '@' in code 1 and this verb has not.
    if (p2 <= 0 || g == e2 || (sp2 > p2 && EndOfGroup(context, sp2) < g) ||
        (Code(context, e2, 1) == '@' && Code(context, g, 1) != '@')) {
        const bool noPreposition = PrepositionIndexOfCode(Code(context, g, 16)) == -1;
        if (CodeIn(context, g, 6, "ocbdm") || (CodeIn(context, g, 26, "sS") && noPreposition))
            return 1;
        // Here the verb's codes or the opening of the span must make up for the inverted order. If
        // nothing does, the pair is kept and the walk goes on.
        if (Code(context, g, 26) == 'p' ||
            (Code(context, g, 8) == '0' && (!CodeIn(context, g, 26, "sS") || noPreposition)) ||
            (Code(context, g, 17) != '0' &&
             (CodeIn(context, s.e0, 0, "pd") ||
              IsRelativeGroup(context, GroupOfItem(context, s.e0)) != 0)))
            return 1;
    }
    return 0;
}

// A verb without a subject candidate at the end of the span: an imperative, an inverted or an
// elided subject.
std::int16_t VerbAlone(TranslationContext &context, const SpanWalk &s) {
    // Two rounds of tests: the first looks at the verb's form and class, the second at its place
    // in the span. Both must pass.
    const std::int16_t g = s.g;
    const std::int16_t gg = GroupOfItem(context, g);
    const std::int16_t p = FindPreviousConjunct(context, gg, ConjunctLimit(context, s));
    const std::int16_t verb = FindGroupVerb(context, gg);
    // An 'i' or 'I' in code 2 waives both the conjunct test and the class test, but not the middle
    // one on form and tense.
    if (!((p <= 0 || p == gg || CodeIn(context, g, 2, "iI")) &&
          (CodeIn(context, g, 3, "qs\xAD\xED\xA2\xE4\xEA") ||
           GetVerbTense(context, g, Code(context, g, 3)) != 6) &&
          ((verb > 0 && (HasClassEE(context, verb) != 0 || HasClassEFOrPV(context, verb) != 0)) ||
           CodeIn(context, g, 2, "iI>"))))
        return 0;
    const std::int16_t c = ClauseOfItem(context, g);
    const std::int16_t n = Boundaries(context);
    const std::int16_t limit =
        c > 0 ? clauses::BoundaryAt(context, c - 1) : clauses::BoundaryAt(context, n - 1);
    // The search is repeated with the start of the verb's own clause as its limit, which may
    // differ from the boundary before x used above.
    const std::int16_t p3 = FindPreviousConjunct(context, gg, limit);
    // An earlier conjunct is accepted only if its group starts after the first content item;
    // otherwise the verb counts as the continuation of something earlier.
    if (!(p3 <= 0 || g == EndOfGroup(context, p3) || s.e0 < StartOfGroup(context, p3)))
        return 0;
    if (CodeIn(context, g, 2, "iI") || Code(context, g, 17) == '-')
        return 1;
    // Any other verb must open the content of the span, either as its first group or as the end of
    // the phrase that encloses the first content item.
    const std::int16_t enclosing = FindEnclosingPhraseGroup(context, s.e0);
    return gg == GroupOfItem(context, s.e0) ||
                   (enclosing > 0 && g == EndOfGroup(context, enclosing))
               ? 1
               : 0;
}

} // namespace

// Groups are walked from left to right, and the pair is tried after each one, so the first group
// that completes a clause settles the answer. Falling out of the loop without a subject cut off by
// a clause end gives 0.
std::int16_t SpanFormsClause(TranslationContext &context, std::int16_t x, std::int16_t y) {
    SpanWalk s;
    s.x = x;
    s.y = y;
    PassLeadingMarks(context, s);
    // At least two items must remain from the first content item on, and the span must lie within
    // the chunk.
    if (s.e0 >= y || y > Count(context))
        return 0;
    const std::int16_t firstGroup = GroupOfItem(context, s.e0);
    const std::int16_t lastGroup = GroupOfItem(context, y);
    if (firstGroup <= 0)
        return 0;
    // Declared outside the loop because the group that ended the clause is needed after it.
    std::int16_t i = firstGroup;
    bool ended = false;
    for (; i <= lastGroup; ++i) {
        const std::int16_t r = EndOfGroup(context, i);
        const unsigned char c = Code(context, r, 0);
        if (InSet("nmshto\xAF", c) && CanBeSubject(context, r, -1) != 0) {
            if (s.m == 0) {
                s.m = r;
                s.h = i;
                // Looks ahead as far as y, so the coordination is known before the verb is
                // reached. FindNextConjunct's answer counts only when it ends after the candidate.
                const std::int16_t next = EndOfGroup(context, FindNextConjunct(context, i, y));
                if (next > s.m) {
                    s.cs = true;
                    s.pc = clauses::ArePersonsCompatible(context, r, next) == 0;
                }
                // Only an unset or third person is replaced, so a first or second person found
                // earlier stays.
                if (s.l == 0 || s.l == 4)
                    s.l = Person(context, s.m);
            } else if (i >= firstGroup + 2 &&
                       CodeIn(context, EndOfGroup(context, P16(i - 1)), 0, ",c") &&
                       CanCoordinate(context, s.m, r) != 0) {
                // A further coordinated subject: the person comes from the first that is not
                // of the third person.
                if (!s.pc && clauses::ArePersonsCompatible(context, s.m, r) == 0)
                    s.pc = true;
                if (s.l == 0 || s.l == 4)
                    s.l = Person(context, r);
                s.cs = true;
            }
        } else if (InSet("v\xEE\xEF\xA3", c) && !CodeIn(context, r, 3, "01")) {
            // A later verb must be able to coordinate with the first; otherwise the whole span is
            // refused at once.
            if (s.g == 0)
                s.g = r;
            else if (CanCoordinate(context, s.g, r) == 0)
                return 0;
        } else if (EndsClause(context, s, i, r) &&
                   (CodeIn(context, x, 0, "jo") || IsBracketItem(context, x) ||
                    x == clauses::BoundaryAt(context, 0)) &&
                   s.m != 0 && CanBeSubjectOfVerb(context, s.m, -1) != 0) {
            // A subject before the clause's end with no verb of its own.
            if (y == context.clauses.segmentEnd)
                return 0;
            // A relative pronoun (class 'o') as subject makes a clause even when its verb has not
            // been met.
            if (Code(context, s.m, 0) == 'o')
                return 1;
            ended = true;
            break;
        }
        // Coordinated subjects may each fail the test against a plural verb, so number 2 on the
        // verb lets the pair through to the closer check.
        if (s.m != 0 && s.g != 0 &&
            (SubjectTest(context, s) != 0 || (s.cs && Number(context, s.g) == 2))) {
            if (SubjectAndVerb(context, s) != 0)
                return 1;
        } else if (s.g != 0) {
            // Without a usable candidate, the verb's own search may supply the subject, but its
            // group must lie wholly between e0 and y.
            const std::int16_t sg = SubjectGroupBeforeVerb(context, s);
            if (sg > 0 && StartOfGroup(context, sg) >= s.e0 && EndOfGroup(context, sg) <= y)
                return 1;
            // Held back until the last group, since a later group could still bring a subject.
            if (s.m == 0 && i == lastGroup && VerbAlone(context, s) != 0)
                return 1;
        }
    }
    if (!ended)
        return 0;
    // If y is no boundary, or the clause ended before y, the cut-off subject is accepted without a
    // look beyond the span.
    const std::int16_t j = clauses::FindBoundary(context, y);
    if (j < 0 || y != EndOfGroup(context, i))
        return 1;
    // The subject may be continued past y, so conjuncts are sought up to the next boundary, or to
    // the segment end from the last one. With 4 boundaries, index 1 searches to boundary 2 and
    // index 3 to the segment end. A conjunct other than the subject's own group gives 1.
    const std::int16_t n = Boundaries(context);
    const std::int16_t o =
        j >= n - 1 ? context.clauses.segmentEnd : clauses::BoundaryAt(context, j + 1);
    return FindNextConjunct(context, s.h, o) != s.h ? 1 : 0;
}

// Tries three answers in order: the first group that is a verb, an E reading or a possible
// subject; the group that governs the first content group; that content group itself.
std::int16_t FindClauseHeadGroup(TranslationContext &context, std::int16_t x, std::int16_t y) {
    const std::int16_t last = GroupOfItem(context, y);
    std::int16_t g = GroupOfItem(context, x);
    if (g <= 0)
        return 0;
    // Passes brackets, quotes, punctuation and 'c' at the start; a span made only of these has no
    // head.
    for (; g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        if (clauses::IsBracketOrQuoteChar(context, Code(context, e, 0)) == 0 &&
            !CodeIn(context, e, 0, ".?!;:,c"))
            break;
    }
    if (g > last)
        return 0;
    // Position decides, not kind: a possible subject in group 3 wins over a verb in group 5.
    for (std::int16_t i = g; i <= last; ++i) {
        const std::int16_t e = EndOfGroup(context, i);
        if (Has(context, e, Reading::V) || Has(context, e, Reading::E))
            return i;
        if ((Has(context, e, Reading::N) || HasReadingM(context, e) != 0 ||
             Has(context, e, Reading::H)) &&
            CanBeSubject(context, e, -1) != 0)
            return i;
    }
    // The governing group is used only if it starts at or after x and is not past the last group,
    // so the answer stays within the span.
    const std::int16_t h = FindGoverningGroup(context, EndOfGroup(context, g));
    return h > 0 && StartOfGroup(context, h) >= x && h <= last ? h : g;
}

// Succeeds in two ways: the head is itself attribute-like, or the head is a noun and an agreeing
// attribute follows it and its conjuncts. The second way has to pass further tests of punctuation
// and position.
std::int16_t FindDetachedAttribute(TranslationContext &context, std::int16_t x, std::int16_t y) {
    const std::int16_t head = FindClauseHeadGroup(context, x, y);
    if (head <= 0)
        return 0;
    const std::int16_t e = EndOfGroup(context, head);
    if (IsAttributeLike(context, e) && !Has(context, StartOfGroup(context, head), Reading::P) &&
        Code(context, e, 0) != 'g')
        return head;
    // A noun-headed span also needs a comma at one of its ends.
    if (!(Has(context, e, Reading::N) || Has(context, e, Reading::H) ||
          HasReadingM(context, e) != 0) ||
        (Code(context, x, 0) != ',' && Code(context, y, 0) != ','))
        return 0;
    // A noun heads the span: an adjective after it and its conjuncts must agree with them all.
    std::int16_t number = Number(context, e);
    std::int16_t gender = Gender(context, e);
    std::int16_t lastConjunct = head;
    if (feframework::CPointerArray *list = CollectConjuncts(context, e, x, y, 0)) {
        // The entries are numbered from 1; the loop begins at the second because number and gender
        // already hold the values of e. IndexOf counts from 0 and items from 1, hence the added 1.
        for (std::int16_t p = 2; p <= list->GetCount(); ++p) {
            const auto item = P16(context.lexColl->IndexOf(list->GetItem(p)) + 1);
            const std::int16_t g = GroupOfItem(context, item);
            const std::int16_t end = EndOfGroup(context, g);
            // A mismatch turns the value into 3, which OneAndTwo never finds in conflict. For
            // nouns of gender 1 and 2 the gender becomes 3, and an attribute of either gender
            // passes.
            if (clauses::AreNumbersCompatible(context, end, e, ' ') == 0)
                number = 3;
            if (clauses::AreGendersCompatible(context, end, e) == 0)
                gender = 3;
            lastConjunct = g;
        }
        // The list must be released here, after its last use; a return added inside the loop above
        // would skip this.
        DeleteConjunctList(context, list);
    }
    std::int16_t result = 0;
    const std::int16_t lastGroup = GroupOfItem(context, y);
    // Starts after the last conjunct and takes the first attribute-like group not opened by a P
    // reading. A verb met before it ends the search with 0.
    for (std::int16_t j = P16(lastConjunct + 1); j >= 1 && j <= lastGroup && result == 0; ++j) {
        const std::int16_t end = EndOfGroup(context, j);
        if (!Has(context, StartOfGroup(context, j), Reading::P) && IsAttributeLike(context, end)) {
            // A clash refuses the whole span instead of trying a later group.
            if (OneAndTwo(Number(context, end), number) || OneAndTwo(Gender(context, end), gender))
                return 0;
            result = j;
        } else if (Has(context, end, Reading::V)) {
            return 0;
        }
    }
    if (result == 0)
        return 0;
    // The noun must stand between commas, or else be outside every insertion in a span that starts
    // at the first boundary, ends at the last, or ends in a J reading.
    const bool betweenCommas = IsBetweenCommas(context, e, 0, x, y) != 0;
    const bool outsideInsertions = IsInParenthetical(context, e, x, y) == 0 &&
                                   FindParentheticalStart(context, e, x, y) == -1 &&
                                   FindParentheticalEnd(context, e, x, y) == -1;
    const bool wholeSpan = x == clauses::BoundaryAt(context, 0) || y == LastBoundary(context) ||
                           Has(context, y, Reading::J);
    if (!(betweenCommas || (outsideInsertions && wholeSpan)))
        return 0;
    // A verb found for the noun cancels the attribute. The range is passed with its end first.
    return FindVerbOfPronoun(context, y, x, e) > 0 ? 0 : result;
}

// Finds a nominal group near the start and the first finite verb, then confirms the span with
// SpanFormsClause unless a hyphenated pronoun has already settled it.
std::int16_t StartsWithSubjectAndVerb(TranslationContext &context, std::int16_t x, std::int16_t y) {
    const std::int16_t g = GroupOfItem(context, x);
    const std::int16_t lastGroup = GroupOfItem(context, y);
    const std::int16_t count = context.groups.count;
    // With the first group at 3, the last may be at most 8. Two groups must follow the first in
    // the chunk, which makes group g + 2 below readable.
    if (g <= 0 || lastGroup > g + 5 || g >= count || g + 1 >= count)
        return 0;
    const auto nominal = [&](std::int16_t e) {
        return HasReadingM(context, e) != 0 || Has(context, e, Reading::N);
    };
    // The subject is sought in the second group and then in the third; the group that holds x is
    // not tried.
    std::int16_t s = EndOfGroup(context, P16(g + 1));
    if (!nominal(s)) {
        s = EndOfGroup(context, P16(g + 2));
        if (!nominal(s))
            return 0;
    }
    std::int16_t v = 0;
    // Form kind 3 is the finite one; verbs of other kinds are passed over.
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
    // Starts from the beginning of the group, since x may lie inside it.
    if (SpanFormsClause(context, StartOfGroup(context, g), y) == 0)
        return 0;
    // The normal order, or a verb whose code 6 does not allow inversion, leaves the decision to
    // the subject test. Otherwise the inverted subject must be a person, not a noun, or have one
    // of the listed codes.
    if (s < v || !CodeIn(context, v, 6, "cCo"))
        return CanBeSubjectOfVerb(context, s, v);
    return IsPersonItem(context, s) != 0 || !Has(context, s, Reading::N) ||
                   CodeIn(context, s, 6, "ab[Pxj")
               ? 1
               : 0;
}

// Returns the first group that passes either of two tests: a verb marked 'i' or 'I' in code 2, or
// a form that no group at or before it governs.
std::int16_t FindVerbGroupInRange(TranslationContext &context, std::int16_t x, std::int16_t y) {
    if (y > Count(context))
        return 0;
    const std::int16_t last = GroupOfItem(context, y);
    for (std::int16_t g = GroupOfItem(context, x); g >= 1 && g <= last; ++g) {
        const std::int16_t r = EndOfGroup(context, g);
        const unsigned char c = Code(context, r, 0);
        // The string is split before "0" because a hex escape takes in every hex digit that
        // follows, so \xED0 would be read as one character.
        if (InSet("v\xEE\xEF\xA3", c) &&
            (CodeIn(context, r, 3,
                    "qs\xAD\xED"
                    "0") ||
             (Code(context, r, 3) == 'r' && Code(context, r, 6) == 'y')) &&
            CodeIn(context, r, 2, "iI"))
            return g;
        if (InSet("eygb", c) || ((c == 0xEE || c == 0xEF) && CodeIn(context, r, 3, "10"))) {
            // A governing group that comes later does not disqualify the form; one at or before g
            // does.
            const std::int16_t governing = FindGoverningGroup(context, r);
            if (governing <= 0 || governing > g)
                return g;
        }
    }
    return 0;
}

// Filters by the pronoun's codes and the verb's class, then treats infinitives, verbs with a
// clitic and the rest in turn. The order matters, as several steps give a final answer.
std::int16_t CanBeInvertedSubject(TranslationContext &context, std::int16_t v, std::int16_t p) {
    if (!CodeIn(context, p, 4,
                "\xEB\xE8"
                "zyx\xA6") &&
        Code(context, p, 9) != '-')
        return 0;
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t verb = gv > 0 ? FindGroupVerb(context, gv) : std::int16_t{-1};
    // The verb v need not be the one FindGroupVerb gives, but then that other verb must not be of
    // the tested class.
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
        // Whatever the checks above let through, the pronoun must also be of the third person.
        return Person(context, p) == 4 ? 1 : 0;
    }
    // Role 'd' covers a clitic that is either object. cliticEnd is 0 without one, so both uses
    // below test the clitic first.
    const std::int16_t clitic = FindCliticPronoun(context, v, 'd');
    const std::int16_t cliticEnd = clitic > 0 ? EndOfGroup(context, clitic) : std::int16_t{0};
    // For these verbs the agreement of clitic and pronoun is the whole answer, yes or no.
    if (p > v && CodeIn(context, v, 6, "ocC4") && clitic > 0)
        return clauses::AreItemsInAgreement(context, cliticEnd, p);
    // Here agreement can only confirm; a mismatch falls through to the general tests.
    if (context.clauses.impersonalMode != 0 && clauses::FindAssignedPredicate(context, v) != -1 &&
        clitic > 0 && clauses::AreItemsInAgreement(context, cliticEnd, p) != 0)
        return 1;
    if (!PersonsAndNumbers(context, v, p) || !CodeIn(context, p, 5, "bed"))
        return 0;
    // A subject already before the verb is repeated by the pronoun, as in "Pierre vient-il", so
    // the two must agree.
    const std::int16_t subject = FindSubjectGroupBeforeVerb(context, v);
    if (subject > 0)
        return PersonsAndNumbers(context, EndOfGroup(context, subject), p) ? 1 : 0;
    // With no subject before it, a finite verb takes any pronoun that got this far; other forms
    // take only the third person.
    if (GetVerbFormKind(context, v, Code(context, v, 3)) == 3)
        return 1;
    return Person(context, p) == 4 ? 1 : 0;
}

} // namespace fexlat
