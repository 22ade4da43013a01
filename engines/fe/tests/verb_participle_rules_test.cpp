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

} // namespace verb_participle_rules_test
} // namespace
} // namespace fexlat::testing
