// The CodeString positions the engine reads and writes, by what they hold.
// A CodeString is kCodeLength characters: the word-class letter first, then
// feature characters at fixed positions whose meaning depends on the class.
// Positions that a class uses for its own features are named after the
// feature the engine reads there.
#pragma once

#include "sentence_item.h"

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
// Of a verb: 'p' for a plural subject, which decides its default form.
inline constexpr int kCodeNumber = 3;
// Of a noun: 's' for the possessive; of a phrase of class 'p':
// kRefusedPhraseMark when the phrase gives way to an overlapping one.
inline constexpr int kCodePossessive = 4;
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
