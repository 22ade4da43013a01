/*
 * Fits an English verb group to its subject: finds the number, gender and person the verb shows,
 * builds the group and writes the agreement back to both groups. RenderPredicate is the main path.
 * It lets the impersonal and demonstrative rules change the subject first, then reads its
 * features, builds the verb and ends with ChooseQuantifierNumber. Steps pass results on as
 * character codes stored on the items and through the clause workspace (boundaries, subjects,
 * assigned predicates), so a code must be written before the step that reads it.
 * CheckInversionOrder and MarkGroupPairHeads are separate entries that only mark items for other
 * steps.
 */
#include "synthesis/predicates.h"

#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"

#include "feframework/word_items.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace fexlat {

namespace {

using clauses::BoundaryAt;
using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using syntax::Has;
using synthesis::FeaturesOf;
using synthesis::ItemFeatures;
using synthesis::NumberOf;

// Markers that select renderings through KeepMarked and DropMarked. The first is applied to the
// group's verb, the other two to a pair of agreeing heads together.
constexpr char kFirstPerson[] = "\x97";
constexpr char kThingRendering[] = "\xF0";
constexpr char kFeminineRendering[] = "\x7F";

// IsQuantityNoun makes sure that a preferred part exists before it comes here.
const char *HeadText(TranslationContext &context, std::int16_t x) {
    return synthesis::TextAfterTags(context, clauses::GetPreferredPart(context, x));
}

// The be-or-modal part of the item's preferred variant is its main-verb part.
bool MainVerbIsBe(TranslationContext &context, std::int16_t h) {
    const TranslationVariant *preferred = clauses::GetPreferredVariant(context, h);
    if (preferred == nullptr)
        return false;
    // Both searches look in the same variant, so equal addresses mean the same part. The null test
    // is needed because two failed searches would also compare equal.
    const VariantPart *be = FindBeOrModalPart(context, preferred);
    return be != nullptr && be == FindMainVerbPart(context, preferred);
}

// The boundary with the clause's own index closes it and the one before opens it;
// ChooseQuantifierNumber uses both as a range.
std::int16_t ClosingBoundary(TranslationContext &context) {
    return BoundaryAt(context, context.clauses.currentClause);
}

// The subject's item after the impersonal and reflexive rules: the end item of the subject
// they leave, or the subject's own.
std::int16_t RenderReflexiveSubject(TranslationContext &context, std::int16_t g, std::int16_t s,
                                    std::int16_t h, std::int16_t u) {
    // The infinitive is looked for only when code 5 of the verb is 'i', and no further than the
    // end of the clause. 0 means none, and the second branch then applies.
    const std::int16_t k = Code(context, h, 5) == 'i'
                               ? FindInfinitiveComplement(context, h, ClosingBoundary(context))
                               : std::int16_t{0};
    const std::int16_t ek = EndOfGroup(context, k);
    std::int16_t r = 0;
    std::int16_t subject = u;
    // The reflexive may belong to the infinitive instead of the main verb. In that case the
    // postponed subject is sought from the infinitive, and the impersonal rule gets the group of
    // the presyntax verb item in place of g.
    if (k > 0 && Code(context, FindGroupVerb(context, k), 1) == 'Y' &&
        IsReflexivePronounForVerb(context, u, ek) != 0) {
        r = FindPostponedSubjectGroup(context, ek);
        subject = RenderImpersonal(context, s,
                                   GroupOfItem(context, context.presyntax.verbGroup.verbItem), r);
        // In impersonal mode a postponed subject that did not become the returned subject is
        // tagged 'F' in code 11. If it is itself the returned subject it stays untagged.
        if (context.clauses.impersonalMode != 0) {
            if (r > 0 && subject != EndOfGroup(context, r))
                SetCode(context, EndOfGroup(context, r), 11, 'F');
            synthesis::KeepMarked(context, ek, "-");
        }
    } else {
        r = FindPostponedSubjectGroup(context, h);
        subject = RenderImpersonal(context, s, g, r);
        if (context.clauses.impersonalMode != 0 && r > 0 && subject != EndOfGroup(context, r))
            SetCode(context, EndOfGroup(context, r), 11, 'F');
    }
    return subject;
}

// "these"/"those" for a demonstrative subject of a plural be; «ce» as "it" of a verb marked
// 0xEF.
void RewriteDemonstrativeSubject(TranslationContext &context, std::int16_t s, std::int16_t h,
                                 std::int16_t u) {
    const std::int16_t closingGroup = GroupOfItem(context, ClosingBoundary(context));
    const std::int16_t next = EndOfGroup(context, P16(s + 1));
    if (IsPronounKindJOrE(context, u) != 0 && clauses::HasEmptyTranslation(context, u) == 0 &&
        HasClassEE(context, h) != 0 && s < closingGroup && IsQueItem(context, next) == 0 &&
        IsSubordinatorKindQ(context, next) == 0 &&
        !CodeIn(context, EndOfGroup(context, s), 12, "12")) {
        // The plural is recorded twice, in the new rendering and as '2' in code 12. VerbNumber
        // reads that '2' in its last step, so the verb would lose the plural if only the rendering
        // were changed.
        if (MainVerbIsBe(context, h) && NumberOf(context, h) == 2) {
            synthesis::Single(context, u, "th", P16(synthesis::AdjBase() + 23), 1);
            SetCode(context, u, 12, '2');
        }
        // This return is taken even when the verb is not a plural be, so a subject that passed the
        // test above is not tried with the «ce» rule below.
        return;
    }
    if (Has(context, u, Reading::N) && Code(context, u, 6) == 'q' &&
        IsVerbMarkedEF(context, h) != 0)
        synthesis::Single(context, h, "c", P16(synthesis::VerbBase() + 11), 1);
}

// The number the English verb takes for its subject u (N its own number, Q a quantity noun).
std::int16_t VerbNumber(TranslationContext &context, std::int16_t s, std::int16_t h, std::int16_t u,
                        std::int16_t n, bool q) {
    const clauses::PositionSet &subjects = context.clauses.subjects;
    // A negative index means that u is not a listed subject; the search for a following subject is
    // then skipped.
    const std::int16_t i = clauses::FindSubject(context, u);
    // Code '1' settles the singular only when no further subject follows in the same clause. With
    // the next subject at 6 and the clause ending at 5 the answer is 1; with the clause ending at
    // 9 the rules below decide.
    if (Code(context, u, 12) == '1' && u == context.clauses.currentSubject) {
        const std::int16_t cu = clauses::FindClauseOfItem(context, u, 0, 0);
        if (i < 0 || i + 1 >= subjects.count ||
            subjects.elements[static_cast<std::size_t>(i + 1)] >= BoundaryAt(context, cu))
            return 1;
    }
    // Text and paradigm are both compared, since the text alone does not tell which paradigm the
    // part is inflected by.
    if (std::strcmp(HeadText(context, u), "it") == 0 &&
        clauses::GetPreferredPart(context, u)->paradigm == synthesis::AdjBase() + 22 &&
        HasClassEE(context, h) != 0 && MainVerbIsBe(context, h))
        return 1;
    std::int16_t d = 0;
    if (Code(context, u, 14) != 'O' && i >= 0 && i + 1 < subjects.count)
        d = GroupOfItem(context, subjects.elements[static_cast<std::size_t>(i + 1)]);
    const std::int16_t c = ClauseOfItem(context, u);
    // A following subject that belongs to another clause does not count. If it falls in the
    // subject's own group, the conjunct before that group is taken instead.
    if (d > 0 &&
        clauses::FindClauseOfItem(context, EndOfGroup(context, d), BoundaryAt(context, c - 1),
                                  BoundaryAt(context, c)) != context.clauses.currentClause)
        d = 0;
    else if (d == s)
        d = FindPreviousConjunct(context, s, BoundaryAt(context, c - 1));
    const std::int16_t e = d > 0 ? EndOfGroup(context, d) : std::int16_t{0};
    // With a second subject e the verb keeps the number it already has, or 2 after a quantity
    // noun. For u at 3 and e at 6, a verb at 8 qualifies, while a verb at 5 stands between them
    // and is decided by u alone.
    if (d > 0 && e != u && !(Has(context, e, Reading::M) && Code(context, e, 9) == '-') &&
        (h > e || h < u))
        return q ? 2 : NumberOf(context, h);
    // The || binds tighter than the conditional: a '2' in code 12 or a quantity noun gives 2, and
    // n is returned only when neither holds.
    return Code(context, u, 12) == '2' || q ? 2 : n;
}

// The number endings of a subject for its quantifier's predicate.
void PluralEnding(TranslationContext &context, std::int16_t u) {
    // A pronoun-like M item is set without a test, but a noun whose code 6 is already 'a', 'b' or
    // '[' stays as it is.
    if (Has(context, u, Reading::M))
        SetCode(context, u, 8, 'a');
    else if (Has(context, u, Reading::N) && !CodeIn(context, u, 6, "ab["))
        SetCode(context, u, 6, 'a');
}

// Not an exact mirror of PluralEnding: a noun with 'b' in code 6 is reset to '0' here, while 'a'
// and '[' are left alone.
void SingularEnding(TranslationContext &context, std::int16_t u) {
    if (Has(context, u, Reading::M))
        SetCode(context, u, 8, 'i');
    else if (Has(context, u, Reading::N) && !CodeIn(context, u, 6, "a["))
        SetCode(context, u, 6, '0');
}

// Subject and predicate are filtered by the same marker in one call, so that neither keeps
// renderings the other has lost.
void DropOnBoth(TranslationContext &context, std::int16_t u, std::int16_t p, const char *marker) {
    synthesis::DropMarked(context, u, marker);
    synthesis::DropMarked(context, p, marker);
}

void KeepOnBoth(TranslationContext &context, std::int16_t u, std::int16_t p, const char *marker) {
    synthesis::KeepMarked(context, u, marker);
    synthesis::KeepMarked(context, p, marker);
}

// The predicate's number digit (index 10) decides between the thing renderings and the number
// endings; each digit has a condition, and what happens when it holds.
enum class DigitTest { SubjectNotThing, SubjectNotPerson, Linked, Reflexive, Always };
enum class DigitAction { DropPlural, KeepSingular };
struct DigitRow {
    char digit;
    DigitTest test;
    DigitAction action;
};
// Rows of one digit are tried from the top, so an Always row has to be the last of its digit. For
// '7' a linked predicate takes DropPlural and others KeepSingular; '8' works the other way round.
constexpr DigitRow kDigitRows[] = {
    {'1', DigitTest::SubjectNotThing, DigitAction::DropPlural},
    {'2', DigitTest::SubjectNotPerson, DigitAction::KeepSingular},
    {'3', DigitTest::Linked, DigitAction::DropPlural},
    {'4', DigitTest::Linked, DigitAction::KeepSingular},
    {'5', DigitTest::Reflexive, DigitAction::DropPlural},
    {'6', DigitTest::Reflexive, DigitAction::KeepSingular},
    {'7', DigitTest::Linked, DigitAction::DropPlural},
    {'7', DigitTest::Always, DigitAction::KeepSingular},
    {'8', DigitTest::Linked, DigitAction::KeepSingular},
    {'8', DigitTest::Always, DigitAction::DropPlural},
};

bool DigitTestHolds(TranslationContext &context, std::int16_t u, std::int16_t p, DigitTest test) {
    switch (test) {
    case DigitTest::SubjectNotThing:
        return IsThingItem(context, u) == 0;
    case DigitTest::SubjectNotPerson:
        return IsPersonItem(context, u) == 0;
    case DigitTest::Linked:
        // CheckInversionOrder writes this same '!' in code 17 of a verb head.
        return Code(context, p, 17) == '!';
    case DigitTest::Reflexive:
        return CodeIn(context, p, 25, "sS");
    case DigitTest::Always:
        return true;
    }
    return false;
}

// The argument sel only permits keeping the thing renderings. A KeepSingular row sets the singular
// ending even when sel is false.
void ApplyPredicateDigit(TranslationContext &context, std::int16_t u, std::int16_t p, bool sel) {
    const unsigned char digit = Code(context, p, 10);
    bool known = false;
    for (const DigitRow &row : kDigitRows) {
        if (static_cast<unsigned char>(row.digit) != digit)
            continue;
        known = true;
        if (!DigitTestHolds(context, u, p, row.test))
            continue;
        if (row.action == DigitAction::DropPlural) {
            DropOnBoth(context, u, p, kThingRendering);
            PluralEnding(context, u);
        } else {
            if (sel)
                KeepOnBoth(context, u, p, kThingRendering);
            SingularEnding(context, u);
        }
        return;
    }
    // A listed digit whose rows all fail changes nothing. Digit '1' with a subject that is a thing
    // ends here, and the general rules below are not tried.
    if (known)
        return;
    // Digits without a row, such as '0', come here. A subject that is not a thing loses the thing
    // renderings on both items; one that counts as both thing and person keeps its choice open.
    if (synthesis::HasMarked(context, p, kThingRendering)) {
        if (IsThingItem(context, u) == 0)
            DropOnBoth(context, u, p, kThingRendering);
        else if (IsPersonItem(context, u) == 0 && sel)
            KeepOnBoth(context, u, p, kThingRendering);
    } else if (CodeIn(context, p, 6, "obcCy") && Code(context, p, 25) != 'p') {
        DropOnBoth(context, u, p, kThingRendering);
        // Stricter than PluralEnding for nouns: one that can denote a thing keeps its code 6.
        if (Has(context, u, Reading::M))
            SetCode(context, u, 8, 'a');
        else if (Has(context, u, Reading::N) && IsThingItem(context, u) == 0 &&
                 !CodeIn(context, u, 6, "ab["))
            SetCode(context, u, 6, 'a');
    }
}

// "some people", "many people": the person noun English leaves out after a quantifier.
void InsertPeople(TranslationContext &context, std::int16_t u) {
    Term *term = clauses::ItemAt(context, u);
    const std::int16_t variant = clauses::GetPreferredVariantIndex(context, u);
    const std::int16_t part = clauses::GetPreferredPartIndex(context, u);
    // Without a preferred part to follow, or without room in the variant, the noun is left out and
    // the quantifier stands alone.
    if (term == nullptr || variant < 0 || part < 0 ||
        !synthesis::HasRoomForPart(term->Variant(variant)))
        return;
    term->InsertPartAt(variant, P16(part + 1), P16(synthesis::NounBase() + 1), 1, "people");
}

} // namespace

std::int16_t IsQuantityNoun(TranslationContext &context, std::int16_t x) {
    if (!Has(context, x, Reading::N) || clauses::GetPreferredPart(context, x) == nullptr)
        return 0;
    std::string t = HeadText(context, x);
    // These forms are compared before the text is cut to its last word, because "a lot of" would
    // shrink to "of" and be missed. A percent sign counts anywhere in the text.
    if (t == "a lot" || t == "a lot of" || t.find('%') != std::string::npos)
        return 1;
    // Only the last word decides, so "great majorit" is cut to "majorit" and matches. The words
    // are compared without their inflected ending.
    if (const std::size_t blank = t.rfind(' '); blank != std::string::npos)
        t = t.substr(blank + 1);
    return t == "most" || t == "majorit" || t == "minorit" ? 1 : 0;
}

void ChooseQuantifierNumber(TranslationContext &context, std::int16_t g, std::int16_t s, int flag) {
    const std::int16_t u = EndOfGroup(context, s);
    if (u < 1)
        return;
    const std::int16_t cu = clauses::FindClauseOfItem(context, u, 0, 0);
    bool qs = false;
    // A plural quantifier counts as standing alone only if its group closes the clause or the next
    // group is not its noun complement; otherwise that complement already supplies the noun.
    if (NumberOf(context, u) == 2 &&
        (s == GroupOfItem(context, BoundaryAt(context, cu)) ||
         IsNounComplementGroup(context, P16(s + 1), BoundaryAt(context, cu - 1)) == 0)) {
        const std::string head = HeadText(context, u);
        qs = head == "some" || head == "many" || head == "other" || head == "several";
    }
    const clauses::PositionSet &assigned = context.clauses.assignedPredicates;
    // The first predicate that fits ends the search, even if it lies outside the current clause.
    // The range test after the loop then leaves all number codes untouched.
    std::int16_t selected = 0;
    for (std::int16_t i = 0; i < assigned.count && selected == 0; ++i) {
        const std::int16_t p = assigned.elements[static_cast<std::size_t>(i)];
        const std::int16_t cp = clauses::FindClauseOfPredicate(context, p, 0, 0);
        // A predicate of another clause is accepted only if that clause lists u among its
        // subjects.
        if (cp != cu && clauses::FindInClauseSubjects(context, cp, u) < 0)
            continue;
        if (Code(context, p, 1) == 0xE2 && Code(context, p, 6) != 'r')
            continue;
        const bool thing = IsThingItem(context, u) != 0;
        const bool person = IsPersonItem(context, u) != 0;
        // The subject's number needs settling if the predicate carries a sign of its own, or if
        // the subject is no lone quantifier and is either both thing and person or neither.
        if (Code(context, p, 1) == 0xE2 || Code(context, p, 10) != '0' ||
            CodeIn(context, p, 6, "ocCby") || synthesis::HasMarked(context, p, kThingRendering) ||
            (!qs && thing == person))
            selected = p;
    }
    const std::int16_t c = context.clauses.currentClause;
    if (selected > 0 && selected >= BoundaryAt(context, c - 1) &&
        selected <= BoundaryAt(context, c)) {
        const std::int16_t p = selected;
        // Only a caller passing flag 1 for the head of its own group may keep the thing
        // renderings. RenderPredicate passes 0, so from there they can be dropped but not singled
        // out.
        const bool sel = flag == 1 && p == EndOfGroup(context, g);
        // The feminine renderings survive only for a person of gender 2; in other cases they are
        // dropped from both items.
        if (synthesis::HasMarked(context, p, kFeminineRendering)) {
            if (IsPersonItem(context, u) != 0 &&
                GetItemGender(context, u, Code(context, u, 3)) == 2)
                KeepOnBoth(context, u, p, kFeminineRendering);
            else
                DropOnBoth(context, u, p, kFeminineRendering);
        }
        if (Code(context, p, 1) == 0xE2 && Code(context, p, 6) == 'r')
            DropOnBoth(context, u, p, kThingRendering);
        else
            ApplyPredicateDigit(context, u, p, sel);
    }
    // This does not depend on a predicate having been selected, so a lone quantifier for persons
    // gets its noun in either case.
    if (IsPersonItem(context, u) != 0 && qs)
        InsertPeople(context, u);
}

void RenderPredicate(TranslationContext &context, std::int16_t g, std::int16_t s) {
    if (!synthesis::GroupExists(context, g))
        return;
    const std::int16_t h = EndOfGroup(context, g);
    std::int16_t u = EndOfGroup(context, s);
    const std::int16_t v = FindGroupVerb(context, g);
    const ItemFeatures verb = FeaturesOf(context, h);
    // A verb as subject has no agreement to give, so number 1, gender 1 and person 4 are fixed.
    // The return comes before any agreement is written back.
    if (u >= 1 && Has(context, u, Reading::V)) {
        BuildEnglishVerbGroup(context, g, 1, 1,
                              {4, verb.verb.tenseClass, 3, verb.verb.auxiliaryClass});
        return;
    }
    // The impersonal rule may hand back an item of another group, so s is derived again from u;
    // the agreement would otherwise go to the old subject group.
    if (u >= 1 && IsReflexivePronounForVerb(context, u, h) != 0) {
        u = RenderReflexiveSubject(context, g, s, h, u);
        s = GroupOfItem(context, u);
    }
    if (u < 1)
        return;
    RewriteDemonstrativeSubject(context, s, h, u);

    // Read only now, because the steps above can replace the subject or its rendering.
    const ItemFeatures subject = FeaturesOf(context, u);
    std::int16_t n = subject.number;
    std::int16_t gender = subject.gender;
    std::int32_t person = subject.verb.person;
    // Number 3 and person 14 act as undecided values that give way to the verb's own. Subject
    // number 3 with verb number 1 becomes 1; a verb value of 0 leaves the subject's in place.
    if (n == 3 && verb.number != 0)
        n = std::min<std::int16_t>(verb.number, 3);
    if (person == 14 && verb.verb.person != 0)
        person = std::min<std::int32_t>(verb.verb.person, 14);
    if (person >= 13 && IsSubordinatorKindQ(context, u) != 0)
        person = 4;
    const std::int16_t formCode = ChooseFormCode(context, u, n, gender, {person, 0, 0, 0});
    const bool q = IsQuantityNoun(context, u) != 0;
    std::int16_t nv = VerbNumber(context, s, h, u, n, q);
    if (formCode != 0)
        SetSubcodeOfClass(context, u, clauses::GetItemWordClass(context, u), formCode);
    // If the number is still missing or undecided, subject and verb both take the verb's number,
    // so the two agreements written below match.
    if (nv == 0 || nv == 3) {
        nv = verb.number;
        n = nv;
    }
    std::int16_t gv = gender;
    // Gender is taken from code 4 of the verb only where the subject has none or an undecided one.
    // The subject's agreement receives it too.
    if (Has(context, h, Reading::V) &&
        ((v > 0 && v != h && Code(context, v, 0) == 0xEE) || Code(context, h, 24) == 0xEE) &&
        (gender == 0 || gender == 3)) {
        gender = GetItemGender(context, h, Code(context, h, 4));
        gv = gender;
    }
    // Person 0 and values from 12 up say nothing usable about the subject, so the verb's person is
    // used. The subject's own value is kept for its agreement below.
    const std::int32_t pv = person == 0 || person >= 12 ? verb.verb.person : person;
    const VerbFeatures built{pv, verb.verb.tenseClass, verb.verb.formKind,
                             verb.verb.auxiliaryClass};
    BuildEnglishVerbGroup(context, g, nv, gv, built);
    // When the question step reports a change, the group is built again with the same features, as
    // the first build was made for the earlier state.
    if (Code(context, context.clauses.segmentEnd, 0) == '?' &&
        RenderQuestionVerbGroup(context, g, s) != 0)
        BuildEnglishVerbGroup(context, g, nv, gv, built);
    if (pv == 1) {
        if (v > 0)
            synthesis::KeepMarked(context, v, kFirstPerson);
    } else if (pv != 12 && pv != 13 && v != -1) {
        synthesis::DropMarked(context, v, kFirstPerson);
    }
    // Changed only after the verb is built, so it affects just the agreement stored on the verb
    // group. The subject group is still given gender 2.
    if (gender == 2 && IsPersonItem(context, u) == 0)
        gv = 3;
    SetGroupAgreement(context, g, nv, gv, P16(pv), P16(verb.verb.tenseClass),
                      P16(verb.verb.formKind), P16(verb.verb.auxiliaryClass));
    SetGroupAgreement(context, s, n, gender, P16(person), 0, 0, 0);
    ChooseQuantifierNumber(context, g, s, 0);
}

void MarkGroupPairHeads(TranslationContext &context, std::int16_t g1, std::int16_t g2) {
    ApplySubjectAgreement(context, g1, g2);
    const std::int16_t heads[] = {EndOfGroup(context, g1), EndOfGroup(context, g2)};
    // One head that denotes a thing and cannot be a person is enough to switch both heads to the
    // thing renderings. Missing heads and verbs do not count.
    const bool anyThing = std::any_of(std::begin(heads), std::end(heads), [&](std::int16_t x) {
        return x >= 1 && !Has(context, x, Reading::V) && IsThingItem(context, x) != 0 &&
               IsPersonItem(context, x) == 0;
    });
    if (!anyThing)
        return;
    for (const std::int16_t x : heads) {
        if (x < 1)
            continue;
        // The same code that SingularEnding writes for an M item; persons are exempt.
        if (Has(context, x, Reading::M) && IsPersonItem(context, x) == 0)
            SetCode(context, x, 8, 'i');
        synthesis::KeepMarked(context, x, kThingRendering);
    }
}

void CheckInversionOrder(TranslationContext &context, std::int16_t a, std::int16_t b,
                         std::int16_t c, std::int16_t d) {
    const std::int16_t ec = EndOfGroup(context, c);
    const std::int16_t ed = EndOfGroup(context, d);
    const std::int16_t ea = EndOfGroup(context, a);
    const std::int16_t eb = EndOfGroup(context, b);
    const std::int16_t sa = StartOfGroup(context, a);
    if (ec <= 0 || ed <= 0)
        return;
    // Punctuation in front of an inverted verb with its object before it.
    if (CodeIn(context, ea, 0, ",-:") &&
        (c > d || Code(context, ec, 9) == '-' || Code(context, ed, 17) == '-') &&
        CodeIn(context, ed, 6, "cCo") && Code(context, ed, 17) != '!') {
        // This mark is set before the order of subject and verb is tested, so it stays even if the
        // function returns early. Code 2 is changed only where it is neither 'V' nor 'O'.
        SetCode(context, ed, 17, '!');
        if (!CodeIn(context, ed, 2, "VO"))
            SetCode(context, ed, 2, 'O');
    }
    const std::int16_t first = clauses::FindFirstContentItem(context, sa, eb);
    const std::int16_t firstGroup = GroupOfItem(context, first);
    const bool fromSegmentStart = sa == BoundaryAt(context, 0);
    const std::int16_t verbPhraseStart = syntax::PhraseStart(context, ed);
    bool reason = false;
    // Nothing but empty items stands before the verb phrase at the start of the segment, so there
    // is no opening element to justify the inverted order.
    if (fromSegmentStart && clauses::SkipEmptyItems(context, sa, eb) >= verbPhraseStart) {
        reason = false;
    } else if (IsInversionAdverb(context, first) != 0 || GetAuxiliaryClass(context, ed) == 2) {
        reason = true;
    } else if (!(fromSegmentStart &&
                 (firstGroup == d ||
                  FindVerbOfPronoun(context, eb, sa, EndOfGroup(context, firstGroup)) == d)) &&
               PrepositionIndexOfCode(
                   Code(context, ed, GetAuxiliaryClass(context, ed) != 0 ? 15 : 7)) > 0 &&
               PrepositionIndexOfCode(
                   Code(context, ed, GetGovernmentPrepositionIndex(context, ed))) > 0) {
        // Both code lookups must exceed 0, which rules out unknown codes (-1) as well as index 0,
        // the "@" entry that stands for no word.
        reason = true;
    } else {
        reason = Code(context, ed, 1) != 0xE2 && CodeIn(context, ed, 6, "cCo");
    }
    // Looks for the first group that is not punctuation, a linking item or a bracket. If there is
    // none, k stays one past the last group.
    std::int16_t k = P16(b + 1);
    for (std::int16_t x = a; x <= b; ++x) {
        const unsigned char letter = Code(context, EndOfGroup(context, x), 0);
        if (!clauses::InSet("k0!?,c.", letter) &&
            clauses::IsBracketOrQuoteChar(context, letter) == 0) {
            k = x;
            break;
        }
    }
    const std::int16_t phraseGroup = GroupOfItem(context, FindGroupPhraseEnd(context, c, eb));
    const std::int16_t firstConjunct = FindFirstConjunct(context, ec, eb, 1);
    // A subject that already precedes its verb needs no mark.
    if (ec <= ed)
        return;
    if (!reason && IsRelativeGroup(context, k) == 0) {
        if (clauses::SkipEmptyItems(context, sa, eb) == verbPhraseStart)
            return;
        const std::int16_t conjunctEnd = EndOfGroup(context, firstConjunct);
        // Without another reason only a long or coordinated subject stays behind the verb. For c =
        // 4 a phrase ending in group 6 returns here unless it has a conjunct, while one ending in
        // group 7 is marked.
        if (phraseGroup <= c + 2 && (conjunctEnd <= 0 || conjunctEnd == ec))
            return;
    }
    const clauses::PositionSet &subjects = context.clauses.subjects;
    const std::int16_t i = clauses::FindSubject(context, ec);
    if (i < 0 || i >= subjects.count)
        return;
    SetCode(
        context,
        EndOfGroup(context, GroupOfItem(context, subjects.elements[static_cast<std::size_t>(i)])),
        11, 'P');
    // Coordinated subjects are marked along with the first, so that they stay together. The walk
    // stops at the first one that is out of range or cannot be coordinated.
    for (std::int16_t j = P16(i + 1); j < subjects.count; ++j) {
        const std::int16_t x = subjects.elements[static_cast<std::size_t>(j)];
        if (x > eb || x <= ed || CanCoordinate(context, ec, x) == 0)
            break;
        SetCode(context, EndOfGroup(context, GroupOfItem(context, x)), 11, 'P');
    }
}

} // namespace fexlat
