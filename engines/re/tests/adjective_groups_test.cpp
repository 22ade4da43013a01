// The adjective network's actions and the adjective-group transfer over
// small word lists; the superlative degree word from a dictionary built with
// the data builder.
#include "chunk_words.h"
#include "lexical_fixture.h"
#include "re_networks.h"
#include "re_syntax_steps.h"

#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace rexlat::testing {
namespace {

// Runs the transfer and single network actions on lists built by hand. Words are numbered from 1
// in the order they are added, and the role slots hold those numbers, with 0 for an empty slot. In
// the expected strings Texts separates readings with '|', while Shape gives text, paradigm and
// form.
class AdjectiveGroups : public ChunkWords {
protected:
    // A degree word ("most" or "more") with the code given and a head
    // adjective of two readings before a noun.
    void DegreeGroup(const char *degree, const std::string &degreeCode) {
        Add(degreeCode, 'd', {{{kFixedText, degree, 0}}});
        Add("a", 'a', {{{kAdjectiveParadigm, "$important"}}, {{kAdjectiveParadigm, "weighty"}}});
        AddFixed('n', "question");
    }
    // The transfer moves the walk position through a pointer; working on the by-value copy lets a
    // test compare the new position directly.
    std::int16_t Transfer(std::int16_t i) {
        TransferAdjectiveGroup(context, &i);
        return i;
    }
};

// The degree word is word 1, the head 2 and the noun 3. With the ending available the head takes
// form 3 and "most" disappears; otherwise "most" is written before the adjective, which stays in
// form 1. Either way one word goes, so the list has two left.
TEST_F(AdjectiveGroups, Superlative) {
    struct Case {
        const char *name;
        bool synthetic;         // the inflection table has the superlative
        const char *degreeCode; // position 7 'd' keeps the degree word apart
        const char *texts;
        const char *shape;
    };
    const Case cases[] = {
        {"synthetic", true, "d0", "$important|weighty", "$important/850/3"},
        {"analytic", false, "d0", "$most important|weighty", "$most important/850/1"},
        // The analytic join prefixes only the first adjective reading.
        {"degree word not joinable", true, "d000000d", "$most important|weighty",
         "$most important/850/1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case restarts the numbering at 1, which the slot values below rely
        // on.
        context.words = std::make_unique<rupair::WordList>();
        SetEndingFunction(c.synthetic ? &EveryForm : &NoForm);
        DegreeGroup("most", c.degreeCode);
        // The context outlives the loop pass, so slots from the case before must be emptied before
        // this case sets its own.
        ClearAdjectiveSlots(context);
        context.syntax.slots.superlativeWord1 = 1;
        context.syntax.slots.adjectiveHead = 2;
        // The walk stands after the head; the degree word before it is gone.
        EXPECT_EQ(Transfer(3), 2);
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Texts(1), c.texts);
        EXPECT_EQ(Shape(1), c.shape);
        // The first reading's text differs between the cases, so it is read back from the node;
        // what this checks is that the noun still follows directly.
        EXPECT_EQ(Words(), std::string(Node(1).Reading(0)->Variant(0)->text.data()) + " question");
    }
}

// The same set-up with the comparative slot, where the inflected form is 2. The head's own
// comparative, when it has one, wins over the ending even though the ending is available.
TEST_F(AdjectiveGroups, Comparative) {
    struct Case {
        const char *name;
        bool synthetic;
        const char *degreeCode;
        bool irregular; // the head has a reading marked '*' (its own comparative)
        // Compared with Shape, so each string carries paradigm and form besides the text.
        const char *texts;
        std::int16_t i;
        std::int16_t groupHead;
    };
    const Case cases[] = {
        {"synthetic", true, "d0", false, "new/850/2", 1, 1},
        {"irregular", true, "d0", true, "newer/32000/0", 1, 1},
        {"analytic", false, "d0", false, "more new/850/1", 1, 1},
        // Not joined: the analytic join, and the walk moves back one word;
        // the head slot is not adjusted.
        {"degree word not joinable", true, "d000000l", false, "more new/850/1", 3, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        context.words = std::make_unique<rupair::WordList>();
        SetEndingFunction(c.synthetic ? &EveryForm : &NoForm);
        Add(c.degreeCode, 'd', {{{kFixedText, "more", 0}}});
        // The second reading is fixed text marked '*'. It alone should survive, without its mark,
        // as "newer/32000/0".
        if (c.irregular)
            Add("a", 'a', {{{kAdjectiveParadigm, "new"}}, {{kFixedText, "*newer", 0}}});
        else
            Add("a", 'a', {{{kAdjectiveParadigm, "new"}}});
        AddFixed('n', "house");
        ClearAdjectiveSlots(context);
        context.syntax.slots.comparativeWord1 = 1;
        context.syntax.slots.adjectiveHead = 2;
        // The walk starts at 4, one past the three words. In the joinable cases it ends on the
        // head's new number 1; in the last case it only steps back by the one deleted word, to 3.
        EXPECT_EQ(Transfer(4), c.i);
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Shape(1), c.texts);
        EXPECT_EQ(Node(1).GetCount(), 1);
        EXPECT_EQ(context.syntax.slots.groupHead, c.groupHead);
    }
}

// Four words: modifier, degree word, head, noun. The ending absorbs "more" and the modifier is
// joined into the head, so words 1 and 2 both go and the walk drops from 4 to 2.
TEST_F(AdjectiveGroups, SecondKindModifierWithoutModifiedWordDeletesTwoWords) {
    SetEndingFunction(&EveryForm);
    Add("d000", 'd', {{{kFixedText, "much", 0}}}); // position 3 '0': the plain kind
    Add("d0", 'd', {{{kFixedText, "more", 0}}});
    Add("a", 'a', {{{kAdjectiveParadigm, "new"}}});
    AddFixed('n', "house");
    std::int16_t i = 4;
    // The assignment inside the argument sets i back to 1 before the call takes its address. Each
    // recording action then moves i on by one, so the three of them take words 1, 2 and 3 and
    // leave i at 4.
    RunAdjectiveAction(context, 10, &(i = 1)); // modifier
    RunAdjectiveAction(context, 8, &i);        // comparative
    RunAdjectiveAction(context, 13, &i);       // head
    EXPECT_EQ(context.syntax.slots.modifierB0, 1);
    EXPECT_EQ(context.syntax.slots.comparativeWord1, 2);
    EXPECT_EQ(context.syntax.slots.adjectiveHead, 3);
    ASSERT_EQ(i, 4);
    RunAdjectiveAction(context, 21, &i);
    EXPECT_EQ(i, 2);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Shape(1), "much new/850/2");
    EXPECT_EQ(Words(), "much new house");
}

// No head is recorded here; the modified word plays that part. The modifier gives its reading
// marked '?' and the modified word its reading marked '*'. Both marks are dropped and the other
// readings go, which leaves the single text "far better".
TEST_F(AdjectiveGroups, SecondKindModifierOfAModifiedWord) {
    Add("d000", 'd', {{{kFixedText, "much", 0}}, {{kFixedText, "?far", 0}}});
    Add("d0", 'd', {{{kFixedText, "*better", 0}}, {{kFixedText, "well", 0}}});
    AddFixed('n', "house");
    ClearAdjectiveSlots(context);
    context.syntax.slots.modifierB0 = 1;
    context.syntax.slots.modifiedWord = 2;
    EXPECT_EQ(Transfer(3), 2);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Texts(1), "far better");
    EXPECT_EQ(Words(), "far better house");
}

// The code's position 3 decides where the modifier lands. In front it becomes a prefix of the
// adjective text; after the head it is added as a further fixed-text item of the same reading,
// shown after '+' in Shape.
TEST_F(AdjectiveGroups, FirstKindModifier) {
    struct Case {
        const char *name;
        char kind; // position 3 of the modifier
        const char *shape;
    };
    const Case cases[] = {
        // The reading marked '*' went; the next adjective reading took the prefix.
        {"in front", 'x', "very ancient/850/1"},
        // A modifier of this kind follows the head ("old enough").
        {"after the head", '\xA4', "ancient/850/1+very/32000/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        context.words = std::make_unique<rupair::WordList>();
        Add(std::string("d00") + c.kind, 'd', {{{kFixedText, "very", 0}}});
        Add("ab", 'a', {{{kAdjectiveParadigm, "*old"}}, {{kAdjectiveParadigm, "ancient"}}});
        AddFixed('n', "house");
        ClearAdjectiveSlots(context);
        // The actions record word 1 as modifier and word 2 as head, moving i from 1 to 3. The
        // transfer then removes the modifier's word and brings i back to 2.
        std::int16_t i = 1;
        RunAdjectiveAction(context, 11, &i);
        RunAdjectiveAction(context, 13, &i);
        EXPECT_EQ(context.syntax.slots.modifierA1, 1);
        // The head takes the modifier (its letter 'b' is not one that refuses it).
        RunAdjectiveAction(context, 21, &i);
        EXPECT_EQ(i, 2);
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Node(1).GetCount(), 1);
        EXPECT_EQ(Shape(1), c.shape);
    }
}

// The list has two words, so valid numbers are 1 and 2. A number outside them, or a slot whose
// partner is missing, must leave the words and the walk position exactly as they were.
TEST_F(AdjectiveGroups, SlotsThatNameNoWordReadAsEmpty) {
    struct Case {
        const char *name;
        RoleSlots slots;
    };
    // Builds a slot record from a function that sets just the fields a case is about, so the table
    // shows nothing but the odd values.
    auto slots = [](auto set) {
        RoleSlots s;
        set(s);
        return s;
    };
    const Case cases[] = {
        {"head past the list", slots([](RoleSlots &s) {
             s.superlativeWord1 = 1;
             s.adjectiveHead = 7;
         })},
        {"negative head", slots([](RoleSlots &s) {
             s.comparativeWord2 = 1;
             s.sharedHead = -4;
         })},
        {"no word before the head", slots([](RoleSlots &s) {
             // The head is word 1, so the word before it would have number 0, which names no word.
             s.superlativeWord1 = 2;
             s.adjectiveHead = 1;
         })},
        {"comparative without a head", slots([](RoleSlots &s) { s.comparativeWord1 = 1; })},
        {"modifier past the list", slots([](RoleSlots &s) {
             // Here the head is a real word and the modifier's number alone is out of range; that
             // is enough to stop the transfer.
             s.modifierB0 = 9;
             s.adjectiveHead = 2;
         })},
        {"complement without the comparative",
         slots([](RoleSlots &s) { s.comparisonComplement = 2; })},
        {"first-kind modifier without a head", slots([](RoleSlots &s) { s.modifierA0 = 1; })},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        context.words = std::make_unique<rupair::WordList>();
        Add("d000000d", 'd', {{{kFixedText, "most", 0}}});
        Add("a", 'a', {{{kAdjectiveParadigm, "new"}}});
        context.syntax.slots = c.slots;
        EXPECT_EQ(Transfer(3), 3);
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Words(), "most new");
    }
}

// Each recording action stores the current word number in its slot and moves the walk on by one.
// The table pairs action numbers with slots through member pointers, so a single loop covers them.
TEST_F(AdjectiveGroups, RecordActions) {
    struct Case {
        std::int16_t action;
        std::int16_t RoleSlots::*slot;
    };
    const Case cases[] = {
        {3, &RoleSlots::superlativeWord2}, {4, &RoleSlots::superlativeWord1},
        {5, &RoleSlots::superlativeWord3}, {6, &RoleSlots::comparativeWord2},
        {8, &RoleSlots::comparativeWord1}, {13, &RoleSlots::adjectiveHead},
        {14, &RoleSlots::adjectiveHead2},  {15, &RoleSlots::modifiedWord},
        {16, &RoleSlots::sharedHead},      {17, &RoleSlots::convertedHead},
        {19, &RoleSlots::defaultHead},     {12, &RoleSlots::modifierC0},
    };
    Add("d000", 'd', {{{kFixedText, "very", 0}}});
    Add("d000", 'd', {{{kFixedText, "very", 0}}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        // Without clearing, a 2 left by an earlier action could hide one that records nothing.
        ClearAdjectiveSlots(context);
        std::int16_t i = 2;
        RunAdjectiveAction(context, c.action, &i);
        EXPECT_EQ(context.syntax.slots.*c.slot, 2);
        EXPECT_EQ(i, 3);
    }
    // Action 2 moves on without recording. Action 7 reports failure through networkFailed, and 44,
    // a number with no action of its own, changes nothing; i is still 3 after both.
    std::int16_t i = 2;
    RunAdjectiveAction(context, 2, &i);
    EXPECT_EQ(i, 3);
    RunAdjectiveAction(context, 7, &i);
    EXPECT_EQ(context.syntax.networkFailed, 1);
    RunAdjectiveAction(context, 44, &i);
    EXPECT_EQ(i, 3);

    // Action 20 chooses the head and changes no word.
    ClearAdjectiveSlots(context);
    // With both slots set the converted head wins, giving 2. Once that slot is emptied the choice
    // falls back to the modifier at 1.
    context.syntax.slots.modifierB1 = 1;
    context.syntax.slots.convertedHead = 2;
    RunAdjectiveAction(context, 20, &i);
    EXPECT_EQ(context.syntax.slots.groupHead, 2);
    context.syntax.slots.convertedHead = 0;
    RunAdjectiveAction(context, 20, &i);
    EXPECT_EQ(context.syntax.slots.groupHead, 1);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(Words(), "very very");
    // Action 9 empties every slot but the group head.
    RunAdjectiveAction(context, 9, &i);
    EXPECT_EQ(context.syntax.slots.modifierB1, 0);
    EXPECT_EQ(context.syntax.slots.groupHead, 1);
}

// The answer depends on the slot that names the head as well as on the word. Word 1 is refused as
// an adjective head because of the 'g' at position 1 of its code, yet accepted as a converted
// head. Word 2 is accepted as an adjective head but not from the default slot.
TEST_F(AdjectiveGroups, HeadTakesModifier) {
    Add("ag", 'a', {{{kAdjectiveParadigm, "big"}}});         // 1 refusing letter
    Add("ab", 'a', {{{kAdjectiveParadigm, "red"}}});         // 2
    Add("n0\xA4", '\xA3', {{{kAdjectiveParadigm, "must"}}}); // 3 class with a be reading
    Add("d00\xA4", 'd', {{{kFixedText, "so", 0}}});          // 4
    Add("kab", 'k', {{{kNounParadigm, "lamp"}}});            // 5
    struct Case {
        const char *name;
        std::int16_t head;
        std::int16_t RoleSlots::*slot;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"converted head", 1, &RoleSlots::convertedHead, 1},
        {"adjective head refusing", 1, &RoleSlots::adjectiveHead, 0},
        {"adjective head", 2, &RoleSlots::adjectiveHead2, 1},
        {"shared head with a be reading", 3, &RoleSlots::sharedHead, 0},
        {"shared noun head", 5, &RoleSlots::sharedHead, 1},
        {"no slot", 2, &RoleSlots::defaultHead, 0},
        {"no word", 0, &RoleSlots::convertedHead, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClearAdjectiveSlots(context);
        // Word 4 is the modifier in each case, set again because the slots were just cleared.
        context.syntax.slots.modifierA0 = 4;
        context.syntax.slots.*c.slot = c.head;
        EXPECT_EQ(HeadTakesModifier(context, c.head), c.expected);
    }
}

// Each class that is converted gets a new code and loses one kind of reading: the adverb its '!'
// reading, the participle its verb reading, the numeral adjective its noun reading. The noun
// passes through unchanged, '!' reading included.
TEST_F(AdjectiveGroups, ConvertGroupWord) {
    struct Case {
        const char *name;
        std::string code;
        char wordClass;
        // For the participle, positions 15 to 26 move to the front, 12 to 14 keep "234", and 15 to
        // 26 turn blank. For the numeral adjective, positions 11 to 25 move to the front and a
        // fixed tail follows. Position 27 holds the class after the change.
        std::string after; // positions 0-27 afterwards
        const char *texts;
    };
    const Case cases[] = {
        {"adverb of manner", "l123456", 'l', "d123456" + std::string(20, ' ') + "d",
         "fast|going|first"},
        {"participle", "v12345678901234vABCDEFGHIJK", 'q',
         "vABCDEFGHIJK234" + std::string(12, ' ') + "v", "fast|first|!quick"},
        {"numeral adjective", "n0123456789ABCDyFGHIJKcMNOP", '\xE9',
         "ABCDyFGHIJKcMNOd0q0000c    \xA3", "fast|going|!quick"},
        {"noun", "n0123", 'n', "n0123" + std::string(22, ' ') + "n", "fast|going|first|!quick"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        context.words = std::make_unique<rupair::WordList>();
        Add(c.code, c.wordClass,
            {{{kAdjectiveParadigm, "fast"}},
             {{kVerbParadigm, "going"}},
             {{kNounParadigm, "first"}},
             {{kFixedText, "!quick", 0}}});
        ConvertGroupWord(context, 1);
        EXPECT_EQ(Code(1, 0, 28), c.after);
        EXPECT_EQ(Texts(1), c.texts);
    }
}

// With '-' the slot passed in is emptied and numbers above its old value drop by one: removing
// word 2 turns 4, 5 and 6 into 3, 4 and 5, while 1 stays.
TEST_F(AdjectiveGroups, RenumberAdjectiveSlots) {
    RoleSlots &s = context.syntax.slots;
    s.sharedHead = 5;
    s.modifierA0 = 1;
    s.superlativeWord2 = 2;
    s.defaultHead = 4;
    s.groupHead = 6;
    s.auxiliaryWord1 = 6; // a verb-group slot stays
    RenumberAdjectiveSlots(context, &s.superlativeWord2, '-');
    EXPECT_EQ(s.superlativeWord2, 0);
    EXPECT_EQ(s.modifierA0, 1);
    EXPECT_EQ(s.defaultHead, 3);
    EXPECT_EQ(s.sharedHead, 4);
    EXPECT_EQ(s.groupHead, 5);
    EXPECT_EQ(s.auxiliaryWord1, 6);
    // With '+' only numbers above the given one rise, as for a word inserted after it: at 3, the
    // slot holding 3 stays and the one holding 4 becomes 5. The number passed in is not changed.
    std::int16_t at = 3;
    RenumberAdjectiveSlots(context, &at, '+');
    EXPECT_EQ(s.defaultHead, 3);
    EXPECT_EQ(s.sharedHead, 5);
    EXPECT_EQ(at, 3);
}

TEST_F(AdjectiveGroups, WalkRecognisesAndTransfersAGroup) {
    // The tables are shared beyond this test, so the network in place is kept and put back after
    // the walk.
    const decltype(EngineTables::adjectiveNetwork) savedNetwork = Tables().adjectiveNetwork;
    DataFolder folder;
    const std::string file = folder.Directory() + "LEXADJ.RE";
    // A degree adverb, an adjective, then the transfer; each failed
    // alternative and the end of the group clear the slots.
    const tvdata::Status built = tvdata::BuildReLexAdjFromText("header 3\n"
                                                               "node 1 3 0 28 8 d 0\n"
                                                               "node 2 0 0 0 9 - 0\n"
                                                               "node 3 5 0 28 13 a 0\n"
                                                               "node 4 0 0 0 9 - 0\n"
                                                               "node 5 6 0 0 21 - 0\n"
                                                               "node 6 0 0 0 9 - 0\n",
                                                               file);
    ASSERT_TRUE(built) << built.message;
    ASSERT_EQ(LoadAdjectiveNetwork(Tables(), file.c_str()), 0);
    SetEndingFunction(&EveryForm);
    AddFixed('n', "the");
    Add("d0", 'd', {{{kFixedText, "more", 0}}});
    Add("a", 'a', {{{kAdjectiveParadigm, "new"}}});
    AddFixed('n', "house");
    // "the" fits no alternative and is passed over. "more" takes action 8 and "new" action 13,
    // then action 21 transfers the group. The degree word goes, four words become three, and the
    // adjective stands at number 2 in form 2.
    WalkAdjectiveNetwork(context);
    // Restored before the checks on the result, because a failing ASSERT leaves the test at once.
    Tables().adjectiveNetwork = savedNetwork;
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Shape(2), "new/850/2");
    EXPECT_EQ(Words(), "the new house");
}

// The superlative degree word comes from the dictionary.
class ComparisonComplement : public LexicalFixture {
protected:
    // The class letter is written at position 0 and again at position 27 of an otherwise blank
    // code. The node goes to the end of the list, and release() hands its ownership over.
    void AddWord(char wordClass, const char *text) {
        auto node = std::make_unique<rupair::WordNode>();
        node->codeString.fill(' ');
        node->codeString[0] = wordClass;
        node->codeString[27] = wordClass;
        rupair::AddReadingWithVariant(*node, kFixedText, 0, text, 1);
        context->words->InsertItem(static_cast<std::int16_t>(context->words->GetCount() + 1),
                                   node.release());
    }
    std::string Words() {
        std::string words;
        for (int w = 1; w <= context->words->GetCount(); ++w)
            words += (w > 1 ? " " : "") +
                     std::string(context->words->Node(w)->Reading(0)->Variant(0)->text.data());
        return words;
    }
    // A comparative, its complement ("of all") and a noun; action 18 at the
    // complement, the comparative recorded as the modified word.
    void Run() {
        AddWord('a', "more beautiful");
        AddWord('d', "of all");
        AddWord('n', "house");
        ClearAdjectiveSlots(*context);
        context->syntax.slots.modifiedWord = 1;
        // The walk position is a member, so a test can still read where action 18 left it after
        // Run returns.
        i = 2;
        RunAdjectiveAction(*context, 18, &i);
    }

    std::int16_t i = 0;
};

// The dictionary supplies "most" for the degree word. It takes the place of "of all" and is then
// joined into word 1, where it replaces "more".
TEST_F(ComparisonComplement, TurnsTheComparativeSuperlative) {
    // An ASSERT that fails inside a helper returns from the helper alone; this wrapper ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(
        OpenSet(DictionaryHead("General", false) +
                "entry наиболее\n  code d0\n  group\n    tr 32000 0 most\nend\n"));
    ASSERT_NO_FATAL_FAILURE(Run());
    // The complement's place holds the degree word, joined into the comparative.
    EXPECT_EQ(context->syntax.slots.comparisonComplement, 1);
    EXPECT_EQ(i, 4);
    EXPECT_EQ(Words(), "most beautiful house");
}

// The dictionary opens but lacks the degree word, so the lookup finds nothing. The complement
// keeps its number 2 in the slot and no word is altered.
TEST_F(ComparisonComplement, WithoutTheDegreeWordTheGroupStays) {
    ASSERT_NO_FATAL_FAILURE(OpenSet(DictionaryHead("General", false) +
                                    "entry дом\n  code n0\n  group\n    tr 32000 0 house\nend\n"));
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_EQ(context->syntax.slots.comparisonComplement, 2);
    EXPECT_EQ(Words(), "more beautiful of all house");
}

} // namespace
} // namespace rexlat::testing
