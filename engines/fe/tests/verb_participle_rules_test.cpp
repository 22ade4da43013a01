// The participle attached to its auxiliary on small word lists: what the two items keep and
// what happens when the group has no auxiliary.
#include "presyntax/verb_group_rules.h"

#include "presyntax/verb_groups.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {
namespace {

namespace verb_participle_rules_test {

Word Subject() {
    return {"il", Codes("m0", "3 a"), "he#"};
}
// "avait": the auxiliary avoir in the imperfect, third person singular.
Word HaveAuxiliary() {
    return {"avait",
            Codes("\xEF"
                  "0",
                  "f"),
            "ha#"};
}
Word Participle() {
    return {"mang\x82", Codes("e0", "a"), "eat#"};
}
Word Period() {
    return {".", Codes(". "), ".#", 'Z'};
}

class VerbParticipleRules : public PreSyntaxTest {
protected:
    VerbGroupState &State() { return context->presyntax.verbGroup; }
};

TEST_F(VerbParticipleRules, ThePastParticipleFollowsItsAuxiliary) {
    Words({Subject(), HaveAuxiliary(), Participle(), Period()});
    State().haveAuxItem = 2;
    State().participleItem = 3;
    std::int16_t cursor = 4;
    AttachParticipleAfterAux(*context, cursor);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(CodeAt(2, 27), 'e');  // the auxiliary is marked as having its participle
    EXPECT_EQ(CodeAt(3, 5), 'a');   // the participle's gender and number move on
    EXPECT_EQ(State().headVerb, 2); // the auxiliary heads the group
    EXPECT_EQ(State().previousParticiple, 3);
    EXPECT_EQ(cursor, 4);
}

TEST_F(VerbParticipleRules, WithoutAnAuxiliaryNothingChanges) {
    Words({Subject(), Participle(), Period()});
    State().participleItem = 2;
    const std::string before(Item(2).codes.data(), 30);
    std::int16_t cursor = 3;
    AttachParticipleAfterAux(*context, cursor);
    EXPECT_EQ(std::string(Item(2).codes.data(), 30), before);
    EXPECT_EQ(State().headVerb, 0);
    EXPECT_EQ(State().previousParticiple, 0);
    EXPECT_EQ(cursor, 3);
}

// "est": the auxiliary être in the present, third person singular.
Word BeAuxiliary() {
    return {"est",
            Codes("\xEE"
                  "0",
                  "h"),
            "be#"};
}

TEST_F(VerbParticipleRules, AnAdjectiveAfterBeIsAttachedAsPredicate) {
    Words({Subject(), BeAuxiliary(), {"heureux", Codes("a0", "7"), "happy#"}, Period()});
    State().beAuxItem = 2;
    State().predicateAdjective = 3;
    std::int16_t cursor = 4;
    AttachPredicateAdjective(*context, cursor);
    EXPECT_EQ(CodeAt(2, 27), 'a'); // the auxiliary is marked as having its adjective
    EXPECT_EQ(CodeAt(3, 6), 'b');
    EXPECT_EQ(CodeAt(3, 5), '7'); // the adjective's own code moves aside
    EXPECT_EQ(CodeAt(3, 4), 'h'); // and it takes the tense of the auxiliary
    EXPECT_EQ(State().previousAdjective, 3);
    EXPECT_EQ(State().verbItem, 2);
}

// «fatigué»: a participle (place 3) that is also an adjective (place 17); place 12 'b' marks a
// verb conjugated with être.
Word TiredParticiple(bool withEtre) {
    std::string features = "a       ";
    features += withEtre ? 'b' : ' ';
    features.resize(14, ' ');
    features += "a";
    return {"fatigu\x82", Codes("xl", features), "tired#"};
}

TEST_F(VerbParticipleRules, AfterBeAnAgreeingAdjectiveIsAPredicateUnlessTheVerbTakesEtre) {
    for (const bool withEtre : {false, true}) {
        Words({Subject(), BeAuxiliary(), TiredParticiple(withEtre), Period()});
        State() = VerbGroupState{};
        State().beAuxItem = 2;
        State().participleItem = 3;
        std::int16_t cursor = 4;
        const std::int16_t attached = AttachAuxiliaryParticiple(*context, cursor);
        EXPECT_EQ(attached, withEtre ? 1 : 0) << withEtre;
        EXPECT_EQ(CodeAt(2, 27), withEtre ? 'e' : 'a') << withEtre;
        EXPECT_EQ(State().predicateAdjective, withEtre ? 0 : 3) << withEtre;
        // The adjective keeps its a reading; the participle of a present auxiliary carries
        // the tense itself (class 'v').
        EXPECT_EQ(CodeAt(3, 1), withEtre ? 'v' : 'a') << withEtre;
    }
}

TEST_F(VerbParticipleRules, AnAdjectiveBeforeItsNounIsNoPredicate) {
    Words({Subject(), BeAuxiliary(), {"grand", Codes("a0", "a"), "big#"}, Noun(), Period()});
    State().beAuxItem = 2;
    State().predicateAdjective = 3;
    std::int16_t cursor = 4;
    AttachPredicateAdjective(*context, cursor);
    EXPECT_EQ(CodeAt(2, 27), ' ');
    EXPECT_EQ(CodeAt(3, 6), ' ');
    EXPECT_EQ(State().previousAdjective, 0);
}

TEST_F(VerbParticipleRules, AParticipleAfterACommaMayBelongToAnEarlierClause) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        std::int16_t aux;
        std::int16_t participle;
        bool previous;
        std::int16_t expected;
    };
    const Case cases[] = {
        {"nothing attached before", {HaveAuxiliary(), Comma(), Participle()}, 1, 3, false, 1},
        {"comma after an auxiliary",
         {HaveAuxiliary(), Comma(), Subject(), HaveAuxiliary(), Comma(), Participle()},
         4,
         6,
         true,
         0},
        {"comma after a word",
         {Noun(), Comma(), Subject(), HaveAuxiliary(), Comma(), Participle()},
         4,
         6,
         true,
         1},
        {"no comma before the participle", {HaveAuxiliary(), Participle()}, 1, 2, true, 1},
    };
    for (const Case &c : cases) {
        Words(c.words);
        State() = VerbGroupState{};
        State().previousParticiple = c.previous ? 1 : 0;
        EXPECT_EQ(CanAttachAfterComma(*context, c.aux, c.participle), c.expected) << c.name;
    }
}

} // namespace verb_participle_rules_test
} // namespace
} // namespace fexlat::testing
