// The small decisions of the clause network: which case a governor requires
// of the next noun, which case a government code stands for, the case and
// gender a noun group ends up with, and the English preposition of a case.
#pragma once

#include "synthesis_context.h"

#include <array>
#include <cstdint>

namespace regenmod {

// The case letter that the context's case governor requires of an item
// whose own case letter is caseLetter.
char ResolveGovernedCase(const SynthesisContext &context, char caseLetter);

// The case digit that government code x (code position 6) stands for in an
// item of class classLetter, or x itself.
char GovernedCaseOf(char x, char classLetter);

// Combines governor g with an item's case letter c and gender letter n.
// caseLetter is read as the current case and written; failure is set to 1
// when the letters cannot be combined.
void ResolveCaseAndGender(SynthesisContext &context, char g, char c, char n, char &caseLetter,
                          char &gender, std::int16_t &failure);

// The English preposition of a case digit under a government letter, into
// text (NUL-terminated, possibly empty).
void PrepositionForCase(char caseDigit, char letter, ClauseText &text);

// Chooses the preposition of a participle phrase's noun at item p into
// pendingPreposition, by the context's governor letter.
void PrepositionForPhrase(SynthesisContext &context, std::int16_t p, std::int16_t phraseHeadItem,
                          ClauseText &pendingPreposition);

// Makes the noun of the item plural: code positions 3 and 11 and the form
// codes of its leading noun readings.
void MakeItemPlural(SynthesisContext &context, std::int16_t item);

// Code position pos (0..29) of work-area slot k; a blank for a slot outside
// 0..250 or without a work area.
char SlotCodeAt(const SynthesisContext &context, int k, int pos);
// Sets code position pos of slot k; nothing for a slot outside 0..250.
void SetSlotCodeAt(SynthesisContext &context, int k, int pos, char value);

} // namespace regenmod
