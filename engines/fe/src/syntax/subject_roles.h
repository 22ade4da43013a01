// Subject role tests: whether an item can be the subject of a verb item (a verb of 0 or less:
// of any verb), by its class, its pronoun case (m feature 2), its group's leading preposition,
// its agreement with the verb and its place in the clause; whether it can be the subject of a
// finite verb with the verb's person and thing requirements (code[10]); and whether a group
// is a determined prepositional group. They only read; each answers 1 or 0.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

std::int16_t CanBeSubject(TranslationContext &context, std::int16_t item, std::int16_t verb);
std::int16_t CanBeSubjectOfVerb(TranslationContext &context, std::int16_t item, std::int16_t verb);
// The group opens with a preposition or a contracted article and its noun is determined.
std::int16_t IsDeterminedPrepositionalGroup(TranslationContext &context, std::int16_t group);

} // namespace fexlat
