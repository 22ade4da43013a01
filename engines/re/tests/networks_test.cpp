// The grammar-network walks over hand-built networks written with the data
// builder and loaded by the engine's own loaders; the adjective network's
// actions show which words the walk reached.
#include "chunk_words.h"
#include "re_networks.h"
#include "re_syntax_steps.h"

#include <gtest/gtest.h>

#include <string>

namespace rexlat::testing {
namespace {

using Networks = NetworkWords;

TEST_F(Networks, SuccessfulReturnRunsTheCallingNodesAction) {
    // Node 1 calls the sub-network at 4, which takes an adjective; back at
    // node 1 its action records the word the sub-network stopped at, and the
    // walk goes on at node 1's next node, which takes a noun.
    LoadAdjective("node 1 2 4 0 16 - 0\n"
                  "node 2 99 0 28 19 n 0\n"
                  "node 3 99 0 0 0 - 0\n"
                  "node 4 5 0 28 13 a 0\n"
                  "node 5 0 0 0 0 - 1\n");
    Words("ann");
    WalkAdjectiveNetwork(context);
    const RoleSlots &s = context.syntax.slots;
    EXPECT_EQ(s.adjectiveHead, 1);
    EXPECT_EQ(s.sharedHead, 2);
    EXPECT_EQ(s.defaultHead, 3);
}

TEST_F(Networks, FailedReturnGoesBackToTheCallAndItsAlternative) {
    // The sub-network takes an adjective and then fails (action 7): the walk
    // is back at the word of the call and tries node 2, the alternative of
    // the calling node; the calling node's action never runs.
    LoadAdjective("node 1 99 4 0 16 - 0\n"
                  "node 2 99 0 28 19 a 0\n"
                  "node 3 99 0 0 0 - 0\n"
                  "node 4 5 0 28 13 a 0\n"
                  "node 5 0 0 28 7 n 1\n");
    Words("an");
    WalkAdjectiveNetwork(context);
    const RoleSlots &s = context.syntax.slots;
    EXPECT_EQ(s.adjectiveHead, 1);
    EXPECT_EQ(s.defaultHead, 1);
    EXPECT_EQ(s.sharedHead, 0);
    EXPECT_EQ(context.syntax.networkFailed, 0);
}

TEST_F(Networks, ActionNineEndsTheWalkWhateverTheStackHolds) {
    // Inside a sub-network, action 9 clears the slots and ends the walk from
    // this start word: neither node 4's follower nor the caller's action runs.
    LoadAdjective("node 1 99 3 0 16 - 0\n"
                  "node 3 4 0 0 13 - 0\n"
                  "node 4 5 0 0 9 - 0\n"
                  "node 5 0 0 0 17 - 1\n");
    Words("a");
    WalkAdjectiveNetwork(context);
    const RoleSlots &s = context.syntax.slots;
    EXPECT_EQ(s.adjectiveHead, 0);
    EXPECT_EQ(s.convertedHead, 0);
    EXPECT_EQ(s.sharedHead, 0);
}

TEST_F(Networks, StartWordsFollowWhatTheWalkConsumed) {
    // An adjective and the word after it are taken; a noun is looked at and
    // left, so the next start is the word after it.
    LoadAdjective("node 1 4 0 28 13 a 0\n"
                  "node 2 99 0 28 16 v 0\n"
                  "node 3 99 0 0 0 - 0\n"
                  "node 4 99 0 0 2 - 0\n");
    Words("nava");
    WalkAdjectiveNetwork(context);
    // Word 3 was taken with word 2 and never started a walk of its own.
    EXPECT_EQ(context.syntax.slots.sharedHead, 0);
    EXPECT_EQ(context.syntax.slots.adjectiveHead, 4);
    Words("nv");
    WalkAdjectiveNetwork(context);
    EXPECT_EQ(context.syntax.slots.sharedHead, 2);
}

TEST_F(Networks, DamagedTablesEndTheWalkFromTheStartWord) {
    struct Case {
        const char *name;
        const char *nodes;
        std::int16_t adjectiveHead; // what the walk over "aa" leaves
    };
    const Case cases[] = {
        {"next node 0", "node 1 0 0 28 13 a 0\n", 2},
        {"next node negative", "node 1 -7 0 28 13 a 0\n", 2},
        {"next node past the table", "node 1 32767 0 28 13 a 0\n", 2},
        {"sub-network negative", "node 1 2 -3 0 16 - 0\nnode 2 99 0 0 13 - 0\n", 0},
        {"sub-network past the table", "node 1 2 82 0 16 - 0\nnode 2 99 0 0 13 - 0\n", 0},
        {"a loop that takes no word", "node 1 2 0 28 13 v 0\nnode 2 1 0 0 0 - 0\n", 0},
        {"a loop through sub-networks",
         "node 1 2 3 0 0 - 0\nnode 2 1 0 0 0 - 0\nnode 3 0 0 0 0 - 1\n", 0},
        {"calls past the stack", "node 1 2 1 0 16 - 0\nnode 2 99 0 0 13 - 0\n", 0},
        {"return with an empty stack", "node 1 2 0 28 13 a 1\nnode 2 99 0 0 17 - 0\n", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(LoadAdjective(c.nodes));
        Words("aa");
        WalkAdjectiveNetwork(context);
        EXPECT_EQ(context.syntax.slots.adjectiveHead, c.adjectiveHead);
        EXPECT_EQ(context.syntax.slots.sharedHead, 0);
        EXPECT_EQ(context.syntax.slots.convertedHead, 0);
        EXPECT_EQ(Count(), 2);
    }
}

TEST_F(Networks, AdjectiveConditions) {
    Add("a0g0kv", 'a', {{{kAdjectiveParadigm, "new"}}});    // 1 quality adjective
    Add("agzkkr", 'a', {{{kAdjectiveParadigm, "first"}}});  // 2 relative adjective
    Add("d0z0", 'd', {{{kFixedText, "very", 0}}});          // 3 adverb
    Add("n000000000", '\xE9', {{{kNounParadigm, "one"}}});  // 4 position 10 blank
    Add("n000000000x", '\xE9', {{{kNounParadigm, "one"}}}); // 5
    struct Case {
        std::int16_t word, position;
        unsigned char character;
        std::int16_t expected;
    };
    const Case cases[] = {
        {1, 0, 'x', 1},  {9, 0, 'x', 1},  {9, 28, 'a', 0}, {1, 30, 'a', 1},  {2, 30, 'a', 0},
        {2, 30, 'v', 1}, {1, 30, 'v', 0}, {1, 30, 'q', 0}, {3, 33, 'z', 1},  {3, 33, '0', 0},
        {3, 34, '0', 1}, {1, 28, 'a', 1}, {3, 28, 'a', 0}, {4, 28, 0xE9, 0}, {5, 28, 0xE9, 1},
        {1, 3, 'g', 1},  {1, 6, 'v', 1},  {3, 4, 'z', 0}, // an adverb has no adjective block
        {2, 29, ' ', 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TestAdjectiveCondition(context, c.word, c.position, c.character), c.expected)
            << "word " << c.word << " position " << c.position << " '" << c.character << "'";
}

TEST_F(Networks, VerbConditions) {
    Add("t0000c", 't', {{{kFixedText, "so", 0}}});                                     // 1
    Add("i0000b", 'i', {{{kFixedText, "to", 0}}});                                     // 2
    Add("v0000000000c", '\xEE', {{{kVerbParadigm, "lead"}}}, "\xA2\xA5\xE1\xE2\xA8");  // 3
    Add("v0000000000c", '\xEE', {{{kVerbParadigm, "carry"}}}, "\xAD\xA5\xE1\xE2\xA8"); // 4
    Add("vf0p0b", 'v', {{{kVerbParadigm, "be"}}}, "\xA1\xEB\xE2\xEC");                 // 5
    Add("v000gb", 'v', {{{kVerbParadigm, "be"}}}, "\xA1\xEB\xE2\xEC");                 // 6
    Add("d0000x", 'd', {{{kFixedText, "well", 0}}});                                   // 7
    Add(",", ',', {{{kFixedText, ",", 0}}});                                           // 8
    Add("l", 'l', {{{kFixedText, "fast", 0}}});                                        // 9
    struct Case {
        std::int16_t word, position;
        unsigned char character;
        std::int16_t expected;
    };
    const Case cases[] = {
        {10, 0, 'x', 0}, {10, 50, 'x', 1}, {10, 99, 'x', 0}, {1, 0, 'x', 1},  {1, 99, 'x', 1},
        {1, 30, 'b', 1}, {1, 30, 'g', 0},  {2, 30, 't', 1},  {3, 30, 'v', 1}, {4, 30, 'v', 0},
        {6, 31, '1', 1}, {5, 31, '1', 0},  {5, 31, '3', 1},  {6, 31, '3', 0}, {7, 6, 'x', 1},
        {7, 6, 'y', 0},  {8, 28, '.', 1},  {7, 28, '.', 0},  {9, 28, 'd', 1}, {3, 28, 'c', 1},
        {1, 5, '0', 0}, // a particle has no adjective block
        {1, 6, 'c', 0},  {7, 4, '0', 1},   {7, 4, 'd', 0},   {7, 50, 'q', 1}, {7, 40, 'q', 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TestVerbCondition(context, c.word, c.position, c.character), c.expected)
            << "word " << c.word << " position " << c.position << " '" << c.character << "'";
}

// Position 31 of the verb network: the auxiliaries ('1' future, '2' past, '3' imperative: a
// finite form, b or l, of a verb whose headword begins with «б» or «с»), the governing verbs
// ('4' present, '5' past: the form m) and the predicative that governs the group ('6'). Each
// row turns on one part of its test: the headword's initial, the class, the form, the tense
// (feature 2) or the mood (feature 1).
TEST_F(Networks, VerbFormConditions) {
    Add("v0000b", 'v', {{{kVerbParadigm, "be"}}}, "\xA1\xE3\xA4\xE3");        // 1 «буду»
    Add("v0p00l", 'v', {{{kVerbParadigm, "become"}}}, "\xE1\xE2\xA0\xAB");    // 2 «стал»
    Add("v0p00b", 'v', {{{kVerbParadigm, "write"}}}, "\xAF\xA8\xE1\xA0\xAB"); // 3 «писал»
    Add("i0000b", 'i', {{{kVerbParadigm, "be"}}}, "\xA1\xEB\xE2\xEC");        // 4 «быть»
    Add("vf000b", 'v', {{{kVerbParadigm, "be"}}}, "\xA1\xE3\xA4\xEC");        // 5 «будь»
    Add("vf000m", 'v', {{{kVerbParadigm, "be"}}}, "\xA1\xE3\xA4\xEC");        // 6
    Add("v0000m", 'v', {{{kVerbParadigm, "can"}}}, "\xAC\xAE\xA3\xE3");       // 7 «могу»
    Add("v0p00m", 'v', {{{kVerbParadigm, "can"}}}, "\xAC\xAE\xA3");           // 8 «мог»
    Add("i0000m", 'i', {{{kVerbParadigm, "can"}}}, "\xAC\xAE\xE7\xEC");       // 9 «мочь»
    Add("t0000m", 't', {{{kFixedText, "so", 0}}}, "\xA1\xEB");                // 10 no verb block
    Add("v0000d", 'v', {{{kVerbParadigm, "must"}}});                          // 11
    Add("v0001d", 'v', {{{kVerbParadigm, "must"}}});                          // 12
    Add("0", '\xED', {{{kFixedText, "necessary", 0}}});                       // 13 predicative
    struct Case {
        std::int16_t word;
        unsigned char character;
        std::int16_t expected;
    };
    const Case cases[] = {
        {1, '1', 1},  {1, '2', 0}, {1, '3', 0},  {1, '4', 0},  {1, '0', 0},  {1, '7', 0},
        {2, '1', 0},  {2, '2', 1}, {2, '3', 0},  {3, '2', 0},  {3, '1', 0},  {4, '1', 0},
        {4, '2', 0},  {4, '3', 0}, {5, '3', 1},  {5, '1', 0},  {6, '3', 0},  {6, '4', 0},
        {6, '5', 0},  {7, '4', 1}, {7, '5', 0},  {7, '1', 0},  {8, '5', 1},  {8, '4', 0},
        {9, '4', 1},  {9, '5', 0}, {10, '4', 0}, {10, '1', 0}, {11, '6', 1}, {12, '6', 0},
        {13, '6', 1}, {1, '6', 0}, {14, '1', 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TestVerbCondition(context, c.word, 31, c.character), c.expected)
            << "word " << c.word << " '" << c.character << "'";
}

TEST_F(Networks, VerbWalkSetsTheClauseStart) {
    // A loop that records auxiliaries and takes no word after them.
    ASSERT_NO_FATAL_FAILURE(LoadVerb("node 1 2 0 28 3 v 0\nnode 2 1 0 0 0 - 0\n"));
    struct Case {
        const char *classes;
        char firstTokenClass;
        std::int16_t clauseStart;
    };
    const Case cases[] = {
        {"\xE9", 'Z', 1},
        {"\xE9v", 'Z', 2},
        {"\xE9v", 'W', 1},
        {"vv", 'Z', 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.classes);
        Words(c.classes);
        Node(1).tokenClass = c.firstTokenClass;
        context.syntax.slots.governingVerb2 = 1;
        context.syntax.slots.sharedHead = 1;
        WalkVerbNetwork(context);
        EXPECT_EQ(context.syntax.slots.clauseStartWord, c.clauseStart);
        EXPECT_EQ(context.syntax.slots.governingVerb2, 0);
        EXPECT_EQ(context.syntax.slots.sharedHead, 0);
        EXPECT_EQ(Count(), static_cast<int>(std::string(c.classes).size()));
    }
}

} // namespace
} // namespace rexlat::testing
