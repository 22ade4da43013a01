// The variant factoring after the clause transfer: the trailing parts that every English
// alternative of a Term shares become Terms of their own behind it, so that the output's
// alternatives differ only where they really differ ("get(stand) up"). The same walk puts a
// preposition that the late group rules moved behind a quote back in front of it, and takes
// the doubled "to" off infinitive alternatives.
#include "stages.h"

#include "fe_context.h"
#include "presyntax/items.h"
#include "readings.h"

#include <cstring>
#include <memory>

namespace fexlat {

using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::ItemAt;
using P = std::int16_t;

namespace {

// The walk and its splits keep the chunk within the item slots of the output.
constexpr P kItemLimit = feframework::kLexCollCapacity;

bool SamePart(const VariantPart *a, const VariantPart *b) {
    return a != nullptr && b != nullptr && a->paradigm == b->paradigm &&
           std::strcmp(a->text, b->text) == 0;
}

// Step 1: a preposition marked 'X' behind a quote goes back in front of it.
void RestoreQuoteOrder(TranslationContext &context, P i) {
    if (i <= 1 || HasReadingP(context, i) == 0 ||
        CodeAt(context, static_cast<P>(i - 1), 1) != '"' || CodeAt(context, i, 15) != 'X')
        return;
    presyntax::SetCodeAt(context, i, 15, '0');
    context.lexColl->SwapTerms(i, static_cast<P>(i - 1));
}

// Step 2: splits off the shared trailing parts; false when the variants differ in their part
// counts (and the "to" step is skipped).
bool SplitSharedParts(TranslationContext &context, P i) {
    Term *term = ItemAt(context, i);
    const TranslationVariant *first = term->Variant(0);
    if (term->GetCount() < 2 || first == nullptr || first->GetCount() < 2)
        return true;
    const P parts = first->GetCount();
    for (P v = 1; v < term->GetCount(); ++v)
        if (term->Variant(v)->GetCount() != parts)
            return false;
    for (P b = static_cast<P>(parts - 1); b >= 1; --b) {
        const VariantPart *shared = first->Part(b);
        for (P v = 1; v < term->GetCount(); ++v)
            if (!SamePart(shared, term->Variant(v)->Part(b)))
                return true;
        if (Count(context) >= kItemLimit)
            return true;
        auto copy = std::make_unique<Term>(*term);
        if (copy->SetSingleVariant(shared->paradigm, shared->formCode, shared->text) != 0 ||
            context.lexColl->InsertAt(i, copy.get()) == 0)
            return true;
        copy.release();
        for (P v = 0; v < term->GetCount(); ++v)
            term->Variant(v)->RemoveAt(b);
    }
    return true;
}

// Step 3: "to to " at the start of an infinitive's alternatives loses one "to".
void DropDoubledTo(TranslationContext &context, P i) {
    if (ReadingFeatureV0(context, i) != '0')
        return;
    Term *term = ItemAt(context, i);
    for (P v = 0; v < term->GetCount(); ++v) {
        VariantPart *part = term->GetVariantPart(v, 0);
        if (part == nullptr || std::strncmp(part->text, "to to ", 6) != 0)
            return;
        std::memmove(part->text, part->text + 3, std::strlen(part->text + 3) + 1);
    }
}

} // namespace

void FactorVariants(TranslationContext &context) {
    if (context.lexColl == nullptr)
        return;
    for (P i = 1; i <= Count(context) && i <= kItemLimit;) {
        const P next = static_cast<P>(i + 1);
        RestoreQuoteOrder(context, i);
        if (ItemAt(context, i) != nullptr && SplitSharedParts(context, i))
            DropDoubledTo(context, i);
        i = next;
    }
}

} // namespace fexlat
