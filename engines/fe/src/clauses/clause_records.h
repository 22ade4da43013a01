// The clause records of a segment: the record of a clause just analysed, filled from the
// workspace (span, roles, complements, kind, mode, nesting level), and record 0, the summary of
// the segment's main clause with the clauses coordinated with it.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The deepest nesting level a record takes.
inline constexpr std::int32_t kMaxClauseLevel = 5;

// Fills clauses[clause] (1..30; nothing for another index).
void StoreClauseRecord(TranslationContext &context, std::int16_t clause);
// Fills clauses[0]; with no main clause it keeps what it held.
void SummariseMainClause(TranslationContext &context);

} // namespace clauses
} // namespace fexlat
