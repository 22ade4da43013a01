// The subject tests and the participle attachment of the clause analysis on hand-analysed
// segments.
#include "clause_builder.h"

#include "clauses/subject_tests.h"
#include "clauses/variant_access.h"
#include "syntax/item_features.h"

#include <memory>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace subject_tests_test {

using clauses::AcceptSubject;
using clauses::AttachParticiple;
using clauses::FindSubjectInEarlierClause;
using clauses::InsertTermAt;
using clauses::TakePendingSubject;

} // namespace subject_tests_test

using namespace subject_tests_test;

class SubjectTestsTest : public ClauseTest {
protected:
    std::string Verb(std::int16_t number, std::int16_t person = 4) {
        const unsigned char letter =
            ComputeInflectionCode(*context, clauses::VerbClass(), number, 1, person, 1, 3);
        return Code0("v0", {{3, static_cast<char>(letter)}});
    }
    // "le chat mange ." with the noun a candidate.
    void CatEats() {
        Items({{Code0("n0", {{3, 'a'}}), "chat"}, {Verb(1), "mange"}, {".", "."}});
        OneItemGroups();
        Boundaries({1, 3});
        W().segmentEnd = 3;
        W().currentClause = 1;
        Fill(W().nominalCandidates, {1});
        Fill(W().predicateCandidates, {2});
    }
};

TEST_F(SubjectTestsTest, ANounBeforeItsVerbIsAcceptedAndRecorded) {
    CatEats();
    EXPECT_EQ(AcceptSubject(*context, 1, 2), 1);
    EXPECT_EQ(SetItems(W().subjects), std::vector<int>({1}));
}

TEST_F(SubjectTestsTest, SettledRolesAndASubjectMarkBeforeTheVerbAreRefused) {
    for (const char mark : {'D', 'I', 'P', 'A', 'F', 'S'}) {
        CatEats();
        SetCodeOf(1, 11, mark);
        EXPECT_EQ(AcceptSubject(*context, 1, 2), 0) << mark;
        EXPECT_EQ(W().subjects.count, 0) << mark;
    }
}

TEST_F(SubjectTestsTest, MissingItemsAreRefused) {
    CatEats();
    EXPECT_EQ(AcceptSubject(*context, 0, 2), 0);
    EXPECT_EQ(AcceptSubject(*context, 1, 9), 0);
    EXPECT_EQ(W().subjects.count, 0);
}

TEST_F(SubjectTestsTest, APluralVerbTakesEveryConjunctOfTheCoordination) {
    // "le chat et le chien mangent ."
    Items({{Code0("n0", {{3, 'a'}}), "chat"},
           {Code0("c0", {{4, 'i'}}), "et"},
           {Code0("n0", {{3, 'a'}}), "chien"},
           {Verb(2), "mangent"},
           {".", "."}});
    OneItemGroups();
    Boundaries({1, 5});
    W().segmentEnd = 5;
    W().currentClause = 1;
    Fill(W().nominalCandidates, {1, 3});
    Fill(W().predicateCandidates, {4});
    EXPECT_EQ(AcceptSubject(*context, 1, 4), 1);
    EXPECT_EQ(SetItems(W().subjects), std::vector<int>({1, 3}));
}

TEST_F(SubjectTestsTest, ANounThatCanBeTheObjectOfAVerbBeforeItNeedsACandidateBeforeIt) {
    // "dort chat ferme ." -- "chat" can be the object of "dort": as the first candidate it has
    // no candidate before it and is no subject of "ferme". A question mark at the segment end
    // lets the test pass it.
    struct Case {
        const char *what;
        std::string first;
        std::vector<int> candidates;
        char end;
        int accepted;
    };
    const std::string noun = Code0("n0", {{3, 'a'}});
    const Case cases[] = {
        {"noun, first candidate", noun, {2}, '.', 0},
        {"noun, question", noun, {2}, '?', 1},
    };
    for (const Case &c : cases) {
        Items({{Verb(1), "dort"},
               {c.first, "chat"},
               {Verb(1), "ferme"},
               {std::string(1, c.end), std::string(1, c.end)}});
        OneItemGroups();
        Boundaries({1, 4});
        W().segmentEnd = 4;
        W().currentClause = 1;
        W().nominalCandidates = clauses::PositionSet{};
        for (int e : c.candidates)
            clauses::SetAdd(W().nominalCandidates, static_cast<std::int16_t>(e));
        EXPECT_EQ(AcceptSubject(*context, 2, 3), c.accepted) << c.what;
        EXPECT_EQ(W().subjects.count, c.accepted) << c.what;
    }
}

TEST_F(SubjectTestsTest, TakePendingSubjectWithoutAWaitingRecordChangesNothing) {
    CatEats();
    W().currentClause = 2;
    Boundaries({1, 2, 3});
    // Record 1 has a subject and a predicate: it waits for nothing.
    Record(1, 1, 2, {1}, {2});
    EXPECT_EQ(TakePendingSubject(*context, 2), -1);
    EXPECT_EQ(W().subjects.count, 0);
    EXPECT_EQ(W().clauses[1].predicates.count, 1);
    // No records at all.
    Record(1, 1, 2, {}, {});
    EXPECT_EQ(TakePendingSubject(*context, 2), -1);
    EXPECT_EQ(W().clauses[1].predicates.count, 0);
}

TEST_F(SubjectTestsTest, TakePendingSubjectGivesTheWaitingSubjectAndItsPredicates) {
    // "le chat , qui dort , mange ." reduced: clause 1 "le chat" waits for its predicate.
    Items({{Code0("n0", {{3, 'a'}}), "chat"},
           {",", ","},
           {Verb(1), "dort"},
           {",", ","},
           {Verb(1), "mange"},
           {".", "."}});
    OneItemGroups();
    Boundaries({1, 2, 6});
    W().segmentEnd = 6;
    W().currentClause = 2;
    Fill(W().subjects, {1});
    Fill(W().assignedPredicates, {3, 5});
    Record(1, 1, 2, {1}, {});
    EXPECT_EQ(TakePendingSubject(*context, 5), 1);
    const clauses::RoleList &predicates = W().clauses[1].predicates;
    ASSERT_GE(predicates.count, 1);
    EXPECT_EQ(predicates.items[static_cast<std::size_t>(predicates.count - 1)], 5);
    EXPECT_EQ(predicates.Find(3), -1);
}

TEST_F(SubjectTestsTest, TakePendingSubjectGivesAPluralVerbTheWholeCoordination) {
    // "le chat et le chien , ... , mangent ." -- the waiting clause's subject is coordinated:
    // a plural verb takes its conjuncts as subjects too.
    Items({{Code0("n0", {{3, 'a'}}), "chat"},
           {Code0("c0", {{4, 'i'}}), "et"},
           {Code0("n0", {{3, 'a'}}), "chien"},
           {",", ","},
           {Verb(2), "mangent"},
           {".", "."}});
    OneItemGroups();
    Boundaries({1, 4, 6});
    W().segmentEnd = 6;
    W().currentClause = 2;
    Fill(W().subjects, {1});
    Fill(W().nominalCandidates, {1, 3});
    Fill(W().assignedPredicates, {5});
    Record(1, 1, 4, {1}, {});
    EXPECT_EQ(TakePendingSubject(*context, 5), 1);
    EXPECT_EQ(SetItems(W().subjects), std::vector<int>({1, 3}));
    EXPECT_EQ(W().clauses[1].predicates.Find(5), 0);
}

TEST_F(SubjectTestsTest, FindSubjectInEarlierClauseKeepsTheSetSortedAndTriesTimeLast) {
    // Clause 1: "ce matin le chat ,", clause 2: "mange ." -- "matin" is a time expression
    // before the noun; the noun wins, and the candidate set stays as it was.
    Items({{Code0("n0", {{3, 'a'}, {6, 'q'}}), "matin"},
           {Code0("n0", {{3, 'a'}}), "chat"},
           {",", ","},
           {Verb(1), "mange"},
           {".", "."}});
    OneItemGroups();
    Boundaries({1, 3, 5});
    W().segmentEnd = 5;
    W().currentClause = 2;
    Fill(W().nominalCandidates, {1, 2});
    const std::int16_t found = FindSubjectInEarlierClause(*context, 4);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(SetItems(W().nominalCandidates), std::vector<int>({1, 2}));
    EXPECT_EQ(SetItems(W().subjects), std::vector<int>({2}));
    // With the noun already an object, the time expression is the one left: it is tried after
    // the others, and the set still holds each candidate once, in order.
    W().subjects = clauses::PositionSet{};
    Fill(W().directObjects, {2});
    EXPECT_EQ(FindSubjectInEarlierClause(*context, 4), 1);
    EXPECT_EQ(SetItems(W().nominalCandidates), std::vector<int>({1, 2}));
    EXPECT_EQ(SetItems(W().subjects), std::vector<int>({1}));
}

class AttachParticipleTest : public SubjectTestsTest {
protected:
    // "il a , dit-on , mangé ." -- the auxiliary (group 2) and its participle (group 6) with a
    // comma insertion between them.
    void HasSaidEaten(const std::string &participle = "e0") {
        Items({{Code0("m0", {{5, 'a'}}), "il", "L:0:he"},
               {Code0("\xEF"
                      "0",
                      {{3, '\xAD'}}),
                "a", "V+30:3:have"},
               {",", ",", "L:0:,"},
               {Verb(1), "dit-on", "L:0:one says"},
               {",", ",", "L:0:,"},
               {Code0(participle, {{3, 'a'}}), "mang\x82", "V:2:eat"},
               {".", ".", "L:0:."}});
        OneItemGroups();
        Boundaries({1, 7});
        W().segmentEnd = 7;
        W().currentClause = 1;
        Fill(W().predicateCandidates, {2});
        Fill(W().assignedPredicates, {2});
    }
};

TEST_F(AttachParticipleTest, AParticipleAfterACommaInsertionTakesTheAuxiliarysPlace) {
    HasSaidEaten();
    AttachParticiple(*context, 2, 1, 7);
    EXPECT_EQ(SetItems(W().predicateCandidates), std::vector<int>({6}));
    EXPECT_EQ(SetItems(W().assignedPredicates), std::vector<int>({6}));
    EXPECT_EQ(CodeAt(6, 23), 'E');
    EXPECT_EQ(Words(), "il a , dit-on , mang\x82 .");
}

TEST_F(AttachParticipleTest, NoParticipleWhenTheInsertionIsNotClosedOrTheWordIsNoParticiple) {
    struct Case {
        const char *what;
        int closing;      // item 5's class
        const char *word; // item 6's class
    };
    const Case cases[] = {{"no closing comma", 'd', "e0"},
                          {"a noun after the insertion", ',', "n0"}};
    for (const Case &c : cases) {
        HasSaidEaten(c.word);
        SetCodeOf(5, 0, static_cast<char>(c.closing));
        AttachParticiple(*context, 2, 1, 7);
        EXPECT_EQ(SetItems(W().predicateCandidates), std::vector<int>({2})) << c.what;
        EXPECT_NE(CodeAt(6, 23), 'E') << c.what;
    }
    // Not an auxiliary at all.
    HasSaidEaten();
    SetCodeOf(2, 0, 'v');
    AttachParticiple(*context, 2, 1, 7);
    EXPECT_EQ(SetItems(W().predicateCandidates), std::vector<int>({2}));
}

TEST_F(AttachParticipleTest, AParticipleBeyondTheClauseChangesPlacesWithItsAuxiliary) {
    // The clause ends at the insertion's closing comma: the participle after it comes into the
    // auxiliary's place and the auxiliary into the participle's, both whole.
    HasSaidEaten();
    AttachParticiple(*context, 2, 1, 5);
    EXPECT_EQ(Words(), "il mang\x82 , dit-on , a .");
    EXPECT_EQ(Variants(2), std::to_string(Tables().bounds.verbBase + 1) + ":2:eat");
    EXPECT_EQ(Variants(6), std::to_string(Tables().bounds.verbBase + 31) + ":3:have");
    EXPECT_EQ(static_cast<unsigned char>(CodeAt(6, 0)), 0xEF);
}

TEST_F(SubjectTestsTest, InsertTermAtRefusesBadPositionsAndAFullList) {
    Items({{"n0", "a"}, {"n0", "b"}});
    auto term = std::make_unique<feframework::Term>();
    std::strncpy(term->text.data(), "x", feframework::kWordTextLength);
    EXPECT_EQ(InsertTermAt(*context->lexColl, 0, term.get()), 0);
    EXPECT_EQ(InsertTermAt(*context->lexColl, 4, term.get()), 0);
    EXPECT_EQ(InsertTermAt(*context->lexColl, 1, nullptr), 0);
    ASSERT_EQ(InsertTermAt(*context->lexColl, 2, term.get()), 1);
    term.release();
    EXPECT_EQ(Words(), "a x b");
    // At 250 items nothing more goes in.
    while (Count() < 250) {
        auto filler = std::make_unique<feframework::Term>();
        ASSERT_GE(context->lexColl->Add(filler.get()), 0);
        filler.release();
    }
    auto extra = std::make_unique<feframework::Term>();
    EXPECT_EQ(InsertTermAt(*context->lexColl, 1, extra.get()), 0);
    EXPECT_EQ(Count(), 250);
}

} // namespace
} // namespace fexlat::testing
