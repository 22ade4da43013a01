// The lexical rules of the settled content words: nouns and unknown words, adjectives,
// possessives, pronoun-like words, adverbs and verbs. Each takes the 1-based position of a
// Term whose reading is settled, adjusts its codes and English variants from its neighbours,
// and may join, remove or move neighbouring Terms. The rules that take the position by
// reference write back the position of the Term they end on, always within 1 to the count
// while the list holds a Term.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

void ApplyLexicalRuleN(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleUnknown(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleA(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleS(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleM(TranslationContext &context, std::int16_t position);
void ApplyLexicalRuleD(TranslationContext &context, std::int16_t &position);
void ApplyLexicalRuleV(TranslationContext &context, std::int16_t position);

// Joins two coordinated modifiers (adjectives or participles) a and b, with the conjunction
// or comma at a + 1 between them, into one Term whose variants spell both words with the
// conjunction between, pairing variants led by the same marker. The merged Term stands at
// a + 1 and, as a copy with the CodeString of keep (a or b), at keep; the caller removes what
// it no longer needs. Disagreeing modifiers leave every Term as it was.
void MergeCoordinatedModifiers(TranslationContext &context, std::int16_t a, std::int16_t b,
                               std::int16_t keep);

} // namespace fexlat
