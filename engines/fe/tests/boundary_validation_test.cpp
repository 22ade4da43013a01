// The clause-boundary validation on hand-analysed segments.
#include "clause_builder.h"

#include "clauses/boundary_validation.h"

namespace fexlat::testing {
namespace {

class BoundaryValidationTest : public ClauseTest {};

} // namespace
} // namespace fexlat::testing
