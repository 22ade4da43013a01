// Stand-in until the variant factoring: the chunk's Terms stay as they are. The pre-syntactic
// passes are in presyntax/.
#include "stages.h"

namespace fexlat {

void FactorVariants(TranslationContext &) {}

} // namespace fexlat
