// The locative forms in "-у" after "в", "во" and "на": a noun alternative
// marked with 'x' that stands in such a prepositional group takes the form
// of form code 6 with its last letter replaced, as fixed text.
#pragma once

namespace erxlat {

struct TranslationContext;

// Looks at the neighbouring group-stack entries of the clause between
// clauseStartItem (the last item of the previous clause) and endItem.
void FixCaseAfterPreposition(TranslationContext &context, int clauseStartItem, int endItem);

} // namespace erxlat
