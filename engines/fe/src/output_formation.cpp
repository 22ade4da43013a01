/*
 * Connects the shared output code of feframework to this engine: kRules gathers the functions
 * through which that code reads and writes items, loads variant tables, builds English words and
 * classifies characters. The entry points for forming, assembling and capitalising hand their
 * context to the framework function of the same name together with kRules, and the framework calls
 * back into the adapters. These cast the base context back to TranslationContext, so only contexts
 * of this engine may come in. Forming has to run before assembling, because the reworked texts go
 * back into the item area from which the output is then built.
 */
#include "output_formation.h"

#include "char_class_table.h"
#include "data_files.h"
#include "lookup.h"
#include "output_assembly.h"
#include "terms.h"
#include "token_case.h"

#include "feframework/driver.h"

#include <cstddef>
#include <cstring>

namespace fexlat {

using feframework::OutputItem;
using feframework::VariantTable;

namespace {

// One row serves both directions: ApplyReducedForms searches the first column and
// ApplyCompleteForms the second. A text must therefore stay unique within its column, since the
// search stops at the first match.
struct FormPair {
    const char *full;
    const char *contracted;
};
constexpr FormPair kFormPairs[] = {
    {"do not", "don't"},         {"can not", "can't"},      {"could not", "couldn't"},
    {"should not", "shouldn't"}, {"have not", "haven't"},   {"did not", "didn't"},
    {"does not", "doesn't"},     {"had not", "hadn't"},     {"was not", "wasn't"},
    {"would not", "wouldn't"},   {"must not", "mustn't"},   {"need not", "needn't"},
    {"is not", "isn't"},         {"might not", "mightn't"}, {"ought not", "oughtn't"},
    {"were not", "weren't"},     {"are not", "aren't"},     {"will not", "won't"},
    {"has not", "hasn't"},       {"shall not", "shan't"},   {"may not", "mayn't"},
};

// Both code 0 and code 27 of an item must hold this value before StripsMarkers treats it as an
// ellipsis.
constexpr unsigned char kEllipsisClass = 0xE9;

// The untyped reader is the context that BuildEnglishWordForm passes along with this function.
// GetFlexText takes the buffer before the paradigm and form, hence the changed argument order.
void ReadEnding(void *reader, std::int16_t paradigm, std::int16_t form, char *out,
                std::size_t size) {
    GetFlexText(*static_cast<TranslationContext *>(reader), out, size, paradigm, form);
}

// The fields are read and written in place: an item is read once per stage and for its
// neighbours' capitals, so no whole record is copied.
OutputItem ReadItem(const feframework::ContextBase &base, std::int32_t k) {
    // k indexes the item area directly and is not checked, so the area must exist and k must lie
    // within it.
    const unsigned char *bytes = static_cast<const TranslationContext &>(base).itemArea[k].bytes;
    OutputItem out;
    std::memcpy(out.code, bytes + offsetof(SentenceItem, code), kCodeLength);
    out.code[kCodeLength] = 0;
    std::memcpy(out.text, bytes + offsetof(SentenceItem, text), kTranslationLength);
    out.text[kTranslationLength] = 0;
    std::memcpy(out.paradigms, bytes + offsetof(SentenceItem, paradigms), sizeof out.paradigms);
    std::memcpy(out.forms, bytes + offsetof(SentenceItem, forms), sizeof out.forms);
    return out;
}

// The codes are not written back: forming may change an item's text, paradigms and forms, but a
// change to the codes in the OutputItem is lost here.
void WriteItem(feframework::ContextBase &base, std::int32_t k, const OutputItem &from) {
    unsigned char *bytes = static_cast<TranslationContext &>(base).itemArea[k].bytes;
    std::memcpy(bytes + offsetof(SentenceItem, text), from.text, kTranslationLength + 1);
    std::memcpy(bytes + offsetof(SentenceItem, paradigms), from.paradigms, sizeof from.paradigms);
    std::memcpy(bytes + offsetof(SentenceItem, forms), from.forms, sizeof from.forms);
}

int LoadTable(VariantTable &table, const OutputItem &item) {
    return feframework::LoadVariantTable(table, item.code, item.text, item.paradigms, item.forms);
}

void WordForm(feframework::ContextBase &context, const char *base, std::int16_t paradigm,
              std::int16_t formCode, char (&out)[feframework::kText86 + 1], int flags) {
    BuildEnglishWordForm(static_cast<TranslationContext &>(context), base, paradigm, formCode, out,
                         flags);
}

unsigned char ToUpper(const feframework::ContextBase &context, unsigned char c) {
    return ToUpperOem(static_cast<const TranslationContext &>(context), c);
}

// The zero that ends a text is excluded before the table is asked, so a text's end does not count
// as punctuation.
bool IsSeparating(unsigned char c) {
    return c != 0 && (kCharClassTable[c] & kClassSeparatingPunctuation) != 0;
}

bool IsMarker(unsigned char c) {
    return VariantTable::IsMarker(c);
}

// Literal items ("00" or class 'N' with '0' at 27, '0' with 'N') and ellipses keep their
// characters.
bool StripsMarkers(const OutputItem &item) {
    // Both codes decide together: '0' with '0' keeps its markers, while '0' with 'T' or 'N' with
    // 'N' has them stripped.
    const auto c0 = static_cast<unsigned char>(item.code[0]);
    const auto c27 = static_cast<unsigned char>(item.code[27]);
    return !((c0 == '0' && c27 == '0') || (c0 == 'N' && c27 == '0') ||
             (c0 == kEllipsisClass && c27 == kEllipsisClass) || (c0 == '0' && c27 == 'N'));
}

// "complete" is asked first and wins if the option answers to both values. When it answers to
// neither, the table keeps the forms it was loaded with.
void ReductionForm(feframework::ContextBase &context, VariantTable &table) {
    if (feframework::QueryStringOption(context, "ReductionForm", "complete") != 0)
        ApplyCompleteForms(table);
    else if (feframework::QueryStringOption(context, "ReductionForm", "reduction") != 0)
        ApplyReducedForms(table);
}

// English writes no blank before '!', ':' and '?'.
constexpr feframework::OutputRules kRules{
    &ReadItem,      &WriteItem, &LoadTable,     &WordForm,  &ToUpper, &IsSeparating, &IsMarker,
    &StripsMarkers, nullptr,    &ReductionForm, "!),:;?]}", true,     false};

} // namespace

const feframework::OutputRules &OutputRulesOfEngine() {
    return kRules;
}

void BuildEnglishWordForm(TranslationContext &context, const char *baseText, std::int16_t paradigm,
                          std::int16_t formCode, char (&out)[feframework::kText86 + 1], int flags) {
    feframework::BuildEnglishWordForm(Tables().englishForms, &ReadEnding, &context, baseText,
                                      paradigm, formCode, out, flags);
}

void FormOutputVariants(TranslationContext &context) {
    // Without an item area there is nothing to read, and ReadItem would work on a null pointer.
    if (context.itemArea == nullptr)
        return;
    feframework::FormOutputVariants(context, kRules);
}

void FactorGroupAlternatives(TranslationContext &context, VariantTable &table) {
    feframework::FactorGroupAlternatives(context, kRules, table);
}

// A part is replaced only when its whole text equals a full form, in the same case: "do not"
// becomes "don't", while "Do not" or "do not go" stays.
void ApplyReducedForms(VariantTable &table) {
    for (int k = 0; k < table.PartCount(); ++k)
        for (const FormPair &pair : kFormPairs)
            if (std::strcmp(table.parts[k].text, pair.full) == 0) {
                table.SetPartText(k, pair.contracted, -1);
                break;
            }
}

// The reverse lookup gives the table's spelling, so "can't" becomes "can not" in two words.
void ApplyCompleteForms(VariantTable &table) {
    for (int k = 0; k < table.PartCount(); ++k)
        for (const FormPair &pair : kFormPairs)
            if (std::strcmp(table.parts[k].text, pair.contracted) == 0) {
                table.SetPartText(k, pair.full, -1);
                break;
            }
}

void AssembleOutput(TranslationContext &context, std::int32_t &outputLength) {
    outputLength = 0;
    // Items counted but not allocated give an empty output. With no items at all the call still
    // goes through, so the framework can finish a chunk that has none.
    if (context.itemArea == nullptr && context.itemCount > 0)
        return;
    feframework::AssembleOutput(context, kRules, outputLength);
}

void CapitalizeFirstWord(TranslationContext &context) {
    feframework::CapitalizeFirstWord(context, kRules);
}

} // namespace fexlat
