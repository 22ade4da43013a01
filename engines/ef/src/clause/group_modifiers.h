// The agreement of the words that follow a noun or pronoun group with it (participles,
// adjectives, gerunds), «quelque chose» for a head marked for it, «de» before an adjective
// after certain heads, and the record of the governing verb's complement groups.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// Group g of the clause; limit is the last item a modifier may be; an adjective on group
// position when the verb code marks it 'b' at position 15 is left alone. g comes back on the
// last group the rule consumed.
void AgreeGroupModifiers(TranslationContext &context, std::int16_t &g, int limit, int position,
                         const char *verbCode);

} // namespace efxlat
