#include "synthesis/possessive_relatives.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "syntax/coordination.h"
#include "syntax/rule_helpers.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/articles.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"

#include <cstring>

namespace fexlat {

using clauses::Code;
using clauses::EndOfGroup;

void RenderAmong(TranslationContext &context, std::int16_t relativeGroup,
                 std::int16_t phraseGroup) {
    if (!synthesis::GroupExists(context, relativeGroup))
        return;
    const std::int16_t rel = EndOfGroup(context, relativeGroup);
    const bool hasPhrase = synthesis::GroupExists(context, phraseGroup);
    const std::int16_t head = hasPhrase ? EndOfGroup(context, phraseGroup) : std::int16_t{0};
    const bool singleThing =
        !hasPhrase ||
        (!syntax::Has(context, head, Reading::H) && Code(context, head, 27) != 'h' &&
         GetItemNumber(context, head, Code(context, head, 3)) != 2 &&
         FindFirstConjunct(context, head,
                           clauses::BoundaryAt(context, context.clauses.currentClause),
                           1) == phraseGroup);
    if (singleThing) {
        const char *text =
            SkipLeadingPreposition(context, rel, clauses::GetPreferredVariant(context, rel));
        if (text != nullptr && std::strcmp(text, "that") == 0)
            synthesis::Single(context, rel, "which",
                              static_cast<std::int16_t>(synthesis::AdjBase() + 1), 1);
        synthesis::AddLiteral(context, rel, "among", false);
    } else if (IsPersonItem(context, rel) != 0) {
        synthesis::Single(context, rel, "among who",
                          static_cast<std::int16_t>(synthesis::AdjBase() + 21), 1);
    } else {
        synthesis::Single(context, rel, "among which",
                          static_cast<std::int16_t>(synthesis::AdjBase() + 1), 1);
    }
    SetPluralSubcodeOfM(context, rel);
}

} // namespace fexlat
