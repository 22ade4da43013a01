// Time and measure expressions, one pass over the whole chunk: numbers and clock times first,
// then ranges after «à» ("from 3 to 5"), ranges of day nouns, manner phrases ("in a ... way"),
// measure complements ("a kilo of apples"), parts of the day ("at night", "in the morning",
// "in the daytime"), "about", "for", "to come", ages, "every" and the empty companion item
// that a mark-0xCC word asks for.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

void RecognizeTimeExpressions(TranslationContext &context);
// a takes "in", the manner noun stands at the cursor, e is the last adjective; the cursor
// ends on a.
void RenderMannerPhrase(TranslationContext &context, std::int16_t a, std::int16_t &cursor,
                        std::int16_t e);
// «de» at a before the noun b after a measure; mode -1, 1 or 2 (the noun's form).
void JoinMeasureComplement(TranslationContext &context, std::int16_t a, std::int16_t b,
                           std::int16_t mode);

} // namespace fexlat
