// Stand-ins for the clause groups until they exist: no groups are built and
// no case is fixed after a preposition.
#include "wordclass/handlers.h"

#include "translation_context.h"
#include "wordclass/clause_workspace.h"

namespace erxlat {

void BuildClauseGroups(TranslationContext &, int) {}
void FixCaseAfterPreposition(TranslationContext &, int, int) {}

} // namespace erxlat
