// The function-word families of comparison, correlation and manner: the adjective-or-adverb
// word, the comparison word "as"/"so", the correlatives and "like", each through the
// function-word handler as the sentence walk calls it.
#include "function_word_fixture.h"

#include "frame/data_files.h"
#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace comparison_words_test {

constexpr char kA8[] = "0\xA8";
constexpr char kThatPair[] = "\xAF"
                             "0";

using Mark = FunctionWordMark;

class ComparisonWordTest : public FunctionWordTest {};

// One case of a family: the items, the item handled, the clause start, the texts of all
// items afterwards ('|' between them) and code marks.
struct Case {
    const char *name;
    std::vector<BuiltItem> items;
    int handled;
    int clauseStart;
    std::string texts;
    std::vector<Mark> marks;
};

class FamilyTest : public FunctionWordTest {
protected:
    void Run(const std::vector<Case> &cases) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            Put(c.items);
            EXPECT_EQ(Handle(c.handled, c.clauseStart), c.handled);
            EXPECT_EQ(Texts(), c.texts);
            ExpectMarks(c.marks);
            EXPECT_EQ(context->clause.sequenceLength, 1);
        }
    }
};

// ---------------------------------------------------------------------------------------
// The adjective-or-adverb word.

TEST_F(FamilyTest, AWordInEnAfterBeIsDeRetour) {
    Run({
        {"after a verb marked 'r', before the sentence end",
         {{"v0", "est#", {{13, 'r'}}}, {"09", "en haut#", {{10, 'h'}}}, {".0", ".#"}},
         2,
         0,
         "est#|de retour#|.#",
         {{2, 0, 'd'}, {2, 1, '0'}}},
        {"an adverb between the verb and the word is passed over",
         {{"v0", "est#", {{13, 'r'}}},
          {"f0", "pas#"},
          {"09", "en haut#", {{10, 'h'}}},
          {"t0", "le#"}},
         3,
         0,
         "est#|pas#|de retour#|le#",
         {{3, 0, 'd'}}},
        {"after another verb it is the adverb «en ...»",
         {{"v0", "va#"}, {"09", "en haut#", {{10, 'h'}}}, {".0", ".#"}},
         2,
         0,
         "va#|en haut#|.#",
         {{2, 0, 'd'}}},
        {"a text that is no «en ...» is not «de retour» (a verbal adjective after the verb)",
         {{"v0", "est#", {{13, 'r'}}}, {"09", "dehors#", {{10, 'h'}}}, {".0", ".#"}},
         2,
         0,
         "est#|dehors#|.#",
         {{2, 0, 'a'}}},
        {"after an article before the group's end it is a noun",
         {{"t0", "le#"}, {"09", "en haut#", {{10, 'h'}}}, {"v0", "est#"}},
         2,
         0,
         "le#|en haut#|est#",
         {{2, 0, 'n'}, {2, 3, 'e'}, {2, 4, 'c'}, {2, 6, '\xE9'}, {2, 8, 'o'}}},
    });
}

// A word of an adjective reading and an adverb reading (the adjective's paradigm first, the
// adverb's fixed text second): after "be" the adjective agrees with the subject unless the
// word is an adverb or a word of degree; an adverb keeps only its fixed text.
TEST_F(ComparisonWordTest, TheAdjectiveOrAdverbReadingKeepsOneRendering) {
    struct ReadingCase {
        const char *name;
        std::vector<BuiltItem> items;
        int handled;
        const char *text;
        char cls;
    };
    const BuiltItem be{"v0", "est#", {{13, 'r'}}};
    const BuiltItem far{"09", "lointain#loin#", {{5, '\xA3'}}};
    const BuiltItem late{"09", "en retard#tard#"};
    const BuiltItem stop{".0", ".#"};
    const ReadingCase cases[] = {
        {"a word of degree after be is the adverb", {be, far, stop}, 2, "loin#", 'd'},
        {"the same after be and not", {be, {"f0", "pas#"}, far, stop}, 3, "loin#", 'd'},
        {"another word after be is the adjective", {be, late, stop}, 2, "en retard#", 'a'},
        {"after a main verb the adverb keeps its fixed text alone",
         {{"v0", "venu#"}, late, stop},
         2,
         "tard#",
         'd'},
    };
    for (const ReadingCase &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        At(c.handled).paradigms[0] = 61;
        At(c.handled).paradigms[1] = 32000;
        Handle(c.handled);
        EXPECT_STREQ(At(c.handled).text, c.text);
        EXPECT_EQ(At(c.handled).code[0], c.cls);
    }
}

// The noun-or-adverb word without its noun reading takes the same rules: its adverb block
// (behind the noun block) now carries the 'h' at position 10.
TEST_F(FamilyTest, ANounOrAdverbWordWithoutItsNounReadingTakesTheSameRules) {
    Run({{"the 'h' of the adverb block reaches position 10",
          {{"v0", "est#", {{13, 'r'}}}, {"0\xA1", "en haut#", {{16, 'h'}}}, {".0", ".#"}},
          2,
          0,
          "est#|de retour#|.#",
          {{2, 0, 'd'}}}});
}

TEST_F(FamilyTest, TheComparativeKind) {
    Run({
        {"before a noun: an adjective",
         {{"t0", "le#"}, {"09", "plus#", {{8, 'c'}}}, {"n0", "chat#"}},
         2,
         0,
         "le#|plus#|chat#",
         {{2, 0, 'a'}}},
        {"after a negative determiner: «pas» on it and the adverb",
         {{"s0", "aucun#", {{2, 'f'}}}, {"09", "plus#", {{8, 'c'}}}, {".0", ".#"}},
         2,
         0,
         "pas#|plus#|.#",
         {{1, 0, 'd'}, {1, 2, '0'}, {2, 0, 'd'}}},
        {"after a verb before an adjective: an adjective",
         {{"v0", "est#"}, {"09", "plus#", {{8, 'c'}}}, {"a0", "grand#"}},
         2,
         0,
         "est#|plus#|grand#",
         {{2, 0, 'a'}}},
        {"after a pronoun before an adjective: an adverb",
         {{"m0", "il#"}, {"09", "plus#", {{8, 'c'}}}, {"a0", "grand#"}},
         2,
         0,
         "il#|plus#|grand#",
         {{2, 0, 'd'}}},
    });
}

// "much" before a comparative says nothing and puts «beaucoup» before it.
TEST_F(FamilyTest, MuchBeforeAComparativeGivesBeaucoup) {
    Run({
        {"before a comparative adjective",
         {{"v0", "est#"}, {"09", "bien#", {{5, '\xA3'}}}, {"a0", "plus grand#", {{8, 'c'}}}},
         2,
         0,
         "est#|#|beaucoup plus grand#",
         {{2, 0, 'd'}, {2, 3, 'd'}, {2, 4, '0'}}},
        {"before a comparative adverb",
         {{"v0", "court#"}, {"09", "bien#", {{5, '\xA3'}}}, {"d0", "plus vite#", {{6, 'c'}}}},
         2,
         0,
         "court#|#|beaucoup plus vite#",
         {{2, 0, 'd'}}},
        {"before a plain adjective it stays itself",
         {{"v0", "est#"}, {"09", "bien#", {{5, '\xA3'}}}, {"a0", "grand#"}},
         2,
         0,
         "est#|bien#|grand#",
         {{2, 0, 'd'}}},
    });
}

// After a determiner the word is an adjective marked 't', unless the group ends there; the
// first word of a clause (i = S+1) skips that test and the verb tests.
TEST_F(FamilyTest, TheDeterminerTestAndTheFirstWordOfAClause) {
    Run({
        {"after an article: an adjective marked 't'",
         {{"t0", "le#"}, {"09", "seul#"}, {".0", ".#"}},
         2,
         0,
         "le#|seul#|.#",
         {{2, 0, 'a'}, {2, 9, 't'}}},
        {"the first word of its clause: the closing list decides (an adverb)",
         {{"t0", "le#"}, {"09", "seul#"}, {".0", ".#"}},
         2,
         1,
         "le#|seul#|.#",
         {{2, 0, 'd'}}},
        {"after a preposition before an article: an adverb",
         {{"p0", "de#"}, {"09", "loin#"}, {"t0", "le#"}},
         2,
         0,
         "de#|loin#|le#",
         {{2, 0, 'd'}}},
        {"after a verb marked 'r': a verbal adjective",
         {{"v0", "est#", {{13, 'r'}}}, {"09", "seul#"}, {".0", ".#"}},
         2,
         0,
         "est#|seul#|.#",
         {{2, 0, 'a'}}},
        {"the same word first in its clause after that verb: an adverb",
         {{"v0", "est#", {{13, 'r'}}}, {"09", "seul#"}, {".0", ".#"}},
         2,
         1,
         "est#|seul#|.#",
         {{2, 0, 'd'}}},
        {"before a noun: an adjective",
         {{"v0", "voit#"}, {"09", "seul#"}, {"n0", "chat#"}, {".0", ".#"}},
         2,
         0,
         "voit#|seul#|chat#|.#",
         {{2, 0, 'a'}}},
    });
}

TEST_F(FamilyTest, AWordOfKindBBeforeANounOfTime) {
    Run({
        {"after an article: a noun of time",
         {{"t0", "le#"}, {"09", "prochain#", {{10, 'b'}}}, {"n0", "lundi#", {{5, 'a'}}}},
         2,
         0,
         "le#|prochain#|lundi#",
         {{2, 0, 'n'}, {2, 1, 'g'}, {2, 6, 't'}, {3, 5, '0'}}},
        {"else a preposition",
         {{"v0", "dort#"}, {"09", "avant#", {{10, 'b'}}}, {"n0", "lundi#", {{5, 'a'}}}},
         2,
         0,
         "dort#|avant#|lundi#",
         {{2, 0, 'p'}, {3, 5, 'a'}}},
    });
}

// The fixed stem of a word of kind 'd' after a word of kind 'u' needs form 5 of the noun
// paradigm base + 5 in the inflection table.
class FixedStemTest : public FunctionWordTest {
protected:
    void SetUp() override {
        FunctionWordTest::SetUp();
        saved = Tables().bounds;
    }
    void TearDown() override {
        Tables().bounds = saved;
        FunctionWordTest::TearDown();
    }
    FlexBounds saved{};
};

TEST_F(FixedStemTest, OnlyWhenTheInflectionTableHasTheForm) {
    const std::vector<BuiltItem> items = {
        {"d0", "tout#", {{6, 'u'}}}, {"09", "droit#", {{2, 'd'}}}, {".0", ".#"}};
    FlexBounds &b = Tables().bounds;
    b.nounBase = 0;
    b.nounParadigmCount = 60;
    b.nounFormCount = 2;
    Put(items);
    Handle(2);
    EXPECT_EQ(At(2).paradigms[0], 32000) << "two noun forms: no fixed stem";
    EXPECT_EQ(At(2).code[0], 'd');

    b.nounFormCount = 6;
    Put(items);
    Handle(2);
    EXPECT_STREQ(At(2).text, "droit#");
    EXPECT_EQ(At(2).paradigms[0], 5);
    EXPECT_EQ(At(2).formCodes[0], 5);
    EXPECT_EQ(At(2).code[1], '9') << "the word keeps its class";
    EXPECT_EQ(context->clause.sequenceLength, 1);

    b.nounParadigmCount = 4;
    Put(items);
    Handle(2);
    EXPECT_EQ(At(2).paradigms[0], 32000) << "no paradigm base + 5";
}

// ---------------------------------------------------------------------------------------
// The comparison word.

// "as big as his brother": «aussi» and «que», the pair linked at position 196.
TEST_F(ComparisonWordTest, AComparisonPairIsLinked) {
    Put({{"m0", "il#"},
         {"v0", "est#"},
         {kA8, "comme#", {{4, 'a'}}},
         {"a0", "grand#"},
         {kA8, "comme#", {{4, 'a'}}},
         {"n0", "fr\x8Are#"},
         {".0", ".#"}});
    EXPECT_EQ(Handle(3), 3);
    EXPECT_STREQ(At(3).text, "aussi#");
    EXPECT_STREQ(At(5).text, "que#");
    EXPECT_EQ(Code(3, 8), "d00d0000");
    ExpectMarks({{3, 8, '\xA8'}, {3, 196, 'f'}, {5, 196, 'l'}, {5, 9, 'p'}});
    EXPECT_EQ(context->clause.sequenceLength, 1);

    // The second member, marked, is no first member of a comparison of its own.
    context->clause.sequenceLength = 0;
    Handle(5);
    EXPECT_STREQ(At(5).text, "que#");
    EXPECT_EQ(context->clause.sequenceLength, 1);
}

// The second member is searched from two to ten items on, not past a sentence mark; with a
// third "as" in the window the first is coded but nothing is linked.
TEST_F(ComparisonWordTest, APartnerOutOfReachOrOneTooManyIsNotLinked) {
    struct PartnerCase {
        const char *name;
        std::vector<BuiltItem> tail; // after "as" + adjective
        const char *first;           // the first member's text
        std::string code;            // its first four code characters
    };
    std::vector<BuiltItem> far(9, BuiltItem{"n0", "chat#"});
    far.push_back({kA8, "comme#", {{4, 'a'}}});
    const std::vector<PartnerCase> cases = {
        {"eleven items away", far, "comme#", std::string(kA8) + "00"},
        {"beyond a full stop",
         {{".0", ".#"}, {kA8, "comme#", {{4, 'a'}}}, {"n0", "chat#"}},
         "comme#",
         std::string(kA8) + "00"},
        {"two partners",
         {{kA8, "comme#", {{4, 'a'}}},
          {"n0", "chat#"},
          {kA8, "comme#", {{4, 'a'}}},
          {"n0", "chien#"}},
         "aussi#",
         "d00d"},
    };
    for (const PartnerCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BuiltItem> items = {{kA8, "comme#", {{4, 'a'}}}, {"a0", "grand#"}};
        items.insert(items.end(), c.tail.begin(), c.tail.end());
        Put(items);
        Handle(1);
        EXPECT_STREQ(At(1).text, c.first);
        EXPECT_EQ(Code(1, 4), c.code);
        EXPECT_EQ(At(1).code[196], '0');
        for (int k = 3; k <= context->itemCount; ++k)
            EXPECT_NE(std::string(At(k).text), "que#") << "item " << k;
    }
}

TEST_F(FamilyTest, SoAndAsBeforeAWordAndItsGroupEnd) {
    Run({
        {"so before an adjective: «si»",
         {{"v0", "est#"}, {kA8, "ainsi#", {{4, 's'}}}, {"a0", "fatigu\x82#"}, {".0", ".#"}},
         2,
         0,
         "est#|si#|fatigu\x82#|.#",
         {{2, 0, 'd'}, {2, 1, '0'}}},
        {"so before an adverb of kind 't': «ainsi», a clause word",
         {{"v0", "est#"}, {kA8, "ainsi#", {{4, 's'}}}, {"d0", "l\x85#", {{4, 't'}}}, {".0", ".#"}},
         2,
         0,
         "est#|ainsi#|l\x85#|.#",
         {{2, 0, 'j'}}},
        {"so big that: «si» and the 'that' word becomes a relative word",
         {{kA8, "ainsi#", {{4, 's'}}}, {"a0", "grand#"}, {kThatPair, "que#"}, {"m0", "il#"}},
         1,
         0,
         "si#|grand#|que#|il#",
         {{1, 0, 'd'}, {3, 0, 'j'}, {3, 1, 'j'}}},
        {"as before an adjective without a partner keeps its text",
         {{"v0", "est#"}, {kA8, "comme#", {{4, 'a'}}}, {"a0", "grand#"}, {".0", ".#"}},
         2,
         0,
         "est#|comme#|grand#|.#",
         {{2, 0, '0'}, {2, 1, '\xA8'}}},
        {"so after a verb: «ainsi»",
         {{"m0", "je#"}, {"v0", "pense#"}, {kA8, "si#", {{4, 's'}}}, {".0", ".#"}},
         3,
         0,
         "je#|pense#|ainsi#|.#",
         {{3, 0, 'd'}}},
        {"as for: «quant à» on the preposition",
         {{kA8, "comme#", {{4, 'a'}}}, {"=0", "pour#"}, {"m0", "lui#"}},
         1,
         0,
         std::string(" #|") + platform::oem850("quant à").data() + "#|lui#",
         {{2, 0, 'p'}, {1, 171, 'd'}}},
    });
}

// "as much ... as": «autant ... que» when the second member lies three to seven items on,
// and «possible» after it as a literal; «tant» without one.
TEST_F(ComparisonWordTest, AsMuchAsGivesAutantQue) {
    Put({{kA8, "comme#", {{4, 'a'}}},
         {"0q", "beaucoup#", {{4, 'q'}}},
         {"n0", "argent#"},
         {kA8, "comme#", {{4, 'a'}}},
         {"a0", "possible#"}});
    At(5).paradigms[0] = 61;
    Handle(1);
    EXPECT_EQ(Texts(), "#|autant#|argent#|que#|possible#");
    EXPECT_EQ(At(5).paradigms[0], 32000) << "«possible» becomes a literal";
    ExpectMarks({{1, 196, 'f'}, {4, 196, 'l'}, {2, 0, 'h'}});

    // The second member right after the quantity word is not searched.
    Put({{kA8, "comme#", {{4, 'a'}}},
         {"0q", "beaucoup#", {{4, 'q'}}},
         {kA8, "comme#", {{4, 'a'}}},
         {"m0", "vous#"}});
    Handle(1);
    EXPECT_EQ(Texts(), "#|tant#|comme#|vous#");
    ExpectMarks({{2, 0, 'd'}, {1, 196, '0'}});
}

// After "so" the next "that" word becomes «que» unless a verb reading follows it.
TEST_F(ComparisonWordTest, SoGivesTheNextThatWordQue) {
    Put({{"m0", "il#"},
         {kA8, "si#", {{4, 's'}}},
         {"n0", "chat#"},
         {kThatPair, "cela#"},
         {"m0", "il#"}});
    Handle(2);
    EXPECT_STREQ(At(4).text, "que#");
    EXPECT_EQ(Code(4, 2), "jj");

    Put({{"m0", "il#"},
         {kA8, "si#", {{4, 's'}}},
         {"n0", "chat#"},
         {kThatPair, "cela#"},
         {"v0", "dort#"}});
    Handle(2);
    EXPECT_STREQ(At(4).text, "cela#");
}

// "..., and so do I": a new clause, both words empty, «aussi» before the sentence's end and
// the pronoun in its stressed form.
TEST_F(ComparisonWordTest, AndSoDoI) {
    Put({{"v0", "dort#"},
         {"c0", "et#"},
         {kA8, "ainsi#", {{4, 's'}}},
         {"v5", "fais#"},
         {"m0", "je#"},
         {".0", ".#"}});
    At(5).formCodes[0] = 1;
    const auto clauses = context->clause.clauseCount;
    Handle(3);
    EXPECT_EQ(Texts(), "dort#|et#|@#|@#|je#|aussi .#");
    EXPECT_EQ(At(3).code[0], 'd');
    EXPECT_EQ(At(4).code[1], '0');
    EXPECT_EQ(At(5).formCodes[0], 4);
    EXPECT_EQ(context->clause.clauseCount, clauses + 1);
}

// ---------------------------------------------------------------------------------------
// The correlatives.

TEST_F(FamilyTest, TheCorrelatives) {
    Run({
        {"either ... or: linked, the first member says nothing",
         {{"0c", "soit#", {{8, 'e'}}}, {"m0", "il#"}, {"c0", "ou#", {{4, 'e'}}}, {"m0", "elle#"}},
         1,
         0,
         "#|il#|ou#|elle#",
         {{1, 0, 'c'}, {1, 1, 'c'}, {1, 196, 'c'}, {3, 196, 'e'}}},
        {"a partner after a full stop is none: «non plus» before the clause end",
         {{"m0", "moi#"}, {"0c", "soit#", {{8, 'e'}}}, {".0", ".#"}, {"c0", "ou#", {{4, 'e'}}}},
         2,
         0,
         "moi#|non plus#|.#|ou#",
         {{2, 0, 'd'}, {2, 196, '0'}, {4, 196, '0'}}},
        {"a second correlative of the same kind stops the search",
         {{"0c", "soit#", {{8, 'e'}}},
          {"n0", "chat#"},
          {"0c", "soit#", {{8, 'e'}}},
          {"c0", "ou#", {{4, 'e'}}}},
         1,
         0,
         "soit#|chat#|soit#|ou#",
         {{1, 196, '0'}, {4, 196, '0'}}},
        {"kind 'd': the partner takes «que»",
         {{"0c", "plut\x93t#", {{8, 'd'}}}, {"a0", "grand#"}, {"c0", "than#", {{4, 'd'}}}},
         1,
         0,
         "plut\x93t#|grand#|que#",
         {{1, 0, 'c'}, {1, 196, 'c'}, {3, 196, 'e'}}},
        {"without a partner before a group's end: the pronoun reading",
         {{"v0", "voit#"}, {"0c", "chacun#", {{8, 'o'}}}, {"v0", "dort#"}},
         2,
         0,
         "voit#|chacun#|dort#",
         {{2, 0, 'm'}}},
        {"without a partner before a noun: the determiner reading",
         {{"v0", "voit#"}, {"0c", "chaque#", {{8, 'o'}}}, {"n0", "chat#"}},
         2,
         0,
         "voit#|chaque#|chat#",
         {{2, 0, 's'}}},
    });
}

// Of kind 'd' the partner is linked only within fifteen items.
TEST_F(ComparisonWordTest, ACorrelativeOfKindDLinksWithinFifteenItems) {
    for (const int between : {14, 15}) {
        SCOPED_TRACE(between);
        std::vector<BuiltItem> items = {{"0c", "plut\x93t#", {{8, 'd'}}}};
        items.insert(items.end(), static_cast<std::size_t>(between), BuiltItem{"a0", "grand#"});
        items.push_back({"c0", "than#", {{4, 'd'}}});
        Put(items);
        Handle(1);
        const int k = context->itemCount;
        const bool linked = k <= 1 + 15;
        EXPECT_EQ(At(1).code[196], linked ? 'c' : '0');
        EXPECT_STREQ(At(k).text, linked ? "que#" : "than#");
        EXPECT_EQ(At(1).code[0], linked ? 'c' : 'h');
    }
}

// ---------------------------------------------------------------------------------------
// "like".

TEST_F(FamilyTest, LikeAsAPrepositionOrAnAdjective) {
    Run({
        {"before a noun group: «comme»",
         {{"v0", "dort#"}, {"0p", "aim#"}, {"t0", "un#"}, {"n0", "chat#"}},
         2,
         0,
         "dort#|comme#|un#|chat#",
         {{2, 0, 'p'}}},
        {"after an article: «pareil»",
         {{"t0", "le#"}, {"0p", "aim#"}, {"n0", "chat#"}},
         2,
         0,
         "le#|pareil#|chat#",
         {{2, 0, 'a'}, {2, 5, 'a'}, {2, 8, 'a'}}},
        {"after a pronoun of kind 'b': «dans le genre de»",
         {{"m0", "quelque chose#", {{5, 'm'}, {6, 'b'}}}, {"0p", "aim#"}, {"n0", "chat#"}},
         2,
         0,
         "quelque chose#|dans le genre de#|chat#",
         {{2, 0, 'p'}}},
    });
    Put({{"t0", "le#"}, {"0p", "aim#"}, {"n0", "chat#"}});
    Handle(2);
    EXPECT_EQ(At(2).paradigms[0], 97);
    EXPECT_EQ(At(2).formCodes[0], 1);
}

// After a subject pronoun, or before "to", "like" is the verb: the walk handles it again
// with the quote and casing marks it had.
TEST_F(ComparisonWordTest, LikeAfterASubjectPronounIsHandedBackAsAVerb) {
    for (const bool beforeTo : {false, true}) {
        SCOPED_TRACE(beforeTo);
        if (beforeTo)
            Put({{"n0", "chat#"}, {"0p", "aim#", {{28, '"'}, {29, 'L'}}}, {"=0", "to#"}});
        else
            Put({{"m0", "je#", {{5, 'r'}}}, {"0p", "aim#", {{28, '"'}, {29, 'L'}}}, {"t0", "le#"}});
        EXPECT_EQ(Handle(2), 1);
        ExpectMarks({{2, 0, 'v'}, {2, 28, '"'}, {2, 29, 'L'}});
        EXPECT_EQ(context->clause.sequenceLength, 0);
    }
}

// Before a "that" word "like" is not committed: «comme ça» at a group's end, else the
// "that" word is the determiner «ce».
TEST_F(ComparisonWordTest, LikeBeforeAThatWord) {
    Put({{"v0", "fais#"}, {"0p", "aim#"}, {kThatPair, "cela#"}, {".0", ".#"}});
    EXPECT_EQ(Handle(2), 2);
    EXPECT_EQ(Texts(), std::string("fais#|") + platform::oem850("comme ça").data() + "#|#|.#");
    ExpectMarks({{2, 0, 'd'}, {3, 0, 'd'}});
    EXPECT_EQ(context->clause.sequenceLength, 0);

    Put({{"v0", "fais#"}, {"0p", "aim#"}, {kThatPair, "cela#"}, {"n0", "chat#"}});
    EXPECT_EQ(Handle(2), 2);
    EXPECT_EQ(Texts(), "fais#|aim#|ce#|chat#");
    ExpectMarks({{2, 0, '0'}, {2, 1, 'p'}, {3, 0, 's'}, {3, 1, '0'}, {3, 3, 'e'}});
    EXPECT_EQ(At(3).paradigms[0], 82);
    EXPECT_EQ(context->clause.sequenceLength, 0);

    // After a subject pronoun it is the verb ("I like that."), handed back to the walk.
    Put({{"m0", "je#", {{5, 'r'}}}, {"0p", "aim#"}, {kThatPair, "cela#"}, {".0", ".#"}});
    EXPECT_EQ(Handle(2), 1);
    EXPECT_EQ(Texts(), "je#|aim#|cela#|.#");
    ExpectMarks({{2, 0, 'v'}, {3, 0, '\xAF'}});
}

} // namespace comparison_words_test
} // namespace
} // namespace efxlat::testing
