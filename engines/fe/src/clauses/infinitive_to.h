// The infinitive "to" of a verb's infinitive complement that stands after a pronoun of kind 1
// («Ils veulent tout manger», «Il peut tout manger»), which the pronoun-role pass keeps where it
// is when the "to" is settled.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The infinitive that follows group (over adverb groups) is the complement of the verb of
// verbGroup: after a verb of the to-construction it gets "to" in front when it has none, after
// a modal that takes the bare infinitive it loses a "to" of its own. 1 when the "to" was
// settled so, 0 when there is no such infinitive, a preposition opens its group (the
// preposition links it), or the verb takes neither construction.
std::int16_t RenderInfinitiveTo(TranslationContext &context, std::int16_t verbGroup,
                                std::int16_t group);

// The infinitive RenderInfinitiveTo settles for group: the end item of the first group after
// group that is no adverb group (at most three adverb groups are passed over), when it is an
// infinitive whose group no preposition opens; else -1.
std::int16_t FindInfinitiveAfterGroup(TranslationContext &context, std::int16_t group);

} // namespace clauses
} // namespace fexlat
