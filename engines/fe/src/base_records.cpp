// The answers of the base-form queries: the text format of modes 0 and 1 and the binary
// base-form records of modes 2, 4 and 5.
#include "base_answer.h"
#include "base_forms.h"

#include "fe_context.h"
#include "terms.h"

#include <memory>
#include <new>

namespace fexlat {

using feframework::Term;

namespace {

// Form numbers of one list end here: the count is one byte.
constexpr std::int16_t kMostForms = 255;

// The form list of one Term: its count, then the rendered text of each form number.
void WriteFormList(TranslationContext &context, AnswerWriter &out, Term &term) {
    const std::int32_t countAt = out.offset;
    out.Put8(0);
    std::int16_t forms = 0;
    char rendered[feframework::kText86 + 1] = {};
    for (std::int16_t f = 1; f <= kMostForms && NextFormNumber(context, term, f); ++f) {
        JoinRenderedVariantTexts(context, term, rendered);
        out.PutCounted(rendered);
        forms = f;
    }
    if (forms == 0) {
        JoinRenderedVariantTexts(context, term, rendered);
        out.PutCounted(rendered);
        forms = 1;
    }
    out.PutAt(countAt, static_cast<unsigned char>(forms));
}

// One form list per variant: a copy of the Term that keeps only that variant each.
void WriteVariantFormLists(TranslationContext &context, AnswerWriter &out, const Term &term) {
    const std::int16_t variants = term.GetCount();
    out.Put8(static_cast<unsigned char>(variants));
    for (std::int16_t j = 0; j < variants; ++j) {
        std::unique_ptr<Term> copy(new (std::nothrow) Term(term));
        if (copy == nullptr) {
            out.Put8(0);
            continue;
        }
        for (std::int16_t i = static_cast<std::int16_t>(copy->GetCount() - 1); i >= 0; --i)
            if (i != j)
                copy->RemoveAt(i);
        WriteFormList(context, out, *copy);
    }
    // A reserved byte: counted, never written.
    ++out.offset;
}

// The record of the k Terms of one reading, from the first Term of the list on.
void WriteRecord(TranslationContext &context, AnswerWriter &out, std::int32_t mode,
                 std::int16_t k) {
    feframework::LexColl &list = *context.lexColl;
    const Term &first = *list.TermAt(1);
    const std::int32_t start = out.offset;
    out.Put16(0); // record length, set at the end
    out.Put16(0); // form-list offset, set with the last Term
    out.PutCounted(first.text.data());
    out.Put16(first.readingClass);
    out.Put16(first.sourcePos);
    out.Put8(static_cast<unsigned char>(k));
    for (std::int16_t c = k; c >= 1; --c) {
        Term &term = *list.TermAt(static_cast<std::int16_t>(k - c + 1));
        out.Put8(0);
        out.PutCodes(term);
        int parts = 0;
        for (std::int16_t i = 0; i < term.GetCount(); ++i)
            parts += term.Variant(i) == nullptr ? 0 : term.Variant(i)->GetCount();
        out.Put8(static_cast<unsigned char>(parts & 0xFF));
        for (std::int16_t i = 0; i < term.GetCount(); ++i) {
            const feframework::TranslationVariant *variant = term.Variant(i);
            for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
                out.Put16(variant->PartParadigm(j));
                out.Put16(variant->PartFormCode(j));
            }
        }
        char translation[kTranslationLength + 1] = {};
        JoinVariantTexts(term, translation);
        out.PutCounted(translation);
        if (c > 1) {
            out.Put8(0);
            continue;
        }
        char rendered[feframework::kText86 + 1] = {};
        JoinRenderedVariantTexts(context, term, rendered);
        out.PutCounted(rendered);
        out.Patch16(start + 2, out.offset - start);
        if (mode == kBasesRecords)
            WriteFormList(context, out, term);
        else
            WriteVariantFormLists(context, out, term);
    }
    out.Patch16(start, out.offset - start);
    for (std::int16_t i = 0; i < k; ++i)
        list.RemoveTerm(1);
}

void WriteText(TranslationContext &context, AnswerWriter &out) {
    const feframework::LexColl &list = *context.lexColl;
    for (std::int16_t p = 1; p <= list.GetCount(); ++p) {
        const Term &term = *list.TermAt(p);
        out.PutText(term.text.data(), std::strlen(term.text.data()));
        out.PutText("\n", 1);
        out.PutCodes(term);
        out.PutText("", 1);
    }
    // The closing NUL only where it still fits.
    if (out.Inside(out.offset))
        out.buffer[out.offset++] = 0;
}

} // namespace

std::int32_t WriteBaseRecords(TranslationContext &context, char *buffer, std::int32_t length,
                              std::int32_t offset, std::int32_t mode, bool &overflow) {
    AnswerWriter out{buffer, length, offset, overflow};
    if (context.lexColl == nullptr)
        return offset;
    if (mode != kBasesRecords && mode != kBasesDirectRecords && mode != kBasesVariantRecords) {
        WriteText(context, out);
        return out.offset;
    }
    if (out.offset == 0) {
        out.Put16(0);
    }
    std::int32_t records = 0;
    while (context.lexColl->GetCount() > 0) {
        const std::int16_t before = context.lexColl->GetCount();
        SplitTermByReadings(context);
        while (context.lexColl->GetCount() > 0) {
            const Term *first = context.lexColl->TermAt(1);
            const auto k = static_cast<std::int16_t>(std::clamp<int>(
                static_cast<unsigned char>(first->tokenKind), 1, context.lexColl->GetCount()));
            WriteRecord(context, out, mode, k);
            ++records;
        }
        if (context.lexColl->GetCount() >= before)
            break;
    }
    // The record count at the start of the answer grows by the records of this call.
    if (out.Inside(0) && out.Inside(1)) {
        const auto *b = reinterpret_cast<unsigned char *>(buffer);
        const std::int32_t count = b[0] | (b[1] << 8);
        out.Patch16(0, count + records);
    }
    return out.offset;
}

} // namespace fexlat
