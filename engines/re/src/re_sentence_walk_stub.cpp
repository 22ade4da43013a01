// Stand-ins for the class passes until they have their own file: the words
// pass as they are.
#include "re_syntax_steps.h"

namespace rexlat {

void ResolveClassesBeforeAdjectiveNetwork(TranslationContext &) {}
void ResolveClassesBetweenNetworks(TranslationContext &) {}

} // namespace rexlat
