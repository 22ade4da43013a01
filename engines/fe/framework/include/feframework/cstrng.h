// The 8-bit string class of the French pair's utility library. It holds engine text in the
// engine's DOS code page; its case and letter functions know code page 850 (mode 0) and
// code page 866 (mode 1). Nothing is thrown: a failing operation writes a report line (when
// reports are switched on) and gives a neutral result, and the string stays usable.
//
// Positions are 1-based. A block for n characters has the smallest multiple of 32 above n
// bytes; an empty string has 32.
#pragma once

#include <cstdint>

namespace feframework {

template <typename T> class CDynamicArray;

class CStrng {
public:
    CStrng();
    CStrng(const CStrng &other); // the other's text and capacity
    CStrng(CStrng &&other) noexcept;
    CStrng &operator=(const CStrng &other); // Assign
    CStrng &operator=(CStrng &&other) noexcept;
    ~CStrng();

    static CStrng FromText(const char *text);
    static CStrng FromCopy(const CStrng &other);
    // 0-based start; min(count, length - start) characters when start is inside the text,
    // else empty. The capacity follows the whole text's length.
    static CStrng FromSubstring(const char *text, int start, int count);
    static CStrng FromInt(int value);
    // Upper-case hexadecimal with at least `digits` digits.
    static CStrng FromHex(unsigned value, int digits);
    static CStrng Concat(const CStrng &a, const CStrng &b);
    // The empty string that accessors give for a bad index.
    static const CStrng &Empty();

    const char *Text() const { return text_ != nullptr ? text_ : ""; }
    int Length() const { return length_; }
    int Capacity() const { return capacity_; }
    int Flag() const { return flag_; }
    void SetFlag(int value) { flag_ = value; }

    // The block is replaced only when it is too small for the other's text.
    void Assign(const CStrng &other);
    void AssignText(const char *text);
    void Append(const CStrng &other);
    void AppendText(const char *text);
    // The NUL character is not appended.
    void AppendChar(char c);
    // The string becomes the printf-style result.
    void Format(const char *format, ...) __attribute__((format(printf, 2, 3)));
    // A block by the capacity rule when at least 33 bytes are spare.
    void Compact();

    // Character i. Outside 1..length: a report, and the first character (for an empty string
    // a scratch character, so that the terminator is never written).
    char &CharAt(int i);
    char CharValue(int i) const;
    // Character i from the end (1 = the last).
    char CharFromEnd(int i) const;
    // Keeps the first i - 1 characters (1 <= i <= length + 1).
    void CutAt(int i);
    // Removes the first n characters (1 <= n <= length).
    void DeleteLeft(int n);
    // Removes n characters from i; past the end, cuts at i.
    void Delete(int i, int n);
    // n characters from i (the tail when they run past the end); empty with a report when i
    // is outside the text.
    CStrng Mid(int i, int n) const;
    // From i to the end; empty (no report) outside the text.
    CStrng Tail(int i) const;
    // The first n characters; empty when n <= 0 or n > length.
    CStrng Left(int n) const;
    // Inserts before character i; i = length + 1 appends.
    void Insert(int i, const CStrng &other);
    void Reverse();
    // Removes characters of value 32 or less at both ends.
    void Trim();
    void MakeUpper(int mode);
    void MakeLower(int mode);

    // 1-based position of the first occurrence; 0 when absent or for an empty other.
    int Find(const CStrng &other) const;
    int StartsWith(const CStrng &other) const;
    int EndsWith(const CStrng &other) const;
    // Up to the first occurrence of text; the whole string when absent.
    CStrng BeforeFirst(const char *text) const;
    // After the first occurrence of needle in haystack; empty when absent.
    static CStrng AfterFirst(const CStrng &haystack, const char *needle);

    bool Equals(const CStrng &other) const;
    bool EqualsText(const char *text) const;
    friend bool operator==(const CStrng &a, const CStrng &b) { return a.Equals(b); }
    friend bool operator==(const CStrng &a, const char *b) { return a.EqualsText(b); }
    friend bool operator==(const char *a, const CStrng &b) { return b.EqualsText(a); }
    // Unsigned bytes over the shorter length only (a string and its prefix are neither
    // greater nor less); with an empty side, the lengths.
    friend bool operator<(const CStrng &a, const CStrng &b) { return Order(a, b) < 0; }
    friend bool operator>(const CStrng &a, const CStrng &b) { return Order(a, b) > 0; }
    friend bool operator<=(const CStrng &a, const CStrng &b) { return Order(a, b) <= 0; }
    friend bool operator>=(const CStrng &a, const CStrng &b) { return Order(a, b) >= 0; }

    // Base 16 after "0x" or "0X", else base 10; characters left over are reported.
    int ToInt() const;
    // The same without a report: error 1 (result 0) when empty or with characters left over.
    int ToIntWithError(int &error) const;
    // The length as 4 little-endian bytes, then the characters; 0 when size < length + 4.
    int Serialize(std::uint8_t *buffer, int size) const;
    // Bytes read, 0 when the record is short or its length is refused.
    int Deserialize(const std::uint8_t *buffer, int size);
    int SerializedSize() const { return length_ + 4; }

private:
    static int Order(const CStrng &a, const CStrng &b);
    // A block for at least n characters holding the current text; false without memory.
    bool Reserve(int n);
    void SetText(const char *text, int n);

    char *text_ = nullptr;
    int capacity_ = 0;
    int length_ = 0;
    int flag_ = 1;
    char scratch_ = 0;
};

// Case and letter functions of code page 850 (mode 0) and 866 (mode 1).
unsigned char CharToUpper(unsigned char c, int mode);
unsigned char CharToLower(unsigned char c, int mode);
// Code page 850 letters to their base letter.
unsigned char CharStripAccent(unsigned char c);
int IsCharInString(char c, const char *text);
int IsUpperChar(unsigned char c, int mode);
int IsLowerChar(unsigned char c, int mode);
int IsConsonant(unsigned char c, int mode);
int IsVowel(unsigned char c, int mode);
int IsLetterOf850(unsigned char c);
int IsLetterOf866(unsigned char c);
// 3 a letter of both code pages, 1 only of 850, 2 only of 866, 4 of neither.
int LetterClass(unsigned char c);

// Splitting into an array (emptied first). With a blank separator, blanks, tabs and line
// ends end a word and "-" is a word of its own; with any other, the text is cut at each
// separator and empty pieces are left out.
void SplitWords(const char *text, CDynamicArray<CStrng> &array, char separator);
// Trimmed pieces, each ending with the first character of the set it holds.
void SplitAtCharacters(const char *text, CDynamicArray<CStrng> &array, const char *separators);
// Runs of one letter class.
void SplitByLetterClass(const char *text, CDynamicArray<CStrng> &array);

// The report line " (CStrng) line N: message" appended to "str_err.log" while reports are on;
// they are off unless a caller turns them on.
void CStrngReportError(int line, const char *format, ...) __attribute__((format(printf, 2, 3)));
void SetCStrngReports(bool on);

} // namespace feframework
