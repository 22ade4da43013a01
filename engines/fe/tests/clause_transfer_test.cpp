// The clause transfer's negation scope on hand-analysed clauses: which group takes the
// negation, the renderings "more", "no more", "any more", "neither" and "nor", and negative
// words in questions and infinitives.
#include "clause_builder.h"

#include "clauses/clause_transfer.h"
#include "clauses/clause_workspace.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using namespace clauses;

namespace clause_transfer_test {

// Markers and code letters as the homonym stage leaves them.
const std::string kNegatedVerb = Code0("v0", {{3, 'n'}, {27, 'N'}});
const std::string kParticle = Code0("d0", {{4, 'a'}, {24, '-'}});
const std::string kNegativeNoun = Code0("n0", {{24, '-'}});
const std::string kNegativeAdverb = Code0("d0", {{4, 'b'}, {24, '-'}});
const std::string kPlus = Code0("d0", {{4, 'd'}, {23, '+'}, {24, '-'}});
const std::string kQue = Code0("j0", {{4, 'e'}});
const char *const kRienVariants = "L:0:\xAAnothing|L:0:anything";
const char *const kJamaisVariants = "L:0:\xAAnever|L:0:ever";

} // namespace clause_transfer_test

using namespace clause_transfer_test;

class ClauseTransferTest : public ClauseTest {
protected:
    // One clause over all items, one group an item, the given subject and predicate (-1 none)
    // and clause kind; every verb's phrase is the verb alone unless set after.
    void OneClause(const std::vector<ItemLine> &items, int subject, int predicate, int kind = 0) {
        Items(items);
        OneItemGroups();
        const int last = Count();
        Boundaries({1, last});
        ClauseRecord &r = *RecordOf(*context, 1);
        r.start = 1;
        r.end = static_cast<std::int16_t>(last);
        r.kind = kind;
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
    std::int16_t Scope() {
        return TransferNegationScope(*context, 1, static_cast<std::int16_t>(Count()));
    }
    std::string Text(int p) {
        const std::string all = Variants(p);
        std::string out;
        for (const std::string &variant : Split(all, '|'))
            out += (out.empty() ? "" : "|") + variant.substr(variant.rfind(':') + 1);
        return out;
    }
};

TEST_F(ClauseTransferTest, TheParticleTakesTheScopeBeforeALaterNegativeWord) {
    // "Il ne mange rien .": with the particle in the clause it takes the negation, and "rien"
    // renders without it ("anything"); without the particle "rien" takes it ("nothing").
    struct Case {
        const char *name;
        bool particle;
        int scopeHead;
        const char *rien;
        char rienMark;
    };
    const Case cases[] = {
        {"particle", true, 2, "anything", '+'},
        {"no particle", false, 3, "nothing", 'N'},
    };
    for (const Case &c : cases) {
        std::vector<ItemLine> items{{Code0("m0", {{11, 'S'}}), "il", "L:0:he"}};
        if (c.particle)
            items.push_back({kParticle, "ne", "L:0:not"});
        items.push_back({kNegatedVerb, "mange", "V:0:eat"});
        items.push_back({kNegativeNoun, "rien", kRienVariants});
        items.push_back({"."});
        const int verb = c.particle ? 3 : 2;
        const int rien = verb + 1;
        OneClause(items, 1, verb);
        Phrase(verb, c.particle ? 2 : verb, rien);
        EXPECT_EQ(Scope(), c.scopeHead) << c.name;
        EXPECT_EQ(Text(rien), c.rien) << c.name;
        EXPECT_EQ(CodeAt(rien, 24), c.rienMark) << c.name;
        if (c.particle) {
            EXPECT_EQ(CodeAt(2, 24), 'N') << c.name;
        }
    }
}

TEST_F(ClauseTransferTest, ConnectorOfKindDRendersMoreNoMoreOrAnyMore) {
    // "Il ne mange plus que du pain" (more), "Il n'a plus de pain" (no more: the have-verb
    // before its object keeps its negation), "Il ne mange plus" (any more).
    struct Case {
        const char *name;
        std::vector<ItemLine> items;
        const char *plus;
        char verbMark;
        char plusMark23;
    };
    const std::string have = Code0("\xEF"
                                   "0",
                                   {{3, 'n'}, {17, '!'}, {27, 'N'}});
    const Case cases[] = {
        {"que follows",
         {{Code0("m0", {{11, 'S'}}), "il", "L:0:he"},
          {kNegatedVerb, "mange", "V:0:eat"},
          {kPlus, "plus", "L:0:more"},
          {kQue, "que", "L:0:than"},
          {Code0("n0", {{11, 'D'}}), "pain", "N:0:bread"},
          {"."}},
         "more",
         'n',
         ' '},
        {"have and its object",
         {{Code0("m0", {{11, 'S'}}), "il", "L:0:he"},
          {have, "a", "L:0:has"},
          {kPlus, "plus", "L:0:more"},
          {Code0("n0", {{11, 'D'}}), "pain", "N:0:bread"},
          {"."}},
         "no more",
         'N',
         '+'},
        {"otherwise",
         {{Code0("m0", {{11, 'S'}}), "il", "L:0:he"},
          {kNegatedVerb, "mange", "V:0:eat"},
          {kPlus, "plus", "L:0:more"},
          {"."}},
         "any more",
         'n',
         ' '},
    };
    for (const Case &c : cases) {
        OneClause(c.items, 1, 2);
        Phrase(2, 2, Count() - 1);
        Scope();
        EXPECT_EQ(Text(3), c.plus) << c.name;
        EXPECT_EQ(CodeAt(2, 27), c.verbMark) << c.name;
        EXPECT_EQ(CodeAt(3, 23), c.plusMark23) << c.name;
    }
}

TEST_F(ClauseTransferTest, AQuestionRendersItsNegativeWordWithoutNegation) {
    // "Est-ce qu'il ne mange jamais ?" asks "ever"; the same words as a statement say
    // "never".
    struct Case {
        const char *name;
        int kind;
        const char *jamais;
        char jamaisMark;
        char verbMark;
    };
    const Case cases[] = {
        {"question", 3, "ever", '+', 'n'},
        {"statement", 0, "never", 'N', 'N'},
    };
    for (const Case &c : cases) {
        OneClause({{Code0("m0", {{11, 'S'}}), "il", "L:0:he"},
                   {kNegatedVerb, "mange", "V:0:eat"},
                   {kNegativeAdverb, "jamais", kJamaisVariants},
                   {"?"}},
                  1, 2, c.kind);
        Phrase(2, 2, 3);
        Scope();
        EXPECT_EQ(Text(3), c.jamais) << c.name;
        EXPECT_EQ(CodeAt(3, 24), c.jamaisMark) << c.name;
        EXPECT_EQ(CodeAt(2, 27), c.verbMark) << c.name;
    }
}

TEST_F(ClauseTransferTest, AnInfinitiveKeepsItsNegativeWordFromTheMainVerb) {
    // "Il décide de ne rien faire": "rien" in the phrase that "de" (kind b) opens gives the
    // main verb no negation and renders without it.
    OneClause({{Code0("m0", {{11, 'S'}}), "il", "L:0:he"},
               {Code0("v0", {{3, 'n'}}), FR("décide"), "V:0:decide"},
               {Code0("p0", {{4, 'b'}}), "de", "L:0:to"},
               {kNegativeNoun, "rien", kRienVariants},
               {Code0("b0"), "faire", "V:0:do"},
               {"."}},
              1, 2);
    Phrase(2, 2, 2);
    Phrase(5, 3, 5);
    Scope();
    EXPECT_EQ(Text(4), "anything");
    EXPECT_EQ(CodeAt(4, 24), '+');
    EXPECT_EQ(CodeAt(2, 27), ' ');
    EXPECT_EQ(CodeAt(5, 27), ' ');
}

TEST_F(ClauseTransferTest, NeitherAndNorWithTwoNegatedVerbs) {
    // "Il ne mange ni ne boit": "neither" in front of the first verb, "nor" for "ni".
    OneClause({{Code0("m0", {{11, 'S'}}), "il", "L:0:he"},
               {kNegatedVerb, "mange", "V:0:eat"},
               {Code0("k0", {{4, 'i'}, {24, '-'}}), "ni", "L:0:\xAAnor|L:0:or"},
               {kNegatedVerb, "boit", "V:0:drink"},
               {"."}},
              1, 2);
    Fill(W().predicateCandidates, {2, 4});
    Scope();
    EXPECT_EQ(Variants(2).substr(0, std::string("32000:0:neither;").size()), "32000:0:neither;");
    EXPECT_EQ(Text(3), "nor");
    EXPECT_EQ(CodeAt(3, 24), 'N');
}

TEST_F(ClauseTransferTest, SeveralConjunctionsGoToTheConjunctTransfer) {
    // "Il ne mange ni pain ni viande": the first "ni" is marked negated and handed on with
    // the clause's end.
    const std::string ni = Code0("k0", {{4, 'i'}, {24, '-'}});
    OneClause({{Code0("m0", {{11, 'S'}}), "il", "L:0:he"},
               {kNegatedVerb, "mange", "V:0:eat"},
               {ni, "ni", "L:0:\xAAnor|L:0:or"},
               {Code0("n0"), "pain", "N:0:bread"},
               {ni, "ni", "L:0:\xAAnor|L:0:or"},
               {Code0("n0"), "viande", "N:0:meat"},
               {"."}},
              1, 2);
    Phrase(2, 2, 6);
    Scope();
    EXPECT_EQ(CodeAt(3, 24), 'N');
    // The conjunct transfer renders the pair under the negation: "neither" ... "nor".
    EXPECT_EQ(Variants(3), "32000:0:neither");
    EXPECT_EQ(CodeAt(5, 24), 'N');
    EXPECT_EQ(Variants(5), "32000:0:nor");
}

TEST_F(ClauseTransferTest, AnEmptyOrReversedSpanChangesNothing) {
    OneClause({{kNegativeNoun, "rien", kRienVariants}, {"."}}, -1, -1);
    EXPECT_EQ(TransferNegationScope(*context, 2, 1), -1);
    EXPECT_EQ(TransferNegationScope(*context, 0, 0), -1);
    EXPECT_EQ(Variants(1), "32000:0:\xAAnothing|32000:0:anything");
    EXPECT_EQ(TransferClause(*context, 1, 2), 0);
}

} // namespace
} // namespace fexlat::testing
