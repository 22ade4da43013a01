// The rules the verb-group actions start, and the preparatory passes of pass A.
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
// The participle of the group with its auxiliary: 0 when nothing was attached (the word after
// a be-auxiliary may be taken as a predicate adjective instead).
std::int16_t AttachAuxiliaryParticiple(TranslationContext &context, std::int16_t &cursor);
// 1 when the participle was attached as such.
std::int16_t AttachParticiple(TranslationContext &context, std::int16_t &cursor);
// 0 when a participle after a comma belongs to a clause further back than the auxiliary.
std::int16_t CanAttachAfterComma(TranslationContext &context, std::int16_t auxiliary,
                                 std::int16_t participle);
void AttachParticipleAfterAux(TranslationContext &context, std::int16_t &cursor);
void AttachCoordinatedParticiple(TranslationContext &context, std::int16_t &cursor);
void AttachPredicateAdjective(TranslationContext &context, std::int16_t &cursor);
// Moves the words between the members `from` and `to` out of the group so that it stays in
// one piece; mode 0 leaves pronouns in place, mode 1 moves them in front of `from`.
void GatherVerbGroupInserts(TranslationContext &context, std::int16_t &from, std::int16_t &to,
                            std::int16_t &cursor, int mode);
// The adverb placed in a verb group: its literal English, "yet" or "again" for its kind.
void RenderAdverbInVerbGroup(TranslationContext &context, std::int16_t left, std::int16_t adverb);
// Joins two coordinated participles or adjectives and their conjunction into the first Term,
// pairing the renderings that carry the same marker; on return `last` names it.
void JoinCoordinatedItems(TranslationContext &context, std::int16_t &first, std::int16_t &middle,
                          std::int16_t &last, std::int16_t &cursor);
void MarkGroupB(TranslationContext &context, std::int16_t &cursor);
void SelectHeadVerbVariants(TranslationContext &context, std::int16_t &cursor);
void RenderGerundConstruction(TranslationContext &context, std::int16_t &cursor);
void RenderPeriphrasticConstructions(TranslationContext &context, std::int16_t &cursor);
// "by" or "while" in front of the verb of a gerund marked by the word at `marked`.
void AddGerundPreposition(TranslationContext &context, std::int16_t marked, std::int16_t verb,
                          std::int16_t participle, std::int16_t &cursor);
// The correlative «soit ..., soit ...» before adjectives at the position: 1 or 0.
int MatchSoitSoit(TranslationContext &context, std::int16_t position);

} // namespace fexlat
