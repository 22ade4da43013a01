/*
 * Connects this engine to the shared output stage of feframework. The functions collected in
 * kRules let the framework read an item into a neutral OutputItem, load its variants, inflect
 * words, test characters and store the result. Both entry points hand that same table over and do
 * nothing when the context has no items. Work is done on copies, so a change to an OutputItem
 * reaches the sentence item only through WriteItem.
 */
#include "frame/output.h"

#include "frame/char_class_table.h"
#include "frame/variant_table.h"
#include "lexical/lexical_services.h"
#include "lexical/tokens.h"

#include "feframework/output_assembly.h"
#include "feframework/output_formation.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

using feframework::OutputItem;
using feframework::VariantTable;

namespace {

constexpr unsigned char kEllipsisClass = 0xE9;
// Put before a word that begins with h or y, where it kept the article from eliding.
constexpr unsigned char kNoElision = 0xC8;

OutputItem ReadItem(const feframework::ContextBase &base, std::int32_t k) {
    // The cast is unchecked: the base must be part of a TranslationContext, as it is when the
    // entry points below pass their own context.
    const auto &context = static_cast<const TranslationContext &>(base);
    OutputItem out{};
    // Bounded by the slots, not by itemCount. Slot 0 may be read but WriteItem refuses it; outside
    // the slots the caller gets an all-zero item, whose text is empty.
    if (context.sentenceItems == nullptr || k < 0 || k >= kSentenceItemSlots)
        return out;
    const SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(k)];
    std::memcpy(out.code, item.code, feframework::kRecordCodeLength);
    std::memcpy(out.text, item.text, feframework::kTranslationLength);
    std::memcpy(out.paradigms, item.paradigms, sizeof out.paradigms);
    std::memcpy(out.forms, item.formCodes, sizeof out.forms);
    return out;
}

// The code is left out on purpose of the copy back: only text, paradigms and form codes are
// stored, so changes made to the copy's code are lost.
void WriteItem(feframework::ContextBase &base, std::int32_t k, const OutputItem &from) {
    auto &context = static_cast<TranslationContext &>(base);
    if (context.sentenceItems == nullptr || k < 1 || k >= kSentenceItemSlots)
        return;
    SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(k)];
    std::memcpy(item.text, from.text, sizeof item.text);
    item.text[feframework::kTranslationLength] = 0;
    std::memcpy(item.paradigms, from.paradigms, sizeof item.paradigms);
    std::memcpy(item.formCodes, from.forms, sizeof item.formCodes);
}

int LoadTable(VariantTable &table, const OutputItem &item) {
    return efxlat::LoadVariantTable(table, item.code, item.text, item.paradigms, item.forms);
}

void WordForm(feframework::ContextBase &context, const char *base, std::int16_t paradigm,
              std::int16_t formCode, char (&out)[feframework::kText86 + 1], int flags) {
    BuildEnglishWordForm(static_cast<const TranslationContext &>(context), base, paradigm, formCode,
                         out, flags);
}

unsigned char ToUpper(const feframework::ContextBase &context, unsigned char c) {
    return ToUpperOem(static_cast<const TranslationContext &>(context), c);
}

// The unsigned parameter keeps bytes from 0x80 up from becoming negative table indexes.
bool IsSeparating(unsigned char c) {
    return c != 0 && (kCharClassTable[c] & kSeparatingMark) != 0;
}

bool IsMarker(unsigned char c) {
    return std::find(kMarkers.begin(), kMarkers.end(), static_cast<char>(c)) != kMarkers.end();
}

// Position 27 decides: '0', 'N' and '\' keep the markers. 0xE9 there keeps them only when the
// class is 0xE9 too.
bool StripsMarkers(const OutputItem &item) {
    const auto c0 = static_cast<unsigned char>(item.code[0]);
    const auto c27 = static_cast<unsigned char>(item.code[27]);
    return c27 != '0' && c27 != 'N' && c27 != '\\' &&
           !(c0 == kEllipsisClass && c27 == kEllipsisClass);
}

void PrepareItem(OutputItem &item) {
    char *t = item.text;
    for (std::size_t i = 0; t[i] != 0;) {
        const char next = t[i + 1];
        if (static_cast<unsigned char>(t[i]) == kNoElision &&
            (next == 'h' || next == 'H' || next == 'y' || next == 'Y'))
            std::memmove(t + i, t + i + 1, std::strlen(t + i));
        else
            ++i;
    }
    // Runs after the loop, so it sees the text without the removed bytes; just one leading '0'
    // goes.
    if (item.code[27] == '\\' && t[0] == '0')
        std::memmove(t, t + 1, std::strlen(t));
}

// French keeps the blank before ':' and '?'; option 16 writes every alternative; the
// blanks inside a quotation's double quotes go.
constexpr feframework::OutputRules kRules{
    &ReadItem,      &WriteItem,   &LoadTable, &WordForm, &ToUpper, &IsSeparating, &IsMarker,
    &StripsMarkers, &PrepareItem, nullptr,    "!),;]}",  false,    true};

} // namespace

// The table has static storage, so the reference stays valid for the whole run.
const feframework::OutputRules &OutputRulesOfEngine() {
    return kRules;
}

void FormOutputVariants(TranslationContext &context) {
    if (context.sentenceItems == nullptr)
        return;
    feframework::FormOutputVariants(context, kRules);
}

void AssembleOutput(TranslationContext &context, std::int32_t &outputLength) {
    // Set before the item test, so that a context without items reports length 0 and not the
    // caller's old value.
    outputLength = 0;
    if (context.sentenceItems == nullptr)
        return;
    feframework::AssembleOutput(context, kRules, outputLength);
}

} // namespace efxlat
