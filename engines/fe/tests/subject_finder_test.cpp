// The subject finder on small word lists: the noun or subject pronoun it settles on before
// (or after) a verb, the stretches it passes over, and the coordinated singular nouns it makes
// number-neutral for a plural verb.
#include "homonym_fixture.h"

#include "homonyms/subject_finder.h"

namespace fexlat::testing {
namespace {

namespace subject_finder_test {

// Nouns by gender and number (feature 0): a masculine singular, b feminine singular, c
// masculine plural. Verbs by form (feature 0): h third person singular, v third plural.
const Word kChat{Codes("n0", "a"), "chat"};
const Word kSouris{Codes("n0", "b"), "souris"};
const Word kChiens{Codes("n0", "c"), "chiens"};
const Word kEt{Codes("c0", " a"), "et"};
const Word kDe{Codes("p0", " d"), "de"};
const Word kNoir{Codes("a0", "a"), "noir"};
const Word kMange{Codes("v0", "h"), "mange"};
const Word kMangent{Codes("v0", "v"), "mangent"};
const Word kIl{Codes("m0", "c a"), "il"};
const Word kComma{Codes(","), ","};
const Word kPoint{Codes("."), "."};

struct Row {
    const char *what;
    std::vector<Word> words;
    std::int16_t verb;
    std::int16_t direction;
    std::int16_t subject;
};

class SubjectFinder : public HomonymTest {
protected:
    void Check(const std::vector<Row> &rows) {
        for (const Row &row : rows) {
            Words(row.words);
            EXPECT_EQ(FindAgreeingSubject(*context, row.verb, row.direction), row.subject)
                << row.what;
        }
    }
};

TEST_F(SubjectFinder, FindsTheAgreeingNounOrPronounBeforeTheVerb) {
    Check({
        {"a noun right before", {kChat, kMange, kPoint}, 2, 0, 1},
        {"over an adjective", {kChat, kNoir, kMange, kPoint}, 3, 0, 1},
        {"a subject pronoun", {kIl, kMange, kPoint}, 2, 0, 1},
        {"a plural noun before a singular verb", {kChiens, kMange, kPoint}, 2, 0, 0},
        {"the first item has nothing before it", {kMange, kPoint}, 1, 0, 0},
        {"a direction other than 0 and 1", {kChat, kMange, kPoint}, 2, 2, 0},
        {"a position outside the list", {kChat, kMange, kPoint}, 9, 0, 0},
        {"position 0", {kChat, kMange, kPoint}, 0, 0, 0},
        {"a negative position", {kChat, kMange, kPoint}, -3, 1, 0},
    });
}

TEST_F(SubjectFinder, SkipsACommaPhraseAndASubordinateClause) {
    Check({
        // «le chat, les chiens, mange»: the stretch between the commas is passed over.
        {"a comma phrase", {kChat, kComma, kChiens, kComma, kMange, kPoint}, 5, 0, 1},
        // «le chat que ... dort mange»: the verb of the clause opened by a j word of feature
        // 1 'e' is passed over with it.
        {"a j clause",
         {kChat, {Codes("j0", " e"), "qui"}, {Codes("v0", "h"), "dort"}, kMange, kPoint},
         4,
         0,
         1},
        {"the same with a conjunction of another kind",
         {kChat, {Codes("j0", " c"), "si"}, {Codes("v0", "h"), "dort"}, kMange, kPoint},
         4,
         0,
         0},
    });
}

TEST_F(SubjectFinder, AfterAConjunctionOnlyAgreeingAdjectivesStandBetween) {
    const Word gros{Codes("a0", "a"), "gros"};
    const Word grosse{Codes("a0", "b"), "grosse"};
    const Word boit{Codes("v0", "h"), "boit"};
    Check({
        // «le chat noir et gros mange»: the conjunction is passed, and the noun before it
        // holds when only its adjectives come after it.
        {"coordinated adjectives that agree", {kChat, kNoir, kEt, gros, kMange, kPoint}, 5, 0, 1},
        {"an adjective of the other gender", {kChat, kNoir, kEt, grosse, kMange, kPoint}, 5, 0, 0},
        // «le chat mange, boit»: the verb before the comma shares its subject.
        {"a coordinated verb of the same form", {kChat, kMange, kComma, boit, kPoint}, 4, 0, 2},
        {"a coordinated verb of another form", {kChat, kMangent, kComma, boit, kPoint}, 4, 0, 0},
    });
}

TEST_F(SubjectFinder, TwoSingularNounsServeAPluralVerb) {
    // «le chat et la souris mangent»: the nearer noun does not agree; the farther one is made
    // number-neutral, agrees and keeps its singular renderings.
    Words({kChat, kEt, kSouris, kMangent, kPoint});
    EXPECT_EQ(FindAgreeingSubject(*context, 4, 0), 1);
    EXPECT_EQ(CodesOf(3), kSouris.codes) << "the nearer noun stays as it was";

    // A plural noun before the conjunction is not rewritten: it does not agree as it is, and
    // it can be plural already.
    Words({kChiens, kEt, kSouris, {Codes("v0", "y"), "mangez"}, kPoint});
    EXPECT_EQ(FindAgreeingSubject(*context, 4, 0), 0);
    EXPECT_EQ(CodesOf(1), kChiens.codes);
}

TEST_F(SubjectFinder, TheCoordinatedTryLooksSixItemsBeforeTheVerb) {
    const Word grand{Codes("a0", "b"), "grande"};
    Check({
        {"five items between",
         {kChat, kEt, kSouris, grand, grand, grand, kMangent, kPoint},
         7,
         0,
         1},
        {"six items between",
         {kChat, kEt, kSouris, grand, grand, grand, grand, kMangent, kPoint},
         8,
         0,
         0},
    });
}

TEST_F(SubjectFinder, ANounInsideAComplementStandsForItsHead) {
    // «les chiens du voisin mange»: «voisin» agrees, but the head it complements does not.
    const Word voisin{Codes("n0", "a"), "voisin"};
    Check({{"a disagreeing head", {kChiens, kDe, voisin, kMange, kPoint}, 4, 0, 0}});

    // «le chat des voisins mange»: the complement does not agree, its head does; the position
    // answered is the complement's.
    Words({kChat, kDe, kChiens, kMange, kPoint});
    EXPECT_EQ(FindAgreeingSubject(*context, 4, 0), 3);
    Words({kChat, kDe, voisin, kMange, kPoint});
    EXPECT_EQ(FindAgreeingSubject(*context, 4, 0), 3);
}

TEST_F(SubjectFinder, FindsAnInvertedSubjectAfterPunctuationOrAConjunction) {
    Check({
        {"at the sentence start", {kMange, kIl, kPoint}, 1, 1, 2},
        {"after a j word of feature 1 'c'",
         {{Codes("j0", " c"), "si"}, kMange, kIl, kPoint},
         2,
         1,
         3},
        {"after a noun", {kChat, kMange, kIl, kPoint}, 2, 1, 0},
        {"over an adverb", {kMange, {Codes("d0"), "donc"}, kIl, kPoint}, 1, 1, 3},
        {"a disagreeing pronoun", {kMange, {Codes("m0", "f a"), "ils"}, kPoint}, 1, 1, 0},
    });
}

} // namespace subject_finder_test
} // namespace
} // namespace fexlat::testing
