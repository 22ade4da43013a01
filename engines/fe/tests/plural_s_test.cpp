// The plural of a word found through its stem: which readings take it, the plural letters
// of their features, and the analysis of a token ending in 's' on the sample dictionary with
// a few words added (a phrase of each kind, a word already plural) and an English paradigm
// whose plural form the inflection table marks as missing.
#include "plural_s.h"

#include "fe_fixtures.h"
#include "lexical_fixture.h"
#include "lookup.h"
#include "terms.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

namespace plural_s_test {

// Lays the codes out by index: the class letters fill 0 to 2, the features start at 3, and spaces
// pad the rest to 30. Codes("n0", "a") gives 'n', '0', a space, 'a' and 26 spaces. Class letters
// beyond the third would be cut off by the first resize.
std::string Codes(const std::string &classes, const std::string &from3) {
    std::string codes = classes;
    codes.resize(3, ' ');
    codes += from3;
    codes.resize(30, ' ');
    return codes;
}

class PluralS : public LexicalTest {
protected:
    // Turns a hand-made code string into Term 1 without a dictionary search. The string must hold
    // at least 30 bytes, because memcpy reads that many; Codes() returns exactly 30. A failed
    // ASSERT here leaves only this helper, so the calling test goes on.
    void Word(const std::string &codes) {
        Chunk("");
        ResetLookupRecord(*context, "mot");
        std::memcpy(context->lookup.lookupRecord.Codes, codes.data(), 30);
        ASSERT_EQ(AddTermFromLookup(*context, context->lookup.lookupRecord, 1), 1);
    }
    // The cast lets letters above 0x7F compare equal to the unsigned values in the tables; a
    // signed char would come out negative.
    unsigned char Code(int k) const {
        return static_cast<unsigned char>(Item(1).codes[static_cast<std::size_t>(k)]);
    }
};

// Both participle letters lie outside ASCII, so they are converted to the one-byte OEM set before
// the first byte is taken. The bytes of the source literal itself would not match a code.
const unsigned char kParticiple = platform::oem850("¡")[0];
const unsigned char kParticiplePlural = platform::oem850("ó")[0];

TEST_F(PluralS, ThePluralLetterOfEachClass) {
    struct Case {
        // Passed to SetPluralFeature as an argument only. The Term under test starts with 'n' in
        // every row, so it is the argument that selects the letter pairs.
        unsigned char classLetter;
        unsigned char before;
        std::int16_t index;
        unsigned char after;
    };
    // The same letter has a different plural in different classes: 'a' becomes 'c' for n and e,
    // 'd' for m, and stays 'a' for v and x.
    const Case cases[] = {
        {'n', 'a', 3, 'c'},
        {'n', 'b', 3, 'd'},
        {'a', 'm', 3, 'n'},
        {'s', 'w', 3, 'y'},
        {'e', 'a', 3, 'c'},
        {'m', 'a', 3, 'd'},
        {'m', 'b', 3, 'e'},
        {'m', 'o', 3, 's'},
        {'m', 't', 3, 'u'},
        {'m', 'w', 3, 'w'},
        {'v', kParticiple, 3, kParticiplePlural},
        {'v', 'a', 3, 'a'},
        // Already plural, no plural pair, another class, an index off the code.
        {'n', 'c', 3, 'c'},
        {'n', 'z', 3, 'z'},
        {'x', 'a', 3, 'a'},
        {'n', 'a', 0, 'a'},
        {'n', 'a', 30, 'a'},
        {'n', 'a', -1, 'a'},
    };
    for (const Case &c : cases) {
        // The Term is made again for each row, so a letter changed by one row cannot pass for the
        // result of the next.
        Word(Codes("n0", std::string(1, static_cast<char>(c.before))));
        SetPluralFeature(*context, 1, c.index, c.classLetter);
        EXPECT_EQ(Code(3), c.after) << c.classLetter << " " << c.before << " at " << c.index;
        // The class letter must survive, which matters most in the row that passes index 0, where
        // the class letter itself is the addressed code.
        EXPECT_EQ(Code(0), 'n');
    }
}

TEST_F(PluralS, OnlyASingularReadingTakesThePluralS) {
    struct Case {
        const char *what;
        std::string codes;
        std::int16_t takes;
    };
    // The x-word row puts 'c' at index 3 and 'b' at index 10 and is still expected to take the s,
    // so the 'c' at index 3 must not decide it.
    const Case cases[] = {
        {"masculine singular noun", Codes("n0", "a"), 1},
        {"noun of either number", Codes("n0", "7"), 0},
        {"invariable noun", Codes("n0", "l"), 0},
        {"plural adjective", Codes("a0", "d"), 0},
        {"singular adjective of an x word", Codes("xp", "c      b"), 1},
        {"participle form of a verb", Codes("v0", std::string(1, static_cast<char>(kParticiple))),
         1},
        {"another verb form", Codes("v0", "h"), 0},
        {"no reading", Codes("q0", "a"), 0},
    };
    for (const Case &c : cases) {
        Word(c.codes);
        EXPECT_EQ(CanTakePluralS(*context, 1), c.takes) << c.what;
    }
    // Word() made one Term, so position 4 is empty: the query must answer 0, and the setter after
    // it must simply return. That last call has no expectation because there is no code to read
    // back.
    EXPECT_EQ(CanTakePluralS(*context, 4), 0) << "no Term there";
    SetPluralFeature(*context, 4, 3, 'n');
}

// Each entry steers one branch: patate has a noun phrase, the phrase of gobelet has class d, the
// phrase of carte carries '!' at index 2, and lunette already has the plural letter 'd'.
constexpr const char *kAddedWords = "entry patate\n"
                                    "  code n00b\n"
                                    "  group\n"
                                    "    tr 51 1 potato\n"
                                    "  phrase de terre\n"
                                    "    code n00b\n"
                                    "    group\n"
                                    "      tr 51 1 potato\n"
                                    "end\n"
                                    "entry gobelet\n"
                                    "  code n00a\n"
                                    "  group\n"
                                    "    tr 51 1 tumbler\n"
                                    "  phrase de suite\n"
                                    "    code d000\n"
                                    "    group\n"
                                    "      tr 32000 0 in a row\n"
                                    "end\n"
                                    "entry carte\n"
                                    "  code n00b\n"
                                    "  group\n"
                                    "    tr 51 1 card\n"
                                    "  phrase de visite\n"
                                    "    code n0!b\n"
                                    "    group\n"
                                    "      tr 51 1 visiting card\n"
                                    "end\n"
                                    "entry lunette\n"
                                    "  code n00d\n"
                                    "  group\n"
                                    "    tr 51 1 glasses\n"
                                    "end\n";

class PluralAnalysis : public LexicalTest {
protected:
    // The source files are changed first and the engine is then closed and opened again, because
    // the added words and the altered paradigm have to be there when InitDictionary runs. The
    // context is fetched again after the reload.
    void SetUp() override {
        EngineTest::SetUp();
        data.WriteFileFrom("GENDICT.", SampleSource("GENDICT.") + kAddedWords);
        // sheep: its second form is the text that marks a missing form.
        std::string flex = SampleSource("FLEX.");
        const std::string sheep = "paradigm 57: & &";
        ASSERT_NE(flex.find(sheep), std::string::npos);
        // The doubled backslash puts the characters \x26 into the file instead of a bare &. The
        // check with GetFlexText at the end of the set-up shows that this form reads back as the
        // text "&".
        flex.replace(flex.find(sheep), sheep.size(), "paradigm 57: & \\x26");
        data.WriteFileFrom("FLEX.", flex);
        ASSERT_EQ(DoneDictionary(handle), handle);
        handle = InitDictionary(data.Directory().c_str(), kDirectionPrefix);
        ASSERT_NE(handle, kDictHandleFailed);
        ASSERT_EQ(Init(handle), kStatusLoaded);
        context = DefaultContext();
        ASSERT_NE(context, nullptr);
        char text[8] = {};
        // Guards the moutons case below: if the altered paradigm had not reached the engine, that
        // case would fail for a reason hard to see there.
        GetFlexText(*context, text, sizeof text, 57, 2);
        ASSERT_STREQ(text, "&");
    }
    // The sentence's first token analysed as the word.
    std::int16_t Analyze(const std::string &sentence, int mode = 0) {
        Chunk(sentence);
        // For "chats ." the word is "chats", so both the word length and the sentence position
        // become 5, just behind the word. A sentence without a space would be taken whole.
        const std::string word = sentence.substr(0, sentence.find(' '));
        context->lexical.wordLength = static_cast<std::int16_t>(word.size());
        context->lexical.sentencePos = static_cast<std::int16_t>(word.size());
        // The Term is built at position 1, which is where the tests read it with Item(1).
        context->itemCount = 1;
        return AnalyzePluralS(*context, word.c_str(), mode);
    }
    // Takes a fixed four characters, class letter to first feature, so the field needs no
    // terminating zero.
    std::string RecordCodes() const { return std::string(context->lookup.lookupRecord.Codes, 4); }
};

TEST_F(PluralAnalysis, ASingularNounBecomesItsPlural) {
    struct Case {
        const char *sentence;
        const char *codes;
        std::int16_t formCode;
        const char *text;
    };
    // The form code follows the English side while the letter follows the French one: moutons
    // still gets 'c', but its form code stays 1 because the second form of its paradigm is the
    // marker "&".
    const Case cases[] = {
        {"chats .", "n00c", 2, "cat"},            // masculine singular 'a' to 'c'
        {"maisons .", "n00d", 2, "house"},        // feminine singular 'b' to 'd'
        {"moutons .", "n00c", 1, "sheep"},        // the English plural form is "&": no plural form
        {"environs .", "n00c", 2, "surrounding"}, // the noun/adverb stem loses its d reading
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sentence);
        ASSERT_EQ(Analyze(c.sentence), 1);
        EXPECT_EQ(context->lexical.phraseLength, 0);
        EXPECT_EQ(RecordCodes(), c.codes);
        EXPECT_EQ(context->lookup.lookupRecord.FormCodes[0], c.formCode);
        // rfind with start 0 is a prefix test: it returns 0 only when the translation begins with
        // the text.
        EXPECT_EQ(std::string(context->lookup.lookupRecord.Translation).rfind(c.text, 0), 0u)
            << context->lookup.lookupRecord.Translation;
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(std::string(Item(1).codes.data(), 4), c.codes);
        ASSERT_EQ(Item(1).Count(), 1) << "one English variant";
        // The form code must be the same in the lookup record and in the first part of the Term
        // built from it.
        EXPECT_EQ(Item(1).Variant(0)->Part(0)->formCode, c.formCode);
    }
}

TEST_F(PluralAnalysis, WordsThatAreNotThePluralOfAStem) {
    EXPECT_EQ(Analyze("zorblats ."), 0);
    EXPECT_EQ(Count(), 0) << "a stem the dictionary lacks makes no Term";
    // Without its 's' this word leaves an empty stem, which must give neither a reading nor a
    // Term.
    EXPECT_EQ(Analyze("s ."), 0);
    EXPECT_EQ(Count(), 0);
    // The stem lunette is found, but its letter 'd' is plural already, so the answer is 0 although
    // a Term has been made. A caller cannot take a 0 to mean that the list is unchanged.
    EXPECT_EQ(Analyze("lunettes ."), 0) << "the reading is plural already";
    ASSERT_EQ(Count(), 1) << "the Term made stays for the caller to replace";
    EXPECT_EQ(std::string(Item(1).codes.data(), 4), "n00d");
    // The same word succeeds with mode 0; a mode of 1 accepts a result only when a phrase goes
    // with it.
    EXPECT_EQ(Analyze("chats .", 1), 0) << "a phrase is required";
}

TEST_F(PluralAnalysis, APhraseOfANounIsMadePlural) {
    ASSERT_EQ(Analyze("patates de terre ."), 1);
    // The length covers the words after the head word: "de terre" has 8 characters, counting the
    // space between them.
    EXPECT_EQ(context->lexical.phraseLength, 8);
    // A matched phrase is read from the extended record, not from the plain one that the
    // single-word tests check. Its letter goes from 'b' to 'd' just as a single noun's does.
    const ExtendedLookupRecord &phrase = context->lookup.extendedRecord;
    EXPECT_EQ(std::string(phrase.Codes, 4), "n00d");
    EXPECT_EQ(phrase.FormCodes[0], 2);
    EXPECT_EQ(Analyze("patates de terre .", 1), 1);
}

TEST_F(PluralAnalysis, APhraseOfAnotherClassIsCutBackToTheWord) {
    ASSERT_EQ(Analyze("gobelets de suite ."), 1);
    // The phrase is in the dictionary, but its class is d, so its length is reset to 0 and the
    // noun alone gets the plural: 'a' becomes 'c'.
    EXPECT_EQ(context->lexical.phraseLength, 0);
    EXPECT_EQ(RecordCodes(), "n00c");
    EXPECT_EQ(context->lookup.lookupRecord.FormCodes[0], 2);
    EXPECT_EQ(Text(1).rfind("gobelet", 0), 0u) << Text(1);
    EXPECT_EQ(Analyze("gobelets de suite .", 1), 0) << "no phrase is left";
}

TEST_F(PluralAnalysis, AMarkedNounPhraseNeedsTheWordsEndingBehindIt) {
    // The phrase's noun is marked '!': the character behind the phrase must repeat the word's
    // last letter, else only the word is taken.
    ASSERT_EQ(Analyze("cartes de visite ."), 1);
    // Behind "visite" comes a space, not the 's' that ends "cartes", so the phrase is dropped and
    // the result is the plural of carte alone.
    EXPECT_EQ(context->lexical.phraseLength, 0);
    EXPECT_EQ(RecordCodes(), "n00d");
    EXPECT_EQ(Text(1).rfind("carte", 0), 0u) << Text(1);
    EXPECT_EQ(Text(1).find("visite"), std::string::npos) << Text(1);
}

TEST_F(PluralAnalysis, TheOneDictionaryTwinLeavesTheEnglishForms) {
    Chunk("chats .");
    context->lexical.wordLength = 5;
    context->lexical.sentencePos = 5;
    // This twin is called directly, so the test sets the dictionary index and the cursor itself,
    // besides the fields that Analyze fills elsewhere.
    context->lexical.dictIndex = -1;
    context->itemCount = 1;
    std::int16_t cursor = 0;
    ASSERT_EQ(AnalyzePluralSOneDict(*context, "chats", cursor, 0), 1);
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(RecordCodes(), "n00c");
    // AnalyzePluralS gives form code 2 for the same word; here the French letter turns plural, but
    // the English form stays 1.
    EXPECT_EQ(context->lookup.lookupRecord.FormCodes[0], 1);
    EXPECT_EQ(AnalyzePluralSOneDict(*context, "chats", cursor, 0), 0) << "once per word";
    // Success moved the cursor to 1, which made the repeated call answer 0. It is set back so that
    // the next 0 can come only from the phrase length asked for.
    cursor = 0;
    EXPECT_EQ(AnalyzePluralSOneDict(*context, "chats", cursor, 3), 0) << "no phrase that long";
    // A failed call must leave the cursor where it was.
    EXPECT_EQ(cursor, 0);
}

} // namespace plural_s_test
} // namespace
} // namespace fexlat::testing
