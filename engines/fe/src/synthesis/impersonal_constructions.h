// The impersonal and cleft constructions: a French verb used with the impersonal subject
// pronoun gets "it" or "there" as its subject, its logical subject in the subject's place, or
// a fixed English construction ("it is necessary", "there is", "the weather", "as a result"),
// chosen by its construction class (index 14). Rendering one sets the impersonal flag of the
// clause workspace.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Renders the construction of the verb group with the subject group and the group of the
// postponed subject or complement (0 for none); the item that now stands as the subject, -1
// after "as a result".
std::int16_t RenderImpersonal(TranslationContext &context, std::int16_t subjectGroup,
                              std::int16_t verbGroup, std::int16_t complementGroup);
// The impersonal construction of a short inserted clause; without one the subject becomes
// "it". The flag is set in any case.
void RenderImpersonalIt(TranslationContext &context, std::int16_t subject, std::int16_t verb);
// The cleft "it ... that": the subject (or -1) becomes "it", the que item "that", and the
// article "a" of the group of b "the". Always 1.
std::int16_t RenderItThat(TranslationContext &context, std::int16_t subject, std::int16_t b,
                          std::int16_t que);
// The cleft "it ... that" around an adverb or time item. Always 1.
std::int16_t RenderItForThat(TranslationContext &context, std::int16_t subject, std::int16_t adverb,
                             std::int16_t que);

} // namespace fexlat
