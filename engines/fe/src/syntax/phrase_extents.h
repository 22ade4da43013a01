// How far a phrase reaches to the right, and the verb groups of a range. Items and groups are
// 1-based; the verb-group searches answer 0 for none.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The last item of the phrase the head item heads, with its complements, modifiers, conjuncts
// and swallowed insertions, not beyond the limit; the head itself when it heads no phrase or
// nothing follows it within the limit.
std::int16_t FindPhraseEnd(TranslationContext &context, std::int16_t head, std::int16_t limit);
// The last item of the group's phrase within the limit: its complements, the conjuncts of a
// complement, its adverbs and the insertions a verb or subject reaches over. The limit item
// for the last group or a later one; the group's end item when that is of class '0'.
std::int16_t FindGroupPhraseEnd(TranslationContext &context, std::int16_t group,
                                std::int16_t limit);
// The last item of the verb's phrase as the adverb rules see it, not beyond the limit.
std::int16_t FindVerbPhraseEnd(TranslationContext &context, std::int16_t verb, std::int16_t limit);
// The nearest verb group at or before the from item's group, back to the first item's group;
// a comma insertion on the way is stepped over to the group before its left comma. 0 when
// none, or when the from item lies beyond the word list.
std::int16_t FindPrecedingVerbGroup(TranslationContext &context, std::int16_t first,
                                    std::int16_t from);
// The first group from the first item's group to the last item's whose end item is a verb;
// 0 when none, or when either item lies beyond the word list.
std::int16_t FindFirstVerbGroup(TranslationContext &context, std::int16_t first, std::int16_t last);

} // namespace fexlat
