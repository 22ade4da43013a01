// The agreement of Russian words: the letter and digit of a noun from the
// FLEX noun table or from code positions 9 and 10 of a group, the features
// a subject gives its verb, and the form code that fits a letter, digit and
// case slot. None of them keeps state.
#pragma once

#include <array>
#include <cstdint>

namespace erxlat {

struct TranslationContext;

// Form index by agreement digit '1'..'6' (rows) and case slot 1..12.
inline constexpr std::array<std::array<std::int16_t, 12>, 6> kFormSlotTable = {{
    {1, 2, 3, 4, 6, 7, 20, 21, 22, 23, 25, 26},
    {0, 0, 0, 0, 0, 0, 20, 21, 22, 23, 25, 26},
    {1, 2, 3, 5, 6, 7, 20, 21, 22, 24, 25, 26},
    {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26},
    {8, 9, 10, 11, 12, 13, 20, 21, 22, 23, 25, 26},
    {8, 9, 10, 11, 12, 13, 20, 21, 22, 24, 25, 26},
}};

// Form code f mapped to the form of agreement digit c and case slot s
// (1..12) in f's block; f + o (+1 for o >= 4 with another digit) otherwise.
std::int16_t MapFormCodeByAgreement(TranslationContext &context, int f, char c, int s, int o);
// Agreement letter, digit and form code of the item's first noun part.
void GetNounAgreementInfo(TranslationContext &context, int item, char &letter, char &digit,
                          std::int16_t &form);
// Person, number, agreement letter, kind, digit and form code that the item
// gives a word agreeing with it; kind and form code stay untouched where the
// item's class sets none.
void GetAgreementFeatures(TranslationContext &context, int item, char &person, char &number,
                          char &letter, char &kind, char &digit, std::int16_t &form);
// Agreement digit (position 10) and the letter it stands for.
void GetAgreementFromCode(TranslationContext &context, int item, char &letter, char &digit);
// base + 1 for 'g', base for 'm', base + 2 for any other letter.
int LetterFormOffset(char letter, int base);

} // namespace erxlat
