#include "lexical/lexical_items.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "lexical/lexical_services.h"

namespace efxlat {

void SetFormCodesOfTerm(Term &term, int kind) {
    for (std::int16_t i = 0; i < term.GetCount(); ++i) {
        feframework::TranslationVariant *variant = term.Variant(i);
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
            feframework::VariantPart *part = variant->Part(j);
            if (part == nullptr)
                continue;
            if (kind == 4) {
                part->formCode = MapFormCode(part->paradigm, part->formCode, 0);
                part->formCode = MapFormCode(part->paradigm, part->formCode, 3);
            } else {
                part->formCode = MapFormCode(part->paradigm, part->formCode, kind);
            }
        }
    }
}

void SetFormCodesAll(TranslationContext &context, std::int16_t a, int kind) {
    if (Term *term = TermAt(context, a); term != nullptr)
        SetFormCodesOfTerm(*term, kind);
}

int DropVerbForm36VariantsOfTerm(Term &term, int keep) {
    const FlexBounds &bounds = Tables().bounds;
    const auto marker = static_cast<std::int16_t>(bounds.verbBase + bounds.verbParadigmCount + 1);
    // Every rendering holds such a part: none is dropped, and the parts keep their paradigm
    // (a marker paradigm left behind would render no French form).
    bool allHold = term.GetCount() > 0;
    for (std::int16_t i = 0; allHold && i < term.GetCount(); ++i) {
        const feframework::TranslationVariant *variant = term.Variant(i);
        bool holds = false;
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount() && !holds; ++j) {
            const feframework::VariantPart *part = variant->Part(j);
            holds = part != nullptr && IsVerbParadigmForm36(part->paradigm, part->formCode) != 0;
        }
        allHold = holds;
    }
    if (keep == 0 && !allHold) {
        for (std::int16_t i = 0; i < term.GetCount(); ++i) {
            feframework::TranslationVariant *variant = term.Variant(i);
            for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
                feframework::VariantPart *part = variant->Part(j);
                if (part != nullptr && IsVerbParadigmForm36(part->paradigm, part->formCode) != 0)
                    part->paradigm = marker;
            }
        }
    }
    return term.DropVariantsWithParadigm(marker);
}

int DropVerbForm36Variants(TranslationContext &context, std::int16_t a, int keep) {
    Term *term = TermAt(context, a);
    return term == nullptr ? 0 : DropVerbForm36VariantsOfTerm(*term, keep);
}

} // namespace efxlat
