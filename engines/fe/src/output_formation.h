// Output formation: each item's translation text is reworked in a variant table before the
// output is assembled (feframework/output_formation.h), with this engine's items, English
// word forms and the reduced or complete forms the host may ask for ("do not" / "don't").
#pragma once

#include "fe_context.h"

#include "feframework/english_forms.h"
#include "feframework/output_formation.h"
#include "feframework/output_rules.h"
#include "feframework/variant_table.h"

#include <cstdint>

namespace fexlat {

using feframework::AlternativeMarks;
using feframework::ClosingQuoteChar;
using feframework::GroupsEqual;
using feframework::kOptionBraceMarks;
using feframework::kOptionKeepAlternatives;
using feframework::MarksFor;

// The output's view of this engine: its 160-byte items, its variant table, its English word
// forms, its letter cases and character classes.
const feframework::OutputRules &OutputRulesOfEngine();

// The English word of a part, on the direction's inflection table (flags as
// feframework::BuildEnglishWordForm).
void BuildEnglishWordForm(TranslationContext &context, const char *baseText, std::int16_t paradigm,
                          std::int16_t formCode, char (&out)[feframework::kText86 + 1], int flags);

// Every item 1..itemCount through its variant table and back.
void FormOutputVariants(TranslationContext &context);
// Folds alternatives that share their last words into one part.
void FactorGroupAlternatives(TranslationContext &context, feframework::VariantTable &table);
// Contracted or full forms of whole part texts ("do not" / "don't").
void ApplyReducedForms(feframework::VariantTable &table);
void ApplyCompleteForms(feframework::VariantTable &table);

} // namespace fexlat
