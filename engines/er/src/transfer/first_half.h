// Operations of the first half of the clause transfer (agreement lookups,
// government marks, preposition texts) that the rules of this folder call.
// Until that half is built they live in first_half_stub.cpp.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Form code f mapped to the form of agreement digit c and case slot s
// (1..12) in f's block; f + o (+1 for o >= 4 with another digit) otherwise.
std::int16_t MapFormCodeByAgreement(TranslationContext &context, int f, char c, int s, int o);
// Agreement letter, digit and form code of the item's first noun part.
void GetNounAgreementInfo(TranslationContext &context, int item, char &letter, char &digit,
                          std::int16_t &form);
// Agreement digit (position 10) and the letter it stands for.
void GetAgreementFromCode(TranslationContext &context, int item, char &letter, char &digit);
// base + 1 for 'g', base for 'm', base + 2 for any other letter.
int LetterFormOffset(char letter, int base);
// The government code that asks for the rendering of the preposition of
// group g; may copy agreement letters of the object's neighbours into it.
void GetGovernmentMark(TranslationContext &context, int g, char *code, char &mark);
// 1 when c belongs to the set of verb government codes of a preposition code.
int IsCodeInModeSet(TranslationContext &context, char mode, char c);
// Gives the preposition of group g the text and case letter, and a repeated
// preposition of the same code after a comma or conjunction the same; clears
// the preposition code and code[14]. Answers '0'.
char SetPrepositionText(TranslationContext &context, int g, char *code, char letter,
                        const char *word);
// Keeps the 'r' (else the 'z', made reflexive) group of the verb of group g
// and empties the item of group h.
void KeepRMarkedVariant(TranslationContext &context, int g, int h);

} // namespace erxlat
