// The noun-group rules, the agreement of the words after a group and the level walk over the
// groups before the verb part, on items built here: "d'entre" after a quantifier, a compound
// in the French order, «un» before «mille», «la plupart des», «quelque chose», «il y a», a
// noun modifier moved behind its head, the participle agreeing with a feminine plural, an
// adjective the verb code leaves alone, and groups the walk handles once.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/clause_access.h"
#include "clause/group_modifiers.h"
#include "clause/level_group_walk.h"
#include "clause/noun_group_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace efxlat::testing {
namespace {
namespace noun_group_rules_test {

class NounGroupRulesTest : public EfClauseItemsTest {
protected:
    // The items, each its own group unless groups lists (head, value) pairs.
    void Put(const std::vector<BuiltItem> &items,
             const std::vector<std::pair<int, int>> &groups = {}) {
        PutItemsOneGroupEach(*context, items);
        ClauseState &c = context->clause;
        c.clauseStartItem = 0;
        if (!groups.empty()) {
            c.groupEnd.fill(0);
            c.groupStart.fill(0);
            for (std::size_t g = 0; g < groups.size(); ++g) {
                c.groupEnd[g + 1] = static_cast<std::int16_t>(groups[g].first);
                c.groupStart[g + 1] = static_cast<std::int16_t>(groups[g].second);
            }
            c.groupCount = static_cast<std::int16_t>(groups.size());
        }
        TransferState &t = context->transfer;
        t.currentSubClause = 1;
        t.levels[1] = SubClauseLevel{};
        t.levels[1].firstGroup = 1;
        t.levels[1].lastGroup = c.groupCount;
        t.dEntreGroup = 0;
        t.governingVerbGroup = -1;
        t.pendingInfinitiveGroup = 0;
        t.objectGroup = 0;
        t.secondObjectGroup = 0;
        t.objectCaseLetter = '0';
    }
    int Rules(int g) {
        std::int16_t group = static_cast<std::int16_t>(g);
        ApplyDEntreRules(*context, group, 0, context->itemCount, nullptr);
        return group;
    }
};

TEST_F(NounGroupRulesTest, AQuantifierBeforeOfAndAPluralPronounTakesDEntre) {
    struct Case {
        const char *name;
        char number;
        const char *of;
    };
    // "some of them" «certains d'entre eux»; "some of him" keeps the preposition.
    for (const Case c : {Case{"plural", 'm', "d'entre#"}, Case{"singular", 'e', "de#"}}) {
        SCOPED_TRACE(c.name);
        Put({{"n0", "certains#", {{3, 'm'}}},
             {"p0", "de#", {{4, 'h'}}},
             {"m0", "eux#", {{3, c.number}}}});
        Rules(1);
        EXPECT_EQ(std::string(At(2).text), c.of);
        EXPECT_EQ(context->transfer.dEntreGroup, 1);
    }
}

TEST_F(NounGroupRulesTest, ACompoundRunReadsHeadFirstWithDe) {
    // "the town hall clock": the head noun first, each modifier after «de».
    Put({{"t0", "le#"}, {"n0", "ville#"}, {"n0", "mairie#"}, {"n0", "horloge#"}}, {{4, 1}});
    Rules(1);
    EXPECT_EQ(Texts(), "le#|horloge#|de\x01mairie#|de\x01ville#");
    EXPECT_EQ(At(4).code[0], 'n');
}

TEST_F(NounGroupRulesTest, ANounModifierMovesBehindItsHead) {
    // "The dog's house": the owner and its determiner go behind the head with «de»; the capital
    // of the sentence's first word stays at the start.
    Put({{"t0", "@#", {{29, 'L'}}}, {"n0", "chien#", {{4, 's'}}}, {"n0", "maison#", {{10, 'f'}}}},
        {{3, 2}});
    Rules(1);
    // Without a verb in the clause the owner takes no article of its own; the head does.
    EXPECT_EQ(Texts(), "la\x01maison#|@de\x01#|chien#");
    EXPECT_EQ(At(1).code[29], 'L');
    EXPECT_EQ(At(2).code[29], ' ');
}

TEST_F(NounGroupRulesTest, ANounBehindFiveOrMorePremodifiersStays) {
    // Five words before the noun modifier: the run is too long to move.
    Put({{"t0", "les#"},
         {"a0", "a#"},
         {"a0", "b#"},
         {"a0", "c#"},
         {"a0", "d#"},
         {"n0", "chien#", {{4, 's'}}},
         {"a0", "e#"},
         {"n0", "maison#"}},
        {{8, 7}});
    Rules(1);
    EXPECT_EQ(Texts(), "les#|le\x01"
                       "chien#|maison#|e#|d#|c#|b#|a#");
}

TEST_F(NounGroupRulesTest, UnBeforeMilleSaysNothing) {
    Put({{"h0", "un#"}, {"h0", "mille#"}}, {{2, 1}});
    Rules(1);
    EXPECT_EQ(Texts(), "#|mille#");
}

TEST_F(NounGroupRulesTest, MostOfTakesDesBeforeAPlural) {
    struct Case {
        const char *name;
        char number;
        const char *word;
    };
    for (const Case c : {Case{"plural", 'm', "des le#"}, Case{"singular", 'e', "de le#"}}) {
        SCOPED_TRACE(c.name);
        Put({{"hq", "la plupart#"}, {"t0", "le#"}, {"n0", "gens#", {{3, c.number}}}}, {{3, 2}});
        Rules(1);
        EXPECT_EQ(std::string(At(2).text), c.word);
    }
}

TEST_F(NounGroupRulesTest, SomethingBeforeALinkReadsQuelqueChose) {
    struct Case {
        const char *name;
        char number;
        const char *text;
    };
    // "something that ...": the head marked 's' at 24 and 13 before a link group takes the
    // number of the relative word there; only a singular reads «quelque chose».
    for (const Case c : {Case{"singular", 'e', "quelque chose#"}, Case{"plural", 'm', "chose#"}}) {
        SCOPED_TRACE(c.name);
        Put({{"n0", "chose#", {{13, 's'}, {24, 's'}}},
             {"j0", "que#"},
             {"j0", "qui#", {{3, c.number}}}});
        Rules(1);
        EXPECT_EQ(std::string(At(1).text), c.text);
        EXPECT_EQ(context->transfer.constructionMark, 1);
    }
}

TEST_F(NounGroupRulesTest, AgoPutsIlYABeforeTheTimeGroup) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        std::vector<std::pair<int, int>> groups;
        const char *texts;
    };
    const std::vector<Case> cases = {
        // "two years ago".
        {"after the clause start",
         {{"h0", "deux#"}, {"n0", "ans#", {{6, 't'}}}, {"d0", "@#", {{4, '+'}}}},
         {{2, 1}, {3, 3}},
         "il y a deux#|ans#|@#"},
        // "not two years ago": the negation before the group takes «il n'y a».
        {"after a negation",
         {{"f0", "pas#"}, {"h0", "deux#"}, {"n0", "ans#", {{6, 't'}}}, {"d0", "@#", {{4, '+'}}}},
         {{1, 1}, {3, 2}, {4, 4}},
         "il n'y a pas#|deux#|ans#|@#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items, c.groups);
        Rules(c.groups.size() == 2 ? 1 : 2);
        EXPECT_EQ(Texts(), c.texts);
    }
}

TEST_F(NounGroupRulesTest, ACoordinatedHeadTakesTheCarriedArticleMark) {
    // "cats, dogs": the second head after a comma group, the first marked 'S'.
    Put({{"n0", "chats#", {{9, 'S'}}}, {",0", ",#"}, {"n0", "chiens#"}});
    context->transfer.dEntreGroup = 1;
    Rules(3);
    EXPECT_EQ(At(3).code[9], 'X');
}

TEST_F(NounGroupRulesTest, AParticipleAfterTheGroupAgreesWithIt) {
    // "the houses sold": a participle of slot 36 after a feminine plural noun takes slot 39;
    // the rules come back on the participle's group.
    Put({{"n0", "maisons#", {{3, 'm'}, {10, 'f'}}}, {"e0", "vend#"}, {"v0", "sont#"}}, {});
    At(1).paradigms[0] = 32000;
    At(2).paradigms[0] = 150;
    At(2).formCodes[0] = 36;
    EXPECT_EQ(Rules(1), 2);
    EXPECT_EQ(At(2).formCodes[0], 39);
}

TEST_F(NounGroupRulesTest, AgreeItemSlotsPassesNounsAndAdvancesTheCursor) {
    Put({{"a0", "grand#"}});
    At(1).paradigms[0] = 3; // a noun paradigm keeps its slot
    At(1).formCodes[0] = 1;
    At(1).paradigms[1] = 70; // an adjective agrees
    At(1).formCodes[1] = 1;
    std::int16_t cursor = 4;
    AgreeItemSlots(*context, cursor, 1, 'm', 'f', 1);
    EXPECT_EQ(cursor, 5);
    EXPECT_EQ(At(1).formCodes[0], 1);
    EXPECT_EQ(At(1).formCodes[1], 6);
}

TEST_F(NounGroupRulesTest, SaveSlotsAndCopiesRefuseOutOfRange) {
    Put({{"n0", "chat#"}, {"n0", "chien#"}});
    SaveItemToSlot(*context, 6, 1);
    SaveItemToSlot(*context, 0, 1);
    RestoreItemFromSlot(*context, 1, 9);
    CopyItem(*context, 9, 1);
    CopyItem(*context, 1, 0);
    EXPECT_EQ(Texts(), "chat#|chien#");
    SaveItemToSlot(*context, 5, 1);
    RestoreItemFromSlot(*context, 5, 2);
    EXPECT_EQ(Texts(), "chat#|chat#");
}

TEST_F(NounGroupRulesTest, AnAdjectiveTheVerbCodeMarksIsLeftAlone) {
    struct Case {
        const char *name;
        char mark;
        std::int16_t slot;
    };
    for (const Case c : {Case{"marked", 'b', 1}, Case{"unmarked", '0', 6}}) {
        SCOPED_TRACE(c.name);
        Put({{"n0", "maisons#", {{3, 'm'}, {10, 'f'}}},
             {"a0", "grand#", {{7, 'x'}}},
             {"p0", "de#"}});
        At(1).paradigms[0] = 1;
        At(1).formCodes[0] = 2;
        At(2).paradigms[0] = 70;
        At(2).formCodes[0] = 1;
        char verb[256];
        std::memset(verb, '0', sizeof verb);
        verb[255] = '\0';
        verb[15] = c.mark;
        std::int16_t g = 1;
        AgreeGroupModifiers(*context, g, context->itemCount, 1, verb);
        EXPECT_EQ(At(2).formCodes[0], c.slot);
    }
}

TEST_F(NounGroupRulesTest, TheObjectRecordOfTheVerbStays) {
    // "sees them": a pronoun right after the verb is its object with the verb's case letter.
    Put({{"v0", "voit#", {{15, '3'}}}, {"m0", "eux#", {{6, 'p'}}}});
    context->transfer.governingVerbGroup = 1;
    std::int16_t g = 2;
    AgreeGroupModifiers(*context, g, context->itemCount, 0, nullptr);
    EXPECT_EQ(context->transfer.objectGroup, 2);
    EXPECT_EQ(context->transfer.objectCaseLetter, 'a');
    EXPECT_EQ(At(2).formCodes[0], 4);
}

TEST_F(NounGroupRulesTest, TheWalkHandlesEachGroupOnce) {
    struct Case {
        const char *name;
        const char *preposition;
        char article;
    };
    // "in France", "with pleasure", "without money": no article after «en», after «avec»
    // before a bare noun, and after «sans».
    for (const Case c : {Case{"en", "en#", 'X'}, Case{"avec", "avec#", 'X'},
                         Case{"sans", "sans#", 'X'}, Case{"dans", "dans#", '0'}}) {
        SCOPED_TRACE(c.name);
        Put({{"p0", c.preposition, {{4, '0'}}}, {"n0", "France#", {{8, 'a'}}}});
        WalkLevelGroups(*context, 1, 2, context->itemCount);
        EXPECT_EQ(At(2).code[9], c.article);
        EXPECT_EQ(At(1).code[25], 'L');
        EXPECT_EQ(At(2).code[25], 'L');
    }
    // A marked head is passed over: its code stays.
    Put({{"p0", "en#", {{25, 'L'}}}, {"n0", "France#"}});
    WalkLevelGroups(*context, 1, 2, context->itemCount);
    EXPECT_EQ(At(2).code[9], '0');
}

TEST_F(NounGroupRulesTest, TheSecondOfTwoInfinitivesClosesTheFirst) {
    Put({{"i0", "dormir#"}, {"i0", "manger#"}});
    WalkLevelGroups(*context, 1, 2, context->itemCount);
    EXPECT_EQ(context->transfer.pendingInfinitiveGroup, 2);
    EXPECT_EQ(context->transfer.governingVerbGroup, 2);
}

TEST_F(NounGroupRulesTest, MovedPremodifiersAgreeWithTheGroupWithoutANounModifier) {
    // The noun among the premodifiers is no marked modifier: the adjective moved with it takes
    // the letters of the group (feminine singular).
    Put({{"a0", "grand#"}, {"n0", "chien#"}, {"n0", "maison#", {{3, 'e'}, {10, 'f'}}}}, {{3, 2}});
    At(1).paradigms[0] = 70;
    At(1).formCodes[0] = 1;
    Rules(1);
    EXPECT_EQ(Texts(), "maison#|de\x01"
                       "chien#|grand#");
    EXPECT_EQ(At(3).formCodes[0], 3);
}

TEST_F(NounGroupRulesTest, APendingInfinitiveWithAComplementKeepsItsText) {
    // The infinitive's complement took its preposition; a further noun leaves the infinitive's
    // text as it is, whatever its code marks.
    Put({{"i0", "lire#", {{13, 'x'}, {15, 'b'}}}, {"n0", "livre#"}, {"n0", "page#"}});
    WalkLevelGroups(*context, 1, 3, context->itemCount);
    EXPECT_STREQ(At(1).text, "lire#");
}

TEST_F(NounGroupRulesTest, AMarkedHeadBeforeOfReadsQuelqueChose) {
    struct Case {
        const char *name;
        const char *text;
        const char *want;
    };
    // "something of ...": a singular head marked 's' at 11 with a group marked '}' before a
    // preposition 'h'; without such a group the head keeps its text.
    for (const Case c :
         {Case{"marked", "truc#}chose#", "quelque chose#"}, Case{"unmarked", "truc#", "truc#"}}) {
        SCOPED_TRACE(c.name);
        Put({{"n0", c.text, {{3, 'e'}, {11, 's'}, {27, ' '}}},
             {"p0", "de#", {{4, 'h'}}},
             {"n0", "neuf#"}});
        std::int16_t g = 1;
        AgreeGroupModifiers(*context, g, context->itemCount, 0, nullptr);
        EXPECT_STREQ(At(1).text, c.want);
    }
}

TEST_F(NounGroupRulesTest, AParticipleAfterAPronounAgreesWithIt) {
    // "they (elles), sold": the participle after a feminine plural pronoun takes slot 39 and
    // the cursor comes back on its group.
    Put({{"m0", "elles#", {{3, 'm'}, {4, '3'}}}, {"e0", "vend#"}});
    At(1).paradigms[0] = 336;
    At(1).formCodes[0] = 1;
    At(2).paradigms[0] = 150;
    At(2).formCodes[0] = 36;
    std::int16_t g = 1;
    AgreeGroupModifiers(*context, g, context->itemCount, 0, nullptr);
    EXPECT_EQ(At(2).formCodes[0], 39);
    EXPECT_EQ(g, 2);
}

} // namespace noun_group_rules_test
} // namespace
} // namespace efxlat::testing
