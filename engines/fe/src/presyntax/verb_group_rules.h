// The rules the verb-group actions start, and the preparatory passes of pass A. Until each
// rule is built it leaves the chunk as it is (verb_group_rules.cpp), so that a walk records
// the group's members and moves on without rewriting them.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Preparatory passes of pass A, in the order the pass runs them.
void PrepareParticlesAndQuotes(TranslationContext &context);
void FrontHyphenatedClitics(TranslationContext &context);
void DecideReflexiveClitics(TranslationContext &context);
void SplitPasPhrase(TranslationContext &context);
void DropParticleBeforeParticiple(TranslationContext &context);

// Pass A: the clitic pronoun and the negation particles of the group.
void ApplyCliticPronoun(TranslationContext &context, std::int16_t &cursor);
void ApplyNegationParticles(TranslationContext &context, std::int16_t &cursor);

// Pass B: the English of the group's members.
void RenderFiniteVerb(TranslationContext &context, std::int16_t &cursor);
// 0 when nothing was attached.
std::int16_t AttachAuxiliaryParticiple(TranslationContext &context, std::int16_t &cursor);
void AttachParticipleAfterAux(TranslationContext &context, std::int16_t &cursor);
void AttachCoordinatedParticiple(TranslationContext &context, std::int16_t &cursor);
void AttachPredicateAdjective(TranslationContext &context, std::int16_t &cursor);
// Moves the words between the members `from` and `to` out of the group so that it stays in
// one piece; mode 0 leaves pronouns in place, mode 1 moves them in front of `from`.
void GatherVerbGroupInserts(TranslationContext &context, std::int16_t &from, std::int16_t &to,
                            std::int16_t &cursor, int mode);
void MarkGroupB(TranslationContext &context, std::int16_t &cursor);
void SelectHeadVerbVariants(TranslationContext &context, std::int16_t &cursor);
void RenderGerundConstruction(TranslationContext &context, std::int16_t &cursor);
void RenderPeriphrasticConstructions(TranslationContext &context, std::int16_t &cursor);

} // namespace fexlat
