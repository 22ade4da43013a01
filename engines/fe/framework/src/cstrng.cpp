/*
 * Keeps text in an owned, zero-terminated heap block together with its length and capacity, and
 * builds cutting, searching, formatting, number conversion and splitting on top of that. Text that
 * grows goes through Reserve, which swaps in a larger block and so invalidates earlier pointers
 * into the text. Indexing methods count positions from 1, which leaves 0 free to mean "not found",
 * while FromSubstring starts at 0. Failed allocations and bad indexes are reported through
 * CStrngReportError rather than thrown. The character functions near the end take a mode, 0 for
 * code page 850 and 1 for 866, and the class-based splitter rests on them.
 */
#include "feframework/cstrng.h"

#include "feframework/dynamic_array.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace feframework {

namespace {

// The smallest multiple of 32 above n.
int BlockFor(int n) {
    // Strictly above n, so the terminating zero fits: 31 gives 32, but 32 gives 64.
    return (n / 32 + 1) * 32;
}

int TextLength(const char *text) {
    if (text == nullptr)
        return 0;
    const std::size_t n = std::strlen(text);
    // The cap leaves room for BlockFor to round up without overflowing an int.
    return n > static_cast<std::size_t>(INT_MAX - 64) ? INT_MAX - 64 : static_cast<int>(n);
}

// Lower and upper case letter pairs of code page 850 beyond ASCII.
constexpr std::array<std::pair<unsigned char, unsigned char>, 27> kCase850 = {{
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F},
    {0x87, 0x80}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7},
    {0x8D, 0xDE}, {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA}, {0x97, 0xEB},
    {0x98, 'Y'},  {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0}, {0xA3, 0xE9}, {0xA4, 0xA5},
    {0xC6, 0xC7}, {0xE4, 0xE5}, {0xEC, 0xED},
}};

} // namespace

// Starts with a 32-byte block. If that allocation fails, text_ stays null and the length 0, a
// state the other methods have to cope with.
CStrng::CStrng() {
    Reserve(0);
}

CStrng::CStrng(const CStrng &other) {
    // Takes over the capacity of the source and not just its length, so spare room is copied too;
    // a source without a block gets the minimum of 32.
    text_ = new (
        std::nothrow) char[static_cast<std::size_t>(other.capacity_ > 0 ? other.capacity_ : 32)];
    if (text_ == nullptr) {
        CStrngReportError(__LINE__, "Out of memory");
        return;
    }
    capacity_ = other.capacity_ > 0 ? other.capacity_ : 32;
    length_ = other.length_;
    std::memcpy(text_, other.Text(), static_cast<std::size_t>(length_) + 1);
}

// The source is left with no block, capacity 0 and length 0. It can still be assigned to, because
// Reserve allocates whenever text_ is null.
CStrng::CStrng(CStrng &&other) noexcept
    : text_(std::exchange(other.text_, nullptr)), capacity_(std::exchange(other.capacity_, 0)),
      length_(std::exchange(other.length_, 0)), flag_(other.flag_) {}

CStrng &CStrng::operator=(const CStrng &other) {
    Assign(other);
    return *this;
}

CStrng &CStrng::operator=(CStrng &&other) noexcept {
    // Without this test a self-move would free the block and then go on using it.
    if (this != &other) {
        delete[] text_;
        text_ = std::exchange(other.text_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

CStrng::~CStrng() {
    delete[] text_;
}

// Makes room for n characters plus the terminator and keeps the present text. On failure the old
// block stays in place, so callers can simply give up with their text unchanged.
bool CStrng::Reserve(int n) {
    if (text_ != nullptr && capacity_ - 1 >= n)
        return true;
    const int capacity = BlockFor(n);
    char *block = new (std::nothrow) char[static_cast<std::size_t>(capacity)];
    if (block == nullptr) {
        CStrngReportError(__LINE__, "Out of memory");
        return false;
    }
    std::memcpy(block, Text(), static_cast<std::size_t>(length_) + 1);
    delete[] text_;
    text_ = block;
    capacity_ = capacity;
    return true;
}

// Expects n readable bytes at text. The source may lie inside this string's own block, as it does
// when Trim calls, hence memmove; there n never exceeds the current length, so Reserve does not
// replace the block underneath it.
void CStrng::SetText(const char *text, int n) {
    if (!Reserve(n))
        return;
    std::memmove(text_, text, static_cast<std::size_t>(n));
    text_[n] = '\0';
    length_ = n;
}

CStrng CStrng::FromText(const char *text) {
    CStrng s;
    s.SetText(text != nullptr ? text : "", TextLength(text));
    return s;
}

CStrng CStrng::FromCopy(const CStrng &other) {
    return CStrng(other);
}

// Counts start from 0 and clips count at the end of the text: "abcdef" with start 4 and count 10
// gives "ef". A start outside the text or a count below 1 gives an empty string.
CStrng CStrng::FromSubstring(const char *text, int start, int count) {
    CStrng s;
    const int whole = TextLength(text);
    if (!s.Reserve(whole))
        return s;
    if (start >= 0 && start < whole && count > 0)
        s.SetText(text + start, std::min(count, whole - start));
    return s;
}

CStrng CStrng::FromInt(int value) {
    CStrng s;
    s.Format("%d", value);
    return s;
}

CStrng CStrng::FromHex(unsigned value, int digits) {
    CStrng s;
    // The precision sets the minimum number of digits, padded with zeros: 0x1F with 4 digits gives
    // "001F".
    s.Format("%.*X", digits, value);
    return s;
}

CStrng CStrng::Concat(const CStrng &a, const CStrng &b) {
    CStrng s = a;
    s.Append(b);
    return s;
}

const CStrng &CStrng::Empty() {
    static const CStrng empty;
    return empty;
}

void CStrng::Assign(const CStrng &other) {
    if (this != &other)
        SetText(other.Text(), other.length_);
}

void CStrng::AssignText(const char *text) {
    SetText(text != nullptr ? text : "", TextLength(text));
}

void CStrng::AppendText(const char *text) {
    const int n = TextLength(text);
    if (n == 0 || !Reserve(length_ + n))
        return;
    std::memmove(text_ + length_, text, static_cast<std::size_t>(n));
    length_ += n;
    text_[length_] = '\0';
}

void CStrng::Append(const CStrng &other) {
    if (&other == this) {
        // Appending a string to itself needs a copy, since Reserve may free the very block that is
        // being read.
        const CStrng copy = other;
        AppendText(copy.Text());
        return;
    }
    AppendText(other.Text());
}

void CStrng::AppendChar(char c) {
    const char text[2] = {c, '\0'};
    AppendText(text);
}

void CStrng::Format(const char *format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list measure;
    // The measuring pass uses up its argument list, so it works on a copy and the original remains
    // for the pass that writes.
    va_copy(measure, arguments);
    const int n = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // A block of its own: the arguments may be this string's text.
    char *block = n < 0 ? nullptr : new (std::nothrow) char[static_cast<std::size_t>(BlockFor(n))];
    if (n < 0) {
        CStrngReportError(__LINE__, "Error formatting string");
    } else if (block == nullptr) {
        CStrngReportError(__LINE__, "Out of memory");
    } else {
        // The old text is released only after this write, because an argument may point into it.
        // On either error above, the old text stays.
        std::vsnprintf(block, static_cast<std::size_t>(BlockFor(n)), format, arguments);
        delete[] text_;
        text_ = block;
        capacity_ = BlockFor(n);
        length_ = n;
    }
    va_end(arguments);
}

// BlockFor leaves between 1 and 32 bytes beyond the length, so a gap of 33 or more means a smaller
// block will do: length 10 in a 64-byte block shrinks to 32.
void CStrng::Compact() {
    if (text_ == nullptr || capacity_ - length_ < 33)
        return;
    const int capacity = BlockFor(length_);
    char *block = new (std::nothrow) char[static_cast<std::size_t>(capacity)];
    if (block == nullptr) {
        CStrngReportError(__LINE__, "Out of memory");
        return;
    }
    std::memcpy(block, text_, static_cast<std::size_t>(length_) + 1);
    delete[] text_;
    text_ = block;
    capacity_ = capacity;
}

// A bad index still has to yield a usable reference: the first character or, for an empty string,
// scratch_, which is reset each time so that an earlier write through it does not show.
char &CStrng::CharAt(int i) {
    if (i >= 1 && i <= length_)
        return text_[i - 1];
    CStrngReportError(__LINE__, "Index out of bounds (%d)", i);
    if (length_ > 0)
        return text_[0];
    scratch_ = '\0';
    return scratch_;
}

char CStrng::CharValue(int i) const {
    if (i >= 1 && i <= length_)
        return text_[i - 1];
    CStrngReportError(__LINE__, "Index out of bounds (%d)", i);
    return Text()[0];
}

// Position 1 is the last character.
char CStrng::CharFromEnd(int i) const {
    if (i >= 1 && i <= length_)
        return text_[length_ - i];
    CStrngReportError(__LINE__, "Index out of bounds (%d)", i);
    return Text()[0];
}

// Keeps the i - 1 characters before position i, so length_ + 1 is allowed and changes nothing.
void CStrng::CutAt(int i) {
    if (i < 1 || i > length_ + 1) {
        CStrngReportError(__LINE__, "Index out of bounds (%d)", i);
        return;
    }
    if (text_ == nullptr)
        return;
    length_ = i - 1;
    text_[length_] = '\0';
}

void CStrng::DeleteLeft(int n) {
    if (n < 1 || n > length_) {
        CStrngReportError(__LINE__, "Index out of bounds (%d)", n);
        return;
    }
    // The extra byte moves the terminator as well, so n equal to the length leaves a proper empty
    // string.
    std::memmove(text_, text_ + n, static_cast<std::size_t>(length_ - n) + 1);
    length_ -= n;
}

void CStrng::Delete(int i, int n) {
    if (i < 1 || i > length_ || n < 0) {
        CStrngReportError(__LINE__, "Index out of bounds (%d)", i);
        return;
    }
    // A count that reaches the end is handled here first, so the sum i - 1 + n below stays within
    // the length even when the caller passes a huge n.
    if (n >= length_ - i + 1) {
        CutAt(i);
        return;
    }
    // For "abcdef" with i = 3 and n = 2, three bytes move ("ef" and the terminator), giving
    // "abef".
    std::memmove(text_ + i - 1, text_ + i - 1 + n,
                 static_cast<std::size_t>(length_ - (i - 1 + n)) + 1);
    length_ -= n;
}

CStrng CStrng::Mid(int i, int n) const {
    if (i < 1 || i > length_ || n < 0) {
        CStrngReportError(__LINE__, "Index out of bounds (%d)", i);
        return CStrng();
    }
    return FromSubstring(Text(), i - 1, n);
}

// Unlike Mid, a position outside the text gives an empty string without an error report;
// SplitAtCharacters relies on this when a separator is the last character.
CStrng CStrng::Tail(int i) const {
    if (i < 1 || i > length_)
        return CStrng();
    return FromText(Text() + i - 1);
}

// A count above the length gives an empty string, not the whole text.
CStrng CStrng::Left(int n) const {
    if (n <= 0 || n > length_)
        return CStrng();
    return FromSubstring(Text(), 0, n);
}

void CStrng::Insert(int i, const CStrng &other) {
    if (i < 1 || i > length_ + 1) {
        CStrngReportError(__LINE__, "Index out of bounds (%d)", i);
        return;
    }
    const CStrng inserted = other; // the other may be this string
    const int n = inserted.length_;
    if (n == 0 || !Reserve(length_ + n))
        return;
    // Opens the gap from the back, terminator included: inserting "cd" at 3 in "abef" moves three
    // bytes up by two, and the copy then gives "abcdef".
    std::memmove(text_ + i - 1 + n, text_ + i - 1, static_cast<std::size_t>(length_ - (i - 1)) + 1);
    std::memcpy(text_ + i - 1, inserted.Text(), static_cast<std::size_t>(n));
    length_ += n;
}

void CStrng::Reverse() {
    for (int a = 0, b = length_ - 1; a < b; ++a, --b)
        std::swap(text_[a], text_[b]);
}

// Strips blanks and control characters, meaning bytes up to 32. The unsigned cast matters where
// char is signed: letters from 0x80 up would be negative and get stripped too.
void CStrng::Trim() {
    int start = 0;
    while (start < length_ && static_cast<unsigned char>(text_[start]) <= 32)
        ++start;
    int end = length_;
    while (end > start && static_cast<unsigned char>(text_[end - 1]) <= 32)
        --end;
    if (start > 0 || end < length_)
        SetText(text_ + start, end - start);
}

void CStrng::MakeUpper(int mode) {
    for (int k = 0; k < length_; ++k)
        text_[k] = static_cast<char>(CharToUpper(static_cast<unsigned char>(text_[k]), mode));
}

void CStrng::MakeLower(int mode) {
    for (int k = 0; k < length_; ++k)
        text_[k] = static_cast<char>(CharToLower(static_cast<unsigned char>(text_[k]), mode));
}

// Returns the position counted from 1, or 0 when nothing matches; an empty search string counts as
// no match.
int CStrng::Find(const CStrng &other) const {
    if (other.length_ == 0 || other.length_ > length_)
        return 0;
    const char *found = std::strstr(Text(), other.Text());
    return found == nullptr ? 0 : static_cast<int>(found - Text()) + 1;
}

int CStrng::StartsWith(const CStrng &other) const {
    if (other.length_ == 0 || other.length_ > length_)
        return 0;
    return std::memcmp(Text(), other.Text(), static_cast<std::size_t>(other.length_)) == 0;
}

int CStrng::EndsWith(const CStrng &other) const {
    if (other.length_ == 0 || other.length_ > length_)
        return 0;
    return std::memcmp(Text() + length_ - other.length_, other.Text(),
                       static_cast<std::size_t>(other.length_)) == 0;
}

// Without a match the whole text comes back, whereas AfterFirst then returns an empty string. For
// "a=b=c" and "=", this gives "a" and AfterFirst gives "b=c".
CStrng CStrng::BeforeFirst(const char *text) const {
    const char *found = text != nullptr && *text != '\0' ? std::strstr(Text(), text) : nullptr;
    if (found == nullptr)
        return *this;
    return FromSubstring(Text(), 0, static_cast<int>(found - Text()));
}

CStrng CStrng::AfterFirst(const CStrng &haystack, const char *needle) {
    const char *found =
        needle != nullptr && *needle != '\0' ? std::strstr(haystack.Text(), needle) : nullptr;
    if (found == nullptr)
        return CStrng();
    return FromText(found + std::strlen(needle));
}

// Comparing lengths first keeps memcmp within both texts.
bool CStrng::Equals(const CStrng &other) const {
    return length_ == other.length_ &&
           std::memcmp(Text(), other.Text(), static_cast<std::size_t>(length_)) == 0;
}

// A null text equals the empty string.
bool CStrng::EqualsText(const char *text) const {
    return length_ == TextLength(text) &&
           std::memcmp(Text(), text != nullptr ? text : "", static_cast<std::size_t>(length_)) == 0;
}

int CStrng::Order(const CStrng &a, const CStrng &b) {
    // memcmp over zero bytes would call an empty string equal to everything; the length difference
    // puts it first, and two empty strings give 0.
    if (a.length_ == 0 || b.length_ == 0)
        return a.length_ - b.length_;
    const int n = std::min(a.length_, b.length_);
    return std::memcmp(a.Text(), b.Text(), static_cast<std::size_t>(n));
}

// The error stays set until a whole number has been read, so empty text, trailing characters and a
// bare "0x" all leave it at 1.
int CStrng::ToIntWithError(int &error) const {
    error = 1;
    if (length_ == 0)
        return 0;
    const bool hex = length_ > 1 && text_[0] == '0' && (text_[1] == 'x' || text_[1] == 'X');
    char *end = nullptr;
    errno = 0;
    // The prefix is skipped by hand and picks base 16: "0x1F" gives 31. Other text is read as
    // decimal, even with a leading zero.
    const long value = std::strtol(hex ? text_ + 2 : text_, &end, hex ? 16 : 10);
    if (end == nullptr || *end != '\0' || end == (hex ? text_ + 2 : text_))
        return 0;
    error = 0;
    return static_cast<int>(value);
}

int CStrng::ToInt() const {
    if (length_ == 0)
        return 0;
    const bool hex = length_ > 1 && text_[0] == '0' && (text_[1] == 'x' || text_[1] == 'X');
    char *end = nullptr;
    const long value = std::strtol(hex ? text_ + 2 : text_, &end, hex ? 16 : 10);
    // Trailing characters are reported, but the leading number is still returned: "12ab" gives 12.
    if (end != nullptr && *end != '\0')
        CStrngReportError(__LINE__, "Cannot convert '%s' to integer", text_);
    return static_cast<int>(value);
}

// Writes the length as four bytes, lowest first, then the characters without a terminator; a
// length of 300 starts 2C 01 00 00. Returns the bytes written, or 0 if the buffer is too small.
int CStrng::Serialize(std::uint8_t *buffer, int size) const {
    if (buffer == nullptr || size < length_ + 4)
        return 0;
    const auto n = static_cast<std::uint32_t>(length_);
    for (int k = 0; k < 4; ++k)
        buffer[k] = static_cast<std::uint8_t>(n >> (8 * k));
    std::memcpy(buffer + 4, Text(), static_cast<std::size_t>(length_));
    return length_ + 4;
}

int CStrng::Deserialize(const std::uint8_t *buffer, int size) {
    if (buffer == nullptr || size < 4)
        return 0;
    std::uint32_t n = 0;
    for (int k = 0; k < 4; ++k)
        n |= static_cast<std::uint32_t>(buffer[k]) << (8 * k);
    // The stored length is checked against the bytes really present before anything is reserved or
    // copied; the top bit is refused because the length must fit an int.
    if ((n & 0x80000000U) != 0 || n > static_cast<std::uint32_t>(size - 4))
        return 0;
    const int length = static_cast<int>(n);
    if (!Reserve(length))
        return 0;
    std::memcpy(text_, buffer + 4, static_cast<std::size_t>(length));
    text_[length] = '\0';
    length_ = length;
    return length + 4;
}

// Modes other than 0 and 1 change ASCII letters only.
unsigned char CharToUpper(unsigned char c, int mode) {
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    if (mode == 0) {
        for (const auto &[lower, upper] : kCase850)
            if (c == lower)
                return upper;
    } else if (mode == 1) {
        // In code page 866 the lower case letters lie in two separate runs: 0xA0 to 0xAF map down
        // by 32 to 0x80, and 0xE0 to 0xEF by 80 to 0x90.
        if (c >= 0xA0 && c <= 0xAF)
            return static_cast<unsigned char>(c - 32);
        if (c >= 0xE0 && c <= 0xEF)
            return static_cast<unsigned char>(c - 80);
        if (c == 0xF1)
            return 0xF0;
    }
    return c;
}

unsigned char CharToLower(unsigned char c, int mode) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    // The pair of 0x98 and 'Y' works in the upper direction only, since 'Y' has already become 'y'
    // in the ASCII branch.
    if (mode == 0) {
        for (const auto &[lower, upper] : kCase850)
            if (c == upper && upper != 'Y')
                return lower;
    } else if (mode == 1) {
        if (c >= 0x80 && c <= 0x8F)
            return static_cast<unsigned char>(c + 32);
        if (c >= 0x90 && c <= 0x9F)
            return static_cast<unsigned char>(c + 80);
        if (c == 0xF0)
            return 0xF1;
    }
    return c;
}

// Works on code page 850 and keeps the case: 0x82 gives 'e' and 0x90 gives 'E'. Characters without
// a case here come back unchanged.
unsigned char CharStripAccent(unsigned char c) {
    switch (c) {
    case 0x80:
        return 'C';
    case 0x81:
    case 0x96:
    case 0x97:
        return 'u';
    case 0x82:
    case 0x88:
    case 0x89:
    case 0x8A:
        return 'e';
    case 0x83:
    case 0x84:
    case 0x85:
    case 0xA0:
        return 'a';
    case 0x87:
        return 'c';
    case 0x8B:
    case 0x8C:
        return 'i';
    case 0x8E:
    case 0xB6:
    case 0xB7:
        return 'A';
    case 0x90:
    case 0xD2:
    case 0xD3:
    case 0xD4:
        return 'E';
    case 0x93:
    case 0x94:
        return 'o';
    case 0x9A:
    case 0xEA:
    case 0xEB:
        return 'U';
    case 0xD7:
    case 0xD8:
        return 'I';
    case 0xE2:
        return 'O';
    default:
        return c;
    }
}

int IsCharInString(char c, const char *text) {
    // strchr would find the terminator when asked for a zero character, so that case is ruled out
    // first.
    return c != '\0' && text != nullptr && std::strchr(text, c) != nullptr;
}

int IsUpperChar(unsigned char c, int mode) {
    // The second half excludes digits and signs, which are their own upper form but have no lower
    // one.
    return CharToUpper(c, mode) == c && CharToLower(c, mode) != c;
}

int IsLowerChar(unsigned char c, int mode) {
    return CharToLower(c, mode) == c && CharToUpper(c, mode) != c;
}

int IsConsonant(unsigned char c, int mode) {
    if (mode == 0) {
        const unsigned char base = CharToUpper(CharStripAccent(c), 0);
        // The accent goes first, so 0x87 is judged as 'C'. Zero is excluded because strchr would
        // match the terminator.
        return base != 0 && std::strchr("BCDFGHJKLMNPQRSTVWXZ", base) != nullptr;
    }
    static constexpr unsigned char kConsonants866[] = {
        0x81, 0x82, 0x83, 0x84, 0x86, 0x87, 0x8A, 0x8B, 0x8C, 0x8D, 0x8F,
        0x90, 0x91, 0x92, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9C};
    // The table lists capitals only, so the character is raised first: 0xA1 becomes 0x81 and is
    // found.
    const unsigned char upper = CharToUpper(c, 1);
    for (const unsigned char k : kConsonants866)
        if (upper == k)
            return 1;
    return 0;
}

int IsVowel(unsigned char c, int mode) {
    if (mode == 0) {
        const unsigned char base = CharToUpper(CharStripAccent(c), 0);
        // 'Y' counts as a vowel here and is missing from the consonant list, so the two tests do
        // not overlap.
        return base != 0 && std::strchr("AOUIEY", base) != nullptr;
    }
    static constexpr unsigned char kVowels866[] = {0x80, 0x85, 0xF0, 0x88, 0x8E,
                                                   0x93, 0x9B, 0x9D, 0x9E, 0x9F};
    const unsigned char upper = CharToUpper(c, 1);
    for (const unsigned char k : kVowels866)
        if (upper == k)
            return 1;
    return 0;
}

int IsLetterOf850(unsigned char c) {
    return IsUpperChar(c, 0) || IsLowerChar(c, 0);
}
int IsLetterOf866(unsigned char c) {
    return IsUpperChar(c, 1) || IsLowerChar(c, 1);
}

// Gives 1 for a letter of code page 850 only, 2 for 866 only, 3 for both and 4 for neither. ASCII
// letters are in both and give 3; digits give 4.
int LetterClass(unsigned char c) {
    const bool in850 = IsLetterOf850(c) != 0;
    const bool in866 = IsLetterOf866(c) != 0;
    if (in850 && in866)
        return 3;
    if (in850)
        return 1;
    return in866 ? 2 : 4;
}

// With a separator other than a blank, empty pieces are dropped: "a,,b" split at ',' gives "a" and
// "b". With a blank, tabs and line ends separate too, and each hyphen becomes an entry of its own.
void SplitWords(const char *text, CDynamicArray<CStrng> &array, char separator) {
    array.Resize(0);
    if (text == nullptr)
        return;
    CStrng word;
    auto flush = [&](bool evenEmpty) {
        if (evenEmpty || word.Length() > 0)
            array.Add(word);
        word.AssignText("");
    };
    for (const char *p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (separator != ' ') {
            if (c == separator)
                flush(false);
            else
                word.AppendChar(c);
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            flush(false);
        } else if (c == '-') {
            // The word before a hyphen is stored even when empty, so "a - b" gives "a", "", "-"
            // and "b", and every "-" has an entry in front of it.
            flush(true);
            array.Add(CStrng::FromText("-"));
        } else {
            word.AppendChar(c);
        }
    }
    // The last word has no separator after it, so it is stored here.
    flush(false);
}

// Each piece keeps the separator that ends it: "Hi. You" split at '.' gives "Hi." and "You". The
// array is emptied first, so blank or null text leaves no entries.
void SplitAtCharacters(const char *text, CDynamicArray<CStrng> &array, const char *separators) {
    array.Resize(0);
    CStrng rest = CStrng::FromText(text);
    rest.Trim();
    if (separators == nullptr || *separators == '\0') {
        if (rest.Length() > 0)
            array.Add(rest);
        return;
    }
    while (rest.Length() > 0) {
        const std::size_t at = std::strcspn(rest.Text(), separators);
        if (at >= static_cast<std::size_t>(rest.Length())) {
            array.Add(rest);
            return;
        }
        // The offset counts from 0 while Left takes a count and Tail a position from 1. With the
        // dot at offset 2, Left(3) includes it and Tail(4) starts right behind it.
        CStrng piece = rest.Left(static_cast<int>(at) + 1);
        piece.Trim();
        array.Add(piece);
        rest = rest.Tail(static_cast<int>(at) + 2);
        rest.Trim();
    }
}

void SplitByLetterClass(const char *text, CDynamicArray<CStrng> &array) {
    array.Resize(0);
    if (text == nullptr || *text == '\0')
        return;
    // A run takes the class of its first character; letters of both code pages go with any
    // letter run, and a run that starts with one goes on while letters of either follow.
    auto continues = [](int runClass, unsigned char c) {
        const int k = LetterClass(c);
        switch (runClass) {
        case 1:
            return k == 1 || k == 3;
        case 2:
            return k == 2 || k == 3;
        case 3:
            return k != 4;
        default:
            return k == 4;
        }
    };
    CStrng run;
    int runClass = LetterClass(static_cast<unsigned char>(*text));
    for (const char *p = text; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // A change of class closes the run before the new character is added: "ab12" gives "ab"
        // and "12".
        if (run.Length() > 0 && !continues(runClass, c)) {
            array.Add(run);
            run.AssignText("");
            runClass = LetterClass(c);
        }
        run.AppendChar(*p);
    }
    if (run.Length() > 0)
        array.Add(run);
}

} // namespace feframework
