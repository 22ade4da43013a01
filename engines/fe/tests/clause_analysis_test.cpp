// The clause analysis on hand-analysed segments.
#include "clause_builder.h"

#include "clauses/clause_analysis.h"

namespace fexlat::testing {
namespace {

class ClauseAnalysisTest : public ClauseTest {};

} // namespace
} // namespace fexlat::testing
