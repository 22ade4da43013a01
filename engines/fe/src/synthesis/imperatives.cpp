/*
 * Rewords verb groups for which agreement with the subject is not enough, editing renderings and
 * item codes in place in the TranslationContext. RenderImperative may put an opening word in front
 * and then has the group's English built; RenderLet goes on through it. RenderAsIt sets agreement,
 * then calls InsertBeAuxiliary, then the builder, so the be part is there when the group is built.
 * Items count from 1 while lexColl counts from 0, and an inserted item moves the ones after it, so
 * positions held in locals must be read again.
 */
#include "synthesis/imperatives.h"

#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "clauses/word_order_moves.h"
#include "readings.h"
#include "rule_services.h"
#include "syntax/coordination.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"
#include "unknown_words.h"

#include "feframework/word_items.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace fexlat {

namespace {

using clauses::BoundaryAt;
using clauses::Code;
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

// No group of the clause ends in an item marked '<' (a verb form before the imperative)
// that has no verb reading.
bool ClauseHasNoMarkedNonVerb(TranslationContext &context, std::int16_t c) {
    const std::int16_t first = GroupOfItem(context, BoundaryAt(context, c - 1));
    const std::int16_t last = GroupOfItem(context, BoundaryAt(context, c));
    for (std::int16_t x = std::max<std::int16_t>(first, 1); x <= last; ++x) {
        const std::int16_t end = EndOfGroup(context, x);
        if (Code(context, end, 2) == '<' && !Has(context, end, Reading::V))
            return false;
    }
    return true;
}

// "please" before the group, once: not when the item before it already renders "please"
// alone, and not in a full word list.
void InsertPlease(TranslationContext &context, std::int16_t g) {
    // The segment's last item is the template: the new item keeps its codes, apart from codes 0
    // and 20 and the rendering.
    const Term *end = clauses::ItemAt(context, context.clauses.segmentEnd);
    if (end == nullptr || clauses::Count(context) >= clauses::kMaxItemPosition)
        return;
    std::unique_ptr<Term> please(new (std::nothrow) Term(*end));
    if (please == nullptr)
        return;
    please->codes[0] = 'd';
    if (please->SetSingleVariant(synthesis::kLiteral, 0, "please") != 0)
        return;
    please->codes[20] = '~';
    const std::int16_t start = StartOfGroup(context, g);
    const std::int16_t c = context.clauses.currentClause;
    // The item before is tested only from the previous boundary on: with a boundary at 4, a start
    // of 5 tests item 4 and a start of 4 tests nothing. An item there without variants also stops
    // the insertion.
    if (start > BoundaryAt(context, c - 1)) {
        const Term *before = clauses::ItemAt(context, P16(start - 1));
        if (before != nullptr && before->GetCount() <= 1 &&
            (before->GetCount() == 0 ||
             (before->Variant(0)->Count() <= 1 &&
              clauses::AreVariantsEqual(context, before->Variant(0), please->Variant(0)) != 0)))
            return;
    }
    // Index start - 1 counts from 0, so the new item lands at position start. On a refusal the
    // unique_ptr still owns the item and frees it; after success the stored positions must be
    // shifted to match the longer list.
    if (context.lexColl->InsertAt(P16(start - 1), please.get()) == 0)
        return;
    please.release();
    clauses::ShiftPositions(context, 1, start, g);
}

// A be part at the front (at 0) or the end of the variant.
void AddBePart(Term &term, std::int16_t variant, bool atEnd) {
    const TranslationVariant *r = term.Variant(variant);
    if (!synthesis::HasRoomForPart(r))
        return;
    term.InsertPartAt(variant, atEnd ? r->Count() : std::int16_t{0}, synthesis::BeParadigm(), 1,
                      "");
}

// The passive's be (or "been") in one rendering of a verb.
void InsertBeInVariant(TranslationContext &context, Term &term, std::int16_t i) {
    // With no auxiliary apart from the main verb, be goes in front. An existing be leaves the
    // parts alone, and a have auxiliary takes "been" at the end. Any other auxiliary gets be in
    // front, or at the end when it is a non-verb that FindBeOrModalPart also returns.
    TranslationVariant *r = term.Variant(i);
    if (r == nullptr || r->Count() == 0)
        return;
    // The tag run of the first part comes off while the parts change, and goes back after.
    char *first = r->Part(0)->text;
    const std::string tags = clauses::GetLeadingTags(context, first);
    // The + 1 moves the terminator along: with 2 tag characters on a text of 5, 4 bytes move, the
    // 3 left and the zero.
    std::memmove(first, first + tags.size(), std::strlen(first) - tags.size() + 1);
    const VariantPart *x = FindAuxiliaryPart(context, r);
    const VariantPart *m = FindMainVerbPart(context, r);
    if (x == nullptr || x == m) {
        AddBePart(term, i, false);
    } else if (clauses::GetPartWordClass(context, x) == clauses::VerbClass() &&
               x->paradigm == synthesis::BeParadigm()) {
        // Already a be auxiliary.
    } else if (FindHavePart(context, r) != nullptr) {
        if (synthesis::HasRoomForPart(r))
            term.InsertPartAt(i, r->Count(), synthesis::kLiteral, 0, "been");
    } else if (clauses::GetPartWordClass(context, x) == clauses::VerbClass()) {
        AddBePart(term, i, false);
    } else {
        AddBePart(term, i, FindBeOrModalPart(context, r) == x);
    }
    // The variant is fetched again because a be part may now come first, and the tags belong on
    // whichever part leads.
    if (!tags.empty())
        PrependToFirstPart(context, *term.Variant(i), WideFromEngineText(tags.c_str()));
}

} // namespace

// The features are read once, before anything is inserted, and serve the final build too. First
// person plural takes "let us"; "please" needs number 2 in another person, a non-empty
// translation, no "veuillez" in the source, h as current predicate, and either the first clause or
// one without a coordinated clause.
std::int16_t RenderImperative(TranslationContext &context, std::int16_t g) {
    std::int16_t h = EndOfGroup(context, g);
    if (h < 1)
        return 1;
    const synthesis::ItemFeatures f = FeaturesOf(context, h);
    const std::int16_t c = context.clauses.currentClause;
    if (f.verb.person == 1 && f.number == 2) {
        synthesis::AddLiteral(context, FindGroupVerb(context, g), "let us", false);
    } else if (f.number == 2 && clauses::HasEmptyTranslation(context, h) == 0 &&
               ContainsWord(context, clauses::ItemAt(context, h)->text.data(),
                            vocab32::CWideString(u"veuillez")) == 0 &&
               ClauseHasNoMarkedNonVerb(context, c) && h == context.clauses.currentPredicate &&
               (c == 1 || clauses::FindCoordinatedClause(context, c) <= 0)) {
        InsertPlease(context, g);
        // "please" pushes the group's last item one position on, for example from 5 to 6, and the
        // tests below need the new position.
        h = EndOfGroup(context, g);
    }
    if (f.verb.formKind == 0) {
        const std::int16_t phrase = GroupOfItem(context, syntax::PhraseStart(context, h));
        if (phrase > 1 && IsRelativeGroup(context, P16(phrase - 1)) != 0 &&
            Has(context, EndOfGroup(context, P16(phrase - 1)), Reading::D))
            synthesis::AddLiteral(context, StartOfGroup(context, g), "to", false);
    }
    // The form kind goes in as 0 whatever the item holds.
    BuildEnglishVerbGroup(context, g, f.number, f.gender,
                          {f.verb.person, f.verb.tenseClass, 0, f.verb.auxiliaryClass});
    return 1;
}

std::int16_t RenderLet(TranslationContext &context, std::int16_t g) {
    // Set before RenderImperative, which reads the item's features at its start. The literal goes
    // on the group's first item, whereas "let us" goes on its verb.
    SetCode(context, EndOfGroup(context, g), 2, 'I');
    synthesis::AddLiteral(context, StartOfGroup(context, g), "let", false);
    return RenderImperative(context, g);
}

// Puts a copy of the subject's item at position b, appends an inflected "wish" to each variant
// with room, then gives the conjuncts collected from a the subject's agreement. A missing item, a
// failed copy or a refused SetAt returns before anything else is edited.
void RenderWish(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const std::int16_t subject = context.clauses.currentSubject;
    const Term *source = clauses::ItemAt(context, subject);
    if (subject < 1 || a < 1 || source == nullptr || clauses::ItemAt(context, b) == nullptr)
        return;
    std::unique_ptr<Term> copy(new (std::nothrow) Term(*source));
    if (copy == nullptr || context.lexColl->SetAt(P16(b - 1), copy.get()) == 0)
        return;
    // The list owns the copy from here on; the raw pointer only serves to go on editing it.
    Term *replaced = copy.release();
    const synthesis::ItemFeatures s = FeaturesOf(context, subject);
    const synthesis::ItemFeatures v = FeaturesOf(context, a);
    const VerbFeatures features{s.verb.person, v.verb.tenseClass, v.verb.formKind,
                                v.verb.auxiliaryClass};
    VariantPart wish;
    std::strcpy(wish.text, "wish");
    wish.paradigm = P16(synthesis::VerbBase() + 6);
    wish.formCode = 1;
    ChooseAuxiliaryForm(context, &wish, s.number, s.gender, features);
    for (std::int16_t k = 0; k < replaced->GetCount(); ++k)
        if (synthesis::HasRoomForPart(replaced->Variant(k)))
            replaced->InsertPartAt(k, replaced->Variant(k)->Count(), wish.paradigm, wish.formCode,
                                   wish.text);
    const std::int16_t c = context.clauses.currentClause;
    if (feframework::CPointerArray *list =
            CollectConjuncts(context, a, BoundaryAt(context, c - 1), BoundaryAt(context, c), 1)) {
        for (std::int16_t p = 1; p <= list->GetCount(); ++p) {
            // The conjunct list counts from 1 and holds item pointers, so each is looked up in the
            // 0-based lexColl and raised by 1 to give its position.
            const auto item = P16(context.lexColl->IndexOf(list->GetItem(p)) + 1);
            SetGroupAgreement(context, GroupOfItem(context, item), s.number, s.gender,
                              P16(s.verb.person), 4, P16(v.verb.formKind),
                              P16(v.verb.auxiliaryClass));
        }
        DeleteConjunctList(context, list);
    }
    SetCode(context, subject, 12, '2');
}

void RenderAsIt(TranslationContext &context, std::int16_t g, std::int16_t v) {
    const std::int16_t e = EndOfGroup(context, g);
    if (e < 1 || Code(context, e, 9) != '-' || Code(context, e, 15) == '?' ||
        Code(context, e, 11) == 'P')
        return;
    synthesis::Single(context, e, "as it");
    SetGroupAgreement(context, g, 1, 3, 4, 0, 0, 0);
    // The verb's tense class and form kind are saved before its agreement is overwritten, so they
    // survive the change to number 1, gender 3 and person 4.
    const synthesis::ItemFeatures f = FeaturesOf(context, EndOfGroup(context, v));
    SetGroupAgreement(context, v, 1, 3, 4, P16(f.verb.tenseClass), P16(f.verb.formKind), 2);
    SetGroupAuxiliaryClass(context, v, 2);
    InsertBeAuxiliary(context, v);
    BuildEnglishVerbGroup(context, v, 1, 3, {4, f.verb.tenseClass, f.verb.formKind, 2});
}

void InsertBeAuxiliary(TranslationContext &context, std::int16_t g) {
    const std::int16_t e = EndOfGroup(context, g);
    if (e < 1)
        return;
    synthesis::KeepMarked(context, e, "_");
    const std::int16_t c = ClauseOfItem(context, e);
    // An item outside a clause has no clause boundaries, so its phrase limits the search for
    // conjuncts instead.
    const std::int16_t from = c != 0 ? BoundaryAt(context, c - 1) : syntax::PhraseStart(context, e);
    const std::int16_t to = c != 0 ? BoundaryAt(context, c) : syntax::PhraseEnd(context, e);
    feframework::CPointerArray *list = CollectConjuncts(context, e, from, to, 0);
    if (list == nullptr)
        return;
    for (std::int16_t p = 1; p <= list->GetCount(); ++p) {
        const auto item = P16(context.lexColl->IndexOf(list->GetItem(p)) + 1);
        const std::int16_t v = FindGroupVerb(context, GroupOfItem(context, item));
        Term *verb = clauses::ItemAt(context, v);
        if (verb == nullptr)
            continue;
        // Leading prepositions come off before be goes in, and the word returns afterwards as a
        // literal part, so the search for auxiliaries works on the verb's own parts.
        const std::string word = GetPrepositionWord(context, v);
        StripLeadingPrepositions(context, v);
        for (std::int16_t i = 0; i < verb->GetCount(); ++i)
            InsertBeInVariant(context, *verb, i);
        if (!word.empty())
            verb->AddPartToAllVariants(synthesis::kLiteral, 0, word.c_str(), 0);
    }
    DeleteConjunctList(context, list);
}

std::int16_t MarkImpersonalHead(TranslationContext &context, std::int16_t a, std::int16_t g) {
    const std::int16_t k =
        FindAdverbKindVGroupInRange(context, a, P16(StartOfGroup(context, g) - 1));
    const std::int16_t x = k > 0 ? EndOfGroup(context, k) : std::int16_t{0};
    if (x < 1)
        return 0;
    clauses::AddPredicateCandidate(context, x);
    clauses::AddAssignedPredicate(context, x);
    // Default and There in impersonal_constructions.cpp test their verb's code 0 for this same
    // value.
    SetCode(context, x, 0, 0xEE);
    const synthesis::ItemFeatures f = FeaturesOf(context, EndOfGroup(context, g));
    // Number 0 or 3 becomes 1, while 2 stays 2, so the adverb's group gets a definite number.
    const std::int16_t n = f.number == 0 || f.number == 3 ? std::int16_t{1} : f.number;
    SetGroupAgreement(context, GroupOfItem(context, x), n, 0, P16(f.verb.person), 1, 3, 0);
    return x;
}

} // namespace fexlat
