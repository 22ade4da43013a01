// Subject choice, the noun searches and the filing of a clause's nouns into
// the complement slots.
#include "subject_choice.h"

#include "clause_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace subject_choice_test {

using namespace regenmod;
using regenmod::testing::ClauseFixture;

using C = ClauseFixture;

// The mark ChooseSubject and MakeSubject leave on the candidate that became the subject.
// Candidates enter with 'o', and the loser's mark goes back to ' '. The same byte at position 14
// of a verb code in the VerbPreposition test is a letter of another field and has nothing to do
// with this mark.
constexpr char kChosen = '\xAF';

// Fills just the code of a verb group; its entry numbers, slots and requiredCase keep their
// defaults, so a test can tell a written field from an untouched one. The pairs count positions
// from 0, but group.code is shifted by one: position 6 is read back as group.code[7].
VerbGroupState Group(std::initializer_list<std::pair<int, char>> positions) {
    VerbGroupState group;
    group.code = C::Code31(C::EntryCode(positions));
    return group;
}

TEST(SubjectChoice, TwoCandidatesByTheNumberOfTheVerb) {
    // The second candidate wins in two situations: a 'p' verb with an 'e' first and a 'p' second
    // noun, or an 'e' verb with a 'p' first noun and an 'e' second noun in case 'v'. In the other
    // rows the first one wins, even when neither agrees, as with verb 'p' and nouns 'e' and 'e'.
    struct Case {
        char verbNumber, number1, number2, case2;
        int subject;
    };
    const Case cases[] = {
        {'p', 'e', 'p', '1', 2}, // only the second is plural
        {'p', 'p', 'p', '1', 1}, {'p', 'e', 'e', '1', 1},
        {'e', 'p', 'e', 'v', 2}, // the first is plural, the second singular in 'v'
        {'e', 'p', 'e', '4', 1}, {'e', 'e', 'e', 'v', 1},
    };
    for (const Case &c : cases) {
        C f;
        const int first = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, c.number1}}), "cat#");
        f.Add(C::EntryCode({{0, 'v'}}), "see#");
        const int second = f.Add(C::EntryCode({{0, 'n'}, {1, c.case2}, {3, c.number2}}), "dogs#");
        VerbGroupState group = Group({{0, 'v'}, {1, '3'}, {3, c.verbNumber}, {6, '4'}});
        char mark1 = 'o';
        char mark2 = 'o';
        // Both nouns come in marked 'o', at entries 1 and 3 with the verb between them at 2, so
        // the choice rests on the number and case letters alone.
        ChooseSubject(f.context(), group, mark1, mark2, first, second, 1, 3, 1, 3, 1, 2, 2);
        const int want = c.subject == 1 ? first : second;
        EXPECT_EQ(group.subjectEntry, want) << c.verbNumber << c.number1 << c.number2 << c.case2;
        EXPECT_EQ(c.subject == 1 ? mark1 : mark2, kChosen);
        EXPECT_EQ(c.subject == 1 ? mark2 : mark1, ' ');
        // The winner is rewritten to the nominative whatever case letter it came with. In the
        // fourth row the second noun enters with 'v' and must leave with '1'.
        EXPECT_EQ(f.Pos(want, 1), '1');
        EXPECT_EQ(group.requiredCase, '4');
    }
}

TEST(SubjectChoice, OneMarkedCandidateByVoiceAndRequiredCase) {
    // Exactly one candidate is marked here, and being marked is not enough to become the subject:
    // the group's class, its voice and the case it governs can still leave the group without one.
    // searchFirst is the first entry of the range searched for an accusative noun.
    struct Case {
        char groupClass, voice, government;
        char mark1, mark2;
        int searchFirst;
        int subject; // 1 candidate1, 2 candidate2, 0 none
    };
    const Case cases[] = {
        {'v', '\xE4', '3', ' ', 'o', 3, 2}, // passive-like voice takes the later candidate
        {'v', '0', '3', 'o', ' ', 3, 1},
        {'\xED', '0', '4', 'o', ' ', 3, 0}, // the accusative stays the infinitive's object
        {'v', '0', '4', 'o', ' ', 3, 1},
        {'v', '0', '4', ' ', 'o', 1, 2}, // an accusative noun is there: the other is subject
        {'v', '0', '4', ' ', 'o', 3, 0},
    };
    // The accusative "letter#" is entry 1 and the nominative "friend#" entry 3. The last two rows
    // differ in searchFirst alone: a search from 1 meets "letter#" as the object, which frees
    // "friend#" to be the subject, while a search from 3 misses it and no subject is set.
    for (const Case &c : cases) {
        C f;
        const int first = f.Add(C::EntryCode({{0, 'n'}, {1, '4'}, {3, 'e'}}), "letter#");
        const int infinitive = f.Add(C::EntryCode({{0, 'i'}}), "write#");
        const int second = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "friend#");
        f.Add(C::EntryCode({{0, '.'}}), ".#");
        VerbGroupState group =
            Group({{0, c.groupClass}, {1, '3'}, {6, c.government}, {15, c.voice}});
        char mark1 = c.mark1;
        char mark2 = c.mark2;
        ChooseSubject(f.context(), group, mark1, mark2, first, second, 1, 3, c.searchFirst, 3, 1,
                      infinitive, infinitive);
        const int want = c.subject == 1 ? first : c.subject == 2 ? second : 0;
        EXPECT_EQ(group.subjectEntry, want)
            << c.groupClass << c.voice << c.government << c.mark1 << c.mark2 << c.searchFirst;
    }
}

// The entries and the group match the first row of TwoCandidatesByTheNumberOfTheVerb except for
// the person letter at position 1. With '3' the plural second noun would win; with '1' or '2' the
// call leaves before it touches the marks, the subject or even requiredCase.
TEST(SubjectChoice, FirstOrSecondPersonVerbLeavesTheCandidates) {
    for (const char person : {'1', '2'}) {
        C f;
        const int first = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "cat#");
        f.Add(C::EntryCode({{0, 'v'}}), "see#");
        const int second = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'p'}}), "dogs#");
        VerbGroupState group = Group({{0, 'v'}, {1, person}, {3, 'p'}, {6, '4'}});
        char mark1 = 'o';
        char mark2 = 'o';
        ChooseSubject(f.context(), group, mark1, mark2, first, second, 1, 3, 1, 3, 1, 2, 2);
        EXPECT_EQ(mark1, 'o');
        EXPECT_EQ(mark2, 'o');
        EXPECT_EQ(group.requiredCase, '0') << "not set";
        EXPECT_EQ(group.subjectEntry, 0);
    }
}

// requiredCase is the governed case letter after voice and mood have had their say. Under voice
// 'e' a government of 'f' gives '3' and '4' gives '0', but mood '\xEF' turns the 'f' result into
// '4'. Without that voice 'a' is narrowed to '4' and '5' passes through unchanged.
TEST(SubjectChoice, RequiredCaseByVoiceAndGovernment) {
    struct Case {
        char voice, mood, government, required;
    };
    const Case cases[] = {{'e', '0', 'f', '3'},
                          {'e', '0', '4', '0'},
                          {'e', '\xEF', 'f', '4'},
                          {'0', '0', 'a', '4'},
                          {'0', '0', '5', '5'}};
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, 'n'}}), "cat#");
        VerbGroupState group =
            Group({{0, 'v'}, {1, 'f'}, {6, c.government}, {15, c.voice}, {16, c.mood}});
        char mark1 = ' ';
        char mark2 = ' ';
        // Neither candidate is marked, so no subject is being chosen; the required case has to be
        // worked out all the same.
        ChooseSubject(f.context(), group, mark1, mark2, 1, 0, 1, 1, 1, 1, 1, 0, 0);
        EXPECT_EQ(group.requiredCase, c.required) << c.voice << c.government;
    }
}

// A pronoun keeps number and gender in one letter at position 3, and the subject needs them apart:
// 'f' becomes singular 'e' at position 11 and feminine 'f' at 12. The second candidate is 0,
// meaning there is none.
TEST(SubjectChoice, PronounSubjectTakesItsNumberAndGender) {
    C f;
    const int pronoun = f.Add(C::EntryCode({{0, 'm'}, {1, '1'}, {3, 'f'}}), "she#");
    f.Add(C::EntryCode({{0, 'v'}}), "sings#");
    VerbGroupState group = Group({{0, 'v'}, {1, '3'}, {6, '0'}});
    char mark1 = 'o';
    char mark2 = ' ';
    ChooseSubject(f.context(), group, mark1, mark2, pronoun, 0, 1, 2, 1, 2, 1, 2, 2);
    EXPECT_EQ(group.subjectEntry, pronoun);
    EXPECT_EQ(f.Pos(pronoun, 11), 'e');
    EXPECT_EQ(f.Pos(pronoun, 12), 'f');
}

// Promotion changes several places that must stay in step: the marks, the first candidate and its
// end, the group's subject and number, the noun's own code and the form of its item. The old
// candidate mark in mark2 has to go, or two candidates would look live.
TEST(SubjectChoice, MakeSubjectPromotesAndEmptiesAnEmptyingPreposition) {
    C f;
    const int preposition = f.Add(C::EntryCode({{0, 'p'}, {3, '\xAB'}, {6, '5'}}), "with#");
    const int noun =
        f.Add(C::EntryCode({{0, 'n'}, {1, '\xAB'}, {3, 'e'}, {24, 's'}}), "friend#", {{110, 1}});
    VerbGroupState group;
    char mark1 = ' ';
    char mark2 = 'o';
    int candidate1 = 0;
    int candidate1End = 0;
    MakeSubject(f.context(), noun, '5', mark1, mark2, candidate1, candidate1End, 4, group);
    EXPECT_EQ(mark1, kChosen);
    EXPECT_EQ(mark2, ' ');
    EXPECT_EQ(candidate1, noun);
    EXPECT_EQ(candidate1End, 4);
    EXPECT_EQ(group.subjectEntry, noun);
    EXPECT_EQ(group.noSubjectPromoted, 0);
    EXPECT_EQ(f.Pos(noun, 1), '1');
    EXPECT_EQ(f.Pos(noun, 3), 'p') << "made plural";
    // The plural must reach the word form as well as the code: pair 1 of item 2 moves from form 1
    // to form 2, otherwise the code would say plural while the item still selected the singular.
    EXPECT_EQ(f.Pair(2, 1).form, 2);
    EXPECT_EQ(f.Pos(noun, 11), 'p');
    EXPECT_EQ(group.subjectNumber, 'p');
    // A lone "#" is an empty text, as '#' ends each text. The entry stays in the list, so later
    // entry numbers do not shift, but its class changes from 'p' to 'd' and it no longer counts as
    // a preposition in front of the noun.
    EXPECT_EQ(f.LastText(preposition), "#");
    EXPECT_EQ(f.Pos(preposition, 0), 'd');
    EXPECT_EQ(f.Pos(preposition, 3), '0');
}

TEST(SubjectChoice, MakeSubjectOfAPronounTakesItsPersonIntoTheGroup) {
    C f;
    const int pronoun =
        f.Add(C::EntryCode({{0, 'm'}, {1, '3'}, {2, '1'}, {3, 'p'}}), "us#", {{150, 3}, {160, 4}});
    VerbGroupState group = Group({{0, 'v'}, {1, '3'}});
    char mark1 = ' ';
    char mark2 = ' ';
    int candidate1 = 0;
    int candidate1End = 0;
    MakeSubject(f.context(), pronoun, '3', mark1, mark2, candidate1, candidate1End, 2, group);
    // The person moves from position 2 of the pronoun to position 1 of the group, which is index 2
    // in the shifted code: '3' becomes '1'. Both of the item's pairs are also reset to form 1,
    // from 3 and 4, because the pronoun is now nominative.
    EXPECT_EQ(group.code[2], '1');
    EXPECT_EQ(f.Pair(1, 1).form, 1);
    EXPECT_EQ(f.Pair(1, 2).form, 1);
    EXPECT_EQ(group.subjectNumber, 'p');
}

// Three nouns stand in case '3', yet entry 6 is the one found: entry 2 belongs to the preposition
// before it and entry 4 to the verb that governs '3'. The result comes back twice, as 1 or 0 and
// as the entry in found; a miss writes 0 there, so no earlier hit survives.
TEST(NounSearch, FindNounInCasePassesGovernedNouns) {
    C f;
    f.Add(C::EntryCode({{0, 'p'}}), "to#");
    f.Add(C::EntryCode({{0, 'n'}, {1, '3'}}), "house#"); // after a preposition
    f.Add(C::EntryCode({{0, 'v'}, {6, '3'}}), "give#");
    f.Add(C::EntryCode({{0, 'n'}, {1, '3'}}), "friend#"); // the verb governs it
    f.Add(C::EntryCode({{0, ','}}), ",#");
    const int free = f.Add(C::EntryCode({{0, 'n'}, {1, '3'}}), "brother#");
    int found = -1;
    EXPECT_EQ(FindNounInCase(f.context(), '3', found, 1, 6, 1), 1);
    EXPECT_EQ(found, free);
    EXPECT_EQ(FindNounInCase(f.context(), 'k', found, 1, 6, 1), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(FindNounInCase(f.context(), '5', found, 1, 6, 1), 0);
}

// The noun is entry 5 and is inside the given range both times, so it is the count that limits the
// search: from 1 it covers entries 1 to 4 and misses, from 2 it covers 2 to 5 and finds it.
TEST(NounSearch, FindNounNearLooksAtFourEntriesOnly) {
    C f;
    const int start = f.Add(C::EntryCode({{0, 'v'}}), "see#");
    for (int k = 0; k < 3; ++k)
        f.Add(C::EntryCode({{0, 'd'}}), "very#");
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, '4'}}), "sea#");
    int found = -1;
    EXPECT_EQ(FindNounNear(f.context(), '4', found, noun, start), 0);
    EXPECT_EQ(FindNounNear(f.context(), '4', found, noun, start + 1), 1);
    EXPECT_EQ(found, noun);
}

// Both prepositions have a noun right behind them, but the first follows a 'v' entry and the
// second a 'g' entry. FindNounAfterPreposition refuses the second; FindNounAfterPrepositionEither
// accepts it and returns the entry number directly, with 0 for none.
TEST(NounSearch, NounsAfterAPrepositionOfALetter) {
    C f;
    f.Add(C::EntryCode({{0, 'v'}}), "is#");
    f.Add(C::EntryCode({{0, 'p'}, {3, 'y'}}), "at#");
    const int noun = f.Add(C::EntryCode({{0, 'n'}}), "me#");
    f.Add(C::EntryCode({{0, 'g'}}), "of#");
    f.Add(C::EntryCode({{0, 'p'}, {3, 'x'}}), "at#");
    const int blocked = f.Add(C::EntryCode({{0, 'n'}}), "him#");
    int found = -1;
    EXPECT_EQ(FindNounAfterPreposition(f.context(), 'y', found, 1, 6), 1);
    EXPECT_EQ(found, noun);
    EXPECT_EQ(FindNounAfterPreposition(f.context(), 'x', found, 1, 6), 0);
    EXPECT_EQ(FindNounAfterPrepositionEither(f.context(), 'x', 1, 6), blocked);
    EXPECT_EQ(FindNounAfterPrepositionEither(f.context(), 'q', 1, 6), 0);
    EXPECT_EQ(NoCommaBetween(f.context(), 1, 6), 1);
}

// Government and case together pick the slot. A genitive '2' under government '4' is filed as the
// object when the clause is negated and nowhere otherwise. Under 'i', case '3' goes to the
// indirect slot and '5' to the second one.
TEST(SlotFiling, ByGovernmentLetterAndCase) {
    struct Case {
        char government, case1;
        bool negated;
        int position; // 0 the range's first entry, 1 the entry after a verb
        int slot;     // 1 object, 2 indirect, 3 second, 0 none
    };
    const Case cases[] = {
        {'1', '1', false, 0, 1}, {'2', '2', false, 0, 1}, {'3', '3', false, 0, 2},
        {'4', '4', false, 0, 1}, {'4', '2', true, 0, 1},  {'4', '2', false, 0, 0},
        {'5', '5', false, 0, 1}, {'6', '6', false, 0, 1}, {'a', '5', false, 0, 3},
        {'a', '2', true, 0, 1},  {'f', '3', false, 0, 2}, {'i', '3', false, 0, 2},
        {'i', '5', false, 0, 3}, {'r', '5', false, 0, 3}, {'r', '2', false, 0, 1},
        {'k', '2', false, 0, 1}, {'x', '4', false, 0, 0}, {'2', '2', false, 1, 1},
    };
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, 'v'}}), "want#");
        const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, c.case1}, {3, 'e'}}), "bread#");
        ComplementSlots slots;
        // Position 1 starts the range at the verb, so the noun is no longer the first entry looked
        // at; it must be filed as the object just the same.
        const int rangeFirst = c.position == 0 ? noun : noun - 1;
        AssignObjectByCase(f.context(), c.government, slots, noun, rangeFirst, 'v',
                           c.negated ? '\xEF' : '0');
        // All three slots are compared in each row, so a noun filed in the right slot and also in
        // a wrong one still fails.
        EXPECT_EQ(slots.objectEntry, c.slot == 1 ? noun : 0) << c.government << c.case1;
        EXPECT_EQ(slots.indirectEntry, c.slot == 2 ? noun : 0) << c.government << c.case1;
        EXPECT_EQ(slots.secondEntry, c.slot == 3 ? noun : 0) << c.government << c.case1;
    }
}

TEST(SlotFiling, ImpersonalPredicativeFillsObjectAndIndirectWithOneNoun) {
    C f;
    // 'w' stands in both the dative and the genitive row.
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, 'w'}, {3, 'e'}}), "friend#");
    ComplementSlots slots;
    AssignObjectByCase(f.context(), 'k', slots, noun, noun, '\xED', '0');
    EXPECT_EQ(slots.objectEntry, noun);
    EXPECT_EQ(slots.indirectEntry, noun);
    ComplementSlots verbSlots;
    // For class 'v' the dative reading is taken and the object stays empty, although a plain
    // genitive '2' under 'k' is filed as the object in the table above. Filling both slots from
    // one noun depends on class '\xED'.
    AssignObjectByCase(f.context(), 'k', verbSlots, noun, noun, 'v', '0');
    EXPECT_EQ(verbSlots.objectEntry, 0);
    EXPECT_EQ(verbSlots.indirectEntry, noun);
}

TEST(SlotFiling, AFilledSlotIsNeverOverwritten) {
    C f;
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, '4'}}), "bread#");
    ComplementSlots slots;
    // Any nonzero entry number means the slot is taken. Government '4' with case '4' would
    // otherwise file this noun as the object.
    slots.objectEntry = 9;
    AssignObjectByCase(f.context(), '4', slots, noun, noun, 'v', '0');
    EXPECT_EQ(slots.objectEntry, 9);
}

// The verb's letter at position 8 must equal the preposition's at position 3; if not, the result
// is 0 and nothing changes. On a match the noun is handed back as the prepositional complement and
// position 14 picks the text: '\xAF' gives "for#", '0' empties it, and 'q' keeps "on#" though the
// result is still 1.
TEST(VerbPreposition, TheVerbsOwnLetterReplacesThePrepositionText) {
    struct Case {
        char verbLetter, english;
        int result;
        const char *text;
    };
    const Case cases[] = {{'y', '\xAF', 1, "for#"},
                          {'y', '0', 1, "#"},
                          {'y', 'q', 1, "on#"},
                          {'x', '\xAF', 0, "on#"}};
    for (const Case &c : cases) {
        C f;
        const int preposition = f.Add(C::EntryCode({{0, 'p'}, {3, 'y'}}), "on#");
        const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, '6'}}), "help#");
        const auto verb = C::Code31(C::EntryCode({{0, 'v'}, {8, c.verbLetter}, {14, c.english}}));
        int prepositional = 0;
        EXPECT_EQ(TakeVerbPreposition(f.context(), prepositional, verb.data(), noun), c.result);
        EXPECT_EQ(f.FirstText(preposition), c.text) << c.verbLetter << c.english;
        EXPECT_EQ(prepositional, c.result == 1 ? noun : 0);
    }
}

TEST(ComplementsBefore, NounsBeforeTheVerbAndAComparative) {
    C f;
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, '3'}, {3, 'e'}}), "me#");
    const int adjective = f.Add(C::EntryCode({{0, 'a'}}), "afraid#");
    const int preposition = f.Add(C::EntryCode({{0, 'p'}, {3, 'z'}}), "about#");
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "is#");
    const auto code = C::Code31(C::EntryCode({{0, 'v'}, {6, '3'}}));
    ComplementSlots slots;
    // Stale values go in on purpose, here and in adverbial and place, to show that the call resets
    // its outputs before filing. With no subject, place ends as 0.
    slots.secondEntry = 7;
    char adverbial = 'x';
    int place = -1;
    const int walked = AssignComplementsBefore(f.context(), 1, 1, 3, 0, 0, code.data(), ' ', 0,
                                               slots, adverbial, verb, place);
    EXPECT_EQ(walked, 3);
    EXPECT_EQ(slots.indirectEntry, noun);
    EXPECT_EQ(slots.secondEntry, 0) << "cleared first";
    EXPECT_EQ(adverbial, ' ');
    EXPECT_EQ(place, 0);
    EXPECT_EQ(f.FirstText(preposition), "of#");
    (void)adjective;
}

// Entries 2 and 5 are both accusative and would both suit a verb governing '4'. With a subject at
// entry 1 just the neighbour at 2 is taken, and both the result and place point there.
TEST(ComplementsBefore, WithASubjectOnlyItsNeighbourIsFiled) {
    C f;
    const int subject = f.Add(C::EntryCode({{0, 'm'}, {1, '1'}}), "he#");
    const int object = f.Add(C::EntryCode({{0, 'm'}, {1, '4'}}), "her#");
    f.Add(C::EntryCode({{0, 'd'}}), "long#");
    f.Add(C::EntryCode({{0, 'd'}}), "ago#");
    const int far = f.Add(C::EntryCode({{0, 'n'}, {1, '4'}}), "book#");
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "saw#");
    const auto code = C::Code31(C::EntryCode({{0, 'v'}, {6, '4'}}));
    ComplementSlots slots;
    char adverbial = ' ';
    int place = -1;
    const int result = AssignComplementsBefore(f.context(), 1, 1, 5, 0, 0, code.data(), 'o',
                                               subject, slots, adverbial, verb, place);
    EXPECT_EQ(slots.objectEntry, object);
    EXPECT_EQ(result, subject + 1) << "after a pronoun subject";
    EXPECT_EQ(place, subject + 1);
    (void)far;
}

// The walk meets a second verb while a complement of the first is pending. It must build "to me#"
// before it takes over the infinitive's code, since the slots are then emptied and filled anew for
// the infinitive. The object after it is filed but left in its slot for the caller.
TEST(ComplementsAfter, ObjectsAreBuiltAtAChainedInfinitive) {
    C f;
    const int subject = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {11, 'e'}, {12, 'm'}}), "boy#");
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "asks#");
    const int indirect = f.Add(C::EntryCode({{0, 'm'}, {1, '3'}, {10, 't'}}), "me#");
    const int infinitive = f.Add(C::EntryCode({{0, 'i'}, {4, 'x'}, {6, '4'}}), "read#");
    const int object = f.Add(C::EntryCode({{0, 'n'}, {1, '4'}, {10, 't'}}), "book#");
    VerbGroupState group = Group({{0, 'v'}, {6, 'i'}, {9, '0'}});
    ComplementsAfter walk;
    walk.first = verb;
    walk.last = object;
    walk.governingVerbEntry = verb;
    walk.firstVerbEntry = verb;
    walk.subjectEntry = subject;
    AssignComplementsAfter(f.context(), group, walk);
    EXPECT_EQ(f.LastText(indirect), "to me#");
    EXPECT_EQ(f.Pos(indirect, 0), '0');
    EXPECT_EQ(walk.governingVerbEntry, infinitive);
    EXPECT_EQ(group.code[7], '4') << "the infinitive's code";
    // The infinitive's voice letter is at position 4 of its own code but is stored at position 15
    // of the group, index 16 in the shifted array.
    EXPECT_EQ(group.code[16], 'x') << "its voice letter";
    EXPECT_EQ(group.slots.objectEntry, object);
    EXPECT_EQ(group.slots.indirectEntry, 0);
}

// The negation is read from position 13 of the group's code here, whereas AssignObjectByCase is
// given it as an argument. Without it a genitive noun under government '4' is not filed at all.
TEST(ComplementsAfter, GenitiveOfNegationBecomesTheObject) {
    for (const bool negated : {true, false}) {
        C f;
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "see#");
        const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, '2'}, {3, 'e'}}), "house#");
        VerbGroupState group = Group({{0, 'v'}, {6, '4'}, {13, negated ? '\xEF' : '0'}});
        ComplementsAfter walk;
        walk.first = noun;
        walk.last = noun;
        walk.governingVerbEntry = verb;
        AssignComplementsAfter(f.context(), group, walk);
        EXPECT_EQ(group.slots.objectEntry, negated ? noun : 0);
    }
}

// An adjective standing as subject copies positions 11 and 12 from a noun before the comma if
// their letters at position 3 match. Otherwise it derives them from its own letter: 'f' gives 'e'
// and 'f', 'p' gives 'p' and 'm', and the unknown 'z' falls back to 'e' and 'm'.
TEST(SubjectChoice, NumberAndGenderOfASubstantivisedAdjective) {
    struct Case {
        bool afterNoun;
        char number, nounGender;
        char want11, want12;
    };
    const Case cases[] = {
        {true, 'f', 'f', 'x', 'y'}, // agrees with the noun before the comma
        {true, 'f', 'm', 'e', 'f'}, // does not agree: its own letters
        {false, 'p', 'p', 'p', 'm'}, {false, 'n', 'n', 'e', 'n'}, {false, 'z', 'z', 'e', 'm'},
    };
    for (const Case &c : cases) {
        C f;
        // The 'x' and 'y' are placeholders that cannot come from the adjective's own letter, so
        // they reveal a copy. The rows with a 'v' entry carry them too, with a matching letter at
        // position 3, and must not copy them.
        f.Add(C::EntryCode({{0, c.afterNoun ? 'n' : 'v'},
                            {3, c.nounGender},
                            {11, 'x'},
                            {12, 'y'},
                            {27, c.afterNoun ? 'n' : '0'}}),
              "girl#");
        f.Add(C::EntryCode({{0, ','}}), ",#");
        const int adjective =
            f.Add(C::EntryCode({{0, 'a'}, {1, '1'}, {3, c.number}, {5, 'q'}}), "sick#");
        SetSubjectNumberFromCode(f.context(), adjective);
        EXPECT_EQ(f.Pos(adjective, 11), c.want11) << c.afterNoun << c.number << c.nounGender;
        EXPECT_EQ(f.Pos(adjective, 12), c.want12) << c.afterNoun << c.number << c.nounGender;
    }
}

} // namespace subject_choice_test
} // namespace
