/*
 * Decides from codes, agreement and position whether an item can be the subject of a verb.
 * CanBeSubject first turns away adjectives and participles in the wrong place, then goes to
 * SubjectAnyVerb when no verb is given and to SubjectOfVerb otherwise; these hand nominal items,
 * clitic pronouns and disjunctive pronouns to separate helpers. CanBeSubjectOfVerb asks
 * CanBeSubject for most items and adds the object sets and the verb's demands on persons and
 * things. The answers rest on the groups, clause boundaries and object sets held in the context at
 * the time of the call, so they can change when those do.
 */
#include "syntax/subject_roles.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "readings.h"
#include "rule_services.h"
#include "syntax/clitic_objects.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"

#include "feframework/word_items.h"
#include "vocab32/wide_string.h"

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
using syntax::GroupFor;
using syntax::GroupOf;
using syntax::Has;

// Answers the number 0 for an item without the M reading, so callers can compare the feature with
// a letter without testing the reading first. This 0 is not the letter '0', which is one of the
// pronoun cases tested below.
unsigned char MFeature(TranslationContext &context, std::int16_t x, std::int16_t j) {
    return HasReadingM(context, x) != 0 ? ReadingFeatureM(context, x, j) : 0;
}

// A pronoun behind its verb's hyphen in a subject form («mange-t-il», «suis-je»). «nous» and
// «vous» are subject and object forms alike: behind the hyphen they are the inverted subject of
// a question («Parlez-vous anglais ?») and the object of an imperative («Donnez-nous le sel.»).
bool IsSubjectFormBehindHyphen(TranslationContext &context, std::int16_t x) {
    const unsigned char kind = MFeature(context, x, 2);
    // Only kind 'i' needs the sentence to decide; of the other kinds 'a' alone passes, so an item
    // without the M reading fails here.
    if (kind != 'i')
        return kind == 'a';
    // The last item of the segment tells a question from an imperative. The range test refuses a
    // segment end that lies before the pronoun or past the last item, and the answer is then
    // false.
    const std::int16_t end = context.clauses.segmentEnd;
    return end >= x && end <= clauses::Count(context) && Code(context, end, 0) == '?';
}

bool IsFinite(TranslationContext &context, std::int16_t v) {
    return GetVerbFormKind(context, v, Code(context, v, 3)) == 3;
}

bool IsPlural(TranslationContext &context, std::int16_t x) {
    return GetItemNumber(context, x, Code(context, x, 3)) == 2;
}

// Persons are compared only once the numbers have been found compatible.
bool NumberAndPerson(TranslationContext &context, std::int16_t x, std::int16_t v) {
    return clauses::AreNumbersCompatible(context, x, v, ' ') != 0 &&
           clauses::ArePersonsCompatible(context, x, v) != 0;
}

bool Gender(TranslationContext &context, std::int16_t x, std::int16_t v) {
    return clauses::AreGendersCompatible(context, x, v) != 0;
}

bool IsContracted(TranslationContext &context, std::int16_t s) {
    return IsContractedArticle(context, s) != 0;
}

// Answers 0 when there are no boundaries; items count from 1, so no real item equals it.
std::int16_t Boundary0(const TranslationContext &context) {
    return context.clauses.boundaryCount > 0 ? context.clauses.boundaries[0] : std::int16_t{0};
}

// The count is capped at kMaxBoundaries so that a larger count cannot index past the boundary
// array.
std::int16_t LastBoundary(const TranslationContext &context) {
    const auto &w = context.clauses;
    const int n =
        w.boundaryCount < clauses::kMaxBoundaries ? w.boundaryCount : clauses::kMaxBoundaries;
    return n > 0 ? w.boundaries[static_cast<std::size_t>(n - 1)] : std::int16_t{0};
}

// A comma, a conjunction, a bracket or quote character or a coordinating conjunction: an
// item that may stand next to a detached pronoun ("moi, je", "lui et moi").
bool IsSeparator(TranslationContext &context, std::int16_t e) {
    // Callers pass 0 when there is no neighbour group; that is answered false before any code is
    // read.
    return e >= 1 && (CodeIn(context, e, 0, "c,") ||
                      clauses::IsBracketOrQuoteChar(context, Code(context, e, 0)) != 0 ||
                      IsCoordinatingConjunction(context, e) != 0);
}

// "moi aussi": the pronoun's word holds "aussi".
bool HoldsAussi(TranslationContext &context, std::int16_t x) {
    const feframework::Term *term = clauses::ItemAt(context, x);
    if (term == nullptr)
        return false;
    return ContainsWord(context, term->text.data(), vocab32::CWideString(u"aussi")) != 0;
}

// An adverb of kind 'S' ends the group after its start.
bool EndsInAdverbS(TranslationContext &context, const GroupOf &group) {
    // The group must have at least two items, so an adverb standing alone in its group does not
    // count.
    return group.s < group.h && Has(context, group.h, Reading::D) &&
           Code(context, group.h, 4) == 'S';
}

// Whether a verb group near the pronoun takes it as its clitic, within the pronoun's clause.
bool TakenByVerb(TranslationContext &context, std::int16_t x, std::int16_t clause) {
    // The clause number must be 1 or more, because the boundary before it is read too; callers
    // turn away clause 0 first.
    return FindVerbOfPronoun(context, clauses::BoundaryAt(context, clause),
                             clauses::BoundaryAt(context, clause - 1), x) > 0;
}

// The end of the verb group's verb test shared by the pronoun steps.
std::int16_t VerbOfGroupAccepts(TranslationContext &context, std::int16_t x, std::int16_t v,
                                std::int16_t w) {
    // Gender is the last resort. It is compared only when the group's verb w has class 0xEE
    // without '*' in code[1], and v is not itself that verb with a code[24] other than 0xEE. w
    // must be a real item, which both callers check.
    if (v == w && Code(context, v, 24) != 0xEE)
        return 1;
    if (Code(context, w, 0) != 0xEE || Code(context, w, 1) == '*')
        return 1;
    return Gender(context, x, v) ? 1 : 0;
}

// Tries the ways to accept a nominal subject from full agreement down to looser matches, so the
// order of the tests matters: each later step relies on what the earlier ones have ruled out.
std::int16_t NominalSubjectOfVerb(TranslationContext &context, std::int16_t x, std::int16_t v,
                                  const GroupOf &group, std::int16_t vg) {
    // A verb outside any group gets w = -1, which never equals v. With number and person in
    // agreement such a verb is then accepted unless its class is 0xEE, where gender must agree as
    // well.
    const std::int16_t w = vg > 0 ? FindGroupVerb(context, vg) : std::int16_t{-1};
    if (NumberAndPerson(context, x, v)) {
        if (v == w && Code(context, v, 24) != 0xEE)
            return 1;
        if (v != w && Code(context, v, 0) != 0xEE)
            return 1;
        if (Gender(context, x, v))
            return 1;
    }
    // For these items the verb may agree with the end item of the next group instead of with x, so
    // a singular x can still be the subject of a plural verb.
    if (group.g < context.groups.count &&
        (Code(context, x, 2) == 'S' || Code(context, x, 8) == 'r')) {
        const std::int16_t n = EndOfGroup(context, P16(group.g + 1));
        const std::int16_t s1 = StartOfGroup(context, P16(group.g + 1));
        const bool p = Has(context, s1, Reading::P);
        // An end item of class n, m, s or h must also be plural, and its group must open with a
        // contracted article or with a preposition marked by the tested letters. An end item of
        // another class needs only the agreement with the verb.
        if (clauses::AreItemsInAgreement(context, n, v) != 0 &&
            (!CodeIn(context, n, 0, "nmsh") ||
             (IsPlural(context, n) &&
              ((p && Code(context, s1, 4) == 'd') || IsContracted(context, s1) ||
               (p && (Code(context, s1, 7) == 'd' || Code(context, s1, 3) == 'e'))))))
            return 1;
    }
    // From here on persons must be compatible, while a clash in number can still be forgiven.
    if (clauses::ArePersonsCompatible(context, x, v) == 0)
        return 0;
    if (Has(context, x, Reading::H) && IsPlural(context, v))
        return 1;
    // The forgiveness goes one way only: a plural x is refused outright, and any other x needs the
    // N reading with 'r' in code[8] or 'y' in code[6], or else 'S' in code[2].
    if (clauses::AreNumbersCompatible(context, x, v, ' ') == 0) {
        if (IsPlural(context, x))
            return 0;
        if (!((Has(context, x, Reading::N) &&
               (Code(context, x, 8) == 'r' || Code(context, x, 6) == 'y')) ||
              Code(context, x, 2) == 'S'))
            return 0;
    }
    if (Gender(context, x, v))
        return 1;
    // Without gender agreement the answer depends on where the group's verb stands. If it is not
    // the group's end item, v must not be a class 2 auxiliary and w must not be a plain 0xEE item.
    if (w > 0 && w != EndOfGroup(context, vg) && GetAuxiliaryClass(context, v) != 2 &&
        (Code(context, w, 0) != 0xEE || Code(context, w, 1) == '*'))
        return 1;
    // What is left needs a group verb that ends its group; then only 'o' in v's code[24] refuses.
    if (w <= 0 || w != EndOfGroup(context, vg))
        return 0;
    return Code(context, v, 24) != 'o' ? 1 : 0;
}

// A disjunctive pronoun must be detached on both sides, by a separator, an adverb or a connector,
// except where its group touches the edge of the text being looked at. «aussi» inside the
// pronoun's item stands in for detachment on either side.
std::int16_t DisjunctiveSubjectOfVerb(TranslationContext &context, std::int16_t x, std::int16_t v,
                                      const GroupOf &group, std::int16_t vg) {
    const std::int16_t clause = ClauseOfItem(context, x);
    const std::int16_t before =
        group.g > 1 ? EndOfGroup(context, P16(group.g - 1)) : std::int16_t{0};
    const std::int16_t after =
        group.g < context.groups.count ? EndOfGroup(context, P16(group.g + 1)) : std::int16_t{0};
    const bool connectorAfter = after > 0 && IsConnectorKindM(context, after) != 0;
    // The left side needs no check when the pronoun's group opens at the first boundary. A pronoun
    // in no clause is checked even there.
    if (clause == 0 || group.s != Boundary0(context)) {
        const bool detached = group.g == 1 || IsSeparator(context, before) ||
                              EndsInAdverbS(context, group) || connectorAfter;
        if (!detached && !HoldsAussi(context, x))
            return 0;
    }
    // The right side needs no check when the group ends the segment. An M item of plural kind in
    // the next group also counts as detaching here, which it does not on the left.
    if (group.h != context.clauses.segmentEnd) {
        const bool detached =
            IsSeparator(context, after) ||
            (Has(context, after, Reading::M) && IsPluralKindItem(context, after) != 0) ||
            EndsInAdverbS(context, group) || connectorAfter;
        if (!detached && !HoldsAussi(context, x))
            return 0;
    }
    // A pronoun tied by a hyphen, or one with no item after it, is refused.
    if (Code(context, x, 9) == '-' || x >= Count(context))
        return 0;
    // A pronoun that a verb group takes as its clitic is not free to be a detached subject.
    if (clause > 0 && TakenByVerb(context, x, clause))
        return 0;
    if (!NumberAndPerson(context, x, v))
        return 0;
    const std::int16_t w = vg > 0 ? FindGroupVerb(context, vg) : std::int16_t{-1};
    // Unlike the nominal case, a verb without a group verb is refused here, since
    // VerbOfGroupAccepts reads the codes of w.
    if (w <= 0)
        return 0;
    return VerbOfGroupAccepts(context, x, v, w);
}

// Runs the refusals common to all classes first, then picks the nominal, clitic or disjunctive
// test. The helpers count on this order: they get a finite verb and an x that lies in a group.
std::int16_t SubjectOfVerb(TranslationContext &context, std::int16_t x, std::int16_t v,
                           const GroupOf &group) {
    if (!IsFinite(context, v) || Code(context, v, 2) == 'I')
        return 0;
    if (group.g != 0 && AreInSameParenthetical(context, x, v, 0, 0, 0) == 0)
        return 0;
    const bool m = HasReadingM(context, x) != 0;
    if (m && Code(context, x, 23) == '+')
        return 0;
    const std::int16_t vg = GroupOfItem(context, v);
    // When x stands after the verb's group, as with x in group 3 and the verb in group 2, a
    // pronoun with one of these letters needs a verb carrying the hyphen mark.
    if (vg < group.g && InSet("opx", MFeature(context, x, 3)) && Code(context, v, 17) != '-')
        return 0;
    // The hyphen marks must match: a verb with '-' in code[17] accepts only an item with '-' in
    // code[9].
    if (Code(context, v, 17) == '-' && Code(context, x, 9) != '-')
        return 0;
    // A pronoun behind its verb's hyphen is the verb's subject only in a subject form;
    // «moi», «lui», «le» behind an imperative are its objects («donne-moi», «donne-lui»).
    if (m && Code(context, x, 9) == '-' && !IsSubjectFormBehindHyphen(context, x))
        return 0;
    if (group.g == 0)
        return 0;
    if ((CodeIn(context, x, 0, "nsha\xAF") || IsTimeExpression(context, x) != 0) &&
        CanBeDirectObject(context, x, -1) != 0)
        return NominalSubjectOfVerb(context, x, v, group, vg);
    const unsigned char m2 = MFeature(context, x, 2);
    const bool pronounClass = CodeIn(context, x, 0, "mo");
    // Both halves are needed: a form that could be a prepositional object still passes when its
    // group does not open with a preposition.
    const bool prepositional =
        CanBePrepositionalObject(context, x, -1) != 0 && Has(context, group.s, Reading::P);
    // Failing this test does not return at once, but only the cases 'f' and 'g' get past the next
    // one, so for these letters it is a refusal all the same.
    if (pronounClass && InSet("ahdij0", m2) && !prepositional && NumberAndPerson(context, x, v)) {
        const std::int16_t w = vg > 0 ? FindGroupVerb(context, vg) : std::int16_t{-1};
        if (w > 0 && VerbOfGroupAccepts(context, x, v, w) != 0)
            return 1;
    }
    if (!pronounClass || (m2 != 'f' && m2 != 'g') || prepositional)
        return 0;
    return DisjunctiveSubjectOfVerb(context, x, v, group, vg);
}

// With no verb to agree with, a disjunctive pronoun is judged by its surroundings. There are three
// routes: detached at the start or after a separator, second member of a coordination, or marked
// '+' and in agreement with the end item of the group before.
std::int16_t DisjunctiveSubjectAnyVerb(TranslationContext &context, std::int16_t x,
                                       const GroupOf &group) {
    if (group.g <= 0)
        return 0;
    if (group.s < group.h && Has(context, group.s, Reading::P))
        return 0;
    const std::int16_t before =
        group.g > 1 ? EndOfGroup(context, P16(group.g - 1)) : std::int16_t{0};
    const std::int16_t after =
        group.g < context.groups.count ? EndOfGroup(context, P16(group.g + 1)) : std::int16_t{0};
    const bool separatorBefore =
        group.g > 1 && (IsSeparator(context, before) || Has(context, before, Reading::J));
    if (group.s == Boundary0(context) || separatorBefore) {
        if (after > 0 && IsSeparator(context, after))
            return 1;
        const std::int16_t clause = ClauseOfItem(context, x);
        // A pronoun in no clause uses the last group as its clause end.
        const std::int16_t clauseEnd =
            clause > 0 ? GroupOfItem(context, clauses::BoundaryAt(context, clause))
                       : context.groups.count;
        if (group.g == clauseEnd)
            return 1;
        if (EndsInAdverbS(context, group))
            return 1;
        if (after > 0 && IsConnectorKindM(context, after) != 0)
            return 1;
        if (HoldsAussi(context, x))
            return 1;
    }
    const bool afterStart = GroupOfItem(context, Boundary0(context)) < group.g;
    // Looks across the separator for the first member of the coordination. For a pronoun in group
    // 3 with the separator in group 2, the end item of group 1 must have class n, m, h or s, its
    // group must not open with a preposition, and it must not be a thing.
    if (afterStart && separatorBefore) {
        if (group.g <= 2)
            return Has(context, group.s, Reading::P) ? 0 : 1;
        const std::int16_t e2 = EndOfGroup(context, P16(group.g - 2));
        if (CodeIn(context, e2, 0, "nmhs") &&
            !Has(context, StartOfGroup(context, P16(group.g - 2)), Reading::P) &&
            IsThingItem(context, e2) == 0)
            return 1;
    }
    if (!afterStart || Code(context, group.h, 23) != '+')
        return 0;
    const std::int16_t p = before;
    // The item before must be a pronoun in one of these cases or have a subject of its own
    // according to FindSubject, where -1 means none.
    if (!((Has(context, p, Reading::M) && CodeIn(context, p, 5, "ahdij0")) ||
          (p > 0 && clauses::FindSubject(context, p) != -1)))
        return 0;
    return clauses::AreItemsInAgreement(context, p, group.h) != 0 ? 1 : 0;
}

std::int16_t PronounSubjectAnyVerb(TranslationContext &context, std::int16_t x, std::int16_t v,
                                   const GroupOf &group, unsigned char m2) {
    if (CanBePrepositionalObject(context, x, v) == 0)
        return 1;
    // This matters only when the contracted article also has the P reading, since without it the
    // last line answers 1 anyway. It accepts the group at the first boundary, as the first group,
    // or after a group whose end item is not of a listed class.
    if (group.g > 0 && IsContracted(context, group.s)) {
        const std::int16_t clause = ClauseOfItem(context, x);
        if ((clause > 0 && group.s == Boundary0(context)) || group.g == 1 ||
            !CodeIn(context, EndOfGroup(context, P16(group.g - 1)), 0,
                    "nm\xAF"
                    "hs"))
            return 1;
    }
    (void)m2;
    return Has(context, group.s, Reading::P) ? 0 : 1;
}

std::int16_t SubjectAnyVerb(TranslationContext &context, std::int16_t x, std::int16_t v,
                            const GroupOf &group) {
    if (CodeIn(context, x, 0, "nsha\xAF")) {
        // A nominal item in a group passes if it can be a direct object or if its group does not
        // open with a preposition. Class 0xAF passes even when both fail or when there is no
        // group.
        if (group.g != 0) {
            if (CanBeDirectObject(context, x, -1) != 0)
                return 1;
            if (group.h != 0 && !Has(context, group.s, Reading::P))
                return 1;
        }
        return Code(context, x, 0) == 0xAF ? 1 : 0;
    }
    if (HasReadingM(context, x) == 0)
        return 0;
    const unsigned char m2 = MFeature(context, x, 2);
    switch (m2) {
    case 'a':
        return 1;
    case '0':
    case 'd':
    case 'h':
    case 'i':
        return PronounSubjectAnyVerb(context, x, v, group, m2);
    case 'j':
        // A subordinator of kind Q is accepted before the prepositional object test, provided no
        // preposition opens its group.
        if (group.g != 0 && IsSubordinatorKindQ(context, x) != 0 &&
            !Has(context, group.s, Reading::P))
            return 1;
        return PronounSubjectAnyVerb(context, x, v, group, m2);
    case 'f':
    case 'g':
        return DisjunctiveSubjectAnyVerb(context, x, group);
    default:
        return 0;
    }
}

} // namespace

std::int16_t CanBeSubject(TranslationContext &context, std::int16_t x, std::int16_t v) {
    if (x <= 0)
        return 0;
    const GroupOf group = GroupFor(context, x);
    if (group.g != 0 && CodeIn(context, x, 0, "asey")) {
        // An adjective or participle is a subject only before its finite verb in one clause.
        if (Has(context, group.s, Reading::P))
            return 0;
        // With one boundary or none there is no clause span to test, so only the order of item and
        // verb counts.
        if (v > 0 && context.clauses.boundaryCount > 1) {
            const std::int16_t clause = ClauseOfItem(context, x);
            const std::int16_t first = Boundary0(context);
            const std::int16_t last = LastBoundary(context);
            // An item in no clause has no clause span to look for its verb in.
            if (clause == 0)
                return 0;
            if (x < first || v < first || last < x || last < v)
                return 0;
            if (TakenByVerb(context, x, clause))
                return 0;
        }
        // A verb of 0 or less is also below x, so a grouped item of these classes is refused when
        // no verb is given.
        if (v < x)
            return 0;
    } else if (group.g != 0 && v > 0 && v < x && CodeIn(context, x, 11, "DIS")) {
        // These letters in code[11] bar an item from following its verb: x = 5 with v = 3 is
        // refused, while x = 3 with v = 5 goes on.
        return 0;
    }
    if (v <= 0)
        return SubjectAnyVerb(context, x, v, group);
    return SubjectOfVerb(context, x, v, group);
}

std::int16_t CanBeSubjectOfVerb(TranslationContext &context, std::int16_t x, std::int16_t v) {
    if (x <= 0)
        return 0;
    // Class 0xAF is accepted before the verb is looked at, so even a verb that is not finite does
    // not refuse it.
    if (Code(context, x, 0) == 0xAF)
        return 1;
    const GroupOf group = GroupFor(context, x);
    const bool m = HasReadingM(context, x) != 0;
    const unsigned char m2 = MFeature(context, x, 2);
    if (v <= 0) {
        if (!m)
            return 0;
        if (m2 == 'a')
            return 1;
        // These cases need a comma right after them and punctuation or the start of the text
        // before them. A pronoun at item 4 passes with commas at 3 and 5; as the last item it
        // fails, because there is no item 5 to read.
        if (InSet("dfgh", m2))
            return x < Count(context) && (x == 1 || CodeIn(context, P16(x - 1), 0, ",?!;:.")) &&
                           Code(context, P16(x + 1), 0) == ','
                       ? 1
                       : 0;
        if (m2 == 'j')
            return group.g != 0 && IsSubordinatorKindQ(context, x) != 0 &&
                           !Has(context, group.s, Reading::P)
                       ? 1
                       : 0;
        return 0;
    }
    if (!IsFinite(context, v))
        return 0;
    if (group.g != 0 && AreInSameParenthetical(context, x, v, 0, 0, 1) == 0)
        return 0;
    bool marked = false;
    if (m) {
        if (clauses::AreItemsInAgreement(context, x, v) == 0)
            return 0;
        // Case 'a' skips the general test, since CanBeSubject accepts it for any verb.
        if (m2 != 'a' && CanBeSubject(context, x, -1) == 0)
            return 0;
        marked = Code(context, x, 0) == 0xAB;
    } else {
        if (!CodeIn(context, x, 0, "nash") || CanBeSubject(context, x, v) == 0)
            return 0;
        const auto &w = context.clauses;
        // A noun without the H reading is held back when it stands outside a group, when its group
        // opens with a preposition, a '*' item or a T item with 'c' in code[4], or when it is
        // already recorded as a direct or indirect object.
        marked = !Has(context, x, Reading::H) &&
                 (group.g == 0 || Code(context, group.s, 1) == '*' ||
                  Has(context, group.s, Reading::P) ||
                  (Has(context, group.s, Reading::T) && Code(context, group.s, 4) == 'c') ||
                  clauses::SetFind(w.directObjects, x) != -1 ||
                  clauses::SetFind(w.indirectObjects, x) != -1);
    }
    if (marked)
        return 0;
    // The verb's person and thing requirements (code[10]).
    const unsigned char need = Code(context, v, 10);
    const bool thing = IsThingItem(context, x) != 0;
    const bool person = IsPersonItem(context, x) != 0;
    const bool hasGroup = GroupOfItem(context, v) > 0;
    const bool aux1 = GetAuxiliaryClass(context, v) == 1;
    bool accusativeClitic = false;
    // Only the requirements 3, 4, 7 and 8 depend on an object clitic, so the clitic is looked up
    // for them alone.
    if (hasGroup && InSet("3748", need)) {
        const std::int16_t clitic = FindCliticPronoun(context, v, 'b');
        accusativeClitic =
            clitic > 0 && IsDirectObjectForm(context, EndOfGroup(context, clitic), -1) != 0;
    }
    // Odd digits refuse things and even ones refuse persons. 1 and 2 always apply, 5 and 6 only
    // with a class 1 auxiliary in a group, the rest only with the clitic. With need '7' a thing is
    // refused beside a direct object clitic, but without one this digit lets it through.
    const bool refused = (need == '1' && thing) || (hasGroup && aux1 && need == '5' && thing) ||
                         (accusativeClitic && InSet("37", need) && thing) ||
                         (need == '2' && person) || (hasGroup && aux1 && need == '6' && person) ||
                         (accusativeClitic && InSet("48", need) && person) ||
                         (CodeIn(context, v, 6, "ocCb") && thing &&
                          !(Has(context, x, Reading::N) && CodeIn(context, x, 6, "ab[jx")));
    return refused ? 0 : 1;
}

std::int16_t IsDeterminedPrepositionalGroup(TranslationContext &context, std::int16_t g) {
    const std::int16_t s = StartOfGroup(context, g);
    const std::int16_t h = EndOfGroup(context, g);
    if (s <= 0 || h < s)
        return 0;
    // The scan starts after a preposition but on a contracted article, because that item carries
    // the article itself.
    std::int16_t i = 0;
    if (Has(context, s, Reading::P))
        i = P16(s + 1);
    else if (IsContracted(context, s))
        i = s;
    else
        return 0;
    const bool determinedKind = CodeIn(context, h, 6,
                                       "g\xE8"
                                       "pw\xA8\xEB"
                                       "mH");
    // Outside the singular any article, listed S item or A item without 'b' in code[5] is enough,
    // and the kind of the end item serves as a fallback.
    if (GetItemNumber(context, h, Code(context, h, 3)) != 1) {
        for (std::int16_t k = i; k <= h; ++k)
            if (Has(context, k, Reading::T) ||
                (Has(context, k, Reading::S) && CodeIn(context, k, 6, "abdghH")) ||
                (Has(context, k, Reading::A) && Code(context, k, 5) != 'b'))
                return 1;
        return determinedKind ? 1 : 0;
    }
    // A singular group needs both the listed kind and an article right at the start. For a group
    // of items 4 to 6 opening with a preposition, item 5 must have the T reading and a code[4]
    // other than 'b'.
    return determinedKind && Has(context, i, Reading::T) && Code(context, i, 4) != 'b' ? 1 : 0;
}

} // namespace fexlat
