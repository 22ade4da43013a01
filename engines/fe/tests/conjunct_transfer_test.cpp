// The groups coordinated with a rendered group take its rendering, on hand-analysed clauses:
// the paired coordinators «ni ... ni» as "neither" ... "nor", the preposition of «de X et de
// Y», the roles and articles of nominal conjuncts, and where the walk stops.
#include "clause_builder.h"

#include "clauses/conjunct_transfer.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using clauses::TransferConjuncts;

const std::string kNi = Code0("k0", {{4, 'i'}, {24, '-'}});
const std::string kEt = Code0("c0", {{4, 'i'}});
const std::string kThe = Code0("t0");
const char *const kNiVariants = "L:0:\xAAnor|L:0:or";

class ConjunctTransferTest : public ClauseTest {
protected:
    void Clause(int last) {
        Boundaries({1, last});
        W().currentClause = 1;
        W().segmentEnd = static_cast<std::int16_t>(last);
    }
};

// «ni le chat ni le chien»: the first «ni» opens the clause's first coordinator group. By the
// negation mark the negation pass gave it: "neither" ... "nor", "either" ... "or"; without a
// mark both renderings stay, the tagged negated one first, and the later «ni» becomes a
// conjunction.
TEST_F(ConjunctTransferTest, PairedCoordinatorsFollowTheFirstOnesMark) {
    struct Case {
        char mark;
        const char *first;
        const char *second;
        char secondClass;
    };
    const Case cases[] = {
        {'N', "32000:0:neither", "32000:0:nor", 'k'},
        {'+', "32000:0:either", "32000:0:or", 'k'},
        {'-', "32000:0:\xAAneither|32000:0:either", "32000:0:\xAAnor|32000:0:or", 'c'},
    };
    for (const Case &c : cases) {
        Items({{Code0("k0", {{4, 'i'}, {24, c.mark}}), "ni", kNiVariants},
               {kThe, "le", "L:0:the"},
               {Code0("n0"), "chat", "N:0:cat"},
               {kNi, "ni", kNiVariants},
               {kThe, "le", "L:0:the"},
               {Code0("n0"), "chien", "N:0:dog"},
               {"."}});
        Groups({{1, 1}, {2, 3}, {4, 4}, {5, 6}, {7, 7}});
        Clause(7);
        EXPECT_EQ(TransferConjuncts(*context, 1, 7), 1) << c.mark;
        EXPECT_EQ(Variants(1), c.first) << c.mark;
        EXPECT_EQ(Variants(4), c.second) << c.mark;
        EXPECT_EQ(CodeAt(4, 0), c.secondClass) << c.mark;
        EXPECT_EQ(CodeAt(4, 24), c.mark == '-' ? '-' : c.mark) << c.mark;
    }
}

// «ni A ni B ni C»: a coordinator after the clause's first one leaves the first one's
// rendering alone and renders only the coordinators after it.
TEST_F(ConjunctTransferTest, ALaterCoordinatorDoesNotRenderTheFirst) {
    Items({{kNi, "ni", kNiVariants},
           {Code0("n0"), "pain", "N:0:bread"},
           {Code0("k0", {{4, 'i'}, {24, 'N'}}), "ni", kNiVariants},
           {Code0("n0"), "vin", "N:0:wine"},
           {kNi, "ni", kNiVariants},
           {Code0("n0"), "eau", "N:0:water"},
           {"."}});
    OneItemGroups();
    Clause(7);
    TransferConjuncts(*context, 3, 7);
    EXPECT_EQ(Variants(1), "32000:0:\xAAnor|32000:0:or") << "the first coordinator is untouched";
    EXPECT_EQ(Variants(3), "32000:0:\xAAnor|32000:0:or") << "not the clause's first coordinator";
    EXPECT_EQ(Variants(5), "32000:0:nor");
    EXPECT_EQ(CodeAt(5, 24), 'N');
}

// «de pommes et de poires»: the same kind of preposition on both sides; the conjunct's
// literal "of" is emptied (it stands two groups after the head's), any other rendering is
// copied, and a preposition once copied is not copied again.
TEST_F(ConjunctTransferTest, TheConjunctsPrepositionFollowsTheHeads) {
    struct Case {
        const char *name;
        char secondKind;
        const char *head;
        const char *second;
        const char *want;
    };
    const Case cases[] = {
        {"of emptied", 'd', "L:0:of", "L:0:of", "32000:0:@"},
        {"same kind copied", 'd', "L:0:from", "L:0:of", "32000:0:from"},
    };
    for (const Case &c : cases) {
        Items({{Code0("p0", {{4, 'd'}}), "de", c.head},
               {Code0("n0"), "pommes", "N:1:apple"},
               {kEt, "et", "L:0:and"},
               {Code0("p0", {{4, c.secondKind}}), "de", c.second},
               {Code0("n0"), "poires", "N:1:pear"},
               {"."}});
        Groups({{1, 2}, {3, 3}, {4, 5}, {6, 6}});
        Clause(6);
        EXPECT_EQ(TransferConjuncts(*context, 2, 6), 3) << c.name;
        EXPECT_EQ(Variants(4), c.want) << c.name;
        EXPECT_EQ(CodeAt(4, 8), '$') << c.name;
        // A second call for the same coordination leaves the copied preposition alone.
        SetCodeOf(1, 4, 'a');
        TransferConjuncts(*context, 2, 6);
        EXPECT_EQ(Variants(4), c.want) << c.name;
    }
}

// «le chat et le chien»: the conjunct takes the head's role and article; one already the
// subject while the head is not ends the walk before it is changed; a conjunct with code[8]
// 'n' keeps the article it has.
TEST_F(ConjunctTransferTest, NominalConjunctsTakeTheHeadsRoleAndArticle) {
    const auto build = [&](const std::string &second) {
        Items({{kThe, "le", "L:0:the"},
               {Code0("n0", {{11, 'D'}}), "chat", "N:0:cat"},
               {kEt, "et", "L:0:and"},
               {kThe, "un", "L:0:a"},
               {second, "chien", "N:0:dog"},
               {"."}});
        Groups({{1, 2}, {3, 3}, {4, 5}, {6, 6}});
        Clause(6);
        Fill(W().directObjects, {2});
    };
    build(Code0("n0"));
    EXPECT_EQ(TransferConjuncts(*context, 2, 6), 3);
    EXPECT_EQ(CodeAt(5, 11), 'D');
    EXPECT_GE(clauses::SetFind(W().directObjects, 5), 0);
    EXPECT_EQ(Variants(4), "32000:0:the") << "the head's article for the conjunct";

    build(Code0("n0", {{8, 'n'}}));
    TransferConjuncts(*context, 2, 6);
    EXPECT_EQ(Variants(4), "32000:0:a") << "code[8] 'n' keeps its article";

    build(Code0("n0"));
    Fill(W().subjects, {5});
    EXPECT_EQ(TransferConjuncts(*context, 2, 6), 1) << "a subject is no conjunct of an object";
    EXPECT_EQ(CodeAt(5, 11), ' ');
    EXPECT_LT(clauses::SetFind(W().directObjects, 5), 0);
    EXPECT_EQ(Variants(4), "32000:0:a");
}

// «mange et boit»: a verb conjunct that is already unambiguous gets no verb group from the
// conjunct transfer; a group without conjuncts, or a head outside the table, gives its own
// group back.
TEST_F(ConjunctTransferTest, UnambiguousVerbsAndLoneGroupsAreLeftAlone) {
    Items({{Code0("m0", {{11, 'S'}}), "il", "L:0:he"},
           {Code0("v0"), "mange", "V:0:eat"},
           {kEt, "et", "L:0:and"},
           {Code0("v0"), "boit", "V:0:drink"},
           {"."}});
    OneItemGroups();
    Clause(5);
    const std::string before = Variants(4);
    TransferConjuncts(*context, 2, 5);
    EXPECT_EQ(Variants(4), before);
    EXPECT_EQ(TransferConjuncts(*context, 1, 5), 1);
    EXPECT_EQ(TransferConjuncts(*context, 0, 5), 0);
    EXPECT_EQ(TransferConjuncts(*context, 40, 5), 0);
}

} // namespace
} // namespace fexlat::testing
