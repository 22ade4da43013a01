/*
 * Settles how the item in front of a verb's complement is rendered, and fits the renderings of
 * subject, object and complement to each other on the way. The entry point first works out whether
 * the verb belongs to an assigned predicate, then splits: a copula verb goes to its own routine,
 * which chooses by subject and complement, while other verbs either hand over a preposition stored
 * in their own rendering or leave the item empty. The current subject, predicate and clause are
 * read from the clause workspace, so they must be set before the call. "@" stands for an empty
 * rendering throughout.
 */
#include "synthesis/complement_prepositions.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/articles.h"
#include "synthesis/predicates.h"
#include "synthesis/synthesis_helpers.h"

#include "feframework/word_items.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fexlat {

namespace {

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
using synthesis::NumberOf;

// "$" and 0xF0 mark particular renderings of an item so that they can be kept, dropped or moved;
// 0xA7 divides a verb's literal text from the preposition it carries.
constexpr char kCarrier[] = "$";
constexpr char kPluralPerson[] = "\xF0";
constexpr char kPrepositionMark = '\xA7';

bool PreferredIsEmpty(TranslationContext &context, std::int16_t x) {
    return synthesis::TextIs(context, clauses::GetPreferredPart(context, x), "@");
}

bool IsAssigned(TranslationContext &context, std::int16_t x) {
    return x >= 1 && clauses::FindAssignedPredicate(context, x) >= 0;
}

// The verb is an assigned predicate, or heads the chain of verbs it is linked to by "Y" or
// "z" whose governing verb is.
bool IsAssignedPredicateChain(TranslationContext &context, std::int16_t vg, std::int16_t v) {
    if (IsAssigned(context, v))
        return true;
    if (!CodeIn(context, FindGroupVerb(context, vg), 1, "Yz"))
        return false;
    std::int16_t g = vg;
    std::int16_t up = FindGoverningGroup(context, EndOfGroup(context, g));
    // Climbs from group to governing group, and the last group reached decides. Each step must go
    // to a lower group number, as in 5, 3, 1, so the climb cannot circle; the guard is a second
    // bound. The starting verb must have "Y" or "z", but on the way up 0xC3 lets the climb
    // continue too.
    for (int guard = 0; guard < clauses::kMaxItemPosition; ++guard) {
        const std::int16_t end = EndOfGroup(context, g);
        if (!(end > 0 && up > 0 && up < g && Has(context, end, Reading::V) &&
              CodeIn(context, FindGroupVerb(context, g), 1, "Yz\xC3")))
            break;
        g = up;
        up = FindGoverningGroup(context, EndOfGroup(context, g));
    }
    return IsAssigned(context, EndOfGroup(context, g));
}

// The French item before a complement of a copula, by the complement: the rows are tried from
// the top; a row without text leaves the item and clears a subject mark of the head.
enum class HeadTest { TimeOfDay, NotThing, NounOfKindM8, NounOfKindM6, PlaceNoun, Any };
// The first row that fits both the preposition flag and the head wins, so order matters: the two
// noun rows are reached only when IsThingItem is not 0. Each half ends in an Any row, so a fitting
// row is always found. For a preposition coded 'a', a head coded 'h' gives "@" and a head that is
// no thing gives "for".
struct CopulaRow {
    bool prepositionA;
    HeadTest test;
    const char *text;
};
constexpr CopulaRow kCopulaRows[] = {
    {true, HeadTest::TimeOfDay, "@"},      {true, HeadTest::NotThing, "for"},
    {true, HeadTest::NounOfKindM8, "for"}, {true, HeadTest::NounOfKindM6, "on"},
    {true, HeadTest::Any, nullptr},        {false, HeadTest::TimeOfDay, "@"},
    {false, HeadTest::PlaceNoun, "from"},  {false, HeadTest::Any, nullptr},
};

bool HeadPasses(TranslationContext &context, std::int16_t e, HeadTest test) {
    switch (test) {
    case HeadTest::TimeOfDay:
        return Code(context, e, 27) == 'h';
    case HeadTest::NotThing:
        return IsThingItem(context, e) == 0;
    case HeadTest::NounOfKindM8:
        return Has(context, e, Reading::N) && Code(context, e, 8) == 'm';
    case HeadTest::NounOfKindM6:
        return Has(context, e, Reading::N) && Code(context, e, 6) == 'm';
    case HeadTest::PlaceNoun:
        return IsPlaceNoun(context, e) != 0;
    case HeadTest::Any:
        return true;
    }
    return false;
}

void RenderCopulaPreposition(TranslationContext &context, std::int16_t f, std::int16_t e) {
    // An item without a P reading counts as not 'a' whatever its code 4 is, so an article takes
    // the lower half of the table.
    const bool a = Has(context, f, Reading::P) && Code(context, f, 4) == 'a';
    for (const CopulaRow &row : kCopulaRows) {
        if (row.prepositionA != a || !HeadPasses(context, e, row.test))
            continue;
        if (row.text != nullptr)
            synthesis::Single(context, f, row.text);
        else if (Code(context, e, 11) == 'S')
            SetCode(context, e, 11, ' ');
        return;
    }
}

// The subject's "$" rendering moves in front of the complement, and the subject renders
// empty.
void MoveSubjectRendering(TranslationContext &context, std::int16_t vg, std::int16_t s,
                          std::int16_t f, std::int16_t e) {
    const TranslationVariant *r = clauses::FindVariantByLeadChar(context, s, kCarrier, 0);
    Term *first = clauses::ItemAt(context, f);
    if (r == nullptr || first == nullptr)
        return;
    if (Has(context, f, Reading::T) && !PreferredIsEmpty(context, f))
        synthesis::Single(context, f, "@");
    // The parts are added last to first, each in front of those already there, so parts A and B of
    // the subject's rendering still read A B before the complement.
    for (std::int16_t j = P16(r->Count() - 1); j >= 0; --j) {
        const VariantPart *part = r->Part(j);
        first->AddPartToAllVariants(part->paradigm, part->formCode,
                                    synthesis::TextAfterTags(context, part), 0);
    }
    // The subject is emptied only after the loop, which still reads the parts of the rendering
    // that this replaces.
    synthesis::Single(context, s, "@");
    RenderGroupWithVariant(context, GroupOfItem(context, s), vg, GroupOfItem(context, e), nullptr);
}

void RenderAfterCopula(TranslationContext &context, std::int16_t vg, std::int16_t cg,
                       std::int16_t f, std::int16_t e, bool assigned) {
    const std::int16_t s = context.clauses.currentSubject;
    const std::int16_t q = clauses::BoundaryAt(context, context.clauses.currentClause);
    // Agreement case: the verb is an assigned predicate and the complement either has no
    // preposition or is a nominal candidate in spite of one. Subject and complement are paired,
    // and a preposition in front is emptied at the end.
    if (s >= 1 &&
        (!Has(context, f, Reading::P) || clauses::FindNominalCandidate(context, e) >= 0) &&
        assigned) {
        if (Has(context, s, Reading::M) && Code(context, s, 4) == 'j' &&
            (IsQueItem(context, q) != 0 || IsSubordinatorKindQ(context, q) != 0) && e != q)
            return;
        if (!Has(context, e, Reading::D))
            MarkGroupPairHeads(context, GroupOfItem(context, s), cg);
        synthesis::KeepMarked(context, e, kCarrier);
        if ((Has(context, s, Reading::A) || Has(context, s, Reading::E) ||
             ReadingFeatureV0Is1(context, s) != 0 || Has(context, s, Reading::S)) &&
            (Has(context, e, Reading::N) || Has(context, e, Reading::M)) &&
            synthesis::HasMarked(context, s, kCarrier))
            MoveSubjectRendering(context, vg, s, f, e);
        if (Has(context, f, Reading::P) && !PreferredIsEmpty(context, f))
            synthesis::Single(context, f, "@");
        return;
    }
    // An item without a P reading gets here only when the verb is not assigned, since the case
    // above takes the others. A complement of number 2 that is no thing drops the subject's 0xF0
    // renderings; with number 1, or with a thing, they are kept.
    if (s >= 1 && !Has(context, f, Reading::P)) {
        if ((Has(context, e, Reading::N) || Has(context, e, Reading::M) ||
             Has(context, e, Reading::A)) &&
            synthesis::HasMarked(context, s, kPluralPerson)) {
            if (NumberOf(context, e) == 2 && IsThingItem(context, e) == 0)
                synthesis::DropMarked(context, s, kPluralPerson);
            else
                synthesis::KeepMarked(context, s, kPluralPerson);
        } else if (Has(context, e, Reading::M) && IsPersonItem(context, e) == 0 &&
                   Has(context, s, Reading::M) && CodeIn(context, s, 4, "kw")) {
            synthesis::Single(context, s, "th", P16(synthesis::NounBase() + 5), 1);
        } else if (!Has(context, e, Reading::D)) {
            // An adverb after the copula («Il est, en fait, content.») says nothing of what
            // the subject is; only a complement chooses its 0xF0 renderings.
            synthesis::KeepMarked(context, s, kPluralPerson);
        }
        if (!Has(context, e, Reading::D))
            MarkGroupPairHeads(context, GroupOfItem(context, s), cg);
        return;
    }
    // Reached with a preposition, or without a current subject. The article coded 'c' therefore
    // matters only in the second case, because with a subject the branch above has already
    // returned.
    if ((Has(context, f, Reading::P) && !Has(context, e, Reading::D)) ||
        (Has(context, f, Reading::T) && Code(context, f, 4) == 'c'))
        RenderCopulaPreposition(context, f, e);
}

// The preposition that the verb's "$" rendering carries behind 0xA7 goes to the French
// preposition item; the verb's text keeps what stands before it.
void TransferCarriedPreposition(TranslationContext &context, std::int16_t v, std::int16_t f) {
    TranslationVariant *r = clauses::FindVariantByLeadChar(context, v, kCarrier, 0);
    if (r == nullptr)
        return;
    // Runs backwards because a part may be removed, which must not shift the parts still to be
    // visited. If several parts carry a mark, the one nearest the front is handled last and its
    // preposition stays.
    for (std::int16_t j = P16(r->Count() - 1); j >= 0; --j) {
        VariantPart *part = r->Part(j);
        if (part->paradigm != synthesis::kLiteral)
            continue;
        char *mark = std::strrchr(part->text, kPrepositionMark);
        if (mark == nullptr)
            continue;
        // The text "look", 0xA7, "at" gives the item "at" and leaves the verb "look"; with nothing
        // behind the mark the item gets "@". The preposition is copied first, because the mark
        // points into text that is cut or removed below.
        const std::string preposition = mark[1] != 0 ? std::string(mark + 1) : std::string("@");
        synthesis::Single(context, f, preposition.c_str());
        // Nothing but tags before the mark: the part is the preposition alone.
        if (SkipTagChars(context, part->text) >= mark)
            r->RemovePart(part);
        else
            *mark = 0;
    }
    SetCode(context, f, 4, '0');
}

} // namespace

void RenderComplementPreposition(TranslationContext &context, std::int16_t vg, std::int16_t cg) {
    if (!synthesis::GroupExists(context, vg) || !synthesis::GroupExists(context, cg))
        return;
    const std::int16_t v = EndOfGroup(context, vg);
    const std::int16_t e = EndOfGroup(context, cg);
    const std::int16_t f = StartOfGroup(context, cg);
    if (clauses::HasEmptyTranslation(context, v) != 0)
        return;
    // A single-item group has neither article nor preposition of its own, as in «il est médecin»,
    // where English needs "a doctor". Number 2 is left out because "a" cannot stand before a
    // plural.
    if (f == e && Has(context, e, Reading::N) && IsPersonItem(context, e) != 0 &&
        NumberOf(context, e) != 2 && !CodeIn(context, e, 25, "te") && Code(context, e, 8) != 'n' &&
        Code(context, e, 29) != 'L')
        SetGroupArticle(context, cg, "a");
    const bool assigned = IsAssignedPredicateChain(context, vg, v);
    if (Code(context, v, 0) == 0xEE) {
        RenderAfterCopula(context, vg, cg, f, e, assigned);
        return;
    }
    const std::int16_t s = context.clauses.currentSubject;
    // The object is looked for only when code 17 of the verb is '!'. Without one, or when code 18
    // is 'b' or 'B' and the object group ends in a verb, the complement is compared with the
    // subject instead.
    const std::int16_t d = Code(context, v, 17) == '!' ? FindDirectObjectGroup(context, v) : 0;
    if (d > 0 &&
        !(CodeIn(context, v, 18, "bB") && Has(context, EndOfGroup(context, d), Reading::V))) {
        const std::int16_t object = EndOfGroup(context, d);
        // Number and gender must both fit the object. If either fails, the complement also loses
        // its place among the nominal candidates.
        if (clauses::AreNumbersCompatible(context, object, e, ' ') != 0 &&
            clauses::AreGendersCompatible(context, object, e) != 0) {
            if (!Has(context, e, Reading::D))
                MarkGroupPairHeads(context, d, cg);
        } else if (const std::int16_t i = clauses::FindNominalCandidate(context, e); i >= 0) {
            clauses::RemoveNominalCandidateAt(context, i);
        }
    } else if (s >= 1 && assigned && !Has(context, e, Reading::D)) {
        const std::int16_t p = context.clauses.currentPredicate;
        // The second test serves joined subjects: two singular subjects with a plural complement
        // fail the number test one by one, but a subject count of 2 and a predicate of number 2
        // let gender alone decide.
        if (clauses::AreNumbersCompatible(context, s, e, ' ') != 0 ||
            (context.clauses.subjects.count > 1 && NumberOf(context, p) == 2 &&
             clauses::AreGendersCompatible(context, s, e) != 0))
            MarkGroupPairHeads(context, GroupOfItem(context, s), cg);
    }
    // A preposition always goes on to be replaced. An article coded 'c' does so only if code 13 of
    // the verb is 'z', or is 'h' before an adjective-like complement; otherwise the item keeps the
    // rendering it has.
    if (!(Has(context, f, Reading::P) ||
          (Has(context, f, Reading::T) && Code(context, f, 4) == 'c' &&
           (Code(context, v, 13) == 'z' ||
            (Code(context, v, 13) == 'h' &&
             (Has(context, e, Reading::A) || Has(context, e, Reading::E) ||
              ReadingFeatureV0Is1(context, e) != 0))))))
        return;
    // The item's own rendering does not survive here: it takes what the verb's "$" rendering
    // carries, or becomes empty when the verb has no such rendering.
    if (synthesis::HasMarked(context, v, kCarrier))
        TransferCarriedPreposition(context, v, f);
    else
        synthesis::Single(context, f, "@");
}

} // namespace fexlat
