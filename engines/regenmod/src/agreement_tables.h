// The agreement of a required case and preposition letter with the letters
// an item's code carries: the module's own constant tables and the tests over
// them. Letters above 0x7F are code-page-866 letters.
#pragma once

namespace regenmod {

// Required case x and preposition letter p against item case y and letter z;
// startRow (1..6) is the first row of the grouped-case search.
int CodeLettersAgree(char x, char p, char y, char z, int startRow);
int PrepositionCaseAgree(char x, char p, char y, char z);
int GroupCaseAgree(char group, char x, char y, char z);
int CaseLettersCompatible(char a, char b, int startRow);
int PrepositionLettersAgree(char c, char p, char q);
// 1 when some case row holds both letters (not 'v' against a genitive form).
int ShareCaseRow(char a, char b);

} // namespace regenmod
