/*
 * Turns a group whose last item has Reading::M, together with the verbs that complete it, into
 * English wording by editing renderings, feature codes and clause lists in the shared context.
 * RenderPronounClause tests the governing verb and each coordinated verb before it rewrites them,
 * then fits the pronoun to the result with "of" or a form of its own. RenderVerbGroupOfM handles
 * the case where a code of the governing word selects the construction, and builds one verb group.
 * Both work on the last item of each group, and features are read before the codes that hold them
 * are overwritten.
 */
#include "synthesis/pronoun_clauses.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "lookup.h"
#include "readings.h"
#include "syntax/coordination.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "synthesis/articles.h"
#include "synthesis/predicates.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/verb_links.h"

#include "feframework/word_items.h"

#include <array>
#include <cstring>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using syntax::Has;

constexpr char kUngoverned[] = "0459\xA4";

// A verb whose government moved to index 15 is ungoverned by these codes there.
bool HasNoGovernment(TranslationContext &context, std::int16_t v) {
    // Index 25 selects which code decides: with 's' there and '4' at index 15 the answer is true,
    // with 's' and '1' it is false whatever index 7 holds.
    return CodeIn(context, v, 25, "sS") ? CodeIn(context, v, 15, kUngoverned)
                                        : Code(context, v, 7) == '0';
}

// The ending of the slot of the paradigm of the item's part of the word class; "&" (no such
// form) for an item without that part.
bool HasNoForm(TranslationContext &context, std::int16_t item, std::int16_t wordClass,
               std::int16_t slot) {
    const feframework::VariantPart *part = clauses::FindPartOfClass(context, item, wordClass);
    if (part == nullptr)
        return true;
    // The buffer starts zeroed and only an exact "&" counts as no form, so an empty ending is a
    // valid form that adds nothing to the stem.
    std::array<char, 64> ending{};
    GetFlexText(context, ending.data(), ending.size(), part->paradigm, slot);
    return std::strcmp(ending.data(), "&") == 0;
}

// The parameter type admits only literals of ten characters plus the terminating null. Codes from
// index 10 upward keep their values.
void Recode(TranslationContext &context, std::int16_t item, const char (&codes)[11]) {
    for (int k = 0; k < 10; ++k)
        SetCode(context, item, k, static_cast<unsigned char>(codes[k]));
}

// The group must end in its own verb. Code 17 '!' is the mark RenderPronounClause puts on a verb
// it has linked to its pronoun, so such a verb is refused while the mark stands.
bool ConjunctAccepted(TranslationContext &context, std::int16_t d) {
    const std::int16_t end = EndOfGroup(context, d);
    return FindGroupVerb(context, d) == end && Code(context, end, 17) != '!' &&
           !CodeIn(context, end, 18, "bB") &&
           !(CodeIn(context, end, 25, "sS") && CodeIn(context, end, 15, kUngoverned)) &&
           Code(context, end, 25) != 'p' && !CodeIn(context, end, 27, "nN");
}

std::int16_t ItemOf(TranslationContext &context, feframework::CPointerArray &list, std::int16_t p) {
    return P16(context.lexColl->IndexOf(list.GetItem(p)) + 1);
}

// Each index is looked up right before its removal and a negative one means the item is not
// listed, so an item in neither list is left alone.
void RemoveFrom(TranslationContext &context, std::int16_t m) {
    if (const std::int16_t i = clauses::FindSubject(context, m); i >= 0)
        clauses::RemoveSubjectAt(context, i);
    if (const std::int16_t i = clauses::FindNominalCandidate(context, m); i >= 0)
        clauses::RemoveNominalCandidateAt(context, i);
}

} // namespace

std::int16_t RenderPronounClause(TranslationContext &context, std::int16_t p1, std::int16_t p2,
                                 std::int16_t p3, std::int16_t p4) {
    const std::int16_t m = EndOfGroup(context, p1);
    const std::int16_t x = EndOfGroup(context, p2);
    const std::int16_t v = EndOfGroup(context, p3);
    // A verb group without an end item passes; the government test applies only when there is a
    // verb to test.
    if (!Has(context, m, Reading::M) || x < 1 || (v > 0 && HasNoGovernment(context, v)))
        return 0;
    feframework::CPointerArray *list = CollectConjuncts(
        context, x, clauses::BoundaryAt(context, context.clauses.currentClause - 1), p4, 0);
    if (list == nullptr)
        return 0;
    // All conjuncts are tested before any is changed, so one unsuitable verb refuses the whole
    // chain. From here on each exit has to release the list.
    for (std::int16_t p = 1; p <= list->GetCount(); ++p)
        if (!ConjunctAccepted(context, GroupOfItem(context, ItemOf(context, *list, p)))) {
            DeleteConjunctList(context, list);
            return 0;
        }
    for (std::int16_t p = 1; p <= list->GetCount(); ++p) {
        const std::int16_t end = ItemOf(context, *list, p);
        const std::int16_t d = GroupOfItem(context, end);
        ChooseQuantifierNumber(context, d, p1, 1);
        // A missing form on the first verb refuses the clause, while on a later one it only ends
        // the chain: if the second of three verbs lacks it, the first stays rendered and the third
        // is not touched.
        if (HasNoForm(context, end, clauses::VerbClass(), 5)) {
            if (p == 1) {
                DeleteConjunctList(context, list);
                return 0;
            }
            break;
        }
        // Person, tense and gender come from codes 3 and 4, which the Recode below overwrites, so
        // they must be read and used first.
        const synthesis::ItemFeatures f = synthesis::FeaturesOf(context, end);
        const std::int16_t gender = GetItemGender(context, end, Code(context, end, 4));
        BuildEnglishVerbGroup(context, d, 1, gender,
                              {f.verb.person, f.verb.tenseClass, 1, f.verb.auxiliaryClass});
        Recode(context, end, "n00z00v0m0");
        // The recoded verb no longer serves as a predicate, so its entry in the assigned
        // predicates goes too.
        if (const std::int16_t i = clauses::FindAssignedPredicate(context, end); i >= 0)
            clauses::RemoveAssignedPredicateAt(context, i);
    }
    DeleteConjunctList(context, list);
    // "th" is only a stem that the paradigm completes. The replacement comes before the word class
    // is read, so the slot 3 test below looks at the new word.
    if (Has(context, m, Reading::M) && Code(context, m, 4) == 'g')
        synthesis::Single(context, m, "th", P16(synthesis::AdjBase() + 23), 1);
    const std::int16_t ownClass = clauses::GetItemWordClass(context, m);
    const bool withOf = HasNoForm(context, m, ownClass, 3);
    if (withOf && Has(context, m, Reading::M))
        SetPluralSubcodeOfM(context, m);
    // Only a successful link marks the pronoun and the verb; otherwise their codes stay as they
    // were.
    if (RenderVerbObjectLink(context, p3, p1) != 0) {
        SetCode(context, m, 11, 'D');
        SetCode(context, m, 10, '3');
        SetCode(context, v, 17, '!');
    }
    // "of" goes before the first item of the group, which need not be the pronoun itself. A
    // pronoun that has a slot 3 form takes that form instead and gets no "of".
    if (withOf)
        synthesis::AddLiteral(context, StartOfGroup(context, p1), "of", false);
    else
        SetSubcodeOfClass(context, m, ownClass, 3);
    // The phrase of x now begins where the pronoun group begins; the range test keeps the index
    // inside the array.
    if (x >= 1 && x <= clauses::kMaxItemPosition)
        context.clauses.phraseStart[static_cast<std::size_t>(x)] = StartOfGroup(context, p1);
    RemoveFrom(context, m);
    Recode(context, m, "s00z000000");
    return 1;
}

std::int16_t RenderVerbGroupOfM(TranslationContext &context, std::int16_t p1, std::int16_t p2,
                                std::int16_t p3) {
    const std::int16_t a = EndOfGroup(context, p1);
    const std::int16_t m = EndOfGroup(context, p2);
    const std::int16_t w = EndOfGroup(context, p3);
    // All refusals happen here, before the first change.
    if (a < 1 || w < 1 || !CodeIn(context, a, 5, "678bcdfq") || !Has(context, m, Reading::M))
        return 0;
    if (const std::int16_t i = clauses::FindSubject(context, m); i >= 0)
        clauses::RemoveSubjectAt(context, i);
    SetPluralSubcodeOfM(context, m);
    SetCode(context, m, 10, '2');
    // The gender is read separately from code 4, because FeaturesOf reads its own from code 3.
    const synthesis::ItemFeatures f = synthesis::FeaturesOf(context, w);
    BuildEnglishVerbGroup(context, p3, f.number, GetItemGender(context, w, Code(context, w, 4)),
                          {f.verb.person, f.verb.tenseClass, 0, f.verb.auxiliaryClass});
    RenderVerbComplements(context, p1, p3, -1);
    return 1;
}

} // namespace fexlat
