// The clause transfer: the clause's groups and verb groups divided into sub-clause levels
// (at most three: the enclosing clause and two embedded in it), each complete level handed to
// the clause rules, a clause without verb group or an open trailing level to the level rule
// sets; at the end the clause's sequence, groups and verb groups are emptied.
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// end and start are the clause's last and first items as the sentence walk passes them.
void TransferClause(TranslationContext &context, int end, int start);

} // namespace efxlat
