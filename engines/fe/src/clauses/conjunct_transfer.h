// The groups coordinated with a rendered group take its rendering: the same reading, role,
// preposition and article pattern, and for verbs an English verb group of the same person,
// number and tense; the paired coordinators ni ... ni and ou ... ou / soit ... soit become
// "neither" ... "nor" and "either" ... "or".
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// For the group whose head is `head` and the groups coordinated to its right, not beyond the
// clause's last item `last`: the last group reached, the head's own group when no conjunct
// was taken.
std::int16_t TransferConjuncts(TranslationContext &context, std::int16_t head, std::int16_t last);

} // namespace clauses
} // namespace fexlat
