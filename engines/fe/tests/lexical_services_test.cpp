// Unknown words read from their endings, the early item tests of the pre-syntactic walk and
// the class suffix of the base-form queries, on Terms made from codes.
#include "base_forms.h"
#include "presyntax/early_item_tests.h"
#include "presyntax_words.h"
#include "unknown_words.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>

// Gives a French literal as a string of its own in code page 850, one byte per accented letter,
// which is the form the ending readers are tested on.
#define FR(text) std::string(platform::oem850(text).view())

namespace fexlat::testing {
namespace {

namespace lexical_services_test {

TEST(UnknownWords, TheFirstEndingOfTheListDecides) {
    struct Case {
        std::string word;
        int person, tense, number, gender, formKind;
        char position4;
    };
    // In these rows formKind is 3 for a finite form, 2 for a past participle, 1 for the present
    // participle and 0 for the infinitive. A 0 elsewhere means that the ending tells nothing:
    // "parlant" leaves person, number and gender open. The order of the endings matters: were
    // "ions" tried before "rions", "chanterions" would come out with tense 9 instead of 5.
    const Case kCases[] = {
        {"parlera", 4, 2, 1, 0, 3, 0},      // "era": the future
        {"intégra", 4, 4, 1, 0, 3, 0},      // "gra": the past historic
        {"chanterions", 1, 5, 2, 0, 3, 0},  // "rions" before "ions"
        {"chantions", 1, 9, 2, 0, 3, 0},    // "ions"
        {"parleraient", 4, 5, 2, 0, 3, 0},  // "raient" before "aient" and "ient"
        {"parlaient", 4, 3, 2, 0, 3, 0},    // "aient" before "ient"
        {"viennent", 4, 7, 2, 0, 3, 0},     // "ent"
        {"finie", 13, 7, 1, 0, 3, 'b'},     // "ie" sets position 4
        {"finies", 2, 7, 1, 0, 3, 'd'},     //
        {FR("parlée"), 0, 0, 1, 2, 2, 0},   // a feminine participle
        {FR("parlés"), 0, 0, 2, 1, 2, 0},   //
        {"parlant", 0, 0, 0, 0, 1, 0},      // the present participle
        {"parler", 0, 0, 0, 0, 0, 0},       // the infinitive
        {"parliez", 2, 6, 2, 0, 3, 0},      //
        {FR("parlâmes"), 1, 4, 2, 0, 3, 0}, //
    };
    for (const Case &c : kCases) {
        // A fresh reading for each word, so that no field set by the previous ending can pass for
        // a result of this one.
        EndingReading r;
        ASSERT_TRUE(ReadVerbEnding(c.word, r)) << c.word;
        EXPECT_EQ(r.person, c.person) << c.word;
        EXPECT_EQ(r.tense, c.tense) << c.word;
        EXPECT_EQ(r.number, c.number) << c.word;
        EXPECT_EQ(r.gender, c.gender) << c.word;
        EXPECT_EQ(r.formKind, c.formKind) << c.word;
        EXPECT_EQ(r.position4, c.position4) << c.word;
    }
    EndingReading none;
    // A word without a listed ending is refused, and so is the empty word; the caller has to look
    // at the result before using the reading.
    EXPECT_FALSE(ReadVerbEnding("zorblah", none));
    EXPECT_FALSE(ReadVerbEnding("", none));
}

TEST(UnknownWords, NounNumberAndGenderFromTheEnding) {
    struct Case {
        std::string word;
        int number, gender;
        char mark;
    };
    // Unlike the verb reader, this one answers for every word: "zorblah", which fits no ending,
    // still comes out as singular (1), of either gender (3), with mark '0'.
    const Case kCases[] = {
        {"chevaux", 2, 3, '0'},    {"travailleurs", 2, 1, 'p'}, {"actrices", 2, 2, 'p'},
        {"actrice", 1, 2, 'p'},    {"nation", 1, 2, 'm'},       {"musique", 1, 3, '0'},
        {FR("beauté"), 1, 2, '0'}, {"zorblah", 1, 3, '0'},      {"villes", 2, 2, '0'},
    };
    for (const Case &c : kCases) {
        const EndingReading r = ReadNounEnding(c.word);
        EXPECT_EQ(r.number, c.number) << c.word;
        EXPECT_EQ(r.gender, c.gender) << c.word;
        EXPECT_EQ(r.mark, c.mark) << c.word;
        EXPECT_EQ(r.person, 4) << c.word;
        // None of the verb rows has -1 here, so the value keeps a noun reading apart from the verb
        // forms 0 to 3.
        EXPECT_EQ(r.formKind, -1) << c.word;
    }
}

class UnknownWordTerms : public PreSyntaxTest {
protected:
    // Returns the list's own item and not a copy, so the tests see the codes that the guessing
    // steps write in place. The default codes "00" make the word unknown, which the guesses need.
    feframework::Term &Make(const std::string &text, const std::string &codes = Codes("00")) {
        Words({{text, codes, "", 'W'}});
        return *context->lexColl->TermAt(1);
    }
};

TEST_F(UnknownWordTerms, AWordOfNoEndingGetsOnlyANounReading) {
    feframework::Term &term = Make("zorblah");
    // Copied out, because the term is changed in place and there would be nothing left to compare
    // with.
    const std::string before(term.codes.data(), 30);
    GuessUnknownByEnding(*context, term);
    EXPECT_EQ(std::string(term.codes.data(), 30), before);
    GuessPluralByEnding(*context, term);
    EXPECT_EQ(term.codes[0], 'x');
    EXPECT_EQ(term.codes[1], 'p');
    // The noun block at 3: the inflection letter at 3 and 3 + 7 ('m', a singular of either
    // gender, since no ending tells more), the mark ('0') and 'b' at 3 + 9.
    EXPECT_EQ(std::string(term.codes.data() + 3, 13), "m000000m0b000");
}

TEST_F(UnknownWordTerms, AVerbReadingKeepsItsBlockBesideTheNoun) {
    feframework::Term &term = Make("parlera");
    GuessUnknownByEnding(*context, term);
    EXPECT_EQ(term.codes[0], 'v');
    // Counted from codes[5], this puts '4' at codes[7] and 'a' at codes[16], the last place of the
    // verb block.
    EXPECT_EQ(std::string(term.codes.data() + 5, 12), "00400000000a");
    // The verb block fills codes[3] to codes[16], 14 places, so the noun block that is added next
    // has to start at 17 and not at 3.
    const std::string verbBlock(term.codes.data() + 3, 14);
    GuessPluralByEnding(*context, term);
    EXPECT_EQ(term.codes[0], 'x');
    EXPECT_EQ(static_cast<unsigned char>(term.codes[1]), 0xA1);
    EXPECT_EQ(std::string(term.codes.data() + 3, 14), verbBlock);
    // "a": singular feminine ('b' at 17 and 17 + 7), mark '0'.
    EXPECT_EQ(std::string(term.codes.data() + 17, 13), "b000000b0b000");
}

TEST_F(UnknownWordTerms, AnEndingThatSetsClassXGetsTheFinitePair) {
    // "finies" carries 'd' as its position4 in the ending table, and that letter is expected at
    // codes[4] below. The noun guess then replaces 0xE4 by 0xA1, the same pair that "parlera" ends
    // with.
    feframework::Term &term = Make("finies");
    GuessUnknownByEnding(*context, term);
    EXPECT_EQ(term.codes[0], 'x');
    EXPECT_EQ(static_cast<unsigned char>(term.codes[1]), 0xE4);
    EXPECT_EQ(term.codes[4], 'd');
    GuessPluralByEnding(*context, term);
    EXPECT_EQ(static_cast<unsigned char>(term.codes[1]), 0xA1);
}

TEST_F(UnknownWordTerms, AKnownWordIsNotGuessed) {
    // The ending "era" would give a verb reading, as in the test above; only the known class 'n'
    // holds the guess back.
    feframework::Term &term = Make("parlera", Codes("n0", "a"));
    const std::string before(term.codes.data(), 30);
    GuessUnknownByEnding(*context, term);
    EXPECT_EQ(std::string(term.codes.data(), 30), before);
}

TEST(WideText, EngineTextBecomesWideThroughTheFrenchTables) {
    EXPECT_EQ(WideFromEngineText("").Length(), 0);
    // A null pointer is accepted and gives the same empty result as an empty text.
    EXPECT_EQ(WideFromEngineText(nullptr).Length(), 0);
    const vocab32::CWideString wide = WideFromEngineText(platform::oem850("été").data());
    ASSERT_EQ(wide.Length(), 3);
    EXPECT_EQ(std::u16string(wide.Text(), 3), u"été");
    vocab32::CWideString assigned;
    AssignWideFromEngineText(assigned, platform::oem850("cœur").data());
    // The whole text is compared, so the ligature has to arrive as one character, four in all.
    EXPECT_EQ(std::u16string(assigned.Text(), static_cast<std::size_t>(assigned.Length())),
              u"cœur");
    EXPECT_EQ(WideSetHasChar(wide, u'é'), 1);
    // The match is exact: an unaccented letter does not find its accented form, and the
    // terminating 0 does not count as a member.
    EXPECT_EQ(WideSetHasChar(wide, u'e'), 0);
    EXPECT_EQ(WideSetHasChar(wide, 0), 0);
}

class EarlyItemTests : public PreSyntaxTest {};

// The 'w' in the third code is what makes this a verb of naming; the "mange" item further down has
// the same class without it and is refused.
Word NamingVerb() {
    return {"appelle", Codes("v0w"), "call#"};
}

TEST_F(EarlyItemTests, ANameInQuotesAfterAVerbOfNamingBecomesOneLiteral) {
    Words({NamingVerb(), Quote(), Unknown("Rex", 'L'), Quote(), Comma()});
    // Here itemCount is the walk's current position and not the length of the list: it points at
    // the verb, and the step looks ahead from there.
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterNamingVerb(*context), 1);
    // Five items become three: both quotes and the name merge into item 2. The opening quote stays
    // in the text, the closing one is only noted in codes[28], and the comma moves up from 5 to 3.
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(2), "\"Rex");
    EXPECT_EQ(Item(2).codes[28], '"');
    // The word list gives item i the source position 10 * i, so 30 is the name's place and not
    // that of the quote at 20.
    EXPECT_EQ(Item(2).sourcePos, 30); // where the name stood
    EXPECT_EQ(Text(3), ",");
    // The walk now stands on the literal, so its next step goes on to the comma.
    EXPECT_EQ(context->itemCount, 2);
}

TEST_F(EarlyItemTests, ACapitalisedWordAfterAVerbOfNamingIsKeptAsWritten) {
    Words({NamingVerb(), Unknown("Rex", 'L')});
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterNamingVerb(*context), 1);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(2), "Rex");
    EXPECT_EQ(Item(2).sourcePos, 20);
    // Not after another verb, nor before a word in lower case.
    Words({{"mange", Codes("v0"), "eat#"}, Unknown("Rex", 'L')});
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterNamingVerb(*context), 0);
    Words({NamingVerb(), Unknown("rex")});
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterNamingVerb(*context), 0);
}

TEST_F(EarlyItemTests, ANumberAfterANounIsAttachedToIt) {
    struct Case {
        Word item;
        bool colon;
        int claimed;
        const char *parts; // of the noun when claimed
        int special;
    };
    // The number becomes a further part of the noun, after the '|', and a colon behind it is taken
    // in as well, so three items shrink to one. "#5" loses its '#' and sets the special code 4,
    // while "#0" is refused. Of the single letters "b" is taken, but "a", "à" and "y", which are
    // words themselves, are not.
    const Case kCases[] = {
        {{"5", Codes("h0"), "5#", 'H'}, false, 1, "cat|5", 0},
        {{"12", Codes("h0"), "12#", 'H'}, true, 1, "cat|12:", 0},
        {{"#5", Codes("00"), "", 'N'}, false, 1, "cat|5", 4},
        {{"#0", Codes("00"), "", 'N'}, false, 0, "", 0},
        {{"b", Codes("00"), "", 'W'}, false, 1, "cat|b", 0},
        {{"a", Codes("x0"), "has#", 'W'}, false, 0, "", 0},
        {{"\x85", Codes("p0"), "to#", 'W'}, false, 0, "", 0}, // «à»
        {{"y", Codes("m0"), "there#", 'W'}, false, 0, "", 0},
        {{"de", Codes("p0"), "of#", 'W'}, false, 0, "", 0},
    };
    for (const Case &c : kCases) {
        std::vector<Word> words = {Noun("chapitre"), c.item};
        if (c.colon)
            words.push_back({":", Codes(":"), ":#", 'Z'});
        Words(words);
        // Cleared for each case, since "#5" sets it to 4 and the cases after it expect 0.
        context->token.specialTokenCode = 0;
        // This step looks back: the current item is the number and the noun stands before it.
        // After a claim the position has to fall to 1, because item 2 is gone.
        context->itemCount = 2;
        EXPECT_EQ(AttachNumberToNoun(*context), c.claimed) << c.item.text;
        if (c.claimed == 0)
            continue;
        EXPECT_EQ(Count(), 1) << c.item.text;
        EXPECT_EQ(Parts(1), c.parts) << c.item.text;
        EXPECT_EQ(context->itemCount, 1) << c.item.text;
        EXPECT_EQ(context->token.specialTokenCode, c.special) << c.item.text;
    }
    // A noun whose feature 2 is set keeps the number apart.
    Words({Noun("chapitre", "a c"), {"5", Codes("h0"), "5#", 'H'}});
    context->itemCount = 2;
    EXPECT_EQ(AttachNumberToNoun(*context), 0);
    // Nor the first item.
    context->itemCount = 1;
    EXPECT_EQ(AttachNumberToNoun(*context), 0);
    EXPECT_EQ(ReturnZeroTest(), 0);
}

TEST_F(EarlyItemTests, ACapitalisedWordAfterABareNounIsKeptAsAName) {
    Words({Noun("chien"), Unknown("Rex", 'L')});
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterBareNoun(*context), 1);
    EXPECT_EQ(Parts(2), "Rex");
    EXPECT_EQ(Item(2).codes[29], 'L');
    // A known article with a capital is claimed like an unknown word, but the capitalised pronoun
    // below is not.
    Words({Noun("chien"), {"Le", Codes("t0", "a"), "the#", 'W', 'L'}});
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterBareNoun(*context), 1);
    Words({Noun("chien"), {"Il", Codes("m0", "3"), "he#", 'W', 'L'}});
    context->itemCount = 1;
    EXPECT_EQ(KeepNameAfterBareNoun(*context), 0);
}

TEST(BaseClassNumber, SuffixOfTheTextModes) {
    struct Case {
        std::int16_t number;
        const char *suffix;
        int digits;
    };
    // The result counts the digits without the newline. A negative number writes an empty suffix,
    // and the numbers tried above 999 fall back to 0.
    const Case kCases[] = {{-1, "", 0},       {0, "\n0", 1},    {27, "\n27", 2}, {999, "\n999", 3},
                           {32000, "\n0", 1}, {1001, "\n0", 1}, {-32000, "", 0}};
    for (const Case &c : kCases) {
        // Filled with letters so that a missing terminator shows: for -1 the routine must still
        // write the NUL at out[0]. The longest suffix, "\n999", takes five bytes with its NUL.
        char out[8] = "xxxxxxx";
        EXPECT_EQ(AppendBaseClassNumber(c.number, out), c.digits) << c.number;
        EXPECT_STREQ(out, c.suffix) << c.number;
    }
}

} // namespace lexical_services_test
} // namespace
} // namespace fexlat::testing
