// Two coordinated adjectives or participles translated as one unit: every variant of the
// first word, the conjunction and a variant of the second, pairing the variants that carry
// the same leading marker so that the two words are read the same way.
#include "agreement.h"
#include "combine_variants.h"
#include "homonyms/class_lexical_rules.h"
#include "homonyms/lexical_rule_support.h"
#include "readings.h"

#include <memory>
#include <new>

namespace fexlat {

namespace {

using namespace homonyms;
using feframework::TranslationVariant;
using P = std::int16_t;

// The leading marker of the variant, 0 when it carries none.
unsigned char MarkerOf(const TranslationVariant *v) {
    if (v == nullptr || v->GetCount() == 0)
        return 0;
    const unsigned char ch = static_cast<unsigned char>(v->Part(0)->text[0]);
    return In(feframework::kMarkerSetPlus, ch) ? ch : 0;
}

void AppendParts(TranslationVariant &to, const TranslationVariant &from) {
    for (std::int16_t i = 0; i < from.GetCount(); ++i) {
        const feframework::VariantPart *part = from.Part(i);
        to.AppendPart(part->text, part->paradigm, part->formCode);
    }
}

void PrependParts(TranslationVariant &to, const TranslationVariant &from) {
    for (std::int16_t i = from.GetCount(); i-- > 0;) {
        const feframework::VariantPart *part = from.Part(i);
        if (feframework::VariantPart *copy =
                feframework::NewVariantPart(part->text, part->paradigm, part->formCode)) {
            if (to.InsertAt(0, copy) == 0)
                to.DeleteElement(copy);
        }
    }
}

// A copy of the variant inserted at index `at` of the Term; false when it cannot be made.
bool InsertVariantCopy(Term &t, std::int16_t at, const TranslationVariant &v) {
    auto *copy = new (std::nothrow) TranslationVariant(v);
    if (copy == nullptr)
        return false;
    if (copy->GetCount() != v.GetCount() || t.InsertAt(at, copy) == 0) {
        delete copy;
        return false;
    }
    return true;
}

int FirstVariantLedBy(const Term &t, unsigned char marker) {
    for (std::int16_t g = 0; g < t.GetCount(); ++g)
        if (MarkerOf(t.Variant(g)) == marker)
            return g;
    return -1;
}

void RemoveVariantsIf(Term &t, bool marked) {
    for (std::int16_t i = t.GetCount(); i-- > 0;)
        if ((MarkerOf(t.Variant(i)) != 0) == marked)
            t.RemoveVariant(t.Variant(i));
}

// A full copy of the Term (variants, codes, base forms); null when memory runs out.
std::unique_ptr<Term> CopyTerm(const Term &source) {
    std::unique_ptr<Term> copy(new (std::nothrow) Term);
    if (copy == nullptr)
        return nullptr;
    copy->Assign(source);
    if (copy->GetCount() != source.GetCount())
        return nullptr;
    return copy;
}

// Puts the Term in place of the one at the 1-based position; false (Term dropped) when the
// list refuses.
bool ReplaceTermAt(TranslationContext &c, int p, std::unique_ptr<Term> term) {
    if (term == nullptr || TermOf(c, p) == nullptr)
        return false;
    term->spanId = TermOf(c, p)->spanId;
    if (c.lexColl->SetAt(static_cast<P>(p - 1), term.get()) == 0)
        return false;
    term.release();
    return true;
}

} // namespace

void MergeCoordinatedModifiers(TranslationContext &context, std::int16_t a, std::int16_t b,
                               std::int16_t keep) {
    TranslationContext &c = context;
    const ItemView w(c);
    if (!w.Ex(a) || !w.Ex(a + 1) || !w.Ex(b) || b <= a + 1 || (keep != a && keep != b))
        return;
    if (w.Has(a, 'a') && w.Has(b, 'a') && !w.Agree(a, 'a', b, 'a'))
        return;
    if (w.Has(a, 'e') && w.Has(b, 'e') && !w.Agree(a, 'e', b, 'e'))
        return;
    RenderVariantForms(c, static_cast<P>(a + 1));
    WrapVariantsInQuotes(c, a);
    WrapVariantsInQuotes(c, b);
    Term &termA = *TermOf(c, a);
    Term &termB = *TermOf(c, b);
    const Term &conjunction = *TermOf(c, a + 1);
    // The unmarked variants of B first, in their order.
    int k = -1;
    for (std::int16_t i = 0; i < termB.GetCount(); ++i)
        if (MarkerOf(termB.Variant(i)) == 0) {
            ++k;
            if (k < i)
                termB.MoveItem(i, static_cast<P>(k));
        }
    if (conjunction.GetCount() > 0)
        for (std::int16_t i = 0; i < termA.GetCount(); ++i)
            for (std::int16_t j = 0; j < conjunction.Variant(0)->GetCount(); ++j)
                termA.Variant(i)->AppendPart(conjunction.Variant(0)->Part(j)->text,
                                             feframework::kLiteralParadigm, 0);
    std::unique_ptr<Term> copyOfA = CopyTerm(termA);
    if (!ReplaceTermAt(c, a + 1, std::move(copyOfA)))
        return;
    Term &merged = *TermOf(c, a + 1);
    for (std::int16_t j = 0; j < merged.GetCount(); ++j) {
        const unsigned char marker = MarkerOf(merged.Variant(j));
        if (marker != 0 && FirstVariantLedBy(termB, marker) >= 0) {
            char *text = merged.Variant(j)->Part(0)->text;
            std::memmove(text, text + 1, std::strlen(text));
            // Each B variant led by the marker goes onto a copy of this variant; the spare
            // copy left at the end goes. Without memory for a copy the pairing stops there.
            bool spare = false;
            for (int g = FirstVariantLedBy(termB, marker); g >= 0;
                 g = FirstVariantLedBy(termB, marker)) {
                spare = InsertVariantCopy(merged, static_cast<P>(j + 1), *merged.Variant(j));
                AppendParts(*merged.Variant(j), *termB.Variant(static_cast<P>(g)));
                termB.RemoveVariant(termB.Variant(static_cast<P>(g)));
                if (!spare)
                    break;
                ++j;
            }
            if (spare) {
                merged.RemoveVariant(merged.Variant(j));
                --j;
            }
            continue;
        }
        if (k == -1 && merged.GetCount() == 1 && marker == 0) {
            for (std::int16_t i = 1; i < termB.GetCount(); ++i)
                InsertVariantCopy(merged, merged.GetCount(), *merged.Variant(0));
            for (std::int16_t i = 0; i < termB.GetCount() && i < merged.GetCount(); ++i)
                AppendParts(*merged.Variant(i), *termB.Variant(i));
            break;
        }
        if (k == -1)
            k = 0;
        for (int copies = 0; copies < k; ++copies)
            InsertVariantCopy(merged, static_cast<P>(j + 1), *merged.Variant(j));
        for (int i = 0; i <= k && i < termB.GetCount() && j + i < merged.GetCount(); ++i)
            AppendParts(*merged.Variant(static_cast<P>(j + i)), *termB.Variant(static_cast<P>(i)));
        j = static_cast<P>(j + k);
    }
    RemoveVariantsIf(termA, true);
    RemoveVariantsIf(termB, false);
    if (termA.GetCount() > 0 && termB.GetCount() > 0) {
        const std::int16_t nB = termB.GetCount();
        for (std::int16_t j = 1; j < termA.GetCount(); ++j)
            for (std::int16_t i = 0; i < nB; ++i)
                InsertVariantCopy(termB, termB.GetCount(), *termB.Variant(i));
        for (std::int16_t j = 0; j < termA.GetCount(); ++j)
            for (std::int16_t i = 0; i < nB; ++i)
                if (TranslationVariant *v = termB.Variant(static_cast<P>(j * nB + i)))
                    PrependParts(*v, *termA.Variant(j));
        for (std::int16_t i = 0; i < termB.GetCount(); ++i)
            InsertVariantCopy(merged, merged.GetCount(), *termB.Variant(i));
    }
    if (w.UnHas(a, 'a') && w.UnHas(b, 'a') && ReadingFeatureA3(c, a) != '0' &&
        ReadingFeatureA3(c, b) == '0')
        termB.codes[6] = termA.codes[6];
    const Term &codesFrom = keep == a ? termA : termB;
    for (int i = 0; i < 30; ++i)
        merged.codes[static_cast<std::size_t>(i)] = codesFrom.codes[static_cast<std::size_t>(i)];
    ReplaceTermAt(c, keep, CopyTerm(merged));
}

} // namespace fexlat
