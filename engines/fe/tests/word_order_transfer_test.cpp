// The clause transfer's word-order passes on hand-analysed clauses: object clitics moved
// behind their verb, a doubled clitic emptied, a fixed time adverb behind the verb phrase, an
// inverted subject put back in front, the question auxiliary in front of the subject, "to "
// before marked pronouns, and the moves kept inside the clause with the workspace in step.
#include "clause_builder.h"

#include "clauses/clause_workspace.h"
#include "clauses/word_order_transfer.h"
#include "output_formation.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using namespace clauses;

namespace word_order_test {

const std::string kSubjectPronoun = Code0("m0", {{11, 'S'}});
// A direct-object clitic considered for the object run.
const std::string kObjectClitic = Code0("m0", {{10, '3'}});
// A verb whose object role is settled and that takes its direct object behind it.
const std::string kTransitiveVerb = Code0("v0", {{7, '\xEB'}, {17, '!'}});
const std::string kStop = Code0(".");

} // namespace word_order_test

using namespace word_order_test;

class WordOrderTest : public ClauseTest {
protected:
    // One clause over all items, one group an item, the subject and predicate given (-1
    // none); the predicate's phrase runs from `phraseFrom` to the last item before the stop.
    void OneClause(const std::vector<ItemLine> &items, int subject, int predicate,
                   int phraseFrom = 0, int kind = 0) {
        Items(items);
        OneItemGroups();
        const int last = Count();
        Boundaries({1, last});
        Record(1, 1, last, {subject}, {predicate}, kind);
        W().currentClause = 1;
        W().currentSubject = static_cast<std::int16_t>(subject);
        W().currentPredicate = static_cast<std::int16_t>(predicate);
        W().segmentEnd = static_cast<std::int16_t>(last);
        if (subject > 0)
            Fill(W().subjects, {subject});
        if (predicate > 0) {
            Fill(W().predicateCandidates, {predicate});
            Fill(W().assignedPredicates, {predicate});
            Phrase(predicate, phraseFrom > 0 ? phraseFrom : predicate, last - 1);
        }
    }
    void Transfer() {
        const std::int16_t last = static_cast<std::int16_t>(Count());
        ClausePhrases phrases = SetClausePhraseExtents(*context, 1, last);
        OrderWordsAroundVerbs(*context, 1, last, phrases);
        InvertSubjectAndVerb(*context, 1, last, phrases);
        AddToBeforeMarkedPronouns(*context, 1, last);
    }
    // The English of items 1..n: each item's first variant, parts joined by blanks.
    std::string English() {
        std::string out;
        for (int i = 1; i <= Count(); ++i) {
            const feframework::Term &term = TermAt(i);
            if (term.GetCount() == 0)
                continue;
            const feframework::TranslationVariant &v = *term.Variant(0);
            for (std::int16_t j = 0; j < v.Count(); ++j) {
                const feframework::VariantPart &part = *v.Part(j);
                char text[feframework::kText86 + 1] = {};
                BuildEnglishWordForm(*context, part.text, part.paradigm, part.formCode, text, 0);
                out +=
                    (out.empty() ? "" : " ") +
                    std::string(part.paradigm == feframework::kLiteralParadigm ? part.text : text);
            }
        }
        return out;
    }
};

TEST_F(WordOrderTest, ADirectObjectCliticMovesBehindItsVerb) {
    // "Il le mange ." gives "he eats it ."; the set of direct objects follows the clitic.
    OneClause({{kSubjectPronoun, "il", "L:0:he"},
               {kObjectClitic, "le", "L:0:it"},
               {kTransitiveVerb, "mange", "L:0:eats"},
               {kStop, ".", "L:0:."}},
              1, 3, 2);
    Fill(W().directObjects, {2});
    Transfer();
    EXPECT_EQ(Words(), "il mange le .");
    EXPECT_EQ(English(), "he eats it .");
    EXPECT_EQ(SetItems(W().directObjects), (std::vector<int>{3}));
    EXPECT_EQ(W().currentPredicate, 2);
    // Every item is its own group still, in order.
    for (int g = 1; g <= 4; ++g) {
        EXPECT_EQ(StartOfGroup(*context, static_cast<std::int16_t>(g)), g);
        EXPECT_EQ(EndOfGroup(*context, static_cast<std::int16_t>(g)), g);
    }
}

TEST_F(WordOrderTest, AClauseWithoutSettledObjectKeepsItsOrder) {
    // Without code[17] '!' on the verb, or without the clitic's code[10] '3', nothing moves.
    struct Case {
        std::string verb;
        std::string clitic;
    };
    const Case cases[] = {{Code0("v0", {{7, '\xEB'}}), kObjectClitic},
                          {kTransitiveVerb, Code0("m0")}};
    for (const Case &c : cases) {
        OneClause({{kSubjectPronoun, "il", "L:0:he"},
                   {c.clitic, "le", "L:0:it"},
                   {c.verb, "mange", "L:0:eats"},
                   {kStop, ".", "L:0:."}},
                  1, 3, 3);
        Fill(W().directObjects, {2});
        Transfer();
        EXPECT_EQ(Words(), "il le mange .");
    }
}

TEST_F(WordOrderTest, AQuestionPutsTheAuxiliaryWordInFrontOfTheSubject) {
    // "Mange-t-il ?" after the inverted pronoun came first: "does" goes in front of "he",
    // the verb keeps "eat"; of "are not" only "are" goes to the front, and "not" stays with
    // the verb behind the subject; so does the "not" of a do-part "do not".
    struct Case {
        const char *verb;
        const char *want;
    };
    const Case cases[] = {
        {"V21:2:d;V3:1:", "does he eat ?"},
        {"L:0:are not;V:0:eating", "are they not eating ?"},
        {"L:0:are not eating", "are they not eating ?"},
        {"L:0:do not;V3:1:", "do they not eat ?"},
    };
    for (const Case &c : cases) {
        OneClause({{Code0("m0", {{9, '-'}, {11, 'S'}}), "il",
                    std::string(c.want).find("they") != std::string::npos ? "L:0:they" : "L:0:he"},
                   {Code0("v0"), "mange", c.verb},
                   {Code0("?"), "?", "L:0:?"}},
                  1, 2, 2, 3);
        Transfer();
        EXPECT_EQ(English(), c.want) << c.verb;
    }
}

TEST_F(WordOrderTest, AStatementKeepsTheAuxiliaryWithItsVerb) {
    OneClause({{Code0("m0", {{9, '-'}, {11, 'S'}}), "il", "L:0:he"},
               {Code0("v0"), "mange", "V21:2:d;V3:1:"},
               {kStop, ".", "L:0:."}},
              1, 2, 2);
    Transfer();
    EXPECT_EQ(English(), "he does eat .");
}

TEST_F(WordOrderTest, AnInvertedSubjectMovesInFrontOfThePredicate) {
    // "Mange le chat ." with the subject after the predicate's phrase: "le chat mange .";
    // the subjects set and the current subject follow it.
    Items({{Code0("v0"), "mange", "L:0:eats"},
           {Code0("r0"), "le", "L:0:the"},
           {Code0("n0", {{11, 'S'}}), "chat", "L:0:cat"},
           {kStop, ".", "L:0:."}});
    Groups({{1, 1}, {2, 3}, {4, 4}});
    Boundaries({1, 4});
    Record(1, 1, 4, {3}, {1});
    W().currentClause = 1;
    W().currentSubject = 3;
    W().currentPredicate = 1;
    W().segmentEnd = 4;
    Fill(W().subjects, {3});
    Phrase(1, 1, 1);
    Phrase(3, 2, 3);
    Transfer();
    EXPECT_EQ(Words(), "le chat mange .");
    EXPECT_EQ(W().currentSubject, 2);
    EXPECT_EQ(W().currentPredicate, 3);
    EXPECT_EQ(SetItems(W().subjects), (std::vector<int>{2}));
    EXPECT_EQ(RecordOf(*context, 1)->subjects.First(), 2);
    EXPECT_EQ(StartOfGroup(*context, 1), 1);
    EXPECT_EQ(EndOfGroup(*context, 1), 2);
    EXPECT_EQ(StartOfGroup(*context, 2), 3);
    EXPECT_EQ(EndOfGroup(*context, 2), 3);
}

TEST_F(WordOrderTest, MovesOutsideTheClauseAreRefused) {
    Items({{Code0("n0"), "a", "L:0:a"},
           {Code0("n0"), "b", "L:0:b"},
           {Code0("n0"), "c", "L:0:c"},
           {Code0("n0"), "d", "L:0:d"},
           {Code0("n0"), "e", "L:0:e"}});
    OneItemGroups();
    Fill(W().directObjects, {2, 4});
    struct Case {
        int target, from, to, moved;
        const char *words;
    };
    const Case cases[] = {
        {5, 1, 2, 0, "a b c d e"}, // the target lies behind the clause 2..4
        {4, 1, 1, 0, "a b c d e"}, // the run starts before the clause
        {2, 4, 5, 0, "a b c d e"}, // the run ends after it
        {3, 3, 3, 0, "a b c d e"}, // an empty move
        {5, 2, 2, 1, "a c d b e"}, // to the clause's end
        {2, 4, 4, 1, "a d b c e"},
    };
    for (const Case &c : cases) {
        Items({{Code0("n0"), "a", "L:0:a"},
               {Code0("n0"), "b", "L:0:b"},
               {Code0("n0"), "c", "L:0:c"},
               {Code0("n0"), "d", "L:0:d"},
               {Code0("n0"), "e", "L:0:e"}});
        OneItemGroups();
        Fill(W().directObjects, {2, 4});
        EXPECT_EQ(MoveInClause(*context, 2, 4, static_cast<std::int16_t>(c.target),
                               static_cast<std::int16_t>(c.from), static_cast<std::int16_t>(c.to)),
                  c.moved)
            << c.target << " " << c.from;
        EXPECT_EQ(Words(), c.words);
        if (c.moved == 0) {
            EXPECT_EQ(SetItems(W().directObjects), (std::vector<int>{2, 4}));
        }
    }
    // After "a c d b e" the objects b and d stand at 4 and 3.
    Items({{Code0("n0"), "a"}, {Code0("n0"), "b"}, {Code0("n0"), "c"}, {Code0("n0"), "d"}});
    OneItemGroups();
    Fill(W().directObjects, {2, 4});
    ASSERT_EQ(MoveInClause(*context, 1, 4, 5, 2, 2), 1);
    EXPECT_EQ(Words(), "a c d b");
    EXPECT_EQ(SetItems(W().directObjects), (std::vector<int>{3, 4}));
}

TEST_F(WordOrderTest, AMarkedPronounAfterANounTakesTo) {
    // code[10] '2' on a pronoun: "to " in front after a noun, not after a verb or preposition.
    struct Case {
        std::string before;
        const char *want;
    };
    const Case cases[] = {
        {Code0("n0"), "letter to him"},
        {Code0("v0"), "letter him"},
        {Code0("p0"), "letter him"},
    };
    for (const Case &c : cases) {
        Items({{c.before, "lettre", "L:0:letter"}, {Code0("m0", {{10, '2'}}), "lui", "L:0:him"}});
        OneItemGroups();
        AddToBeforeMarkedPronouns(*context, 1, 2);
        EXPECT_EQ(English(), c.want);
    }
}

TEST_F(WordOrderTest, AFixedTimeAdverbMovesBehindTheVerbPhrase) {
    // "Il demain mange la pomme ." (the adverb inside the verb's phrase): "today"/"tomorrow"
    // go behind the verb phrase.
    Items({{kSubjectPronoun, "il", "L:0:he"},
           {Code0("v0"), "mange", "L:0:eats"},
           {Code0("d0"), "demain", "L:0:tomorrow"},
           {Code0("r0"), "la", "L:0:the"},
           {Code0("n0"), "pomme", "L:0:apple"},
           {kStop, ".", "L:0:."}});
    Groups({{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 6}});
    Boundaries({1, 6});
    Record(1, 1, 6, {1}, {2});
    W().currentClause = 1;
    W().currentSubject = 1;
    W().currentPredicate = 2;
    W().segmentEnd = 6;
    Fill(W().subjects, {1});
    Phrase(2, 2, 5);
    Transfer();
    EXPECT_EQ(English(), "he eats the apple tomorrow .");
}

TEST_F(WordOrderTest, APronounWithoutRoleInTheVerbPhraseIsPlacedByItsSide) {
    // A singular pronoun that the analysis gave no role: behind the verb it takes "to" (the
    // verb has no settled object), before it it takes the object mark '2' and goes behind
    // the verb with the rest of the phrase before it.
    OneClause({{kSubjectPronoun, "elle", "L:0:she"},
               {Code0("v0"), "parle", "L:0:talks"},
               {Code0("m0"), "lui", "L:0:him"},
               {kStop, ".", "L:0:."}},
              1, 2, 2);
    Transfer();
    EXPECT_EQ(English(), "she talks to him .");

    OneClause({{kSubjectPronoun, "elle", "L:0:she"},
               {Code0("m0"), "lui", "L:0:him"},
               {Code0("v0"), "parle", "L:0:talks"},
               {kStop, ".", "L:0:."}},
              1, 3, 2);
    Transfer();
    EXPECT_EQ(Words(), "elle parle lui .");
    EXPECT_EQ(CodeAt(3, 10), '2');
    // A settled object role of the verb, or a role mark on the pronoun, leaves it alone.
    for (const auto &[verb, pronoun] : {std::pair{Code0("v0", {{17, '!'}}), Code0("m0")},
                                        std::pair{Code0("v0"), Code0("m0", {{11, 'I'}})}}) {
        OneClause({{kSubjectPronoun, "elle", "L:0:she"},
                   {verb, "parle", "L:0:talks"},
                   {pronoun, "lui", "L:0:him"},
                   {kStop, ".", "L:0:."}},
                  1, 2, 2);
        Transfer();
        EXPECT_EQ(English(), "she talks him .");
    }
    // A pronoun led by a preposition that stands as a group of its own («à» «lui») is the
    // preposition's: it takes no second "to".
    OneClause({{kSubjectPronoun, "elle", "L:0:she"},
               {Code0("v0"), "pense", "L:0:thinks"},
               {Code0("p0", {{4, 'a'}}), "à", "L:0:to"},
               {Code0("m0", {{3, 'c'}, {5, 'f'}}), "lui", "L:0:him"},
               {kStop, ".", "L:0:."}},
              1, 2, 2);
    Transfer();
    EXPECT_EQ(English(), "she thinks to him .");
}

TEST_F(WordOrderTest, AnEmptyOrReversedSpanChangesNothing) {
    OneClause({{kSubjectPronoun, "il", "L:0:he"},
               {kObjectClitic, "le", "L:0:it"},
               {kTransitiveVerb, "mange", "L:0:eats"},
               {kStop, ".", "L:0:."}},
              1, 3, 2);
    Fill(W().directObjects, {2});
    ClausePhrases phrases = SetClausePhraseExtents(*context, 3, 2);
    OrderWordsAroundVerbs(*context, 3, 2, phrases);
    InvertSubjectAndVerb(*context, 0, 4, phrases);
    AddToBeforeMarkedPronouns(*context, 4, 1);
    EXPECT_EQ(Words(), "il le mange .");
}

} // namespace
} // namespace fexlat::testing
