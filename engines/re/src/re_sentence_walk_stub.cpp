// Stand-in for the sentence walk until it has its own file: the words pass
// as they are.
#include "re_syntax_steps.h"

namespace rexlat {

void AnalyzeSentenceWords(TranslationContext &) {}

} // namespace rexlat
