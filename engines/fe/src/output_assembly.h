// Output assembly: the chunk's items, after output formation, become its English text
// (feframework/output_assembly.h, on this engine's rules).
#pragma once

#include "fe_context.h"

#include "feframework/output_assembly.h"

#include <cstdint>

namespace fexlat {

using feframework::GrowOutputBuffer;
using feframework::ReplaceOutputText;

// Builds outputText and its length; with no buffer the chunk's output is empty.
void AssembleOutput(TranslationContext &context, std::int32_t &outputLength);
// Upper-cases the first character of the current output word that is not a quote, blank or
// opening bracket (feframework::CapitalizeFirstWord).
void CapitalizeFirstWord(TranslationContext &context);

} // namespace fexlat
