// The walk of the word-class rules over a chunk's items: class repairs,
// dispatch on each item's class letter, and the clause stage at every clause
// end and once more for the last clause.
#pragma once

namespace erxlat {

struct TranslationContext;

void RunSentenceWalk(TranslationContext &context);

} // namespace erxlat
