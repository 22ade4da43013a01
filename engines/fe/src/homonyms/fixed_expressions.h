// Fixed French expressions rewritten into one Term with a literal English translation ("en
// fait" as "in fact", "de fait de" as "by way of" or "as regards", "au plein" as "to the
// full", "suite à" as "further to"), the sentence-initial clause-subject test, and the pass
// that puts every settled participle into its English form.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Each may remove one or two Terms; the positions after a removed Term move down by one.
void RenderFaitInFact(TranslationContext &context, std::int16_t position);
void RenderToTheFull(TranslationContext &context, std::int16_t position);
void RenderFurtherTo(TranslationContext &context, std::int16_t position);

// 0 unless the item opens a sentence and a comma later in it leads to a noun group whose
// head agrees with the item as a participle: then 1 when that head is settled, 2 when not.
std::int16_t FindInitialClauseSubject(TranslationContext &context, std::int16_t position);

// 1 when a noun group opening the sentence ends just before the item, the item (and any
// participles joined to it by separators) is followed by a comma, and the noun group after
// that comma is followed by a verb; else 0.
std::int16_t MatchLeadingNounGroupClause(TranslationContext &context, std::int16_t position);

// Sets the English participle form (4 past, 5 in -ing) on every settled e reading's variants.
void SetEFormClass(TranslationContext &context);

} // namespace fexlat
