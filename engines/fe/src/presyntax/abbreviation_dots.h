// The dots of a chunk after the per-item recognisers: a dot after an unknown word before a
// lower-case word ends an abbreviation, runs of dots become one ellipsis that either ends a
// sentence or goes, and every chunk ends with a sentence-end item.
#pragma once

namespace fexlat {

struct TranslationContext;

void JoinAbbreviationDots(TranslationContext &context);

} // namespace fexlat
