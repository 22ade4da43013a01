// Shared operations of the expression recognisers (see the header).
#include "expression_support.h"

#include "agreement.h"
#include "combine_variants.h"
#include "lookup.h"
#include "noun_rule_support.h"
#include "terms.h"

#include "vocab32/text_routines.h"

#include <cstring>

namespace fexlat::expr {

// The gate points into the Term's own codes and copies nothing, so it must not be used once the
// item has been replaced or removed. A missing item gives the default gate, whose features read 0.
ItemGate ReadGate(TranslationContext &c, P p) {
    const Term *term = ItemAt(c, p);
    if (term == nullptr)
        return {};
    return {reinterpret_cast<const unsigned char *>(term->codes.data()), term->tokenKind};
}

int FirstTextLength(const TranslationContext &c, P p) {
    return static_cast<int>(std::strlen(FirstText(c, p)));
}

int FirstVariantParts(const TranslationContext &c, P p) {
    const Term *term = ItemAt(c, p);
    const feframework::TranslationVariant *v = term == nullptr ? nullptr : term->Variant(0);
    return v == nullptr ? 0 : v->GetCount();
}

bool MayBeFeminine(TranslationContext &c, P p, unsigned char letter) {
    // The 2 asks for the feminine and the 3 accepts either number; MayBeMasculine differs only in
    // passing 1. A missing item answers false.
    return ItemAt(c, p) != nullptr && CheckAgreement(c, 2, 3, p, letter, 0) != 0;
}

bool MayBeMasculine(TranslationContext &c, P p, unsigned char letter) {
    return ItemAt(c, p) != nullptr && CheckAgreement(c, 1, 3, p, letter, 0) != 0;
}

void Remove(TranslationContext &c, P p) {
    // Positions count from 1, so 0 and anything above the count are ignored.
    if (c.lexColl != nullptr && p >= 1 && p <= Count(c))
        c.lexColl->RemoveTerm(p);
}

// The spans are joined while both items are still in the list, since the removal takes away the
// Term that holds the span id. When the kept item is missing or is the same item, the removal
// still happens but no span is joined.
void RemoveInto(TranslationContext &c, P removed, P kept) {
    const Term *gone = ItemAt(c, removed);
    const Term *stays = ItemAt(c, kept);
    if (gone == nullptr)
        return;
    if (stays != nullptr && stays != gone && c.positionMap != nullptr) {
        // Both calls pass the spans in text order: with 5 removed into 4 the kept span comes
        // first, with 4 removed into 5 the removed one does.
        if (removed > kept)
            c.positionMap->AbsorbSpanAfter(stays->spanId, gone->spanId);
        else
            c.positionMap->AbsorbSpanBefore(gone->spanId, stays->spanId);
    }
    Remove(c, removed);
}

void Combine(TranslationContext &c, P x, P y, P z) {
    if (ItemAt(c, x) != nullptr && ItemAt(c, y) != nullptr)
        CombineTermVariants(c, x, y, z);
}

void MergeIntoNext(TranslationContext &c, P x) {
    if (ItemAt(c, x) == nullptr || ItemAt(c, At(x, 1)) == nullptr)
        return;
    // The variants must be combined before x is removed, because they are read from it. With x = 3
    // the result is built at 4 and slides down to 3.
    CombineTermVariants(c, x, At(x, 1), At(x, 1));
    RemoveInto(c, x, At(x, 1));
}

void KeepFirst(TranslationContext &c, P p) {
    if (c.lexColl == nullptr)
        return;
    std::int16_t parts = 0;
    feframework::KeepFirstVariant(*c.lexColl, p, parts);
}

void Append(TranslationContext &c, P p, const char *text) {
    // The last argument chooses the side: 1 adds the part at the end, 0 in Prepend adds it in
    // front.
    if (Term *term = ItemAt(c, p))
        term->AddPartToAllVariants(feframework::kLiteralParadigm, 0, text, 1);
}

void Prepend(TranslationContext &c, P p, const char *text) {
    if (Term *term = ItemAt(c, p))
        term->AddPartToAllVariants(feframework::kLiteralParadigm, 0, text, 0);
}

void SetLiteral(TranslationContext &c, P p, const char *text) {
    if (Term *term = ItemAt(c, p))
        term->SetSingleVariant(feframework::kLiteralParadigm, 0, text);
}

// Unlike Append this adds no part and touches the first variant alone. Without a variant, or with
// one that has no parts, nothing happens.
void ConcatOntoLastPart(TranslationContext &c, P p, const char *text) {
    const Term *term = ItemAt(c, p);
    feframework::TranslationVariant *v = term == nullptr ? nullptr : term->Variant(0);
    if (v == nullptr || v->GetCount() == 0)
        return;
    feframework::VariantPart *last = v->Part(static_cast<P>(v->GetCount() - 1));
    vocab32::ConcatStringsMax(last->text, text, last->text, feframework::kText86);
}

void AppendPartsOf(TranslationContext &c, P from, P to) {
    nounrules::AppendFirstVariantParts(c, from, to);
}

// An item is not prepended to itself, because the loop would then be adding parts to the variant
// it is reading. A first variant without parts adds nothing.
void PrependPartsOf(TranslationContext &c, P from, P to) {
    const Term *source = ItemAt(c, from);
    Term *target = ItemAt(c, to);
    const feframework::TranslationVariant *v = source == nullptr ? nullptr : source->Variant(0);
    if (v == nullptr || target == nullptr || source == target)
        return;
    // Put in front last first, so that they stand in their order.
    for (P j = static_cast<P>(v->GetCount() - 1); j >= 0; --j) {
        const feframework::VariantPart *part = v->Part(j);
        target->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 0);
    }
}

// The word is looked up into local records first, so an unknown word leaves the item untouched.
// When it is found, the new Term is built at p and then given the old Term's identity.
bool ReplaceByEntry(TranslationContext &c, P p, const char *word, char kind) {
    Term *old = ItemAt(c, p);
    if (old == nullptr)
        return false;
    LookupRecord record{};
    ExtendedLookupRecord extended{};
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    LookupWord(c, word, record, extended, &phraseLength, &found, &dictIndex, &phraseDictIndex, 0);
    if (found == 0)
        return false;
    // The new Term stands where the old one stood: its span, position and source text.
    const std::int32_t spanId = old->spanId;
    // These values are copied now because the old Term may not be read after the new one has taken
    // its position.
    const P sourcePos = old->sourcePos;
    const char capital = old->codes[29];
    const auto baseForm = old->baseForm;
    // The shared capital mark is blank only while the Term is built. It is put back before the
    // result is tested, so a failed addition restores it too.
    const char savedMark = c.lexical.capitalMark;
    c.lexical.capitalMark = ' ';
    const int made = AddTermFromLookupAt(c, record, p, sourcePos);
    c.lexical.capitalMark = savedMark;
    if (made == 0)
        return false;
    Term *term = ItemAt(c, p);
    term->spanId = spanId;
    term->tokenKind = kind;
    term->baseForm = baseForm;
    // A blank or zero mark on the old item does not overwrite the code the new Term already has.
    if (capital != ' ' && capital != 0)
        term->codes[29] = capital;
    return true;
}

bool JoinFits(TranslationContext &c, P first, P last) {
    // An empty range or one that reaches outside the list is refused before the sizes are
    // measured, so a caller may pass computed positions.
    if (first < 1 || last > Count(c) || first > last)
        return false;
    return nounrules::RangeFits(c, first, last);
}

} // namespace fexlat::expr
