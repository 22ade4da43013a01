// The clause transfer's passes after the negation scope on hand-analysed clauses: the verb's
// English negation ("does not go") and "by" for a passive agent, the relative pronoun of a
// participle, the negation mark of a compound verb group, and the phrase ends of verbs (sample
// inflection table: verb base 100, 146 go).
#include "clause_builder.h"

#include "clauses/clause_transfer.h"
#include "clauses/clause_workspace.h"
#include "clauses/participles.h"
#include "clauses/transfer_passes.h"
#include "clauses/verb_phrase_extents.h"
#include "synthesis/verb_group_negation.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using namespace clauses;

class ClauseTransferPassesTest : public ClauseTest {
protected:
    // One clause over all items, one group an item, the given subject and predicate (-1 none).
    void OneClause(const std::vector<ItemLine> &items, int subject, int predicate) {
        Items(items);
        OneItemGroups();
        const int last = Count();
        Boundaries({1, last});
        Record(1, 1, last, {}, {});
        W().currentClause = 1;
        W().currentSubject = static_cast<std::int16_t>(subject);
        W().currentPredicate = static_cast<std::int16_t>(predicate);
        W().segmentEnd = static_cast<std::int16_t>(last);
        if (subject > 0)
            Fill(W().subjects, {subject});
        if (predicate > 0) {
            Fill(W().predicateCandidates, {predicate});
            Fill(W().assignedPredicates, {predicate});
        }
    }
    void Transfer() { TransferClause(*context, 1, static_cast<std::int16_t>(Count())); }
};

const std::string kSubject = Code0("m0", {{3, 'c'}, {5, 'a'}});

TEST_F(ClauseTransferPassesTest, AVerbMarkedNegatedGetsNotWithDoSupport) {
    // "Il ne va pas ." after the verb-group network: the particles are gone and the verb carries
    // 'n' at code[27]; the transfer writes "does not go" and keeps the mark. A mark still to
    // place ('N') goes onto a verb of code[2] 'x'; on another it waits for a scope group, and
    // without one the verb is rendered without negation.
    struct Case {
        const char *name;
        char mark;
        char kind;
        const char *verb;
        char markAfter;
    };
    const Case cases[] = {
        {"placed mark", 'n', '0', "32000:0:does not;32000:0:go", 'n'},
        {"mark still to place", 'N', 'x', "32000:0:does not;32000:0:go", 'n'},
        {"mark without a place", 'N', '0', "146:2:", 'N'},
        {"no mark", ' ', '0', "146:2:", ' '},
    };
    for (const Case &c : cases) {
        OneClause({{kSubject, "il", "L:0:he"},
                   {Code0("v0", {{2, c.kind}, {27, c.mark}}), "va", "V45:2:"},
                   {".", ".", "L:0:."}},
                  1, 2);
        Transfer();
        EXPECT_EQ(Variants(2), c.verb) << c.name;
        EXPECT_EQ(CodeAt(2, 27), c.markAfter) << c.name;
        EXPECT_EQ(Variants(1), "32000:0:he") << c.name;
    }
}

TEST_F(ClauseTransferPassesTest, ANegatedVerbGroupStaysWithinItsBounds) {
    // A literal of 85 characters has no room for "not": no word of it is lost. A variant of ten
    // parts gets no eleventh.
    const std::string longText = "is going " + std::string(76, 'x');
    const std::string tenParts = "L:0:is;L:0:a;L:0:b;L:0:c;L:0:d;L:0:e;L:0:f;L:0:g;L:0:h;L:0:i";
    for (const std::string &variants : {"L:0:" + longText, tenParts}) {
        OneClause({{kSubject, "il", "L:0:he"},
                   {Code0("v0", {{27, 'n'}}), "va", variants},
                   {".", ".", "L:0:."}},
                  1, 2);
        Transfer();
        const feframework::Term &verb = TermAt(2);
        for (std::int16_t i = 0; i < verb.GetCount(); ++i) {
            const feframework::TranslationVariant &v = *verb.Variant(i);
            EXPECT_LE(v.Count(), 10) << variants;
            std::string all;
            for (std::int16_t j = 0; j < v.Count(); ++j)
                all += std::string(v.Part(j)->text) + " ";
            EXPECT_NE(all.find(variants == tenParts ? "i " : longText.substr(9)), std::string::npos)
                << all;
        }
    }
}

TEST_F(ClauseTransferPassesTest, AClauseWithoutVerbGetsNoNegation) {
    // A negated mark on a noun, and a clause whose predicate is -1: no "not" anywhere.
    OneClause({{Code0("n0", {{27, 'n'}}), "chat", "N:1:"}, {".", ".", "L:0:."}}, -1, -1);
    Transfer();
    EXPECT_EQ(Variants(1), std::to_string(ParadigmOf("N")) + ":1:");
}

TEST_F(ClauseTransferPassesTest, ThePassiveAgentTakesBy) {
    // "La pomme est mangée par le chat .": the participle of auxiliary class 2 (code[25] 'p')
    // and its prepositional complement, whose preposition becomes "by".
    OneClause({{Code0("n0", {{3, 'b'}, {11, 'S'}}), "pomme", "N:1:"},
               {Code0("e0", {{25, 'p'}}), "mangée", "V3:4:"},
               {Code0("p0", {{4, 'e'}}), "par", "L:0:through"},
               {Code0("n0", {{3, 'a'}}), "chat", "N:1:"},
               {".", ".", "L:0:."}},
              1, 2);
    Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
    Phrase(2, 2, 4);
    Transfer();
    EXPECT_EQ(Variants(3), "32000:0:by");
    EXPECT_EQ(CodeAt(4, 11), 'A');
}

TEST_F(ClauseTransferPassesTest, EnsembleBeforeANounComplementIsAllOrWhole) {
    // «l'ensemble des enfants» "all the children", «l'ensemble du pays» "the whole country"
    // (adjective base 70): the preposition goes either way.
    struct Case {
        const char *name;
        char number;
        const char *ensemble;
    };
    const Case cases[] = {{"plural", 'c', "32000:0:all"}, {"singular", 'a', "71:1:whole"}};
    for (const Case &c : cases) {
        OneClause({{Code0("t0", {{3, 'a'}}), "l'", "L:0:the"},
                   {Code0("n0", {{3, 'a'}}), "ensemble", "N:1:"},
                   {Code0("p0", {{4, 'd'}}), "de", "L:0:of"},
                   {Code0("t0", {{3, c.number}, {4, 'a'}}), "les", "L:0:the"},
                   {Code0("n0", {{3, c.number}}), "enfants", "N:1:"},
                   {".", ".", "L:0:."}},
                  -1, -1);
        Groups({{1, 2}, {3, 5}, {6, 6}});
        TransferReadingsAndVerbGroups(*context, 1, 6);
        EXPECT_EQ(Variants(2), std::string(c.ensemble)) << c.name;
        EXPECT_EQ(Variants(3), "32000:0:@") << c.name;
    }
}

TEST_F(ClauseTransferPassesTest, CoordinatedAgentsTakeByByTheirKind) {
    // "... mangée par X et par Y": both heads are agents; the first preposition becomes "by",
    // the second when its head is of the kind the agents share; a person after a thing shares
    // none, and its "par" is then rendered by the preposition choice of its noun, which gives a
    // person's agent "by" too.
    struct Case {
        const char *name;
        char first;  // code[6] of the first noun: 'a' a person, ' ' a thing
        char second; // the same for the second
        const char *secondPreposition;
    };
    const Case cases[] = {
        {"two persons", 'a', 'a', "32000:0:by"},
        {"a thing, then a person", ' ', 'a', "32000:0:by"},
        {"a person, then a thing", 'a', ' ', "32000:0:by"},
    };
    for (const Case &c : cases) {
        OneClause({{Code0("n0", {{3, 'b'}, {11, 'S'}}), "pomme", "N:1:"},
                   {Code0("e0", {{25, 'p'}}), "mangée", "V3:4:"},
                   {Code0("p0", {{4, 'e'}}), "par", "L:0:through"},
                   {Code0("n0", {{3, 'a'}, {6, c.first}}), "x", "N:1:"},
                   {Code0("c0", {{3, 'a'}}), "et", "L:0:and"},
                   {Code0("p0", {{4, 'e'}}), "par", "L:0:through"},
                   {Code0("n0", {{3, 'b'}, {6, c.second}}), "y", "N:1:"},
                   {".", ".", "L:0:."}},
                  1, 2);
        Groups({{1, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 7}, {8, 8}});
        Phrase(2, 2, 7);
        Transfer();
        EXPECT_EQ(CodeAt(4, 11), 'A') << c.name;
        EXPECT_EQ(CodeAt(7, 11), 'A') << c.name;
        EXPECT_EQ(Variants(3), "32000:0:by") << c.name;
        EXPECT_EQ(Variants(6), c.secondPreposition) << c.name;
    }
}

TEST_F(ClauseTransferPassesTest, TheRelativePronounOfAParticipleFollowsItsNounAndVerb) {
    struct Case {
        const char *name;
        std::string noun;
        std::string verb;
        const char *pronoun;
    };
    const Case cases[] = {
        {"a noun of a thing before the verb's class", "n0", Code0("e0", {{10, '1'}}), "which"},
        {"subject class 1", "h0", Code0("e0", {{10, '1'}}), "who"},
        {"subject class 2", "h0", Code0("e0", {{10, '2'}}), "which"},
        {"no class", "h0", "e0", "that"},
        {"class 8 without an object", "h0", Code0("e0", {{10, '8'}}), "who"},
        {"class 8 with its direct object marked", "h0", Code0("e0", {{10, '8'}, {17, '!'}}),
         "that"},
    };
    for (const Case &c : cases) {
        OneClause({{c.noun, "chose", "N:1:"}, {c.verb, "mangée", "V3:4:"}}, -1, -1);
        EXPECT_STREQ(ChooseParticipleRelative(*context, 1, 2), c.pronoun) << c.name;
    }
}

TEST_F(ClauseTransferPassesTest, AParticipleAfterItsNounMovesBeforeItInsideTheClause) {
    // "un chat endormi .": the participle goes in front of its noun, the noun group grows over
    // it, and the noun's role follows it to its new place.
    const std::vector<ItemLine> items = {{Code0("t0", {{3, 'a'}}), "un", "L:0:a"},
                                         {Code0("n0", {{3, 'a'}}), "chat", "N:1:"},
                                         {Code0("e0", {{3, 'a'}}), "endormi", "L:0:sleeping"},
                                         {".", ".", "L:0:."}};
    OneClause(items, -1, -1);
    Groups({{1, 2}, {3, 3}, {4, 4}});
    Fill(W().directObjects, {2});
    EXPECT_EQ(AttachPostposedParticiple(*context, 1, 2, 1, 4), 1);
    EXPECT_EQ(Words(), "un endormi chat .");
    EXPECT_EQ(context->groups.count, 2);
    EXPECT_EQ(EndOfGroup(*context, 1), 3);
    EXPECT_EQ(SetItems(W().directObjects), std::vector<int>{3});
    // A clause that ends before the participle: the move would leave it and is refused.
    OneClause(items, -1, -1);
    Groups({{1, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(AttachPostposedParticiple(*context, 1, 2, 1, 2), 2);
    EXPECT_EQ(Words(), "un chat endormi .");
    EXPECT_EQ(context->groups.count, 3);
}

TEST_F(ClauseTransferPassesTest, ACompoundTenseGivesItsParticipleTheAuxiliarysNegation) {
    OneClause({{Code0("\xEF*", {{27, 'n'}}), "a", "L:0:@"},
               {"e0", "mangé", "V3:3:"},
               {Code0("e0", {{27, 'N'}}), "bu", "V3:3:"}},
              -1, -1);
    std::int16_t start = 1;
    std::int16_t end = 2;
    RenderVerbGroupNegation(*context, start, end);
    EXPECT_EQ(CodeAt(2, 27), 'n');
    // A participle with a mark of its own keeps it; positions outside the list change nothing.
    end = 3;
    RenderVerbGroupNegation(*context, start, end);
    EXPECT_EQ(CodeAt(3, 27), 'N');
    std::int16_t outside = 40;
    RenderVerbGroupNegation(*context, start, outside);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(outside, 40);
}

TEST_F(ClauseTransferPassesTest, APhraseEndIsPulledBackOverClosingItems) {
    // verb, noun, comma, coordinator, noun: an end on the comma or the coordinator goes back to
    // the noun, an end on a noun stays, and it never goes before the verb's own group.
    OneClause({{"v0", "mange", "V3:2:"},
               {"n0", "pomme", "N:1:"},
               {",", ",", "L:0:,"},
               {Code0("c0", {{3, 'a'}}), "et", "L:0:and"},
               {"n0", "poire", "N:1:"}},
              -1, 1);
    struct Case {
        int reached;
        int end;
    };
    const Case cases[] = {{3, 2}, {2, 2}, {5, 5}, {1, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(ExtendVerbPhrase(*context, 1, static_cast<std::int16_t>(c.reached), 1, 5), c.end)
            << "reached group " << c.reached;
}

TEST_F(ClauseTransferPassesTest, AHeadInTheLastGroupEndsItsOwnPhrase) {
    OneClause({{kSubject, "il", "L:0:he"}, {"v0", "mange", "V3:2:"}}, 1, 2);
    Phrase(2, 2, 0);
    ExtendVerbPhraseEnds(*context, 1, 2);
    EXPECT_EQ(W().phraseEnd[2], 2);
    // A group span outside the table changes nothing.
    Phrase(2, 2, 0);
    ExtendVerbPhraseEnds(*context, 1, 9);
    EXPECT_EQ(W().phraseEnd[2], 0);
}

} // namespace
} // namespace fexlat::testing
