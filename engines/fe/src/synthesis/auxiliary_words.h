// The auxiliary, do-or-modal and main-verb parts of an English verb rendering, the fixed list
// of English auxiliary words recognised at the start of a text, the joining of loose literal
// parts into the part after them, and the small adverb word tests of the verb-group rules.
// Variants and parts are the Term's own; only MergeLiteralParts changes a variant.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>
#include <string>

namespace fexlat {

struct TranslationContext;

// Paradigm offsets from the verb base that name English verbs.
inline constexpr int kBeParadigmOffset = 70;
inline constexpr int kHaveParadigmOffset = 30;
inline constexpr int kAuxiliaryParadigmOffset = 22;
inline constexpr int kDoParadigmOffset = 17;
inline constexpr int kModalParadigmOffset = 36;

// The text itself when it is, or begins with, one of the 27 auxiliary words followed by a
// blank; null otherwise (case counts).
const char *FindAuxiliaryWord(const char *text);
// The auxiliary word that begins the text (engine text); empty when none or for null.
std::string GetAuxiliaryWord(TranslationContext &context, const char *text);

using feframework::TranslationVariant;
using feframework::VariantPart;

VariantPart *FindAuxiliaryPart(TranslationContext &context, const TranslationVariant *variant);
VariantPart *FindBeOrModalPart(TranslationContext &context, const TranslationVariant *variant);
VariantPart *FindHavePart(TranslationContext &context, const TranslationVariant *variant);
VariantPart *FindDoOrModalPart(TranslationContext &context, const TranslationVariant *variant);
VariantPart *FindMainVerbPart(TranslationContext &context, const TranslationVariant *variant);
// Joins each loose literal part into the part after it; the variant's part count after.
std::int16_t MergeLiteralParts(TranslationContext &context, TranslationVariant *variant);
std::int16_t HasBeOrLiteralAuxiliary(TranslationContext &context, std::int16_t item);

std::int16_t IsYetSoStill(TranslationContext &context, const char *text);
std::int16_t IsFrequencyAdverb(TranslationContext &context, const char *text);
// The first frequency adverb of the text after its tags, null when none.
const char *GetFrequencyAdverb(TranslationContext &context, const char *text);
// 1 when the head part of the item begins with a fronted adverb that asks for inversion.
std::int16_t IsInversionAdverb(TranslationContext &context, std::int16_t item);

} // namespace fexlat
