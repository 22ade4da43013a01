// Word functions the engine carries for the name and number rules but does not call yet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fexlat {

struct TranslationContext;

// The five name attributes and the flags word of the word at item position p; false (all
// zero) for a position outside the word list.
bool NameAttributesOf(const TranslationContext &context, std::int16_t p,
                      std::array<std::int32_t, 5> &attributes, std::int32_t &flags);
// 1 when the text is a Roman numeral of the letters I, V, X and L; 0 for an empty text and
// while the current word is the pronoun "il" in any of its spellings.
int IsRomanNumeral(const TranslationContext &context, const char *text);
// Replaces every occurrence of search in the zero-terminated text of the buffer (size bytes)
// by replacement. The search resumes after each replacement, so a replacement that holds
// the search text is not searched again; a replacement that would not fit ends the work.
// The number of replacements.
int ReplaceAllInBuffer(char *buffer, int size, const char *search, const char *replacement);

// While the current item is the first: the words whose base form, in capitals, is a company
// suffix ("LTD", "GMBH", "INC", "AG", "E V", "MBH"); their number.
int CountCompanySuffixes(TranslationContext &context);
// Marks the word sequences (up to six words, the longest first) that the names table holds:
// their words get the entry's attributes and flags 0x1 and 0x4, the last one 0x20, and 0x2
// when the entry is written otherwise. A word that already has flags ends the walk; then
// every word from the current item on gets the top flag bit. The number of names found.
int MarkNamesFromTable(TranslationContext &context);
// Merges n words from position a into the first: it keeps its first part only (every part of
// its first variant with allParts), and each following word adds its first part (every part
// of its first variant with allParts) to each of its variants; the following words are
// removed, and the text of word b (0: none) of the merged range becomes the first word's.
// Nothing for positions outside the list, n < 1 or b beyond the range. 1 when merged.
int MergeWords(TranslationContext &context, std::int16_t a, std::int16_t n, std::int16_t b,
               bool allParts);

// The Russian rule of a preposition before a negative or indefinite pronoun (code page 866):
// when the word before the last blank of the assembled output is one of the 22 prepositions
// and the pronoun's stem is one of "НИК", "НЕК", "КОЕ-К", "НИЧ", "НЕЧ", "КОЕ-Ч" or "НИКАК",
// the preposition and what follows it are replaced by the pronoun with the preposition
// inside it ("о" + "ничем" gives "ни о чем", "у" + "кое-кого" gives "кое у кого"); a capital
// of the preposition moves to the pronoun. 1 when the output was rewritten.
int PlacePrepositionInsidePronoun(TranslationContext &context, const char *pronoun,
                                  const char *stem);

// The length of the text; a text of 4096 characters or more is also copied to longCopy.
std::size_t TextLengthKeepingLongCopy(const char *text, std::string &longCopy);

// A node of a tree of rules: each node scores a pair of words with its evaluation function,
// and the best score of the node and its children wins.
struct RuleTrace {
    std::string text; // the names of the nodes that scored, each followed by a blank
};
struct RuleResult {
    RuleTrace *trace = nullptr;
    std::int32_t score = 0;
    std::int32_t spare = 0;
    // Results compare by score only.
    friend bool operator==(const RuleResult &a, const RuleResult &b) { return a.score == b.score; }
    friend auto operator<=>(const RuleResult &a, const RuleResult &b) {
        return a.score <=> b.score;
    }
    friend bool operator==(const RuleResult &a, std::int32_t b) { return a.score == b; }
    friend auto operator<=>(const RuleResult &a, std::int32_t b) { return a.score <=> b; }
};
using RuleFunction = RuleResult (*)(std::intptr_t first, std::intptr_t second);
class RuleNode {
public:
    explicit RuleNode(const char *name) : name_(name == nullptr ? "" : name) {}
    void SetFunction(RuleFunction function) { function_ = function; }
    RuleNode &AddChild(const char *name) { return children_.emplace_back(name); }
    const std::string &Name() const { return name_; }
    // The empty result without a function or when either word is 0. A node that scores
    // writes its name to the trace; the best of its own and its children's results wins,
    // and a best score of 0 gives the empty result.
    RuleResult Evaluate(std::intptr_t first, std::intptr_t second) const;

private:
    std::string name_;
    RuleFunction function_ = nullptr;
    std::vector<RuleNode> children_;
};

} // namespace fexlat
