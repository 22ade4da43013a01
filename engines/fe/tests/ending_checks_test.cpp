// The endings of verb forms against the conjugation table: a dictionary set whose inflection
// table fills three conjugation rows, built with the data builder, and entries of the
// lookup record and items of the word list checked against them.
#include "ending_checks.h"

#include "data_files.h"
#include "ending_accents.h"
#include "lexical_fixture.h"
#include "terms.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

namespace ending_checks_test {

// Row 3: every slot filled, slot 2 and slot 4 alike (the first wins). Row 4: the first empty
// ending at slot 27. Row 5: every ending empty.
constexpr const char *kRow3 = "er e es e ons ez ent ais ais ait ions iez aient ai as a âmes âtes "
                              "èrent erai eras era ex exe exs exes ant erons";
// "&" is written for an empty ending. Rows and slots count from 1 here and from 0 in the loaded
// table, so slot 27 of row 4 is read as flet[3][26].
constexpr const char *kRow4 = "ir is is it issons issez issent issais issais issait issions issiez "
                              "issaient is is it imes ites irent irai iras ira i ie is ies & "
                              "irons";
// The code of slot s is the letter 'a' + s - 1 ('1' and '2' for slots 27 and 28).
constexpr const char *kCodes = "abcdefghijklmnopqrstuvwxyz12";

// Builds a code area of exactly 30 characters: head at the front, blanks, and a second piece at a
// given position. Codes("v0", 17, "03xyz") has "v0" at 0, "03" at 17 and "xyz" from 19. The
// padding must come before the replace, which throws for a position past the end of the string;
// the last resize cuts off a piece that ran over.
std::string Codes(const std::string &head, int at = 0, const std::string &there = "") {
    std::string codes = head;
    codes.resize(30, ' ');
    codes.replace(static_cast<std::size_t>(at), there.size(), there);
    codes.resize(30);
    return codes;
}

class EndingChecks : public LexicalTest {
protected:
    void SetUp() override {
        // Calls EngineTest's SetUp directly, passing over the one of LexicalTest, because the
        // dictionary opened here is about to be replaced; the engine start and the context follow
        // further down.
        EngineTest::SetUp();
        std::string flex = SampleSource("FLEX.");
        Fill(flex, 3, kRow3);
        Fill(flex, 4, kRow4);
        Fill(flex, 5, "&");
        // Both sources must be written before InitDictionary below, which opens the set from this
        // directory.
        data.WriteFileFrom("FLEX.", flex);
        data.WriteFileFrom("FLET.", std::string("encoding oem850\nrow 3 ") + kCodes + "\nrow 4 " +
                                        kCodes + "\nrow 5 " + kCodes + "\n");
        // The first dictionary is closed before the changed set is opened, and the handle is then
        // used for the new one.
        ASSERT_EQ(DoneDictionary(handle), handle);
        handle = InitDictionary(data.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        ASSERT_EQ(Init(handle), kStatusLoaded);
        context = DefaultContext();
        ASSERT_NE(context, nullptr);
        // Confirms that the table holds what the tests count on: row 3 slot 5 is "ons", row 4 slot
        // 27 and row 5 slot 1 are empty.
        ASSERT_STREQ(Tables().flet[2][4].ending, "ons");
        ASSERT_STREQ(Tables().flet[3][26].ending, "");
        ASSERT_STREQ(Tables().flet[4][0].ending, "");
        Chunk("");
        context->itemCount = 1;
        // A blank mark means a word in small letters; the tests on capitals set 'C' themselves.
        context->lexical.capitalMark = ' ';
    }
    // Paradigm row's line of the inflection table source with the endings given ("&" for
    // an empty one; a lone "&" empties the whole row).
    static void Fill(std::string &flex, int row, const char *endings) {
        std::string line = endings;
        // True when the text has nothing but "&" and blanks; the line is then written out with one
        // "&" for every slot of the row.
        if (line.find_first_not_of("& ") == std::string::npos) {
            line.clear();
            for (int s = 0; s < kFletSlots; ++s)
                line += s == 0 ? "&" : " &";
        }
        // The sample source must contain this placeholder: if it is not found, replace gets npos
        // and throws. The word after the number keeps row 3 from matching a two-digit row such as
        // 30.
        const std::string missing = "paradigm " + std::to_string(row) + " missing";
        flex.replace(flex.find(missing), missing.size(),
                     "paradigm " + std::to_string(row) + ": " + line);
    }
    // Prepares a fresh lookup record. Exactly 30 bytes are copied, so the argument must be at
    // least that long, as the result of Codes is.
    void Entry(const std::string &codes) {
        ResetLookupRecord(*context, "mot");
        std::memcpy(context->lookup.lookupRecord.Codes, codes.data(), 30);
        context->lexical.phraseLength = 0;
    }
    // The length is given explicitly because the codes are a fixed area and not a terminated
    // string.
    std::string Record() const { return std::string(context->lookup.lookupRecord.Codes, 30); }
    // The ending is copied into a writable buffer, as the checked function takes a plain char
    // pointer; it must fit in kEndingLength characters.
    std::int16_t Check(const char *ending) {
        std::strcpy(endingText, ending);
        return CheckEndingAgainstFlet(*context, endingText, 0);
    }
    char endingText[kEndingLength + 1] = {};
};

TEST_F(EndingChecks, RowCodesOutsideTheTableFitNothing) {
    // "00" and "51" lie on either side of the table, the others are not numbers. In "4:" the colon
    // is the character after '9', so plain digit arithmetic would make it 4 * 10 + 10 = 50 and not
    // notice.
    for (const char *row : {"00", "51", "0a", "4:", "  "}) {
        Entry(Codes("v0", 17, row));
        const std::string before = Record();
        EXPECT_EQ(Check("er"), 0) << row;
        EXPECT_EQ(Record(), before) << row;
    }
}

TEST_F(EndingChecks, AVerbEndingOfSlotOneIsTheInfinitive) {
    // For class 'v' the two row digits stand at position 17, followed by the rest of the verb
    // block.
    Entry(Codes("v0", 17, "03xyz"));
    EXPECT_EQ(Check("er"), 1);
    EXPECT_EQ(context->token.fletParadigm, 3);
    EXPECT_EQ(context->token.endingSlot, 1);
    // The class turns from 'v' to 'b' and the two row digits become "00" at position 3.
    EXPECT_EQ(Record().substr(0, 5), "b0 00");
    EXPECT_EQ(Record()[5], 'x') << "the verb block moved to position 3";
    EXPECT_EQ(Record().substr(17, 8), std::string(8, ' '));
    // endingClass keeps the class the word came in with, although the record now says 'b'.
    EXPECT_EQ(context->token.endingClass, 'v');
    EXPECT_EQ(context->token.endingRecoded, 1);
}

TEST_F(EndingChecks, AFiniteVerbFormTakesItsSlotCode) {
    Entry(Codes("v0", 17, "03xyz"));
    EXPECT_EQ(Check("ons"), 1);
    // "ons" is slot 5 and its code is 'e'. The class stays 'v', and the block again moves to
    // position 3, with the slot code and '0' in place of the row digits.
    EXPECT_EQ(Record().substr(0, 6), "v0 e0x");
    EXPECT_EQ(context->token.endingSlot, 27) << "no participle slot holds the ending";
}

TEST_F(EndingChecks, TheFirstOfTwoSlotsOfOneEndingWins) {
    Entry(Codes("v0", 17, "03"));
    EXPECT_EQ(Check("e"), 1);
    // "e" stands in slots 2 and 4; the code must be 'b' and not 'd'.
    EXPECT_EQ(static_cast<unsigned char>(Record()[3]), 'b');
}

TEST_F(EndingChecks, AParticipleSlotMakesAnAdjectiveForm) {
    Entry(Codes("v0", 17, "03"));
    EXPECT_EQ(Check("exe"), 1);
    // "exe" is slot 24 with code 'x'. Class 'v' becomes 'e', and here endingSlot does name the
    // matching slot.
    EXPECT_EQ(Record().substr(0, 5), "e0 x0");
    EXPECT_EQ(context->token.endingSlot, 24);
}

TEST_F(EndingChecks, RowLetterEComparesOnlyItsSlots) {
    struct Case {
        const char *ending;
        std::int16_t fits;
        char code;
    };
    // Row 3 holds all these endings, so each 0 is due to the row letter: slots 1, 7, 13 and 23 are
    // passed over, while 2, 5, 14, 22 and 28 are compared.
    const Case cases[] = {
        {"er", 0, 0},    {"e", 1, 'b'}, {"ons", 1, 'e'},   {"ent", 0, 0},   {"ai", 1, 'n'},
        {"era", 1, 'v'}, {"ex", 0, 0},  {"erons", 1, '2'}, {"aient", 0, 0},
    };
    for (const Case &c : cases) {
        // The record is built anew for each case, because a fitting ending rewrites its codes.
        Entry(Codes("v0", 17, "e3"));
        EXPECT_EQ(Check(c.ending), c.fits) << c.ending;
        if (c.fits != 0) {
            EXPECT_EQ(Record()[3], c.code) << c.ending;
        }
        // The row number is set even when the ending is refused, so it says nothing about success.
        EXPECT_EQ(context->token.fletParadigm, 3) << c.ending;
    }
}

TEST_F(EndingChecks, AWordInCapitalsFindsTheAccentedEnding) {
    // The tokeniser has lowered the word; only its capital mark tells it was in capitals.
    context->lexical.capitalMark = 'C';
    Entry(Codes("v0", 17, "03"));
    // "ames" is found as the accented ending of slot 17, code 'q'; "erent" below is slot 19, code
    // 's'.
    EXPECT_EQ(Check("ames"), 1);
    EXPECT_EQ(Record()[3], 'q');
    Entry(Codes("v0", 17, "03"));
    EXPECT_EQ(Check("erent"), 1);
    EXPECT_EQ(Record()[3], 's');
    context->lexical.capitalMark = ' ';
    Entry(Codes("v0", 17, "03"));
    EXPECT_EQ(Check("ames"), 0) << "a word in small letters is read as written";
    Entry(Codes("v0", 17, "03"));
    EXPECT_EQ(Check(platform::oem850("âmes").data()), 1);
}

TEST_F(EndingChecks, ANounStemWithAnEndingBecomesAVerbForm) {
    // For class 'n' the row digits are read at position 10, not 17. "ez" is slot 6, so the code is
    // 'f' and the word becomes a verb, while endingClass still tells it was a noun.
    Entry(Codes("n0", 10, "03"));
    EXPECT_EQ(Check("ez"), 1);
    EXPECT_EQ(Record().substr(0, 5), "v0 f0");
    EXPECT_EQ(context->token.endingClass, 'n');
}

TEST_F(EndingChecks, AnEndingLongerThanTheTableHoldsFitsNothing) {
    // Ten characters are compared; the eleventh makes the ending another one.
    Entry(Codes("v0", 17, "03"));
    // Five letters of "erons" and six x make eleven characters; the array is passed directly,
    // without the copy that Check makes.
    char longEnding[] = "eronsxxxxxx";
    EXPECT_EQ(CheckEndingAgainstFlet(*context, longEnding, 0), 0);
    Entry(Codes("v0", 17, "03"));
    EXPECT_EQ(Check(""), 0) << "row 3 has no empty ending";
}

TEST_F(EndingChecks, AClassPairWithoutARowFitsNothing) {
    // Row 03 exists and has "er", so the refusal comes from the class pair; endingClass is
    // recorded all the same.
    Entry(Codes("xq", 3, "03"));
    EXPECT_EQ(Check("er"), 0);
    EXPECT_EQ(context->token.endingClass, 'x');
}

class UnknownVerbForms : public EndingChecks {
protected:
    // Puts one item with these codes into an emptied list. It hides the Item of LexicalTest, so
    // the accessor has to be called with its class name.
    void Item(const std::string &codes) {
        Chunk("");
        Entry(codes);
        // The checked function looks at the item with this number, so it must point at the one
        // inserted next.
        context->itemCount = 1;
        ASSERT_EQ(AddTermFromLookup(*context, context->lookup.lookupRecord, 1), 1);
    }
    std::string ItemCodes() const { return std::string(LexicalTest::Item(1).codes.data(), 30); }
};

TEST_F(UnknownVerbForms, TheFirstEmptyEndingDecidesTheForm) {
    struct Case {
        const char *what;
        const char *row;
        std::int16_t result;
        const char *codes;
    };
    // The code written is that of the slot found empty: slot 27 gives '1' and slot 1 gives 'a'. A
    // refused row leaves the codes as they were.
    const Case cases[] = {
        {"first empty at slot 27: 'y'", "04", 1, "y0 10"},
        {"first empty at slot 1: 'b'", "05", 1, "b0 a0"},
        {"a row without an empty ending", "03", 0, "z0 03"},
        {"a row past the table", "51", 0, "z0 51"},
        {"row 00", "00", 0, "z0 00"},
        {"no number", "x3", 0, "z0 x3"},
    };
    for (const Case &c : cases) {
        Item(Codes("z0", 3, c.row));
        EXPECT_EQ(CheckUnknownVerbForm(*context), c.result) << c.what;
        EXPECT_EQ(ItemCodes().substr(0, 5), c.codes) << c.what;
        EXPECT_EQ(Count(), 1) << c.what;
    }
}

TEST_F(UnknownVerbForms, AWordOfAnotherClassPasses) {
    Item(Codes("n0", 3, "a"));
    EXPECT_EQ(CheckUnknownVerbForm(*context), 1);
    EXPECT_EQ(ItemCodes().substr(0, 4), "n0 a");
    // An item number past the end of the list passes as well.
    context->itemCount = 5;
    EXPECT_EQ(CheckUnknownVerbForm(*context), 1) << "no item there";
}

TEST(EndingAccents, CapitalsGetTheirAccentsBack) {
    // work is the output that receives the accents; ending is normally left as typed, but "ete"
    // shows that it can change too, and to another spelling than work.
    struct Case {
        const char *ending;
        std::int16_t row;
        std::string work;
        std::string endingAfter;
    };
    const auto oem = [](auto literal) { return std::string(literal.data()); };
    // The row matters as well as the letters: "ait" gets its circumflex in row 20 and stays plain
    // in row 3.
    const Case cases[] = {
        {"ee", 3, oem(platform::oem850("ée")), "ee"},
        {"ca", 3, oem(platform::oem850("ça")), "ca"},
        {"ait", 20, oem(platform::oem850("aît")), "ait"},
        {"ait", 3, "ait", "ait"},
        {"u", 15, oem(platform::oem850("û")), "u"},
        {"erent", 3, oem(platform::oem850("èrent")), "erent"},
        {"ames", 3, oem(platform::oem850("âmes")), "ames"},
        {"intes", 3, oem(platform::oem850("întes")), "intes"},
        {"ye", 3, oem(platform::oem850("yé")), "ye"},
        {"iere", 29, oem(platform::oem850("ière")), "iere"},
        {"ete", 3, oem(platform::oem850("été")), oem(platform::oem850("ète"))},
        {"eter", 3, "eter", "eter"},
        {"es", 3, oem(platform::oem850("és")), "es"},
    };
    FixtureFolder data;
    data.WriteDictionary();
    // This test has no fixture, so it makes a context of its own and must delete it at the end.
    TranslationContext *context = NewTranslationContext(0);
    ASSERT_NE(context, nullptr);
    for (const Case &c : cases) {
        // Both settings are needed for accents to come back: the capital mark, and no accented
        // capital seen in the word.
        context->lexical.capitalMark = 'C';
        context->token.accentedCapital = 0;
        char ending[kEndingLength + 1] = {};
        char work[kEndingLength + 1] = {};
        std::strcpy(ending, c.ending);
        std::strcpy(work, c.ending);
        RestoreEndingAccents(*context, c.row, ending, work);
        EXPECT_EQ(std::string(work), c.work) << c.ending;
        EXPECT_EQ(std::string(ending), c.endingAfter) << c.ending;
    }
    // A word in small letters keeps its ending as written; one capital letter of the first
    // word is its ending in capitals.
    context->lexical.capitalMark = ' ';
    char ending[kEndingLength + 1] = "ee";
    char work[kEndingLength + 1] = "ee";
    RestoreEndingAccents(*context, 3, ending, work);
    EXPECT_STREQ(work, "ee");
    // Item 1 is the first word, for which a single capital letter is enough even with a blank
    // capital mark; ending is lowered to "e" on the way.
    context->itemCount = 1;
    std::strcpy(ending, "E");
    std::strcpy(work, "E");
    RestoreEndingAccents(*context, 3, ending, work);
    EXPECT_STREQ(work, platform::oem850("é").data());
    EXPECT_STREQ(ending, "e");
    context->lexical.capitalMark = 'C';
    context->token.accentedCapital = 1;
    std::strcpy(ending, "ee");
    std::strcpy(work, "ee");
    RestoreEndingAccents(*context, 3, ending, work);
    EXPECT_STREQ(work, "ee") << "a word that kept its accented capitals";
    DeleteTranslationContext(context);
}

TEST_F(EndingChecks, RecodingARunOfItems) {
    // Rebuilds the same three items for every part of the test. The text of an item is its class,
    // "a0", "n0" or "v0", so it can be recognised after it has moved.
    const auto three = [this] {
        Chunk("");
        for (const char *c : {"a0", "n0", "v0"}) {
            Entry(Codes(c));
            std::strcpy(context->lookup.lookupRecord.Text, c);
            ASSERT_EQ(AddTermFromLookup(*context, context->lookup.lookupRecord, Count() + 1), 1);
        }
    };
    three();
    std::int16_t index = 3;
    // The run reaches back from the index by the count given: 3 - 2 = 1, so items 1 to 3 shrink to
    // one and the index is moved to it.
    RecodeItemRun(*context, &index, 2, ' ', 0);
    EXPECT_EQ(index, 1);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(std::string(LexicalTest::Item(1).codes.data(), 28),
              "000000000" + std::string(18, ' ') + "0");

    three();
    index = 3;
    // The mark 'z' selects another recoding than a blank, and the last argument ends up in code
    // position 5.
    RecodeItemRun(*context, &index, 2, 'z', 'q');
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Text(1), "n0") << "the second item took the first place";
    EXPECT_EQ(LexicalTest::Item(1).codes[0], 'p');
    EXPECT_EQ(static_cast<unsigned char>(LexicalTest::Item(1).codes[4]), platform::oem850("´")[0]);
    EXPECT_EQ(LexicalTest::Item(1).codes[5], 'q');

    three();
    index = 3;
    // With a count of 1 the index goes from 3 to 2 and one item fewer remains: "a0" is gone and
    // "n0", now first, carries the new class 'd'.
    RecodeItemRun(*context, &index, 1, 'y', 0);
    EXPECT_EQ(index, 2);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(1), "n0");
    EXPECT_EQ(LexicalTest::Item(1).codes[0], 'd');
    EXPECT_EQ(Text(2), "v0") << "a copy of the last item";

    three();
    index = 9;
    RecodeItemRun(*context, &index, 2, ' ', 0);
    EXPECT_EQ(index, 9);
    EXPECT_EQ(Count(), 3) << "an index past the list changes nothing";
    // 2 - 2 = 0 lies before item 1, so the call must leave all three items in place.
    index = 2;
    RecodeItemRun(*context, &index, 2, ' ', 0);
    EXPECT_EQ(Count(), 3) << "a run reaching before the first item";
}

} // namespace ending_checks_test
} // namespace
} // namespace fexlat::testing
