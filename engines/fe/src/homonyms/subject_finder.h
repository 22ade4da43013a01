// The search for the subject of a verb: a noun or a subject pronoun that agrees with it in
// person and number, before it (over determiners, adjectives, adverbs, quotes, a comma phrase,
// a "de" complement of the subject and coordinated nouns) or, for an inverted subject, after
// it. Two coordinated singular nouns before a plural verb serve as its subject: the farther
// one is made number-neutral.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// direction 0 searches leftwards, 1 rightwards; the subject's position, 0 when none (or for
// another direction).
std::int16_t FindAgreeingSubject(TranslationContext &context, std::int16_t verb,
                                 std::int16_t direction);

} // namespace fexlat
