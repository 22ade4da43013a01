// The clause workspace, the item tests and the sentence walk over small
// chunks of items.
#include "analyze_sentence.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/item_tests.h"

#include "item_builder.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

namespace sentence_walk_test {

#define RU(text) std::string(platform::oem866(text).view())

using Entry = std::pair<std::int16_t, std::int16_t>; // (lead, item)

class Walk : public ItemChunk {
protected:
    ClauseWorkspace &Ws() { return context->clause; }
    // Entries 1..count of the sequence as they stand (the transfer lowers
    // the length but leaves the entries).
    std::vector<Entry> Entries(int count) {
        std::vector<Entry> entries;
        for (int k = 1; k <= count; ++k)
            entries.emplace_back(Ws().sequenceLead[static_cast<std::size_t>(k)],
                                 Ws().sequenceItem[static_cast<std::size_t>(k)]);
        return entries;
    }
};

TEST_F(Walk, CommitWritesAtMostThirtyCodeCharactersAndStopsWhenFull) {
    Sentence({{Code("n"), "a#"}, {Code("v"), "b#"}});
    ResetClauseWorkspace(*context);
    CommitItem(*context, "abcdefghijklmnopqrstuvwxyz0123456789ABCD", 1, 1);
    EXPECT_EQ(CodeOf(1), "abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_EQ(Item(1).codeEnd, 0);
    CommitItem(*context, "xy", 1, 2);
    EXPECT_EQ(CodeOf(2), "xy" + Code("").substr(2));
    EXPECT_EQ(Ws().sequenceLength, 2);
    EXPECT_EQ(Entries(2), (std::vector<Entry>{{1, 1}, {1, 2}}));

    while (Ws().sequenceLength < kSequenceCapacity)
        CommitItem(*context, Code("n").c_str(), 1, 1);
    CommitItem(*context, "zz", 2, 2);
    EXPECT_EQ(Ws().sequenceLength, kSequenceCapacity);
    EXPECT_EQ(CodeOf(2).substr(0, 2), "xy");
    EXPECT_NE(Ws().sequenceItem[kSequenceCapacity], 0);

    // A commit of an item outside the chunk records the entry but writes no code.
    DropLatestEntries(*context, 1);
    const std::string stale = CodeOf(5);
    CommitItem(*context, "qq", 5, 5);
    EXPECT_EQ(CodeOf(5), stale);
}

TEST_F(Walk, CountersStayWithinTheirTables) {
    Sentence({{Code("n"), "a#"}});
    ResetClauseWorkspace(*context);
    for (int k = 1; k <= 40; ++k)
        AppendEntry(Ws().verbEntries, k);
    EXPECT_EQ(Ws().verbEntries.count, kEntryListCapacity);
    EXPECT_EQ(Ws().verbEntries.entries[kEntryListCapacity], kEntryListCapacity);
    EXPECT_EQ(Ws().deferredEntries.count, 0);

    DropLatestEntries(*context, 5);
    EXPECT_EQ(Ws().sequenceLength, 0);

    for (int k = 0; k < 40; ++k)
        OpenClause(*context, Ws().clauseCount, Ws().gResolvedClass, Ws().coordinatedWordItem);
    EXPECT_EQ(Ws().clauseCount, kClauseStartCapacity);
    EXPECT_EQ(Ws().clauseStarts[0], 1);
}

TEST_F(Walk, ItemsOutsideTheChunkReadAsEmpty) {
    Sentence({{Code("n"), "a#"}, {Code("n"), "b#"}});
    // Items 3.. still hold an earlier chunk's "p5" codes.
    EXPECT_EQ(CodeOf(4).substr(0, 2), "p5");
    for (const int k : {-1, 3, 4, 250, 251, 30000}) {
        EXPECT_EQ(CodeAt(*context, k, 0), 0) << k;
        EXPECT_EQ(CodeAt(*context, k, 1), 0) << k;
        EXPECT_STREQ(ReadItem(*context, k).text, "") << k;
        EXPECT_EQ(WritableItem(*context, k), nullptr) << k;
    }
    EXPECT_EQ(WritableItem(*context, 0), nullptr);
    EXPECT_EQ(IsClauseEnd(*context, 3), 1);
    EXPECT_EQ(IsClauseEnd(*context, 4), 0);
    EXPECT_EQ(IsClauseEnd(*context, 2), 0);
}

TEST_F(Walk, ItemTestsOnOneItem) {
    using ItemTest = int (*)(const TranslationContext &, int);
    const struct {
        const char *name;
        ItemTest test;
        std::string code;
        int want;
    } kCases[] = {
        {"noun modifier by class", IsNounModifier, Code("t"), 1},
        {"noun modifier by kind", IsNounModifier, Code("x\xA8"), 1},
        {"noun modifier noun s", IsNounModifier, Code("n000s"), 1},
        {"noun modifier plain noun", IsNounModifier, Code("n"), 0},
        {"modifier or preposition", IsModifierOrPreposition, Code("p"), 1},
        {"adjective-like by kind", IsAdjectiveLike, Code("n9"), 1},
        {"pronoun rm", IsPronounRM, Code("m0000r"), 1},
        {"pronoun rm with q", IsPronounRM, Code("m0000r", {{12, 'q'}}), 0},
        {"noun p", IsPronounRMOrNounP, Code("n00000p"), 1},
        {"class te", IsClassTE, Code("t00e"), 1},
        {"third plural pronoun", IsThirdPluralPronoun, Code("m00m3", {{6, 'p'}}), 1},
        {"marker-h subject j r", IsMarkerHSubject, Code("jr"), 1},
        {"marker-h subject m s", IsMarkerHSubject, Code("m00000i", {{7, 's'}}), 0},
    };
    for (const auto &c : kCases) {
        Set(1, Code("n"), "a#");
        Set(2, c.code, "b#");
        Chunk(2);
        EXPECT_EQ(c.test(*context, 2), c.want) << c.name;
    }
    // Item 0 and the item past the last one are nobody's subject.
    Set(1, Code("m00m3", {{6, 'p'}}), "a#");
    Chunk(1);
    ResetClauseWorkspace(*context);
    EXPECT_EQ(IsThirdPluralPronoun(*context, 0), 0);
    EXPECT_EQ(IsMarkerHSubject(*context, 0), 0);
    EXPECT_EQ(IsMarkerHSubject(*context, 2), 0);
    EXPECT_EQ(IsThirdPluralPronoun(*context, 1), 1);
    EXPECT_EQ(IsCodePH("p000h"), 1);
    EXPECT_EQ(IsCodePH("p0"), 0);
}

TEST_F(Walk, ItemTestsOnNeighbours) {
    using ItemTest = int (*)(const TranslationContext &, int);
    const struct {
        const char *name;
        ItemTest test;
        std::string before, code, after;
        int want;
    } kCases[] = {
        {"comparative a", IsClassTFollower, Code("n"), Code("a7", {{8, 'c'}}), Code("n"), 1},
        {"r m after t 0", IsClassTFollower, Code("t"), Code("xr0m"), Code("n"), 1},
        {"r m after t e", IsClassTFollower, Code("t00e"), Code("xr0m"), Code("n"), 0},
        {"agrees with =", AgreesWithNextPreposition, Code("n"), Code("v", {{7, 'h'}}), Code("="),
         1},
        {"agrees with p m", AgreesWithNextPreposition, Code("n"), Code("v", {{7, '4'}}),
         Code("p000m"), 1},
        {"no preposition", AgreesWithNextPreposition, Code("n"), Code("v", {{7, 'a'}}), Code("n"),
         0},
        {"prep group broken by verb", NextBreaksPrepGroup, Code("n"), Code("n"), Code("v"), 1},
        {"prep group not broken by j h", NextBreaksPrepGroup, Code("n"), Code("n"), Code("jh"), 0},
        {"group broken by z r", NextBreaksGroup, Code("n"), Code("n"), Code("z00r"), 1},
        {"group broken by function word t", NextBreaksGroup, Code("n"), Code("n"), Code("0t"), 1},
        {"group not broken by noun", NextBreaksGroup, Code("n"), Code("n"), Code("n"), 0},
        {"or determiner", NextBreaksGroupOrDeterminer, Code("n"), Code("n"), Code("t"), 1},
    };
    for (const auto &c : kCases) {
        Set(1, c.before, "a#");
        Set(2, c.code, "b#");
        Set(3, c.after, "c#");
        Set(4, Code("n"), "d#");
        Chunk(4);
        ResetClauseWorkspace(*context);
        EXPECT_EQ(c.test(*context, 2), c.want) << c.name;
    }
    // The last item breaks every group although the item after it has no class.
    Sentence({{Code("n"), "a#"}, {Code("n"), "b#"}});
    ResetClauseWorkspace(*context);
    EXPECT_EQ(NextBreaksGroup(*context, 2), 1);
    EXPECT_EQ(NextBreaksPrepGroup(*context, 2), 1);
    EXPECT_EQ(NextBreaksGroup(*context, 1), 0);
}

TEST_F(Walk, FindNeighbourByFeatureStaysInTheClauseAndBeforeTheStop) {
    // 1 n, 2 s, 3 n, 4 a, 5 '.', 6 a, 7 n
    Sentence({{Code("n"), "a#"},
              {Code("s"), "b#"},
              {Code("n"), "c#"},
              {Code("a"), "d#"},
              {Code("."), ".#"},
              {Code("a"), "e#"},
              {Code("n"), "f#"}});
    ResetClauseWorkspace(*context);
    const struct {
        int start, near, far, direction, position;
        const char *set;
        int clauseStart;
        int want;
    } kCases[] = {
        {2, 1, 5, kSearchRightwards, 1, "a", 0, 4},
        {2, 3, 5, kSearchRightwards, 1, "a", 0, 0}, // the full stop at 5 ends the window
        {2, 2, 2, kSearchRightwards, 1, "n", 0, 0}, // 4 is no 'n'
        {5, 1, 3, kSearchRightwards, 1, "n", 0, 0}, // no stop: the last item is never returned
        {5, 1, 1, kSearchRightwards, 1, "a", 0, 0}, // the start itself is the stop
        {3, 1, 1, kSearchRightwards, 1, "a", 0, 4},
        {4, 1, 3, kSearchLeftwards, 1, "s", 0, 2},
        {4, 1, 3, kSearchLeftwards, 1, "s", 2, 0}, // never leaves the clause
        {3, 1, 5, kSearchLeftwards, 1, "x", 0, 0},
        {1, 1, 2, kSearchLeftwards, 1, "0", 0, 0}, // the sentinel is not a neighbour
    };
    for (const auto &c : kCases) {
        Ws().clauseStart = static_cast<std::int16_t>(c.clauseStart);
        EXPECT_EQ(FindNeighbourByFeature(*context, c.start, c.near, c.far, c.direction, c.position,
                                         c.set),
                  c.want)
            << c.start << " " << c.near << " " << c.far << " " << c.direction;
    }
}

TEST_F(Walk, EveryItemOfASentenceIsCommittedOnceInOrder) {
    // "The old man runs in water."
    Sentence({{Code("b"), "The#"},
              {Code("a"), RU("старый#")},
              {Code("n"), RU("человек#")},
              {Code("v"), RU("бежит#")},
              {Code("p"), RU("в#")},
              {Code("n"), RU("вода#")},
              {Code("."), ".#"}});
    AnalyzeSentence(*context);
    // The clause-end item's entry is where the last sub-clause begins.
    EXPECT_EQ(Ws().clauseStarts[1], 7);
    EXPECT_EQ(Entries(7),
              (std::vector<Entry>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}));
    EXPECT_EQ(Ws().sequenceLength, 0); // emptied by the transfer
    EXPECT_EQ(Ws().clauseStart, 7);
    EXPECT_EQ(Ws().groupStack.last[0], 7);
    EXPECT_EQ(CodeOf(0), Code(""));
    EXPECT_EQ(TextOf(3), RU("человек#"));
}

TEST_F(Walk, ClauseBoundariesOverSeveralSentences) {
    const struct {
        const char *name;
        std::vector<std::string> classes;
        int clauseStart; // after the walk
        int lastStart;   // ClauseStarts[1] of the last clause transferred
        int length;      // entries left after the walk
    } kCases[] = {
        {"two sentences", {"n", "v", ".", "n", "v", "!"}, 6, 3, 0},
        {"no final punctuation", {"n", "v", ".", "n", "v"}, 3, 3, 0},
        {"only a full stop", {"."}, 1, 0, 0},
        {"full stop after a clause end", {"n", "?", "."}, 3, 2, 0},
        {"quote after the full stop", {"n", "v", ".", "\""}, 3, 3, 1},
        {"head mark joins the boundary", {"n", ".", "\xE9", "n", "v", "."}, 6, 4, 0},
    };
    for (const auto &c : kCases) {
        int k = 0;
        for (const std::string &cls : c.classes)
            Set(++k, Code(cls), "w#", {{kFixedTextParadigm, 0}});
        Chunk(k);
        Ws().clauseStarts.fill(0);
        AnalyzeSentence(*context);
        EXPECT_EQ(Ws().clauseStart, c.clauseStart) << c.name;
        EXPECT_EQ(Ws().groupStack.last[0], c.clauseStart) << c.name;
        EXPECT_EQ(Ws().clauseStarts[1], c.lastStart) << c.name;
        EXPECT_EQ(Ws().sequenceLength, c.length) << c.name;
    }
    // The quote after the sentence is committed but starts no clause of its own.
    Sentence({{Code("n"), "a#"}, {Code("v"), "b#"}, {Code("."), ".#"}, {Code("\""), "\"#"}});
    AnalyzeSentence(*context);
    EXPECT_EQ(Ws().sequenceLength, 1);
    EXPECT_EQ(Entries(1), (std::vector<Entry>{{4, 4}}));
}

TEST_F(Walk, ClassRepairsAndWalkRules) {
    const struct {
        const char *name;
        std::vector<std::pair<std::string, std::string>> items;
        int item;
        std::string wantCode;
        std::string wantText;
    } kCases[] = {
        {"if-clause infinitive is finite",
         {{Code("c"), RU("если#")}, {Code("m"), RU("он#")}, {Code("i"), RU("идти#")}},
         3,
         // The verb handler commits its group code, which carries the
         // repaired class and features (positions 5-7 of the verb at 12-14).
         Code("v", {{12, 'm'}, {13, 'r'}, {14, 'i'}}),
         RU("идти#")},
        {"infinitive outside an if-clause",
         {{Code("c"), RU("и#")}, {Code("m"), RU("он#")}, {Code("i"), RU("идти#")}},
         3,
         Code("v"),
         RU("идти#")},
        {"z of kind 6", {{Code("n"), "a#"}, {Code("z6"), "b#"}}, 2, Code("v"), "b#"},
        {"z with g at 12",
         {{Code("z", {{12, 'g'}}), "a#"}, {Code("n"), "b#"}},
         1,
         // Kind 9 as the non-finite verb path reads it: plural group, 9 at 10.
         Code("v00p", {{10, '9'}, {19, 'g'}}),
         "a#"},
        // Not repaired into a verb: the x/y/z handler reads it as an
        // adverbial participle at the clause start.
        {"z with g before a preposition",
         {{Code("z", {{12, 'g'}}), "a#"}, {Code("p"), "b#"}},
         1,
         Code("e\xE8", {{12, 'g'}}),
         "a#"},
        {"f at the clause end",
         {{Code("v"), RU("видел#")}, {Code("f"), RU("никакой#")}},
         2,
         Code("f"),
         RU("нет#")},
        {"f inside the clause",
         {{Code("f"), RU("никакой#")}, {Code("n"), "b#"}},
         1,
         Code("f"),
         RU("никакой#")},
        {"h after a noun",
         {{Code("n00000\xEF"), "a#"}, {Code("h"), "b#"}, {Code("v"), "c#"}},
         2,
         Code("0"),
         "b#"},
        {"comma between adjectives",
         {{Code("a"), "a#"}, {Code(","), ",#"}, {Code("a"), "b#"}},
         2,
         Code("c"),
         ",#"},
        {"comma before a conjunction",
         {{Code("n"), "a#"}, {Code(","), ",#"}, {Code("c"), "b#"}},
         2,
         Code("c,"),
         ",#"},
        {"a before h", {{Code("a"), "a#"}, {Code("h"), "b#"}}, 1, Code("s"), "a#"},
        {"s with o after c and a",
         {{Code("a"), "a#"}, {Code("c"), "b#"}, {Code("s000o"), "c#"}},
         3,
         Code("a000o"),
         "c#"},
        {"s opens a j reading",
         {{Code("s000s"), "a#"}, {Code("n"), "b#"}, {Code("\xAF"), "c#"}, {Code("n"), "d#"}},
         3,
         Code("jj000"),
         "c#"},
        // Left alone by the walk, the word before the verb is the relative
        // "котор" of its own handler, not a 'j' of kind 'j'.
        {"s keeps 0xAF before a verb",
         {{Code("s000s"), "a#"}, {Code("n"), "b#"}, {Code("\xAF"), "c#"}, {Code("v"), "d#"}},
         3,
         Code("j\xA1"
              "0000000m1"),
         RU("котор#")},
    };
    KeepTransfersOut();
    for (const auto &c : kCases) {
        int k = 0;
        for (const auto &[code, text] : c.items)
            Set(++k, code, text, {{kFixedTextParadigm, 0}});
        Chunk(k);
        AnalyzeSentence(*context);
        EXPECT_EQ(CodeOf(c.item), c.wantCode) << c.name;
        EXPECT_EQ(TextOf(c.item), c.wantText) << c.name;
    }
}

TEST_F(Walk, ArticleRules) {
    // "the more ..., the better": чем ... тем, both articles become 's'.
    Sentence({{Code("t"), "the#"},
              {Code("a9", {{8, 'c'}}), RU("больше#")},
              {Code("n"), "b#"},
              {Code("v"), "c#"},
              {Code(","), ",#"},
              {Code("t"), "the#"},
              {Code("a9", {{8, 'c'}}), RU("лучше#")},
              {Code("."), ".#"}});
    AnalyzeSentence(*context);
    EXPECT_EQ(TextOf(1), RU("чем#"));
    EXPECT_EQ(TextOf(6), RU("тем#"));
    EXPECT_EQ(CodeOf(1)[0], 's');
    EXPECT_EQ(CodeOf(6)[0], 's');
    EXPECT_EQ(PairsOf(1)[0], (Pair{kFixedTextParadigm, 0}));
    // Each article has exactly one entry; the clause end has the eighth.
    EXPECT_EQ(Ws().clauseStarts[1], 8);

    // A superlative without a noun: one entry, led by the article.
    Set(1, Code("t"), "the#", {{kFixedTextParadigm, 0}});
    Set(2, Code("a", {{8, 's'}}), RU("лучший#") + RU("хорошо#"), {{310, 1}, {20, 1}});
    Set(3, Code("v"), "c#", {{kFixedTextParadigm, 0}});
    Set(4, Code("."), ".#", {{kFixedTextParadigm, 0}});
    Chunk(4);
    AnalyzeSentence(*context);
    EXPECT_EQ(Ws().clauseStarts[1], 3);
    EXPECT_EQ(Entries(3), (std::vector<Entry>{{1, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(CodeOf(2).substr(0, 3), "a0s");
    EXPECT_EQ(TextOf(2), RU("лучший#"));
}

TEST_F(Walk, StaleItemsPastTheChunkAreNotRead) {
    // A verb of kind 5 before an 'f' item at the chunk's end: item 3 (the
    // empty item after the last) is not taken for the verb's complement,
    // although the array still holds an earlier chunk's "p5" there.
    Set(1, Code("v5"), "a#", {{kFixedTextParadigm, 0}});
    Set(2, Code("f"), "b#", {{kFixedTextParadigm, 0}});
    Chunk(2);
    Item(3).code[1] = 'p';
    AnalyzeSentence(*context);
    EXPECT_EQ(CodeOf(3).substr(1, 1), "p");
    EXPECT_EQ(Item(3).code[0], 0);
    EXPECT_EQ(TextOf(2), RU("нет#"));

    // Within the chunk the complement is recoded.
    Set(1, Code("v5"), "a#", {{kFixedTextParadigm, 0}});
    Set(2, Code("ip"), RU("идти#") + RU("ход#"), {{450, 1}, {20, 1}});
    Set(3, Code("."), ".#", {{kFixedTextParadigm, 0}});
    Chunk(3);
    AnalyzeSentence(*context);
    // The verb handler then commits the recoded item's features in its group code.
    EXPECT_EQ(CodeOf(2).substr(10, 12), std::string("\xE9ma00t00t000"));
    EXPECT_EQ(TextOf(2), RU("идти#"));
}

} // namespace sentence_walk_test
} // namespace
} // namespace erxlat::testing
