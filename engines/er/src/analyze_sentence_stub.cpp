// Stand-in for the word-class rules until they exist: the items pass unchanged.
#include "analyze_sentence.h"

namespace erxlat {

void AnalyzeSentence(TranslationContext &) {}

} // namespace erxlat
