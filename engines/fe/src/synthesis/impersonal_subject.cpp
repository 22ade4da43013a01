/*
 * Decides what the head of an impersonal subject group becomes in English and rewrites the clause
 * workspace to match. RenderGroupWithVariant tries its cases in a fixed order: no logical subject,
 * the "there" route, a one-item logical subject in front of the verb, a clause that needs "that",
 * and last the logical subject standing as the subject itself. A case that matches returns at
 * once, so a later test may rely on the earlier ones having failed. Groups are turned into items
 * by their first or last item, and codes, variants and boundaries are changed in place in the
 * shared context.
 */
#include "synthesis/impersonal_subject.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "clauses/word_order_moves.h"
#include "data_files.h"
#include "readings.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/articles.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/tag_chars.h"
#include "synthesis/verb_group.h"

#include <cstring>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using syntax::Has;
using syntax::PhraseEnd;
using syntax::PhraseStart;
using synthesis::Single;

void KeepImpersonal(TranslationContext &context, std::int16_t x) {
    synthesis::KeepMarked(context, x, "\xF0");
}

// The head takes the rendering (consumed), or "@" without one.
void Give(TranslationContext &context, std::int16_t h, std::unique_ptr<VariantPart> &rendering) {
    // A missing item is passed over, but the rendering is still used up, so the caller's pointer
    // is null afterwards in either case.
    Term *term = clauses::ItemAt(context, h);
    if (term != nullptr) {
        if (rendering != nullptr)
            term->SetSingleVariant(rendering->paradigm, rendering->formCode, rendering->text);
        else
            term->SetSingleVariant(kLiteralParadigm, 0, "@");
    }
    rendering.reset();
}

// "@" is the text of an empty rendering. A head without a preferred part does not count as empty.
bool HeadIsEmpty(TranslationContext &context, std::int16_t h) {
    const VariantPart *head = clauses::GetPreferredPart(context, h);
    return head != nullptr && std::strcmp(head->text, "@") == 0;
}

// The "there" route: the verb is impersonal be and the logical subject an indefinite noun, a
// nominal candidate or a "de" complement.
bool TakesThere(TranslationContext &context, std::int16_t h, std::int16_t b, std::int16_t next,
                std::int16_t x, std::int16_t a, std::int16_t closing) {
    // The first way in: an item coded 0xEF whose next group ends in a 'd' item of kind 'y'.
    // RenderThere repeats this test to blank that second item.
    if (Code(context, b, 0) == 0xEF &&
        (CanBeDirectObject(context, a, b) != 0 || Has(context, a, Reading::N)) &&
        Code(context, next, 0) == 'd' && Code(context, next, 4) == 'y')
        return true;
    // The second way in needs one of three verb conditions. For an item coded 0xEE the head must
    // already be rendered empty and x must be the marked subject group; the code alone is not
    // enough.
    const bool verb = (GetAuxiliaryClass(context, b) == 1 && Code(context, b, 14) == 'v') ||
                      CodeIn(context, b, 14, "3y") ||
                      (Code(context, b, 0) == 0xEE && HeadIsEmpty(context, h) &&
                       x == FindMarkedSubjectGroup(context, b, closing));
    if (!verb)
        return false;
    const std::int16_t sx = StartOfGroup(context, x);
    return clauses::FindNominalCandidate(context, a) != -1 ||
           (CanBePrepositionalObject(context, a, -1) != 0 && Has(context, sx, Reading::P) &&
            Code(context, sx, 4) == 'd') ||
           (Has(context, a, Reading::M) && Code(context, a, 7) == 'd');
}

// Number, person and gender are taken from a, the last item of the logical subject, because
// "there" has none of its own to agree with.
void RenderThere(TranslationContext &context, std::int16_t h, std::int16_t v, std::int16_t x) {
    const std::int16_t b = EndOfGroup(context, v);
    const std::int16_t next = EndOfGroup(context, P16(v + 1));
    const std::int16_t a = EndOfGroup(context, x);
    const std::int16_t sx = StartOfGroup(context, x);
    if (Code(context, b, 0) == 0xEF && Code(context, next, 0) == 'd' &&
        Code(context, next, 4) == 'y') {
        SetCode(context, next, 23, '+');
        Single(context, next, "@");
    }
    // Read before the que branch below overwrites code 3 of the same item. The person and gender
    // lookups further down still need the old value.
    const unsigned char own = Code(context, a, 3);
    const std::int16_t number = GetItemNumber(context, a, own);
    // A leading preposition is blanked, which would leave a singular noun without an article, so
    // the group gets "a". Items with reading M, and N items with 'n' at code 8, go without it.
    // When the group has no modifier, its blanked first item is recoded as an article.
    if (Has(context, sx, Reading::P)) {
        Single(context, sx, "@");
        if (number == 1 && !Has(context, a, Reading::M) &&
            (!Has(context, a, Reading::N) || Code(context, a, 8) != 'n')) {
            SetGroupArticle(context, x, "a");
            if (FindFirstModifierInGroup(context, x) == -1)
                RecodeAsArticle(context, StartOfGroup(context, x), 'b');
        }
    } else {
        const std::int16_t modifier = FindFirstModifierInGroup(context, x);
        const std::int16_t groupVerb = FindGroupVerb(context, v);
        if (modifier >= 1 && Has(context, modifier, Reading::T) &&
            Code(context, modifier, 4) == 'a' && number == 1) {
            SetGroupArticle(context, x, "a");
        } else if (IsQueItem(context, a) != 0 && Has(context, a, Reading::J) && groupVerb >= 1 &&
                   CodeIn(context, groupVerb, 27, "nN")) {
            Single(context, a, "only");
            SetCode(context, a, 0, 'd');
            SetCode(context, a, 1, 'Q');
            SetCode(context, a, 3, 'c');
            SetCode(context, a, 5, 'b');
            SetCode(context, a, 24, '+');
            const std::int16_t index = clauses::FindBoundary(context, a);
            // The first and the last entry of the boundary table stay, since they enclose the
            // sentence: with boundaryCount 4, index 1 or 2 can be removed, 0 and 3 cannot.
            if (index > 0 && index < context.clauses.boundaryCount - 1)
                clauses::RemoveBoundaryAt(context, index);
        }
    }
    Single(context, h, "there");
    if (Code(context, b, 0) != 0xEF)
        SetCode(context, b, 7, 0xEB);
    VerbFeatures features;
    features.person = GetItemPerson(context, a, own);
    const std::int16_t code =
        ChooseFormCode(context, a, number, GetItemGender(context, a, own), features);
    // The head carries the agreement of the logical subject: form code 2 gives '2', any other
    // value '1'.
    SetCode(context, h, 12, code == 2 ? '2' : '1');
    Term *verb = clauses::ItemAt(context, b);
    if (verb == nullptr)
        return;
    // Older variants with the "-" marker go first, so that the one added below is the only one
    // with that marker.
    if (verb->FindVariantWithMarker("-") != 0)
        verb->DropVariantsWithMarker("-");
    // The term takes the variant over when Add gives 0 or more; only then is the pointer released.
    // After a failed step the unique_ptr frees it and the verb keeps its other variants.
    std::unique_ptr<TranslationVariant> be(new (std::nothrow) TranslationVariant());
    if (be != nullptr &&
        be->AppendPart("-", static_cast<std::int16_t>(Tables().bounds.verbBase + 70), 1) &&
        verb->Add(be.get()) >= 0)
        be.release();
}

} // namespace

std::int16_t RenderGroupWithVariant(TranslationContext &context, std::int16_t p, std::int16_t v,
                                    std::int16_t x, std::unique_ptr<VariantPart> rendering) {
    const std::int16_t h = EndOfGroup(context, p);
    const std::int16_t b = EndOfGroup(context, v);
    // The "that" branch below dereferences the verb item without a test and relies on this check.
    if (clauses::ItemAt(context, h) == nullptr || clauses::ItemAt(context, b) == nullptr)
        return h;
    if (x < 1) {
        if (rendering != nullptr)
            Give(context, h, rendering);
        else
            KeepImpersonal(context, h);
        return h;
    }
    const std::int16_t a = EndOfGroup(context, x);
    const std::int16_t closing = clauses::BoundaryAt(context, context.clauses.currentClause);
    if (TakesThere(context, h, b, EndOfGroup(context, P16(v + 1)), x, a, closing)) {
        RenderThere(context, h, v, x);
        return h;
    }
    // A one-item logical subject that stands in front of the verb, inside the verb's phrase: with
    // the phrase starting at 2 and the verb at 5, an item at 3 qualifies, one at 1 does not. The
    // head is rendered before the move.
    if (StartOfGroup(context, x) == a && a < b && a >= PhraseStart(context, b)) {
        Give(context, h, rendering);
        clauses::MoveGroup(context, h, a);
        return h;
    }
    const std::int16_t e = FindGroupPhraseEnd(context, x, closing);
    // The logical subject runs on to the closing boundary, or that boundary is coded 'o'. With
    // closing at 9, a group ending at 6 whose phrase ends at 9 comes here; if its phrase ended at
    // 6 or 8 it would go on below, unless the code is 'o'.
    if ((a != e && e >= closing) || Code(context, closing, 0) == 'o') {
        rendering.reset();
        KeepImpersonal(context, h);
        // "that" is written in one place: on the que item at the boundary, unless it already reads
        // so behind its tags; otherwise on the verb's "-" variant; and without such a variant on
        // all variants of the verb.
        if (IsQueItem(context, closing) != 0 && CodeIn(context, closing, 0, "jo")) {
            const VariantPart *head = clauses::GetPreferredPart(context, closing);
            if (head == nullptr || std::strcmp(SkipTagChars(context, head->text), "that") != 0)
                Single(context, closing, "that");
        } else if (TranslationVariant *dashed =
                       clauses::FindVariantByLeadChar(context, b, "-", 0)) {
            dashed->AppendPart("that", kLiteralParadigm, 0);
        } else {
            clauses::ItemAt(context, b)->AddPartToAllVariants(kLiteralParadigm, 0, "that", 1);
        }
        return h;
    }
    // The logical subject takes the subject's place; the verb's phrase ends before it.
    if (b < a && a <= PhraseEnd(context, b) && b <= clauses::kMaxItemPosition) {
        // If the phrase of a starts at 6, the verb's phrase now ends at 5. Without a known phrase
        // start the start of the group is used. The bound on b keeps the index inside the
        // phraseEnd table.
        const std::int16_t start = PhraseStart(context, a);
        context.clauses.phraseEnd[static_cast<std::size_t>(b)] =
            P16((start >= 1 ? start : StartOfGroup(context, x)) - 1);
    }
    Give(context, h, rendering);
    clauses::ReplaceSubject(context, h, a);
    for (std::int16_t k = x;;) {
        const std::int16_t next = FindNextConjunct(context, k, closing);
        // A result not beyond k means that no further conjunct follows; the test also makes the
        // loop advance and end.
        if (next <= k)
            break;
        const std::int16_t last = EndOfGroup(context, next);
        // The further conjuncts become subjects too. Their object entries are removed first, so
        // that an item is not listed as object and subject at once.
        clauses::RemoveDirectObjectAt(context, clauses::FindDirectObject(context, last));
        clauses::RemoveIndirectObjectAt(context, clauses::FindIndirectObject(context, last));
        clauses::AddSubject(context, last);
        k = next;
    }
    return a;
}

} // namespace fexlat
