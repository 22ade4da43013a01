// The keep and drop tests of the v, j and k readings on small word lists: one table of
// contexts per test, and the vetoes of a keep verdict by the keep tests of a word's other
// readings.
#include "homonym_fixture.h"

#include "homonyms/reading_tests.h"

#include <functional>

namespace fexlat::testing {
namespace {

namespace verb_conjunction_tests_test {

class VerbConjunctionTests : public ReadingTestTable {
protected:
    void Check(const ReadingTest &test, const std::vector<Row> &rows) {
        ReadingTestTable::Check(test, rows, true);
    }
};

const Word kLe{Codes("t0", "aa"), "le"};
const Word kChat{Codes("n0", "a"), "chat"};
const Word kIl{Codes("m0", "c a"), "il"};
const Word kIls{Codes("m0", "f a"), "ils"};
const Word kPoint{Codes("."), "."};
const Word kQuestion{Codes("?"), "?"};
const Word kComma{Codes(","), ","};
// Verb forms (v feature 0): h third person singular, q first plural, 0 the infinitive; v
// feature 4 '0' takes no object.
const Word kMange{Codes("v0", "h   0"), "mange"};
const Word kMangeons{Codes("v0", "q   0"), "mangeons"};
const Word kManger{Codes("v0", "0   0"), "manger"};
// «nous» as an object pronoun (m feature 2 'b'): it agrees with the verb but is no subject.
const Word kNousObject{Codes("m0", "d b"), "nous"};

// j feature 1 'c' («si»): a clause opener in a statement, a question word otherwise; j
// feature 1 'a' («et» as a reply or a link).
const Word kSi{Codes("j0", " c"), "si"};
const Word kJa{Codes("j0", " a"), "ja"};

TEST_F(VerbConjunctionTests, KeepVerb) {
    Check(Keep(TestKeepReadingV, 1),
          {
              {"an agreeing subject before it", {kIl, kMange, kPoint}, 2, 1},
              {"an inverted subject after it", {kMange, kIl, kPoint}, 1, 1},
              {"a person form first, before a settled agreeing pronoun",
               {kMangeons, kNousObject, kPoint},
               1,
               1},
              {"the same pronoun after a noun", {kChat, kMangeons, kNousObject, kPoint}, 2, 0},
              {"a person form first before a pronoun of another person",
               {kMangeons, {Codes("m0", "c b"), "le"}, kPoint},
               1,
               0},
              {"no subject and nothing that calls for a verb", {kIls, kMange, kPoint}, 2, 0},
              {"not a verb", {kChat, kPoint}, 1, 0},
          });
}

// A past participle (v feature 0 '1'), a form of «être» (class byte 0xEE) and a participle
// reading (e).
const Word kMangeParticiple{Codes("v0", "1   0"), "mangé"};
const Word kEst{Codes("\xEE"
                      "0",
                      "h   0"),
                "est"};
const Word kParticiple{Codes("e0", "a"), "mangé"};
const Word kQue{Codes("j0", " e"), "que"};
// A verb form that takes an object (v feature 4 'a') and «le» as an object pronoun.
const Word kPrends{Codes("v0", "h   a"), "prend"};
const Word kLeObject{Codes("m0", "c b"), "le"};
const Word kA{Codes("p0", " a"), "à"};

TEST_F(VerbConjunctionTests, KeepVerbByItsNeighbours) {
    Check(
        Keep(TestKeepReadingV, 1),
        {
            {"an infinitive before «à»", {kManger, kA, kChat, kPoint}, 1, 1},
            {"a participle after a noun, before a word",
             {kChat, kMangeParticiple, kJa, kPoint},
             2,
             1},
            {"a participle after a noun at the sentence end",
             {kChat, kMangeParticiple, kPoint},
             2,
             0},
            {"a participle after a preposition of feature 1 'c'",
             {{Codes("p0", " c"), "que"}, kMangeParticiple, kPoint},
             2,
             1},
            {"a participle after a j word of feature 1 'a'", {kJa, kMangeParticiple, kPoint}, 2, 1},
            {"«être» before a participle", {kEst, kParticiple, kPoint}, 1, 1},
            {"an infinitive in quotes", {{With(kManger.codes, 29, '"'), "manger"}, kPoint}, 1, 1},
            {"an infinitive after a preposition marked '^'",
             {{With(kA.codes, 3, '^'), "à"}, kManger, kPoint},
             2,
             1},
            {"an infinitive before a j word of feature 1 'a'", {kManger, kJa, kChat, kPoint}, 1, 1},
            {"an object verb before an object pronoun at the end", {kPrends, kLeObject}, 1, 1},
            {"the same before another verb", {kPrends, kLeObject, kPrends, kPoint}, 1, 0},
            {"the same after a settled article", {kLe, kPrends, kLeObject}, 2, 0},
            {"an infinitive after «être de»",
             {kEst, {Codes("p0", " d"), "de"}, kManger, kPoint},
             3,
             1},
        });
}

TEST_F(VerbConjunctionTests, DropVerbByItsNeighbours) {
    Check(TestDropReadingV,
          {
              {"a conjunction before a settled person form",
               {{Codes("cv", " a   1"), "si"}, kMange, kPoint},
               1,
               1},
              {"a conjunction before an infinitive",
               {{Codes("cv", " a   1"), "si"}, kManger, kPoint},
               1,
               0},
              {"after a settled possessive", {{Codes("s0", "a"), "mon"}, kMange, kPoint}, 2, 1},
              {"before a settled subject pronoun", {kMange, kIl, kPoint}, 1, 1},
              {"a participle after «être»", {kEst, kMangeParticiple, kPoint}, 2, 1},
              {"after «être» and a j word of feature 1 'e'", {kEst, kQue, kMange, kPoint}, 3, 1},
          });
}

TEST_F(VerbConjunctionTests, AVerbKeptByAnotherReadingsTestIsNotKeptWithTheFlag) {
    // A form of «être» (class byte 0xEE) that is also a noun, after an article that agrees
    // with the noun and before a participle: the verb test holds, and so does the noun test.
    const Word word{With(Codes("\xEEn", "h"), 18, 'a'), "est"};
    const Word participle{Codes("e0", "a"), "mangé"};
    Words({kLe, word, participle, kPoint});
    ASSERT_EQ(TestKeepReadingN(*context, 2, 0), 1) << "the fixture needs the noun test to hold";
    EXPECT_EQ(TestKeepReadingV(*context, 2, 0), 1);
    EXPECT_EQ(TestKeepReadingV(*context, 2, 1), 0);
}

TEST_F(VerbConjunctionTests, DropVerb) {
    Check(
        TestDropReadingV,
        {
            {"a person form first with nothing for it", {kMange, kPoint}, 1, 1},
            {"an infinitive first", {kManger, kPoint}, 1, 0},
            {"after its subject", {kIl, kMange, kPoint}, 2, 0},
            {"after a pronoun that does not agree", {kIls, kMange, kPoint}, 2, 1},
            {"a person form after a settled preposition",
             {{Codes("p0", " a"), "à"}, kMange, kPoint},
             2,
             1},
            {"an infinitive after a settled preposition",
             {{Codes("p0", " a"), "à"}, kManger, kPoint},
             2,
             0},
            {"a conjunction of feature 1 's' never", {{Codes("cv", " s   h"), "si"}, kPoint}, 1, 0},
            {"a conjunction of another kind", {{Codes("cv", " a   h"), "si"}, kPoint}, 1, 1},
            {"after a clause opener of feature 1 'c'", {kPoint, kSi, kMange, kPoint}, 3, 0},
            {"a settled verb after a subject noun and «est»",
             {kChat,
              {Codes("\xEE"
                     "0",
                     "h"),
               "est"},
              {Codes("x9", "h0"), "court"},
              kPoint},
             3,
             1},
        });
}

TEST_F(VerbConjunctionTests, KeepConjunction) {
    Check(Keep(TestKeepReadingJ, 1),
          {
              {"a clause opener in a statement", {kSi, kIl, kMange, kPoint}, 1, 1},
              {"the same in a question", {kSi, kIl, kMange, kQuestion}, 1, 0},
              {"a question before another sentence",
               {kSi, kIl, kMange, kQuestion, kChat, kPoint},
               1,
               0},
              {"feature 1 'a' before a subject pronoun", {kChat, kJa, kIl, kMange, kPoint}, 2, 1},
              {"feature 1 'a' first, before no verb", {kJa, kChat, kPoint}, 1, 1},
              {"feature 1 'a' between two nouns", {kChat, kJa, kChat, kPoint}, 2, 0},
          });
}

TEST_F(VerbConjunctionTests, DropConjunction) {
    Check(TestDropReadingJ,
          {
              {"a clause opener in a question", {kSi, kIl, kMange, kQuestion}, 1, 1},
              {"a question before another sentence",
               {kSi, kIl, kMange, kQuestion, kChat, kPoint},
               1,
               1},
              {"a clause opener in a statement", {kSi, kIl, kMange, kPoint}, 1, 0},
              {"a clause opener running to the end", {kSi, kIl, kMange}, 1, 1},
              {"after a settled article", {kLe, kSi, kChat, kPoint}, 2, 1},
              {"feature 1 'a' between two nouns", {kChat, kJa, kChat, kPoint}, 2, 1},
              {"feature 1 'a' after a comma", {kChat, kComma, kJa, kChat, kPoint}, 3, 0},
              {"feature 1 'c' inside a clause", {kChat, kSi, kChat, kPoint}, 2, 1},
          });
}

// k feature 1 'b' («ne»); the pair n b holds a noun (block at 3) and a k reading (block at 10).
const Word kNe{Codes("k0", " b"), "ne"};
const Word kNeOrNoun{Codes("nb", "a       b"), "ne"};

TEST_F(VerbConjunctionTests, KeepK) {
    Check(
        Keep(TestKeepReadingK, 1),
        {
            {"before a settled noun group at the sentence start", {kNeOrNoun, kChat, kPoint}, 1, 1},
            {"before a preposition of feature 1 'c' and a group",
             {kNe, {Codes("p0", " c"), "que"}, kChat, kPoint},
             1,
             1},
            {"another k word", {{Codes("k0", " x"), "ne"}, kChat, kPoint}, 1, 0},
            {"the last item but one", {kChat, kNe, kChat}, 2, 0},
        });
}

TEST_F(VerbConjunctionTests, KeepKAfterAnArticleAsksTheNounTest) {
    Words({kLe, kNeOrNoun, kChat, kPoint});
    ASSERT_EQ(TestKeepReadingN(*context, 2, 0), 1) << "the fixture needs the noun test to hold";
    EXPECT_EQ(TestKeepReadingK(*context, 2, 0), 1);
    EXPECT_EQ(TestKeepReadingK(*context, 2, 1), 0);
}

TEST_F(VerbConjunctionTests, PositionsOutsideTheListReadAsNoWord) {
    Words({kIl, kMange, kPoint});
    for (const std::int16_t p : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{4}}) {
        EXPECT_EQ(TestKeepReadingV(*context, p, 1), 0) << p;
        EXPECT_EQ(TestDropReadingV(*context, p), 0) << p;
        EXPECT_EQ(TestKeepReadingJ(*context, p, 1), 0) << p;
        EXPECT_EQ(TestDropReadingJ(*context, p), 0) << p;
        EXPECT_EQ(TestKeepReadingK(*context, p, 1), 0) << p;
    }
    EXPECT_EQ(Count(), 3);
}

} // namespace verb_conjunction_tests_test
} // namespace
} // namespace fexlat::testing
