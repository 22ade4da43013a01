// Small transfer rules about one pronoun, adverb or negation each: a pronoun-or-adverb word
// settled by its role, the pronoun in front of "too", the person or thing renderings of a
// group, the negation moved from a be or modal verb onto its object, and the inserted
// "never".
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// An item of class pair m+d at the end of group g keeps its pronoun reading when it is a role
// of its verb in the clause from first to last, else its adverb reading.
void ChoosePronounOrAdverb(TranslationContext &context, std::int16_t group, std::int16_t first,
                           std::int16_t last);
// An item rendered as the bare "too" gets in front the object pronoun it stands for (referent
// 0 or -1: the item itself decides).
void PrefixPronounToToo(TranslationContext &context, std::int16_t item, std::int16_t referent);
// The items of the group keep or lose their thing renderings by whether the group's head (or
// the group it depends on) denotes a person; the head's number sub-code is fixed.
void SelectPersonThingVariants(TranslationContext &context, std::int16_t group);
// In a negated clause whose verb group g is a be or modal form, the negation moves onto the
// object group o ("there is no X"): 1 when it was moved, else 0.
std::int16_t CanNegateObject(TranslationContext &context, std::int16_t group, std::int16_t object);
// 1 when the item carries the inserted word "never", else 0.
std::int16_t HasNeverVariant(TranslationContext &context, std::int16_t item);

} // namespace clauses
} // namespace fexlat
