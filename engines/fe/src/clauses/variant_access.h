// Questions the clause stage asks of an item's English renderings: the English word class it
// translates into, the variant and part that carry its head word, variants by their lead
// character, whether the whole translation renders empty, and the few edits on the variant
// list (a variant put first, the head variant kept alone, duplicates removed, coded forms
// frozen into text). Items are 1-based positions; variant and part indexes 0-based.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

using feframework::TranslationVariant;
using feframework::VariantPart;

// The English word class values: the class's first paradigm, or 32000 for none.
std::int16_t NounClass();
std::int16_t SpecialAdjectiveClass();
std::int16_t AdjectiveClass();
std::int16_t VerbClass();
inline constexpr std::int16_t kNoWordClass = 32000;

// The characters that may not begin the text of a head part.
inline constexpr char kHeadPartMarkerChars[] =
    "\x0F\x17\x21\x24\x25\x28\x29\x2A\x2B\x2D\x3A\x3C\x3D\x3E\x3F\x5B\x5D\x5E\x5F\x60\x7B\x7C"
    "\x7D\x7E\x7F\x97\x9D\x9F\xA1\xA2\xA3\xA4\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xB8\xB9\xBA"
    "\xBB\xBF\xCB\xE7\xEC\xF0\xF1\xF8";
static_assert(sizeof(kHeadPartMarkerChars) - 1 == 52);

std::int16_t GetItemWordClass(TranslationContext &context, std::int16_t item);
std::int16_t GetPartWordClass(TranslationContext &context, const VariantPart *part);
TranslationVariant *FindVariantWithPart(TranslationContext &context, std::int16_t item,
                                        const VariantPart *part);
TranslationVariant *FindUntaggedVariant(TranslationContext &context, std::int16_t item,
                                        std::int16_t from);
VariantPart *FindPartOfClass(TranslationContext &context, std::int16_t item,
                             std::int16_t wordClass);
VariantPart *FindLastPartOfClass(TranslationContext &context, std::int16_t wordClass,
                                 const TranslationVariant *variant);
std::int16_t GetPreferredVariantIndex(TranslationContext &context, std::int16_t item);
std::int16_t GetPreferredPartIndex(TranslationContext &context, std::int16_t item);
TranslationVariant *GetPreferredVariant(TranslationContext &context, std::int16_t item);
VariantPart *GetPreferredPart(TranslationContext &context, std::int16_t item);
// The item takes the variant over (a null variant, or an item that does not exist, leaves
// everything as it was; the variant is then the caller's still). 1 when it was taken.
int PutVariantFirst(TranslationContext &context, std::int16_t item, TranslationVariant *variant);
void KeepOnlyPreferredVariant(TranslationContext &context, std::int16_t item);
TranslationVariant *FindVariantByLeadChar(TranslationContext &context, std::int16_t item,
                                          const char *wanted, std::int16_t from);
std::int16_t HasEmptyTranslation(TranslationContext &context, std::int16_t item);
void RemoveDuplicateVariants(TranslationContext &context, std::int16_t item);
std::int16_t FreezeVariantForms(TranslationContext &context, TranslationVariant *variant);
std::int16_t ArePartsEqual(TranslationContext &context, const VariantPart *a, const VariantPart *b);
std::int16_t AreVariantsEqual(TranslationContext &context, const TranslationVariant *a,
                              const TranslationVariant *b);

} // namespace clauses
} // namespace fexlat
