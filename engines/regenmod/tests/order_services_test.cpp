// Articles, prepositions, auxiliaries, the number of a noun phrase and the
// moving of order-list blocks.
#include "order_services.h"

#include "module_tables.h"
#include "work_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

namespace order_services_test {

using namespace regenmod;
using regenmod::testing::WorkFixture;

// Inflection bounds 15, 16 and 17 of a small table, in place while a test runs.
class WithBounds : public ::testing::Test {
protected:
    // The bounds are 100 apart, so the offsets used below (up to 70) stay inside their own range,
    // and kNouns - 5 falls below the nouns.
    static constexpr int kNouns = 100;
    static constexpr int kAdjectives = 200;
    static constexpr int kVerbs = 300;
    void SetUp() override {
        // The tables are shared by the whole program, so the full header is kept here and put back
        // in TearDown; otherwise later tests would run with these bounds.
        saved = Tables().flex.header;
        Tables().flex.header[15] = kNouns;
        Tables().flex.header[16] = kAdjectives;
        Tables().flex.header[17] = kVerbs;
    }
    void TearDown() override { Tables().flex.header = saved; }
    decltype(Tables().flex.header) saved{};
    WorkFixture f;
};

// A 31-byte code with the given positions from 0, the rest blanks.
std::array<char, kSlotCodeSize> Code(const std::string &positions) {
    // Position n of the argument is read back as code[n + 1]; byte 0 holds 30, the number of
    // positions that follow. A longer argument is cut at the end of the array.
    std::array<char, kSlotCodeSize> code{};
    code.fill(' ');
    code[0] = 30;
    positions.copy(code.data() + 1, kSlotCodeSize - 1);
    return code;
}

std::array<char, kSlotTextSize> Text(const char *value) {
    std::array<char, kSlotTextSize> text{};
    // snprintf cuts a long value and still ends it with a zero byte, so the result can be compared
    // as a C string.
    std::snprintf(text.data(), text.size(), "%s", value);
    return text;
}

TEST(PrefixWordToItem, PlacesTheWordAndMovesTheCapitalMark) {
    struct Case {
        const char *word;
        const char *text;
        char mark;
        const char *want;
        char wantMark;
    };
    // The mark moves even when the text does not: with an empty word, or "the" before "the
    // house#", '2' still becomes 'C'. The chain is '2' to 'C', 'C' to 'K' and 'L' to 'S', while
    // 'x' stays. "the" and "a" go in behind a leading "as" or "by", but "an" goes in front of
    // "as". A lone "@" is replaced by the word, and a text opening with a bracket gets none.
    const Case cases[] = {
        {"the", "as tall#", '2', "as the tall#", 'C'},
        {"a", "by car#", 'C', "by a car#", 'K'},
        {"an", "as tall#", 'L', "an as tall#", 'S'},
        {"the", "the house#", '2', "the house#", 'C'},
        {"the", "@#", 'x', "the#", 'x'},
        {"the", "(note)#", '2', "(note)#", 'C'},
        {"", "house#", '2', "house#", 'C'},
    };
    for (const Case &c : cases) {
        auto text = Text(c.text);
        char mark = c.mark;
        PrefixWordToItem(c.word, text, &mark);
        EXPECT_STREQ(text.data(), c.want) << c.word << " " << c.text;
        EXPECT_EQ(mark, c.wantMark) << c.word << " " << c.text;
    }
}

TEST(PrefixWordToItem, TooLongLeavesTextAndMark) {
    // 84 letters and "#" are 85 characters, and "the " would make 89. On this refusal the mark
    // must stay '2' as well, unlike the cases above where the text is left alone but the mark
    // moves on. The temporary string lives until the full expression ends, so Text can copy from
    // its c_str().
    auto text = Text(std::string(84, 'w').append("#").c_str());
    char mark = '2';
    PrefixWordToItem("the", text, &mark);
    EXPECT_EQ(std::string(text.data()), std::string(84, 'w') + "#");
    EXPECT_EQ(mark, '2');
}

TEST(ChooseArticle, ByTheNounsCode) {
    struct Case {
        const char *what;
        std::string code; // positions 0..11
        int mode;
        const char *text;
        const char *want;
    };
    // Position 10 decides first: 'a' gives the indefinite article, 'z' the definite one and 't'
    // none. When it is blank, positions 7 and 11 matter: 'h' at 7 gives "the", 'p' at both gives
    // "the", 'p' at 11 alone gives nothing, and with neither the result is "a" or "an" unless the
    // mode is 1. The choice between "a" and "an" goes by sound, so "university" and "one-way" take
    // "a" while "hour" and "Honest" take "an".
    const Case cases[] = {
        {"indefinite before a vowel", "n000000000a0", 0, "orange#", "an orange#"},
        {"indefinite", "n000000000a0", 0, "car#", "a car#"},
        {"before u", "n000000000a0", 0, "umbrella#", "an umbrella#"},
        {"before a capital vowel", "n000000000a0", 0, "English language#", "an English language#"},
        {"u said with a consonant", "n000000000a0", 0, "university#", "a university#"},
        {"eu said with a consonant", "n000000000a0", 0, "European#", "a European#"},
        {"h not said", "n000000000a0", 0, "hour#", "an hour#"},
        {"h said", "n000000000a0", 0, "house#", "a house#"},
        {"h not said, a six-letter start", "n000000000a0", 0, "Honest man#", "an Honest man#"},
        {"o said with w", "n000000000a0", 0, "one-way street#", "a one-way street#"},
        {"a word shorter than the letters read", "n000000000a0", 0, "ox#", "an ox#"},
        {"plural definite", "n000000p00 p", 0, "cars#", "the cars#"},
        {"plural without mark", "n000000000 p", 0, "cars#", "cars#"},
        {"definite mark", "n000000000z0", 0, "sun#", "the sun#"},
        {"no article for 't'", "n000000000t0", 0, "car#", "car#"},
        {"definite by position 7", "n000000h00 0", 0, "car#", "the car#"},
        {"mode 1 gives nothing", "n000000000 0", 1, "car#", "car#"},
        {"default indefinite", "n000000000 0", 0, "idea#", "an idea#"},
        {"not a noun", "v000000000z0", 0, "go#", "go#"},
    };
    for (const Case &c : cases) {
        auto code = Code(c.code);
        auto text = Text(c.text);
        // The mark is passed by pointer and changed by the call, so it starts afresh for each row.
        char mark = '2';
        ChooseArticle(code.data(), c.mode, text, &mark);
        EXPECT_STREQ(text.data(), c.want) << c.what;
    }
    // The capital mark moves with the article.
    auto code = Code("n000000000a0");
    // Same input as the first row of the table; the step from '2' to 'C' is the one
    // PrefixWordToItem makes.
    auto text = Text("orange#");
    char mark = '2';
    ChooseArticle(code.data(), 0, text, &mark);
    EXPECT_EQ(mark, 'C');
    // A filled position 28 means no article.
    auto marked = Code("n000000000z" + std::string(17, '0') + "x");
    // The code above has 'z' at position 10, which gave "the sun#" in the table. The 17 zeros fill
    // positions 11 to 27, so 'x' lands on 28 and overrides the 'z'.
    auto other = Text("sun#");
    ChooseArticle(marked.data(), 0, other, &mark);
    EXPECT_STREQ(other.data(), "sun#");
}

TEST(PrepositionTextForLetter, KnownAndUnknownLetters) {
    struct Case {
        char letter;
        int result;
        const char *want;
    };
    // '0' is a known letter with an empty text: the answer is 1 and the old text is wiped. An
    // unknown letter answers 0 and must leave the old text, which is why the buffer starts as
    // "kept".
    const Case cases[] = {
        {'\xE9', 1, "to"}, {'\xA6', 1, "from"}, {'0', 1, ""}, {'x', 0, "kept"}, {' ', 0, "kept"}};
    for (const Case &c : cases) {
        auto text = Text("kept");
        EXPECT_EQ(PrepositionTextForLetter(c.letter, text), c.result) << c.letter;
        EXPECT_STREQ(text.data(), c.want) << c.letter;
    }
}

TEST(PrepositionForCode, LettersCasesAndTexts) {
    struct Case {
        const char *what;
        char letter;
        char itemCase;
        char itemLetter;
        char k;
        int answer;
        char result;
        char wantLetter;
        char wantCase;
        const char *text;
    };
    // A '-' in the expected columns means the call left that output alone, since all of them start
    // as '-'. "c accusative", for example, writes the letter and the text but no case, and "d
    // accusative" writes no text. The item's case picks the row within a letter: 0xAF with '3'
    // becomes '9', with '6' becomes 0xA3 and "after#", and with '2' becomes 0xA3 and "till#" with
    // result '4' instead of '3'. A letter without a rule answers 0 and writes nothing.
    const Case cases[] = {
        {"c with 0xE6", 'c', '1', '\xE6', ' ', 1, '3', 'i', '2', "from#"},
        {"c genitive and instrumental, k 7", 'c', 'r', ' ', '7', 1, '3', '7', '5', "-"},
        {"c genitive", 'c', '2', ' ', ' ', 1, '3', 'i', '2', "from#"},
        {"c accusative", 'c', '4', ' ', ' ', 1, '3', 'c', '-', "about#"},
        {"d accusative", 'd', '4', ' ', ' ', 1, '4', '\xE9', '4', "-"},
        {"d other", 'd', '2', ' ', ' ', 1, '3', '\xEF', '5', "-"},
        {"0xA7 other", '\xA7', '2', ' ', ' ', 1, '3', 'q', '5', "behind#"},
        {"n locative", 'n', '6', ' ', ' ', 1, '3', '\xA6', '6', "on#"},
        {"0xA2 locative", '\xA2', '6', ' ', ' ', 1, '3', 'f', '6', "in#"},
        {"n accusative", 'n', '4', ' ', ' ', 1, '4', '\xA4', '4', "on#"},
        {"0xAF dative", '\xAF', '3', ' ', ' ', 1, '3', '9', '3', "-"},
        {"0xAF locative", '\xAF', '6', ' ', ' ', 1, '3', '\xA3', '3', "after#"},
        {"0xAF other", '\xAF', '2', ' ', ' ', 1, '4', '\xA3', '4', "till#"},
        {"other letter", 'x', '2', ' ', ' ', 0, '-', 'x', '-', "-"},
    };
    for (const Case &c : cases) {
        // The letter is both input and output, so a copy is passed and the table row stays
        // unchanged for the messages.
        char letter = c.letter;
        char caseOut = '-';
        char itemCase = c.itemCase;
        char result = '-';
        auto text = Text("-");
        EXPECT_EQ(
            PrepositionForCode(&letter, &caseOut, &itemCase, c.itemLetter, &result, c.k, text, ' '),
            c.answer)
            << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(letter, c.wantLetter) << c.what;
        EXPECT_EQ(caseOut, c.wantCase) << c.what;
        EXPECT_STREQ(text.data(), c.text) << c.what;
    }
}

TEST_F(WithBounds, ChoosePrepositionOfTimeAndMeasure) {
    struct Case {
        const char *what;
        char letter;
        char c;
        char itemLetter;
        char h;
        char m;
        int answer;
        const char *text;
        bool oclock;
    };
    // The last row repeats the inputs of the hour row with m set: the text still becomes "from#",
    // but the answer is 0 and item 7 keeps "seven#". So the text for the letter is written before
    // m stops the further choice. The row with h 't' clears the text to "#" and still answers 1,
    // so an empty text does not mean that nothing was chosen.
    const Case cases[] = {
        {"t and r", 't', 'r', ' ', ' ', ' ', 1, "for#", false},
        {"f and a temporal letter", 'f', '1', ' ', ' ', ' ', 1, "in#", false},
        {"f temporal with h t", 'f', '1', ' ', 't', ' ', 1, "#", false},
        {"c with 0xE6 at an hour", 'c', '\xEA', '\xE6', ' ', ' ', 1, "from#", true},
        {"9 and p", '\xAF', 'p', ' ', ' ', ' ', 1, "under#", false},
        {"nothing chosen keeps the text", 'x', 'r', ' ', ' ', ' ', 0, "old#", false},
        {"m skips the choice", 'c', '\xEA', '\xE6', ' ', 'm', 0, "from#", false},
    };
    for (const Case &c : cases) {
        // The hour row rewrites item 7 to "o'clock#", so it is set again on each round.
        f.SetItem(7, "seven#");
        // In the PrepositionForCode table 0xAF turns into '9' with case '3', and this is the '9'
        // that the row "9 and p" is named after. With case '2' it would become 0xA3 instead.
        char itemCase = c.letter == '\xAF' ? '3' : '2';
        char letter = c.letter;
        char caseOut = ' ';
        char mark = ' ';
        auto itemCode = Code("n0000");
        auto groupCode = Code("n");
        auto second = Text("");
        // The text starts as "old#" so that a row in which nothing is chosen can show that it was
        // left alone.
        auto text = Text("old#");
        EXPECT_EQ(ChoosePreposition(*f.context, c.c, c.m, &itemCase, c.itemLetter, &letter,
                                    &caseOut, &mark, ' ', itemCode.data(), ' ', c.h,
                                    groupCode.data(), second, 7, text),
                  c.answer)
            << c.what;
        EXPECT_STREQ(text.data(), c.text) << c.what;
        EXPECT_EQ(f.Text(7), c.oclock ? "o'clock#" : "seven#") << c.what;
    }
}

TEST_F(WithBounds, ChoosePrepositionMarksAndPriorTo) {
    char itemCase = '2';
    char letter = 'r';
    char caseOut = ' ';
    char mark = 'x';
    auto itemCode = Code("n");
    // Position 3, index 4, holds 0xE4. The second call uses it up: "prior to#" goes into second
    // and the mark is reset to '0'.
    auto groupCode = Code("p00\xE4");
    auto second = Text("");
    auto text = Text("");
    EXPECT_EQ(ChoosePreposition(*f.context, '1', ' ', &itemCase, ' ', &letter, &caseOut, &mark, ' ',
                                itemCode.data(), ' ', ' ', groupCode.data(), second, 1, text),
              1);
    EXPECT_STREQ(text.data(), "#");
    EXPECT_EQ(mark, 'a');

    // Only the letter is set again; the other in-out values carry over from the first call.
    letter = '\xAD';
    EXPECT_EQ(ChoosePreposition(*f.context, 'a', ' ', &itemCase, ' ', &letter, &caseOut, &mark, ' ',
                                itemCode.data(), ' ', ' ', groupCode.data(), second, 1, text),
              1);
    EXPECT_STREQ(text.data(), "#");
    // The wording goes to the second buffer while the main text is just "#", so a caller has to
    // look at both.
    EXPECT_STREQ(second.data(), "prior to#");
    EXPECT_EQ(groupCode[4], '0');
}

TEST_F(WithBounds, SetVerbWithAuxiliary) {
    struct Case {
        const char *what;
        std::string code; // positions 0..16
        char x;
        const char *text;
        int pair1;
        int form1;
        int pair2;
    };
    const std::string neg(1, '\xEF');
    // Position 1 is the person, 2 the tense letter, 13 the negation and 16 the modal mark. '&'
    // separates words that have a pair each, while a space stays inside one word: "will not&go#"
    // has two pairs, with the fixed one for "will not", and in "d&not go#" the verb's pair covers
    // "not go". The paradigm argument 5 is stored as kVerbs + 5. The modal mark drops "will"
    // although the tense is 'f', and 'p' as x keeps form 1 where the third person would take form
    // 2.
    const Case cases[] = {
        {"future", "v0f0000000000" + std::string(" ") + "000", ' ', "will&go#", kFixedParadigm, 0,
         kVerbs + 5},
        {"future negated", "v0f0000000000" + neg + "000", ' ', "will not&go#", kFixedParadigm, 0,
         kVerbs + 5},
        {"conditional", "v0b0000000000 000", ' ', "would&go#", kFixedParadigm, 0, kVerbs + 5},
        {"modal", "v0f0000000000 00m", ' ', "go#", kVerbs + 5, 1, 0},
        {"past negated", "v0p0000000000" + neg + "000", ' ', "d&not go#", kVerbs + 22, 3,
         kVerbs + 5},
        {"present, third person", "v3r0000000000 000", ' ', "go#", kVerbs + 5, 2, 0},
        {"present, first person", "v1r0000000000 000", ' ', "go#", kVerbs + 5, 1, 0},
        {"participle mark", "v3r0000000000 000", 'p', "go#", kVerbs + 5, 1, 0},
    };
    for (const Case &c : cases) {
        // The item is filled again so that the text and pairs of the row before cannot satisfy
        // this one.
        f.SetItem(1, "old#");
        f.context->orderItems[0] = 0;
        f.context->orderItems[1] = 1;
        auto code = Code(c.code);
        SetVerbWithAuxiliary(*f.context, 1, code.data(), c.x, "go", 5);
        EXPECT_EQ(f.Text(1), c.text) << c.what;
        EXPECT_EQ(f.Pair(1, 1).paradigm, c.pair1) << c.what;
        EXPECT_EQ(f.Pair(1, 1).form, c.form1) << c.what;
        EXPECT_EQ(f.Pair(1, 2).paradigm, c.pair2) << c.what;
    }
}

TEST_F(WithBounds, SetVerbWithAuxiliaryCopulaForms) {
    struct Case {
        char p2;
        char x;
        int form;
    };
    // Paradigm 70 has more forms than the verb above: in the past x 'p' gives form 5 and a blank
    // gives 4, and in the present x 'p' gives 3, where "go" stayed at form 1.
    const Case cases[] = {{'p', 'p', 5}, {'p', ' ', 4}, {'r', 'p', 3}};
    for (const Case &c : cases) {
        f.SetItem(1, "old#");
        f.context->orderItems[1] = 1;
        auto code = Code(std::string("v0") + c.p2 + "0000000000 000");
        SetVerbWithAuxiliary(*f.context, 1, code.data(), c.x, "be", 70);
        EXPECT_EQ(f.Pair(1, 1).form, c.form) << c.p2 << c.x;
    }
}

TEST_F(WithBounds, NumberLetterOfText) {
    struct Case {
        const char *what;
        const char *text;
        // The arrays behind these lists live as long as the local table they initialize. Copying a
        // Case out of this scope would leave its list dangling.
        std::initializer_list<std::pair<int, int>> pairs;
        char number;
    };
    // The form decides unless the paradigm does: offset 24 is plural even in form 1, and offset 19
    // is singular even in form 2. Words outside the noun range are passed over, so the fixed
    // word's form 2 does not count, and a verb in form 2 gives the default 'e'.
    const Case cases[] = {
        {"singular noun", "house#", {{kNouns + 3, 1}}, 'e'},
        {"plural form", "houses#", {{kNouns + 3, 2}}, 'p'},
        {"plural-only paradigm", "scissors#", {{kNouns + 24, 1}}, 'p'},
        {"singular-only paradigm", "news#", {{kNouns + 19, 2}}, 'e'},
        {"noun after a fixed word", "the&houses#", {{kFixedParadigm, 2}, {kNouns + 3, 2}}, 'p'},
        {"no noun", "go#", {{kVerbs + 1, 2}}, 'e'},
    };
    for (const Case &c : cases) {
        f.SetItem(1, c.text, c.pairs);
        // '?' is not an answer of the function, so an output left unwritten fails the checks.
        char number = '?';
        char gender = '?';
        NumberLetterOfText(f.area->texts[1].data(), f.area->pairs[1], &number, &gender);
        EXPECT_EQ(number, c.number) << c.what;
        EXPECT_EQ(gender, 'm') << c.what;
    }
}

TEST_F(WithBounds, MarkOrderEntryNounAndSpecialParadigms) {
    f.context->orderItems[0] = 0;
    // Entry 1 points to item 2, so code that mixes up entry and item numbers would change "good#"
    // instead of "news#".
    f.context->orderItems[1] = 2;
    f.SetItem(1, "good#", {{kNouns - 5, 1}});
    f.SetItem(2, "news#", {{kNouns + 19, 1}});
    f.context->orderCodes[1] = Code("n2");
    MarkOrderEntryNoun(*f.context, 1);
    // Offset 19 is the singular-only paradigm of the test above, yet the form goes from 1 to 2 and
    // position 3 becomes 'p'. The singular is kept at position 11 as 'e', and the case '2' at
    // position 1 gives way to 'v'.
    EXPECT_EQ(f.Pair(2, 1).form, 2);
    EXPECT_EQ(f.context->orderCodes[1][4], 'p');
    EXPECT_EQ(f.context->orderCodes[1][2], 'v');
    EXPECT_EQ(f.context->orderCodes[1][12], 'e');

    // Groups with a word of paradigm base 16 + 23 are dropped or preferred.
    f.SetItem(3, "a#b#", {{kAdjectives + 23, 1}, {kAdjectives + 1, 1}});
    // A group is one reading ended by '#', with its own pair here. Group "a" has the special
    // paradigm 223, so dropping leaves "b#", and preferring, on the same input below, leaves "a#".
    EXPECT_EQ(DropSpecialParadigmGroups(*f.context, 3), 1);
    EXPECT_EQ(f.Text(3), "b#");
    f.SetItem(3, "a#b#", {{kAdjectives + 23, 1}, {kAdjectives + 1, 1}});
    PreferSpecialParadigmGroups(*f.context, 3);
    EXPECT_EQ(f.Text(3), "a#");
    // With no special paradigm present, the group marked 0xAC is preferred instead, and the mark
    // itself is removed from the text.
    f.SetItem(3, "a#b\xAC#", {{kAdjectives + 1, 1}, {kAdjectives + 2, 1}});
    PreferSpecialParadigmGroups(*f.context, 3);
    EXPECT_EQ(f.Text(3), "b#");
}

TEST(SwapOrderBlocks, MovesTheFirstBlockBehindTheSecond) {
    WorkFixture f;
    f.SetItem(1, "he#", {{1, 1}});
    f.SetItem(2, "sees#", {{2, 2}});
    f.SetItem(3, "the#", {{3, 3}});
    f.SetItem(4, "dog#", {{4, 4}});
    // 28 blanks put the '1' at position 29, which is index 30, the byte checked after the move.
    f.SetCode(1, "p" + std::string(28, ' ') + "1");
    f.SetCode(2, "v");
    f.context->orderItems = {};
    f.context->orderItems[1] = 1;
    f.context->orderItems[2] = 2;
    // Entry 3 points to item 4, so item 3 has no entry of its own. It has to travel with the block
    // all the same, which a move of just the listed items would miss.
    f.context->orderItems[3] = 4;
    f.context->orderCodes[1] = Code("A");
    f.context->orderCodes[2] = Code("B");
    f.context->orderCodes[3] = Code("C");
    f.context->orderLength = 3;
    // The first block is entry 1 and the second is entries 2 to 3, that is item 1 against items 2
    // to 4.
    SwapOrderBlocks(*f.context, 1, 2, 3, 1);
    EXPECT_EQ(f.Text(1), "sees#");
    EXPECT_EQ(f.Text(2), "the#");
    EXPECT_EQ(f.Text(3), "dog#");
    EXPECT_EQ(f.Text(4), "he#");
    EXPECT_EQ(f.Pair(4, 1).paradigm, 1);
    EXPECT_EQ(f.area->codes[1][1], 'v');
    EXPECT_EQ(f.area->codes[4][1], 'p');
    EXPECT_EQ(f.area->codes[4][30], '0') << "the moved item's clause mark is cleared";
    // The entries are renumbered to the new slots: "sees" is item 1, "dog" is item 3 with the
    // unlisted "the" before it, and "he" is item 4. The entry codes move along, from A B C to B C
    // A.
    EXPECT_EQ(f.context->orderItems[1], 1);
    EXPECT_EQ(f.context->orderItems[2], 3);
    EXPECT_EQ(f.context->orderItems[3], 4);
    EXPECT_EQ(f.context->orderCodes[1][1], 'B');
    EXPECT_EQ(f.context->orderCodes[2][1], 'C');
    EXPECT_EQ(f.context->orderCodes[3][1], 'A');
}

TEST(SwapOrderBlocks, BlocksOverSixtyEntriesOnlyClearTheMark) {
    WorkFixture f;
    for (int k = 1; k <= 70; ++k) {
        f.context->orderItems[k] = static_cast<std::int16_t>(k);
        // Every text is different, so any move would be visible.
        f.SetItem(k, "w" + std::to_string(k) + "#");
    }
    f.context->orderCodes[1] = Code(std::string(29, ' ') + "1");
    // The first block runs from entry 1 to 61, one more than sixty, so the items and entries stay
    // where they are. The mark at position 29 of entry 1 is cleared even so.
    SwapOrderBlocks(*f.context, 1, 62, 70, 1);
    EXPECT_EQ(f.context->orderCodes[1][30], '0');
    EXPECT_EQ(f.Text(1), "w1#");
    EXPECT_EQ(f.context->orderItems[62], 62);
    // Entries out of order or past the list change nothing else either.
    SwapOrderBlocks(*f.context, 3, 2, 4, 1);
    // The call above has its second block starting before the first; this one ends at 200, beyond
    // the 70 entries filled in.
    SwapOrderBlocks(*f.context, 1, 2, 200, 1);
    EXPECT_EQ(f.Text(2), "w2#");
}

} // namespace order_services_test
} // namespace
