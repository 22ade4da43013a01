// The quote and bracket items of the pre-syntactic pass: each one flips the open-quote or
// open-bracket toggle of the chunk and is marked opening or closing; a single word between
// two quotes or two brackets takes them into its own item.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// The quote or bracket item at ItemCount (token kind 'Z').
void HandleQuoteOrBracket(TranslationContext &context);

} // namespace efxlat
