/*
 * Copies one form code from the main verb part of the first item's preferred variant to the main
 * verb part of each variant of the last item, as far as those parts have a verb paradigm.
 */
#include "synthesis/verb_group_tenses.h"

#include "synthesis/synthesis_helpers.h"

#include "feframework/word_items.h"

namespace fexlat {

std::int16_t RenderVerbGroupTenses(TranslationContext &context, std::int16_t &first,
                                   std::int16_t &middle, std::int16_t &last) {
    const std::int16_t count = presyntax::Count(context);
    // The middle position is only checked to lie between the other two, ends included; its item is
    // not read.
    if (first < 1 || last <= first || last > count || middle < first || middle > last)
        return 0;
    const feframework::TranslationVariant *model = clauses::GetPreferredVariant(context, first);
    const VariantPart *verb = model != nullptr ? FindMainVerbPart(context, model) : nullptr;
    if (verb == nullptr || IsVerbParadigm(verb->paradigm) == 0)
        return 0;
    feframework::Term *term = clauses::ItemAt(context, last);
    if (term == nullptr)
        return 0;
    // Stays 0, with nothing changed, when no variant qualifies.
    std::int16_t formed = 0;
    for (std::int16_t i = 0; i < term->GetCount(); ++i) {
        VariantPart *part = FindMainVerbPart(context, term->Variant(i));
        if (part != nullptr && IsVerbParadigm(part->paradigm) != 0) {
            part->formCode = verb->formCode;
            formed = 1;
        }
    }
    return formed;
}

} // namespace fexlat
