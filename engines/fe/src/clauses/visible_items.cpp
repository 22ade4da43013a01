/*
 * Cuts the variant list of one item down to its comma. The walk goes back over items that
 * HasEmptyTranslation reports as empty; the item it stops at must pass the punctuation test and
 * have a comma among its variants before anything is removed.
 */
#include "clauses/visible_items.h"

#include "clauses/clause_items.h"
#include "clauses/item_compatibility.h"
#include "clauses/variant_access.h"
#include "fe_context.h"
#include "readings.h"
#include "synthesis/tag_chars.h"

#include "feframework/word_items.h"

#include <cstring>

namespace fexlat::clauses {

namespace {

using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;

// A variant of one literal part that reads "," after its tags.
bool IsCommaVariant(TranslationContext &context, const TranslationVariant *variant) {
    if (variant == nullptr || variant->Count() != 1)
        return false;
    const feframework::VariantPart *part = variant->Part(0);
    // Tag characters are skipped first, so a tagged comma counts, but the rest must be exactly one
    // comma.
    return part != nullptr && part->paradigm == kLiteralParadigm &&
           std::strcmp(SkipTagChars(context, part->text), ",") == 0;
}

bool IsPunctuationOrConjunction(TranslationContext &context, std::int16_t item) {
    return CodeIn(context, item, 0, ",;:") || Code(context, item, 0) == 'c' ||
           HasReadingC(context, item) != 0;
}

} // namespace

void AdjustLastVisibleItem(TranslationContext &context, std::int16_t item) {
    if (item < 1 || item > Count(context))
        return;
    std::int16_t v = item;
    for (; v >= 1; --v) {
        // The full stop is tested before emptiness, so it ends the search whether or not it is
        // visible.
        if (Code(context, v, 0) == '.')
            return;
        if (HasEmptyTranslation(context, v) == 0)
            break;
        if (IsBracketOrQuoteChar(context, Code(context, v, 0)) != 0)
            return;
    }
    Term *term = ItemAt(context, v);
    // With fewer than two variants there is nothing to choose between.
    if (term == nullptr || term->GetCount() < 2 || !IsPunctuationOrConjunction(context, v))
        return;
    // The first comma found is kept; a second one is removed with the other variants.
    std::int16_t comma = -1;
    for (std::int16_t i = 0; i < term->GetCount() && comma < 0; ++i)
        if (IsCommaVariant(context, term->Variant(i)))
            comma = i;
    if (comma < 0)
        return;
    // Every other rendering goes, from the last so that the indexes stay right.
    for (std::int16_t i = static_cast<std::int16_t>(term->GetCount() - 1); i >= 0; --i)
        if (i != comma)
            term->RemoveVariant(term->Variant(i));
}

} // namespace fexlat::clauses
