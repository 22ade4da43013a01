// The chunk's output in this engine: output formation and assembly of the French pair
// (feframework/output_formation.h, feframework/output_assembly.h) on this engine's 386-byte
// items, its variant table, its French word forms and letter cases.
#pragma once

#include "frame/ef_context.h"

#include "feframework/output_rules.h"

#include <cstdint>

namespace efxlat {

// The output's view of this engine. Its items keep their marker characters when code
// position 27 is '0', 'N' or '\' or an ellipsis item is marked so; a 0xC8 before h, H, y or
// Y (which blocked elision) is dropped, and so is the '0' that leads the text of an item
// marked '\'.
const feframework::OutputRules &OutputRulesOfEngine();

// Items 1..itemCount through their variant tables and back.
void FormOutputVariants(TranslationContext &context);
// Builds the chunk's text and its length; no items area or no buffer gives an empty text.
void AssembleOutput(TranslationContext &context, std::int32_t &outputLength);

} // namespace efxlat
