// The handlers of the word classes that the sentence walk dispatches to, and
// the clause stage it runs at every clause end. Handlers that take the walk
// index by reference may move it; each handler commits the items it handles.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

void HandleVerbItem(TranslationContext &context, std::int16_t &i, std::int16_t &lastVerbItem,
                    int clauseStart);
void HandleClassXYZ(TranslationContext &context, std::int16_t &lastVerbItem, int i,
                    int clauseStart);
void HandleClassAF(TranslationContext &context, int i, int clauseStart, int lastVerbItem,
                   char &resolvedClass, std::int16_t &coordinatedWordItem);
void HandleClassJ(TranslationContext &context, std::int16_t &i, std::int16_t &lastVerbItem,
                  char &resolvedClass, int clauseStart, std::int16_t &coordinatedWordItem);
void HandleClassG(TranslationContext &context, std::int16_t &i, char &resolvedClass,
                  int clauseStart, std::int16_t &lastVerbItem);
void HandleFunctionWord(TranslationContext &context, std::int16_t &i, int clauseStart,
                        char &resolvedClass, std::int16_t &coordinatedWordItem);
void HandleClassE(TranslationContext &context, int i, int clauseStart, std::int16_t &lastVerbItem);
// Narrows a participle to its adjective-like readings.
void NarrowClassEItem(TranslationContext &context, int i);
void HandleClassP(TranslationContext &context, int i, std::int16_t &lastVerbItem);
void HandleClassC(TranslationContext &context, int i, int lastVerbItem);
void HandleClassD(TranslationContext &context, int i, int clauseStart);
void HandleClassM(TranslationContext &context, int i, std::int16_t &coordinatedWordItem,
                  char &resolvedClass);
// A pronoun whose entry names an oblique form of its paradigm is a
// possessive ("her": "её"); before a noun, an adjective or a word that may
// be a noun (class x or y: "her work") it becomes the undeclined
// determiner, as "his" is ("с её матерью"). False when the item stays a
// pronoun.
bool MakePossessiveDeterminer(TranslationContext &context, int i);
void HandleReflexivePronoun(TranslationContext &context, int i);
void HandleNounClass7(TranslationContext &context, std::int16_t &i);
void HandleNounItem(TranslationContext &context, int i, int clauseStart);
void HandleParticleItem(TranslationContext &context, std::int16_t &i, std::int16_t &lastVerbItem);
// Shapes an 'f' item; the walk commits it afterwards.
void HandleClassF(TranslationContext &context, int i);
void CommaBeforeGRule(TranslationContext &context, int i, int clauseStart, char &resolvedClass);
void HandleClassS(TranslationContext &context, int i);
// Shapes the 'h' item after a 't'; the walk commits the 't' afterwards.
void ApplyClassTRule(TranslationContext &context, int i);

// The clause stage.
void PrepareClauseGroups(TranslationContext &context);
void BuildClauseGroups(TranslationContext &context, int clauseEnd);
// Transfers the clause and empties the clause counters at its end.
void TransferClause(TranslationContext &context, int clauseEnd, int clauseStart);
void FixCaseAfterPreposition(TranslationContext &context, int clauseStart, int clauseEnd);

} // namespace erxlat
