// The impersonal and cleft constructions on hand-analysed clauses: which English subject each
// construction gives.
#include "clause_builder.h"

#include "synthesis/impersonal_constructions.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

namespace impersonal_constructions_test {

// The formal subject «il» with its impersonal rendering "it" marked 0xF0.
const ItemLine kIl{"m0", "il", "L:0:he|L:0:\xF0it"};

} // namespace impersonal_constructions_test

using impersonal_constructions_test::kIl;

class ImpersonalConstructionsTest : public ClauseTest {};

TEST_F(ImpersonalConstructionsTest, NecessaryWithAnInfinitive) {
    // «il faut manger»: class 'l' and an infinitive: "it is necessary to eat".
    Items({kIl, {Code0("v0", {{14, 'l'}}), "faut", "V0:1:need"}, {"b0", "manger", "V3:1:"}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(RenderImpersonal(*context, 1, 2, 3), 1);
    EXPECT_EQ(Variants(1), "32000:0:it");
    EXPECT_EQ(Variants(2), "101:1:need|170:1:-;32000:0:necessary");
    EXPECT_EQ(W().impersonalMode, 1);
}

TEST_F(ImpersonalConstructionsTest, ThereWithAnAdverbOfKindY) {
    // «il a y des chats» as the rules see «il y a»: a verb of class 0xEF, the adverb «y» after
    // it and a plural noun: "there are cats".
    Items({kIl,
           {"\xEF"
            "0",
            "a", "V29:2:ha"},
           {Code0("d0", {{4, 'y'}}), "y", "L:0:there"},
           {Code0("n0", {{3, 'c'}}), "chats", "N0:2:cat"},
           {".", "."}});
    OneItemGroups();
    Boundaries({1, 5});
    Fill(W().nominalCandidates, {4});
    EXPECT_EQ(RenderImpersonal(*context, 1, 2, 4), 1);
    EXPECT_EQ(Variants(1), "32000:0:there");
    EXPECT_EQ(CodeAt(1, 12), '2');
    EXPECT_EQ(Variants(3), "32000:0:@");
    EXPECT_EQ(CodeAt(3, 23), '+');
    EXPECT_EQ(Variants(2), "130:2:ha|170:1:-");
    EXPECT_EQ(W().impersonalMode, 1);
}

// The construction classes that keep the formal subject's "it" (0xF0) and set the flag, each
// with the complement it asks for, and without it: then nothing changes and the flag stays 0.
TEST_F(ImpersonalConstructionsTest, ClassesThatKeepTheFormalIt) {
    enum Complement { kNone, kQue, kInfinitive };
    struct Case {
        char cls;  // index 14 of the verb
        char at25; // index 25 of the verb
        Complement complement;
        bool impersonal;
    };
    const Case cases[] = {
        {'4', ' ', kNone, true}, // «il pleut» "it rains"
        {'w', ' ', kQue, true},   {'w', ' ', kNone, false}, {'x', ' ', kInfinitive, true},
        {'x', ' ', kNone, false}, {'j', 's', kNone, true},  {'j', ' ', kNone, false},
        {'v', 's', kQue, true},   {'v', ' ', kQue, false},
    };
    for (const Case &c : cases) {
        std::vector<ItemLine> lines = {
            kIl, {Code0("v0", {{14, c.cls}, {25, c.at25}}), "pleut", "V0:2:rain"}};
        if (c.complement == kQue)
            lines.push_back({Code0("j0", {{4, 'e'}}), "que", "L:0:that"});
        else if (c.complement == kInfinitive)
            lines.push_back({"b0", "manger", "V3:1:"});
        Items(lines);
        OneItemGroups();
        Boundaries({1, static_cast<int>(lines.size())});
        const std::int16_t k = c.complement == kNone ? std::int16_t{0} : std::int16_t{3};
        EXPECT_EQ(RenderImpersonal(*context, 1, 2, k), 1) << c.cls;
        EXPECT_EQ(Variants(1), c.impersonal ? "32000:0:it" : "32000:0:he|32000:0:\xF0it")
            << c.cls << " " << c.complement;
        EXPECT_EQ(W().impersonalMode, c.impersonal ? 1 : 0) << c.cls << " " << c.complement;
    }
}

// Class 'h' without a complement: "it is a question", the verb's new variant of be.
TEST_F(ImpersonalConstructionsTest, ClassHIsAQuestion) {
    Items({kIl, {Code0("v0", {{14, 'h'}}), "agit", "V0:2:act"}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(RenderImpersonal(*context, 1, 2, 0), 1);
    EXPECT_EQ(Variants(1), "32000:0:it");
    EXPECT_EQ(Variants(2), "101:2:act|170:1:-;32000:0:a question");
    EXPECT_EQ(W().impersonalMode, 1);
}

TEST_F(ImpersonalConstructionsTest, AuxiliaryClass2WithAQueComplement) {
    Items({kIl, {Code0("v0", {{25, 'p'}}), "est", "V69:2:"}, {Code0("j0", {{4, 'e'}}), "que"}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(RenderImpersonal(*context, 1, 2, 3), 1);
    EXPECT_EQ(Variants(1), "32000:0:it");
    EXPECT_EQ(W().impersonalMode, 1);
}

TEST_F(ImpersonalConstructionsTest, AsAResult) {
    // «il en résulte que»: "en" before the verb, class '1', a que complement.
    Items({kIl,
           {Code0("m0", {{7, 'd'}}), "en", "L:0:of it"},
           {Code0("v0", {{14, '1'}}), "résulte", "V0:2:result"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:that"}});
    OneItemGroups();
    Boundaries({1, 4});
    Fill(W().subjects, {1});
    Phrase(3, 2, 3);
    EXPECT_EQ(RenderImpersonal(*context, 1, 3, 4), -1);
    EXPECT_EQ(Variants(1), "32000:0:as");
    EXPECT_EQ(Variants(3), "32000:0:a result");
    EXPECT_EQ(Variants(4), "32000:0:@");
    EXPECT_TRUE(SetItems(W().subjects).empty());
}

TEST_F(ImpersonalConstructionsTest, RenderImpersonalItFallsBackToIt) {
    // No construction for the verb: the subject becomes "it" all the same.
    Items({{"m0", "il", "L:0:he"}, {"v0", "semble", "V0:2:seem"}, {".", "."}});
    OneItemGroups();
    Boundaries({1, 3});
    RenderImpersonalIt(*context, 1, 2);
    EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.adjBase + 22) + ":1:it");
    EXPECT_EQ(W().impersonalMode, 1);
}

TEST_F(ImpersonalConstructionsTest, CleftItThat) {
    // «c'est un chat ici que ...»: "it is the cat here that".
    Items({{"m0", "c'", "L:0:this"},
           {"v0", "est", "V69:2:"},
           {"t0", "un", "L:0:a"},
           {"n0", "chat", "N0:1:cat"},
           {"d0", "ici", "L:0:here"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:which"}});
    Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 6}});
    Boundaries({1, 6});
    EXPECT_EQ(RenderItThat(*context, 1, 4, 6), 1);
    EXPECT_EQ(Variants(1), std::to_string(Tables().bounds.adjBase + 22) + ":1:it");
    EXPECT_EQ(CodeAt(1, 12), '1');
    EXPECT_EQ(Variants(3), "32000:0:the");
    EXPECT_EQ(Variants(6), "32000:0:that");
    // The que item right after the group keeps its rendering.
    Items({{"m0", "c'", "L:0:this"},
           {"t0", "un", "L:0:a"},
           {"n0", "chat", "N0:1:cat"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:which"}});
    Groups({{1, 1}, {2, 3}, {4, 4}});
    Boundaries({1, 4});
    RenderItThat(*context, -1, 3, 4);
    EXPECT_EQ(Variants(4), "32000:0:which");
    EXPECT_EQ(Variants(2), "32000:0:the");
    // A group with a pronoun before its determiner keeps the determiner.
    Items({{"m0", "c'", "L:0:this"},
           {"m0", "lui", "L:0:him"},
           {"t0", "un", "L:0:a"},
           {"d0", "ici", "L:0:here"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:which"}});
    Groups({{1, 1}, {2, 3}, {4, 4}, {5, 5}});
    Boundaries({1, 5});
    RenderItThat(*context, 1, 3, 5);
    EXPECT_EQ(Variants(3), "32000:0:a");
    // Around an adverb: the que item becomes "that"; no subject given, none changes.
    Items({{"m0", "c'", "L:0:this"},
           {"t0", "un", "L:0:a"},
           {"m0", "lui", "L:0:him"},
           {Code0("j0", {{4, 'e'}}), "que", "L:0:which"}});
    Groups({{1, 1}, {2, 3}, {4, 4}});
    Boundaries({1, 4});
    RenderItForThat(*context, -1, 3, 4);
    EXPECT_EQ(Variants(4), "32000:0:that");
    EXPECT_EQ(Variants(1), "32000:0:this");
}

} // namespace
} // namespace fexlat::testing
