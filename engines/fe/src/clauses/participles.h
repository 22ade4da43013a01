// Participles and adjectives after the noun they describe: their objects and English verb
// group, a short participle moved in front of its noun ("un chat endormi" "a sleeping cat"),
// a participle rendered as a verb group of its noun, and a participle chain rendered as a
// relative clause with "who", "which" or "that".
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// Finds the noun that the participle or adjective group g agrees with and gives the
// participle its objects (roles 'D' and 'I') and its English verb group, or keeps it an
// adjective. Nothing without such a noun between the clause's first item and g.
void TransferParticipleComplements(TranslationContext &context, std::int16_t group,
                                   std::int16_t first, std::int16_t last);
// Decides what the postposed participle group belongs to and renders it: the group at which
// the caller goes on (the participle group, a conjunct, the noun group after a move, or the
// last group of the participle chain). nounGroup is the group before it (0 or less: none).
std::int16_t AttachPostposedParticiple(TranslationContext &context, std::int16_t nounGroup,
                                       std::int16_t participleGroup, std::int16_t first,
                                       std::int16_t last);
// Renders the participle and its conjuncts as English verb groups, of the noun group when it
// is given (0 or less: none); the group of the last conjunct looked at.
std::int16_t RenderAttachedParticiple(TranslationContext &context, std::int16_t participleGroup,
                                      std::int16_t nounGroup);
// Renders the participle chain after the noun group as a relative clause agreeing with the
// noun, with the relative pronoun in front of its first group.
void RenderParticipleAsRelative(TranslationContext &context, std::int16_t nounGroup,
                                std::int16_t participleGroup, std::int16_t limit);
// The relative pronoun that a participle verb item takes after its noun: "who", "which" or
// "that".
const char *ChooseParticipleRelative(TranslationContext &context, std::int16_t noun,
                                     std::int16_t verb);

} // namespace clauses
} // namespace fexlat
