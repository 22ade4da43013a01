// The clause transfer driver over small clauses: items with their group
// stack and verb list, the calls it hands to the verb-form and clause-tail
// transfers (recorded in their place), and the items afterwards.
#include "transfer/clause_transfer.h"

#include "analyze_sentence.h"
#include "clause_transfer_fixture.h"
#include "transfer/clause_tests.h"
#include "transfer/relative_clause.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace erxlat::testing {
namespace {

// Each item is its own group, so group numbers equal item numbers. A verbless clause reaches the
// tail when its infinitive comes first or follows one adverb or head mark, and the tail then
// starts at the infinitive's group: classes d, i, n give first group 2. Two adverbs are too many,
// so groups 1 to 3 go to the verb-form transfer as one range.
TEST_F(ClauseTransfer, ClauseWithoutVerbGoesToTheTailOnlyWhenItStartsWithAnInfinitive) {
    const struct {
        const char *name;
        std::vector<std::string> classes;
        std::vector<Call> want;
    } kCases[] = {
        {"noun phrase", {"n", "p", "n"}, {{'v', 1, 3, 3, "", 0, 0}}},
        {"infinitive first", {"i", "n"}, {{'t', 1, 2, 2, "", 0, 0}}},
        {"adverb, then infinitive", {"d", "i", "n"}, {{'t', 2, 3, 3, "", 0, 0}}},
        {"two adverbs, then infinitive", {"d", "d", "i"}, {{'v', 1, 3, 3, "", 0, 0}}},
        {"head mark, then infinitive", {"\xE9", "i"}, {{'t', 2, 2, 2, "", 0, 0}}},
    };
    for (const auto &c : kCases) {
        Items({});
        int k = 0;
        // The classes are known only at run time, so the items are set one by one; the fixture's
        // Clause takes initializer lists and can't be given a vector.
        for (const std::string &cls : c.classes)
            Set(++k, Code(cls), "w#", {{kFixedTextParadigm, 0}});
        Chunk(k);
        std::vector<int> heads;
        for (int g = 1; g <= k; ++g)
            heads.push_back(g);
        GroupStack &stack = context->clause.groupStack;
        stack.last[0] = 0;
        for (int g = 1; g <= k; ++g)
            stack.last[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(g);
        // Each run empties the group stack and the verb list, so both have to be filled again for
        // every case.
        stack.top = static_cast<std::int16_t>(k);
        Verbs({});
        calls.clear();
        Run(k);
        // Call equality compares only the kind, the groups and the end item; the empty code and
        // the zeros in the wanted calls are fillers.
        EXPECT_EQ(calls, c.want) << c.name;
        if (!calls.empty() && calls[0].what == 't') {
            EXPECT_EQ(calls[0].code, CodeOf(calls[0].first)) << c.name;
        }
    }
}

// A head mark or a bracket mark in group 1 is left out of the segment, which then starts at group
// 2. The verb follows the subject directly, so its group is start + 1: 2 without a mark, 3 with
// one.
TEST_F(ClauseTransfer, OneVerbClauseIsOneSegmentFromItsFirstGroup) {
    const struct {
        const char *name;
        std::string first; // class of group 1
        int start;         // the segment's first group
    } kCases[] = {
        {"subject first", "n", 1},
        {"head mark first", "\xE9", 2},
        {"bracket mark first", "[", 2},
    };
    for (const auto &c : kCases) {
        if (c.first == "n")
            Clause({{Code("n", {{5, 'm'}}), "he#"}, {Finite(), "runs#", {{500, 1}}}}, {2});
        else
            Clause({{Code(c.first), "#"}, {Code("n"), "he#"}, {Finite(), "runs#", {{500, 1}}}},
                   {3});
        // The verb is also the last item, so this one number serves as its group, its item and the
        // end of the clause.
        const int verb = c.start + 1;
        Run(verb);
        // The groups before the verb go to the verb-form transfer, the verb
        // group to the clause tail, which gets a copy of the verb's code.
        EXPECT_EQ(calls, (std::vector<Call>{{'v', c.start, c.start, verb, "", 0, 0},
                                            {'t', verb, verb, verb, "", 0, 0}}))
            << c.name;
        // The comparison above doesn't stop the test, so the size has to be asserted before the
        // second call is read.
        ASSERT_EQ(calls.size(), 2u) << c.name;
        EXPECT_EQ(calls[1].code, CodeOf(verb)) << c.name;
        // A run empties the counters but leaves the level records in place, which is why the
        // subject group can still be read here.
        EXPECT_EQ(context->transfer.levels[1].subjectGroup, c.start) << c.name;
    }
}

TEST_F(ClauseTransfer, QuestionWithVerbFirstLosesItsAuxiliary) {
    // "Do you see?" with the auxiliary's code position 7 'x'.
    Clause({{Code("v", {{7, 'x'}}), "do#", {{500, 1}}}, {Code("m"), "you#"}, {Code("?"), "?#"}},
           {1});
    Run(3);
    // The auxiliary stays in the clause as an item but becomes an adverb with the fixed text "@#",
    // and its pair {500, 1} is replaced. Item numbers therefore don't shift, and the one verb-form
    // call still covers groups 1 to 3.
    EXPECT_EQ(At(1, 0), 'd');
    EXPECT_EQ(TextOf(1), "@#");
    EXPECT_EQ(PairsOf(1), Pairs({{kFixedTextParadigm, 0}}));
    EXPECT_EQ(At(2, 5), 'm');
    EXPECT_EQ(calls, (std::vector<Call>{{'v', 1, 3, 3, "", 0, 0}}));

    // Without the question mark the verb-first clause is an imperative.
    Clause({{Finite(), "go#", {{500, 1}}}, {Code("d"), "home#"}}, {1});
    Run(2);
    EXPECT_EQ(At(1, 0), 'v');
    // The imperative shows in the form of the verb's first pair, which goes from 1 to 110, and in
    // the level's kind 'v'.
    EXPECT_EQ(Item(1).forms[0], 110);
    EXPECT_EQ(context->transfer.levels[1].kind, 'v');
}

// The verb is first apart from two quote marks, and that is enough to stop the imperative: its
// form stays 1 instead of becoming 110. The level keeps the quote as its opener code.
TEST_F(ClauseTransfer, VerbFirstSegmentAfterQuotesIsNoImperative) {
    Clause({{Code("\""), "\"#"},
            {Code("\""), "\"#"},
            {Finite(), "go#", {{500, 1}}},
            {Code("d"), "home#"}},
           {3});
    Run(4);
    EXPECT_EQ(Item(3).forms[0], 1);
    EXPECT_EQ(std::string(context->transfer.levels[1].openerCode.data()), "\"");
    EXPECT_NE(context->transfer.levels[1].kind, 'v');
}

TEST_F(ClauseTransfer, PrepositionBeforeSubjectAndVerbBecomesSinceOnlyWithTwoVerbs) {
    for (const bool twoVerbs : {false, true}) {
        Clause({{Code("p", {{4, 't'}}), "as#"},
                {Code("n"), "he#"},
                {Finite(), "came#", {{500, 1}}},
                {Code(","), ",#"},
                {Code("n"), "we#"},
                {Finite(), "left#", {{500, 1}}}},
               {});
        // Clause writes the verb list itself, here an empty one, so the list under test has to be
        // set after it. The six items are the same in both rounds; only the number of listed verbs
        // decides whether "as" becomes a conjunction.
        if (twoVerbs)
            Verbs({3, 6});
        else
            Verbs({3});
        Run(6);
        if (twoVerbs) {
            EXPECT_EQ(At(1, 0), 'j');
            EXPECT_EQ(TextOf(1), RU("поскольку#"));
            EXPECT_EQ(PairsOf(1)[0], (Pair{kFixedTextParadigm, 0}));
        } else {
            EXPECT_EQ(At(1, 0), 'p');
            EXPECT_EQ(TextOf(1), "as#");
        }
    }
}

TEST_F(ClauseTransfer, NextClauseStartsEmptyWhateverThisOneLeft) {
    Clause({{Code("n"), "he#"}, {Finite(), "runs#", {{500, 1}}}}, {2});
    ClauseWorkspace &ws = context->clause;
    // These leftovers are planted after Clause, which would overwrite some of them, and they
    // contradict the clause of two items. Run then checks that the counters among them end at
    // zero.
    ws.sequenceLength = 7;
    ws.deferredEntries.count = 3;
    ws.verbEntries.count = 2;
    ws.lastVerbItem = 2;
    ws.clauseCount = 4;
    context->transfer.clauseLevel = 3;
    context->transfer.levels[1].endGroup = 9;
    Run(2);
    // The skip count of the first slot from an earlier clause is not read.
    EXPECT_EQ(calls.front(), (Call{'v', 1, 1, 2, "", 0, 0}));
}

TEST_F(ClauseTransfer, BadCountsAndGroupsStayInBounds) {
    const struct {
        const char *name;
        int verbCount;
        std::vector<int> verbGroups;
        int top;
        std::vector<int> heads;
    } kCases[] = {
        {"verb list past its capacity", 500, {2, 2, 2}, 2, {1, 2}},
        {"negative verb count", -4, {}, 2, {1, 2}},
        {"verb groups outside the stack", 3, {40, -7, 0}, 2, {1, 2}},
        {"groups naming items past the chunk", 2, {2, 4}, 4, {1, 2, 200, 250}},
        {"group count past the stack", 1, {2}, 150, {1, 2}},
    };
    for (const auto &c : kCases) {
        Items({{Code("n", {{5, 'm'}}), "he#"}, {Finite(), "runs#", {{500, 1}}}, {Code("."), ".#"}});
        // Item 0 lies just before the clause and items from 4 on lie after its three items. Both
        // are saved so that a write outside the clause shows up.
        const SentenceItem before0 = Item(0);
        std::vector<std::string> stale;
        for (int k = 4; k < kItemCapacity; ++k)
            stale.push_back(CodeOf(k) + TextOf(k));
        GroupStack &stack = context->clause.groupStack;
        // Every entry of the stack gets a value: 0 at the bottom, then the case's heads, then 2.
        // With heads 1 and 2 that gives 0, 1, 2, 2, 2 and so on, so a group count of 150 meets
        // plausible numbers, not zeros.
        for (std::size_t g = 0; g < stack.last.size(); ++g)
            stack.last[g] = g < c.heads.size() + 1 && g > 0
                                ? static_cast<std::int16_t>(c.heads[g - 1])
                                : static_cast<std::int16_t>(g == 0 ? 0 : 2);
        stack.top = static_cast<std::int16_t>(c.top);
        // The unused verb entries name group 2, a real verb group, so a count of 500 can't be
        // stopped by an empty entry.
        context->transfer.verbGroup.fill(2);
        for (std::size_t k = 0; k < c.verbGroups.size(); ++k)
            context->transfer.verbGroup[k + 1] = static_cast<std::int16_t>(c.verbGroups[k]);
        context->transfer.verbGroupCount = static_cast<std::int16_t>(c.verbCount);
        context->transfer.clauseLevel = 17;
        calls.clear();
        Run(3);
        EXPECT_EQ(std::memcmp(&Item(0), &before0, sizeof(SentenceItem)), 0) << c.name;
        for (int k = 4; k < kItemCapacity; ++k)
            EXPECT_EQ(CodeOf(k) + TextOf(k), stale[static_cast<std::size_t>(k - 4)])
                << c.name << " item " << k;
        // The level starts at 17, so a result from 1 to 3 shows that the old value was dropped.
        // The slot current at each recorded call has to keep the same range.
        EXPECT_GE(context->transfer.clauseLevel, 1) << c.name;
        EXPECT_LE(context->transfer.clauseLevel, 3) << c.name;
        for (const Call &call : calls) {
            EXPECT_GE(call.slot, 1) << c.name;
            EXPECT_LE(call.slot, 3) << c.name;
        }
    }
}

TEST_F(ClauseTransfer, TheSentenceWalkTransfersEveryClauseAtItsEnd) {
    // Two sentences: the walk hands each clause end to the transfer, which
    // leaves the counters empty for the next.
    Sentence({{Code("n"), "a#"},
              {Code("v"), "b#"},
              {Code("."), ".#"},
              {Code("n"), "c#"},
              {Code("v"), "d#"},
              {Code("!"), "!#"}});
    calls.clear();
    AnalyzeSentence(*context);
    std::vector<int> ends;
    for (const Call &c : calls)
        ends.push_back(c.endItem);
    // One clause may give several calls, so only the first and the last end are compared: 3 is the
    // full stop and 6 the exclamation mark. Reading them from an empty list would be undefined,
    // hence the assertion.
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.front(), 3);
    EXPECT_EQ(ends.back(), 6);
    EXPECT_EQ(context->clause.sequenceLength, 0);
    EXPECT_EQ(context->clause.groupStack.top, 0);
}

} // namespace
} // namespace erxlat::testing
