// The Russian rendering of one English preposition of a clause and the case
// it governs.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Renders the preposition heading group prepGroup: its text, the case digit
// in position 3, and, for some codes, the words around it. verbCode is the
// clause verb's 30-character code (position 14 is cleared once the verb's
// government code has served one preposition); verbGroup is 0 when the
// clause has no verb. Nothing happens for a preposition at or after endItem.
void TranslatePreposition(TranslationContext &context, int prepGroup, char *verbCode, int verbGroup,
                          int endItem);

} // namespace erxlat
