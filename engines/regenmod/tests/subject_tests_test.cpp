// The subject tests of the verb-group driver: the case letters of a subject,
// agreement with the verb group (and the plural it may give), and the
// subject search after the verb with the end of the subject's group.
#include "subject_tests.h"

#include "clause_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace subject_tests_test {

using namespace regenmod;
using regenmod::testing::ClauseFixture;
using regenmod::testing::kNouns;

using C = ClauseFixture;

std::array<char, kOrderCodeSize> Group(std::initializer_list<std::pair<int, char>> positions) {
    return C::Code31(C::EntryCode(positions));
}

TEST(SubjectTests, CaseLettersOfASubject) {
    const char subject[] = {'1', 'v', H(0xAB), H(0xEE), 'd', 's', 'b', 'p', 'x', 'i', H(0xE4)};
    const char other[] = {'2', '3', '4', '5', '6', 'a', 'j', 'z', 'e', H(0xA8)};
    C f;
    for (char letter : subject)
        EXPECT_EQ(IsSubjectCaseLetter(f.context(), letter), 1) << letter;
    for (char letter : other)
        EXPECT_EQ(IsSubjectCaseLetter(f.context(), letter), 0) << letter;
}

TEST(SubjectTests, AgreementWithTheVerbGroup) {
    struct Case {
        const char *what;
        std::string group;
        std::string entry;
        int agrees;
    };
    const std::string noun1e = C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}});
    const Case cases[] = {
        // A group in a person of its own takes only a personal pronoun.
        {"first person", C::EntryCode({{0, 'v'}, {1, '1'}, {3, 'e'}}),
         C::EntryCode({{0, 'm'}, {1, '1'}, {2, '1'}, {3, 'e'}}), 1},
        {"first person, other number", C::EntryCode({{0, 'v'}, {1, '1'}, {3, 'e'}}),
         C::EntryCode({{0, 'm'}, {1, '1'}, {2, '1'}, {3, 'p'}}), 0},
        {"first person, a noun", C::EntryCode({{0, 'v'}, {1, '1'}, {3, 'e'}}), noun1e, 0},
        {"second person", C::EntryCode({{0, 'v'}, {1, '2'}, {3, 'p'}}),
         C::EntryCode({{0, 'm'}, {1, '1'}, {2, '2'}, {3, 'p'}}), 1},
        {"polite plural", C::EntryCode({{0, 'v'}, {1, 'f'}, {3, 'e'}}),
         C::EntryCode({{0, 'm'}, {1, '1'}, {2, '2'}, {3, 'p'}}), 1},
        {"person letter, pronoun not nominative", C::EntryCode({{0, 'v'}, {1, '2'}, {3, 'p'}}),
         C::EntryCode({{0, 'm'}, {1, '4'}, {2, '2'}, {3, 'p'}}), 0},
        // A plural group.
        {"plural group, singular noun", C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'p'}}), noun1e, 0},
        {"plural group, q-pronoun", C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'p'}}),
         C::EntryCode({{0, 'm'}, {1, '1'}, {3, '0'}, {5, 'q'}}), 1},
        {"numberless verbal group, singular noun", C::EntryCode({{0, H(0xED)}, {1, '3'}, {3, '0'}}),
         noun1e, 1},
        // A singular or gendered group.
        {"singular group, singular noun", C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}}), noun1e, 1},
        {"singular group, plural noun", C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}}),
         C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'p'}}), 0},
        {"singular group, case l", C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}}),
         C::EntryCode({{0, 'n'}, {1, H(0xAB)}, {3, 'e'}}), 0},
        {"masculine group, masculine noun", C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'm'}}),
         C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'm'}}), 1},
        {"masculine group, feminine noun", C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'm'}}),
         C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'f'}}), 0},
        {"feminine group, personal pronoun", C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'f'}}),
         C::EntryCode({{0, 'm'}, {1, '1'}, {2, '1'}, {3, 'm'}}), 1},
    };
    for (const Case &c : cases) {
        C f;
        const int k = f.Add(c.entry, "cat#", {{kNouns + 1, 1}});
        const auto group = C::Code31(c.group);
        EXPECT_EQ(AgreesWithVerbGroup(f.context(), group.data(), k), c.agrees) << c.what;
    }
}

TEST(SubjectTests, APluralHourNounAgreesWithASingularGroup) {
    C f;
    const int k = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'p'}, {5, 'h'}}), "hours#");
    const auto group = Group({{0, 'v'}, {1, '3'}, {3, 'e'}});
    EXPECT_EQ(AgreesWithVerbGroup(f.context(), group.data(), k), 1);
}

TEST(SubjectTests, APluralGroupMakesItsSubjectPlural) {
    struct Case {
        char case1, number, before;
        int agrees;
    };
    const Case cases[] = {
        {'1', 'p', 'x', 1},
        {'j', 'e', 'x', 1},
        {H(0xAB), 'e', 'x', 1},
        {'1', 'p', '0', 0}, // a finished entry before it: no subject
    };
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, c.before}}), "x#");
        const int k =
            f.Add(C::EntryCode({{0, 'n'}, {1, c.case1}, {3, c.number}}), "dog#", {{kNouns + 1, 1}});
        const auto group = Group({{0, 'v'}, {1, '3'}, {3, 'p'}});
        ASSERT_EQ(AgreesWithVerbGroup(f.context(), group.data(), k), c.agrees) << c.case1;
        const int item = LastItemOf(f.context(), k);
        if (c.agrees == 1) {
            EXPECT_EQ(f.Pos(k, 3), 'p');
            EXPECT_EQ(f.Pos(k, 1), c.case1 == '1' ? '1' : 'v');
            EXPECT_EQ(f.Pair(item, 1).form, 2);
        } else {
            EXPECT_EQ(f.Pair(item, 1).form, 1);
        }
    }
}

TEST(SubjectTests, AnEntryOutsideTheSentenceNeverAgrees) {
    C f;
    f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "cat#");
    const auto group = Group({{0, 'v'}, {1, '3'}, {3, 'e'}});
    for (int k : {0, -1, 2, 3, 200})
        EXPECT_EQ(AgreesWithVerbGroup(f.context(), group.data(), k), 0) << k;
    EXPECT_EQ(AgreesWithVerbGroup(f.context(), nullptr, 1), 0);
}

// A verb at entry 1 and the given entries after it; the search runs to the
// last entry.
struct AfterVerb {
    int candidate2 = 0;
    char mark2 = ' ';
    int placeAfter = 0;
};

AfterVerb Search(C &f, const std::string &group, char mode = ' ') {
    AfterVerb r;
    const auto code = C::Code31(group);
    FindSubjectAfterVerb(f.context(), code.data(), 1, f.context().orderLength, mode, r.placeAfter,
                         r.candidate2, r.mark2);
    return r;
}

const std::string kSingular = C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}, {6, '4'}});

TEST(SubjectTests, TheSubjectAfterTheVerbAndTheEndOfItsGroup) {
    {
        // A nominative noun that agrees; its group runs to the clause end.
        C f;
        f.Add(kSingular, "reads#");
        f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "cat#");
        f.Add(C::EntryCode({{0, 'd'}}), "today#");
        const AfterVerb r = Search(f, kSingular);
        EXPECT_EQ(r.candidate2, 2);
        EXPECT_EQ(r.mark2, kSubjectMark);
        EXPECT_EQ(r.placeAfter, 3);
    }
    {
        // A pronoun is a group of its own.
        C f;
        f.Add(kSingular, "reads#");
        f.Add(C::EntryCode({{0, 'm'}, {1, '1'}, {2, '3'}, {3, 'e'}}), "he#");
        f.Add(C::EntryCode({{0, 'd'}}), "today#");
        const AfterVerb r = Search(f, kSingular);
        EXPECT_EQ(r.candidate2, 2);
        EXPECT_EQ(r.placeAfter, 2);
    }
    {
        // ... unless a preposition marked 'z' follows it.
        C f;
        f.Add(kSingular, "reads#");
        f.Add(C::EntryCode({{0, 'm'}, {1, '1'}, {2, '3'}, {3, 'e'}}), "he#");
        f.Add(C::EntryCode({{0, 'p'}, {2, 'z'}}), "from#");
        f.Add(C::EntryCode({{0, 'n'}, {1, '2'}}), "town#");
        EXPECT_EQ(Search(f, kSingular).placeAfter, 4);
    }
    {
        // A comma before a 'g' entry ends the subject's group before it.
        C f;
        f.Add(kSingular, "reads#");
        f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "cat#");
        f.Add(C::EntryCode({{0, 'a'}}), "old#");
        f.Add(C::EntryCode({{0, ','}}), ",#");
        f.Add(C::EntryCode({{0, 'g'}}), "x#");
        f.Add(C::EntryCode({{0, 'd'}}), "today#");
        EXPECT_EQ(Search(f, kSingular).placeAfter, 3);
    }
    {
        // "with": the subject's group ends before it.
        C f;
        f.Add(kSingular, "reads#");
        f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "cat#");
        f.Add(C::EntryCode({{0, 'p'}, {7, H(0xAB)}}), "with#");
        f.Add(C::EntryCode({{0, 'n'}, {1, '5'}}), "dog#");
        EXPECT_EQ(Search(f, kSingular).placeAfter, 2);
    }
}

TEST(SubjectTests, TheSearchAfterTheVerbStopsAtABracketOrAnInfinitive) {
    for (char stop : {'(', 'i'}) {
        C f;
        f.Add(kSingular, "reads#");
        f.Add(C::EntryCode({{0, stop}}), "x#");
        f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "cat#");
        const AfterVerb r = Search(f, kSingular);
        EXPECT_EQ(r.candidate2, 0) << stop;
        EXPECT_EQ(r.mark2, ' ');
        EXPECT_EQ(r.placeAfter, 0);
    }
}

TEST(SubjectTests, ANounAfterAPrepositionIsPassedOver) {
    C f;
    f.Add(kSingular, "reads#");
    f.Add(C::EntryCode({{0, 'p'}}), "in#");
    f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "house#");
    f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "cat#");
    EXPECT_EQ(Search(f, kSingular).candidate2, 4);
}

TEST(SubjectTests, ACandidateAfterTheVerbIsTheSubjectByTheGroupsGovernment) {
    struct Case {
        char government;
        char mark2, case1;
    };
    // A case letter of a subject that is not nominative: the subject only
    // when the group governs no accusative.
    const Case cases[] = {
        {'4', 'o', 'v'}, {'a', 'o', 'v'}, {'0', H(0xAF), '1'}, {'3', H(0xAF), '1'}};
    for (const Case &c : cases) {
        C f;
        const std::string group = C::EntryCode({{0, 'v'}, {1, '3'}, {3, 'e'}, {6, c.government}});
        f.Add(group, "reads#");
        f.Add(C::EntryCode({{0, 'n'}, {1, 'v'}, {3, 'e'}}), "cat#");
        const AfterVerb r = Search(f, group);
        EXPECT_EQ(r.candidate2, 2) << c.government;
        EXPECT_EQ(r.mark2, c.mark2) << c.government;
        EXPECT_EQ(f.Pos(2, 1), c.case1) << c.government;
    }
}

// After the negated «есть» (the genitive '2' at 6, 'й' at 7, the negation mark "я" at 13) the
// genitive noun is the subject: a form of the genitive case and one that reads as the genitive
// singular and the nominative plural («собаки», 'i'), which the agreement table takes for a
// nominative only. After an ordinary singular verb neither is a subject.
TEST(SubjectTests, TheGenitiveAfterANegatedEstIsTheSubject) {
    struct Case {
        bool negatedEst;
        char case1;
        int candidate2;
    };
    const Case cases[] = {{true, '2', 2}, {true, 'i', 2}, {false, '2', 0}, {false, 'i', 0}};
    for (const Case &c : cases) {
        C f;
        const std::string group =
            c.negatedEst
                ? C::EntryCode(
                      {{0, 'v'}, {1, '3'}, {3, 'e'}, {6, '2'}, {7, H(0xA9)}, {13, H(0xEF)}})
                : kSingular;
        f.Add(group, "no#");
        f.Add(C::EntryCode({{0, 'n'}, {1, c.case1}, {3, 'q'}}), "dog#");
        const AfterVerb r = Search(f, group);
        EXPECT_EQ(r.candidate2, c.candidate2) << c.negatedEst << c.case1;
        if (c.candidate2 != 0) {
            EXPECT_EQ(r.mark2, kSubjectMark) << c.case1;
            EXPECT_EQ(f.Pos(2, 1), '1') << c.case1;
        }
    }
}

TEST(SubjectTests, TheSearchEndsAtTheClauseEndAndTheSentence) {
    C f;
    f.Add(kSingular, "reads#");
    f.Add(C::EntryCode({{0, 'd'}}), "today#");
    // A subject past the clause end is not looked at.
    f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "cat#");
    AfterVerb r;
    const auto code = C::Code31(kSingular);
    FindSubjectAfterVerb(f.context(), code.data(), 1, 2, ' ', r.placeAfter, r.candidate2, r.mark2);
    EXPECT_EQ(r.candidate2, 0);
    // A clause end past the sentence reads no stale entry behind it.
    f.context().orderLength = 2;
    FindSubjectAfterVerb(f.context(), code.data(), 1, 100, ' ', r.placeAfter, r.candidate2,
                         r.mark2);
    EXPECT_EQ(r.candidate2, 0);
    EXPECT_EQ(SentencePos(f.context(), 3, 0), '0');
    EXPECT_EQ(SentencePos(f.context(), 500, 0), '0');
    EXPECT_EQ(SentencePos(f.context(), -1, 0), ' ');
}

} // namespace subject_tests_test
} // namespace
