// The keep and drop tests of the p (preposition), m (pronoun) and c (conjunction) readings of
// an ambiguous word. A drop test answers 1 when the reading is impossible in the context, a
// keep test 1 when it is the right one; neither changes a Term. With flag 1 a keep test that
// finds for its reading confirms it against the keep tests (flag 0) of the word's competing
// readings, unless the rule that decided says it needs no confirmation.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

int TestKeepReadingP(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingP(TranslationContext &context, std::int16_t position);
int TestKeepReadingM(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingM(TranslationContext &context, std::int16_t position);
int TestKeepReadingC(TranslationContext &context, std::int16_t position, std::int16_t flag);
int TestDropReadingC(TranslationContext &context, std::int16_t position);

} // namespace fexlat
