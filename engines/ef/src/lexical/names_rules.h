// The names rule set that the engine reads from the "NAMES." file of its direction: the
// known names with their five values, their index by length, and named lists of
// transliteration rules that rewrite a name letter group by letter group. The lists are
// loaded with the data files; no path of the translation applies them yet.
#pragma once

#include "feframework/cstrng.h"
#include "feframework/dynamic_array.h"

#include <array>
#include <cstdint>
#include <vector>

namespace efxlat {

inline constexpr int kNameEntryValues = 5;

struct NameEntry {
    feframework::CStrng text;
    std::array<std::int32_t, kNameEntryValues> values{};
};

// One word under transliteration: the text matched (upper-cased in code page 850), the text
// given back (as written, then with the replacements) and per position 'w' while it is not
// transliterated, 'c' once a replacement produced it. The three stay of equal length.
struct MatchState {
    feframework::CStrng match;
    feframework::CStrng output;
    feframework::CStrng mask;

    static MatchState ForWord(const feframework::CStrng &word);
};

// A pattern and its replacements, one per run of literal pattern characters. In a pattern
// '*' stands for any run of characters (none too), '?' for one character, '&' for one
// consonant, '#' for one vowel; any other character stands for itself and is a literal.
class TranslitRule {
public:
    feframework::CStrng pattern;
    std::vector<feframework::CStrng> replacements;

    // Applies the rule to the word as often as it matches: the pattern must cover the whole
    // word, and a character produced by an earlier replacement is never matched by a
    // non-'*' pattern character. The runs of the matched literals are replaced in order,
    // when there are exactly as many replacements as runs; "." deletes its run. 1 when the
    // word changed.
    int Match(MatchState &state);

private:
    // Scratch of one match: the matched literals' text positions (then the runs' starts), the
    // runs' lengths, and the text positions where the pattern had a '*'.
    std::vector<std::int32_t> positions;
    std::vector<std::int32_t> runLengths;
    std::vector<std::int32_t> starPositions;
    // The pattern index of each matched literal.
    std::vector<std::int32_t> patternIndices;

    bool FindMatch(const MatchState &state);
    int Replace(MatchState &state);
};

struct TranslitRuleList {
    feframework::CStrng name;
    std::vector<TranslitRule> rules;

    // The word transliterated by all rules of the list in order.
    feframework::CStrng Apply(const feframework::CStrng &word);
};

struct NamesRuleSet {
    feframework::CDynamicArray<NameEntry> names;
    feframework::CDynamicArray<std::int32_t> index;
    std::vector<TranslitRuleList> ruleLists;
};

// The rule set of the last successful load, null when none is loaded.
NamesRuleSet *NamesRules();
// Loads the rule set from the file: 0; -21 when it does not open (": names.xx not found");
// -22 when it is damaged (": names.xx read error (may be old version)"), and then no rule
// set remains. A damaged rule-list section alone keeps the names and the index, without
// rule lists.
std::int32_t LoadNamesFile(const char *path);
void ReleaseNamesRules();

// 1 and the text transliterated word by word when the rule set has a list of that name (the
// asked name upper-cased), else 0 and an empty output. A word keeps its casing: a leading
// capital, all capitals or none.
int TransliterateWithRuleList(const char *listName, const char *text, feframework::CStrng &out);

} // namespace efxlat
