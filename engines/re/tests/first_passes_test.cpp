// The per-word steps of the first syntax pass (compound prepositions, names
// with initials, abbreviation tokens, capital marks), the dates and times,
// the digit groups and the hyphen and slash compounds, over word lists the
// lexical stage makes from small dictionaries built with the data builder,
// or over word lists a test lays out itself.
#include "lexical_fixture.h"
#include "re_dates.h"
#include "re_recognizers.h"
#include "re_stages.h"
#include "re_syntax_steps.h"
#include "re_tables.h"

#include "platform/oem_literal.h"
#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/word_list.h"
#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

// Feeds word lists to the recognising steps and compares the translations that remain, joined by
// bars, so that a merge shows as a missing bar. Lex and Translate make the list from a Russian
// chunk and the dictionary opened in SetUp; Start and Add lay it out by hand, after which a test
// puts wordIndex on a word and calls one step. The steps work on the shared context: they rewrite
// codes, remove merged words and may move wordIndex back to the merged word. The global prefix
// table is exchanged for each test and put back in TearDown.
#define RU(text) std::string(platform::oem866(text).view())

namespace rexlat::testing {
namespace {

// Pads the code to 27 characters and repeats its first letter at position 27, where the class
// letter stands. "m0" becomes m0, 25 blanks and m.
std::string Entry(const char *word, const std::string &code, const char *text) {
    std::string padded = code;
    padded.resize(27, ' ');
    return std::string("entry ") + word + "\n  code " + padded + code.substr(0, 1) +
           "\n  group\n    tr 32000 0 " + text + "\nend\n";
}

class Words : public LexicalFixture {
protected:
    void SetUp() override {
        // Entries with phrases and the prepositions are spelled out: Entry writes no phrase and
        // always fills position 27, which the prepositions here leave unset while giving a letter
        // at position 3.
        ASSERT_NO_FATAL_FAILURE(OpenSet(
            DictionaryHead("General", false) + Entry("он", "m0", "he") +
            Entry("дело", "n0", "affair") + Entry("ход", "n0", "move") + "entry новый\n  code a0" +
            std::string(25, ' ') + "a\n  group\n    tr 32000 0 new\n  phrase дело\n    code n0" +
            std::string(25, ' ') + "n\n    group\n      tr 32000 0 brand-new affair\nend\n" +
            Entry("интернет", "n0", "internet") +
            "entry в\n  code p0 в\n  group\n    tr 32000 0 in\nend\n"
            "entry на\n  code p0 n\n  group\n    tr 32000 0 on\nend\n"
            "entry с\n  code p0 c\n  group\n    tr 32000 0 with\nend\n"
            "entry до\n  code p0 ф\n  group\n    tr 32000 0 before\nend\n"
            "entry ток\n  code " +
            std::string("n0") + std::string(25, ' ') +
            "n\n  group\n    tr 32000 0 current\n  phrase - фаза\n    code n0" +
            std::string(25, ' ') + "n\n    group\n      tr 32000 0 phase current\nend\n"));
        context->items = std::make_unique<rupair::SentenceItemArray>();
        const std::string file = folder.Directory() + "PREFIX." + kDirectionPrefix;
        // One rendering ends with a hyphen and the other does not, so the compound cases can tell
        // whether a hyphen is added or doubled.
        const tvdata::Status built = tvdata::BuildRePrefixFromText(
            "encoding oem866\nprefix анти anti\nprefix вице vice-\n", file);
        ASSERT_TRUE(built) << built.message;
        // The prefix table belongs to the shared tables, not to this fixture, so the earlier one
        // is kept for TearDown before the test's own is loaded.
        saved = std::move(Tables().prefixes);
        ASSERT_EQ(LoadPrefixTable(Tables(), file.c_str()), 0);
    }
    void TearDown() override {
        Tables().prefixes = std::move(saved);
        LexicalFixture::TearDown();
    }
    // The lexical stage alone, or followed by the syntax stage.
    rupair::WordList &Lex(const std::string &chunk) {
        // Stops after the lexical stage, so a compound can be looked at before any syntax step has
        // changed it.
        Load(chunk);
        AnalyzeWords(*context);
        return *context->words;
    }
    // The lists compared after both stages end with an extra "@#" word, which is why the expected
    // texts of these cases close with "|@#".
    rupair::WordList &Translate(const std::string &chunk) {
        Lex(chunk);
        AnalyzeAndTransfer(*context);
        return *context->words;
    }
    // Words count from 1. Inside a word "&" parts the pieces and "#" ends a reading, so
    // "in#|view#!in view of#" is two words, the second with two readings.
    std::string Texts() {
        std::string all;
        for (int k = 1; k <= context->words->GetCount(); ++k)
            all += (k > 1 ? "|" : "") + Translation(k);
        return all;
    }
    // A word list laid out by the test: each word one fixed text.
    void Start() { context->words = std::make_unique<rupair::WordList>(); }
    // Appends a word with one fixed-text reading. The token text is the same as the translation
    // unless given apart. The returned reference lets a test add further readings while the list
    // owns the node.
    rupair::WordNode &Add(const std::string &text, std::string code, char tokenClass = 'W',
                          const std::string &token = "") {
        auto node = std::make_unique<rupair::WordNode>();
        // Codes are read by position: class letter at 27, compound mark at 28, capital mark at 29.
        // A short code is filled with blanks, so those positions can be read in every word.
        code.resize(rupair::kCodeLength, ' ');
        std::memcpy(node->codeString.data(), code.data(), rupair::kCodeLength);
        node->tokenClass = tokenClass;
        rupair::CopyString((token.empty() ? text : token).c_str(), node->tokenText.data(),
                           rupair::kWordTextLength);
        rupair::AddReadingWithVariant(*node, rupair::kFixedTextParadigm, 0, text.c_str(), 1);
        // Taken before the node is moved into the list, since the pointer is empty afterwards.
        rupair::WordNode &added = *node;
        context->words->PlaceNode(std::move(node), context->words->GetCount() + 1);
        return added;
    }
    // Gives the bare text without the closing "#", or an empty string when the word has no
    // reading.
    std::string FirstTextOfWord(int number) {
        const rupair::ReadingVariant *part =
            rupair::GetReadingVariant(*context->words->Node(number), 0, 0);
        return part != nullptr ? part->text.data() : "";
    }
    char Code(int number, int pos) { return context->words->Node(number)->codeString[pos]; }
    int Count() { return context->words->GetCount(); }

    std::unique_ptr<PrefixTable> saved;
};

TEST_F(Words, HyphenAndSlashCompoundsByTheirShapes) {
    struct Case {
        std::string token;
        std::string texts;
        char classLetter; // position 27 of the one node
    };
    // The class letter tells where the code came from: the second part when both are known ("a"
    // for дело-новый), the known part when only one is, and "0" when the dictionary gave nothing.
    const Case cases[] = {
        // A phrase the dictionary writes with blanks around the hyphen.
        {RU("ток-фаза"), "phase current#", 'n'},
        // The two parts written together.
        {RU("интер-нет"), "internet#", 'n'},
        // A prefix before a noun; a rendering that ends with a hyphen keeps one.
        {RU("анти-дело"), "anti-affair#", 'n'},
        {RU("вице-дело"), "vice-affair#", 'n'},
        // Two known words: the second governs, its code without its features.
        {RU("дело-ход"), "affair&- move#", 'n'},
        {RU("дело-новый"), "affair&- new#", 'a'},
        // One part known, the other kept in Russian.
        {RU("дело-щука"), "affair&- " + RU("щука") + "#", 'n'},
        {RU("щука-дело"), RU("щука-") + "affair#", 'n'},
        // A particle: the known stem is the word; an unknown stem loses it.
        {RU("он-то"), "he#", 'm'},
        {RU("щука-то"), RU("щука") + "#", '0'},
        // The slash joins two words, and never tries the joined form.
        {RU("дело/ход"), "affair&/ move#", 'n'},
        {RU("интер/нет"), RU("интер/нет") + "#", '0'},
        // Too short to be a compound, or a hyphen and one letter.
        {RU("а-б"), RU("а-б") + "#", '0'},
        {RU("-д"), RU("-д") + "#", '0'},
    };
    for (const Case &c : cases) {
        Lex(c.token);
        // The class letter is read from word 1 below, so the count has to hold first.
        ASSERT_EQ(Count(), 1) << c.token;
        EXPECT_EQ(Texts(), c.texts) << c.token;
        EXPECT_EQ(Code(1, 27), c.classLetter) << c.token;
    }
}

TEST_F(Words, TwoKnownWordsKeepOnlyTheGoverningClassAndBlankFeatures) {
    Lex(RU("дело-новый"));
    const std::string code(context->words->Node(1)->codeString.data(), 30);
    EXPECT_EQ(code[0], 'a');
    // Positions 11 to 25 hold the features. They are blank because the joined word no longer
    // agrees with the entry its class letter came from.
    EXPECT_EQ(code.substr(11, 15), std::string(15, ' '));
    EXPECT_EQ(context->words->Node(1)->GetCount(), 1);
}

// The token is exactly the particle, so taking the particle off would leave an empty word. Both
// the translation and the token text in the context have to come through unchanged.
TEST_F(Words, AParticleAloneIsNotCutToNothing) {
    Lex(RU("-то"));
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Texts(), RU("-то") + "#");
    EXPECT_EQ(std::string(context->lexical.tokenText.data()), RU("-то"));
}

TEST_F(Words, ATokenWithoutTheSeparatorIsNoCompound) {
    // The chunk is loaded but not analysed, so the word list stays empty and the token text has to
    // be set by hand.
    Load(RU("дело"));
    std::strcpy(context->lexical.tokenText.data(), RU("дело").c_str());
    // A marker byte: if the step wrote a word entry before it found that the slash is missing, the
    // x would be gone.
    context->lexical.wordEntry.word[0] = 'x';
    EXPECT_EQ(AnalyzeSlashWord(*context), 0);
    EXPECT_EQ(context->lexical.wordEntry.word[0], 'x');
    EXPECT_EQ(context->words->GetCount(), 0);
}

TEST_F(Words, TimesAndDatesAfterAPreposition) {
    struct Case {
        std::string chunk;
        std::string texts;
    };
    // The digits choose the preposition: на gives "at" before the time 10:30 but "on" before the
    // date 1.05. In the range the second preposition becomes part of the same word, parted by "&".
    const Case cases[] = {
        {RU("в 10:30"), "at 10:30#|@#"},
        {RU("на 10:30"), "at 10:30#|@#"},
        {RU("на 1.05"), "on 1.05#|@#"},
        {RU("с 10:30 до 11:30"), "from 10:30&till 11:30#|@#"},
        // Six characters with the period third: no date, nothing merged.
        {RU("на 10.051"), "on#|10.051#|@#"},
        // A digit token without a preposition stays as it is.
        {RU("он 10:30"), "he#|10:30#|@#"},
    };
    for (const Case &c : cases) {
        Translate(c.chunk);
        EXPECT_EQ(Texts(), c.texts) << c.chunk;
    }
    // The last case of the loop had no time to merge, so the first chunk is run again before the
    // code of word 1 is read.
    Translate(RU("в 10:30"));
    EXPECT_EQ(std::string(context->words->Node(1)->codeString.data(), 30), kTimeAdverbCode);
}

TEST_F(Words, InitialsAndSurnameBecomeOneTransliteratedName) {
    struct Case {
        std::string chunk;
        std::string texts;
    };
    // Initials may stand before or after the surname, with or without blanks. When nothing is
    // merged, the words keep their Russian letters in lower case.
    const Case cases[] = {
        {RU("А.Б.Иванов"), "A.B.Ivanov#|@#"},
        {RU("он А.Б. Иванов"), "he#|A.B.Ivanov#|@#"},
        {RU("он А. Б. Иванов"), "he#|A.B.Ivanov#|@#"},
        {RU("он Иванов А.Б."), "he#|Ivanov A.B.#|@#"},
        // One initial alone names nobody.
        {RU("он А. Иванов"), "he#|" + RU("а") + ".#|" + RU("иванов") + "#|@#"},
    };
    for (const Case &c : cases) {
        Translate(c.chunk);
        EXPECT_EQ(Texts(), c.texts) << c.chunk;
    }
    Translate(RU("он А.Б. Иванов"));
    const rupair::WordNode *name = context->words->Node(2);
    // The whole code is compared, as the merged word is a new noun whose features come from
    // neither the initials nor the surname.
    EXPECT_EQ(std::string(name->codeString.data(), 30), "nj0mp00p00t        N          ");
    ASSERT_EQ(name->GetCount(), 1);
    // The paradigm is counted from the flex header instead of being a fixed number, so the check
    // follows whichever table is loaded.
    EXPECT_EQ(rupair::GetReadingVariant(*name, 0, 0)->paradigm, Tables().flex.header[15] + 1);
    EXPECT_EQ(rupair::GetReadingVariant(*name, 0, 0)->form, 1);
}

TEST_F(Words, TransliteratedNamesKeepOneCapitalPerInitial) {
    struct Case {
        std::string text;
        std::string name;
    };
    // Ю is written "Yu" inside a surname but only "Y" as an initial, so each initial stays one
    // letter before its period.
    const Case cases[] = {
        {RU("Ю.Б.Иванов"), "Y.B.Ivanov"},
        {RU("Юрьев"), "Yuryev"},
        {RU("Иванов Ю.Я."), "Ivanov Y.Y."},
    };
    for (const Case &c : cases) {
        Start();
        // A placeholder, since TransliterateName writes over the word at the index it is given and
        // adds none.
        Add("x", "00");
        TransliterateName(*context, c.text.c_str(), 1);
        EXPECT_EQ(Texts(), c.name + "#") << c.text;
    }
    // No word at the index: nothing happens.
    TransliterateName(*context, "x", 5);
    EXPECT_EQ(Count(), 1);
}

TEST_F(Words, CompoundPrepositionsByTheirKey) {
    // The mark q lands at position 28: two characters and 26 blanks come before it. Position 27
    // stays blank.
    const std::string noun = "n4" + std::string(26, ' ') + "q";
    // Preposition, marked noun and a genitive word: one word taking the case 2.
    Start();
    Add("in", "p00\xA2");
    rupair::WordNode &core = Add("view", noun);
    // The reading that starts with "!" holds the text of the whole compound. It replaces "in" and
    // "view" once the merge succeeds.
    rupair::AddReadingWithVariant(core, 32000, 0, "!in view of", 1);
    Add("house", "n2");
    // The step is called on the noun and looks at the words on both sides of it.
    context->wordIndex = 2;
    EXPECT_EQ(MergeCompoundPreposition(*context), 1);
    // The noun's place is gone, so the index moves back to the merged word and a pass over the
    // list can go on from there.
    EXPECT_EQ(context->wordIndex, 1);
    EXPECT_EQ(Texts(), "in view of#|house#");
    EXPECT_EQ(Code(1, 0), 'p');
    EXPECT_EQ(Code(1, 3), '0');
    // Position 6 records the case the new preposition takes: 2 before a house coded n2, and 3 in
    // the second layout, where it is coded n3.
    EXPECT_EQ(Code(1, 6), '2');
    EXPECT_EQ(Code(1, 7), '\xAB');
    // Preposition, marked noun, preposition: both prepositions go.
    Start();
    Add("in", "p00\xA2");
    // The mark h calls for a second preposition after the noun, while q above needed only a word
    // in the right case.
    rupair::WordNode &second = Add("relation", "n4" + std::string(26, ' ') + "h");
    rupair::AddReadingWithVariant(second, 32000, 0, "!with regard", 1);
    Add("to", "p00k");
    Add("house", "n3");
    context->wordIndex = 2;
    EXPECT_EQ(MergeCompoundPreposition(*context), 1);
    EXPECT_EQ(Texts(), "with regard#|house#");
    EXPECT_EQ(Code(1, 6), '3');
}

TEST_F(Words, AMarkedNounWithoutItsCompoundLosesTheMarkedReadings) {
    struct Case {
        const char *what;
        std::string next; // code of the word after the noun, "" none
        char mark;
        std::int16_t result;
        std::string texts;
        char markAfter;
    };
    const std::string noun = "n4";
    // Only a real mark is used up: with q and no compound the "!" reading is removed. With "0" or
    // a blank the reading stays. Position 28 ends blank in every case.
    const Case cases[] = {
        {"the next word in no genitive", "n5", 'q', 0, "in#|view#|house#", ' '},
        {"the noun last in the chunk", "", 'q', 0, "in#|view#", ' '},
        {"a mark '0'", "n2", '0', 0, "in#|view#!in view of#|house#", ' '},
        {"no mark", "n2", ' ', 0, "in#|view#!in view of#|house#", ' '},
    };
    for (const Case &c : cases) {
        Start();
        Add("in", "p00\xA2");
        rupair::WordNode &core = Add("view", noun + std::string(26, ' ') + c.mark);
        rupair::AddReadingWithVariant(core, 32000, 0, "!in view of", 1);
        // Without a next word the noun is the last in the list, so the step has to cope with
        // nothing behind it.
        if (!c.next.empty())
            Add("house", c.next);
        context->wordIndex = 2;
        EXPECT_EQ(MergeCompoundPreposition(*context), c.result) << c.what;
        EXPECT_EQ(Texts(), c.texts) << c.what;
        EXPECT_EQ(Code(2, 28), c.markAfter) << c.what;
    }
}

TEST_F(Words, ANounAndTheWordAfterItAsOnePhrase) {
    struct Case {
        std::string chunk;
        std::string texts;
    };
    // The dictionary keeps the phrase under новый with дело after it, so the words of the chunk
    // are looked up in reversed order.
    const Case cases[] = {
        // The adjective, a blank and the noun make a phrase of the dictionary.
        {RU("дело новый"), "brand-new affair#|@#"},
        // No such phrase: the copy goes again and the words stay.
        {RU("ход новый"), "move#|new#|@#"},
        {RU("дело щука"), "affair#|" + RU("щука") + "#|@#"},
        // The adjective belongs to the noun after it.
        {RU("дело новый ход"), "affair#|new#|move#|@#"},
        // The first word is no noun.
        {RU("новый ход"), "new#|move#|@#"},
    };
    for (const Case &c : cases) {
        Translate(c.chunk);
        EXPECT_EQ(Texts(), c.texts) << c.chunk;
    }
}

TEST_F(Words, ATitleBeforeTheNameTakesIt) {
    struct Case {
        const char *what;
        // Goes to position 5 of the title's code and decides the order: "t" puts the title in
        // front of the name, "0" puts it behind a comma after the name.
        char feature5;
        std::string texts;
    };
    const Case cases[] = {
        {"a title that names", 't', "professor&A.B.Ivanov#"},
        {"a title after which the name stands apart", '0', "A.B.Ivanov&,&professor#"},
    };
    for (const Case &c : cases) {
        Start();
        Add("professor", std::string("n0000") + c.feature5 + "0p" + std::string(19, ' ') + "n");
        std::string name(29, ' ');
        name[0] = name[1] = '0';
        // The name arrives as one lower-case token; the L at position 29 is its capital mark.
        Add(RU("а.б.иванов"), name + "L");
        context->wordIndex = 2;
        EXPECT_EQ(RecognizeInitialsAndSurname(*context), 1) << c.what;
        EXPECT_EQ(context->wordIndex, 1) << c.what;
        EXPECT_EQ(Texts(), c.texts) << c.what;
        // The same letter at position 10 that a name without a title gets in its code.
        EXPECT_EQ(Code(1, 10), 't') << c.what;
    }
}

TEST_F(Words, CommaEnclosedAdverbAndBracketedNoun) {
    Start();
    Add(",", "," + std::string(26, ' ') + ",", 'Z');
    // The w at position 5 marks an adverb that may stand between commas.
    Add("however", "d0000w" + std::string(21, ' ') + "d");
    Add(",", "," + std::string(26, ' ') + ",", 'Z');
    Add("he", "m0");
    context->wordIndex = 2;
    ApplyWordRules(*context);
    // Three words become one: the commas go into the adverb's text and the index moves back from 2
    // to 1.
    EXPECT_EQ(Texts(), ", however,#|he#");
    EXPECT_EQ(context->wordIndex, 1);

    // The same code serves the outer and the bracketed noun, so the two agree and can be merged
    // with both brackets into one word.
    const std::string noun = "n1 p" + std::string(23, ' ') + "n";
    Start();
    Add("house", noun);
    Add("(", "(" + std::string(26, ' ') + "(", 'Z');
    Add("house", noun);
    Add(")", ")" + std::string(26, ' ') + ")", 'Z');
    Add("he", "m0");
    context->wordIndex = 2;
    ApplyWordRules(*context);
    EXPECT_EQ(Texts(), "house&(&house&)#|he#");
    EXPECT_EQ(context->wordIndex, 1);
}

// «Пожалуйста, закройте дверь.»: the comma after "please" at a sentence start goes; one
// inside a sentence, or one that ends it, stays.
TEST_F(Words, CommaAfterPleaseAtTheSentenceStartGoes) {
    const std::string comma = "," + std::string(26, ' ') + ",";
    // The code alone does not decide: "thanks" has the same one in the last case below and keeps
    // its comma.
    const std::string please = "j0" + std::string(25, ' ') + "j";
    const std::string verb = "vfre" + std::string(23, ' ') + "v";
    const std::string stop = "." + std::string(26, ' ') + ".";
    struct Case {
        std::vector<std::pair<std::string, std::string>> words; // text, code
        int please;
        const char *texts;
    };
    // A sentence start is the first word of the chunk or the word after a period. The comma also
    // stays when a period follows it, as there is nothing left to say after "please".
    const Case cases[] = {
        {{{"please", please}, {",", comma}, {"close", verb}, {".", stop}}, 1, "please#|close#|.#"},
        {{{"he", "m0"}, {".", stop}, {"please", please}, {",", comma}, {"close", verb}},
         3,
         "he#|.#|please#|close#"},
        {{{"close", verb}, {"please", please}, {",", comma}, {"he", "m0"}},
         2,
         "close#|please#|,#|he#"},
        {{{"please", please}, {",", comma}, {".", stop}}, 1, "please#|,#|.#"},
        {{{"thanks", please}, {",", comma}, {"close", verb}}, 1, "thanks#|,#|close#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.texts);
        Start();
        // Punctuation needs the token class Z beside its code, as the lexical stage would give it.
        for (const auto &[text, code] : c.words)
            Add(text, code, text == "," || text == "." ? 'Z' : 'W');
        context->wordIndex = static_cast<std::int16_t>(c.please);
        ApplyWordRules(*context);
        EXPECT_EQ(Texts(), c.texts);
    }
}

// «Принесите, пожалуйста, меню.»: "please" between commas behind an imperative that opens the
// sentence goes with its comma to the sentence end; behind another word, before a second comma
// or in a question it stays.
TEST_F(Words, PleaseBehindAnImperativeGoesToTheSentenceEnd) {
    const std::string comma = "," + std::string(26, ' ') + ",";
    const std::string please = "j0" + std::string(25, ' ') + "j";
    // The imperative and the present form below differ only in position 1, f against 3, so the
    // "brings" case shows that this letter decides.
    const std::string imperative = "vfre" + std::string(23, ' ') + "v";
    const std::string present = "v3re" + std::string(23, ' ') + "v";
    const std::string noun = "n1" + std::string(25, ' ') + "n";
    const std::string stop = "." + std::string(26, ' ') + ".";
    const std::string asks = "?" + std::string(26, ' ') + "?";
    using Sentence = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        Sentence words; // text, code
        int please;
        const char *texts;
    };
    // Moving "please" leaves one comma of the two: seven words become six, and the comma now
    // stands in front of "please" before the period. In the cases that stay, the list is compared
    // word for word with its input.
    const Case cases[] = {
        {{{"bring", imperative},
          {",", comma},
          {"please", please},
          {",", comma},
          {"the", noun},
          {"menu", noun},
          {".", stop}},
         3,
         "bring#|the#|menu#|,#|please#|.#"},
        {{{"he", "m0"},
          {".", stop},
          {"bring", imperative},
          {",", comma},
          {"please", please},
          {",", comma},
          {"menu", noun},
          {".", stop}},
         5,
         "he#|.#|bring#|menu#|,#|please#|.#"},
        {{{"brings", present},
          {",", comma},
          {"please", please},
          {",", comma},
          {"menu", noun},
          {".", stop}},
         3,
         "brings#|,#|please#|,#|menu#|.#"},
        {{{"bring", imperative},
          {",", comma},
          {"please", please},
          {",", comma},
          {"menu", noun},
          {",", comma},
          {"tea", noun},
          {".", stop}},
         3,
         "bring#|,#|please#|,#|menu#|,#|tea#|.#"},
        {{{"say", imperative},
          {",", comma},
          {"please", please},
          {",", comma},
          {"where", noun},
          {"?", asks}},
         3,
         "say#|,#|please#|,#|where#|?#"},
        {{{"repeat", imperative}, {",", comma}, {"please", please}, {".", stop}},
         3,
         "repeat#|,#|please#|.#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.texts);
        Start();
        for (const auto &[text, code] : c.words)
            Add(text, code, text == "," || text == "." || text == "?" ? 'Z' : 'W');
        context->wordIndex = static_cast<std::int16_t>(c.please);
        ApplyWordRules(*context);
        EXPECT_EQ(Texts(), c.texts);
    }
}

TEST_F(Words, SymbolDotAndAgeWords) {
    // A token of signs opening the chunk, and a period token no word knows.
    Start();
    // Opens the chunk and contains a sign, which are the two conditions for the symbol mark; the
    // later pair breaks one of them in each word.
    Add("a+b", "00", 'N');
    Add(".x", "00", 'Z');
    context->wordIndex = 1;
    ApplyWordRules(*context);
    // Position 0 and the class letter at 27 are changed together, so later readers of either see
    // the same class.
    EXPECT_EQ(Code(1, 0), '\xE9');
    EXPECT_EQ(Code(1, 27), '\xE9');
    context->wordIndex = 2;
    ApplyWordRules(*context);
    EXPECT_EQ(Code(2, 0), '.');
    EXPECT_EQ(Code(2, 27), '.');
    // Letters only, or not the first word: no mark.
    Start();
    Add("ab", "00", 'N');
    Add("a+b", "00", 'N');
    // The rules may move wordIndex, so it serves as the loop's own counter. Neither word is merged
    // here, and both are visited.
    for (context->wordIndex = 1; context->wordIndex <= 2; ++context->wordIndex)
        ApplyWordRules(*context);
    EXPECT_EQ(Code(1, 0), '0');
    EXPECT_EQ(Code(2, 0), '0');
    // An age word before a noun of years.
    Start();
    // The Y at position 14 marks a number that can tell an age, and the step adds "old" as a
    // second part without touching the noun.
    Add("five", "h" + std::string(13, ' ') + "Y" + std::string(12, ' ') + "h");
    Add("years", "n000p00p" + std::string(19, ' ') + "n");
    context->wordIndex = 1;
    ApplyWordRules(*context);
    EXPECT_EQ(Texts(), "five&old#|years#");
}

TEST_F(Words, DigitTokensJoinTheWordsAroundThem) {
    // A digit token before a number word goes in front of it.
    Start();
    Add("5", "h00000", 'H');
    Add("thousand", "n0000h" + std::string(21, ' ') + "h");
    // The index stands on the digits, and the step looks ahead to the number word and puts them in
    // front of it with a blank.
    context->wordIndex = 1;
    JoinAbbreviationTokens(*context);
    EXPECT_EQ(Texts(), "5 thousand#");
    // A digit token that is a fraction becomes a number.
    Start();
    // The slash at position 2 marks the fraction. There is no neighbour to join, so only the class
    // changes, from n to h.
    Add("1/2", "n0/", 'H');
    context->wordIndex = 1;
    JoinAbbreviationTokens(*context);
    EXPECT_EQ(Code(1, 0), 'h');
    EXPECT_EQ(Code(1, 27), 'h');
    // A digit token right after a number word is added to it.
    Start();
    Add("five", "h0000" + std::string(22, ' ') + "h");
    Add("5", "h00000", 'H');
    // Here the index stands on the digits and the step looks back, so the merged word is number 1
    // and the parts are held apart by "&".
    context->wordIndex = 2;
    RecognizeDateTime(*context);
    EXPECT_EQ(Texts(), "five&5#");
    EXPECT_EQ(context->wordIndex, 1);
}

TEST_F(Words, ANumberRangeAfterItsPreposition) {
    Start();
    Add("from", "p00w" + std::string(23, ' ') + "p");
    Add("3", "h00000");
    // The 1 at position 5 marks the hyphen as the joint of a range.
    Add("-", "c00001");
    Add("5", "h00000");
    Add("he", "m0");
    // The index stands on the hyphen: the numbers are its neighbours and the preposition lies two
    // words back.
    context->wordIndex = 3;
    RecognizeDateTime(*context);
    // The hyphen and "to" both remain as parts of the merged word, while the preposition's own
    // text is dropped.
    EXPECT_EQ(Texts(), "3&-&to&5#|he#");
    EXPECT_EQ(context->wordIndex, 1);
    // The range now acts as an adverb, with t at position 5, and the word behind it is untouched.
    EXPECT_EQ(Code(1, 0), 'd');
    EXPECT_EQ(Code(1, 5), 't');
    EXPECT_EQ(Code(1, 27), 'd');
}

TEST_F(Words, AYearAfterADate) {
    Start();
    // The literal is split because a hex escape takes every hex digit that follows, and the zeros
    // would become part of it. The byte at position 2 is the mark a merged day and month receives.
    Add("May 5", "n0\xE6"
                 "00\xA1" +
                     std::string(21, ' ') + "n");
    Add("1990", "h00000");
    Add("year", "n0000\xEE" + std::string(21, ' ') + "n");
    // The step is called on the year word, whose own text disappears; the number is attached to
    // the date behind a comma.
    context->wordIndex = 3;
    RecognizeDateTime(*context);
    EXPECT_EQ(Texts(), "May 5,&1990#");
    EXPECT_EQ(Count(), 1);
}

TEST(CaseCodes, AgreeByEqualCodesOrACommonCase) {
    struct Case {
        const char *a;
        const char *b;
        std::int16_t agree;
    };
    // Position 1 holds the case as a digit or a letter, and a letter can agree with a digit, as 2
    // does with g. A verb code agrees with no noun even when the digits are equal, tried in both
    // orders.
    const Case cases[] = {
        {"n2  ", "ng  ", 1},
        {"n1m0", "n1m0", 1},
        {"n1  ", "n3  ", 0},
        {"a1  ", "s\xA8  ", 1},
        {"v2  ", "n2  ", 0},
        {"n2  ", "v2  ", 0},
        {"e5  ", "nr  ", 1},
        {"n5  ", "n4  ", 0},
        // Codes shorter than four characters are read to their end only.
        {"n2", "n2", 1},
        {"n", "n3  ", 0},
    };
    // A plain context without words or dictionaries is enough, since the answer comes from the two
    // codes.
    TranslationContext context;
    for (const Case &c : cases)
        EXPECT_EQ(CaseCodesAgree(context, c.a, c.b), c.agree) << c.a << " " << c.b;
}

TEST_F(Words, DigitGroupsOfNumberWords) {
    struct Case {
        std::string text;
        std::string code;
        std::string grouped;
    };
    const std::string number = "h" + std::string(26, ' ') + "h";
    // A whole part of four digits is left alone, as it may be a year, so 2010,5 keeps even its
    // comma. From five digits on, groups are set and a decimal comma becomes a point, since the
    // comma now parts the groups.
    const Case cases[] = {
        {"1234567", number, "1,234,567"},
        {"1234567.25", number, "1,234,567.25"},
        {"12345,5", number, "12,345.5"},
        {"1234567890", number, "1,234,567,890"},
        {"1999", number, "1999"},
        {"2010", number, "2010"},
        {"1995.5", number, "1995.5"},
        {"2010,5", number, "2010,5"},
        {"21999", number, "21,999"},
        {"123", number, "123"},
        {"2500-th", number, "2500-th"},
        {"12500-th", number, "12,500-th"},
        // A range or a fraction, and a word of another class.
        {"12345", "h0-" + std::string(24, ' ') + "h", "12345"},
        {"12345", "h0/" + std::string(24, ' ') + "h", "12345"},
        {"12345", "n" + std::string(26, ' ') + "n", "12345"},
        // The blanks never push the text past its 86 characters.
        {std::string(86, '9'), number, ""},
    };
    for (const Case &c : cases) {
        Start();
        Add(c.text, c.code);
        // Goes over the whole list by itself, so no wordIndex has to be set.
        GroupDigits(*context);
        const std::string got = FirstTextOfWord(1);
        if (c.grouped.empty()) {
            EXPECT_EQ(got.size(), 86u);
            // 86 digits are 28 groups of three with two in front, so the first comma comes after
            // two nines. The commas take up room, and digits at the end are lost to keep the
            // length at 86.
            EXPECT_EQ(got.substr(0, 4), "99,9");
        } else {
            EXPECT_EQ(got, c.grouped) << c.text;
        }
    }
}

TEST_F(Words, DayAndMonthYearsAndNumerals) {
    // The byte at position 5 marks the noun as a month; the year word below carries another one in
    // the same place.
    const std::string month = "n0000\xA1" + std::string(21, ' ') + "n";
    // A bare number before a month: month first; an ordinal: "the ... of".
    Start();
    Add("5", "h0000"
             "0");
    Add("May", month);
    context->wordIndex = 2;
    RecognizeDateTime(*context);
    EXPECT_EQ(Texts(), "May 5#");
    EXPECT_EQ(context->wordIndex, 1);
    // The mark of a finished date, by which a following year can be attached to it.
    EXPECT_EQ(Code(1, 2), '\xE6');
    Start();
    // The ordinal is known by its own byte at position 5 and keeps its place in front of the
    // month, unlike the bare number.
    Add("fifth", "a0000\xAF" + std::string(21, ' ') + "a");
    Add("May", month);
    context->wordIndex = 2;
    RecognizeDateTime(*context);
    EXPECT_EQ(Texts(), "the fifth of May#");
    // A four-digit year number and the year word.
    Start();
    Add("1990", "h00000");
    Add("year", "n0000\xEE" + std::string(21, ' ') + "n");
    context->wordIndex = 2;
    RecognizeDateTime(*context);
    EXPECT_EQ(Texts(), "1990#");
    // The year word's text is dropped, but its mark at position 5 remains, so the number is still
    // known as a year.
    EXPECT_EQ(Code(1, 5), '\xEE');
    // "hundred" of a feminine or masculine word counts one.
    for (const char gender : {'f', 'm', 'x'}) {
        Start();
        Add("hundred", std::string("n00") + gender + "0h" + std::string(21, ' ') + "n");
        context->wordIndex = 1;
        RecognizeDateTime(*context);
        EXPECT_EQ(Texts(), gender == 'x' ? "hundred#" : "one hundred#") << gender;
    }
}

TEST_F(Words, NumeralChainsMergeWhileTheTextStaysShort) {
    const std::string numeral = "n0000h" + std::string(21, ' ') + "n";
    Start();
    Add("twenty", numeral);
    Add("five", numeral);
    Add("thousand", numeral);
    // Merges shorten the list and may move the index, so the count is read anew in each round and
    // the step's own index drives the loop.
    for (context->wordIndex = 1; context->wordIndex <= Count(); ++context->wordIndex)
        RecognizeDateTime(*context);
    EXPECT_EQ(Texts(), "twenty five thousand#");
    Start();
    // 50 and 30 letters with a blank between them make 81 characters, more than the step will
    // join, so both words stay.
    Add(std::string(50, 'a'), numeral);
    Add(std::string(30, 'b'), numeral);
    context->wordIndex = 2;
    RecognizeDateTime(*context);
    EXPECT_EQ(Count(), 2);
}

TEST_F(Words, HourRangeNeedsTheHourWord) {
    const std::string hour = "n0000\xEA" + std::string(21, ' ') + "n";
    // Both words have the same code, so only the text "hour" can explain why one is merged and the
    // other is not.
    for (const char *text : {"hour", "hours"}) {
        Start();
        Add("from", "p00c");
        Add("3", "h00000");
        Add("till", "p00\xAF");
        Add(text, hour);
        context->wordIndex = 4;
        RecognizeDateTime(*context);
        // The hour word without a number counts as one o'clock, and the 3 after the first
        // preposition gets its own "o'clock".
        if (std::strcmp(text, "hour") == 0)
            EXPECT_EQ(Texts(), "from 3 o'clock till 1 o'clock#");
        else
            EXPECT_EQ(Count(), 4);
    }
}

TEST_F(Words, StepsOutsideTheWordListChangeNothing) {
    Start();
    Add("he", "m0");
    Add("5", "h00000", 'H');
    // The list has two words, so these are the place before the first, the one just past the last
    // and one far beyond.
    for (const std::int16_t at : {std::int16_t{0}, std::int16_t{3}, std::int16_t{200}}) {
        context->wordIndex = at;
        EXPECT_EQ(MergeCompoundPreposition(*context), 0);
        EXPECT_EQ(RecognizeInitialsAndSurname(*context), 0);
        JoinAbbreviationTokens(*context);
        ApplyWordRules(*context);
        AdjustCapitalMark(*context);
        RecognizeDateTime(*context);
        EXPECT_EQ(Texts(), "he#|5#") << at;
    }
}

TEST_F(Words, WholeSentencePassesOverAnEmptyOrMissingList) {
    Start();
    GroupDigits(*context);
    LookupNounPairPhrase(*context);
    EXPECT_EQ(Count(), 0);
    // A context may hold no list at all. The steps have to return without making one, which the
    // last check confirms.
    context->words.reset();
    GroupDigits(*context);
    LookupNounPairPhrase(*context);
    context->wordIndex = 1;
    RecognizeDateTime(*context);
    EXPECT_EQ(RecognizeInitialsAndSurname(*context), 0);
    EXPECT_EQ(context->words, nullptr);
}

TEST_F(Words, CapitalMarksThatTheWordDoesNotNeed) {
    struct Case {
        std::string before;
        std::string code;
        char mark;
        char after;
    };
    // The mark L goes from a pronoun and from an adjective with a certain byte at position 5, but
    // stays on a noun. The mark 1 stays only where the word before is a period, that is, at a
    // sentence start.
    const Case cases[] = {
        {"n0", "m0", 'L', ' '},
        {"n0", "a0000\xED" + std::string(21, ' ') + "a", 'L', ' '},
        {"n0", "n0", 'L', 'L'},
        {"n0" + std::string(25, ' ') + "n", "n0", '1', ' '},
        {"." + std::string(26, ' ') + ".", "n0", '1', '1'},
    };
    for (const Case &c : cases) {
        Start();
        Add("x", c.before);
        std::string code = c.code;
        // Cut or filled to 29 characters so that the mark added next falls on position 29.
        code.resize(29, ' ');
        Add("y", code + c.mark);
        context->wordIndex = 2;
        AdjustCapitalMark(*context);
        EXPECT_EQ(Code(2, 29), c.after) << c.code;
    }
}

TEST_F(Words, APeriodJoinsTheNumberBeforeIt) {
    Start();
    Add("5", "h00000", 'H');
    Add(".", "." + std::string(26, ' ') + ".", 'Z');
    Add("he", "m0");
    context->wordIndex = 1;
    JoinAbbreviationTokens(*context);
    EXPECT_EQ(Texts(), "5.#|he#");
    Start();
    Add("5", "h00000", 'H');
    Add(".", "." + std::string(26, ' ') + ".", 'Z');
    // The L at position 29 is the only change to the code, and it keeps the period apart: before a
    // capital it ends the sentence instead of belonging to the number.
    Add("He", std::string("m0") + std::string(27, ' ') + "L");
    context->wordIndex = 1;
    JoinAbbreviationTokens(*context);
    EXPECT_EQ(Texts(), "5#|.#|He#");
}

} // namespace
} // namespace rexlat::testing
