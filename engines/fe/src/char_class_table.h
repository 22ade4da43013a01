// The class of every byte of code page 850 as the French stages read it, the character tests
// built on it, and the chunk cutter's view of the code page.
#pragma once

#include "fe_context.h"

#include "tvframe/char_classes.h"
#include "tvframe/chunk_cutter.h"

#include <cstdint>

namespace fexlat {

// Every byte has exactly one of these values.
inline constexpr std::uint8_t kClassLowerAscii = 0x05;
inline constexpr std::uint8_t kClassUpperAscii = 0x0A;
inline constexpr std::uint8_t kClassLowerAccented = 0x01;
inline constexpr std::uint8_t kClassUpperAccented = 0x02;
inline constexpr std::uint8_t kClassDigit = 0x20;
inline constexpr std::uint8_t kClassControl = 0x10;
inline constexpr std::uint8_t kClassInnerPunctuation = 0x40;
inline constexpr std::uint8_t kClassSeparatingPunctuation = 0x80;
inline constexpr std::uint8_t kClassOther = 0x00;

// The bits the stages test.
inline constexpr std::uint8_t kAlphanumericBits = 0x2F;
inline constexpr std::uint8_t kLowerCaseBits = 0x05;
inline constexpr std::uint8_t kUpperCaseBits = 0x0A;

extern const tvframe::CharClassTable kCharClassTable;

// Punctuation: neither a letter, a digit, a control or frame character nor the blank.
int IsPunctuationChar(const TranslationContext &context, unsigned char c);
// Punctuation that is not inner punctuation (so the other symbols count too).
int IsSeparatingChar(const TranslationContext &context, unsigned char c);
// A letter, a digit or a control or frame character.
int IsWordChar(const TranslationContext &context, unsigned char c);

// The code page as the frame's chunk cutter reads French text.
const tvframe::CutterAlphabet &FrenchCutterAlphabet();

} // namespace fexlat
