// The main decision of the class-'g' rules, for an -ing form or participle that no sub-class
// rule settles: from the word's own marks and its neighbours (the item that opens its clause,
// the word before and after it, a governing verb or preposition further back) it becomes a
// gerund noun, a plain noun, a participle adjective, a verb form, an adverbial participle, an
// infinitive or a participle with «en», and the word before it may take the text «en», «sans»
// or «au lieu de». The word is committed; the caller runs the closing step.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

void ClassGMainDecision(TranslationContext &context, int *i, char *openerClass,
                        std::int16_t *clauseVerbItem);

} // namespace efxlat
