// Word nodes made from unpacked dictionary entries and written back into
// sentence items: readings and variants split from the translation text,
// the compound mark at code position 27, the ten pairs, the item after the
// last one and merged word-and-phrase nodes.
#include "dict_lookup.h"
#include "word_nodes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace erxlat {
namespace {

// Entries go in through AddWordNode or AddMergedWordNode, FillSentenceItems writes the nodes back,
// and the tests read the result from the context's items. Nodes and items are numbered from 1,
// readings and pairs from 0.
class NodeRecords : public ::testing::Test {
protected:
    void SetUp() override {
        context = MakeContext(0);
        // A fatal assertion returns from SetUp at once, so NewList never runs on a null context,
        // and gtest then skips the test body.
        ASSERT_NE(context, nullptr);
        NewList();
    }

    // Replacing the list destroys its nodes, so a reference taken from Node() ends here. The new
    // list must be pointed at the items again, because FillSentenceItems receives only the list
    // and a count. The items themselves are not cleared: values from an earlier table case stay
    // until they are overwritten.
    void NewList() {
        context->wordList = std::make_unique<rupair::WordList>();
        context->wordList->sentenceItems = context->itemArray->data();
        context->itemCount = 0;
    }

    // An entry of word and text with pairs (100 + k, k + 1) for every k.
    static UnpackedEntry Entry(const std::string &word, const std::string &text,
                               char second = ' ') {
        UnpackedEntry entry{};
        // The defaults come first so that the code, text and pairs set below have the last word.
        MakeDefaultEntry(entry, word.c_str());
        std::memset(entry.code, ' ', kCodeLength);
        entry.code[0] = 'n';
        entry.code[27] = second;
        std::snprintf(entry.text, sizeof entry.text, "%s", text.c_str());
        // All the pairs are filled, however few variants the text has, so a surplus pair that
        // reached an item would show up as a nonzero value.
        for (int k = 0; k < kItemPairs; ++k) {
            entry.paradigms[k] = static_cast<std::int16_t>(100 + k);
            entry.forms[k] = static_cast<std::int16_t>(k + 1);
        }
        return entry;
    }

    // One number per reading, in order: "a#b&c#" gives {1, 2}. A node without readings gives an
    // empty vector.
    static std::vector<int> VariantCounts(const rupair::WordNode &node) {
        std::vector<int> counts;
        for (int r = 0; r < node.GetCount(); ++r)
            counts.push_back(node.Reading(r)->GetCount());
        return counts;
    }

    std::unique_ptr<TranslationContext> context;
};

TEST_F(NodeRecords, EntryToNodeToItem) {
    // In the texts '#' closes a reading and '&' separates its variants. Pairs are counted across
    // readings, so "a#b&c#" takes three. In the last case the node keeps all sixteen variants; the
    // item's text ends with h, yet its pairs run on to (109, 10), which belongs to j.
    const struct {
        const char *what;
        std::string word;
        char second; // code position 27 of the entry
        std::string text;
        std::vector<int> variants; // per reading
        char itemSecond;
        std::string itemText;
        int pairs; // item pairs taken from the entry, the rest (0, 0)
    } kCases[] = {
        {"one reading of one word, one of two", "dog", ' ', "a#b&c#", {1, 2}, ' ', "a#b&c#", 3},
        {"blanks after the last alternative make no reading",
         "dog",
         ' ',
         "a#b#  ",
         {1, 1},
         ' ',
         "a#b#",
         2},
        {"a text without its final separator still closes its reading",
         "dog",
         ' ',
         "a&b",
         {2},
         ' ',
         "a&b#",
         2},
        {"two separators in a row give an empty word with its pair",
         "dog",
         ' ',
         "a&&b#",
         {3},
         ' ',
         "a&&b#",
         3},
        {"no text, no reading", "dog", ' ', "", {}, ' ', "", 0},
        {"a hyphenated word is a '-' compound", "e-mail", ' ', "a#", {1}, '-', "a#", 1},
        {"a slashed word is a '/' compound", "and/or", ' ', "a#", {1}, '/', "a#", 1},
        {"a word with both marks is a '-' compound", "a-b/c", ' ', "a#", {1}, '-', "a#", 1},
        {"a second class letter of the entry stays", "e-mail", 'x', "a#", {1}, 'x', "a#", 1},
        {"four readings of four words: the text stops at eight, the pairs at ten",
         "dog",
         ' ',
         "a&b&c&d#e&f&g&h#i&j&k&l#m&n&o&p#",
         {4, 4, 4, 4},
         ' ',
         "a&b&c&d#e&f&g&h#",
         10},
    };
    for (const auto &c : kCases) {
        NewList();
        AddWordNode(*context, Entry(c.word, c.text, c.second), 1);
        ASSERT_EQ(context->wordList->GetCount(), 1) << c.what;
        const rupair::WordNode &node = *context->wordList->Node(1);
        EXPECT_EQ(VariantCounts(node), c.variants) << c.what;

        std::int16_t count = 0;
        FillSentenceItems(*context->wordList, count);
        EXPECT_EQ(count, 1) << c.what;
        const SentenceItem &item = context->Items()[1];
        EXPECT_EQ(item.code[27], c.itemSecond) << c.what;
        EXPECT_EQ(std::string(item.text), c.itemText) << c.what;
        // The loop covers the unused pairs too: for "a#" pair 0 is (100, 1) and pair 1 must be (0,
        // 0), not the entry's (101, 2).
        for (int k = 0; k < kItemPairs; ++k) {
            const bool taken = k < c.pairs;
            EXPECT_EQ(item.paradigms[k], taken ? 100 + k : 0) << c.what << " pair " << k;
            EXPECT_EQ(item.forms[k], taken ? k + 1 : 0) << c.what << " pair " << k;
        }
        EXPECT_EQ(context->Items()[2].code[0], 0) << c.what << ": the item after the last";
    }
}

// With two nodes in the list only number 3 could append, so 5 is ignored. Number 1 swaps cat for
// owl while dog keeps number 2, and the empty third item confirms that cow went nowhere.
TEST_F(NodeRecords, NodesAreAppendedOrReplacedByNumber) {
    AddWordNode(*context, Entry("cat", "a#"), 1);
    AddWordNode(*context, Entry("dog", "b#"), 2);
    AddWordNode(*context, Entry("cow", "c#"), 5); // beyond count + 1: not added
    AddWordNode(*context, Entry("owl", "d#"), 1); // replaces the first
    ASSERT_EQ(context->wordList->GetCount(), 2);
    EXPECT_STREQ(context->wordList->Node(1)->englishForm.data(), "owl");
    std::int16_t count = 0;
    FillSentenceItems(*context->wordList, count);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(context->Items()[1].text, "d#");
    EXPECT_STREQ(context->Items()[2].text, "b#");
    EXPECT_EQ(context->Items()[3].code[0], 0);
}

// Word and phrase differ in code, text and first paradigm, so each check shows which of the two a
// value came from. The trailing blanks test the joining: "ice " and "cream  " must give one blank
// between the words and none at the end.
TEST_F(NodeRecords, MergedNodeTakesThePhrase) {
    UnpackedPhraseEntry phrase{};
    std::strcpy(phrase.phrase, "cream  ");
    std::memset(phrase.code, ' ', kCodeLength);
    phrase.code[0] = 'x';
    std::strcpy(phrase.text, "icecream#");
    phrase.paradigms[0] = 32000;
    // Set before the merge, since the call has no argument for the surface text.
    context->lexical.surfaceText = {'i', 'c', 'e'};
    AddMergedWordNode(*context, Entry("ice ", "ice#"), phrase, 1);
    const rupair::WordNode &node = *context->wordList->Node(1);
    EXPECT_STREQ(node.englishForm.data(), "ice cream");
    EXPECT_STREQ(node.tokenText.data(), "ice cream");
    EXPECT_EQ(node.codeString[0], 'x');
    std::int16_t count = 0;
    FillSentenceItems(*context->wordList, count);
    EXPECT_STREQ(context->Items()[1].text, "icecream#");
    EXPECT_EQ(context->Items()[1].paradigms[0], 32000);
    // The word's entry holds 101 here, so zero shows that its pairs did not leak in behind the
    // phrase's single one.
    EXPECT_EQ(context->Items()[1].paradigms[1], 0);
}

} // namespace
} // namespace erxlat
