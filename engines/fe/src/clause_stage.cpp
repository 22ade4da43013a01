// Stand-in until clause analysis and transfer: the chunk's Terms stay as they are.
#include "stages.h"

namespace fexlat {

void RunClauseAnalysis(TranslationContext &) {}

} // namespace fexlat
