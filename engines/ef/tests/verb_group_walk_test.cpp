// The verb-group walk on small networks built here: what a call, a return with its offset, the
// stack limit and the first negation check do, the participle pair, the silent auxiliary, a
// table of actions on a few items, and the walk's ends on a damaged network (a node outside
// the table, the cursor at the first item, a loop).
#include "item_builder.h"

#include "frame/data_files.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace verb_group_walk_test {

using Node = tvformats::NetworkNode;

// A node: next, the sub-network it calls, the code position tested (1-based, 0 none), the
// action, the expected character and whether it returns.
Node N(int next, int child, int position, int op, char expected = 0, bool returns = false) {
    return Node{static_cast<std::int16_t>(next),     static_cast<std::int16_t>(child),
                static_cast<std::int16_t>(position), static_cast<std::int16_t>(op),
                static_cast<std::uint8_t>(expected), static_cast<std::uint8_t>(returns ? '1' : 0)};
}

// The paradigm ranges of the sample: adjectives 61..140, verbs 141..300.
class VerbWalkTest : public ::testing::Test {
public:
    void SetUp() override {
        saved = Tables().bounds;
        FlexBounds &b = Tables().bounds;
        b.nounBase = 0;
        b.nounParadigmCount = 60;
        b.adjectiveBase = 60;
        b.verbBase = 140;
        b.verbParadigmCount = 160;
        b.verbEnd = 300;
    }
    void TearDown() override { Tables().bounds = saved; }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    void Pair(int k, std::int16_t paradigm, std::int16_t formCode) {
        At(k).paradigms[0] = paradigm;
        At(k).formCodes[0] = formCode;
    }
    // Walks the nodes from item start; the results are in the members below.
    void Walk(const std::vector<Node> &nodes, int start) {
        resume = static_cast<std::int16_t>(start);
        WalkVerbGroupNetworkOver(context, nodes, &resume, &groupStart, &verbItem, code);
    }
    char T(int k) const { return code[k]; }
    FlexBounds saved{};
    TranslationContext context;
    char code[feframework::kCodeAreaSize + 1] = {};
    std::int16_t resume = 0;
    std::int16_t groupStart = 0;
    std::int16_t verbItem = 0;
};

TEST_F(VerbWalkTest, AReturnOfTheFirstNodeRunsNothing) {
    PutItems(context, {{"m0", "il#"}, {"v3", "dor#"}, {".0", ".#"}});
    std::memset(code, 'x', feframework::kCodeAreaSize);
    Walk({N(0, 0, 0, 0, 0, true)}, 2);
    EXPECT_EQ(resume, 2);
    EXPECT_EQ(groupStart, 2);
    EXPECT_EQ(verbItem, 2);
    std::string expected(DefaultCodeString(), feframework::kCodeAreaSize);
    expected[0] = 'v';
    EXPECT_EQ(std::string(code, feframework::kCodeAreaSize), expected);
}

// A return lands at the calling node plus its own next and runs that node's action untested.
TEST_F(VerbWalkTest, AReturnRunsTheActionOfTheNodeItsNextNames) {
    PutItems(context, {{"v3", "dor#"}, {"v3", "dor#"}, {".0", ".#"}});
    // next 0: the calling node's own action (op 25 marks 6 'p').
    Walk({N(0, 3, 0, 25, 0, true), N(0, 0, 1, 26, 'Q', true), N(0, 0, 0, 9, 0, true)}, 1);
    EXPECT_EQ(T(6), 'p');
    EXPECT_EQ(T(3), '0') << "node 2 is not run";
    EXPECT_EQ(resume, 2) << "the called node advanced";
    // next 2: the second node after the call, whose test ('Q' at position 1) fails.
    Walk({N(0, 4, 0, 0), N(0, 0, 0, 37), N(0, 0, 1, 26, 'Q', true), N(2, 0, 0, 9, 0, true)}, 1);
    EXPECT_EQ(T(3), 'p');
    EXPECT_EQ(T(6), 'p');
    EXPECT_EQ(context.groups.negationItem, 0) << "node 2 is passed over";
}

TEST_F(VerbWalkTest, TenNestedCallsAreAllowedAndTheEleventhEndsTheWalk) {
    PutItems(context, {{"v3", "dor#"}, {".0", ".#"}});
    for (int calls : {10, 11}) {
        std::vector<Node> nodes{N(2, 0, 0, 25)}; // node 1 marks 6 'p' and goes on
        for (int k = 0; k < calls; ++k)
            nodes.push_back(N(0, static_cast<int>(nodes.size()) + 2, 0, 0, 0, true));
        nodes.push_back(N(0, 0, 0, 26, 0, true)); // the innermost node marks 3 'p'
        Walk(nodes, 1);
        EXPECT_EQ(T(6), 'p') << calls << " calls: what was done before stays";
        EXPECT_EQ(T(3), calls == 10 ? 'p' : '0') << calls << " calls";
        EXPECT_EQ(T(0), 'v');
    }
}

// "does not (really) sleep": op 45 takes the negation word, the closing action attaches it.
TEST_F(VerbWalkTest, TheFirstNegationCheckAttachesTheNegationToTheVerb) {
    struct Case {
        bool anchorMoved; // an adverb after "not" moves the anchor (op 63)
        char template26;  // the group's negation mark
        const char *notText;
        char notClass;
    };
    for (const Case &c : {Case{false, 'b', "pas#", 'd'}, Case{true, '2', "@#", 'd'}}) {
        std::vector<BuiltItem> items{{"v3", "@#"}, {"d0", "pas#"}};
        if (c.anchorMoved)
            items.push_back({"d0", "vraiment#"});
        items.push_back({"v3", "dor#"});
        items.push_back({".0", ".#"});
        PutItems(context, items);
        const int verb = c.anchorMoved ? 4 : 3;
        Walk({N(2, 0, 1, 9, 'v'), N(3, 0, 1, 45, 'd'), N(4, 0, 1, 63, 'd'), N(5, 0, 1, 7, 'v'),
              N(0, 0, 0, 82)},
             1);
        EXPECT_EQ(verbItem, verb);
        EXPECT_EQ(At(1).code[26], static_cast<char>('a' + verb - 1)) << "the verb's distance";
        EXPECT_EQ(T(26), c.template26);
        EXPECT_STREQ(At(2).text, c.notText);
        EXPECT_EQ(At(2).code[0], c.notClass);
        EXPECT_EQ(context.groups.negationItem, 0);
        EXPECT_EQ(At(verb).formCodes[0], 11) << "op 82 gives the verb form 11";
    }
}

TEST_F(VerbWalkTest, ASwitchedOnAndOffPairTakesBothParticiples) {
    PutItems(context, {{"v3", "est#"},
                       {"e0", "allum#", {{4, 'l'}}},
                       {"c0", "et#"},
                       {"e0", "teint#", {{4, 'c'}}},
                       {".0", ".#"}});
    Walk({N(2, 0, 1, 9, 'v'), N(0, 0, 0, 18)}, 1);
    EXPECT_STREQ(At(2).text, platform::oem850("branché#").data());
    EXPECT_STREQ(At(4).text, platform::oem850("débranché#").data());
    EXPECT_EQ(std::string(At(2).code, 10), "a000000000");
    EXPECT_EQ(std::string(At(4).code, 10), "a000000000");
    EXPECT_EQ(T(13), 'r');
    EXPECT_EQ(T(18), 't');
}

// A silent auxiliary (text "@...", position 3 '7') attaches a negation with no negation word;
// an auxiliary of kind '7' that is said does not.
TEST_F(VerbWalkTest, ASilentAuxiliaryMakesEveryNegationCheckAttach) {
    for (const char *text : {"@#", "est#"}) {
        PutItems(context, {{"v3", text, {{3, '7'}}}, {"v3", "dor#"}, {".0", ".#"}});
        Walk({N(0, 0, 0, 39, 0, true)}, 1);
        const bool silent = text[0] == '@';
        EXPECT_EQ(T(26), silent ? '1' : ' ') << text;
        EXPECT_EQ(At(1).code[26], silent ? 'a' : '0') << text;
    }
}

// One action at the start item of a two- or three-item chunk, and what it writes.
TEST_F(VerbWalkTest, Actions) {
    struct Case {
        const char *name;
        int op;
        std::vector<BuiltItem> items;
        int start;
        std::function<void(VerbWalkTest &)> pairs;
        std::function<void(VerbWalkTest &)> check;
    };
    const auto none = [](VerbWalkTest &) {};
    const std::vector<Case> cases = {
        {"2 a finite verb: tense, person and number; advance",
         2,
         {{"v3", "dor#", {{4, 'p'}, {5, 'e'}, {6, '3'}, {3, '\xE9'}}}, {".0", ".#"}},
         1,
         none,
         [](VerbWalkTest &t) {
             EXPECT_EQ(std::string(t.code + 1, 3), "pe3");
             EXPECT_EQ(t.T(10), '\xE9');
             EXPECT_EQ(t.resume, 2);
         }},
        {"2 an infinitive",
         2,
         {{"i0", "dorm#"}, {".0", ".#"}},
         1,
         none,
         [](VerbWalkTest &t) {
             EXPECT_EQ(t.T(0), 'i');
             EXPECT_EQ(t.T(1), 'e');
         }},
        {"3 will: the future",
         3,
         {{"v3", "@#", {{4, 'p'}}}, {"v0", "ven#"}},
         1,
         none,
         [](VerbWalkTest &t) {
             EXPECT_EQ(t.T(4), 'f');
             EXPECT_EQ(t.T(1), 'p');
             EXPECT_EQ(t.resume, 2);
         }},
        {"16 do-support: the auxiliary goes, the verb takes the present",
         16,
         {{"v3", "@#"}, {".0", ".#"}},
         1,
         [](VerbWalkTest &t) { t.Pair(1, 141, 41); },
         [](VerbWalkTest &t) {
             EXPECT_STREQ(t.At(1).text, "#");
             EXPECT_EQ(t.At(1).paradigms[0], 32000);
         }},
        {"17 must: devoir",
         17,
         {{"v3", "must#"}, {"v0", "ven#"}},
         1,
         none,
         [](VerbWalkTest &t) {
             EXPECT_STREQ(t.At(1).text, "d#");
             EXPECT_EQ(t.At(1).paradigms[0], 198);
             EXPECT_EQ(t.At(1).formCodes[0], 6);
             EXPECT_EQ(t.T(4), 'm');
         }},
        {"28 faire in the passive, after avoir",
         28,
         {{"v3", "x#"}, {".0", ".#"}},
         1,
         none,
         [](VerbWalkTest &t) {
             EXPECT_EQ(t.At(1).paradigms[0], 213) << "faire";
             EXPECT_EQ(t.T(7), 'x');
         }},
        {"74 the future form",
         74,
         {{"v0", "v#"}, {".0", ".#"}},
         1,
         [](VerbWalkTest &t) { t.Pair(1, 291, 41); },
         [](VerbWalkTest &t) { EXPECT_EQ(t.At(1).formCodes[0], 23); }},
        {"54 the conditional form",
         54,
         {{"v0", "v#"}, {".0", ".#"}},
         1,
         [](VerbWalkTest &t) { t.Pair(1, 291, 41); },
         [](VerbWalkTest &t) {
             EXPECT_EQ(t.At(1).formCodes[0], 28);
             EXPECT_EQ(t.T(4), 'c');
         }},
        {"31 very before an adjective",
         31,
         {{"0q", "tr#", {{4, '\xA8'}}}, {"a0", "bon#"}},
         2,
         none,
         [](VerbWalkTest &t) { EXPECT_STREQ(t.At(1).text, platform::oem850("très#").data()); }},
    };
    for (const Case &c : cases) {
        PutItems(context, c.items);
        c.pairs(*this);
        Walk({N(0, 0, 0, c.op, 0, true)}, c.start);
        SCOPED_TRACE(c.name);
        c.check(*this);
    }
}

// Op 65 puts the auxiliary in front of the participle: être for a verb of paradigms 290 to
// 299, avoir for the others.
TEST_F(VerbWalkTest, APerfectTakesEtreOrAvoirByTheVerbsParadigm) {
    for (const auto &[paradigm, auxiliary] : {std::pair{141, 241}, std::pair{291, 240}}) {
        PutItems(context, {{"v6", "v#"}, {".0", ".#"}});
        Pair(1, static_cast<std::int16_t>(paradigm), 41);
        // Op 26 marks the participle (3 'p'), op 65 then chooses the auxiliary.
        Walk({N(2, 0, 0, 26), N(0, 0, 0, 65, 0, true)}, 1);
        EXPECT_EQ(At(1).paradigms[0], auxiliary) << paradigm;
        EXPECT_EQ(At(1).formCodes[0], 3);
        EXPECT_EQ(At(1).paradigms[1], paradigm);
        EXPECT_EQ(At(1).formCodes[1], 36);
    }
}

// "will", "have" and a participle: op 33 gives "will" the auxiliary of the participle's verb,
// op 83 puts it in the future and empties "have" («aura mangé», «sera venu»).
TEST_F(VerbWalkTest, TheFuturePerfectPutsTheAuxiliaryInTheFuture) {
    for (const auto &[paradigm, auxiliary] : {std::pair{141, 241}, std::pair{291, 240}}) {
        SCOPED_TRACE(paradigm);
        PutItems(context, {{"v2", "@#"}, {"v6", "a#"}, {"e0", "v#"}, {".0", ".#"}});
        Pair(1, 32000, 0);
        Pair(2, 241, 3);
        Pair(3, static_cast<std::int16_t>(paradigm), 36);
        Walk({N(2, 0, 0, 9), N(3, 0, 0, 9), N(4, 0, 0, 33), N(0, 0, 0, 83, 0, true)}, 1);
        EXPECT_EQ(At(1).paradigms[0], auxiliary);
        EXPECT_EQ(At(1).formCodes[0], 23);
        EXPECT_EQ(At(2).paradigms[0], 32000) << "have says nothing";
        EXPECT_STREQ(At(2).text, "#");
        EXPECT_EQ(At(3).paradigms[0], paradigm);
        EXPECT_EQ(At(3).formCodes[0], 36);
    }
}

// A damaged network ends the walk with what was done so far: a next node, a call or a landing
// outside the table, a cursor action at the first item, a loop.
TEST_F(VerbWalkTest, ADamagedNetworkEndsTheWalk) {
    struct Case {
        const char *name;
        std::vector<Node> nodes;
    };
    const std::vector<Case> cases = {
        {"next outside", {N(300, 0, 0, 25)}},
        {"next negative", {N(-4, 0, 0, 25)}},
        {"call outside", {N(2, 0, 0, 25), N(0, 500, 0, 0)}},
        {"landing outside", {N(2, 0, 0, 25), N(0, 3, 0, 0), N(400, 0, 0, 0, 0, true)}},
        {"a loop that backs and advances", {N(2, 0, 0, 25), N(3, 0, 0, 9), N(2, 0, 0, 32)}},
        {"a loop on one node", {N(2, 0, 0, 25), N(2, 0, 0, 0)}},
        {"a position past the code", {N(2, 0, 0, 25), N(0, 0, 4000, 26, 0, true)}},
    };
    for (const Case &c : cases) {
        PutItems(context, {{"v3", "dor#"}, {"v3", "dor#"}});
        Walk(c.nodes, 1);
        EXPECT_EQ(T(6), 'p') << c.name;
        EXPECT_GE(resume, 1) << c.name;
        EXPECT_LE(resume, 3) << c.name;
    }
}

TEST_F(VerbWalkTest, CursorActionsStayOnTheFirstItem) {
    for (int op : {6, 32, 34, 51, 52}) {
        PutItems(context, {{"i0", "dorm#"}, {"v3", "dor#"}});
        Walk({N(0, 0, 0, op, 0, true)}, 1);
        EXPECT_EQ(resume, 1) << op;
    }
    // Op 34 backs three items from an infinitive, never past item 1.
    PutItems(context, {{"v3", "a#"}, {"i0", "dorm#"}});
    Walk({N(0, 0, 0, 34, 0, true)}, 2);
    EXPECT_EQ(resume, 1);
    EXPECT_EQ(verbItem, 1);
}

} // namespace verb_group_walk_test
} // namespace
} // namespace efxlat::testing
