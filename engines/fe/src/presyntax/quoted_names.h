// Quoted and capitalised names next to a common noun joined into one literal noun item, and
// the setters of the form codes of a Term's English parts by paradigm range, which bring the
// English forms into number agreement with a numeral or with the noun they precede.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The run that ends just before the current item, or that starts just after it; 1 when
// joined.
int JoinQuotedNameBefore(TranslationContext &context);
int JoinQuotedNameAfter(TranslationContext &context);

void AdjustFormsBeforeNoun(TranslationContext &context, std::int16_t first, std::int16_t noun);
int ItemNameClassHook(TranslationContext &context, std::int16_t item);
void SetAdjectivePartsForm(TranslationContext &context, std::int16_t item, std::int16_t form);
void SetSubcodeOfClassParts(TranslationContext &context, std::int16_t item, std::int16_t form);
void SetNounFormWhereDefined(TranslationContext &context, std::int16_t item, std::int16_t form);
void SetNounPartsForm(TranslationContext &context, std::int16_t item, std::int16_t form);
void SetNounNumberFromNumeral(TranslationContext &context, std::int16_t numeral, std::int16_t noun);

} // namespace fexlat
