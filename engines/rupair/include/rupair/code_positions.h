// The CodeString positions that the rules of the Russian pair read and write, by what they
// hold. A CodeString is kCodeLength characters: the word-class letter first, then feature
// characters at fixed positions whose meaning depends on the class. Positions that a class
// uses for its own features are named after the feature the engine reads there. ERXLAT32,
// REXLAT32 and REGENMOD read the same record, so the positions they share have one name.
#pragma once

#include "rupair/sentence_item.h"

#include "platform/oem_literal.h"

namespace rupair {

// The word-class letter ('n' noun, 'v' verb, 'a' adjective, 't' particle "to", '0' fixed
// text, punctuation as itself, kOutsideMark for control characters). In the
// Russian-English engine it is the class letter of the first reading.
inline constexpr int kCodeClass = 0;
// The first feature of the class (the sub-letter); '0' after the class letter '0' marks a
// plain fixed text, which the output writes without a case mark.
inline constexpr int kCodeFeature = 1;
// The second class letter: '-' or '/' in compounds, 'N' for a word no stage resolved, the
// class letter again for punctuation. In the Russian-English engine and the synthesis
// module the same position is the class character of the word by its Russian form, which
// fixes where the feature block of each of its readings starts.
inline constexpr int kCodeSecondClass = 27;
inline constexpr int kCodeClassCharacter = kCodeSecondClass;
// The quote or bracket the output puts around the word.
inline constexpr int kCodeQuote = 28;
// The case mark: ' ' none, 'L' initial capital, 'C' capitals (and the output's other marks,
// kNoCapitalMark among them). It belongs to no feature block.
inline constexpr int kCodeCaseMark = 29;
static_assert(kCodeCaseMark < kCodeLength);

// English-Russian reading layout.
//
// Of a phrase: how it competes with a longer phrase ('r': a longer phrase beginning at a
// later word wins; ';': only after a comma).
inline constexpr int kCodePhraseRule = 2;
// Of a verb in the dictionary: '9' for a past form, '8' when it took the English -s; the
// verb rules write 'p' here for a past group, which makes the default form of its verb the
// past. Of a noun: 'm' plural (the suffix analysis gives a plural noun 'm'), 's' a noun
// without a plural ending, 'e' a noun or amount whose number agrees with a numeral.
inline constexpr int kCodeNumber = 3;
// Of a noun: 's' for the possessive; of a phrase of class 'p': kRefusedPhraseMark when the
// phrase gives way to an overlapping one. Of a numeral ('h'): its agreement character, the
// last character of its integer part ('5' for endings 11 to 14, '%' for a percentage).
inline constexpr int kCodePossessive = 4;
// Of a noun: 'v' when a following A, I or i belongs to it (a name such as "vitamin A"); 'm'
// with class 'n' marks an abbreviation whose period may end a sentence. Read through
// GetNounCode5.
inline constexpr int kCodeNounFeature5 = 5;
// Of an adjective: the degree, 'a' positive, 'c' comparative, 's' superlative.
inline constexpr int kCodeDegree = 8;
// Combined homograph codes ('y', 'x', 'z', 'g'; '0' with a sub-letter) hold a second
// reading's features this many positions further on; position 15 is that reading's number
// ('m' plural).
inline constexpr int kCodeSecondReading = 12;
inline constexpr int kCodeSecondNumber = kCodeNumber + kCodeSecondReading;

// Russian-English feature blocks: a word whose class character stands for several readings
// holds the features of each reading side by side; the block of a reading starts at one of
// these positions, fixed by the class character, and its first byte is that reading's own
// class letter.
inline constexpr int kFeatureBlock7 = 7;
inline constexpr int kFeatureBlock8 = 8;
inline constexpr int kFeatureBlock11 = 11;
inline constexpr int kFeatureBlock15 = 15;

// The synthesis module keeps codes of 31 bytes: byte 0 holds the length 30, and position p
// of the CodeString is byte p + 1.
constexpr int SlotByte(int position) {
    return position + 1;
}

// Code characters with a fixed meaning.
inline constexpr unsigned char kOutsideMark =
    platform::oem866("щ")[0]; // control and pseudo-graphic characters
inline constexpr unsigned char kNoCapitalMark =
    platform::oem866("ы")[0]; // the word never starts with a capital
inline constexpr unsigned char kRefusedPhraseMark = platform::oem866("д")[0]; // see kCodePossessive

} // namespace rupair
