// Stand-in until the pre-syntactic passes: the chunk's Terms stay as they are.
#include "stages.h"

namespace fexlat {

void RunPreSyntaxPasses(TranslationContext &) {}

void FactorVariants(TranslationContext &) {}

} // namespace fexlat
