// The verb of a level and the verb groups folded into it (a modal or "let" and a bare verb,
// a bare verb after "let" and its object), gerunds that open a level, the state the clause
// rules begin with, and the level finish: its summary, its begin and end marks, the
// subject after a 'z' conjunction and the adverbs that lose their marked readings.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/clause_access.h"
#include "clause/level_finish.h"
#include "clause/verb_merging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace level_finish_test {

constexpr char kInfinitiveMark = '\xE9';

class LevelTest : public EfContextTest {
protected:
    // Each item its own group; the verb groups are the groups listed.
    void Put(const std::vector<BuiltItem> &items, const std::vector<int> &verbGroups = {}) {
        ClauseState &c = PutItemsOneGroupEach(*context, items);
        c.boundaryCount = static_cast<std::int16_t>(verbGroups.size());
        for (std::size_t v = 0; v < verbGroups.size(); ++v)
            c.boundary[v] = static_cast<std::int16_t>(verbGroups[v]);
        c.boundaryIndex.fill(0);
        c.boundaryIndex[0] = 1;
        c.spanCounter = 0;
        TransferState &t = context->transfer;
        t.currentSubClause = 1;
        for (SubClauseLevel &level : t.levels)
            level = SubClauseLevel{};
        t.levels[1].firstGroup = 1;
        t.levels[1].lastGroup = c.groupCount;
        t.clauseLevelCounter = 0;
        t.lastFinishedLevel = -1;
        t.markedVerbFlag = 0;
    }
    SentenceItem &At(int k) { return (*context->sentenceItems)[static_cast<std::size_t>(k)]; }
    SubClauseLevel &Row(int L = 1) { return context->transfer.levels[static_cast<std::size_t>(L)]; }
    std::string Classes() {
        std::string out;
        for (int k = 1; k <= context->itemCount; ++k)
            out += At(k).code[0];
        return out;
    }
};

// "He wants to come" style: a verb with 'w' at 11 takes the bare verb after it as the level's
// verb, an infinitive whose verb parts take slot 41; 'h' and 'l' take only a bare verb.
TEST_F(LevelTest, AModalTakesTheBareVerbAfterIt) {
    struct Case {
        char kind;
        char next;         // the class of the following verb
        char nextForm;     // its code position 4
        int position;      // the level's verb position afterwards
        int count;         // verb groups left
        std::int16_t slot; // the following verb's slot
    };
    const Case cases[] = {
        {'w', 'v', '0', 3, 1, 41},
        {'h', 'v', '0', 3, 1, 38},
        {'h', 'v', 'p', 2, 2, 3},
        {'d', 'v', '0', 2, 2, 3},
    };
    for (const Case &c : cases) {
        Put({{"m0", "il#"},
             {"v0", "#", {{5, '0'}, {11, c.kind}}},
             {std::string(1, c.next) + "0", "mang#", {{4, c.nextForm}, {10, kInfinitiveMark}}}},
            {2, 3});
        At(3).paradigms[0] = 144;
        At(3).formCodes[0] = 3;
        std::int16_t out = 0;
        LoadSubClauseVerb(*context, 1, &context->clause.boundaryCount, &out);
        EXPECT_EQ(Row().verbGroupPosition, c.position) << c.kind << c.nextForm;
        EXPECT_EQ(out, c.position + 1) << c.kind << c.nextForm;
        EXPECT_EQ(context->clause.boundaryCount, c.count) << c.kind << c.nextForm;
        EXPECT_EQ(At(3).formCodes[0], c.slot) << c.kind << c.nextForm;
        if (c.position == 3) {
            EXPECT_EQ(At(3).code[0], 'i');
            EXPECT_EQ(At(2).code[161], 'i');
            EXPECT_EQ(Row().verbCode[24], 'i');
        }
    }
}

// A verb that is no modal looks a few groups ahead for an infinitive, up to a conjunction.
TEST_F(LevelTest, AnInfinitiveAfterTheVerbIsNoted) {
    Put({{"m0", "il#"}, {"v0", "#"}, {"n0", "#"}, {"i0", "#"}}, {2});
    LoadSubClauseVerb(*context, 1, &context->clause.boundaryCount, nullptr);
    EXPECT_EQ(Row().verbCode[24], 'i');
    Put({{"m0", "il#"}, {"v0", "#"}, {"c0", "#"}, {"i0", "#"}}, {2});
    LoadSubClauseVerb(*context, 1, &context->clause.boundaryCount, nullptr);
    EXPECT_EQ(Row().verbCode[24], '0');
}

// "let him come": the bare verb after "let" and a noun or an object pronoun is merged.
TEST_F(LevelTest, ABareVerbAfterLetAndItsObjectIsMerged) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        std::vector<int> verbs;
        char result;
    };
    const BuiltItem let{"v0", "laiss#", {{11, 'l'}}};
    const BuiltItem come{"v0", "v#", {{4, '0'}, {10, kInfinitiveMark}}};
    const std::vector<Case> cases = {
        {"pronoun object", {{"m0", "il#"}, let, {"m0", "#", {{5, 'o'}}}, come}, {2, 4}, 'g'},
        {"noun object", {{"m0", "il#"}, let, {"n0", "#"}, come, {"v0", "#"}}, {2, 4, 5}, 'r'},
        {"subject pronoun", {{"m0", "il#"}, let, {"m0", "#", {{5, 'r'}}}, come}, {2, 4}, 'f'},
        {"no governing verb", {{"m0", "il#"}, {"v0", "#"}, {"n0", "#"}, come}, {2, 4}, 'f'},
        {"too near the start", {let, come}, {1, 2}, 'f'},
    };
    for (const Case &c : cases) {
        Put(c.items, c.verbs);
        const int g = c.verbs[1];
        std::int16_t out = 0;
        const int before = context->clause.boundaryCount;
        EXPECT_EQ(MergeObjectInfinitive(*context, g, g, 1, &out, &context->clause.boundaryCount),
                  c.result)
            << c.name;
        const bool merged = c.result != 'f';
        EXPECT_EQ(context->clause.boundaryCount, before - (merged ? 1 : 0)) << c.name;
        EXPECT_EQ(At(g).code[0], merged ? 'i' : 'v') << c.name;
        if (merged) {
            EXPECT_EQ(out, g + 1) << c.name;
        }
    }
}

// A gerund that opens the level (at its start or after a conjunction), marked as a noun,
// becomes the noun "ng"; a negated one takes «non».
TEST_F(LevelTest, AnOpeningGerundBecomesANoun) {
    Put({{"g0", "nag#", {{1, 'g'}, {21, '?'}, {26, '6'}}}, {"v0", "#"}});
    At(1).paradigms[0] = 1;
    At(1).formCodes[0] = 1;
    EXPECT_EQ(GerundGroupAtStart(*context), 1);
    ConvertGerundGroups(*context, 1);
    EXPECT_EQ(std::string(At(1).code, 2), "ng");
    EXPECT_EQ(std::string(At(1).text).rfind("non", 0), 0u) << At(1).text;
    EXPECT_EQ(At(1).code[26], '0');
    Put({{"j0", "#"}, {"g0", "#", {{1, 'g'}}}, {"v0", "#"}});
    Row().firstGroup = 1;
    EXPECT_EQ(GerundGroupAtStart(*context), 2);
    Put({{"n0", "#"}, {"v0", "#"}});
    EXPECT_EQ(GerundGroupAtStart(*context), 0);
}

// A level that ends with a coordinator before a second relative word hands the first
// relative word's features on to it; another link hands nothing on.
TEST_F(LevelTest, TheNextRelativeWordTakesTheFirstOnesFeatures) {
    for (const char link : {'j', ' '}) {
        Put({{"jj", "qui#", {{9, 'f'}, {10, '1'}}},
             {"v0", "dort#"},
             {"c0", "et#"},
             {"jj", "qui#", {{9, ' '}, {10, ' '}}},
             {"v0", "mange#"}},
            {2, 5});
        Row().linkKind = link;
        Row().subjectGroup = 1;
        OpenNextLevel(*context, 4, 5, 0);
        EXPECT_EQ(Row().lastGroup, 3) << link;
        if (link == 'j') {
            EXPECT_NE(At(1).code[9], ' ');
            EXPECT_EQ(At(4).code[9], At(1).code[9]);
            EXPECT_EQ(At(4).code[10], At(1).code[10]);
        } else {
            EXPECT_EQ(At(4).code[9], ' ');
        }
    }
}

// The subject list starts from the level's subjects: a second subject only after a first.
TEST_F(LevelTest, TheRulesBeginWithTheLevelsSubjects) {
    Put({{"n0", "#"}, {"c0", "#"}, {"n0", "#"}, {"v0", "#"}}, {4});
    Row().subjectGroup = 1;
    Row().secondSubjectGroup = 3;
    PrepareLevelForRules(*context, 1, 4);
    ASSERT_EQ(Row().subjectCount, 2);
    EXPECT_EQ(Row().subjectList[0], 1);
    EXPECT_EQ(Row().subjectList[1], 3);
    Row().subjectGroup = 0;
    PrepareLevelForRules(*context, 1, 4);
    EXPECT_EQ(Row().subjectCount, 0);
    // An opening adverb of kind 'a' links the level, unless an infinitive follows it.
    Put({{"d0", "#", {{4, 'a'}}}, {"m0", "#"}, {"v0", "#"}}, {3});
    PrepareLevelForRules(*context, 1, 3);
    EXPECT_EQ(At(1).code[0], 'j');
    Put({{"d0", "#", {{4, 'a'}}}, {"i0", "#"}}, {});
    PrepareLevelForRules(*context, 1, 2);
    EXPECT_EQ(At(1).code[0], 'd');
}

// A verb marked 'r' at 19 before a counted noun takes the reading its subject asks for: the
// one marked for a person, or the one marked for a thing.
TEST_F(LevelTest, AVerbBeforeACountedNounTakesItsSubjectsReading) {
    struct Case {
        char subjectMark; // code position 6 of the subject noun
        const char *text;
    };
    const Case cases[] = {{'p', "compte#"}, {'0', "mesure#"}};
    for (const Case &c : cases) {
        Put({{"n0", "homme#", {{6, c.subjectMark}}},
             {"v0",
              "\xBA"
              "compte#\xB9mesure#",
              {{19, 'r'}, {27, ' '}}},
             {"n0", "pieds#", {{19, 'u'}}}},
            {2});
        Row().subjectGroup = 1;
        PrepareLevelForRules(*context, 1, 3);
        EXPECT_EQ(std::string(At(2).text), c.text) << c.subjectMark;
        EXPECT_EQ(At(2).code[15], '1');
    }
    // Before a noun that is not counted the verb keeps both readings.
    Put({{"n0", "homme#", {{6, 'p'}}},
         {"v0",
          "\xBA"
          "compte#\xB9mesure#",
          {{19, 'r'}, {27, ' '}}},
         {"n0", "pieds#"}},
        {2});
    Row().subjectGroup = 1;
    PrepareLevelForRules(*context, 1, 3);
    EXPECT_EQ(std::string(At(2).text), "\xBA"
                                       "compte#\xB9mesure#");
}

// The summary of a level: 'j' for a level linked by a conjunction (through commas and
// adverbs), '+' after a marked verb; a level that opens with a coordinator keeps none. An
// embedded level gets its begin and end marks; the later levels' summaries are cleared.
TEST_F(LevelTest, TheLevelFinishWritesTheSummaryAndTheMarks) {
    Put({{"d0", "#"}, {"j0", "que#"}, {"m0", "#"}, {"v0", "#"}}, {4});
    context->transfer.markedVerbFlag = 1;
    Row(3).clauseSummary[0] = 'j';
    FinishClauseLevel(*context, 1, 4, 0, 4, 0);
    EXPECT_EQ(Row().clauseSummary[0], 'j');
    EXPECT_EQ(Row().clauseSummary[1], '+');
    EXPECT_EQ(Row(3).clauseSummary[0], '\0');
    EXPECT_EQ(context->transfer.lastFinishedLevel, 1);
    EXPECT_EQ(context->transfer.clauseLevelCounter, 1);
    EXPECT_EQ(At(1).code[187], '0') << "level 1 has no marks";

    Put({{"n0", "#"}, {"c0", "#"}, {"m0", "#"}, {"v0", "#"}}, {4});
    context->transfer.currentSubClause = 2;
    Row(2).firstGroup = 2;
    Row(2).lastGroup = 4;
    Row(2).clauseSummary[0] = 'x';
    FinishClauseLevel(*context, 2, 4, 0, 4, 0);
    EXPECT_EQ(Row(2).clauseSummary[0], 'x') << "a coordinator's summary is not kept";
    EXPECT_EQ(At(2).code[187], 'b');
    EXPECT_EQ(At(4).code[187], 'e');
    EXPECT_EQ(context->transfer.lastFinishedLevel, 2);
}

// After a conjunction of sub-class 'z' a noun subject goes behind its verb.
TEST_F(LevelTest, ANounSubjectFollowsItsVerbAfterAZConjunction) {
    Put({{"jz", "ni#"}, {"n0", "chat#", {{6, 'p'}}}, {"v0", "dort#"}, {".0", ".#"}}, {3});
    Row().linkKind = 'j';
    Row().subjectGroup = 2;
    FinishClauseLevel(*context, 1, 4, 0, 4, 0);
    EXPECT_EQ(ItemTexts(*context), "ni#dort#chat#.#");
    // Without the conjunction's sub-class the order stays.
    Put({{"j0", "ni#"}, {"n0", "chat#", {{6, 'p'}}}, {"v0", "dort#"}, {".0", ".#"}}, {3});
    Row().linkKind = 'j';
    Row().subjectGroup = 2;
    FinishClauseLevel(*context, 1, 4, 0, 4, 0);
    EXPECT_EQ(ItemTexts(*context), "ni#chat#dort#.#");
}

// Adverbs of kind 'd' or 'm' lose their alternatives marked '='.
TEST_F(LevelTest, AdverbsLoseTheirMarkedReadings) {
    Put({{"d0", "=encore#toujours#", {{5, 'd'}, {27, ' '}}},
         {"d0", "=encore#toujours#", {{5, 'x'}, {27, ' '}}}});
    FinishClauseLevel(*context, 1, 2, 0, 2, 0);
    EXPECT_EQ(std::string(At(1).text), "toujours#");
    EXPECT_EQ(std::string(At(2).text), "=encore#toujours#");
}

} // namespace level_finish_test
} // namespace
} // namespace efxlat::testing
