// French dates and years rewritten into English: a day and a month (month first), numeric
// dates, years after a preposition, ordinal suffixes, ranges of numbers and dates with "from"
// and "to" or "till", weekdays before dates, fixed frames with month, year and day nouns, and
// "of this year" or "of last year" after a month.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// On the current item; leaves it on the last item it merged into.
void RecognizeDates(TranslationContext &context);
// The English text of the preposition at a that stands before the date at d.
void TranslateDatePreposition(TranslationContext &context, std::int16_t a, std::int16_t d);
// «prochain», «dernier», «passé» after the month at b.
void AddRelativeYear(TranslationContext &context, std::int16_t b);

} // namespace fexlat
