// The clause stage of a chunk: the chunk is cut into segments (sentences); for each, the
// group pass, the boundary detection, then the validation and merging of the boundaries, the
// analysis and record of every clause with the inserted clauses set apart, the summary of the
// main clause, the transfer of every clause (or the rendering of a letter-closing formula)
// and the finishing of the segment.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

void RunClauseAnalysis(TranslationContext &context);
// The clause stage of the segment that starts at the item; its end is the workspace's segment
// end and last boundary (the end given is not read).
void AnalyzeSegmentClauses(TranslationContext &context, std::int16_t start, std::int16_t end);
// The boundary list ends at the segment's last item: entries past it go, and the item is
// appended when missing; a full list gives up its last interior boundary for it.
void EndBoundaryListAt(TranslationContext &context, std::int16_t end);

} // namespace clauses
} // namespace fexlat
