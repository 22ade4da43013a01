// Subject finders on hand-analysed segments.
#include "clause_builder.h"

#include "syntax/subject_finders.h"

#include <string>

namespace fexlat::testing {
namespace {

using clauses::EndOfGroup;
using clauses::FindNominalCandidate;

class SubjectFindersTest : public ClauseTest {};

TEST_F(SubjectFindersTest, TheSubjectInARangeRefusesNonVerbsAndFindsNone) {
    // Not a verb class: 0; a verb with '0' at code[13]: 0.
    Items({{"c0"}, {"d0"}});
    OneItemGroups();
    EXPECT_EQ(FindSubjectGroupInRange(*context, 1, 1, 2), 0);
    Items({{Code0("v0", {{13, '0'}})}, {"d0"}});
    OneItemGroups();
    EXPECT_EQ(FindSubjectGroupInRange(*context, 1, 1, 2), 0);
    // Only an adverb after the verb: none found.
    Items({{Code0("v0", {{13, 'z'}})}, {"d0"}});
    OneItemGroups();
    EXPECT_EQ(FindSubjectGroupInRange(*context, 1, 1, 2), -1);
}

TEST_F(SubjectFindersTest, AConnectorOfKindCMergesWithTheNounGroupAfterIt) {
    // "en tant que ministre" reduced: the connector becomes a preposition of the noun's group,
    // and the group count drops by one even when no subject is found.
    Items({{Code0("v0", {{13, 'x'}})}, {Code0("c0", {{4, 'c'}})}, {"n0"}});
    OneItemGroups();
    Fill(W().nominalCandidates, {3});
    EXPECT_EQ(FindSubjectGroupInRange(*context, 1, 1, 3), -1);
    EXPECT_EQ(context->groups.count, 2);
    EXPECT_EQ(EndOfGroup(*context, 2), 3);
    EXPECT_EQ(CodeAt(2, 0), 'p');
    EXPECT_EQ(FindNominalCandidate(*context, 3), -1);
}

TEST_F(SubjectFindersTest, TheSubjectBeforeTheVerbPassesACommaInsertion) {
    Items({{"n0", "chat"}, {"v0", "mange"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(FindSubjectGroupBeforeVerb(*context, 2), 1);
    // "le chat , dit-on , mange"
    Items({{"n0", "chat"}, {","}, {"d0"}, {","}, {"v0", "mange"}});
    OneItemGroups();
    Boundaries({1, 5});
    EXPECT_EQ(FindSubjectGroupBeforeVerb(*context, 5), 1);
    EXPECT_EQ(HasSubjectBeforeVerb(*context, 5), 1);
    // An adverb is no subject.
    Items({{"d0"}, {"v0", "mange"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(FindSubjectGroupBeforeVerb(*context, 2), 0);
    EXPECT_EQ(HasSubjectBeforeVerb(*context, 2), 0);
    // A verb in no group.
    context->groups.count = 1;
    EXPECT_EQ(FindSubjectGroupBeforeVerb(*context, 2), 0);
}

TEST_F(SubjectFindersTest, AfterQueTheInvertedSubjectWins) {
    // "le livre que lit Paul": the verb of kind c (code[6]) after "que", the nominal candidate
    // after it a person (subclass a at code[6]).
    Items({{"n0", "livre"},
           {"j0", "que"},
           {Code0("v0", {{6, 'c'}}), "lit"},
           {Code0("n0", {{6, 'a'}}), "Paul"}});
    OneItemGroups();
    Boundaries({1, 4});
    Fill(W().nominalCandidates, {1, 4});
    EXPECT_EQ(FindSubjectGroupBeforeVerb(*context, 3), 4);
    // Without an acceptable inverted subject: none.
    Fill(W().nominalCandidates, {1});
    EXPECT_EQ(FindSubjectGroupBeforeVerb(*context, 3), 0);
    EXPECT_EQ(HasSubjectBeforeVerb(*context, 3), HasSubjectBeforeVerbB(*context, 3));
}

TEST_F(SubjectFindersTest, TheMarkedSubject) {
    struct Case {
        const char *name;
        std::string verb;
        std::string subject;
        int answer;
    };
    const Case cases[] = {
        {"a noun marked S", Code0("v0", {{26, 'n'}}), Code0("n0", {{11, 'S'}}), 2},
        {"a noun without the mark", Code0("v0", {{26, 'n'}}), "n0", 0},
        {"another class", Code0("v0", {{26, 'n'}}), Code0("m0", {{11, 'S'}}), 0},
        {"a mark the verb cannot name", Code0("v0", {{26, 'x'}}), Code0("n0", {{11, 'S'}}), 0},
        {"no verb", Code0("c0", {{26, 'n'}}), Code0("n0", {{11, 'S'}}), 0},
    };
    for (const Case &c : cases) {
        Items({{c.verb}, {c.subject}});
        OneItemGroups();
        Boundaries({1, 2});
        Phrase(1, 1, 2);
        EXPECT_EQ(FindMarkedSubjectGroup(*context, 1, 2), c.answer) << c.name;
    }
}

TEST_F(SubjectFindersTest, APluralKindNeighbour) {
    // A plural-kind nominal (kind 'M' at code[4]) right before the item's phrase.
    Items({{Code0("n0", {{4, 'M'}})}, {"n0"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(FindMarkedNeighbourGroup(*context, 2), 1);
    // One that is a direct object is passed over.
    Fill(W().directObjects, {1});
    EXPECT_EQ(FindMarkedNeighbourGroup(*context, 2), 0);
    // After it, within the clause.
    Items({{"n0"}, {"v0"}, {Code0("n0", {{4, 'M'}})}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(FindMarkedNeighbourGroup(*context, 1), 3);
}

} // namespace
} // namespace fexlat::testing
