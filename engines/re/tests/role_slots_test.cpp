// The verb-group slots and the word operations that the verb-group steps
// share, over small word lists.
#include "chunk_words.h"
#include "re_role_slots.h"

#include <gtest/gtest.h>

namespace rexlat::testing {
namespace {

using RoleSlotsTest = ChunkWords;

TEST_F(RoleSlotsTest, DeletionMovesLaterSlotsDownAndEmptiesTheSlot) {
    RoleSlots &s = context.syntax.slots;
    s.auxiliaryWord1 = 2;
    s.negationParticle = 3;
    s.sharedHead = 4;
    s.adverbWord = 5;
    s.lastRoleWord = 4;
    s.verbGroupStart = 4;
    s.clauseStartWord = 5;
    s.verbGroupWordCount = 4;
    RenumberRoleSlots(context, &s.negationParticle, '-');
    EXPECT_EQ(s.auxiliaryWord1, 2);
    EXPECT_EQ(s.negationParticle, 0);
    EXPECT_EQ(s.sharedHead, 3);
    EXPECT_EQ(s.adverbWord, 4);
    EXPECT_EQ(s.lastRoleWord, 3);
    // The group start, the clause start and the count are not word slots.
    EXPECT_EQ(s.verbGroupStart, 4);
    EXPECT_EQ(s.clauseStartWord, 5);
    EXPECT_EQ(s.verbGroupWordCount, 3);

    // An insertion at word 3 moves the words after it up; empty slots stay empty.
    std::int16_t at = 3;
    RenumberRoleSlots(context, &at, '+');
    EXPECT_EQ(s.auxiliaryWord1, 2);
    EXPECT_EQ(s.sharedHead, 3);
    EXPECT_EQ(s.adverbWord, 5);
    EXPECT_EQ(s.negationParticle, 0);
    EXPECT_EQ(at, 3);
    EXPECT_EQ(s.verbGroupWordCount, 4);
}

TEST_F(RoleSlotsTest, ResetKeepsGoverningVerbsInsideAClause) {
    struct Case {
        const char *name;
        std::int16_t i;
        char wordClass;    // class of word i
        char nextClass;    // class of word i + 1 ('\0': word i is the last)
        char nextPosition; // position 7 of word i + 1
        bool cleared;
    };
    const Case cases[] = {
        {"first word", 1, 'v', 'n', ' ', true},
        {"sentence end", 2, '.', 'n', ' ', true},
        {"semicolon", 2, ';', 'n', ' ', true},
        {"noun", 2, 'n', 'v', ' ', true},
        {"verb", 2, 'v', 'n', ' ', false},
        {"comma before the conjunction", 2, ',', 'j', '\xA9', true},
        {"comma before another particle", 2, ',', 'j', 'a', false},
        {"comma at the end", 2, ',', '\0', ' ', false},
        {"no such word", 9, 'v', 'n', ' ', false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        context.words = std::make_unique<rupair::WordList>();
        AddFixed('v', "go");
        AddFixed(c.wordClass, "x");
        if (c.nextClass != '\0')
            AddFixed(c.nextClass, "y", std::string("0000000") + c.nextPosition);
        if (c.i == 1)
            Node(1).codeString[27] = c.wordClass;
        RoleSlots &s = context.syntax.slots;
        s = RoleSlots{};
        s.governingVerb1 = 1;
        s.governingVerb4 = 2;
        s.sharedHead = 2;
        s.auxiliaryWord3 = 1;
        s.linkedAuxiliary2 = 1;
        s.verbGroupWordCount = 2;
        s.clauseStartWord = 2;
        s.modifierA0 = 1;
        ResetVerbGroup(context, c.i);
        EXPECT_EQ(s.sharedHead, 0);
        EXPECT_EQ(s.auxiliaryWord3, 0);
        EXPECT_EQ(s.linkedAuxiliary2, 0);
        EXPECT_EQ(s.verbGroupWordCount, 0);
        EXPECT_EQ(s.clauseStartWord, 2);
        EXPECT_EQ(s.modifierA0, 1); // not a verb-group slot
        EXPECT_EQ(s.governingVerb1, c.cleared ? 0 : 1);
        EXPECT_EQ(s.governingVerb4, c.cleared ? 0 : 2);
    }
}

// After a verb action, a word slot that points before the first word or past
// the last is emptied; one inside the list, and the slots that are no word
// positions, stay. Slots at the start, in the middle and at the end of the
// renumbered ones, and the group start, which is checked beside them.
TEST_F(RoleSlotsTest, StaleSlotsAreEmptiedAndTheOthersKept) {
    struct Case {
        int words;
        std::int16_t value;
        bool kept;
    };
    const Case cases[] = {
        {3, 1, true},       {3, 3, true},      {3, 4, false}, {3, 0, true},   {3, -1, false},
        {3, -32768, false}, {3, 32767, false}, {0, 1, false}, {0, -2, false}, {0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.words) + " words, slot " + std::to_string(c.value));
        context.words = std::make_unique<rupair::WordList>();
        for (int k = 0; k < c.words; ++k)
            AddFixed('n', "x");
        RoleSlots &s = context.syntax.slots;
        s = RoleSlots{};
        s.auxiliaryWord1 = c.value;
        s.sharedHead = c.value;
        s.verbGroupHead = c.value;
        s.verbGroupStart = c.value;
        s.verbGroupWordCount = c.value;
        s.clauseStartWord = c.value;
        ForgetStaleSlots(context);
        const std::int16_t want = c.kept ? c.value : 0;
        EXPECT_EQ(s.auxiliaryWord1, want);
        EXPECT_EQ(s.sharedHead, want);
        EXPECT_EQ(s.verbGroupHead, want);
        EXPECT_EQ(s.verbGroupStart, want);
        // Counts and the clause start are no word slots of a group.
        EXPECT_EQ(s.verbGroupWordCount, c.value);
        EXPECT_EQ(s.clauseStartWord, c.value);
    }
}

// Every word slot of the verb group is tested, each on its own, and no other slot is touched:
// the clause start, the group's count and the adjective group's slots keep a value past the
// last word.
TEST_F(RoleSlotsTest, EveryVerbGroupSlotIsTestedAndNoOther) {
    using Slot = std::int16_t RoleSlots::*;
    const Slot tested[] = {
        &RoleSlots::auxiliaryWord1,   &RoleSlots::auxiliaryWord2,      &RoleSlots::auxiliaryWord3,
        &RoleSlots::linkedAuxiliary1, &RoleSlots::linkedAuxiliary2,    &RoleSlots::linkedAuxiliary3,
        &RoleSlots::governingVerb1,   &RoleSlots::governingVerb2,      &RoleSlots::governingVerb3,
        &RoleSlots::governingVerb4,   &RoleSlots::conditionalParticle, &RoleSlots::questionParticle,
        &RoleSlots::auxiliaryWord4,   &RoleSlots::infinitiveWord,      &RoleSlots::sharedHead,
        &RoleSlots::negationParticle, &RoleSlots::negatedWord,         &RoleSlots::negativeAdverb,
        &RoleSlots::adverbWord2,      &RoleSlots::adverbWord,          &RoleSlots::lexicalVerb,
        &RoleSlots::verbGroupStart,   &RoleSlots::lastRoleWord,        &RoleSlots::verbGroupHead,
    };
    const Slot kept[] = {
        &RoleSlots::clauseStartWord,  &RoleSlots::verbGroupWordCount,   &RoleSlots::modifierA0,
        &RoleSlots::superlativeWord1, &RoleSlots::comparisonComplement, &RoleSlots::convertedHead,
        &RoleSlots::groupHead,
    };
    context.words = std::make_unique<rupair::WordList>();
    for (int k = 0; k < 3; ++k)
        AddFixed('n', "x");
    RoleSlots &s = context.syntax.slots;
    for (const Slot stale : tested) {
        s = RoleSlots{};
        // Every other slot names a word of the list; this one names none.
        for (const Slot slot : tested)
            s.*slot = 2;
        for (const Slot slot : kept)
            s.*slot = 4;
        s.*stale = 4;
        ForgetStaleSlots(context);
        for (const Slot slot : tested)
            EXPECT_EQ(s.*slot, slot == stale ? 0 : 2);
        for (const Slot slot : kept)
            EXPECT_EQ(s.*slot, 4);
    }
}

TEST_F(RoleSlotsTest, PositionTests) {
    for (int w = 0; w < 6; ++w)
        AddFixed('v', "w");
    // A degree adverb before an adjective of a degree letter (7, 8) and of
    // another letter (9, 10).
    Add("dxxgz", 'd', {{{kFixedText, "very", 0}}});
    Add("ag", 'a', {{{kAdjectiveParadigm, "big"}}});
    Add("dxxgz", 'd', {{{kFixedText, "very", 0}}});
    Add("ab", 'a', {{{kAdjectiveParadigm, "red"}}});
    RoleSlots &s = context.syntax.slots;
    s.auxiliaryWord1 = 3;
    s.governingVerb2 = 4;
    s.auxiliaryWord4 = 5;
    s.adverbWord = 2;
    struct Case {
        std::int16_t a, b, expected;
    };
    const Case before[] = {
        {1, 2, 1}, // next word
        {2, 4, 1}, // an auxiliary between
        {3, 5, 1}, // the governing verb between
        {3, 6, 1}, // governing verb and auxiliary before an infinitive
        {1, 3, 0}, // a plain word between
        {0, 1, 0}, // no word
        {2, 1, 0}, // after
        {7, 8, 0}, {9, 10, 1},
    };
    for (const Case &c : before)
        EXPECT_EQ(StandsBeforeVerb(context, c.a, c.b), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(ImmediatelyPrecedes(context, 3, 2), 1);
    EXPECT_EQ(ImmediatelyPrecedes(context, 3, 1), 0);
    EXPECT_EQ(ImmediatelyPrecedes(context, 1, 0), 0);
    const Case negation[] = {{4, 9, 1}, {9, 4, 1}, {5, 9, 0}};
    for (const Case &c : negation)
        EXPECT_EQ(NegationReaches(context, c.a, c.b, 3), c.expected) << c.a << " " << c.b;
    // Through the adverb: negation at 1, adverb at 2, word at 3.
    EXPECT_EQ(NegationReaches(context, 3, 0, 1), 1);
    EXPECT_EQ(NegationReaches(context, 4, 0, 1), 0);
    EXPECT_EQ(NegationReaches(context, 2, 3, 0), 0);
}

TEST_F(RoleSlotsTest, PrependWordVariantsKeepsTheirOrder) {
    Add("v", 'v', {{{kFixedText, "can", 0}, {kFixedText, "not", 0}}});
    Add("v", 'v', {{{kVerbParadigm, "*go"}}, {{kVerbParadigm, "walk"}}});
    RoleSlots &s = context.syntax.slots;
    s.auxiliaryWord1 = 1;
    s.sharedHead = 2;
    PrependWordVariants(context, &s.auxiliaryWord1, &s.sharedHead);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Shape(1), "*can/32000/0+not/32000/0+go/950/1");
    EXPECT_EQ(Shape(1, 1), "walk/950/1");
    EXPECT_EQ(s.auxiliaryWord1, 0);
    EXPECT_EQ(s.sharedHead, 1);
}

TEST_F(RoleSlotsTest, JoinAdverbToVerb) {
    Add("d", 'd', {{{kFixedText, "often", 0}}, {{kFixedText, "$frequently", 0}}});
    Add("v", 'v',
        {{{kFixedText, "would", 0}, {kVerbParadigm, "go"}},
         {{kVerbParadigm, "*walk"}},
         {{kFixedText, "will", 0}, {kVerbParadigm, "run"}}});
    AddFixed('n', "home");
    RoleSlots &s = context.syntax.slots;
    s.adverbWord = 1;
    s.sharedHead = 2;
    s.infinitiveWord = 3;
    JoinAdverbToVerb(context, &s.adverbWord, &s.sharedHead);
    ASSERT_EQ(Count(), 2);
    // The adverb's reading marked '$' was kept and its marker dropped.
    EXPECT_EQ(Shape(1, 0), "would/32000/0+frequently/32000/0+go/950/1");
    // In front of a plain verb, after the marker character.
    EXPECT_EQ(Shape(1, 1), "*frequently/32000/0+walk/950/1");
    EXPECT_EQ(Shape(1, 2), "will/32000/0+frequently/32000/0+run/950/1");
    EXPECT_EQ(s.adverbWord, 0);
    EXPECT_EQ(s.sharedHead, 1);
    EXPECT_EQ(s.infinitiveWord, 2);
}

TEST_F(RoleSlotsTest, MoveWordBackAndForward) {
    for (const char *text : {"a", "b", "c", "d"})
        AddFixed('v', text);
    RoleSlots &s = context.syntax.slots;
    s.questionParticle = 4;
    s.sharedHead = 3;
    s.auxiliaryWord1 = 2;
    MoveWordBack(context, 2, &s.questionParticle);
    EXPECT_EQ(Words(), "a d b c");
    EXPECT_EQ(s.questionParticle, 2);
    EXPECT_EQ(s.sharedHead, 4);
    EXPECT_EQ(s.auxiliaryWord1, 3);

    // Word 1 goes before the word at 4 ("c"), and the slot names that word.
    std::int16_t slot = 1;
    MoveWordForward(context, 4, &slot);
    EXPECT_EQ(Words(), "d b a c");
    EXPECT_EQ(slot, 4);
    // A slot that is not after (or before) the target moves nothing.
    slot = 1;
    MoveWordBack(context, 3, &slot);
    MoveWordForward(context, 1, &slot);
    EXPECT_EQ(Words(), "d b a c");
}

TEST_F(RoleSlotsTest, MakeVerbItem) {
    struct Case {
        const char *name;
        std::string code;
        char wordClass;
        const char *head; // positions 0-15 afterwards
        char newClass;
    };
    const Case cases[] = {
        {"participle", "xyz45678vabcdefghijklmnopq", 'x', "vabcdefghijklmn ", 'v'},
        {"participle of class g", "xyz45678gabcdefghijklmnopq", 'x', "gabcdefghijklmn ", 'g'},
        {"short form", "abcdefghijkiABCDEFGHIJKLMNOP", 'y', "iABCDEFGHIJKLMN ", 'i'},
        {"verb", "g12345678901234p6789", 'q', "g12345678901234p", 'g'},
        {"other", "n1234567890123456789", 'n', "v12345678901234 ", 'v'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        context.words = std::make_unique<rupair::WordList>();
        Add(c.code, c.wordClass, {{{kVerbParadigm, "go"}}});
        MakeVerbItem(context, 1);
        EXPECT_EQ(Code(1, 0, 16), c.head);
        EXPECT_EQ(ClassOf(1), c.newClass);
        EXPECT_EQ(Code(1, 16, 11), std::string(11, ' '));
    }

    context.words = std::make_unique<rupair::WordList>();
    Add("v" + std::string(18, '0') + "*", 'v',
        {{{kFixedText, "then", 0}, {kVerbParadigm, "go"}},
         {{kFixedText, "will", 0}, {kVerbParadigm, "go"}},
         // Only the auxiliary's whole text counts, not a word it begins.
         {{kFixedText, "among", 0}, {kVerbParadigm, "go"}},
         {{kFixedText, "bygone", 0}, {kVerbParadigm, "go"}},
         {{kVerbParadigm, "go", 4}},
         {{kVerbParadigm, "go", 1}},
         {{kNounParadigm, "going"}}});
    MakeVerbItem(context, 1);
    EXPECT_EQ(Code(1, 19, 1), "*");
    // The noun reading goes first (no verb variant), then the reading with a
    // fixed text other than an auxiliary's, then the form-4 reading.
    EXPECT_EQ(Texts(1), "will|go");
}

TEST_F(RoleSlotsTest, SetBeginStem) {
    Add("v", 'v', {{{kFixedText, "to", 0}, {kVerbParadigm, "start", 5}}});
    Add("v" + std::string(18, '0') + "*", 'v', {{{kVerbParadigm, "start", 5}}});
    SetBeginStem(context, 1);
    SetBeginStem(context, 2);
    EXPECT_EQ(Shape(1), "to/32000/0+beg/912/5");
    EXPECT_EQ(Shape(2), "start/950/5");
}

TEST_F(RoleSlotsTest, StripBeVariants) {
    Add("v", 'v', {{{930 + 40, "", 1}, {kVerbParadigm, "go"}}, {{kVerbParadigm, "run"}}});
    StripBeVariants(context, 1);
    EXPECT_EQ(Shape(1), "go/950/1");
    EXPECT_EQ(Shape(1, 1), "run/950/1");
}

} // namespace
} // namespace rexlat::testing
