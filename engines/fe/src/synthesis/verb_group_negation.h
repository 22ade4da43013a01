// The negation of a compound verb group: the auxiliary and the participle joined to it share
// the verb's negation mark, so that the English negation ("did not eat", "had not eaten") is
// placed on whichever of the two carries the English verb group.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Gives the participle at the participle group's end the negation mark (code[27] 'n' or 'N')
// of the auxiliary at the auxiliary group's start when it has none of its own. The references
// are the group table's entries; the groups stay as they are.
void RenderVerbGroupNegation(TranslationContext &context, std::int16_t &groupStart,
                             std::int16_t &groupEnd);

} // namespace clauses
} // namespace fexlat
