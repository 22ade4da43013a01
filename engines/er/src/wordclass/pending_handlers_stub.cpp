// Stand-ins for the clause stage until it exists: the clause transfer only
// empties the clause counters, so the words keep the translations the
// word-class rules gave them.
#include "wordclass/handlers.h"

#include "translation_context.h"
#include "wordclass/clause_workspace.h"

namespace erxlat {

void BuildClauseGroups(TranslationContext &, int) {}
void TransferClause(TranslationContext &context, int, int) {
    ClearClauseCounters(context);
}
void FixCaseAfterPreposition(TranslationContext &, int, int) {}

} // namespace erxlat
