// Compile-time readers for the compact byte notation the table rules are
// written in: hexadecimal bytes separated by blanks ("E0 E2 8C"), ranges
// ("C0-DF"), and byte maps ("80>87", "C0-DF>E0-FF" for two ranges of equal
// length).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace alphakit {

// Rule strings are expanded here into fixed-size lists. ParseBytes and ParsePairs walk the text
// with a single position, which the readers in rule_text take by reference and move past whatever
// they consume. Malformed input ends in a throw, which a constant expression cannot contain, so a
// bad rule stops the build wherever its list is evaluated at compile time.
struct BytePair {
    std::uint8_t from;
    std::uint8_t to;
};

// Fixed-capacity lists produced by the readers below.
template <typename T, std::size_t N> struct FixedList {
    static constexpr std::size_t kCapacity = N;
    std::array<T, N> items{};
    std::size_t size = 0;

    constexpr void Add(T value) {
        if (size == N) {
            throw "rule list over capacity";
        }
        items[size++] = value;
    }
    constexpr const T *begin() const { return items.data(); }
    constexpr const T *end() const { return items.data() + size; }
};

// Room for each byte value once. Duplicates are kept and also take a slot, so overlapping ranges
// can overflow the list.
inline constexpr std::size_t kRuleListCapacity = 256;
using RuleBytes = FixedList<std::uint8_t, kRuleListCapacity>;
using RulePairs = FixedList<BytePair, kRuleListCapacity>;

namespace rule_text {

constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // Only capital A to F are accepted; "e0" ends in the throw.
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    throw "bad hexadecimal digit in a rule";
}

constexpr std::uint8_t ReadByte(std::string_view text, std::size_t &pos) {
    // Both digits must be present before either is indexed.
    if (pos + 2 > text.size()) {
        throw "truncated byte in a rule";
    }
    const int value = HexDigit(text[pos]) * 16 + HexDigit(text[pos + 1]);
    pos += 2;
    return static_cast<std::uint8_t>(value);
}

struct Range {
    std::uint8_t first;
    std::uint8_t last;
};

constexpr Range ReadRange(std::string_view text, std::size_t &pos) {
    Range range{};
    range.first = ReadByte(text, pos);
    // A lone byte becomes a range of length one, so callers need no separate case.
    range.last = range.first;
    if (pos < text.size() && text[pos] == '-') {
        ++pos;
        range.last = ReadByte(text, pos);
        if (range.last < range.first) {
            throw "descending range in a rule";
        }
    }
    return range;
}

constexpr void SkipBlanks(std::string_view text, std::size_t &pos) {
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
}

} // namespace rule_text

// "61-7A DF E4" -> the bytes 0x61..0x7A, 0xDF, 0xE4.
constexpr RuleBytes ParseBytes(std::string_view text) {
    RuleBytes out;
    std::size_t pos = 0;
    rule_text::SkipBlanks(text, pos);
    while (pos < text.size()) {
        const rule_text::Range range = rule_text::ReadRange(text, pos);
        // The counter is an int because a std::uint8_t would wrap from 0xFF to 0 and never pass a
        // range ending at FF.
        for (int b = range.first; b <= range.last; ++b) {
            out.Add(static_cast<std::uint8_t>(b));
        }
        rule_text::SkipBlanks(text, pos);
    }
    return out;
}

// "41-5A>61-7A 8A>9A" -> the pairs 0x41>0x61 ... 0x5A>0x7A, 0x8A>0x9A.
constexpr RulePairs ParsePairs(std::string_view text) {
    RulePairs out;
    std::size_t pos = 0;
    rule_text::SkipBlanks(text, pos);
    while (pos < text.size()) {
        const rule_text::Range from = rule_text::ReadRange(text, pos);
        // The '>' must follow the source range directly, since blanks are skipped only between
        // entries.
        if (pos >= text.size() || text[pos] != '>') {
            throw "byte map without '>'";
        }
        ++pos;
        const rule_text::Range to = rule_text::ReadRange(text, pos);
        if (from.last - from.first != to.last - to.first) {
            throw "byte map between ranges of different length";
        }
        // Bytes pair up by offset: "C0-DF>E0-FF" runs k from 0 to 31, giving C0>E0 up to DF>FF.
        for (int k = 0; k <= from.last - from.first; ++k) {
            out.Add({static_cast<std::uint8_t>(from.first + k),
                     static_cast<std::uint8_t>(to.first + k)});
        }
        rule_text::SkipBlanks(text, pos);
    }
    return out;
}

} // namespace alphakit
