// Output formation: each item's translation text is reworked in a variant table before the
// output is assembled. Literal parts are glued to the words they precede, repeated
// alternatives are dropped, the words all alternatives begin with are written once, and
// alternatives of several words that end alike fold into one text, the first alternative
// followed by the others between alternative marks ("a red(blue) car").
#pragma once

#include "fe_context.h"

#include "feframework/english_forms.h"
#include "feframework/variant_table.h"

#include <cstdint>

namespace fexlat {

// Option bit 4: the marks "{*", ";" and "*}" in place of "(", "," and ")".
inline constexpr std::int32_t kOptionBraceMarks = 4;
// Option bit 16: repeated alternatives and their shared first words stay.
inline constexpr std::int32_t kOptionKeepAlternatives = 16;

struct AlternativeMarks {
    const char *opening;
    const char *separator;
    const char *closing;
};
AlternativeMarks MarksFor(std::int32_t options);

// The English word of a part, on the direction's inflection table (flags as
// feframework::BuildEnglishWordForm).
void BuildEnglishWordForm(TranslationContext &context, const char *baseText, std::int16_t paradigm,
                          std::int16_t formCode, char (&out)[feframework::kText86 + 1], int flags);

// Every item 1..itemCount through its variant table and back.
void FormOutputVariants(TranslationContext &context);
// 1 when parts a and b are alike (group end, text and paradigm); else, when their texts begin
// alike up to a word boundary, 1 with shared lowered to that length (allEqual cleared); else 0.
int GroupsEqual(const feframework::VariantTable &table, int a, int b, std::int32_t &shared,
                std::int32_t &allEqual);
// Folds alternatives that share their last words into one part.
void FactorGroupAlternatives(TranslationContext &context, feframework::VariantTable &table);
// Contracted or full forms of whole part texts ("do not" / "don't").
void ApplyReducedForms(feframework::VariantTable &table);
void ApplyCompleteForms(feframework::VariantTable &table);
// The closing partner of an opening quote or bracket, '0' for any other character.
unsigned char ClosingQuoteChar(unsigned char c);

} // namespace fexlat
