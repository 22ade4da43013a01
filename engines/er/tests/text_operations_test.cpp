// The operations on translation texts and their pairs, one table of cases
// per operation, on items of a small chunk.
#include "wordclass/text_operations.h"

#include "item_builder.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <functional>

namespace erxlat::testing {
namespace {

namespace text_operations_test {

// Runs each operation on an item's translation text together with its ten pairs of paradigm and
// form code, and checks both, because each part of the text belongs to one pair and the two must
// stay in step. Groups end with # and parts inside a group are joined by &, so a text of two
// parts, #, one part and # uses pairs 1 to 3. Most tests give tables to RunCases, which rebuilds a
// three-item chunk per case and works on item 2. Tests that need neighbours, particular code
// positions or output arguments set up their own items.
#define RU(text) std::string(platform::oem866(text).view())

// The selection case with strict bounds 31999 and 32001 keeps groups with this pair, which places
// the paradigm number at 32000.
constexpr Pair kFixed{kFixedTextParadigm, 0};
constexpr Pair kHandle{10007, 0}; // a position-map handle in slot 10

// Operations that return nothing or answer through an argument are wrapped in run; where the
// wrapper returns a plain 0, only the text and pairs tell whether the case passed.
struct TextCase {
    const char *name;
    std::string text;
    // RunCases reads kItemPairs entries, so a shorter vector would be read past its end.
    std::vector<Pair> pairs; // ten pairs
    std::function<int(TranslationContext &)> run;
    int result;
    std::string wantText;
    std::vector<Pair> wantPairs;
};

class TextOperations : public ItemChunk {
protected:
    // Each case on item 2 of a three-item chunk.
    void RunCases(const std::vector<TextCase> &cases) {
        for (const TextCase &c : cases) {
            Set(1, Code("n"), "a#", {kFixed});
            Set(2, Code("v"), c.text);
            // The zero pairs are written too, so no pair of the case before stays behind in item
            // 2.
            for (int s = 0; s < kItemPairs; ++s) {
                Item(2).paradigms[s] = c.pairs[static_cast<std::size_t>(s)].first;
                Item(2).forms[s] = c.pairs[static_cast<std::size_t>(s)].second;
            }
            Set(3, Code("."), ".#", {kFixed});
            Chunk(3);
            EXPECT_EQ(c.run(*context), c.result) << c.name;
            EXPECT_EQ(TextOf(2), c.wantText) << c.name;
            EXPECT_EQ(PairsOf(2), c.wantPairs) << c.name;
        }
    }
    // The tenth pair is overwritten even when the list supplies one; without a second argument it
    // becomes zero.
    static std::vector<Pair> P(std::initializer_list<Pair> given, Pair slot10 = {0, 0}) {
        std::vector<Pair> pairs = Pairs(given);
        pairs[kHandlePair] = slot10;
        return pairs;
    }
};

// Mode '1' keeps the groups picked by the paradigm range, and a blank drops them. Both bounds are
// excluded: 310 to 450 picks neither a 310 nor a 450 part, so the result is 0 and nothing changes.
// Pairs of the kept groups close up from slot 1, and text after the last # goes together with its
// pair.
TEST_F(TextOperations, SelectVariantsByParadigmKeepsMarkedOrUnmarkedGroups) {
    auto select = [](int low, int high, char mode) {
        return
            [=](TranslationContext &c) { return SelectVariantsByParadigm(c, 2, low, high, mode); };
    };
    const std::string two = RU("большой&дом#идти#");
    // Three parts leave slot 10 free for the handle, which must stay there while the pairs before
    // it close up.
    const std::vector<Pair> twoPairs = P({{310, 1}, {20, 1}, {450, 1}}, kHandle);
    RunCases({
        {"keep the second group", two, twoPairs, select(400, 800, '1'), 1, RU("идти#"),
         P({{450, 1}}, kHandle)},
        {"drop the verb group", two, twoPairs, select(400, 800, ' '), 1, RU("большой&дом#"),
         P({{310, 1}, {20, 1}}, kHandle)},
        {"bounds are strict", two, twoPairs, select(310, 450, '1'), 0, two, twoPairs},
        {"nothing qualifies", two, twoPairs, select(900, 1000, '1'), 0, two, twoPairs},
        {"fixed texts kept", RU("в течение#во время#") + "x#", P({kFixed, kFixed, {5, 1}}),
         select(31999, 32001, '1'), 1, RU("в течение#во время#"), P({kFixed, kFixed})},
        {"rest without # is no group", RU("идти#бег"), P({{450, 1}, {20, 1}}),
         select(400, 800, '1'), 1, RU("идти#"), P({{450, 1}})},
    });
}

TEST_F(TextOperations, SlotTenIsCarriedOnlyWhileThePartsDoNotReachIt) {
    // Ten one-part groups: the last kept group uses slot 10 itself.
    std::string ten;
    std::vector<Pair> pairs;
    for (int k = 0; k < 10; ++k) {
        ten += static_cast<char>('a' + k);
        ten += '#';
        // Only the tenth group has a paradigm between 400 and 800. Its pair moves from slot 10 to
        // slot 1 and slot 10 is emptied; treating it as a handle would leave 500 in both places.
        pairs.push_back({static_cast<std::int16_t>(k == 9 ? 500 : 10 + k), 1});
    }
    RunCases({
        {"tenth group kept", ten, pairs,
         [](TranslationContext &c) { return SelectVariantsByParadigm(c, 2, 400, 800, '1'); }, 1,
         "j#", P({{500, 1}})},
    });
}

TEST_F(TextOperations, SelectGroupsByVerbFormByTheClassOfTheFormCodes) {
    // The operation answers through this variable. The lambdas hold it by reference and return it
    // as an int, which is why the expected results are character constants.
    char out = 0;
    auto select = [&out](char mode, int rewrite) {
        return [&out, mode, rewrite](TranslationContext &c) {
            SelectGroupsByVerbForm(c, 2, mode, rewrite, out);
            return static_cast<int>(out);
        };
    };
    const std::string text = RU("идёт#идущий#шёл#");
    // Codes 7, 163 and 73 belong to one group each: mode '1' keeps the 7, mode '2' the other two.
    // With rewriting on, 163 becomes 99 and 73 becomes 1, while 1007 keeps its thousand and
    // becomes 1001. In a group with 163 and then 21, the 21 decides, so mode '1' keeps it.
    const std::vector<Pair> pairs = P({{450, 7}, {450, 163}, {450, 73}});
    RunCases({
        {"mode 1", text, pairs, select('1', 0), '1', RU("идёт#"), P({{450, 7}})},
        {"mode 2 takes 3", text, pairs, select('2', 0), '3', RU("идущий#шёл#"),
         P({{450, 163}, {450, 73}})},
        {"mode blank drops 1", text, pairs, select(' ', 1), '3', RU("идущий#шёл#"),
         P({{450, 99}, {450, 1}})},
        {"rewrite of a dropped group", text, P({{450, 1007}, {450, 163}}), select('3', 1), '4',
         text, P({{450, 1001}, {450, 99}})},
        {"last coded part decides", RU("быть&идти#"), P({{450, 163}, {450, 21}}), select('1', 0),
         '1', RU("быть&идти#"), P({{450, 163}, {450, 21}})},
    });
}

// Markers are letters in front of a group. They turn into blanks, and one blank at the very start
// of the text is removed, so "wi" leaves a single blank. After an opening quote the blank stays.
// When no group fits the blank mode, both groups remain with both their blanks.
TEST_F(TextOperations, ResolveGroupMarkersByModeAndMarker) {
    auto resolve = [](char mode) {
        return [mode](TranslationContext &c) {
            ResolveGroupMarkers(c, 2, mode);
            return 0;
        };
    };
    // Mode '1' cuts this group after its first part, leaving the & at the end and one pair, while
    // the handle in slot 10 stays.
    const std::string g = "g" + RU("иметь&дело#");
    const std::vector<Pair> gPairs = P({{450, 1}, {20, 1}}, kHandle);
    // Mode '2' accepts neither group, so both are kept as in mode '3' with their forms unchanged;
    // mode '1' also keeps both but adds 1000 to each form, 1 becoming 1001.
    const std::string z = "z" + RU("идти#") + "z" + RU("шагать#");
    const std::vector<Pair> zPairs = P({{450, 1}, {460, 1}});
    RunCases({
        {"g kept, blank removed", g, gPairs, resolve(' '), 0, RU("иметь&дело#"), gPairs},
        {"g without last part", g, gPairs, resolve('1'), 0, RU("иметь&"), P({{450, 1}}, kHandle)},
        {"z: nothing in 2, all in 3", z, zPairs, resolve('2'), 0, RU("идти# шагать#"), zPairs},
        {"z in 1 flags the form", z, zPairs, resolve('1'), 0, RU("идти# шагать#"),
         P({{450, 1001}, {460, 1001}})},
        {"i only in 1", "i" + RU("идти#") + "d" + RU("ход#"), P({{450, 1}, {460, 1}}), resolve('1'),
         0, RU("идти#"), P({{450, 1}})},
        {"nothing kept in blank mode", "i" + RU("идти#") + "v" + RU("ход#"),
         P({{450, 1}, {460, 1}}), resolve(' '), 0, " " + RU("идти#") + " " + RU("ход#"),
         P({{450, 1}, {460, 1}})},
        {"wi in 1", "wi" + RU("чтобы#") + "w" + RU("что#"), P({{450, 1}, {460, 1}}), resolve('1'),
         0, " " + RU("чтобы#"), P({{450, 1}})},
        {"quote before the marker", "\"d" + RU("ход#"), P({{450, 1}}), resolve('3'), 0,
         "\" " + RU("ход#"), P({{450, 1}})},
        {"noun part judged by the verb's marker", "d" + RU("идти&дом#"), P({{450, 1}, {20, 1}}),
         resolve(' '), 0, RU("идти&дом#"), P({{450, 1}, {20, 1}})},
    });
}

TEST_F(TextOperations, SelectMarkedGroupAndFilterGroupsByMarker) {
    // Set to 1 when a group carries the marker and to 0 when none does, in which case the marker
    // letters stay in the text.
    int out = -1;
    auto marked = [&out](char marker, int select) {
        return [&out, marker, select](TranslationContext &c) {
            SelectMarkedGroup(c, 2, marker, select, out);
            return out;
        };
    };
    // The item number comes last here but second in SelectMarkedGroup; keep and item are both int,
    // so swapping them would still compile. The marker may stand inside a word and is taken out of
    // the groups kept.
    auto filter = [](int keep, char marker) {
        return [=](TranslationContext &c) { return FilterGroupsByMarker(c, keep, marker, 2); };
    };
    const std::string text = "w" + RU("идти#") + RU("ход#");
    const std::vector<Pair> pairs = P({{450, 1}, {20, 1}}, kHandle);
    RunCases({
        {"select the marked group", text, pairs, marked('w', 1), 1, RU("идти#"),
         P({{450, 1}}, kHandle)},
        {"strip the marker only", text, pairs, marked('w', 0), 1, RU("идти#") + RU("ход#"), pairs},
        {"no group has the marker", text, pairs, marked('z', 1), 0, text, pairs},
        {"keep groups with w", text, pairs, filter(1, 'w'), 1, RU("идти#"), P({{450, 1}}, kHandle)},
        {"drop groups with w", text, pairs, filter(0, 'w'), 1, RU("ход#"), P({{20, 1}}, kHandle)},
        {"marker later in the group", RU("ид") + "w" + RU("ти#ход#"), pairs, filter(1, 'w'), 1,
         RU("идти#"), P({{450, 1}}, kHandle)},
        {"nothing kept", text, pairs, filter(1, 'q'), 0, text, pairs},
    });
}

TEST_F(TextOperations, FormCodeRewrites) {
    // Only the first verb part of each group is adjusted. A verb code of 100 counts as 2, with or
    // without the added 1000: offset 3 turns 100 into 5, and offset 7 turns 1100 into 1009. The
    // later verb part in the same group keeps its 5.
    auto adjust = [](int offset) {
        return [=](TranslationContext &c) {
            AdjustGroupFormCodes(c, 2, offset);
            return 0;
        };
    };
    // Unlike the offset, this reaches both verb parts of the group: 1005 becomes 1021 and 5
    // becomes 21. The adjective and the fixed pair keep their codes.
    auto verbCode = [](int code) {
        return [=](TranslationContext &c) {
            SetVerbFormCode(c, 2, code);
            return 0;
        };
    };
    const std::string two = RU("большой&идти&быть#");
    RunCases({
        {"adjective 28 and the first verb", two, P({{310, 28}, {450, 100}, {460, 5}}), adjust(3), 0,
         two, P({{310, 31}, {450, 5}, {460, 5}})},
        {"negative offset on adjectives", two, P({{310, 4}, {450, 10}, {460, 5}}), adjust(-1), 0,
         two, P({{310, 3}, {450, 9}, {460, 5}})},
        {"flagged verb with a flagged offset", two, P({{310, 4}, {450, 1005}}), adjust(1100), 0,
         two, P({{310, 4}, {450, 1101}})},
        {"offset 1000 leaves a flagged verb", two, P({{450, 1005}}), adjust(1000), 0, two,
         P({{450, 1005}})},
        {"each group's first verb", RU("идти#быть#"), P({{450, 1100}, {460, 100}}), adjust(7), 0,
         RU("идти#быть#"), P({{450, 1009}, {460, 9}})},
        {"verb codes keep their flag", two, P({{310, 4}, {450, 1005}, {460, 5}, kFixed}),
         verbCode(21), 0, two, P({{310, 4}, {450, 1021}, {460, 21}, kFixed})},
    });
}

TEST_F(TextOperations, PlaceholderFormCodesByPositionFive) {
    const std::vector<Pair> pairs = P({{450, 2}, {450, 100}, {450, 1002}, {450, 1100}, {450, 5}});
    const struct {
        // Forms 2 and 100, alone or with 1000 added, are the placeholders; 5 is not one and stays.
        // With '0' in position 5 the thousand is kept, so 1002 becomes 1007; with 'a' it is added
        // to each placeholder, so 2 also becomes 1007; 'x' changes nothing.
        char p5;
        int code;
        std::vector<Pair> want;
    } kCases[] = {
        {'0', 7, P({{450, 7}, {450, 7}, {450, 1007}, {450, 1007}, {450, 5}})},
        {'a', 7, P({{450, 1007}, {450, 1007}, {450, 1007}, {450, 1007}, {450, 5}})},
        {'x', 7, pairs},
    };
    for (const auto &c : kCases) {
        Set(2, Code("v", {{5, c.p5}}), "a&b&c&d&e#");
        for (int s = 0; s < kItemPairs; ++s) {
            Item(2).paradigms[s] = pairs[static_cast<std::size_t>(s)].first;
            Item(2).forms[s] = pairs[static_cast<std::size_t>(s)].second;
        }
        Chunk(3);
        SetPlaceholderFormCodes(*context, 2, c.code);
        EXPECT_EQ(PairsOf(2), c.want) << c.p5;
    }
}

// An operation that adds a part must add a pair at the same place. The last case replaces two
// parts by one fixed word: pairs 2 and 3 are cleared, while pair 4 is left as it was.
TEST_F(TextOperations, WordsAddedInFrontOrBehind) {
    const std::string tie = RU("в течение#");
    RunCases({
        {"prepend to the first group", RU("дом#"),
         Pairs({{20, 1}, {}, {}, {}, {}, {}, {}, {}, {30, 2}}), // pair 9 set
         [](TranslationContext &c) {
             // The pairs shift one slot to the right: {20,1} goes from 1 to 2 and {30,2} from 9 to
             // 10. The temporary string lives until the call returns, so its pointer is good only
             // for that long.
             PrependItemVariant(c, 2, RU("большой").c_str(), 310, 1);
             return 0;
         },
         0, RU("большой&дом#"), P({{310, 1}, {20, 1}}, {30, 2})}, // pair 9 moved to 10
        {"prefix each group", RU("дом#") + "@#", P({{20, 1}, kFixed}),
         [](TranslationContext &c) {
             // No part is added, so the pairs stay. A group holding only @ counts as empty and
             // becomes the prefix itself.
             PrefixEachGroup(c, 2, RU("не ").c_str());
             return 0;
         },
         0, RU("не дом#не #"), P({{20, 1}, kFixed})},
        {"append to empty, fixed and plain groups", "@#" + tie + RU("год#"),
         P({kFixed, kFixed, {20, 1}}, kHandle),
         [](TranslationContext &c) {
             // The empty group becomes the word and takes its pair {25,2}. The fixed group is
             // joined to it by a blank and has its pair replaced by {25,2}. The plain group gets a
             // new part after &, so three pairs become four.
             AppendWordToGroups(c, 2, RU("войны").c_str(), 25, 2);
             return 0;
         },
         0, RU("войны#в течение войны#год&войны#"),
         P({{25, 2}, {25, 2}, {20, 1}, {25, 2}}, kHandle)},
        {"appended text stays bounded", std::string(80, 'a') + "#", P({{20, 1}}),
         [](TranslationContext &c) {
             // The result has 86 characters: 80 letters, the & and five of the ten new letters,
             // with no room for the closing #. The pair of the shortened part is still added.
             AppendWordToGroups(c, 2, "bbbbbbbbbb", 25, 2);
             return 0;
         },
         0, std::string(80, 'a') + "&bbbbb", P({{20, 1}, {25, 2}})},
        {"fixed word", RU("дом&год#"), P({{20, 1}, {21, 1}, {22, 1}, {23, 1}}),
         [](TranslationContext &c) { return SetItemTranslation(c, 2, kFixedTextParadigm, 0, "x"); },
         0, "x#", P({kFixed, {}, {}, {23, 1}})},
    });
}

// The comma goes to the front of item 4, except that an empty item 3 takes it instead. Nothing is
// added after a conjunction or punctuation, at the start of a clause, or when the item already
// holds a comma, even inside a 'j' text.
TEST_F(TextOperations, CommaBeforeAnItemUnlessPunctuationIsThere) {
    const struct {
        const char *name;
        std::string prevCode, prevText, code, text;
        // Used as a flag: a nonzero value makes the call pass 3, which puts item 4 first in its
        // clause.
        int clauseStart;
        std::string wantPrev, wantText;
    } kCases[] = {
        {"plain word", Code("n"), RU("дом#"), Code("j"), RU("который#"), 0, RU("дом#"),
         ", " + RU("который#")},
        {"already a comma", Code("n"), RU("дом#"), Code("j"), ",#", 0, RU("дом#"), ",#"},
        {"first of the clause", Code("n"), RU("дом#"), Code("j"), RU("что#"), 1, RU("дом#"),
         RU("что#")},
        {"after a conjunction", Code("c"), RU("и#"), Code("j"), RU("что#"), 0, RU("и#"),
         RU("что#")},
        {"previous is punctuation of its class", Code("("), "(#", Code("j"), RU("что#"), 0, "(#",
         RU("что#")},
        {"empty previous word takes the comma", Code("n"), "@#", Code("j"), RU("что#"), 0, ", #",
         RU("что#")},
        {"empty word becomes the comma", Code("n"), RU("дом#"), Code("j"), "@#", 0, RU("дом#"),
         ", #"},
        {"inner comma of a j item", Code("n"), RU("дом#"), Code("j"), RU("то,что#"), 0, RU("дом#"),
         RU("то,что#")},
        {"dash marks the code", Code("n"), RU("дом#"), Code("j", {{13, 'r'}}), "-#", 0, RU("дом#"),
         "-#"},
    };
    for (const auto &c : kCases) {
        // The operation may write to item 3 or item 4, so the whole chunk is rebuilt for each
        // case.
        Set(1, Code("n"), "a#", {kFixed});
        Set(2, Code("n"), "b#", {kFixed});
        Set(3, c.prevCode, c.prevText, {kFixed});
        Set(4, c.code, c.text, {kFixed});
        Chunk(4);
        AddCommaBeforeItem(*context, 4, c.clauseStart == 0 ? 0 : 3);
        EXPECT_EQ(TextOf(3), c.wantPrev) << c.name;
        EXPECT_EQ(TextOf(4), c.wantText) << c.name;
    }
    // Item 4 still holds the dash case, so that case has to remain the last in the table.
    EXPECT_EQ(Item(4).code[19], 'r');
}

TEST_F(TextOperations, PrepositionForEachCode) {
    const struct {
        // Unsigned, because 0xE4 and 0xAF do not fit a signed char and could not initialize one
        // inside braces.
        unsigned char code;
        std::string itemCode;
        std::string text;
        // Codes 's' and 'f' set a case without any word. For 'f' it depends on the item: 2 for
        // class 'm' or a 'p' at position 8, otherwise 3.
        std::int16_t caseNumber;
    } kCases[] = {
        {'.', Code("n"), RU("по"), 2},
        {'9', Code("n"), RU("из"), 1},
        {0xE4, Code("n"), RU("в пользу"), 1},
        {0xAF, Code("n"), RU("перед"), 5},
        {'s', Code("n"), "", 4},
        {'f', Code("m"), "", 2},
        {'f', Code("n", {{8, 'p'}}), "", 2},
        {'f', Code("n"), "", 3},
        {'x', Code("n"), "", 0},
        {0, Code("n"), "", 0},
    };
    for (const auto &c : kCases) {
        Set(1, c.itemCode, "a#");
        Chunk(1);
        // The text and the -1 below are start values that no case expects, so an unknown code
        // passes only if both outputs are cleared to "" and 0.
        char text[kPrepositionTextLength + 1] = "junk";
        std::int16_t caseNumber = -1;
        PrepositionForCode(*context, c.code, 1, caseNumber, text);
        EXPECT_EQ(std::string(text), c.text) << int(c.code);
        EXPECT_EQ(caseNumber, c.caseNumber) << int(c.code);
    }
}

TEST_F(TextOperations, ItemConversionsAndSwaps) {
    Set(1, Code("n", {{3, 'm'}, {9, 'k'}, {10, 'q'}, {20, 'z'}}), RU("дом#идти#"),
        {{20, 1}, {450, 1}});
    Set(2, Code("a"), RU("новый#"), {{310, 1}});
    Chunk(2);
    SwapItems(*context, 1, 2);
    EXPECT_EQ(TextOf(1), RU("новый#"));
    EXPECT_EQ(CodeOf(2)[9], 'k');
    // The second swap puts the noun back into item 1, where the conversion below expects it with
    // its noun and verb groups.
    SwapItems(*context, 1, 2);
    // The 'k' moves from position 9 to 8 and the 'q' from 10 to 11, position 3 becomes '8', and
    // the 'z' at 20 stays. Of the two groups only the verb's is left.
    MakeVerbItem(*context, 1);
    EXPECT_EQ(CodeOf(1), Code("v0080000k00q", {{20, 'z'}}));
    EXPECT_EQ(TextOf(1), RU("идти#"));

    char target[kCodeLength + 1] = {};
    // Positions that are not copied show up as dashes; the zero after them ends the string for the
    // comparison.
    std::memset(target, '-', kCodeLength);
    Set(2, Code("g0x4567890123456", {{28, '"'}, {29, 'L'}}), "a#");
    // Source positions 4 to 14 land on 11 to 21 and position 2 on 23, while 28 and 29 keep their
    // places.
    CopyVerbFeatures(*context, target, 2);
    EXPECT_EQ(std::string(target), "-----------56789012345-x----\"L");

    // A 'g' item takes its verb reading into the main positions.
    Set(1, Code("g000m000t", {{15, 'A'}, {16, 'B'}, {24, 'C'}}), "a#");
    Set(2, Code("m"), "b#");
    // The second reading moves down by twelve positions: 'A' from 15 to 3, 'B' from 16 to 4 and
    // 'C' from 24 to 12. The chunk still has two items, so the class of item 2 can be read.
    AdoptSecondaryCode(*context, 1);
    // Position 8 't' became 'g' and went to 19, then to 7; 17 took 0xA4 for the 'm'.
    EXPECT_EQ(CodeOf(1).substr(3, 10), "AB\xA4"
                                       "0g0000C");
    EXPECT_EQ(CodeOf(1)[8 + 0], '0'); // position 8 now holds position 20
    EXPECT_EQ(CodeOf(1)[26], 'm');
    EXPECT_EQ(static_cast<unsigned char>(CodeOf(1)[17]), 0xA4);
}

TEST_F(TextOperations, OperationsOnItemsOutsideTheChunkChangeNothing) {
    Chunk(2);
    // Item 3 lies just past the last item, but the array still holds it, so a stray write would
    // show only by comparing it with its earlier content.
    const std::string stale = TextOf(3);
    const std::string staleCode = CodeOf(3);
    const std::string sentinel = CodeOf(0);
    SetItemTranslation(*context, 3, kFixedTextParadigm, 0, "x");
    AppendWordToGroups(*context, 3, "x", 1, 1);
    AddCommaBeforeItem(*context, 3, 0);
    MakeVerbItem(*context, 0);
    SwapItems(*context, 0, 3);
    EXPECT_EQ(TextOf(3), stale);
    EXPECT_EQ(CodeOf(3), staleCode);
    EXPECT_EQ(CodeOf(0), sentinel); // item 0 is the sentinel's to write, not theirs
}

} // namespace text_operations_test
} // namespace
} // namespace erxlat::testing
