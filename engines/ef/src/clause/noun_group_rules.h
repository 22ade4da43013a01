// The rules of one noun group of a clause: the article marks carried between coordinated
// groups, "d'entre" after a quantifier, an English compound noun in the French order (head,
// then «de» and the modifier), premodifiers that follow the noun in French, the agreement of
// numerals, quantifiers, adjectives and participles with the head, «mille», «la plupart»,
// «quelque chose» and «il y a»; and the small item operations they use.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// Rewrites group g of the clause that ends at item end; g comes back past the groups whose
// words the rules agreed with the group.
void ApplyDEntreRules(TranslationContext &context, std::int16_t &g, int unused1, int end,
                      const char *unused2);

// The parts of item i that are not nouns take the slot of the number and gender; the
// cursor moves on by one.
void AgreeItemSlots(TranslationContext &context, std::int16_t &cursor, int i, char number,
                    char gender, int consonant);

// An item's text, paradigms, slots and CodeString kept in save slot 1..5 and put back, or
// copied from item to item. Slots and items outside their ranges are left alone.
void SaveItemToSlot(TranslationContext &context, int slot, int i);
void RestoreItemFromSlot(TranslationContext &context, int slot, int i);
void CopyItem(TranslationContext &context, int target, int source);

// Premodifier j of the group that begins at item first, before the noun n: its alternatives
// for the construction of a modifier.
void MarkModifierGroups(TranslationContext &context, int first, int j, int n);

} // namespace efxlat
