// The names file of the English-French engine ("NAMES."): known names with five values each,
// an index of them by length, and named lists of transliteration rules. The whole file is
// scrambled byte by byte with a generator of our own; unscrambled, every integer is 32-bit
// little-endian and a string is its 32-bit length followed by its bytes:
//   two header strings
//   entry count, index count
//   per entry: five values, the text
//   the index values
//   rule-list count (0..4096); per list: its name, its rule count (0..4096), and per rule
//   the pattern, the replacement count (0..1024) and the replacements
// The reader checks every count and length against the bytes left before it sizes anything.
#pragma once

#include "formats/bytes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tvformats {

inline constexpr int kNameValues = 5;
inline constexpr std::int32_t kMaxNameRuleLists = 4096;
inline constexpr std::int32_t kMaxNameRules = 4096;
inline constexpr std::int32_t kMaxNameReplacements = 1024;

struct NameRecord {
    std::array<std::int32_t, kNameValues> values{};
    std::string text;
    bool operator==(const NameRecord &) const = default;
};

struct NameRule {
    std::string pattern;
    std::vector<std::string> replacements;
    bool operator==(const NameRule &) const = default;
};

struct NameRuleList {
    std::string name;
    std::vector<NameRule> rules;
    bool operator==(const NameRuleList &) const = default;
};

struct NamesContent {
    std::string header1;
    std::string header2;
    std::vector<NameRecord> names;
    std::vector<std::int32_t> index;
    std::vector<NameRuleList> ruleLists;
    bool operator==(const NamesContent &) const = default;
};

// Scrambles or unscrambles the bytes in place (the same operation both ways): each byte is
// combined by exclusive or with the next value of the generator, restarted for every file.
void ScrambleNames(std::span<std::uint8_t> bytes);

// The unscrambled bytes of the content.
void PutNamesFile(std::vector<std::uint8_t> &out, const NamesContent &content);

enum class NamesRead {
    kRead,
    // The rule-list section is damaged: the names and the index are read, the rule lists
    // are left empty.
    kRuleListsDropped,
    // The header, the names or the index are damaged: nothing is kept.
    kDamaged,
};

// Reads unscrambled bytes. Past the rule lists the bytes are not read.
NamesRead ReadNamesFile(Bytes bytes, NamesContent &content);

} // namespace tvformats
