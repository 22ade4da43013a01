// Removal-safe edits of the walked items and the size checks of merges.
#include "noun_rule_support.h"

#include <algorithm>
#include <memory>

namespace fexlat::nounrules {

namespace {

// The longest variant of the item: its parts, and its texts with one separator each.
void LongestVariant(const Term *term, int &parts, int &characters) {
    // Cleared first, so a null Term or one without variants counts as empty.
    parts = 0;
    characters = 0;
    for (std::int16_t i = 0; term != nullptr && i < term->GetCount(); ++i) {
        const feframework::TranslationVariant *v = term->Variant(i);
        if (v == nullptr)
            continue;
        int n = 0;
        for (std::int16_t j = 0; j < v->GetCount(); ++j)
            n += static_cast<int>(std::strlen(v->Part(j)->text)) + 1;
        // The two maxima are taken separately and may come from different variants, so together
        // they are an upper bound for any single one.
        parts = std::max<int>(parts, v->GetCount());
        characters = std::max(characters, n);
    }
}

// The character count holds one separator per part, one more than the joined text needs, hence the
// + 1: "of" and "house" count 3 + 6 = 9 for a text of 8.
bool Fits(int parts, int characters) {
    return parts <= kVariantPartLimit && characters <= feframework::kText86 + 1;
}

} // namespace

bool InsertCopyBefore(TranslationContext &context, std::int16_t p, std::int16_t &c) {
    Term *term = ItemAt(context, p);
    if (term == nullptr)
        return false;
    std::unique_ptr<Term> copy(new (std::nothrow) Term(*term));
    if (copy == nullptr ||
        context.lexColl->InsertAt(static_cast<std::int16_t>(p - 1), copy.get()) == 0)
        return false;
    // The list now holds the Term; without the release it would be deleted here while still in the
    // list.
    copy.release();
    auto over = static_cast<std::int16_t>(p - 1);
    ShiftRememberedItems(context, over, '+', false);
    // Keeps c on the same Term: with p = 4 and c = 4 the copy takes position 4 and c becomes 5.
    if (c >= p)
        ++c;
    return true;
}

// Other variants of the source are ignored, and the source item stays in the list. Without a first
// variant or a target nothing changes.
void AppendFirstVariantParts(TranslationContext &context, std::int16_t from, std::int16_t to) {
    const Term *source = ItemAt(context, from);
    Term *target = ItemAt(context, to);
    const feframework::TranslationVariant *v = source == nullptr ? nullptr : source->Variant(0);
    if (v == nullptr || target == nullptr)
        return;
    for (std::int16_t j = 0; j < v->GetCount(); ++j) {
        const feframework::VariantPart *part = v->Part(j);
        target->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 1);
    }
}

// Adds up the worst case of each item, so true holds for every combination of variants. Items of 4
// and 5 parts pass the part limit; another of 2 makes 11 and fails. An empty range fits.
bool RangeFits(TranslationContext &context, std::int16_t first, std::int16_t last) {
    int parts = 0;
    int characters = 0;
    for (std::int16_t p = first; p <= last; ++p) {
        int n = 0;
        int k = 0;
        LongestVariant(ItemAt(context, p), n, k);
        parts += n;
        characters += k;
    }
    return Fits(parts, characters);
}

// Unlike RangeFits, the two items need not be neighbours, and nothing between them is counted.
bool PairFits(TranslationContext &context, std::int16_t a, std::int16_t b) {
    int n1 = 0;
    int k1 = 0;
    int n2 = 0;
    int k2 = 0;
    LongestVariant(ItemAt(context, a), n1, k1);
    LongestVariant(ItemAt(context, b), n2, k2);
    return Fits(n1 + n2, k1 + k2);
}

} // namespace fexlat::nounrules
