// Queries of the syntax rule library that the group rules ask before that library is built.
// Until then they answer "no" (0).
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when the pronoun at the position is governed by a preposition before it.
int IsPronounAfterPreposition(TranslationContext &context, std::int16_t item);
// 1 when the item can be the object of a preposition (verb -1: no verb given).
int CanBePrepositionalObject(TranslationContext &context, std::int16_t item, std::int16_t verb);

} // namespace fexlat
