// The sentence walk by word class over short word sequences: each row names
// the words by class and the code letters its rule reads, the word looked
// at, and the class (and letters) the walk leaves on it.
#include "chunk_words.h"

#include "re_class_rules.h"
#include "re_morphology.h"
#include "re_sentence_walk.h"
#include "re_syntax_steps.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace rexlat::testing {
namespace {

using Letters = std::vector<std::pair<int, char>>;

// A word of the sequence: its class character and the code letters that
// differ from blank (position 0 repeats the class unless a letter says so).
struct W {
    // The class goes to Add as the word's class and also into position 0 of its code. A row that
    // needs the two to differ lists position 0 in its letters, as the 0xAB word does with 'a'.
    char cls;
    // Pairs of code position and letter, written in order over the blanks. Positions must lie in 0
    // to 26, because Build indexes a 27-character string with them and makes no range check.
    Letters letters = {};
};

struct WalkCase {
    const char *name;
    std::vector<W> words;
    // Counts from 1, so in {{'v'}, {'d'}, q} the word q is 3.
    int word;
    // Compared with the word's class, which is stored apart from the letter at position 0. A row
    // that cares about that letter too lists position 0 in expectedLetters.
    char expectedClass;
    // Positions not listed here are not compared, so a row without letters checks the class alone.
    Letters expectedLetters = {};
};

// Each row passes through Build, one walk and the comparisons in Check. Build replaces just the
// word list, so anything else the walk leaves in the context is still there for the next row.
class SentenceWalk : public ChunkWords {
protected:
    void Build(const std::vector<W> &words) {
        context.words = std::make_unique<rupair::WordList>();
        for (const W &w : words) {
            std::string code(27, ' ');
            code[0] = w.cls;
            for (const auto &[pos, c] : w.letters)
                code[static_cast<std::size_t>(pos)] = c;
            // The words share one fixed text, so these rows say nothing about readings. Tests of
            // the texts call Add themselves.
            Add(code, w.cls, {{{kFixedText, "word", 0}}});
        }
    }
    // The expectations do not stop the loop, so one failing row still lets the later ones run; the
    // row's name in the message tells them apart.
    void Check(const std::vector<WalkCase> &cases) {
        for (const WalkCase &c : cases) {
            Build(c.words);
            AnalyzeSentenceWords(context);
            EXPECT_EQ(ClassOf(c.word), c.expectedClass) << c.name;
            for (const auto &[pos, letter] : c.expectedLetters)
                EXPECT_EQ(Code(c.word, pos, 1), std::string(1, letter)) << c.name << " @" << pos;
            // The walk must end one past the last word: after three words the index is 4. This
            // holds for the rows that leave the word unchanged as well.
            EXPECT_EQ(context.wordIndex, Count() + 1) << c.name;
        }
    }
    // Tests call this before their rows to confirm that the letters they use agree or disagree
    // under the given row number. If that assumption fails, the test stops there and does not
    // blame the walk.
    bool Agree(char a1, char a2, char b1, char b2, int row) {
        return CodeLettersAgree(context, a1, a2, b1, b2, static_cast<std::int16_t>(row)) != 0;
    }
};

// In the rows this letter stands at position 7, both as input on group members and as a letter the
// walk writes. The same byte is also a word class in one row of ClassU.
constexpr char kA1 = '\xA1';

TEST_F(SentenceWalk, ClassQ) {
    // Position 15 holds the verb reading's class letter, so a verb ('i')
    // tells from a verb reading ('v').
    const W q{'q', {{15, 'i'}}};
    // The look back passes over an adverb: in {'v'}, {'d'}, q the verb still makes word 3 an
    // adverb.
    Check({
        {"before a verb: adverb", {q, {'v'}}, 1, 'd', {{3, '0'}}},
        {"after a verb", {{'v'}, q}, 2, 'd'},
        {"after a verb and an adverb", {{'v'}, {'d'}, q}, 3, 'd'},
        {"first word before a comma: verb", {q, {','}}, 1, 'i'},
        {"after a comma before 'i': verb", {{'n'}, {','}, q, {'i'}}, 3, 'i'},
        {"after a noun: verb reading", {{'n'}, q, {','}}, 2, 'v'},
        {"alone: verb reading", {q}, 1, 'v'},
    });
}

TEST_F(SentenceWalk, ClassX) {
    // The row with the noun of another case depends on this: '3' at position 6 of x must not agree
    // with the noun's '1'.
    ASSERT_FALSE(Agree('3', '0', '1', '0', 1));
    // Position 6 is matched with the case of the following noun, and position 8 supplies the class
    // when the verb reading wins. So '3' before a noun of case '3' gives 'p', and before a noun of
    // case '1' gives 'g'.
    const W x{'x', {{6, '3'}, {8, 'g'}}};
    Check({
        {"noun of its case: preposition", {x, {'n', {{1, '3'}}}}, 1, 'p'},
        {"noun of open case", {x, {'a', {{1, 'j'}}}}, 1, 'p'},
        {"noun of another case: verb reading", {x, {'n', {{1, '1'}}}}, 1, 'g'},
        {"before a 'b' word", {x, {'b'}}, 1, 'p'},
        {"after a verb", {{'v'}, x, {'d'}}, 2, 'p'},
        {"last word: verb reading", {{'d'}, x}, 2, 'g'},
    });
}

TEST_F(SentenceWalk, ClassU) {
    ASSERT_FALSE(Agree('1', 'm', '4', 'f', 1));
    // The adjective block (letter 'a') starts at 11, its case and gender
    // letters at 12 and 14.
    const W u{'u', {{11, 'a'}, {12, '1'}, {14, 'm'}}};
    const W agreeingMember{'d', {{1, '1'}, {3, 'm'}, {7, kA1}}};
    const W otherMember{'d', {{1, '4'}, {3, 'f'}, {7, kA1}}};
    // The block's '1' and 'm' (positions 12 and 14) are matched with positions 1 and 3 of the
    // group member. The member with '1' and 'm' gives 'a', the one with '4' and 'f' gives 'n'. A
    // word with no neighbour at all stays 'u', while a following verb is enough to make it a noun.
    Check({
        {"alone: unchanged", {u}, 1, 'u'},
        {"conjunction and agreeing group member", {u, {'c'}, agreeingMember}, 1, 'a'},
        {"conjunction and other group member", {u, {'c'}, otherMember}, 1, 'n'},
        {"nothing agrees: noun", {u, {'v'}}, 1, 'n'},
        {"0xA1 like 'u'",
         {{'\xA1', {{11, 'a'}, {12, '1'}, {14, 'm'}}}, {'c'}, agreeingMember},
         1,
         'a'},
    });
}

TEST_F(SentenceWalk, ClassA2) {
    // The row before a noun of case 2 needs this: gender '0' has to agree with the noun's 'm' when
    // both cases are '2'.
    ASSERT_TRUE(Agree('2', '0', '2', 'm', 2));
    const W a2{'\xA2', {{11, 'p'}}};
    Check({
        {"after a preposition: noun", {{'p'}, a2, {'n', {{1, '2'}}}}, 2, 'n'},
        {"before a period: noun", {{'v'}, a2, {'.'}}, 2, 'n'},
        {"before a noun of case 2: preposition", {a2, {'n', {{1, '2'}, {3, 'm'}}}}, 1, 'p'},
        {"before a word of case 0", {{'v'}, a2, {'d', {{1, '0'}}}}, 2, 'p'},
        {"alone: noun", {a2}, 1, 'n'},
    });
}

TEST_F(SentenceWalk, ClassA3) {
    const char a3 = '\xA3';
    const W plain{a3, {{15, 'd'}}};
    const W comparative{a3, {{15, 'd'}, {22, 'c'}}};
    const W adjective{'s', {{1, '4'}, {3, 'f'}}};
    // On becoming an adverb before an adjective, the word takes over the adjective's letters at 1
    // and 3 and gets 0xA1 at 7. Before the 's' word with '4' and 'f' it ends with '4', 'f' and
    // 0xA1. Rows marked unchanged expect the class 0xA3 itself to remain.
    Check({
        {"before 'i' after 'j': adverb", {{'j'}, plain, {'i'}}, 2, 'd'},
        {"before 'i' with position 10 'x': unchanged", {{'j'}, {a3, {{10, 'x'}}}, {'i'}}, 2, a3},
        {"first word before 'i': unchanged", {plain, {'i'}}, 1, a3},
        {"after an 's' word", {{'s'}, plain}, 2, 'd'},
        {"after an 's' word with position 5 'q': unchanged", {{'s', {{5, 'q'}}}, plain}, 2, a3},
        {"before an adjective: takes its letters",
         {plain, adjective},
         1,
         'd',
         {{1, '4'}, {3, 'f'}, {7, kA1}}},
        {"comparative before an adjective: unchanged", {comparative, adjective}, 1, a3},
        {"adverb between", {plain, {'d'}, adjective}, 1, 'd', {{1, '4'}, {7, kA1}}},
        {"conjunction and adverb between",
         {plain, {'c'}, {'d'}, {'a', {{1, '5'}, {3, 'n'}}}},
         1,
         'd',
         {{1, '5'}, {3, 'n'}, {7, kA1}}},
        {"conjunction, adverb and comparative 'a': unchanged",
         {plain, {'c'}, {'d'}, {'a', {{4, 't'}}}},
         1,
         a3},
    });
}

TEST_F(SentenceWalk, ClassA6AndAB) {
    const W a6{'\xA6', {{11, 'i'}, {17, '0'}}};
    const W ab{'\xAB', {{0, 'a'}, {11, 'g'}, {17, '0'}}};
    // What stands before the word outweighs the comma after it: {a6, ','} gives the verb reading
    // 'i', but with a preposition in front the same pair gives 'n'. Where the word governs its
    // neighbour, '3' at 17 meets '3' at position 1 of the next word, and the class comes from
    // position 11.
    Check({
        {"0xA6 after a preposition: noun", {{'p'}, a6, {','}}, 2, 'n'},
        {"0xA6 before a comma: verb reading", {a6, {','}}, 1, 'i'},
        {"0xA6 after a comma", {{','}, a6}, 2, 'i'},
        {"0xA6 governing the next noun",
         {{'\xA6', {{11, 'i'}, {17, '3'}}}, {'n', {{1, '3'}}}},
         1,
         'i'},
        {"0xA6 after a verb governing its case",
         {{'v', {{6, '2'}}}, {'\xA6', {{1, '2'}, {11, 'i'}, {17, '0'}}}, {','}},
         2,
         'n'},
        {"0xA6 alone: noun", {a6}, 1, 'n'},
        {"0xAB after a group preposition: adjective", {{'p', {{7, kA1}}}, ab, {','}}, 2, 'a'},
        {"0xAB before a feminine noun of case 1", {ab, {'n', {{1, '1'}, {3, 'f'}}}, {','}}, 1, 'a'},
        {"0xAB before a comma: verb reading", {ab, {','}}, 1, 'g'},
        {"0xAB governing the next word",
         {{'\xAB', {{0, 'a'}, {11, 'g'}, {17, '3'}}}, {'d', {{1, '3'}}}},
         1,
         'g'},
        {"0xAB alone: adjective", {ab}, 1, 'a'},
    });
}

TEST_F(SentenceWalk, ClassA7) {
    const W a7{'\xA7', {{0, 'a'}, {1, '1'}, {3, 'm'}, {11, 'd'}}};
    const W member{'a', {{1, '1'}, {3, 'm'}, {7, kA1}}};
    // The agreeing member may stand on either side, but a conjunction has to link it to the word.
    // A conjunction followed by a verb leaves the adverb.
    Check({
        {"conjunction and agreeing member after", {a7, {'c'}, member}, 1, 'a'},
        {"agreeing member and conjunction before", {member, {'c'}, a7}, 3, 'a'},
        {"alone: adverb", {a7}, 1, 'd'},
        {"conjunction without a member: adverb", {a7, {'c'}, {'v'}}, 1, 'd'},
    });
}

TEST_F(SentenceWalk, ClassAF) {
    const char af = '\xAF';
    // The adjective reading's block starts at 15 with its letter 'a'.
    const W masculine{af, {{3, 'm'}, {15, 'a'}, {18, 'x'}}};
    const W iSingular{'m', {{1, '1'}, {2, '1'}, {3, 'm'}}};
    // Choosing the verb also blanks the adjective block, hence the blanks expected at 15 and 18.
    // The pronoun must match the word's 'm' at position 3; with 'f' there the word becomes an
    // adjective.
    Check({
        {"after a first-person pronoun of its gender: verb",
         {iSingular, masculine},
         2,
         'v',
         {{15, ' '}, {18, ' '}}},
        {"pronoun and adverb before", {iSingular, {'d'}, masculine}, 3, 'v'},
        {"pronoun of another gender: adjective",
         {{'m', {{1, '1'}, {2, '1'}, {3, 'f'}}}, masculine},
         2,
         'a'},
        {"alone: adjective", {masculine}, 1, 'a'},
    });
}

TEST_F(SentenceWalk, ShortFormAfterPronounLosesItsAdjectiveReadings) {
    Add("m11m", 'm', {{{kFixedText, "I", 0}}});
    std::string code(27, ' ');
    code[0] = '\xAF';
    code[3] = 'm';
    code[15] = 'a';
    // One reading per outcome: when the pronoun before makes the word a verb, "ready" must go and
    // "prepare" must stay.
    Add(code, '\xAF', {{{kAdjectiveParadigm, "ready"}}, {{kVerbParadigm, "prepare"}}});
    AnalyzeSentenceWords(context);
    EXPECT_EQ(ClassOf(2), 'v');
    EXPECT_EQ(Texts(2), "prepare");
}

TEST_F(SentenceWalk, ClassEB) {
    ASSERT_FALSE(Agree('1', 'm', '4', 'f', 1));
    const char eb = '\xEB';
    // The adjective reading in front ('a'), the noun block's letters from 15.
    const W word{eb, {{0, 'a'}, {1, '1'}, {3, 'm'}, {15, 'x'}, {17, 'k'}, {21, 'y'}}};
    const W agreeing{'n', {{1, '1'}, {3, 'm'}}};
    const W other{'n', {{1, '4'}, {3, 'f'}}};
    // The noun block moves 11 places to the front: 'x' goes from 15 to 4 and 'y' from 21 to 10,
    // and the old places are blanked. Looking ahead, the first deciding word wins, so a
    // disagreeing noun, a verb or a period gives 'n' even though an agreeing noun follows. Adverbs
    // are passed over, and if nothing else comes the class stays 0xEB.
    Check({
        {"last word: noun from its block",
         {{'v'}, word},
         2,
         'n',
         {{0, 'n'}, {4, 'x'}, {10, 'y'}, {11, ' '}, {21, ' '}}},
        {"after an agreeing noun and a comma: adjective", {agreeing, {','}, word}, 3, 'a'},
        {"agreeing noun later: adjective", {word, {'d'}, agreeing}, 1, 'a'},
        {"other noun first: noun", {word, other, agreeing}, 1, 'n'},
        {"verb first: noun", {word, {'v'}, agreeing}, 1, 'n'},
        {"clause end first: noun", {word, {'.'}, agreeing}, 1, 'n'},
        {"conjunction and agreeing adjective", {word, {'c'}, {'a', {{1, '1'}, {3, 'm'}}}}, 1, 'a'},
        {"conjunction without one: noun", {word, {'c'}, {'d'}}, 1, 'n'},
        {"noun marked 'N' at 19: noun", {word, {'n', {{1, '1'}, {3, 'm'}, {19, 'N'}}}}, 1, 'n'},
        {"neither before the end: unchanged", {word, {'d'}, {'d'}}, 1, eb},
    });
}

TEST_F(SentenceWalk, NounFromClassEBLosesOtherReadings) {
    std::string code(27, ' ');
    code[0] = 'a';
    code[3] = 'k';
    code[14] = 'z';
    // Four readings, of which the plain noun alone survives. The adjective, the noun whose text
    // starts with 0xE2 and the fixed text are all removed.
    Add(code, '\xEB',
        {{{kNounParadigm, "guard"}},
         {{kAdjectiveParadigm, "guarding"}},
         {{kNounParadigm, "\xE2guards"}},
         {{kFixedText, "on guard", 0}}});
    AnalyzeSentenceWords(context);
    EXPECT_EQ(ClassOf(1), 'n');
    EXPECT_EQ(Texts(1), "guard");
    // Gender 'k' with 'z' at 14 becomes masculine (read from position 14
    // before the block is blanked).
    EXPECT_EQ(Code(1, 3, 1), "m");
}

TEST_F(SentenceWalk, ClassEF) {
    ASSERT_FALSE(Agree('4', 'f', '1', 'm', 5));
    const char ef = '\xEF';
    // The same letter can go either way by its neighbour: 'v' alone is a noun but an ordinal after
    // a preposition of case 6, while '3' alone is an ordinal but a noun after an adjective. The
    // article row also clears positions 1 and 5 and writes 0xEC at 7.
    Check({
        {"'v' alone: noun", {{ef, {{1, 'v'}}}}, 1, 'n'},
        {"'v' after a preposition of case 6: ordinal",
         {{'p', {{6, '6'}}}, {ef, {{1, 'v'}}}},
         2,
         'a',
         {{8, 't'}}},
        {"'3' alone: ordinal", {{ef, {{1, '3'}}}}, 1, 'a'},
        {"'3' after an adjective: noun", {{'a'}, {ef, {{1, '3'}}}}, 2, 'n'},
        {"after a preposition of case 2: noun", {{'p', {{6, '2'}}}, {ef, {{1, '1'}}}}, 2, 'n'},
        {"before a marked adverb: article",
         {{ef, {{1, '1'}, {5, 'x'}}}, {'d', {{3, '\xE8'}}}},
         1,
         'c',
         {{0, 'c'}, {1, ' '}, {5, ' '}, {7, '\xEC'}}},
        {"after a disagreeing adjective: ordinal",
         {{'a', {{1, '4'}, {3, 'f'}}}, {ef, {{1, '1'}, {3, 'm'}}}},
         2,
         'a'},
        {"alone: unchanged", {{ef, {{1, '1'}}}}, 1, ef},
    });
}

TEST_F(SentenceWalk, ArticleAndOrdinalTexts) {
    // The code is joined from two strings because a hex escape takes in every hex digit after it;
    // "\xEF1" would be read as one escape.
    Add(std::string("\xEF") + "1", '\xEF', {{{kFixedText, "that", 0}}, {{kNounParadigm, "one"}}});
    Add("d00\xE8", 'd', {{{kFixedText, "more", 0}}});
    Add(std::string("\xEF") + "3", '\xEF', {{{kFixedText, "third", 0}}});
    AnalyzeSentenceWords(context);
    // Both readings, "that" and "one", give way to a single fixed text, since the 0xE8 at position
    // 3 of the next word makes this one an article.
    EXPECT_EQ(Shape(1), "the/32000/0");
    EXPECT_EQ(Node(1).GetCount(), 1);
    EXPECT_EQ(Shape(3), "th/705/1");
}

TEST_F(SentenceWalk, ClassJ) {
    const W j{'j', {{7, kA1}}};
    // The noun's gender decides between preposition and noun: 'm' gives the pronoun, 'n' the
    // ordinal. The pronoun also loses its group mark, with position 7 going from 0xA1 to '0'.
    Check({
        {"without the group mark: unchanged", {{'j'}, {','}}, 1, 'j'},
        {"before a comma: pronoun", {j, {','}}, 1, 'm', {{0, 'm'}, {7, '0'}, {8, 't'}}},
        {"between preposition and noun", {{'p'}, j, {'n', {{3, 'm'}}}}, 2, 'm'},
        {"between preposition and neuter noun: ordinal", {{'p'}, j, {'n', {{3, 'n'}}}}, 2, 'a'},
        {"after a comma: unchanged class", {{','}, j}, 2, 'j'},
        {"alone: ordinal", {j}, 1, 'a', {{0, 'a'}}},
    });
}

TEST_F(SentenceWalk, ClassJTexts) {
    // The 'j' and six zeros fill positions 0 to 6, which puts 0xA1 at position 7.
    Add(std::string("j000000") + kA1, 'j', {{{kFixedText, "which", 0}}});
    Add(",", ',', {{{kFixedText, ",", 0}}});
    Add(std::string("j000000") + kA1, 'j', {{{kFixedText, "which", 0}}, {{kFixedText, "what", 0}}});
    AnalyzeSentenceWords(context);
    EXPECT_EQ(Shape(1), "th/705/1");
    // After a comma the word keeps its class, but its text is emptied and its two readings are cut
    // to one.
    EXPECT_EQ(Shape(3), "/32000/0");
    EXPECT_EQ(Node(3).GetCount(), 1);
}

TEST_F(SentenceWalk, ClassN) {
    const W open{'n', {{1, 'j'}}};
    // An open case 'j' is settled from the word before: an adjective lends its case and gender, a
    // governing verb the '3' at its position 6, and a noun leads to '2'. Without such a word the
    // case becomes 'v'. 0xE6 at position 2 keeps the 'j'.
    Check({
        {"open case first: 'v'", {open}, 1, 'n', {{1, 'v'}}},
        {"open case after an adjective: its letters",
         {{'a', {{1, '4'}, {3, 'f'}}}, open},
         2,
         'n',
         {{1, '4'}, {3, 'f'}}},
        {"open case after a governing word", {{'v', {{6, '3'}}}, open}, 2, 'n', {{1, '3'}}},
        {"open case after a noun", {{'n', {{6, '0'}}}, open}, 2, 'n', {{1, '2'}}},
        {"open case after another word", {{'d', {{6, '0'}}}, open}, 2, 'n', {{1, 'v'}}},
        {"open case kept with 0xE6 at 2", {{'n', {{1, 'j'}, {2, '\xE6'}}}}, 1, 'n', {{1, 'j'}}},
        {"before an 'h' word: position 10", {{'n', {{5, 'v'}}}, {'h'}}, 1, 'n', {{10, 't'}}},
        {"before an 'h' word, position 5 other", {{'n', {{5, 'x'}}}, {'h'}}, 1, 'n', {{10, ' '}}},
    });
}

TEST_F(SentenceWalk, NounGivesItsCaseToTheAdjectiveBefore) {
    Build({{'a', {{1, '\xA6'}, {3, 'm'}}}, {'n', {{1, '5'}}}});
    AnalyzeSentenceWords(context);
    // Positions 1 to 3 are read together: the case is now the noun's '5', position 2 is still
    // blank, and the gender has turned from 'm' to 'k'.
    EXPECT_EQ(Code(1, 1, 3), "5 k");
    // With case '4' on the noun, the adjective keeps both its 0xA6 and its 'm'.
    Build({{'a', {{1, '\xA6'}, {3, 'm'}}}, {'n', {{1, '4'}}}});
    AnalyzeSentenceWords(context);
    EXPECT_EQ(Code(1, 1, 3), "\xA6 m");
}

TEST_F(SentenceWalk, OnlyWordAndPunctuationTokensAreVisited) {
    Build({{'q', {{15, 'i'}}}, {'.'}, {'x', {{6, '3'}}}});
    // The token class decides whether the walk looks at a word. Word 1 would otherwise change, as
    // a 'q' word does in the ClassQ rows.
    Node(1).tokenClass = 'N';
    Node(3).tokenClass = 'H';
    AnalyzeSentenceWords(context);
    EXPECT_EQ(ClassOf(1), 'q');
    EXPECT_EQ(ClassOf(3), 'x');
    Node(3).tokenClass = 'Z';
    AnalyzeSentenceWords(context);
    // Position 8 is blank here and the verb reading comes out as 'v'; in ClassX the 'g' at that
    // position gives 'g'.
    EXPECT_EQ(ClassOf(3), 'v');
}

TEST_F(SentenceWalk, EmptyChunk) {
    AnalyzeSentenceWords(context);
    EXPECT_EQ(context.wordIndex, 1);
    // A missing list is accepted like an empty one, and the index stays at 1.
    context.words.reset();
    AnalyzeSentenceWords(context);
    EXPECT_EQ(context.wordIndex, 1);
}

// Rows whose rule asks the shared tests of group members and marked adverbs.
TEST_F(SentenceWalk, RulesThroughTheSharedTests) {
    Build({{'n'}, {'d', {{3, 'm'}}}});
    // The rows below rest on these two answers, so the test stops here if the shared tests judge
    // the words differently.
    ASSERT_EQ(IsNounOrGroupMember(context, 1), 1);
    ASSERT_EQ(IsMarkedAdverb(context, 2), 1);
    const W u{'u', {{11, 'a'}, {12, '1'}, {14, 'm'}}};
    const W noun{'n', {{1, '1'}, {3, 'm'}}};
    const char af = '\xAF';
    // A comma after the 'u' word turns the result from adjective to noun although the noun before
    // agrees. In the last row the word looked at is the adverb: it receives '4' and 'm' from
    // positions 16 and 18 of the word after it.
    Check({
        {"'u' before an agreeing noun: adjective", {u, noun}, 1, 'a'},
        {"'u' after an agreeing noun", {noun, u, {'v'}}, 2, 'a'},
        {"'u' after an agreeing noun, before a comma: noun", {noun, u, {','}}, 2, 'n'},
        {"0xA7 before an agreeing noun", {{'\xA7', {{0, 'a'}, {1, '1'}, {3, 'm'}}}, noun}, 1, 'a'},
        {"0xA2 after a marked adverb: noun",
         {{'d', {{3, 'm'}}}, {'\xA2', {{11, 'p'}}}, {'n', {{1, '2'}, {3, 'm'}}}},
         2,
         'n'},
        {"0xAF binds the marked adverb before it",
         {{'d', {{3, 'f'}}}, {af, {{15, 'a'}, {16, '4'}, {18, 'm'}}}},
         1,
         'd',
         {{1, '4'}, {3, 'm'}, {4, 'x'}, {6, '0'}, {7, kA1}}},
    });
}

TEST(SentenceWalkOperations, NormalizeNounGender) {
    struct Row {
        char gender;
        char at14;
        char expected;
    };
    // 'f' stays whatever stands at 14. 'k' and 'r' are resolved by that letter, so 'k' with 'z'
    // gives 'm' and 'r' with 'z' gives 'z'. 'x' takes the 'f' found there but stays 'x' for 'z'.
    constexpr Row kRows[] = {
        {'f', 'm', 'f'}, {'k', 'z', 'm'}, {'k', 'f', 'n'}, {'r', 'z', 'z'},
        {'r', 'm', 'n'}, {'x', 'f', 'f'}, {'x', 'z', 'x'},
    };
    TranslationContext context;
    context.words = std::make_unique<rupair::WordList>();
    auto *node = new rupair::WordNode;
    context.words->InsertItem(1, node);
    for (const Row &row : kRows) {
        // One node serves all rows, so its code is blanked first to keep a result from leaking
        // into the next row.
        node->codeString.fill(' ');
        node->codeString[3] = row.gender;
        node->codeString[14] = row.at14;
        NormalizeNounGender(context, 1);
        EXPECT_EQ(node->codeString[3], row.expected) << row.gender << row.at14;
    }
}

TEST(SentenceWalkOperations, EditsOfNoWordOrOutsideTheCode) {
    TranslationContext context;
    context.words = std::make_unique<rupair::WordList>();
    auto *node = new rupair::WordNode;
    // Filling with 'x' rather than blanks makes a stray blanking or copy visible in the comparison
    // below.
    node->codeString.fill('x');
    node->codeString[5] = '\xA3';
    context.words->InsertItem(1, node);
    // The list holds one word, so as word numbers these lie just before it, just after it, below
    // zero and far past the end.
    for (const int k : {0, 2, -1, 300}) {
        SetPronounClass(context, k);
        CopyAgreementLetters(context, 1, k);
        CopyAgreementLetters(context, k, 1);
        ConvertToOrdinalAdjective(context, k);
        NormalizeNounGender(context, k);
        // Here 1 is the starting position and k the word.
        BlankPositions(context, 1, k);
        EXPECT_EQ(HasPosition5Mark(context, k), 0);
    }
    EXPECT_EQ(std::string(node->codeString.data(), 30),
              std::string(5, 'x') + "\xA3" + std::string(24, 'x'));
    EXPECT_EQ(HasPosition5Mark(context, 1), 1);
    BlankPositions(context, 0, 1);
    // The word is valid this time and the start is not: neither 0 nor 27 may change the code.
    BlankPositions(context, 27, 1);
    EXPECT_EQ(node->codeString[0], 'x');
    EXPECT_EQ(node->codeString[26], 'x');
    // The start counts from 1, so 16 means position 15. Eleven positions, 15 to 25, are blanked,
    // and the 'x' at 14 and at 26 stays.
    BlankPositions(context, 16, 1);
    EXPECT_EQ(std::string(node->codeString.data() + 14, 13), "x" + std::string(11, ' ') + "x");
}

} // namespace
} // namespace rexlat::testing
