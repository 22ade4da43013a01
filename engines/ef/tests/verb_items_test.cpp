// The verb item handler on chunks built here: the lexical rules before the walk (a modal after
// an article as a noun, the question inversion with and without "est-ce que", the tag
// question), what it leaves alone, and the bounds of the verb-group list.
#include "item_builder.h"

#include "frame/clause_state.h"
#include "frame/data_files.h"
#include "wordclass/verb_group.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace verb_items_test {

class VerbItemTest : public ::testing::Test {
protected:
    // The handler walks an empty network here: a node with no next ends the walk at once.
    void SetUp() override {
        saved = Tables().verbGroup;
        Tables().verbGroup = {};
    }
    void TearDown() override { Tables().verbGroup = saved; }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    // Runs the handler on item r of a clause that begins after item 0; *r and the clause
    // verb item come back.
    int Handle(int r) {
        HandleVerbItem(context, &r, &clauseVerb, 0);
        return r;
    }
    std::string Texts() {
        std::string out;
        for (int k = 1; k <= context.itemCount; ++k)
            out += std::string(At(k).text) + ' ';
        return out;
    }
    decltype(Tables().verbGroup) saved{};
    TranslationContext context;
    std::int16_t clauseVerb = 0;
};

TEST_F(VerbItemTest, AModalAfterAnArticleIsANoun) {
    struct Case {
        std::vector<std::pair<int, char>> codes;
        const char *text;
        std::int16_t paradigm;
    };
    static constexpr auto kVolonte = platform::oem850("volont√©#");
    for (const Case &c : {Case{{{3, '6'}}, kVolonte.data(), 4}, Case{{{8, 'g'}}, "force#", 2}}) {
        PutItems(context, {{"t0", "la#"}, {"v2", "@#", c.codes}, {".0", ".#"}});
        context.clause.sequenceLength = 0;
        EXPECT_EQ(Handle(2), 2);
        EXPECT_STREQ(At(2).text, c.text);
        EXPECT_EQ(At(2).paradigms[0], c.paradigm);
        EXPECT_EQ(std::string(At(2).code, 9), "n00ce010o");
        EXPECT_EQ(context.clause.sequenceLength, 1) << "committed";
        EXPECT_EQ(context.clause.sequenceItem[1], 2);
    }
}

// "Is the dog big?": the subject goes before the verb and "est-ce que " before the subject,
// which an adjective ends; the question then keeps the statement's order, and the verb loses
// the mark that has the level finish put the subject pronoun behind it. "Is the dog here?"
// and "Is he here?": after "be" an adverb ends the subject too, and the verb keeps the mark
// (´Le chien est-il ici ?ª, ´Est-il ici ?ª). "Has he eaten?": only the reorder.
TEST_F(VerbItemTest, AQuestionIsReorderedWithOrWithoutEstCeQue) {
    PutItems(context,
             {{"v1", "est#"}, {"t0", "le#"}, {"n0", "chien#"}, {"a0", "grand#"}, {"?0", "?#"}});
    EXPECT_EQ(Handle(1), 0) << "the walk goes on with the subject";
    EXPECT_EQ(Texts(), "est-ce que le# chien# est# grand# ?# ");
    EXPECT_EQ(At(3).code[14], 'x');
    EXPECT_EQ(At(3).code[21], '0');

    struct Case {
        std::vector<BuiltItem> items;
        const char *texts;
        int verb;
    };
    const Case cases[] = {
        {{{"v1", "est#"}, {"t0", "le#"}, {"n0", "chien#"}, {"d0", "ici#"}, {"?0", "?#"}},
         "le# chien# est# ici# ?# ",
         3},
        {{{"v1", "est#"}, {"m0", "il#"}, {"d0", "ici#"}, {"?0", "?#"}}, "il# est# ici# ?# ", 2},
        // A verb-or-adjective word after the noun ends the subject as an adjective does, and
        // the pronoun goes behind the verb ("Is the shop open today?").
        {{{"v1", "est#"},
          {"t0", "le#"},
          {"n0", "magasin#"},
          {"yv", "ouv#"},
          {"d0", "aujourd'hui#"},
          {"?0", "?#"}},
         "le# magasin# est# ouv# aujourd'hui# ?# ",
         3},
    };
    for (const Case &c : cases) {
        PutItems(context, c.items);
        EXPECT_EQ(Handle(1), 0) << c.texts;
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(At(c.verb).code[14], 'x') << c.texts;
        EXPECT_EQ(At(c.verb).code[21], 'T') << c.texts;
        // Reached again, the verb is committed with its template and keeps the mark.
        EXPECT_EQ(Handle(c.verb), c.verb) << c.texts;
        EXPECT_EQ(At(c.verb).code[21], 'T') << c.texts;
    }

    PutItems(context, {{"v6", "#"}, {"m0", "il#"}, {"e0", "mang#"}, {"?0", "?#"}});
    context.clause.sequenceLength = 0;
    EXPECT_EQ(Handle(1), 0);
    EXPECT_EQ(Texts(), "il# # mang# ?# ");
    EXPECT_EQ(At(2).code[14], 'x');
    EXPECT_EQ(context.clause.sequenceLength, 0) << "the moved verb is handled when reached";
}

TEST_F(VerbItemTest, AVerbMarkedAsMovedIsNotInvertedAgain) {
    PutItems(context, {{"v6", "#", {{14, 'x'}}}, {"m0", "il#"}, {"e0", "mang#"}, {"?0", "?#"}});
    Handle(1);
    EXPECT_EQ(Texts(), "# il# mang# ?# ");
    EXPECT_EQ(context.clause.sequenceLength, 1) << "the group is committed";
    EXPECT_EQ(context.clause.boundaryCount, 1);
}

// ", isn't he?": the verb becomes "n'est-ce pas", the pronoun says nothing, the question
// mark stays.
TEST_F(VerbItemTest, ATagQuestionBecomesNEstCePas) {
    PutItems(context, {{"m0", "il#"},
                       {"v1", "est#"},
                       {"a0", "vieux#"},
                       {",0", ",#"},
                       {"v1", "est#"},
                       {"m0", "il#", {{6, 'p'}}},
                       {"?0", "?#"}});
    Handle(5);
    EXPECT_STREQ(At(5).text, "n'est-ce pas#");
    EXPECT_STREQ(At(6).text, "#");
    EXPECT_EQ(std::string(At(6).code, 7), "d000000");
    EXPECT_EQ(At(7).code[0], '?');
    EXPECT_EQ(context.clause.sequenceItem[1], 5);
}

TEST_F(VerbItemTest, ASubClassOutsideTheVerbFormsIsLeftAlone) {
    PutItems(context, {{"v7", "x#"}, {".0", ".#"}});
    EXPECT_EQ(Handle(1), 1);
    EXPECT_EQ(context.clause.sequenceLength, 0);
    EXPECT_EQ(At(1).code[1], '7');
}

TEST_F(VerbItemTest, PastThirtyVerbGroupsOnlyTheCountGoesOn) {
    ClauseState &clause = context.clause;
    clause.boundary.fill(-1);
    for (int k = 1; k <= 32; ++k) {
        clause.sequenceLength = static_cast<std::int16_t>(100 + k);
        RecordVerbGroup(context);
    }
    EXPECT_EQ(clause.boundaryCount, 32);
    EXPECT_EQ(clause.boundary[0], 101);
    EXPECT_EQ(clause.boundary[kBoundaryCapacity - 1], 130) << "the 30th group is the last kept";
}

// "They sleep and eat.": a plain form joined by "and" (or a comma) to a verb of the present
// takes the present; joined to a future it takes the future; after an imperative's plain
// form, an auxiliary with its participle, or with no conjunction before it, it stays as it is.
TEST_F(VerbItemTest, AJoinedPlainFormTakesItsPartnersTense) {
    const FlexBounds savedBounds = Tables().bounds;
    Tables().bounds.verbBase = 140;
    Tables().bounds.verbParadigmCount = 200;
    Tables().bounds.verbEnd = 340;
    struct Case {
        const char *name;
        std::int16_t partnerForm;       // the first verb's form code
        std::int16_t partnerParticiple; // a second verb part's form code, 0 none
        char partnerTense;              // its code[4]
        const char *joint;              // the class pair between the verbs
        std::int16_t form;              // the plain form's form code afterwards
    };
    const Case cases[] = {
        {"present and", 6, 0, '0', "c0", 6},
        {"present comma", 1003, 0, '0', ",0", 6},
        {"future", 23, 0, 'f', "c0", 23},
        {"imperative", 41, 0, '0', "c0", 41},
        {"an auxiliary with its participle", 6, 36, '0', "c0", 41},
        {"no joint", 6, 0, '0', "n0", 41},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PutItems(context, {{"m0", "ils#"},
                           {"v0", "dorm#", {{4, c.partnerTense}}},
                           {c.joint, "et#"},
                           {"i0", "mang#", {{3, '\xE9'}}},
                           {".0", ".#"}});
        At(2).paradigms[0] = 145;
        At(2).formCodes[0] = c.partnerForm;
        if (c.partnerParticiple != 0) {
            At(2).paradigms[1] = 145;
            At(2).formCodes[1] = c.partnerParticiple;
        }
        At(4).paradigms[0] = 145;
        At(4).formCodes[0] = 41;
        ClauseState &clause = context.clause;
        clause.sequenceLength = 0;
        clause.boundaryCount = 0;
        CommitItem(context, At(2).code, 2, 2);
        RecordVerbGroup(context);
        EXPECT_EQ(Handle(4), 4);
        EXPECT_EQ(At(4).formCodes[0], c.form);
        EXPECT_EQ(clause.boundaryCount, 2) << "the plain form heads a verb group of its own";
    }
    Tables().bounds = savedBounds;
}

} // namespace verb_items_test
} // namespace
} // namespace efxlat::testing
