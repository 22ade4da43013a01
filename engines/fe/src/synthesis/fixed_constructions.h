// Fixed English constructions that replace a whole French one or tie two groups together: a
// letter's closing formula ("sincerely Yours"), an agreeing second group marked '+', "that is"
// before a numbered subject, a pronoun with a connector ("too"), and "it has been nearly ...
// that" for a cleft time construction.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The items first..last become one item "sincerely Yours"; the items before and after stay.
void RenderLetterClosing(TranslationContext &context, std::int16_t first, std::int16_t last);
// The second group agrees with the first and is marked '+'; the result is the second group.
std::int16_t MarkSecondGroupPlus(TranslationContext &context, std::int16_t firstGroup,
                                 std::int16_t secondGroup);
void RenderThatIs(TranslationContext &context, std::int16_t group);
void RenderToo(TranslationContext &context, std::int16_t group);
// «il y a presque ... que»: "it has been nearly ... that"; 1.
std::int16_t RenderItHasNearly(TranslationContext &context, std::int16_t subject, std::int16_t verb,
                               std::int16_t que);

} // namespace fexlat
