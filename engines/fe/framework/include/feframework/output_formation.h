// Output formation: each item's translation text is reworked in a variant table before the
// output is assembled. Literal parts are glued to the words they precede, repeated
// alternatives are dropped, the words all alternatives begin with are written once, and
// alternatives of several words that end alike fold into one text, the first alternative
// followed by the others between alternative marks ("le chat(chien) noir").
#pragma once

#include "feframework/output_rules.h"
#include "feframework/variant_table.h"

#include <cstdint>

namespace feframework {

struct ContextBase;

struct AlternativeMarks {
    const char *opening;
    const char *separator;
    const char *closing;
};
AlternativeMarks MarksFor(std::int32_t options);

// Every item 1..itemCount through its variant table and back; the tenth paradigm (the span
// handle) is kept.
void FormOutputVariants(ContextBase &context, const OutputRules &rules);
// 1 when parts a and b are alike (group end, text and paradigm); else, when their texts begin
// alike up to a word boundary, 1 with shared lowered to that length (allEqual cleared); else 0.
int GroupsEqual(const VariantTable &table, int a, int b, std::int32_t &shared,
                std::int32_t &allEqual);
// Folds alternatives that share their last words into one part.
void FactorGroupAlternatives(ContextBase &context, const OutputRules &rules, VariantTable &table);
// The closing partner of an opening quote or bracket, '0' for any other character.
unsigned char ClosingQuoteChar(unsigned char c);

} // namespace feframework
