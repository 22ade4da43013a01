/*
 * Sorts the bytes of code page 850 into classes at compile time and answers the character tests of
 * the French stages from the result. One list of byte ranges feeds both the lookup table, which
 * the three tests read with bit masks, and the chunk cutter's alphabet, so a change of range
 * reaches tests and cutter alike. The tests take a context but do not use it.
 */
#include "char_class_table.h"

#include "feframework/char_classes.h"

namespace fexlat {

namespace {

using feframework::ClassRange;

// The bytes of each class; every byte not named is of class 0 (the blank, other symbols).
constexpr ClassRange kClassRanges[] = {
    {0x61, 0x7A, kClassLowerAscii},
    {0x41, 0x5A, kClassUpperAscii},
    {0x81, 0x85, kClassLowerAccented},
    {0x87, 0x8C, kClassLowerAccented},
    {0x91, 0x91, kClassLowerAccented},
    {0x93, 0x93, kClassLowerAccented},
    {0x96, 0x97, kClassLowerAccented},
    {0xA0, 0xA0, kClassLowerAccented},
    {0xB3, 0xB3, kClassLowerAccented},
    {0x80, 0x80, kClassUpperAccented},
    {0x8E, 0x8E, kClassUpperAccented},
    {0x90, 0x90, kClassUpperAccented},
    {0x92, 0x92, kClassUpperAccented},
    {0x9A, 0x9A, kClassUpperAccented},
    {0xB4, 0xB4, kClassUpperAccented},
    {0xB6, 0xB7, kClassUpperAccented},
    {0xD2, 0xD4, kClassUpperAccented},
    {0xD7, 0xD8, kClassUpperAccented},
    {0xE2, 0xE2, kClassUpperAccented},
    {0xEA, 0xEB, kClassUpperAccented},
    {0x24, 0x24, kClassDigit},
    {0x30, 0x39, kClassDigit},
    {0x9C, 0x9C, kClassDigit},
    {0xC8, 0xC8, kClassDigit},
    {0x00, 0x1F, kClassControl},
    {0xB0, 0xB1, kClassControl},
    {0xB5, 0xB5, kClassControl},
    {0xB8, 0xC1, kClassControl},
    {0xC5, 0xC5, kClassControl},
    {0xC7, 0xC7, kClassControl},
    {0xC9, 0xD1, kClassControl},
    {0xD5, 0xD6, kClassControl},
    {0xD9, 0xDF, kClassControl},
    {0xFA, 0xFB, kClassControl},
    {0xFF, 0xFF, kClassControl},
    {0x27, 0x27, kClassInnerPunctuation},
    {0x2A, 0x2A, kClassInnerPunctuation},
    {0x2D, 0x2F, kClassInnerPunctuation},
    {0x3A, 0x3A, kClassInnerPunctuation},
    {0x5C, 0x5C, kClassInnerPunctuation},
    {0xC2, 0xC2, kClassInnerPunctuation},
    {0xC6, 0xC6, kClassInnerPunctuation},
    {0x21, 0x22, kClassSeparatingPunctuation},
    {0x28, 0x29, kClassSeparatingPunctuation},
    {0x2C, 0x2C, kClassSeparatingPunctuation},
    {0x3B, 0x3C, kClassSeparatingPunctuation},
    {0x3E, 0x3F, kClassSeparatingPunctuation},
    {0x5B, 0x5B, kClassSeparatingPunctuation},
    {0x5D, 0x5D, kClassSeparatingPunctuation},
    {0x7B, 0x7B, kClassSeparatingPunctuation},
    {0x7D, 0x7D, kClassSeparatingPunctuation},
    {0xAE, 0xAF, kClassSeparatingPunctuation},
    {0xC3, 0xC4, kClassSeparatingPunctuation},
};

consteval tvframe::CharClassTable BuildClassTable() {
    return feframework::ClassTableOf(kClassRanges);
}

// The blank shares class 0 with the unnamed symbols, so the table cannot tell them apart and it
// has to be excluded by value.
constexpr unsigned char kBlank = ' ';
// French has no possessive 's'.
constexpr tvframe::CutterAlphabet kFrenchCutterAlphabet =
    feframework::CodePage850CutterAlphabet(BuildClassTable(), false);

// The mask is 0x2F | 0x10 = 0x3F. '%' (0x25) is in no range, so its class 0 passes as punctuation;
// '$' (0x24) has the digit class 0x20 and does not.
bool IsPunctuation(unsigned char c) {
    return c != kBlank && (kCharClassTable[c] & (kAlphanumericBits | kClassControl)) == 0;
}

} // namespace

// Constant-initialised, so code that runs during static initialisation already finds it filled.
constinit const tvframe::CharClassTable kCharClassTable = BuildClassTable();

int IsPunctuationChar(const TranslationContext &, unsigned char c) {
    return IsPunctuation(c) ? 1 : 0;
}

// '-' (class 0x40) gives 0, ',' (class 0x80) gives 1, and '%' (class 0) gives 1 as well.
int IsSeparatingChar(const TranslationContext &, unsigned char c) {
    return IsPunctuation(c) && (kCharClassTable[c] & kClassInnerPunctuation) == 0 ? 1 : 0;
}

// The same mask as in IsPunctuation: a byte other than the blank is either a word character or
// punctuation, and the blank is neither.
int IsWordChar(const TranslationContext &, unsigned char c) {
    return (kCharClassTable[c] & (kAlphanumericBits | kClassControl)) != 0 ? 1 : 0;
}

const tvframe::CutterAlphabet &FrenchCutterAlphabet() {
    return kFrenchCutterAlphabet;
}

} // namespace fexlat
