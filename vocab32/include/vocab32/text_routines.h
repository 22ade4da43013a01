// Routines for 8-bit text, code page 866 letters and UTF-16 to OEM moves.
//
// A maximum counts characters without the terminator (the target holds one
// byte more); positions are 1-based, 0 meaning not found.
#pragma once

#include <cstdint>

namespace vocab32 {

// The language that the UTF-16 conversions pass to ALPHAKIT: VOCAB32 uses the
// English tables; the French engines pass kFrenchTextLanguage.
inline constexpr std::uint32_t kTextLanguage = 1;
inline constexpr std::uint32_t kFrenchTextLanguage = 8;
// The work buffer of ConcatStringsMax.
inline constexpr int kConcatBufferSize = 256;

void CopySubstring(const char *src, std::int16_t start, std::int16_t count, char *dst,
                   std::int16_t max);
void CopyStringMax(const char *src, char *dst, std::int16_t max);
void ConcatStringsMax(const char *first, const char *second, char *dst, std::int16_t max);
std::int16_t CharPos(int c, const char *str);
const char *FindLastChar(const char *str, int c);
char *FillString(char *str, int c);
void PrefixedToZeroTerminated(unsigned char *buf);
void ZeroTerminatedToPrefixed(unsigned char *buf);
int CompareAsciiNoCase(const char *a, const char *b);

unsigned char UpperCaseCp866(unsigned char c);
unsigned char LowerCaseCp866(unsigned char c);
int IsApostrophe(unsigned char c);
int IsLetterS(unsigned char c);
int IsVariantSeparator(unsigned char c);
// The letter-class bits of a code page 866 byte: 1 small Latin, 2 capital
// Latin, 4 small Cyrillic, 8 capital Cyrillic.
unsigned char Cp866Class(unsigned char c);

char *CopyWideAsOem(char *dst, const char16_t *wide, std::uint32_t language = kTextLanguage);
char *WideToOem(const char16_t *wide, char *dst, std::uint32_t language = kTextLanguage);
const char *FindWideSubstring(const char *text, const char16_t *needle,
                              std::uint32_t language = kTextLanguage);
int CompareOemNoCaseN(const char *a, const char *b, int n, std::uint32_t language = kTextLanguage);
// Searches c in the OEM form of the text; when found, the UTF-16 form of the
// OEM tail from c on is written over the start of the text (no terminator)
// and the text is returned; null when c is absent.
char16_t *FindCharInWide(char16_t *wide, char c, std::uint32_t language = kTextLanguage);

} // namespace vocab32
