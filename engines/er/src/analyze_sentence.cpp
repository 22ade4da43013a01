// The word-class rules and the clause stage over the chunk's items.
#include "analyze_sentence.h"

#include "wordclass/sentence_walk.h"

namespace erxlat {

void AnalyzeSentence(TranslationContext &context) {
    RunSentenceWalk(context);
}

} // namespace erxlat
