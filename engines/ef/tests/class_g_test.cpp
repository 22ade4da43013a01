// The class-g rules on chunks built here: the infinitive after a noun and the preposition it
// governs, the auxiliary of sub-class '1' committed with its participle, sub-class '6' past
// at most two adverbs, the negated infinitive at the clause end, the sub-classes 'g' and 'z',
// and the marked-noun test.
#include "item_builder.h"

#include "frame/data_files.h"
#include "wordclass/class_g.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace class_g_test {

class ClassGTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.verbEnd = 340;
    }
    void Put(const std::vector<BuiltItem> &items) {
        PutOnFreshWalk(items);
        context.classG = ClassGState{};
        clauseVerb = 0;
        opener = '0';
    }
    int Handle(int i) {
        HandleClassG(context, &i, &opener, 0, &clauseVerb);
        return i;
    }
    std::pair<int, int> Entry(int e) {
        return {context.clause.sequenceValue[static_cast<std::size_t>(e)],
                context.clause.sequenceItem[static_cast<std::size_t>(e)]};
    }
    std::int16_t clauseVerb = 0;
    char opener = '0';
};

// "the reason for leaving": the noun governs the preposition, so the 'g' word is an
// infinitive; the preposition gives no word and its entry is taken by the infinitive.
TEST_F(ClassGTest, AGWordAfterANounAndItsPrepositionIsAnInfinitive) {
    Put({{"t0", "la#"},
         {"n0", "raison#", {{5, 'Y'}, {7, 'r'}}},
         {"p0", "pour#", {{4, 't'}}},
         {"g0", "part#"},
         {".0", ".#"}});
    At(4).paradigms[0] = 145;
    At(4).formCodes[0] = 35;
    CommitBefore(4);
    EXPECT_EQ(Handle(4), 4);
    EXPECT_STREQ(At(3).text, "#");
    EXPECT_EQ(At(4).code[0], 'i');
    EXPECT_EQ(At(4).code[3], '\xE9');
    EXPECT_EQ(At(4).formCodes[0], 41);
    EXPECT_EQ(At(2).code[5], '\xA4');
    EXPECT_EQ(context.clause.sequenceLength, 3);
    EXPECT_EQ(Entry(3), std::make_pair(3, 4));
    EXPECT_EQ(opener, 'i');
    // Without the government pair the preposition keeps its word.
    Put({{"t0", "la#"},
         {"n0", "raison#", {{5, 'Y'}, {7, 'q'}}},
         {"p0", "pour#", {{4, 't'}}},
         {"g0", "part#"},
         {".0", ".#"}});
    CommitBefore(4);
    Handle(4);
    EXPECT_STREQ(At(3).text, "pour#");
}

// An auxiliary of sub-class '1' after a preposition or verb, followed by its participle, is
// committed together with it; the walk resumes after the participle.
TEST_F(ClassGTest, AnAuxiliaryAfterAPrepositionGoesWithItsParticiple) {
    for (const char *anchor : {"p0", "v0"}) {
        Put({{anchor, "sans#"}, {"g1", "@#"}, {"e0", "ferm#"}, {".0", ".#"}});
        At(2).paradigms[0] = 240;
        At(2).formCodes[0] = 35;
        At(3).paradigms[0] = 141;
        At(3).formCodes[0] = 36;
        CommitBefore(2);
        EXPECT_EQ(Handle(2), 3) << anchor;
        EXPECT_EQ(At(2).formCodes[0], 41) << anchor;
        EXPECT_EQ(context.clause.sequenceLength, 3) << anchor;
        EXPECT_EQ(Entry(2), std::make_pair(2, 2)) << anchor;
        EXPECT_EQ(Entry(3), std::make_pair(2, 3)) << anchor;
        EXPECT_EQ(std::string(At(3).code, 3), "ijg") << anchor;
    }
    // Without such an anchor the participle becomes class 'e' of the same unit.
    Put({{"m0", "il#"}, {"g1", "@#"}, {"e0", "ferm#"}, {".0", ".#"}});
    CommitBefore(2);
    EXPECT_EQ(Handle(2), 3);
    EXPECT_EQ(At(2).code[1], '1');
    EXPECT_EQ(At(3).code[0], 'e');
    EXPECT_EQ(context.clause.sequenceLength, 2);
    EXPECT_EQ(Entry(2), std::make_pair(2, 3));
}

// Sub-class '6' looks past at most two adverbs for its participle.
TEST_F(ClassGTest, SubClassSixSkipsAtMostTwoAdverbs) {
    struct Case {
        int adverbs;
        int position;
    };
    for (const Case &c : {Case{1, 4}, Case{2, 5}, Case{3, 2}}) {
        std::vector<BuiltItem> items = {{"m0", "il#"}, {"g6", "@#"}};
        for (int k = 0; k < c.adverbs; ++k)
            items.push_back({"d0", "bien#"});
        items.push_back({"e0", "ferm#"});
        items.push_back({".0", ".#"});
        Put(items);
        At(2).paradigms[0] = 241;
        const int participle = 2 + c.adverbs + 1;
        At(participle).paradigms[0] = 141;
        At(participle).formCodes[0] = 41;
        CommitBefore(2);
        EXPECT_EQ(Handle(2), c.position) << c.adverbs;
        if (c.adverbs <= 2) {
            EXPECT_EQ(At(participle).code[0], 'g') << c.adverbs;
            EXPECT_EQ(Entry(context.clause.sequenceLength), std::make_pair(2, participle));
        } else {
            EXPECT_EQ(At(participle).code[0], 'e') << "not reached";
        }
    }
}

// Sub-class '6' before the participle of a verb that takes «être»: the participle gets the
// auxiliary's paradigm as its first one, inside its own pairs.
TEST_F(ClassGTest, SubClassSixMarksAnEtreVerb) {
    Put({{"g6", "@#"}, {"e0", "arriv#"}, {".0", ".#"}});
    At(2).paradigms[0] = 290;
    At(2).formCodes[0] = 41;
    Handle(1);
    EXPECT_EQ(At(2).paradigms[0], 240);
    EXPECT_EQ(At(1).paradigms[0], 0) << "the 'g' item's own pairs stay";
}

// A negated infinitive that ends the clause's sequence takes «ne pas» once; the mark goes.
TEST_F(ClassGTest, ANegatedInfinitiveAtTheClauseEndTakesNePas) {
    Put({{"m0", "il#"}, {"g0", "l#", {{186, 'i'}, {26, '1'}}}, {".0", ".#"}});
    At(2).paradigms[0] = 146;
    At(2).formCodes[0] = 35;
    CommitBefore(2);
    Handle(2);
    EXPECT_EQ(At(2).code[0], 'i');
    EXPECT_EQ(At(2).code[26], ' ');
    EXPECT_STREQ(At(2).text, "ne pas&l#");
    // Without the mark nothing goes in front.
    Put({{"m0", "il#"}, {"g0", "l#", {{186, 'i'}}}, {".0", ".#"}});
    At(2).paradigms[0] = 146;
    CommitBefore(2);
    Handle(2);
    EXPECT_STREQ(At(2).text, "l#");
}

// Sub-class 'g' is a preposition whose code[3] comes from code[21]; 'z' a plain noun; any
// other sub-class keeps its verb reading (the main decision).
TEST_F(ClassGTest, TheSmallSubClasses) {
    Put({{"gg", "suivant#", {{21, 'k'}}}, {"n0", "jour#"}, {".0", ".#"}});
    At(1).paradigms[0] = 32000;
    Handle(1);
    EXPECT_EQ(At(1).code[0], 'p');
    EXPECT_EQ(At(1).code[3], 'k');
    Put({{"gz", "chose#"}, {".0", ".#"}});
    Handle(1);
    EXPECT_EQ(At(1).code[0], 'n');
    EXPECT_EQ(opener, 'n');
    Put({{"m0", "il#"}, {"gr", "l#"}, {"n0", "livre#"}, {".0", ".#"}});
    At(2).paradigms[0] = 146;
    CommitBefore(2);
    Handle(2);
    EXPECT_EQ(At(2).code[0], 'g');
    EXPECT_EQ(opener, 'g');
    EXPECT_EQ(context.clause.sequenceLength, 2);
}

TEST_F(ClassGTest, MarkedNounsCount) {
    struct Case {
        BuiltItem item;
        int count;
    };
    const Case cases[] = {
        {{"n0", "x#", {{5, '8'}}}, 1},           {{"n0", "x#", {{6, '\xA3'}}}, 1},
        {{"n0", "x#", {{5, '8'}, {2, 'b'}}}, 0}, {{"y6", "x#", {{17, 'c'}}}, 1},
        {{"v0", "x#", {{5, '8'}}}, 0},
    };
    for (const Case &c : cases) {
        Put({c.item});
        EXPECT_EQ(IsMarkedNounOrY(context, 1), c.count) << c.item.classPair;
    }
    EXPECT_EQ(IsMarkedNounOrY(context, 9), 0);
}

} // namespace class_g_test
} // namespace
} // namespace efxlat::testing
