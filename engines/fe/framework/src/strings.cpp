/*
 * Copies, searches and compares zero-terminated texts in buffers of fixed size. Functions that
 * copy or append text cut it at a limit and put the terminator behind it, so the buffer needs one
 * byte more than the limit; those that copy codes move bytes without adding a terminator.
 * CopySubstring, CopyUntilChar and AppendSubstring return a place in the source from which a
 * caller can read on. Searches return positions counted from 1, with 0 for not found, while start
 * offsets count from 0.
 */
#include "feframework/strings.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace feframework {

namespace {

constexpr int kCodePrefixLimit = 30;

std::int16_t Length16(const char *text) {
    return static_cast<std::int16_t>(std::strlen(text));
}

} // namespace

// The source is not searched for its terminator, so start and n must lie inside it. The result
// follows the characters copied, not those asked for: n 10 and cap 4 return source + start + 4.
// With n of 0 or less, start is not added.
const char *CopySubstring(const char *source, std::int16_t start, std::int16_t n, char *destination,
                          std::int16_t cap) {
    if (n <= 0) {
        destination[0] = '\0';
        return source;
    }
    const std::int16_t copied = std::min(n, cap);
    std::memmove(destination, source + start, static_cast<std::size_t>(copied));
    destination[copied] = '\0';
    return source + start + copied;
}

void CopyChars(const void *source, void *destination, std::int16_t n) {
    if (n < 1)
        return;
    std::memmove(destination, source, static_cast<std::size_t>(std::min<int>(n, kCodeAreaSize)));
}

void CopyCodeString(const void *source, void *destination) {
    std::memmove(destination, source, kCodeAreaSize);
}

// Stops at the delimiter without skipping it: "ab;c" up to ';' copies "ab" and returns the place
// of ';'.
const char *CopyUntilChar(const char *source, int delimiter, char *destination,
                          std::int16_t count) {
    const char stop = static_cast<char>(delimiter & 0xFF);
    int i = 0;
    while (i < count && source[i] != '\0' && source[i] != stop) {
        destination[i] = source[i];
        ++i;
    }
    destination[i] = '\0';
    return source + i;
}

const char *AppendSubstring(const char *source, std::int16_t start, std::int16_t n, char *buffer,
                            std::int16_t cap) {
    const std::int16_t length = Length16(buffer);
    // cap covers the whole text in the buffer: cap 10 with 7 characters present leaves room for 3.
    const std::int16_t room = static_cast<std::int16_t>(cap - length);
    if (n <= 0 || room <= 0) {
        buffer[length] = '\0';
        return n <= 0 ? source : source + start;
    }
    return CopySubstring(source, start, n, buffer + length, room);
}

void DeleteChars(char *text, std::int16_t p, std::int16_t n) {
    const std::size_t length = std::strlen(text);
    if (p < 0 || n <= 0 || static_cast<std::size_t>(p) >= length)
        return;
    // "abcdef" with p 2 and n 3 becomes "abf"; the + 1 below moves the terminator too.
    const std::size_t removed = std::min<std::size_t>(static_cast<std::size_t>(n), length - p);
    std::memmove(text + p, text + p + removed, length - p - removed + 1);
}

void AppendText86(char *text, const char *suffix) {
    // ConcatStringsMax into the text itself, without its work copy: the text stays where it
    // is, and the suffix is measured before it is moved behind it.
    // Both texts are short: loops over their bytes cost less than the library calls.
    if (text == nullptr)
        return;
    constexpr auto kLimit = static_cast<std::size_t>(kText86);
    std::size_t a = 0;
    while (a < kLimit && text[a] != '\0')
        ++a;
    std::size_t b = 0;
    if (suffix != nullptr)
        while (b < kLimit - a && suffix[b] != '\0')
            ++b;
    if (b != 0)
        std::memmove(text + a, suffix, b);
    text[a + b] = '\0';
}

std::int16_t LastCharPos(int c, const char *text) {
    const char *found = vocab32::FindLastChar(text, c);
    return found == nullptr ? std::int16_t{0} : static_cast<std::int16_t>(found - text + 1);
}

// The order of the set decides, not the order in the text: set ";," finds 4 in "a,b;", though the
// comma stands at 2.
std::int16_t AnyCharPos(const char *set, const char *text) {
    for (const char *c = set; *c != '\0'; ++c) {
        const std::int16_t at = CharPos(static_cast<unsigned char>(*c), text);
        if (at != 0)
            return at;
    }
    return 0;
}

std::int16_t SubstringPos(const char *needle, const char *text) {
    const char *found = std::strstr(text, needle);
    return found == nullptr ? std::int16_t{0} : static_cast<std::int16_t>(found - text + 1);
}

std::int16_t FindSubstringPos(const char *needle, const char *text) {
    const std::int16_t needleLength = Length16(needle);
    if (needleLength > Length16(text))
        return 0;
    std::int16_t first = CharPos(static_cast<unsigned char>(needle[0]), text);
    while (first != 0) {
        const int s = first - 1;
        int i = 1;
        while (i < needleLength && needle[i] == text[s + i])
            ++i;
        if (i == needleLength)
            return static_cast<std::int16_t>(s + 1);
        // The candidate is given up; the search goes on from the mismatching character.
        const std::int16_t next = CharPos(static_cast<unsigned char>(needle[0]), text + s + i);
        // s and i count from 0 and next from 1, so the sum is again a position from 1: "ab" in
        // "acab" fails at s 0, i 1, gets next 2 and goes on at 3.
        first = next == 0 ? std::int16_t{0} : static_cast<std::int16_t>(s + i + next);
    }
    return 0;
}

// Bytes compare as unsigned, so characters above 0x7F sort after ASCII letters; a text sorts
// before a longer one that begins with it.
int CompareStrings(const char *a, const char *b) {
    for (std::size_t i = 0;; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

int StrEqual(const char *a, const char *b) {
    return Length16(a) == Length16(b) && std::strcmp(a, b) == 0 ? 1 : 0;
}

// At most kCodePrefixLimit bytes are compared, so n 40 checks 30; n below 1 gives 0, not equal.
int CodePrefixEqual(const void *a, const void *b, std::int16_t n) {
    if (n < 1)
        return 0;
    return std::memcmp(a, b, static_cast<std::size_t>(std::min<int>(n, kCodePrefixLimit))) == 0 ? 1
                                                                                                : 0;
}

int WideLength(const char16_t *wide) {
    if (wide == nullptr)
        return 0;
    int n = 0;
    while (wide[n] != 0)
        ++n;
    return n;
}

std::string WideToFrench(const char16_t *wide) {
    std::string oem(static_cast<std::size_t>(WideLength(wide)) + 1, '\0');
    vocab32::WideToOem(wide, oem.data(), vocab32::kFrenchTextLanguage);
    // Shrinks the string to the converted text, so that its size does not count spare zero bytes.
    oem.resize(std::strlen(oem.c_str()));
    return oem;
}

int StrEqualWide(const char *text, const char16_t *wide) {
    return StrEqual(text, WideToFrench(wide).c_str());
}

int WideStrEqual(const char16_t *a, const char16_t *b) {
    const int n = WideLength(a);
    if (n != WideLength(b))
        return 0;
    return std::memcmp(a, b, static_cast<std::size_t>(n) * sizeof(char16_t)) == 0 ? 1 : 0;
}

int ParseDecimal16(const char *text, std::int16_t &out) {
    out = 0;
    // A sign or blank is refused like a letter. "12a" returns 0 but leaves 12 in out; an empty
    // text returns 1 with out 0.
    for (const char *c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9')
            return 0;
        out = static_cast<std::int16_t>(out * 10 + (*c - '0'));
    }
    return 1;
}

} // namespace feframework
