// Split-unit joining: the first homonym pass of a chunk. A word whose k reading marks it as
// one half of a unit the lexical stage left on two items, or as a particle that belongs with
// the word after it, is joined with its neighbour, takes its own reading, or turns the next
// word into a quantifier ("any", or "no").
#pragma once

namespace fexlat {

struct TranslationContext;

void JoinSplitUnits(TranslationContext &context);

} // namespace fexlat
