// The late reading adjustments, the set phrases and letter formulas, and the abbreviation-dot
// pass on word lists built from CodeString literals, and the closing formula through the
// tokeniser and the whole pre-syntactic driver on the sample dictionary.
#include "homonyms/homonym_standins.h"
#include "presyntax/abbreviation_dots.h"
#include "presyntax/group_table.h"
#include "presyntax/late_readings.h"
#include "presyntax/presyntax_driver.h"
#include "presyntax/set_phrases.h"
#include "presyntax_words.h"
#include "tokens.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fexlat::testing {
namespace {

namespace late_passes_test {

class LatePasses : public PreSyntaxTest {
protected:
    void SetGroups(const std::vector<std::pair<int, int>> &groups) {
        context->groups = GroupTable{};
        for (const auto &[start, end] : groups)
            AddGroup(*context, static_cast<std::int16_t>(start), static_cast<std::int16_t>(end));
    }
    // One group per item.
    void ItemGroups() {
        std::vector<std::pair<int, int>> groups;
        for (int i = 1; i <= Count(); ++i)
            groups.emplace_back(i, i);
        SetGroups(groups);
    }
    std::string CodeRange(std::int16_t p, int from, int to) const {
        return std::string(Item(p).codes.data() + from - 1,
                           static_cast<std::size_t>(to - from + 1));
    }
};

// Codes with the characters put at the given positions (counted from 1).
std::string CodesWith(std::string codes, const std::vector<std::pair<int, char>> &at) {
    for (const auto &[position, c] : at)
        codes[static_cast<std::size_t>(position - 1)] = c;
    return codes;
}

Word Stop() {
    return {".", Codes(". "), ".#", 'Z'};
}
// The auxiliary «a»: class 0xEF, marked to be dropped, with the marks of its tense.
Word Auxiliary() {
    return {"a", CodesWith(Codes("\xEF-", "c"), {{18, 'x'}, {28, 'q'}}), "has#"};
}
Word Participle(const std::string &text, char person = 'a', char form = 'b') {
    return {text, Codes("e0", std::string{person, form}), "eaten#"};
}

TEST_F(LatePasses, TheAuxiliaryHandsItsMarksToTheParticipleOverAPronoun) {
    Words({{"il", Codes("m0", "3 a"), "he#"},
           Auxiliary(),
           {"le", Codes("m0", "3 b"), "it#"},
           Participle("mang\x82"),
           Stop()});
    SetGroups({{1, 1}, {2, 4}, {5, 5}});
    AdjustLateReadings(*context);
    ASSERT_EQ(Texts(), "il le mang\x82 .");
    EXPECT_EQ(CodeAt(3, 28), 'q');
    EXPECT_EQ(CodeAt(3, 18), 'x');
    EXPECT_EQ(static_cast<unsigned char>(CodeAt(3, 25)), 0xEF);
    // The auxiliary leaves its group too.
    EXPECT_EQ(Groups(), "(1,1)(2,3)(4,4)");
    // The pronoun between keeps its codes.
    EXPECT_EQ(CodeAt(2, 28), ' ');
}

TEST_F(LatePasses, CoordinatedParticiplesTakeTheMarksWhenTheyAgree) {
    struct Case {
        Word second;
        char marked;
    };
    const Case cases[] = {
        {Participle("bu"), 'q'},
        // Another person and form: the coordination stops before it.
        {Participle("bues", 'd', 'c'), ' '},
    };
    for (const Case &c : cases) {
        Words({Auxiliary(),
               Participle("mang\x82"),
               {"et", Codes("c0", "0a"), "and#"},
               c.second,
               Stop()});
        ItemGroups();
        AdjustLateReadings(*context);
        ASSERT_EQ(Count(), 4) << c.second.text;
        EXPECT_EQ(CodeAt(1, 28), 'q');
        EXPECT_EQ(CodeAt(3, 28), c.marked) << c.second.text;
    }
}

// An auxiliary at item 1 goes, and the walk goes on at the new item 1; a participle that is
// the last item is never reached, but the auxiliary still goes.
TEST_F(LatePasses, AnAuxiliaryAtTheStartAndAParticipleAtTheEnd) {
    Words({Auxiliary(), Participle("mang\x82"), Stop()});
    ItemGroups();
    AdjustLateReadings(*context);
    ASSERT_EQ(Texts(), "mang\x82 .");
    EXPECT_EQ(CodeAt(1, 28), 'q');
    Words({{"il", Codes("m0", "3 a"), "he#"}, Auxiliary(), Participle("mang\x82")});
    ItemGroups();
    AdjustLateReadings(*context);
    ASSERT_EQ(Texts(), "il mang\x82");
    EXPECT_EQ(CodeAt(2, 28), ' ');
}

TEST_F(LatePasses, LocalCorrections) {
    struct Case {
        std::string codes;
        bool last;
        int position;
        char expected;
    };
    const std::string verbLike = Codes("x\xE4", "a0");
    const Case cases[] = {
        // An x item of class 0xE4 with '0' at position 5 becomes a pure verb item.
        {verbLike, false, 1, 'v'},
        {verbLike, false, 2, '0'},
        {Codes("x\xE4", "ab"), false, 1, 'x'},
        // An unambiguous adjective of feature 3 '2' is marked at 7, but not as the last item.
        {Codes("a0", "a  2"), false, 7, 'j'},
        {Codes("a0", "a  2"), true, 7, '2'},
        // A noun of an unknown word loses its capital mark.
        {CodesWith(Codes("n0U", "a"), {{30, 'L'}}), true, 30, ' '},
    };
    for (const Case &c : cases) {
        std::vector<Word> words = {{"mot", c.codes, "word#"}};
        if (!c.last)
            words.push_back(Stop());
        Words(words);
        ItemGroups();
        AdjustLateReadings(*context);
        EXPECT_EQ(CodeAt(1, c.position), c.expected) << c.codes << " at " << c.position;
    }
}

// The words of the closing formula as the sample codes them.
std::vector<Word> FormulaWords() {
    return {{"Veuillez", Codes("v0>", "r"), "please#"},
            {"agr\x82"
             "er",
             Codes("v0<", "0"), "accept#"},
            {"l'", Codes("t0", "m"), "the#"},
            {"expression", Codes("n0", "b  >"), "expression#"},
            Prep(),
            {"mes", Codes("s0", "n"), "my#"},
            {"sentiments", Codes("n0", "c  >"), "feelings#"},
            Stop()};
}

// With �de� a group of its own, and with �de mes sentiments� one group as the group-table
// rebuild leaves it.
TEST_F(LatePasses, AClosingFormulaBecomesYoursSincerely) {
    const std::vector<std::vector<std::pair<int, int>>> layouts = {
        {{1, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 7}, {8, 8}},
        {{1, 1}, {2, 2}, {3, 4}, {5, 7}, {8, 8}},
    };
    for (const auto &groups : layouts) {
        Words(FormulaWords());
        SetGroups(groups);
        RecognizeSetPhrases(*context);
        ASSERT_EQ(Count(), 2) << groups.size();
        EXPECT_EQ(Variants(1), "Yours sincerely") << groups.size();
        EXPECT_EQ(CodeRange(1, 1, 20), "d000000000          ") << groups.size();
        EXPECT_EQ(CodeAt(2, 1), '.') << groups.size();
        EXPECT_EQ(Groups(), "(1,1)(2,2)") << groups.size();
    }
}

// After another sentence the formula begins behind that sentence's final punctuation, which
// stays.
TEST_F(LatePasses, AFormulaAfterAnotherSentence) {
    std::vector<Word> words = {{"merci", Codes("d0"), "thanks#"}, Stop()};
    for (const Word &w : FormulaWords())
        words.push_back(w);
    Words(words);
    SetGroups({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {7, 7}, {8, 9}, {10, 10}});
    RecognizeSetPhrases(*context);
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Texts().substr(0, 7), "merci .");
    EXPECT_EQ(Variants(3), "Yours sincerely");
}

TEST_F(LatePasses, AFormulaNounAloneIsNoFormula) {
    // No opening verb: the groups stay.
    std::vector<Word> words = FormulaWords();
    words.erase(words.begin(), words.begin() + 2);
    Words(words);
    SetGroups({{1, 2}, {3, 3}, {4, 5}, {6, 6}});
    RecognizeSetPhrases(*context);
    EXPECT_EQ(Count(), 6);
    // Two groups: the formula noun is too near the start to be searched.
    Words({{"expression", Codes("n0", "b  >"), "expression#"}, Stop()});
    ItemGroups();
    RecognizeSetPhrases(*context);
    EXPECT_EQ(Count(), 2);
}

// «chez moi» after a verb of motion is "home"; after another verb "at home".
TEST_F(LatePasses, HomeAfterAVerbOfMotionOrAnotherVerb) {
    struct Case {
        char v3;
        const char *preposition;
    };
    const Case cases[] = {{'m', "@"}, {'a', "at"}};
    for (const Case &c : cases) {
        Words({{"il", Codes("m0", "3 a"), "he#"},
               {"va", Codes("v0", std::string("3  ") + c.v3), "goes#"},
               {"chez", Codes("p0", " r"), "at#"},
               {"moi", Codes("m0", "1 d"), "me#"},
               Stop()});
        SetGroups({{1, 1}, {2, 2}, {3, 4}, {5, 5}});
        RecognizeSetPhrases(*context);
        ASSERT_EQ(Count(), 5);
        EXPECT_EQ(Variants(3), c.preposition) << c.v3;
        EXPECT_EQ(Variants(4), "home") << c.v3;
    }
}

// A verb marked 'B' at 20 and '<' at 3 before «de» and a noun of feature 'g': "would like";
// a person and tense in none of the rows leaves the group and the rules after it.
TEST_F(LatePasses, WouldLikeByThePersonOfTheVerb) {
    struct Case {
        char v0;
        int count;
    };
    const Case cases[] = {{'v', 5}, {'a', 4}};
    for (const Case &c : cases) {
        std::string verb = CodesWith(Codes("v0<", std::string(1, c.v0)), {{20, 'B'}});
        Words({{"aimerais", verb, "like#"},
               Prep(),
               {"voyages", Codes("n0", "c  g"), "trips#"},
               Stop()});
        SetGroups({{1, 1}, {2, 3}, {4, 4}});
        RecognizeSetPhrases(*context);
        ASSERT_EQ(Count(), c.count) << c.v0;
        if (c.count == 4) {
            EXPECT_EQ(Variants(1), "like") << c.v0;
            continue;
        }
        EXPECT_EQ(Variants(1), "would");
        EXPECT_EQ(static_cast<unsigned char>(CodeAt(1, 1)), 0xEE);
        EXPECT_EQ(Variants(2), "lik");
        EXPECT_EQ(CodeAt(2, 4), 'm');
        EXPECT_EQ(Groups(), "(1,2)(3,4)(5,5)");
    }
}

// «en tout» is "in all" unless the verb before it (over an adverb) governs it.
TEST_F(LatePasses, InAllUnlessTheVerbGovernsIt) {
    struct Case {
        bool adverb;
        int governs;
        const char *texts;
    };
    const Case cases[] = {
        {false, 0, "il mange tout ."},
        {false, 1, "il mange en tout ."},
        {true, 0, "il mange bien tout ."},
        {true, 1, "il mange bien en tout ."},
    };
    for (const Case &c : cases) {
        // A verb that governs the preposition c has it as its government code (v feature 5).
        std::vector<Word> words = {{"il", Codes("m0", "3 a"), "he#"},
                                   {"mange", Codes("v0", c.governs ? "3    c" : "3"), "eats#"}};
        if (c.adverb)
            words.push_back({"bien", Codes("d0", " a"), "well#"});
        words.push_back({"en", Codes("p0", " c"), "in#"});
        words.push_back({"tout", Codes("m0", "71"), "everything#"});
        words.push_back(Stop());
        Words(words);
        const int g = c.adverb ? 4 : 3;
        std::vector<std::pair<int, int>> groups;
        for (int i = 1; i < g; ++i)
            groups.emplace_back(i, i);
        groups.emplace_back(g, g + 1);
        groups.emplace_back(g + 2, g + 2);
        SetGroups(groups);
        RecognizeSetPhrases(*context);
        EXPECT_EQ(Texts(), c.texts) << c.adverb << c.governs;
        if (c.governs == 0) {
            EXPECT_EQ(Variants(static_cast<std::int16_t>(g)), "in all");
        }
    }
}

// «de» before an adverb of feature 'c': "so far", and the «de» group goes.
TEST_F(LatePasses, DeAndAnAdverbReadSoFar) {
    Words({{"il", Codes("m0", "3 a"), "he#"}, Prep(), {"loin", Codes("d0", " c"), "far#"}, Stop()});
    ItemGroups();
    RecognizeSetPhrases(*context);
    ASSERT_EQ(Texts(), "il loin .");
    EXPECT_EQ(Variants(2), "so far");
    EXPECT_EQ(CodeRange(2, 1, 10), "d00c000000");
}

// An article before a quoted noun: the opening quote goes in front of the article and the
// article joins the noun's group.
TEST_F(LatePasses, TheOpeningQuoteMovesBeforeTheArticle) {
    Words({Det(), Quote(), Noun(), Quote(), Stop()});
    SetGroups({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    RecognizeSetPhrases(*context);
    EXPECT_EQ(Texts(), "\" le chat \" .");
    EXPECT_EQ(Groups(), "(1,1)(2,3)(4,4)(5,5)");
    EXPECT_EQ(CodeAt(3, 26), 'e');
}

class Dots : public LatePasses {};

Word Dot() {
    return {".", Codes(". "), ".#", 'Z'};
}

TEST_F(Dots, ADotAfterAnUnknownWordBeforeALowerCaseWordJoinsIt) {
    Words({Unknown("etc"), Dot(), {"et", Codes("c0", "0a"), "and#"}, Dot()});
    JoinAbbreviationDots(*context);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(1), "etc.");
    // Before a capitalised word the dot stays an item.
    Words({Unknown("etc"), Dot(), Unknown("Paris", 'L'), Dot()});
    JoinAbbreviationDots(*context);
    EXPECT_EQ(Count(), 4);
}

TEST_F(Dots, RunsOfDotsBecomeOneEllipsis) {
    // Five dots inside a sentence before a capitalised word: one item that ends the sentence.
    Words({Unknown("mot"), Dot(), Dot(), Dot(), Dot(), Dot(), Unknown("Paris", 'L'), Dot()});
    JoinAbbreviationDots(*context);
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Parts(2), ".....");
    EXPECT_EQ(CodeAt(2, 1), '.');
    // At the end of the chunk too.
    Words({Unknown("mot"), Dot(), Dot(), Dot()});
    JoinAbbreviationDots(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(CodeAt(2, 1), '.');
    EXPECT_EQ(Parts(2), "...");
}

TEST_F(Dots, AnEllipsisInsideASentenceGoes) {
    const Word ellipsis = {"...", Codes("0 "), "...#", 'Z'};
    // Before a lower-case word.
    Words({Unknown("mot"), ellipsis, {"et", Codes("c0", "0a"), "and#"}, Dot()});
    JoinAbbreviationDots(*context);
    EXPECT_EQ(Texts(), "mot et .");
    // Before a quote and a capitalised word it ends the sentence.
    Words({Unknown("mot"), ellipsis, Quote(), Unknown("Paris", 'L'), Dot()});
    JoinAbbreviationDots(*context);
    ASSERT_EQ(Count(), 5);
    EXPECT_EQ(CodeAt(2, 1), '.');
    // A comma, an ellipsis and a closing bracket: the comma goes with the ellipsis.
    Words({Unknown("mot"), Comma(), ellipsis, {")", Codes(") "), ")#", 'Z'}, Dot()});
    JoinAbbreviationDots(*context);
    EXPECT_EQ(Texts(), "mot ) .");
}

TEST_F(Dots, EveryChunkEndsWithASentenceEnd) {
    struct Case {
        std::vector<Word> words;
        int count;
    };
    const Case cases[] = {
        {{Unknown("mot")}, 2},
        {{Unknown("mot"), {"?", Codes("? "), "?#", 'Z'}}, 2},
        {{Unknown("mot"), {":", Codes(": "), ":#", 'Z'}}, 2},
        {{}, 0},
    };
    for (const Case &c : cases) {
        Words(c.words);
        JoinAbbreviationDots(*context);
        ASSERT_EQ(Count(), c.count);
        if (c.count == 0)
            continue;
        EXPECT_EQ(CodeAt(Count(), 1), c.words.size() == 1 ? '.' : c.words[1].text[0]);
    }
    Words({Unknown("mot")});
    JoinAbbreviationDots(*context);
    EXPECT_EQ(Parts(2), "@");
    EXPECT_EQ(CodeRange(2, 1, 30), "." + std::string(29, ' '));
    EXPECT_EQ(Item(2).tokenKind, 'Z');
    // The sentinel item before item 1 reads as a sentence end.
    EXPECT_EQ(context->itemArea[0].bytes[2], '.');
}

// Two hundred dots are one item whose text is cut at 86 characters; too long for an ellipsis,
// it is followed by the sentence end.
TEST_F(Dots, ALongRunOfDotsIsBounded) {
    std::vector<Word> words = {Unknown("mot")};
    for (int k = 0; k < 200; ++k)
        words.push_back(Dot());
    Words(words);
    JoinAbbreviationDots(*context);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(2), std::string(86, '.'));
    EXPECT_EQ(CodeAt(2, 1), '0');
    EXPECT_EQ(Parts(3), "@");
}

// «No» before a number, and «No.» whatever follows, is the number sign of the dictionary.
TEST_F(LatePasses, TheNumberSignThroughTheTokeniser) {
    struct Case {
        const char *text;
        const char *texts;
    };
    const Case cases[] = {
        {"le No . 5 .", "le no. 5 ."},
        {"le NO 5 .", "le no. 5 ."},
        {"le No . chat .", "le no. chat ."},
        // «no» with a hyphen after it, and «No» before a word, stay words.
        {"le no - 5 .", "le no - 5 ."},
        {"le No chat .", "le No chat ."},
    };
    for (const Case &c : cases) {
        Chunk(c.text);
        TokenizeSentence(*context);
        EXPECT_EQ(Texts(), c.texts) << c.text;
        if (Text(2) == "no.") {
            EXPECT_EQ(CodeAt(2, 30), 'L') << c.text;
        }
    }
}

TEST_F(LatePasses, AnAmpersandReadsEt) {
    Chunk("chat & chien .");
    TokenizeSentence(*context);
    EXPECT_EQ(Texts(), "chat et chien .");
    EXPECT_EQ(Variants(2), "and");
}

// Through the tokeniser and the whole pre-syntactic driver on the sample dictionary.
TEST_F(LatePasses, TheSampleFormulaThroughTheDriver) {
    const std::string text =
        platform::oem850("Veuillez agréer l'expression de mes sentiments distingués .").data();
    Chunk(text);
    TokenizeSentence(*context);
    RunPreSyntaxPasses(*context);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Variants(1), "Yours sincerely");
}

} // namespace late_passes_test
} // namespace
} // namespace fexlat::testing
