// English prepositions in renderings: the table that renders a government code character, the
// tests that find a listed preposition at the start or the end of a Term's translation, and
// the operations that locate and strip a leading one; two small rewrites of a Term (form
// codes by English word class, the numeral "one") and the have-to test of a verb group.
// Items are 1-based positions of existing Terms; the readers first merge the loose literal
// parts of the variant they read, which rewrites it.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>
#include <string>

namespace fexlat {

struct TranslationContext;

using feframework::TranslationVariant;

// Index 0..24 of the preposition table for the low byte of the code, -1 when none.
std::int16_t PrepositionIndexOfCode(int code);
// The table word of the code ("@" for index 0), empty when the code has none.
std::string EnglishPrepositionText(TranslationContext &context, int code);
// Appends the code's preposition as a literal part; nothing for "@" or no word.
void AddPrepositionPart(TranslationContext &context, TranslationVariant *variant, int code);

std::int16_t StartsWithPreposition(TranslationContext &context, std::int16_t item);
// A pointer into the variant's last part at a listed preposition that ends it, or null.
const char *GetTrailingPreposition(TranslationContext &context, std::int16_t item,
                                   TranslationVariant *variant);
std::int16_t HasTrailingPreposition(TranslationContext &context, std::int16_t item);
// The listed preposition that is the first word of the item's first rendering, or empty.
std::string GetPrepositionWord(TranslationContext &context, std::int16_t item);
// That preposition inside the raw text of part 0 of variant 0, null when none.
const char *LocatePreposition(TranslationContext &context, std::int16_t item);
// The variant's part 0 text after its tags and past the item's leading preposition.
const char *SkipLeadingPreposition(TranslationContext &context, std::int16_t item,
                                   TranslationVariant *variant);
void StripLeadingPrepositions(TranslationContext &context, std::int16_t item);

void SetSubcodeOfClass(TranslationContext &context, std::int16_t item, std::int16_t wordClass,
                       std::int16_t value);
void RenderOne(TranslationContext &context, std::int16_t item);
// 1 when the variant renders the group's verb as "have" followed by "to".
std::int16_t IsHaveTo(TranslationContext &context, std::int16_t group, TranslationVariant *variant);

} // namespace fexlat
