// The clause transfer driver: at every clause end it cuts the clause's
// groups into segments, one per finite verb, settles how each segment is
// opened and which group is its subject, decides verb by verb whether the
// next verb joins the current segment, becomes an infinitive or opens a
// segment of its own, and hands the finished segments and the group ranges
// without a verb of their own to the verb-form and clause-tail transfers.
// At its end the clause counters are empty.
#pragma once

namespace erxlat {

struct TranslationContext;

// endItem is the clause's last item, clauseStartItem the item that closed
// the previous clause (0 for the first).
void TransferClause(TranslationContext &context, int endItem, int clauseStartItem);

} // namespace erxlat
