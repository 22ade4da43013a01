// ALPHAKIT: characters of six languages - classes, case, sort order, keyboard
// layouts and conversion between UTF-16 and each language's Windows (ANSI)
// and DOS (OEM) code page.
//
// Languages are named by bits: 1 English, 2 Russian, 4 German, 8 French,
// 16 Italian, 32 Spanish (only the low 16 bits of a language argument count).
//   - language: the table of its lowest set bit (3 = English and Russian
//     selects English). A value with none of the six bits set uses the English
//     table.
//   - language set: a test succeeds when it succeeds for any language of the
//     set, tried from bit 1 up; an empty set never succeeds.
//   - language pair: low 16 bits one language, high 16 bits the other.
// Code pages: Russian uses Windows-1251 and DOS 866; the others Windows-1252
// and the system's DOS 850 (with œ Œ … ‡ € on 0xB3 0xB4 0xC1 0xC5 0xC8, and in
// the English table ™ ® on 0xB0 0xB1).
//
// Characters are passed as int; only the low 8 bits count. Character tests
// answer 1 or 0, mappings the mapped byte, comparisons -1, 0 or 1.
//
// Strings come in three forms:
//   - zero-terminated (str, src): the function reads up to the terminator;
//   - Buff (buf/src with len): exactly len characters, len taken as an
//     unsigned 16-bit count (65536 counts as 0), no terminator read;
//   - Buff2: the same with a 32-bit count.
// Only the functions whose comment says so write a terminator; the others
// write exactly the characters converted, and the caller terminates the
// result. dst may be src (each character is read before it is overwritten)
// and must hold as many characters as are converted, plus one where a
// terminator is written. A null string pointer makes a function read and
// write nothing: it returns its destination (or buffer) unchanged, a test or
// detection answers 0 and a comparison treats the string as empty.
//
// The library is ready as soon as it is loaded; all functions only read
// tables built at load and may run on any thread. Every entry is also reached
// through the ordinal table "TvOrdinalTable" (ordinal in brackets).
#pragma once

#include <cstdint>

extern "C" {

// ---- Character tests --------------------------------------------------------

// [1] 1 for the digits '0' to '9'; the language is ignored.
int IsNumeric(std::uint32_t language, int ch);
// [2] 1 when ch is a letter (Windows code page) of a language of the set.
int IsAnsiAlpha(std::uint32_t languages, int ch);
// [3] 1 when ch is a letter of a language of the set, or a digit; an empty
// set gives 0 even for a digit.
int IsAnsiAlphaNumeric(std::uint32_t languages, int ch);
// [4] 1 when ch is a capital letter of a language of the set.
int IsAnsiUpper(std::uint32_t languages, int ch);
// [5] 1 when ch is a small letter of a language of the set.
int IsAnsiLower(std::uint32_t languages, int ch);
// [6]-[9] The same tests on the DOS code page.
int IsOemAlpha(std::uint32_t languages, int ch);
int IsOemAlphaNumeric(std::uint32_t languages, int ch);
int IsOemUpper(std::uint32_t languages, int ch);
int IsOemLower(std::uint32_t languages, int ch);

// ---- Case -------------------------------------------------------------------
// The case maps of the five Western tables are the same and reach beyond each
// language's own letters (the English table lower-cases É too).

// [18]-[21] The small or capital letter of ch; a character without one is
// returned unchanged.
unsigned char AnsiToLower(std::uint32_t language, int ch);
unsigned char AnsiToUpper(std::uint32_t language, int ch);
unsigned char OemToLower(std::uint32_t language, int ch);
unsigned char OemToUpper(std::uint32_t language, int ch);

// [10] [11] [22] [23] In place up to the terminator; return str.
char *StrAnsiLower(std::uint32_t language, char *str);
char *StrAnsiUpper(std::uint32_t language, char *str);
char *StrOemLower(std::uint32_t language, char *str);
char *StrOemUpper(std::uint32_t language, char *str);
// [12] [13] [24] [25] In place over len characters; return buf.
char *StrAnsiLowerBuff(std::uint32_t language, char *buf, std::uint32_t len);
char *StrAnsiUpperBuff(std::uint32_t language, char *buf, std::uint32_t len);
char *StrOemLowerBuff(std::uint32_t language, char *buf, std::uint32_t len);
char *StrOemUpperBuff(std::uint32_t language, char *buf, std::uint32_t len);

// [39] [40] Reverses the case: a capital of a language of the set (language
// taken as a set) is lower-cased, anything else upper-cased, both with the
// table of the language. So with English, É (not an English letter) stays É.
unsigned char AnsiReverse(std::uint32_t language, int ch);
unsigned char OemReverse(std::uint32_t language, int ch);
// [41] [43] In place over len characters; return buf.
char *StrAnsiReverseBuff(std::uint32_t language, char *buf, std::uint32_t len);
char *StrOemReverseBuff(std::uint32_t language, char *buf, std::uint32_t len);
// [42] [44] In place over the string's length taken as a 16-bit count (a
// string of 65537 characters reverses only its first); return str.
char *StrAnsiReverse(std::uint32_t language, char *str);
char *StrOemReverse(std::uint32_t language, char *str);

// ---- Comparison by the language's sort order --------------------------------

// [30] [33] -1, 0 or 1 as a sorts before, with or after b.
int AnsiCompare(std::uint32_t language, int a, int b);
int OemCompare(std::uint32_t language, int a, int b);
// [31] [34] Compares len character pairs; the first unequal pair decides. Zero
// bytes compare like any other byte.
int StrAnsiCompareBuff(std::uint32_t language, const char *a, const char *b, std::uint32_t len);
int StrOemCompareBuff(std::uint32_t language, const char *a, const char *b, std::uint32_t len);
// [32] [35] Compares the common length (lengths taken as 16-bit counts); when
// that is equal the shorter string sorts first.
int StrAnsiCompare(std::uint32_t language, const char *a, const char *b);
int StrOemCompare(std::uint32_t language, const char *a, const char *b);

// ---- Windows and DOS code pages of one language -----------------------------
// A character the other code page lacks becomes a near equivalent ('"' for
// curly quotes, '-' for dashes, '+' for box corners, ...).

// [14] [15] Up to the terminator, then writes a terminator; return dst.
char *StrAnsiToOem(std::uint32_t language, const char *src, char *dst);
char *StrOemToAnsi(std::uint32_t language, const char *src, char *dst);
// [16] [17] len characters, no terminator; return dst.
char *StrAnsiToOemBuff(std::uint32_t language, const char *src, char *dst, std::uint32_t len);
char *StrOemToAnsiBuff(std::uint32_t language, const char *src, char *dst, std::uint32_t len);

// ---- Text of two languages --------------------------------------------------
// pair: low 16 bits one language, high 16 bits the other.

// [28] [29] Converts len characters run by run: each run of letters of
// either language goes through the table of the language with more letters
// in it (the low language on a tie), everything else through the English
// table. No terminator; return dst.
char *BiAnsiToOemBuff(std::uint32_t pair, const char *src, char *dst, std::uint32_t len);
char *BiOemToAnsiBuff(std::uint32_t pair, const char *src, char *dst, std::uint32_t len);
// [26] The same over the string (length taken as a 16-bit count), then a
// terminator after the converted characters; returns dst.
char *BiAnsiToOem(std::uint32_t pair, const char *src, char *dst);
// [27] The same from DOS to Windows, but writes NO terminator; returns dst.
char *BiOemToAnsi(std::uint32_t pair, const char *src, char *dst);

// Keyboard layouts pair Russian (2) with another language; a pair without
// Russian uses the English layout. Text typed with the wrong layout is mapped
// to what the same keys give on the other layout.

// [36] A Russian letter goes to the other layout's key, any other character
// to the Russian character of its key.
unsigned char AnsiChangeLayout(std::uint32_t pair, int ch);
// [37] Maps len characters, all the same way: to Russian when src (read up to
// its terminator, which it must have even beyond len) holds more letters of
// the other language than Russian ones, else to the other layout. No
// terminator; returns dst.
char *StrAnsiChangeLayoutBuff(std::uint32_t pair, const char *src, char *dst, std::uint32_t len);
// [38] The same over the string (16-bit length); no terminator; returns dst.
char *StrAnsiChangeLayout(std::uint32_t pair, const char *src, char *dst);

// [45] 1 when len characters hold more Russian letters than letters of the
// comparison language: English for 0, the language itself for a value with
// an empty high half, else the non-Russian member of the pair.
int IsAnsiRussianBuff(std::uint32_t language, const char *buf, std::uint32_t len);
// [46] The same over the string (16-bit length).
int IsAnsiRussian(std::uint32_t language, const char *str);

// ---- UTF-16 -------------------------------------------------------------------
// Windows-1251 for Russian, Windows-1252 for the others. The way back needs no
// language: one mapping serves both code pages.

// [47] The UTF-16 value of byte ch (note: character first). 0xFFFE for a
// language other than exactly 1, 2, 4, 8, 16 or 32, and for a byte without a
// character (Windows-1252 0x81 0x8D 0x8E 0x8F 0x90 0x9D 0x9E, Windows-1251 0x88
// 0x98).
char16_t AnsiToUnicode(int ch, std::uint32_t language);
// [48] The byte of UTF-16 value u (low 16 bits); 127 when neither code page
// has it. U+00A0 to U+00FF give their own value even for Russian text.
unsigned char UnicodeToAnsi(std::uint32_t u);
// [49] Up to the terminator; writes NO terminator; returns dst.
char16_t *StrAnsiToUnicode(std::uint32_t language, const char *src, char16_t *dst);
// [50] [53] len characters (16-bit, 32-bit count); no terminator; return dst.
char16_t *StrAnsiToUnicodeBuff(std::uint32_t language, const char *src, char16_t *dst,
                               std::uint32_t len);
char16_t *StrAnsiToUnicodeBuff2(std::uint32_t language, const char *src, char16_t *dst,
                                std::uint32_t len);
// [51] Up to the zero unit; writes no terminator, except one zero byte when
// src is empty; returns dst.
char *StrUnicodeToAnsi(const char16_t *src, char *dst);
// [52] [54] len units (16-bit, 32-bit count); no terminator, except one zero
// byte at dst[0] when the count is 0; return dst.
char *StrUnicodeToAnsiBuff(const char16_t *src, char *dst, std::uint32_t len);
char *StrUnicodeToAnsiBuff2(const char16_t *src, char *dst, std::uint32_t len);

} // extern "C"
