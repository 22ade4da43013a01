// Form choice and the assembly of a chunk's Russian text.
#pragma once

#include "translation_context.h"

#include "rupair/quotes.h"

namespace erxlat {

using rupair::GetClosingQuote;

// Replaces every form code that cannot be formed by the word class's default.
void ChooseInflections(TranslationContext &context);

// Builds the chunk's text in a new outputBuffer and stores its length in
// outputLength; every item that wrote text gets an alignment pair. Without
// memory for the buffer the chunk's text is empty.
void AssembleOutput(TranslationContext &context);

} // namespace erxlat
