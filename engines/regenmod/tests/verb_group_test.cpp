// The verb-group driver over whole sentences: which clause, subject
// candidates and skip ranges each verb group is handed over with, and what
// the driver itself changes in the order list.
#include "verb_group.h"

#include "clause_fixture.h"
#include "subject_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace verb_group_test {

using namespace regenmod;
using regenmod::testing::ClauseFixture;
using regenmod::testing::ItemSpec;

using C = ClauseFixture;

constexpr char kChosen = '\xAF';

// One hand-over to the modal and tense choice, with its codes copied.
struct Call {
    ModalTenseCall call;
    std::string groupCode;
    std::string introducerCode;
};

std::vector<Call> calls;

void Record(SynthesisContext &, ModalTenseCall call) {
    calls.push_back(
        {call, std::string(call.groupCode + 1, 30), std::string(call.introducerCode + 1, 30)});
}

struct Stretch {
    int first, last, skipFirst, skipLast, subjectEntry;
};
std::vector<Stretch> stretches;

void RecordStretch(SynthesisContext &, int first, int last, int skipFirst, int skipLast,
                   int subjectEntry, char &passOn, char) {
    stretches.push_back({first, last, skipFirst, skipLast, subjectEntry});
    passOn = ' ';
}

constexpr VerbGroupSteps kRecorded{Record, RecordStretch};

class VerbGroupDriver : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        stretches.clear();
    }
    // Marks the given entries as verb groups and runs the driver.
    void Run(std::initializer_list<int> marks) {
        SynthesisContext &c = f.context();
        c.verbGroupMarkCount = 0;
        for (int m : marks)
            c.verbGroupMarks[static_cast<std::size_t>(++c.verbGroupMarkCount)] =
                static_cast<std::int16_t>(m);
        SynthesizeVerbGroup(c, kRecorded);
    }
    int Add(std::initializer_list<std::pair<int, char>> positions, const char *text = "w#") {
        return f.Add(C::EntryCode(positions), text);
    }
    C f;
};

// Entry codes of the sentences below.
const std::initializer_list<std::pair<int, char>> kSubject = {{0, 'n'}, {1, '1'}, {3, 'e'}};
const std::initializer_list<std::pair<int, char>> kVerb = {{0, 'v'}, {1, '3'}, {3, 'e'}};
const std::initializer_list<std::pair<int, char>> kObject = {{0, 'n'}, {1, '4'}, {3, 'e'}};
const std::initializer_list<std::pair<int, char>> kComma = {{0, ','}};
const std::initializer_list<std::pair<int, char>> kStop = {{0, '.'}};

TEST_F(VerbGroupDriver, ASubjectBeforeItsVerb) {
    // "The cat reads a book."
    Add(kSubject, "cat#");
    Add(kVerb, "reads#");
    Add(kObject, "book#");
    Add(kStop, ".#");
    Run({2});
    ASSERT_EQ(calls.size(), 1U);
    const ModalTenseCall &k = calls[0].call;
    EXPECT_EQ(k.clauseFirst, 1);
    EXPECT_EQ(k.candidate1, 1);
    EXPECT_EQ(k.mark1, kChosen);
    EXPECT_EQ(k.firstVerbEntry, 2);
    EXPECT_EQ(k.lastVerbEntry, 2);
    EXPECT_EQ(k.candidate2, 3);
    EXPECT_EQ(k.mark2, ' ');
    // The last group's clause runs to the sentence end.
    EXPECT_EQ(k.clauseLast, 4);
    EXPECT_EQ(k.skipFirst, 0);
    EXPECT_EQ(k.mode, ' ');
    EXPECT_EQ(calls[0].groupCode, C::EntryCode(kVerb));
    EXPECT_EQ(calls[0].introducerCode, std::string(30, '0'));
    EXPECT_TRUE(stretches.empty());
}

TEST_F(VerbGroupDriver, AClauseOpenedByItsVerbFindsItsSubjectAfterIt) {
    // "Reads the cat." with a verb that governs no accusative.
    Add({{0, 'v'}, {1, '3'}, {3, 'e'}, {6, '0'}}, "reads#");
    Add({{0, 'n'}, {1, 'v'}, {3, 'e'}}, "cat#");
    Add(kStop, ".#");
    Run({1});
    ASSERT_EQ(calls.size(), 1U);
    const ModalTenseCall &k = calls[0].call;
    EXPECT_EQ(k.mode, 'v');
    EXPECT_EQ(k.mark1, ' ');
    EXPECT_EQ(k.candidate2, 2);
    EXPECT_EQ(k.mark2, kChosen);
    EXPECT_EQ(f.Pos(2, 1), '1');
    EXPECT_EQ(k.placeAfter, 3);
}

TEST_F(VerbGroupDriver, AClauseWithoutSubjectGoesOnWithBothMarksBlank) {
    // "Is raining." (the choice builds "it"); an infinitive clause likewise.
    struct Case {
        char verbClass;
        char mode;
    };
    for (const Case c : {Case{'v', 'v'}, Case{'i', 'i'}}) {
        calls.clear();
        C g;
        g.Add(C::EntryCode({{0, c.verbClass}, {1, '3'}, {3, 'e'}}), "rains#");
        g.Add(C::EntryCode({{0, 'd'}}), "today#");
        g.Add(C::EntryCode(kStop), ".#");
        g.context().verbGroupMarkCount = 1;
        g.context().verbGroupMarks[1] = 1;
        SynthesizeVerbGroup(g.context(), kRecorded);
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0].call.mode, c.mode);
        EXPECT_EQ(calls[0].call.mark1, ' ');
        EXPECT_EQ(calls[0].call.mark2, ' ');
    }
}

TEST_F(VerbGroupDriver, TwoClausesJoinedAfterAComma) {
    // "The cat reads, and the dog sleeps."
    Add(kSubject, "cat#");
    Add(kVerb, "reads#");
    Add(kComma, ",#");
    Add({{0, 'c'}}, "and#");
    Add(kSubject, "dog#");
    Add(kVerb, "sleeps#");
    Add(kStop, ".#");
    Run({2, 6});
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].call.clauseFirst, 1);
    EXPECT_EQ(calls[0].call.candidate1, 1);
    // The comma before the conjunction ends the first clause and is not part of it.
    EXPECT_EQ(calls[0].call.clauseLast, 2);
    EXPECT_EQ(calls[1].call.clauseFirst, 4);
    EXPECT_EQ(calls[1].call.candidate1, 5);
    EXPECT_EQ(calls[1].call.mark1, kChosen);
    EXPECT_EQ(calls[1].call.firstVerbEntry, 6);
    EXPECT_EQ(calls[1].call.clauseLast, 7);
    EXPECT_EQ(calls[1].introducerCode[0], 'c');
}

TEST_F(VerbGroupDriver, ARelativeWordAfterAClauseIsMarked) {
    // "The cat reads, which pleases." - the relative word after the first
    // clause, marked 'a' at position 8, gets 's' at position 11.
    Add(kSubject, "cat#");
    Add(kVerb, "reads#");
    Add(kComma, ",#");
    Add({{0, 'j'}, {8, 'a'}}, "which#");
    Add(kVerb, "pleases#");
    Add(kStop, ".#");
    Run({2, 5});
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(f.Pos(4, 11), 's');
    EXPECT_EQ(calls[1].call.mode, 'j');
    EXPECT_EQ(calls[1].introducerCode[0], 'j');
}

TEST_F(VerbGroupDriver, AnInsertedClauseBetweenCommasSplitsItsClause) {
    // "The cat, which reads, sleeps."
    Add(kSubject, "cat#");
    Add(kComma, ",#");
    Add({{0, 'j'}}, "which#");
    Add(kVerb, "reads#");
    Add(kComma, ",#");
    Add(kVerb, "sleeps#");
    Add(kStop, ".#");
    Run({4, 6});
    ASSERT_EQ(calls.size(), 2U);
    // The inserted clause with the first verb's group.
    const ModalTenseCall &inner = calls[0].call;
    EXPECT_EQ(inner.firstVerbEntry, 4);
    EXPECT_EQ(inner.clauseFirst, 3);
    EXPECT_EQ(inner.clauseLast, 5);
    EXPECT_EQ(inner.mode, 'j');
    EXPECT_EQ(calls[0].introducerCode[0], 'j');
    EXPECT_EQ(inner.skipFirst, 0);
    // The outer clause takes the second verb and skips the inserted one.
    const ModalTenseCall &outer = calls[1].call;
    EXPECT_EQ(outer.firstVerbEntry, 6);
    EXPECT_EQ(outer.clauseFirst, 1);
    EXPECT_EQ(outer.candidate1, 1);
    EXPECT_EQ(outer.mark1, kChosen);
    EXPECT_EQ(outer.candidate1End, 1);
    EXPECT_EQ(outer.skipFirst, 3);
    EXPECT_EQ(outer.skipLast, 5);
    EXPECT_EQ(outer.clauseLast, 7);
}

TEST_F(VerbGroupDriver, AQNominalAfterACommaOpensTheFollowingClause) {
    // "The cat reads, what pleases."
    Add(kSubject, "cat#");
    Add(kVerb, "reads#");
    Add(kComma, ",#");
    Add({{0, 'a'}, {5, 'q'}}, "what#");
    Add(kVerb, "pleases#");
    Add(kStop, ".#");
    Run({2, 5});
    ASSERT_EQ(calls.size(), 2U);
    const ModalTenseCall &following = calls[0].call;
    EXPECT_EQ(following.firstVerbEntry, 5);
    EXPECT_EQ(following.clauseFirst, 4);
    EXPECT_EQ(following.mode, 'j');
    EXPECT_EQ(following.clauseLast, 6);
    EXPECT_EQ(calls[0].introducerCode[0], 'a');
    const ModalTenseCall &first = calls[1].call;
    EXPECT_EQ(first.firstVerbEntry, 2);
    EXPECT_EQ(first.clauseFirst, 1);
    EXPECT_EQ(first.clauseLast, 3);
    EXPECT_EQ(first.skipFirst, 4);
    EXPECT_EQ(first.skipLast, 6);
}

TEST_F(VerbGroupDriver, AnAuxiliaryAndItsParticipleAreOneGroup) {
    // "The house will be built." - two marks, one group.
    Add(kSubject, "house#");
    Add({{0, 'v'}, {1, '3'}, {3, 'e'}, {5, 'b'}}, "will be#");
    Add({{0, 'v'}, {2, 'r'}, {4, 'e'}, {7, 's'}, {14, 'x'}}, "built#");
    Add(kStop, ".#");
    Run({2, 3});
    ASSERT_EQ(calls.size(), 1U);
    const ModalTenseCall &k = calls[0].call;
    EXPECT_EQ(k.firstVerbEntry, 2);
    EXPECT_EQ(k.lastVerbEntry, 3);
    EXPECT_EQ(k.clauseLast, 4);
    const std::string &g = calls[0].groupCode;
    EXPECT_EQ(g[4], 'e');
    EXPECT_EQ(g[7], 's');
    EXPECT_EQ(g[14], 'x');
    EXPECT_EQ(g[15], 'e');
    EXPECT_EQ(g[16], 'b');
    EXPECT_EQ(g[18], 's');
}

TEST_F(VerbGroupDriver, TheSubjectSearchBeforeTheVerbByTheGroupsGovernment) {
    // "In the house the cat sleeps." - a noun in a subject case before the
    // verb: the subject when the verb governs no accusative, else a candidate.
    struct Case {
        char case1, government;
        char mark1, newCase;
    };
    const Case cases[] = {
        {'1', '4', kChosen, '1'}, // a nominative that agrees is always the subject
        {'0', '4', 'o', 'v'},
        {'0', '0', kChosen, '1'},
    };
    for (const Case &c : cases) {
        calls.clear();
        C g;
        g.Add(C::EntryCode({{0, 'p'}}), "in#");
        g.Add(C::EntryCode({{0, 'n'}, {1, '6'}, {3, 'e'}}), "house#");
        g.Add(C::EntryCode({{0, 'n'}, {1, c.case1}, {3, 'e'}}), "cat#");
        g.Add(C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}, {6, c.government}}), "sleeps#");
        g.Add(C::EntryCode(kStop), ".#");
        g.context().verbGroupMarkCount = 1;
        g.context().verbGroupMarks[1] = 4;
        SynthesizeVerbGroup(g.context(), kRecorded);
        ASSERT_EQ(calls.size(), 1U);
        const ModalTenseCall &k = calls[0].call;
        EXPECT_EQ(k.clauseFirst, 1);
        EXPECT_EQ(k.candidate1, 3) << c.case1 << c.government;
        EXPECT_EQ(k.candidate1End, 3);
        EXPECT_EQ(k.mark1, c.mark1) << c.case1 << c.government;
        EXPECT_EQ(g.Pos(3, 1), c.newCase) << c.case1 << c.government;
    }
}

TEST_F(VerbGroupDriver, AGenitiveSubjectOfANegatedOrExistentialGroup) {
    // "Денег нет." - the genitive noun becomes the nominative subject.
    Add({{0, 'n'}, {1, '2'}, {3, 'p'}}, "money#");
    Add({{0, 'v'}, {1, '3'}, {3, 'e'}, {5, H(0xA8)}}, "is not#");
    Add(kStop, ".#");
    Run({2});
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].call.mark1, kChosen);
    EXPECT_EQ(calls[0].call.candidate1, 1);
    EXPECT_EQ(f.Pos(1, 1), '1');
}

// "Собаки нет." - a form whose case letter is the genitive singular and the nominative plural
// ('i', an animate feminine noun) before the negated «есть» is its genitive subject as well;
// before a verb that takes no genitive subject it stays a nominative candidate only.
TEST_F(VerbGroupDriver, AGenitiveOrNominativePluralBeforeTheNegatedEst) {
    struct Case {
        bool negatedEst;
        char mark1;
    };
    for (const Case c : {Case{true, kChosen}, Case{false, ' '}}) {
        calls.clear();
        C g;
        g.Add(C::EntryCode({{0, 'n'}, {1, 'i'}, {3, 'e'}}), "dog#");
        if (c.negatedEst)
            g.Add(
                C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}, {6, '2'}, {7, H(0xA9)}, {13, H(0xEF)}}),
                "no#");
        else
            g.Add(C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}}), "sleeps#");
        g.Add(C::EntryCode(kStop), ".#");
        g.context().verbGroupMarkCount = 1;
        g.context().verbGroupMarks[1] = 2;
        SynthesizeVerbGroup(g.context(), kRecorded);
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0].call.mark1 == kChosen, c.mark1 == kChosen) << c.negatedEst;
        EXPECT_EQ(g.Pos(1, 1) == '1', c.negatedEst) << c.negatedEst;
    }
}

// "Сегодня брата нет дома." - after an introducer the genitive subject is the candidate, not the
// introducer that opens the level.
TEST_F(VerbGroupDriver, AGenitiveSubjectAfterAnIntroducerIsTheCandidate) {
    Add({{0, 'j'}}, "today#");
    Add({{0, 'n'}, {1, '2'}, {3, 'm'}}, "brother#");
    Add({{0, 'v'}, {1, '3'}, {3, 'e'}, {6, '2'}, {7, H(0xA9)}, {13, H(0xEF)}}, "no#");
    Add(kStop, ".#");
    Run({3});
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].call.mark1, kChosen);
    EXPECT_EQ(calls[0].call.candidate1, 2);
    EXPECT_EQ(f.Pos(2, 1), '1');
}

// "Меня нет дома." - a genitive pronoun before the negated «есть» is its subject.
TEST_F(VerbGroupDriver, AGenitivePronounBeforeTheNegatedEst) {
    Add({{0, 'm'}, {1, '2'}, {2, '1'}, {3, 'e'}}, "me#");
    Add({{0, 'v'}, {1, '3'}, {3, 'e'}, {6, '2'}, {7, H(0xA9)}, {13, H(0xEF)}}, "no#");
    Add(kStop, ".#");
    Run({2});
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].call.mark1, kChosen);
    EXPECT_EQ(f.Pos(1, 1), '1');
}

TEST_F(VerbGroupDriver, ARelativeWordRightBeforeItsVerb) {
    // "..., что случилось." - before a singular or neuter verb the relative
    // word is the subject candidate and no subject is searched for.
    struct Case {
        char number;
        char mark1;
    };
    for (const Case c : {Case{'e', 'o'}, Case{'n', 'o'}, Case{'p', ' '}}) {
        calls.clear();
        C g;
        g.Add(C::EntryCode({{0, H(0xE7)}, {3, '0'}}), "what#");
        g.Add(C::EntryCode({{0, 'v'}, {1, '3'}, {3, c.number}}), "happened#");
        g.Add(C::EntryCode(kStop), ".#");
        g.context().verbGroupMarkCount = 1;
        g.context().verbGroupMarks[1] = 2;
        SynthesizeVerbGroup(g.context(), kRecorded);
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0].call.mark1, c.mark1) << c.number;
        EXPECT_EQ(calls[0].call.mode, 'j');
        EXPECT_EQ(calls[0].call.candidate1, 1);
        EXPECT_EQ(static_cast<unsigned char>(calls[0].introducerCode[0]), 0xE7U);
    }
}

TEST_F(VerbGroupDriver, AQNominalAtTheClauseStartIsItsSubject) {
    // "Что читает?" with a nominative "what".
    Add({{0, 'a'}, {1, '1'}, {5, 'q'}}, "what#");
    Add(kVerb, "reads#");
    Add({{0, '?'}}, "?#");
    Run({2});
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].call.mode, 'k');
    EXPECT_EQ(calls[0].call.candidate1, 1);
    EXPECT_EQ(calls[0].call.candidate1End, 2);
    EXPECT_EQ(calls[0].call.mark1, kChosen);
}

TEST_F(VerbGroupDriver, AnIntroducerMarkedForItIsPassedOnToTheNextGroup) {
    // The first clause's relative word (position 8 0xA5) hands 'i' to the
    // next group; a plain conjunction then clears it.
    Add({{0, 'j'}, {8, H(0xA5)}}, "if#");
    Add(kSubject, "cat#");
    Add(kVerb, "reads#");
    Add(kComma, ",#");
    Add({{0, 'c'}}, "then#");
    Add(kSubject, "dog#");
    Add(kVerb, "sleeps#");
    Add(kComma, ",#");
    Add({{0, 'c'}}, "and#");
    Add(kSubject, "bird#");
    Add(kVerb, "sings#");
    Add(kStop, ".#");
    Run({3, 7, 11});
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0].call.passOn, ' ');
    EXPECT_EQ(calls[1].call.passOn, 'i');
    EXPECT_EQ(calls[2].call.passOn, ' ');
}

TEST_F(VerbGroupDriver, AParticipleAfterACommaLosesItsGroup) {
    // "The cat reads, having sat down then, a book." - the verb after the
    // comma, before an entry marked 'b', becomes a participle noun and its
    // group is passed over.
    Add(kSubject, "cat#");
    Add(kVerb, "reads#");
    Add(kComma, ",#");
    f.Add(C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}, {6, '4'}}), "sat#", {{300, 3}});
    Add({{0, 'd'}, {7, 'b'}}, "then#");
    Add(kObject, "book#");
    Add(kVerb, "sleeps#");
    Add(kStop, ".#");
    Run({2, 4, 7});
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].call.firstVerbEntry, 2);
    EXPECT_EQ(calls[0].call.clauseLast, 2);
    EXPECT_EQ(calls[1].call.firstVerbEntry, 7);
    EXPECT_EQ(calls[1].call.clauseFirst, 4);
    EXPECT_EQ(std::string(f.context().orderCodes[4].data() + 1, 30),
              "n40000200000000000000000000000");
    EXPECT_EQ(f.Pair(LastItemOf(f.context(), 4), 1).form, 6);
}

TEST_F(VerbGroupDriver, ATimeNounAfterItsAdverbIsNoSubject) {
    // "Уже утром кот читает." - the time noun after the adverb 0xA6 takes
    // the adverb into its own rendering and is passed over as a subject.
    Add({{0, 'd'}, {1, H(0xA6)}}, "already#");
    Add({{0, 'n'}, {1, 'd'}, {3, 'e'}, {5, 'a'}}, "morning#");
    Add(kSubject, "cat#");
    Add(kVerb, "reads#");
    Add(kStop, ".#");
    Run({4});
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(f.LastText(1), "#");
    EXPECT_EQ(f.Pos(2, 10), 'a');
    EXPECT_EQ(calls[0].call.candidate1, 3);
    EXPECT_EQ(calls[0].call.mark1, kChosen);
}

TEST_F(VerbGroupDriver, AnOpeningEntryIsPassed) {
    Add({{0, H(0xE9)}}, "-#");
    Add(kSubject, "cat#");
    Add(kVerb, "reads#");
    Add(kStop, ".#");
    Run({3});
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].call.clauseFirst, 2);
    EXPECT_EQ(calls[0].call.candidate1, 2);
}

TEST_F(VerbGroupDriver, ASentenceWithoutVerbGroupsGetsTheComplementStepsOnly) {
    Add(kSubject, "cat#");
    Add({{0, 'd'}}, "here#");
    Add(kStop, ".#");
    Run({});
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(stretches.size(), 1U);
    EXPECT_EQ(stretches[0].first, 1);
    EXPECT_EQ(stretches[0].last, 3);
    EXPECT_EQ(stretches[0].skipFirst, 0);
    EXPECT_EQ(stretches[0].subjectEntry, 1);
}

// Every position handed over lies within the order list and its end entry.
void ExpectWithinTheList(const std::vector<Call> &made, int length) {
    for (const Call &k : made) {
        const ModalTenseCall &c = k.call;
        for (int e : {c.lastVerbEntry, c.firstVerbEntry, c.clauseFirst, c.candidate1, c.candidate2,
                      c.candidate1End, c.clauseLast, c.placeAfter, c.searchLast, c.searchFirst,
                      c.skipFirst, c.skipLast}) {
            EXPECT_GE(e, 0);
            EXPECT_LE(e, length + 1);
        }
        EXPECT_GE(c.firstVerbEntry, 1);
        EXPECT_LE(c.firstVerbEntry, length);
    }
}

TEST_F(VerbGroupDriver, MarksOutsideTheSentenceAreNoVerbGroups) {
    Add(kSubject, "cat#");
    Add(kVerb, "reads#");
    Add(kObject, "book#");
    Add(kStop, ".#");
    Run({0, -3, 2, 4, 5, 110, 32000});
    ExpectWithinTheList(calls, 4);
    // The marks 2 and 4 remain: two groups.
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].call.firstVerbEntry, 2);
    EXPECT_EQ(calls[1].call.firstVerbEntry, 4);
    EXPECT_EQ(f.context().verbGroupMarkCount, 2);
}

TEST_F(VerbGroupDriver, MoreThanTwelveMarksAreCutAtTwelve) {
    for (int k = 0; k < 20; ++k) {
        Add(kSubject, "cat#");
        Add(kVerb, "reads#");
        Add(kComma, ",#");
    }
    Add(kStop, ".#");
    SynthesisContext &c = f.context();
    // Twenty marks: the count lies, the array holds twelve.
    c.verbGroupMarkCount = 20;
    for (int g = 1; g <= kMaxVerbGroupMarks; ++g)
        c.verbGroupMarks[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(3 * g - 1);
    SynthesizeVerbGroup(c, kRecorded);
    ExpectWithinTheList(calls, c.orderLength);
    EXPECT_LE(calls.size(), 2U * kMaxVerbGroupMarks);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().call.firstVerbEntry, 3 * kMaxVerbGroupMarks - 1);
    EXPECT_EQ(calls.back().call.clauseLast, c.orderLength);
}

TEST_F(VerbGroupDriver, TheOrderLengthIsTakenAsAtMostTheListCapacity) {
    Add(kSubject, "cat#");
    Add(kVerb, "reads#");
    f.context().orderLength = 30000;
    Run({2, 200});
    ExpectWithinTheList(calls, kOrderCapacity);
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls.back().call.clauseLast, kOrderCapacity);
}

// A modal verb after a relative word goes behind what stands before its
// infinitive, and the mark follows it.
class ModalAfterRelative : public VerbGroupDriver {
protected:
    void Build(int verbItems) {
        Add({{0, 'j'}, {3, 'b'}}, "as#");
        std::vector<ItemSpec> items(static_cast<std::size_t>(verbItems), ItemSpec{"can#", {}});
        f.Add(C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}, {5, 'm'}, {29, '1'}}), items);
        Add(kSubject, "he#");
        Add({{0, 'i'}, {1, '0'}}, "swim#");
        Add(kStop, ".#");
    }
};

TEST_F(ModalAfterRelative, TheVerbMovesAndItsMarkWithIt) {
    Build(1);
    Run({2});
    EXPECT_EQ(f.LastText(2), "he#");
    EXPECT_EQ(f.LastText(3), "can#");
    EXPECT_EQ(f.context().verbGroupMarks[1], 3);
    // A moved entry loses its sentence-start capital.
    EXPECT_EQ(f.Pos(3, 29), '0');
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].call.firstVerbEntry, 3);
}

TEST_F(ModalAfterRelative, ARefusedMoveLeavesTheMark) {
    // A verb of more items than a move may take stays where it is.
    Build(61);
    Run({2});
    EXPECT_EQ(f.FirstText(2), "can#");
    EXPECT_EQ(f.LastText(3), "he#");
    EXPECT_EQ(f.context().verbGroupMarks[1], 2);
    EXPECT_EQ(f.Pos(2, 29), '1');
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].call.firstVerbEntry, 2);
}

// After a comma that ends the first clause, a verb before an entry marked
// 'b' goes behind it, and the next group's mark follows the verb.
class VerbAfterComma : public VerbGroupDriver {
protected:
    void Build(int verbItems) {
        Add(kSubject, "cat#");
        Add(kVerb, "reads#");
        Add(kComma, ",#");
        std::vector<ItemSpec> items(static_cast<std::size_t>(verbItems), ItemSpec{"sleeps#", {}});
        f.Add(C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}, {6, '0'}}), items);
        Add({{0, 'd'}, {7, 'b'}}, "then#");
        Add(kObject, "book#");
        Add(kStop, ".#");
    }
};

TEST_F(VerbAfterComma, TheVerbMovesAndTheNextMarkFollows) {
    Build(1);
    Run({2, 4});
    EXPECT_EQ(f.LastText(4), "then#");
    EXPECT_EQ(f.LastText(5), "sleeps#");
    EXPECT_EQ(f.context().verbGroupMarks[2], 5);
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[1].call.firstVerbEntry, 5);
}

TEST_F(VerbAfterComma, ARefusedMoveLeavesTheNextMark) {
    Build(61);
    Run({2, 4});
    EXPECT_EQ(f.FirstText(4), "sleeps#");
    EXPECT_EQ(f.LastText(5), "then#");
    EXPECT_EQ(f.context().verbGroupMarks[2], 4);
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[1].call.firstVerbEntry, 4);
}

} // namespace verb_group_test
} // namespace
