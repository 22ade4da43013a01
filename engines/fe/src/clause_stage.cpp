// The clause stage of the per-call loop.
#include "clauses/clause_driver.h"
#include "stages.h"

namespace fexlat {

void RunClauseAnalysis(TranslationContext &context) {
    clauses::RunClauseAnalysis(context);
}

} // namespace fexlat
