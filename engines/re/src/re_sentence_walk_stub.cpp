// Stand-ins for the class passes and the sentence walk until they have their
// own files: the words pass as they are.
#include "re_syntax_steps.h"

namespace rexlat {

void ResolveClassesBeforeAdjectiveNetwork(TranslationContext &) {}
void ResolveClassesBetweenNetworks(TranslationContext &) {}
void AnalyzeSentenceWords(TranslationContext &) {}

} // namespace rexlat
