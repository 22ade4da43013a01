// Small edits and readers that the English synthesis rules share: the renderings of an item
// kept, dropped or replaced by marker, the English paradigm bases, the "be" part, an item's
// verb features, and the text after tags of a part. An item that does not exist is never
// written.
#pragma once

#include "clauses/clause_items.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "fe_context.h"
#include "syntax/item_features.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/tag_chars.h"

#include "feframework/word_items.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

namespace fexlat::synthesis {

inline constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;

inline std::int16_t NounBase() {
    return Tables().bounds.nounBase;
}
inline std::int16_t AdjBase() {
    return Tables().bounds.adjBase;
}
inline std::int16_t VerbBase() {
    return Tables().bounds.verbBase;
}
inline std::int16_t BeParadigm() {
    return static_cast<std::int16_t>(VerbBase() + kBeParadigmOffset);
}

inline bool HasMarked(TranslationContext &context, std::int16_t i, const char *marker) {
    const feframework::Term *term = clauses::ItemAt(context, i);
    return term != nullptr && term->FindVariantWithMarker(marker) != 0;
}

inline void DropMarked(TranslationContext &context, std::int16_t i, const char *marker) {
    if (feframework::Term *term = clauses::ItemAt(context, i);
        term != nullptr && HasMarked(context, i, marker))
        term->DropVariantsWithMarker(marker);
}

inline void KeepMarked(TranslationContext &context, std::int16_t i, const char *marker) {
    if (feframework::Term *term = clauses::ItemAt(context, i);
        term != nullptr && HasMarked(context, i, marker))
        term->KeepVariantsWithMarker(marker);
}

// The item's single rendering: a literal part unless a paradigm is named.
inline void Single(TranslationContext &context, std::int16_t i, const char *text,
                   std::int16_t paradigm = kLiteral, std::int16_t formCode = 0) {
    if (feframework::Term *term = clauses::ItemAt(context, i))
        term->SetSingleVariant(paradigm, formCode, text);
}

// A literal part in front of every variant of the item, however many parts they hold.
inline void AddInFront(TranslationContext &context, std::int16_t i, const char *text) {
    if (feframework::Term *term = clauses::ItemAt(context, i))
        term->AddPartToAllVariants(kLiteral, 0, text, 0);
}

// The most parts that these rules let a variant grow to.
inline constexpr std::int16_t kMaxBuiltParts = 10;

inline bool HasRoomForPart(const feframework::TranslationVariant *variant) {
    return variant != nullptr && variant->Count() < kMaxBuiltParts;
}

// A literal part (cut at 86 characters) put in front of (atEnd false) or behind every variant
// of the item that has room for it.
inline void AddLiteral(TranslationContext &context, std::int16_t i, const char *text, bool atEnd) {
    feframework::Term *term = clauses::ItemAt(context, i);
    if (term == nullptr)
        return;
    std::string cut(text);
    cut.resize(std::min<std::size_t>(cut.size(), feframework::kText86));
    bool room = true;
    for (std::int16_t k = 0; k < term->GetCount(); ++k)
        room = room && HasRoomForPart(term->Variant(k));
    if (room) {
        term->AddPartToAllVariants(kLiteral, 0, cut.c_str(), atEnd ? 1 : 0);
        return;
    }
    for (std::int16_t k = 0; k < term->GetCount(); ++k)
        if (HasRoomForPart(term->Variant(k)))
            term->AddPartAt(k, kLiteral, 0, cut.c_str(), atEnd ? 1 : 0);
}

// The text after tags of a part, "" for none.
inline const char *TextAfterTags(TranslationContext &context, const feframework::VariantPart *p) {
    return p != nullptr ? SkipTagChars(context, p->text) : "";
}

inline bool TextIs(TranslationContext &context, const feframework::VariantPart *p,
                   const char *text) {
    return std::strcmp(TextAfterTags(context, p), text) == 0;
}

// A part of the English "be" whose form the verb-group build chooses.
inline feframework::TranslationVariant *NewBeVariant() {
    auto *variant = new (std::nothrow) feframework::TranslationVariant();
    if (variant != nullptr && !variant->AppendPart("", BeParadigm(), 1)) {
        delete variant;
        return nullptr;
    }
    return variant;
}

// Number, gender, person, tense class and form kind of an item read with the feature
// character at the index, and its auxiliary class.
struct ItemFeatures {
    std::int16_t number = 0;
    std::int16_t gender = 0;
    VerbFeatures verb;
};

inline ItemFeatures FeaturesOf(TranslationContext &context, std::int16_t item, int index = 3) {
    const unsigned char letter = clauses::Code(context, item, index);
    ItemFeatures f;
    f.number = GetItemNumber(context, item, letter);
    f.gender = GetItemGender(context, item, letter);
    f.verb.person = GetItemPerson(context, item, letter);
    f.verb.tenseClass = GetVerbTense(context, item, letter);
    f.verb.formKind = GetVerbFormKind(context, item, letter);
    f.verb.auxiliaryClass = GetAuxiliaryClass(context, item);
    return f;
}

// The number of an item read with the feature character at index 3.
inline std::int16_t NumberOf(TranslationContext &context, std::int16_t item) {
    return GetItemNumber(context, item, clauses::Code(context, item, 3));
}

// The engine text of a wide text of English letters (anything else is dropped), cut at 86.
inline std::string AsciiOf(const vocab32::CWideString &text) {
    std::string out;
    for (int i = 0; i < text.Length() && out.size() < feframework::kText86; ++i)
        if (const char16_t c = text.CharAt(i); c > 0 && c < 0x80)
            out += static_cast<char>(c);
    return out;
}

// A group number that names a group of the current table.
inline bool GroupExists(const TranslationContext &context, std::int16_t group) {
    return group >= 1 && group <= context.groups.count && clauses::EndOfGroup(context, group) >= 1;
}

} // namespace fexlat::synthesis
