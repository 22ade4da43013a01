/*
 * Joins the translation of one Term in a list to that of another. The first part of B's first
 * variant is appended to the last part of A's last variant, its further parts go to all variants
 * of A, and B's other variants are copied over; B itself is not changed.
 */
#include "feframework/term_joining.h"

#include "vocab32/text_routines.h"

#include <cstring>
#include <new>

namespace feframework {

int AppendItemTranslation(LexColl &list, std::int16_t positionA, std::int16_t positionB) {
    Term *a = list.TermAt(positionA);
    Term *b = list.TermAt(positionB);
    if (a == nullptr || b == nullptr || a == b || a->Count() == 0 || b->Count() == 0)
        return 0;
    TranslationVariant &lastA = *a->Variant(static_cast<std::int16_t>(a->Count() - 1));
    const TranslationVariant &firstB = *b->Variant(0);
    if (lastA.Count() == 0 || firstB.Count() == 0)
        return 0;
    VariantPart &p = *lastA.Part(static_cast<std::int16_t>(lastA.Count() - 1));
    const VariantPart &joined = *firstB.Part(0);
    const std::size_t used = std::strlen(p.text);
    vocab32::CopyStringMax(joined.text, p.text + used, static_cast<std::int16_t>(kText86 - used));
    // The grown part now ends in B's word, so it takes B's codes.
    p.paradigm = joined.paradigm;
    p.formCode = joined.formCode;
    for (std::int16_t j = 1; j < firstB.Count(); ++j) {
        const VariantPart &part = *firstB.Part(j);
        a->AddPartToAllVariants(part.paradigm, part.formCode, part.text, 1);
    }
    for (std::int16_t i = 1; i < b->Count(); ++i) {
        auto *copy = new (std::nothrow) TranslationVariant(*b->Variant(i));
        // A negative result means the list did not take the copy, which must then be deleted here.
        if (copy != nullptr && a->Add(copy) < 0)
            delete copy;
    }
    return 1;
}

} // namespace feframework
