// The character level of the lexical stage: ClassifyToken cuts the next token out of the
// chunk text and gives it a kind, ClassifyCasing lowers a word for lookup and remembers how
// it was capitalised, and the one-character tests and case mappings of code page 850.
#pragma once

#include "frame/ef_context.h"

#include "feframework/hex_codes.h"

#include <cstddef>
#include <cstdint>

namespace efxlat {

// Token kinds.
inline constexpr char kKindCut = '0';
inline constexpr char kKindGraphic = 'G';
inline constexpr char kKindPunctuation = 'Z';
inline constexpr char kKindDigits = 'H';
inline constexpr char kKindMixed = 'N';
inline constexpr char kKindWord = 'W';
// The longest token: the 40th character begins the next one.
inline constexpr int kTokenCapacity = 40;
// Capital marks.
inline constexpr char kMarkNone = ' ';
inline constexpr char kMarkInitial = 'L';
inline constexpr char kMarkCapitals = 'C';

// Cuts the token that begins at *position (not a blank) into token (40 bytes and a zero),
// sets its kind and 16-bit length, and leaves *position on the first character after it. A
// token of 40 characters is cut behind its 39th by a blank put into the text (the chunk
// grows by one; when the sentence buffer is full the token is cut without one); the length
// then counts the character pushed on, one more than the token holds.
void ClassifyToken(TranslationContext &context, char (&token)[kTokenCapacity + 1], char *kind,
                   std::int16_t *length, std::int16_t *position);
// Lowers the ASCII capitals among the first length characters of the text in place: mark
// 'L' for a capital first letter, 'C' for capital first two letters (a two-capital word with
// a hyphen counts as 'L'), else a blank. The answer is set to 0.
void ClassifyCasing(TranslationContext &context, char *text, std::int16_t length,
                    std::int16_t *answer, char *mark);
unsigned char ToUpperOem(const TranslationContext &context, unsigned char c);
unsigned char ToLowerOem(const TranslationContext &context, unsigned char c);
int IsLetterS(const TranslationContext &context, unsigned char c);
inline int IsLetterSAlias(const TranslationContext &context, unsigned char c) {
    return IsLetterS(context, c);
}
int IsLetterAOrI(const TranslationContext &context, unsigned char c);
// The hex form of a 16-bit text, "AZ00" and four hexadecimal digits a value, and back; the
// answers of the shared hex codes (1, or 0 with nothing usable written).
inline int EncodeWideAsHex(const std::uint16_t *values, std::size_t count, char16_t *out,
                           std::size_t capacity) {
    return feframework::EncodeHexCodes(values, count, out, capacity);
}
inline int DecodeHexAsWide(const char16_t *text, std::size_t length, char16_t *out,
                           std::size_t capacity) {
    return feframework::DecodeHexCodes(text, length, out, capacity);
}
// 1 for the apostrophe 0x27 and the code page's second apostrophe 0xC2.
int IsApostrophe(const TranslationContext &context, unsigned char c);

} // namespace efxlat
