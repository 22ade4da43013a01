// The scans inside one group of the GroupTable: the item that serves as the group's verb, its
// first modifier before the end item, and its first item of a class letter. Groups are
// 1-based GroupTable numbers; each scan answers an item position, -1 for none.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

std::int16_t FindGroupVerb(TranslationContext &context, std::int16_t group);
std::int16_t FindFirstModifierInGroup(TranslationContext &context, std::int16_t group);
std::int16_t FindClassInGroup(TranslationContext &context, std::int16_t group,
                              unsigned char classLetter);

} // namespace fexlat
