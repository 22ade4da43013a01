// French clock times built on an hour noun rendered in English: the number before the noun,
// the minutes after it ("twenty past ten"), a quarter or half past, minus minutes or a quarter
// ("ten to six"), the parts of the day ("in the morning") and the preposition before the time
// ("at", "by", "between", "from ... to").
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The marker of an hour noun's clock-time renderings.
inline constexpr char kClockTimeMarker[] = "\x9F";

// On the hour or minute noun at x, which it may move; nonzero when a clock-time rule applied.
int RecognizeClockTime(TranslationContext &context, std::int16_t &x);
// The preposition at a that governs the clock time at b.
void SetClockTimePreposition(TranslationContext &context, std::int16_t a, std::int16_t b);

} // namespace fexlat
