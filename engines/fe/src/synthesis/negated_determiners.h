// Negated determiners, coordinated negation and restriction: the "no" rendering of a group
// (marked 0xAA and kept in front of its old renderings), the later choice of "neither",
// "nor", "and" or "no" for coordinated groups, and "only" for a restriction. The mark at
// code[24] of the items records the decision ('N' rendered, '+' positive or restricted).
// Groups are 1-based GroupTable numbers.
#pragma once

#include "vocab32/wide_string.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// "OK" when the group carries its "no" rendering, empty when nothing was done.
vocab32::CWideString RenderNoDeterminer(TranslationContext &context, std::int16_t group);
// The item that carries the rendering, or -1.
std::int16_t RenderNeitherNor(TranslationContext &context, std::int16_t group);
void RenderOnly(TranslationContext &context, std::int16_t group);

} // namespace fexlat
