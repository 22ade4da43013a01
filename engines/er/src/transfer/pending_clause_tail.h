// Operations of the first half of the clause transfer that the clause tail
// calls and that are being built beside it: the government lookups, the
// words put in front of a group, and the group form rewrites. The stand-ins
// in pending_clause_tail_stub.cpp follow their documented behaviour.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// All of these move to transfer_operations.h.

// Case and preposition (at most 12 characters, empty for none) that a verb
// code asks of group g.
void GetGovernmentOfVerbCode(TranslationContext &context, const char *code, std::int16_t &caseNo,
                             char *text, int g);
// The same for the participle (position 8), noun (position 7) and
// adjective-like word (position 17) heading group g - 1; flag := 2 where the
// governor links a following infinitive.
void GetGovernmentAtPos8(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag);
void GetGovernmentAtPos7(TranslationContext &context, int g, std::int16_t &caseNo, char *text,
                         std::int16_t &flag);
void GetGovernmentAtPos17(TranslationContext &context, int g, std::int16_t &caseNo, char *text);
// The case digit of the preposition heading group g - 1, and "не" moved
// onto a participle governor past bound.
void GetCaseDigitAndNegation(TranslationContext &context, int g, int bound, std::int16_t &value);
// word in front of group g (or of the 'f' word before an infinitive).
void PrependClauseWord(TranslationContext &context, int g, const char *word, std::int16_t &flag);
// "чтобы", "что" or "<word>, что" in front of group g, h the verb group.
void InsertSubordinatingWord(TranslationContext &context, unsigned char marker, int g, int h);
// "котор" in front of infinitive group h, agreeing with noun group g.
void InsertRelativePronoun(TranslationContext &context, int g, int h, int bound);
// Finite forms of base v for the verbs of group g, adjectives by letter.
void SetGroupWordForms(TranslationContext &context, int g, int v, char letter);
// A function word "l" or "и" read as a preposition or an adverb.
void SetParticleClass(TranslationContext &context, int g, std::int16_t &flag);
void ApplyAdverbParticleRules(TranslationContext &context, int i, int j);
// How the infinitive of group g links to the word before it.
void LinkInfinitiveToGovernor(TranslationContext &context, int g, int bound, std::int16_t &stop,
                              char mode, std::int16_t &flag);
// 1 for a personal noun ('p' or 'i' in position 6) or a personal pronoun.
int IsMarkedNounOrPronoun(TranslationContext &context, int item);

} // namespace erxlat
