// The verb network's actions over hand-built verb networks, and the closing
// of a verb group over small word lists.
#include "chunk_words.h"
#include "re_networks.h"
#include "re_role_slots.h"
#include "re_syntax_steps.h"
#include "re_verb_groups.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace rexlat::testing {
namespace {

using VerbGroups = NetworkWords;

// Loads a small network per row, walks it over a few words and checks both the words left and the
// slots. Words are named by their original numbers, whereas slots hold current positions, so the
// two differ once a word has been moved or deleted.
TEST_F(VerbGroups, ActionsOfTheVerbWalk) {
    struct Case {
        const char *name;
        const char *network;
        std::vector<std::string> codes; // one word each, class first
        const char *words;              // the words left, by their numbers
        std::function<void(const RoleSlots &)> check;
    };
    // The fifth number of a node is its action, as in RecordingActions below: 19 fills
    // infinitiveWord and 6 fills governingVerb1.
    const Case cases[] = {
        {"a second auxiliary closes the group",
         "node 1 1 0 28 3 v 0\n",
         {"v", "v", "n"},
         "1 2 3",
         [](const RoleSlots &s) {
             // The second verb replaces the first in the slot and opens a new group at word 2,
             // which is why the group counts one word although two verbs were read.
             EXPECT_EQ(s.auxiliaryWord1, 2);
             EXPECT_EQ(s.lastRoleWord, 2);
             EXPECT_EQ(s.verbGroupStart, 2);
             EXPECT_EQ(s.verbGroupWordCount, 1);
         }},
        {"a second conditional particle is deleted",
         "node 1 1 0 28 12 j 0\n",
         {"j", "j", "v"},
         "1 3",
         [](const RoleSlots &s) { EXPECT_EQ(s.conditionalParticle, 1); }},
        {"the question particle goes to the clause start, a second one is deleted",
         "node 1 1 0 28 13 j 0\nnode 2 1 0 28 3 v 0\n",
         {"v", "j", "j"},
         "2 1",
         [](const RoleSlots &s) {
             // Word 2 has moved in front of word 1 and word 3 is gone. The slots follow the move:
             // the particle is now at position 1 and the verb at 2.
             EXPECT_EQ(s.questionParticle, 1);
             EXPECT_EQ(s.auxiliaryWord1, 2);
             EXPECT_EQ(s.verbGroupWordCount, 2);
         }},
        {"a repeated negation deletes both particles",
         "node 1 1 0 28 16 j 0\n",
         {"j", "j", "v"},
         "3",
         [](const RoleSlots &s) { EXPECT_EQ(s.negationParticle, 0); }},
        {"the next node tests the word that takes a deleted particle's place",
         "node 1 2 0 28 14 j 0\nnode 2 99 0 28 19 i 0\nnode 3 99 0 0 0 - 0\n",
         {"j", "i"},
         "2",
         [](const RoleSlots &s) {
             // Deleting word 1 moves the infinitive from position 2 to 1. If the walk stepped on
             // after the deletion, it would miss this word.
             EXPECT_EQ(s.infinitiveWord, 1);
             EXPECT_EQ(s.verbGroupHead, 1);
         }},
        {"a comma before a conjunction ends the clause",
         "node 1 1 0 28 6 v 0\nnode 2 1 0 28 50 , 0\nnode 3 1 0 0 2 - 0\n",
         {"v", ",", "j000000\xA9", "i"},
         "1 2 3 4",
         [](const RoleSlots &s) {
             // The byte 0xA9 at position 7 of the word behind the comma marks the conjunction. The
             // clause then starts anew at word 3 and the governing verb is forgotten; with 'a' at
             // that position, as in the next row, the verb is kept.
             EXPECT_EQ(s.governingVerb1, 0);
             EXPECT_EQ(s.clauseStartWord, 3);
         }},
        {"a comma before another particle keeps the governing verb",
         "node 1 1 0 28 6 v 0\nnode 2 1 0 28 50 , 0\nnode 3 1 0 0 2 - 0\n",
         {"v", ",", "j000000a", "i"},
         "1 2 3 4",
         [](const RoleSlots &s) {
             EXPECT_EQ(s.governingVerb1, 1);
             EXPECT_EQ(s.clauseStartWord, 3);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(LoadVerb(c.network));
        // A fresh list makes Count() start at 0, so the words are named "1", "2" and so on in each
        // row. The slots are reset as well, since they would otherwise carry positions over from
        // the previous row.
        context.words = std::make_unique<rupair::WordList>();
        context.syntax.slots = RoleSlots{};
        for (const std::string &code : c.codes)
            AddFixed(code[0], std::to_string(Count() + 1).c_str(), code);
        WalkVerbNetwork(context);
        EXPECT_EQ(Words(), c.words);
        c.check(context.syntax.slots);
    }
}

TEST_F(VerbGroups, RecordingActions) {
    struct Case {
        std::int16_t action;
        std::string code;
        std::int16_t RoleSlots::*slot;
        bool head; // the word is also the group's head
    };
    // Some actions choose the slot by the word's code. Action 20 records "v000a" as the infinitive
    // but "v0000l", with 'l' at position 5, as an auxiliary. Action 11 picks its slot by class:
    // 'v' goes to governingVerb3 and 0xED to governingVerb4.
    const Case cases[] = {
        {15, "n", &RoleSlots::negatedWord, false},
        {17, "d", &RoleSlots::negativeAdverb, false},
        {18, "d", &RoleSlots::adverbWord2, false},
        {19, "i", &RoleSlots::infinitiveWord, true},
        {20, "v000a", &RoleSlots::infinitiveWord, false},
        {20, "v0000l", &RoleSlots::auxiliaryWord4, false},
        {25, "v", &RoleSlots::lexicalVerb, true},
        {26, "d", &RoleSlots::adverbWord, false},
        {6, "v", &RoleSlots::governingVerb1, false},
        {8, "v", &RoleSlots::governingVerb2, false},
        {4, "v0000l", &RoleSlots::auxiliaryWord2, false},
        {11, "v", &RoleSlots::governingVerb3, false},
        {11, "\xED", &RoleSlots::governingVerb4, false},
        {21, "v", &RoleSlots::sharedHead, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        context.words = std::make_unique<rupair::WordList>();
        // A word in front puts the tested one at position 2, so a recorded 2 cannot be confused
        // with an empty slot or with the clause start at 1.
        AddFixed('n', "he");
        AddFixed(c.code[0], "x", c.code);
        context.syntax.slots = RoleSlots{};
        context.syntax.slots.clauseStartWord = 1;
        std::int16_t i = 2;
        RunVerbAction(context, c.action, &i);
        // The action itself moves the index on to the next word.
        EXPECT_EQ(i, 3);
        EXPECT_EQ(context.syntax.slots.*c.slot, 2);
        EXPECT_EQ(context.syntax.slots.verbGroupStart, 2);
        EXPECT_EQ(context.syntax.slots.verbGroupHead, c.head ? 2 : 0);
    }
    // Linked auxiliaries: an auxiliary whose verb block has 'l' at 5.
    EXPECT_EQ(context.syntax.slots.linkedAuxiliary1, 0);
    // The list now holds one word, so the linked auxiliary is expected at position 1.
    context.words = std::make_unique<rupair::WordList>();
    AddFixed('v', "x", "v0000l");
    context.syntax.slots = RoleSlots{};
    std::int16_t i = 1;
    RunVerbAction(context, 20, &i);
    EXPECT_EQ(context.syntax.slots.linkedAuxiliary1, 1);
    // A word of another class that may govern gets the letter 'm' at 5.
    context.words = std::make_unique<rupair::WordList>();
    AddFixed('v', "x", "v0000b");
    context.syntax.slots = RoleSlots{};
    // The previous action moved the index on, so it has to be set back to the new list's only
    // word.
    i = 1;
    RunVerbAction(context, 11, &i);
    EXPECT_EQ(Code(1, 5, 1), "m");
}

// Builds word lists for CloseVerbGroup. Declaring a Words overload here would hide the inherited
// one that reads the list, hence the using declaration.
class Closing : public ChunkWords {
protected:
    using ChunkWords::Words;
    // Words of the given codes (class first, and again at 27).
    void Words(std::initializer_list<std::string> codes) {
        // Replaces the list and clears the slots, so a test must call this first and fill its
        // slots afterwards.
        context.words = std::make_unique<rupair::WordList>();
        for (const std::string &code : codes)
            AddFixed(code[0], std::to_string(Count() + 1).c_str(), code);
        context.syntax.slots = RoleSlots{};
    }
    // The index goes in as the word behind the group and comes back changed when closing gives up
    // or merges words.
    std::int16_t Close(std::int16_t &i) { return CloseVerbGroup(context, &i); }
};

TEST_F(Closing, AuxiliariesAndGoverningVerbsMustAgree) {
    struct Case {
        const char *name;
        std::string first, second; // codes of words 1 and 2
        std::int16_t RoleSlots::*firstSlot;
        std::int16_t start;
        std::int16_t answer;
        bool firstKept;
    };
    // Position 3 of the code is compared: 'f' against 'm' fails, while '0' fits either. In the
    // last two rows the disagreement is the same, but the group start differs. With start 1 the
    // governing verb is part of the group and the group is refused; with start 2 it lies before
    // the group, so only its slot is cleared and the group stands.
    const Case cases[] = {
        {"auxiliaries of another gender", "v00f", "v00m", &RoleSlots::auxiliaryWord4, 1, 0, true},
        {"auxiliaries of one gender", "v00f", "v00f", &RoleSlots::auxiliaryWord4, 1, 1, true},
        {"an unmarked auxiliary", "v000", "v00m", &RoleSlots::auxiliaryWord4, 1, 1, true},
        {"a governing verb inside the group", "v00f", "v00m", &RoleSlots::governingVerb1, 1, 0,
         true},
        {"a governing verb of an earlier group", "v00f", "v00m", &RoleSlots::governingVerb1, 2, 1,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Words({c.first, c.second, "."});
        context.syntax.slots.*c.firstSlot = 1;
        context.syntax.slots.auxiliaryWord1 = 2;
        context.syntax.slots.verbGroupStart = c.start;
        context.syntax.slots.verbGroupWordCount = 2;
        std::int16_t i = 3;
        EXPECT_EQ(Close(i), c.answer);
        EXPECT_EQ(context.syntax.slots.*c.firstSlot, c.firstKept ? 1 : 0);
    }
}

// No lexical verb or infinitive is needed: an auxiliary with a particle is accepted, and the index
// stays behind the group.
TEST_F(Closing, AGroupOfAuxiliariesAndParticlesStands) {
    Words({"v00m", "j", "."});
    context.syntax.slots.auxiliaryWord1 = 1;
    context.syntax.slots.conditionalParticle = 2;
    context.syntax.slots.verbGroupStart = 1;
    context.syntax.slots.verbGroupWordCount = 2;
    std::int16_t i = 3;
    EXPECT_EQ(Close(i), 1);
    EXPECT_EQ(i, 3);
}

TEST_F(Closing, AnInfinitiveAfterANounOfIntentIsGivenUp) {
    struct Case {
        char feature; // noun feature 4 of the word before the infinitive
        bool givenUp;
    };
    const Case cases[] = {{'g', true}, {'h', true}, {'i', true}, {'\xAF', true}, {'a', false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.feature);
        // The noun is word 2, between the governing verb and the infinitive, and the tested
        // feature lands at position 4 of its code.
        Words({"v", std::string("n000") + c.feature, "i"});
        context.syntax.slots.governingVerb1 = 1;
        context.syntax.slots.lastRoleWord = 1;
        context.syntax.slots.infinitiveWord = 3;
        context.syntax.slots.verbGroupHead = 3;
        context.syntax.slots.verbGroupStart = 1;
        context.syntax.slots.verbGroupWordCount = 2;
        std::int16_t i = 4;
        EXPECT_EQ(Close(i), 1);
        // Closing succeeds either way. When the infinitive is given up, the index goes back from 4
        // to 2, the word right behind the governing verb, so that reading resumes at the noun.
        EXPECT_EQ(context.syntax.slots.infinitiveWord, c.givenUp ? 0 : 3);
        EXPECT_EQ(i, c.givenUp ? 2 : 4);
    }
}

TEST_F(Closing, AnAdverbAwayFromTheGroupIsForgotten) {
    struct Case {
        std::int16_t adverb, kept;
    };
    // The group starts at word 2 and its last role word is 3. Adverbs at 2, inside the group, and
    // at 4, directly behind it, are kept; 1 and 5 lie one word too far out and their slot is
    // cleared.
    const Case cases[] = {{1, 0}, {2, 2}, {4, 4}, {5, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.adverb);
        Words({"d", "d", "v", "d", "d"});
        context.syntax.slots.auxiliaryWord1 = 3;
        context.syntax.slots.lastRoleWord = 3;
        context.syntax.slots.adverbWord = c.adverb;
        context.syntax.slots.verbGroupStart = 2;
        context.syntax.slots.verbGroupWordCount = 1;
        std::int16_t i = 6;
        EXPECT_EQ(Close(i), 1);
        EXPECT_EQ(context.syntax.slots.adverbWord, c.kept);
    }
}

TEST_F(Closing, AnAdverbAfterTheHeadJoinsTheLexicalVerbOnce) {
    // The head word (class 0xA3) before an adverb and the lexical verb: the
    // head joins the adverb, and every slot after it moves down by one.
    Words({"n", "v000000000000000\xA3", "d", "v"});
    // Words repeats the first letter of the code at position 27, which would be 'v' here, so the
    // class has to be set by hand.
    Node(2).codeString[27] = '\xA3';
    RoleSlots &s = context.syntax.slots;
    s.sharedHead = 2;
    s.adverbWord = 3;
    s.lexicalVerb = 4;
    s.verbGroupHead = 4;
    s.verbGroupStart = 2;
    s.verbGroupWordCount = 3;
    std::int16_t i = 5;
    EXPECT_EQ(Close(i), 1);
    ASSERT_EQ(Count(), 3);
    // The head's own slot is emptied because its word has merged with the adverb. The adverb moves
    // from 3 to 2, the lexical verb and group head from 4 to 3, and the index from 5 to 4.
    EXPECT_EQ(s.sharedHead, 0);
    EXPECT_EQ(s.adverbWord, 2);
    EXPECT_EQ(s.lexicalVerb, 3);
    EXPECT_EQ(s.verbGroupHead, 3);
    EXPECT_EQ(i, 4);
}

TEST_F(Closing, AgreementState) {
    Words({"v0pf", "v0r0", "v0fm", "v00p", "v0p0"});
    GroupAgreement agreement;
    // The first word fills the empty state, and the calls after it are judged against that state,
    // so their order matters. "v0pf" supplies tense 'p' from position 2 and gender 'f' from
    // position 3, and the number is set to 'e'.
    EXPECT_EQ(AgreeWordFeatures(context, 1, agreement), 1);
    EXPECT_EQ(agreement.g, 'f');
    EXPECT_EQ(agreement.n, 'e');
    EXPECT_EQ(agreement.t, 'p');
    EXPECT_EQ(AgreeWordFeatures(context, 2, agreement), 0); // another tense letter
    EXPECT_EQ(AgreeWordFeatures(context, 3, agreement), 0); // another gender
    EXPECT_EQ(AgreeWordFeatures(context, 4, agreement), 0); // plural against 'f'
    EXPECT_EQ(AgreeWordFeatures(context, 5, agreement), 1); // '0' agrees with all

    GroupAgreement empty;
    // There are three answers: 1 for agreement, 0 for a clash and -1 when the state has nothing to
    // compare with yet. With 1 as the last argument an empty state stays empty; with 0 the word's
    // features are taken into it, here the plural 'p' of word 4.
    EXPECT_EQ(AgreeBlockFeatures(context, 5, empty, 0, 1), -1);
    EXPECT_EQ(AgreeBlockFeatures(context, 4, empty, 0, 1), -1); // nothing to agree with yet
    EXPECT_EQ(AgreeBlockFeatures(context, 4, empty, 0, 0), 1);
    EXPECT_EQ(empty.n, 'p');
    EXPECT_EQ(AgreeBlockFeatures(context, 1, empty, 0, 1), 0);
    EXPECT_EQ(AgreeBlockFeatures(context, 4, empty, 0, 1), 1);

    // Words count as neighbours when they touch or when only the particle stands between them.
    // Word 2 is therefore before 4, with the particle at 3, but word 1 is not before 3, since word
    // 2 is no particle.
    context.syntax.slots.conditionalParticle = 3;
    EXPECT_EQ(StandsBeforeWord(context, 2, 3), 1);
    EXPECT_EQ(StandsBeforeWord(context, 2, 4), 1); // the particle between
    EXPECT_EQ(StandsBeforeWord(context, 1, 3), 0);
    // Position 0 stands for an empty slot, so it precedes nothing, although 0 and 1 are adjacent
    // numbers.
    EXPECT_EQ(StandsBeforeWord(context, 0, 1), 0);

    context.syntax.slots.auxiliaryWord1 = 2;
    context.syntax.slots.sharedHead = 4;
    context.syntax.slots.verbGroupStart = 4;
    // The bound is inclusive: roles at 2 and 3 stay, and the one at 4 is cleared. verbGroupStart
    // is not treated as a role and keeps its 4 even though it lies past the bound.
    ForgetSlotsAfter(context, 3);
    EXPECT_EQ(context.syntax.slots.auxiliaryWord1, 2);
    EXPECT_EQ(context.syntax.slots.conditionalParticle, 3);
    EXPECT_EQ(context.syntax.slots.sharedHead, 0);
    EXPECT_EQ(context.syntax.slots.verbGroupStart, 4);
    EXPECT_EQ(context.syntax.slots.verbGroupWordCount, 3);
}

} // namespace
} // namespace rexlat::testing
