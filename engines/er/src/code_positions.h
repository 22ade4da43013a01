// The CodeString positions the engine reads and writes, by what they hold.
// A CodeString is kCodeLength characters: the word-class letter first, then
// feature characters at fixed positions whose meaning depends on the class.
// Positions that a class uses for its own features are named after the
// feature the engine reads there.
#pragma once

#include "rupair_names.h"

namespace erxlat {

// The word-class letter ('n' noun, 'v' verb, 'a' adjective, 't' particle
// "to", '0' fixed text, punctuation as itself, kOutsideMark for control
// characters).
inline constexpr int kCodeClass = 0;
// The first feature of the class; '0' after the class letter '0' marks a
// plain fixed text, which the output writes without a case mark.
inline constexpr int kCodeFeature = 1;
// Of a phrase: how it competes with a longer phrase ('r': a longer phrase
// beginning at a later word wins; ';': only after a comma).
inline constexpr int kCodePhraseRule = 2;
// Of a verb in the dictionary: '9' for a past form, '8' when it took the
// English -s; the verb rules write 'p' here for a past group, which makes the
// default form of its verb the past. Of a noun: 'm' plural (the suffix analysis
// gives a plural noun 'm'), 's' a noun without a plural ending, 'e' a noun
// or amount whose number agrees with a numeral.
inline constexpr int kCodeNumber = 3;
// Of a noun: 's' for the possessive; of a phrase of class 'p':
// kRefusedPhraseMark when the phrase gives way to an overlapping one. Of a
// numeral ('h'): its agreement character, the last character of its integer
// part ('5' for endings 11 to 14, '%' for a percentage).
inline constexpr int kCodePossessive = 4;
// Of a noun: 'v' when a following A, I or i belongs to it (a name such as
// "vitamin A"); 'm' with class 'n' marks an abbreviation whose period may
// end a sentence. Read through GetNounCode5.
inline constexpr int kCodeNounFeature5 = 5;
// Of an adjective: the degree, 'a' positive, 'c' comparative, 's' superlative.
inline constexpr int kCodeDegree = 8;
// Combined homograph codes ('y', 'x', 'z', 'g'; '0' with a sub-letter) hold
// a second reading's features this many positions further on; position 15
// is that reading's number ('m' plural).
inline constexpr int kCodeSecondReading = 12;
inline constexpr int kCodeSecondNumber = kCodeNumber + kCodeSecondReading;
// The second class letter: '-' or '/' in compounds, 'N' for a word no stage
// resolved, the class letter again for punctuation.
inline constexpr int kCodeSecondClass = 27;
// The quote or bracket the output puts around the word.
inline constexpr int kCodeQuote = 28;
// The case mark: ' ' none, 'L' initial capital, 'C' capitals (and the
// output's other marks, kNoCapitalMark among them).
inline constexpr int kCodeCaseMark = 29;
static_assert(kCodeCaseMark < kCodeLength);

// Code characters with a fixed meaning.
inline constexpr unsigned char kOutsideMark = 0xE9;       // control and pseudo-graphic characters
inline constexpr unsigned char kNoCapitalMark = 0xEB;     // the word never starts with a capital
inline constexpr unsigned char kRefusedPhraseMark = 0xA4; // see kCodePossessive

} // namespace erxlat
