// Time expressions, negation particles, the reflexive pronoun of a verb and the recoders on
// hand-analysed segments.
#include "clause_builder.h"

#include "syntax/time_negation.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

class TimeNegationTest : public ClauseTest {};

// Every group ends in a noun and the question is asked of that last item; the items before it can
// change the answer.
TEST_F(TimeNegationTest, TimeExpressionsByTheirGroup) {
    struct Case {
        const char *name;
        std::vector<std::string> group; // the time noun last
        int answer;
    };
    // The q at code[6] makes the noun a time noun, and code[5] holds its kind. Without the q, the
    // plain "n0" answers 0.
    const std::string time = Code0("n0", {{6, 'q'}});
    const auto kind = [](char k) { return Code0("n0", {{5, k}, {6, 'q'}}); };
    const std::string articleA = Code0("t0", {{4, 'a'}});
    const std::string article = Code0("t0", {{4, 'd'}});
    // The same kind changes its answer with its company. Kind g is a time expression after an
    // article of kind d but not after one of kind a, while kind x is one even after kind a. Kind 0
    // fails after an article of kind a, and passes in the two groups where a participle or an
    // adjective of subclass f stands between the article and the noun.
    const Case cases[] = {
        {"a lone time noun", {time}, 1},
        {"with an s item of subclass e", {Code0("s0", {{6, 'e'}}), time}, 0},
        {"not a time noun", {"n0"}, 0},
        {"kind 0 after an article of kind a", {articleA, kind('0')}, 0},
        {"kind i after an article, no s item", {article, kind('i')}, 0},
        {"kind i with an s item", {"s0", kind('i')}, 1},
        {"kind 0xED with an s item of kind z", {Code0("s0", {{4, 'z'}}), kind('\xED')}, 1},
        {"kind 0xED with another s item", {"s0", kind('\xED')}, 0},
        {"kind g after an article", {article, kind('g')}, 1},
        {"kind g after an article of kind a", {articleA, kind('g')}, 0},
        {"another kind after an article", {articleA, kind('x')}, 1},
        {"with a participle", {article, "e0", kind('0')}, 1},
        {"with an adjective of subclass f", {article, Code0("a0", {{6, 'f'}}), kind('0')}, 1},
    };
    for (const Case &c : cases) {
        std::vector<ItemLine> lines;
        for (const std::string &code : c.group)
            lines.push_back({code});
        // Group lengths differ from case to case, so the list is emptied and the Terms are added
        // one at a time.
        Items({});
        for (const ItemLine &line : lines) {
            auto term = std::make_unique<feframework::Term>();
            // Some rows give a code as short as "n0". Code0 brings it to full length first, since
            // the copy reads thirty characters.
            std::memcpy(term->codes.data(), Code0(line.code).data(), 30);
            std::strcpy(term->text.data(), "mot");
            ASSERT_GE(context->lexColl->Add(term.get()), 0);
            // The list owns the Term once Add has succeeded. Releasing it after the check means
            // that a failed Add still frees it, and keeping it would free it twice.
            term.release();
        }
        // One group spans all the items, from 1 to the noun.
        Groups({{1, static_cast<int>(c.group.size())}});
        EXPECT_EQ(IsTimeExpression(*context, static_cast<std::int16_t>(c.group.size())), c.answer)
            << c.name;
    }
}

TEST_F(TimeNegationTest, TimeExpressionsOutsideAGroupAndAdverbs) {
    // Items 1 and 2 belong to no group, and the q at code[6] alone decides between them. Items 4
    // and 5 have the same code "d0"; the translation "moment" is what makes item 4 a time
    // expression.
    Items({{Code0("n0", {{6, 'q'}})}, {"n0"}, {"dn"}, {"d0", "mot", "N:1:moment"}, {"d0"}});
    Groups({{3, 3}, {4, 4}, {5, 5}});
    EXPECT_EQ(IsTimeExpression(*context, 1), 1);
    EXPECT_EQ(IsTimeExpression(*context, 2), 0);
    EXPECT_EQ(IsTimeExpression(*context, 3), 1);
    EXPECT_EQ(IsTimeExpression(*context, 4), 1);
    EXPECT_EQ(IsTimeExpression(*context, 5), 0);
}

// The particle is a d item with a at code[4] and a hyphen at code[24]. Item 4 has the hyphen but b
// at code[4], so the range 3 to 4 finds nothing. With one item to a group, item and group numbers
// are the same here.
TEST_F(TimeNegationTest, TheNegationParticleOfARangeOfGroups) {
    const std::string particle = Code0("d0", {{4, 'a'}, {24, '-'}});
    Items({{"v0"}, {particle}, {"n0"}, {Code0("d0", {{4, 'b'}, {24, '-'}})}});
    OneItemGroups();
    EXPECT_EQ(HasNegationParticle(*context, 1, 3), 1);
    EXPECT_EQ(FindNegationParticle(*context, 1, 3), 2);
    EXPECT_EQ(FindNegationParticle(*context, 3, 4), -1);
    // a after b.
    EXPECT_EQ(HasNegationParticle(*context, 3, 1), 0);
    EXPECT_EQ(FindNegationParticle(*context, 3, 1), -1);
}

TEST_F(TimeNegationTest, ANegatedVerbAfterTheCandidateDecidesByCoordination) {
    // The reference verb, the particle, a negated verb: hyphen-inverted (code[17] '-'), the
    // negated verb cannot be coordinated with the plain reference verb.
    Items({{"v0"}, {Code0("d0", {{4, 'a'}, {24, '-'}})}, {Code0("v0", {{17, '-'}, {27, 'n'}})}});
    OneItemGroups();
    EXPECT_EQ(FindNegationOrQueItem(*context, 1, 3, 1), -1);
    // Two finite verbs that agree coordinate.
    SetCodeOf(3, 17, ' ');
    EXPECT_EQ(FindNegationOrQueItem(*context, 1, 3, 1), 2);
    // Without the negated verb the candidate stands.
    EXPECT_EQ(FindNegationOrQueItem(*context, 1, 2, 1), 2);
    // A que-word after the reference group, whose last item is marked x at code[2].
    Items({{Code0("v0", {{2, 'x'}})}, {Code0("j0", {{4, 'e'}})}});
    // Items has replaced the list, so the groups must be laid out again before the next call.
    OneItemGroups();
    EXPECT_EQ(FindNegationOrQueItem(*context, 1, 2, 1), -1);
}

TEST_F(TimeNegationTest, ReflexivePronounsOfAVerb) {
    struct Case {
        const char *name;
        std::string pronoun;
        std::string verb;
        int answer;
    };
    const std::string k = Code0("m0", {{4, 'k'}});
    // The first row has a verb that passes in the second row, so its 0 is due to the pronoun. The
    // verb's class stands at code[14] and its auxiliary at code[25]: class h needs the auxiliary
    // s, and class r fails when code[17] holds the link mark, while class w passes with it. "\xEE"
    // and "0" are separate literals because a hex escape would take the 0 as another digit.
    const Case cases[] = {
        {"not of kind k", "m0", Code0("v0", {{14, 'l'}}), 0},
        {"verb class l", k, Code0("v0", {{14, 'l'}}), 1},
        {"class h with auxiliary s", k, Code0("v0", {{14, 'h'}, {25, 's'}}), 1},
        {"class h alone", k, Code0("v0", {{14, 'h'}}), 0},
        {"auxiliary p", k, Code0("v0", {{25, 'p'}}), 1},
        {"class r", k, Code0("v0", {{7, '0'}, {14, 'r'}}), 1},
        {"class r, linked, auxiliary s", k, Code0("v0", {{14, 'r'}, {17, '!'}, {25, 's'}}), 0},
        {"class w, linked", k, Code0("v0", {{14, 'w'}, {17, '!'}}), 1},
        {"0xE2 and a at code[8]", k, Code0("v\xE2", {{8, 'a'}}), 1},
        {"passive auxiliary of class n", k,
         Code0("\xEE"
               "0",
               {{26, 'n'}}),
         1},
        {"plain verb", k, "v0", 0},
    };
    for (const Case &c : cases) {
        Items({{c.pronoun}, {c.verb}});
        OneItemGroups();
        Boundaries({1, 2});
        EXPECT_EQ(IsReflexivePronounForVerb(*context, 1, 2), c.answer) << c.name;
    }
}

TEST_F(TimeNegationTest, AQueItemBecomesARelativePronounOfItsAntecedent) {
    Items({{Code0("n0", {{3, 'd'}, {8, 'p'}, {12, '2'}})}, {Code0("j0", {{4, 'e'}})}});
    OneItemGroups();
    // The 9 is there to be overwritten: the 2 checked at the end must come from the noun's
    // code[12].
    SetCodeOf(2, 12, '9');
    // An antecedent of 0 means that there is none, and the item gets the general codes without
    // agreement.
    RecodeQueAsSubordinator(*context, 0, 2);
    EXPECT_EQ(std::string(TermAt(2).codes.data(), 10), "oQ0zQbk000");
    // A feminine plural noun: the pronoun letter s, its person mark and its 2 at code[12].
    RecodeQueAsSubordinator(*context, 1, 2);
    EXPECT_EQ(CodeAt(2, 3), 's');
    EXPECT_EQ(CodeAt(2, 8), 'p');
    EXPECT_EQ(CodeAt(2, 12), '2');
}

TEST_F(TimeNegationTest, RecodingAsAPrepositionOrAQueAdverb) {
    Items({{Code0("c0", {{4, 'c'}, {10, 'x'}})}, {Code0("p0", {{4, 'd'}})}, {"n0"}});
    OneItemGroups();
    RecodeAsPreposition(*context, 1, 'a', nullptr);
    // The reading a lands in code[5]. The x at code[10] survives, so the recoding stops short of
    // it.
    EXPECT_EQ(std::string(TermAt(1).codes.data(), 11), "p00cta0000x");
    // A preposition keeps its reading and nothing else changes.
    const std::string before(TermAt(2).codes.data(), 30);
    RecodeAsPreposition(*context, 2, '0', nullptr);
    EXPECT_EQ(std::string(TermAt(2).codes.data(), 30), before);
    RecodeAsPreposition(*context, 3, 'd', "of");
    EXPECT_EQ(std::string(TermAt(3).codes.data(), 10), "p0000d0000");
    // A translation passed in becomes the single part of a single variant, with paradigm 32000 and
    // form 0.
    EXPECT_EQ(Variants(3), "32000:0:of");
    Items({{Code0("n0", {{2, 'x'}, {4, 'y'}, {6, 'z'}, {7, 'w'}})}});
    RecodeAsAdverbQ(*context, 1);
    // The letters x, y, z and w show what is kept: codes 2, 4, 6 and 7 stay, while 0, 1, 3 and 5
    // are set to d, Q, c and b.
    EXPECT_EQ(std::string(TermAt(1).codes.data(), 8), "dQxcybzw");
}

} // namespace
} // namespace fexlat::testing
