// Stand-ins for the adjective and verb network walks until they have their
// own file: the words pass as they are.
#include "re_syntax_steps.h"

namespace rexlat {

void WalkAdjectiveNetwork(TranslationContext &) {}
void WalkVerbNetwork(TranslationContext &) {}

} // namespace rexlat
