// The English form transfer of analysed Russian words: verb tenses and
// auxiliaries, reflexive and passive forms, the verb block rewrite and the
// government map, noun plurals, adjective, adverb and participle forms and
// the negative prefix. Words are built by hand; the inflection bounds come
// from a table file built with the data builder.
#include "re_context.h"
#include "re_form_transfer.h"
#include "re_recognizers.h"
#include "re_tables.h"

#include "tvdata/flex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using rexlat::TranslationContext;
using rupair::ReadingVariant;
using rupair::WordNode;
using rupair::WordReading;

// Russian nouns (100, 200), adjectives (200, 300), verbs (300, 400); English
// nouns (400, 500), adjectives (500, 600), verbs (600, 751].
constexpr char kFlexSource[] = "bases 0 0 0 0 0 151 0 0 0 9 9 9 100 200 300 400 500 600\n";
// The values sit well inside their table ranges, for instance 420 between 400 and 500, so the
// transfer code can tell a variant's part of speech from its paradigm number alone. Changing the
// bases in kFlexSource means checking these too.
constexpr std::int16_t kNoun = 420;
constexpr std::int16_t kAdjective = 520;
constexpr std::int16_t kVerb = 605;
// A second ordinary verb lets the tests tell a change made to each verb reading from one made to
// the first only.
constexpr std::int16_t kVerb2 = 607;
constexpr std::int16_t kHave = 630;
// The form numbers of be have their own meaning in the expected strings: 1 is be, 2 is, 3 are, 4
// was, 5 were. For ordinary verbs 2 is the third person singular, 3 the past, 4 the past
// participle and 5 the -ing form.
constexpr std::int16_t kBe = 670;
constexpr std::int16_t kFixed = 32000;

// One variant of a reading, with its fields in the order Render prints them. In Readings the outer
// vector holds the readings and the inner one the variants of each.
struct V {
    std::int16_t paradigm;
    std::int16_t form;
    std::string text;
};
using Readings = std::vector<std::vector<V>>;

// A code of thirty '0' with the given characters from position 0.
std::string Code(const std::string &head) {
    std::string code = head;
    // The resize pads a short head and would cut one longer than thirty characters. Word reads
    // exactly thirty characters, so a code must never be shorter.
    code.resize(30, '0');
    return code;
}

// The readings as "paradigm/form/text" joined by ' ', readings by " | ".
std::string Render(const WordNode &node) {
    std::string out;
    for (int r = 0; r < node.GetCount(); ++r) {
        if (r > 0)
            out += " | ";
        const WordReading *reading = node.Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v) {
            const ReadingVariant *variant = reading->Variant(v);
            if (v > 0)
                out += ' ';
            // An empty text still leaves its slash, so a be variant in form 4 prints as "670/4/".
            out += std::to_string(variant->paradigm) + "/" + std::to_string(variant->form) + "/" +
                   variant->text.data();
        }
    }
    return out;
}

// Each test gets a fresh context, while the inflection tables are loaded once and shared by the
// suite. A test builds the node with Word, sets the morphology with Analysis where the function
// needs it, runs a transfer function and then inspects the same node, which is changed in place.
class FormTransfer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time from writing the same
        // temporary file.
        const auto file =
            std::filesystem::temp_directory_path() / ("re_form_flex_" + std::to_string(::getpid()));
        const tvdata::Status status = tvdata::BuildFlexFromText(kFlexSource, file);
        ASSERT_TRUE(status) << status.message;
        // The loader reports success as 0, unlike the builder, whose status converts to true.
        ASSERT_EQ(rexlat::LoadRussianFlexTables(rexlat::Tables(), file.c_str()), 0);
        // Removal comes after the load, so the tests depend only on the tables in memory. A failed
        // assertion above returns early and leaves the file behind.
        std::filesystem::remove(file);
    }

    // A one-word list holding the node; the word becomes the current word.
    WordNode &Word(const std::string &code, const Readings &readings) {
        // A new list replaces the old one on each call, so a node returned by an earlier call is
        // no longer the context's word.
        context.words = std::make_unique<rupair::WordList>();
        auto *node = new WordNode();
        node->ClearReadings(4, 4);
        for (int i = 0; i < 30; ++i)
            node->codeString[i] = code[i];
        for (const auto &reading : readings) {
            auto *r = new WordReading(1, 1);
            for (const V &v : reading)
                r->AppendVariant(rupair::MakeReadingVariant(v.text.c_str(), v.paradigm, v.form));
            node->AppendReading(r);
        }
        // Words are numbered from 1, and wordIndex must name this same position because the
        // transfer functions receive only the context and find the node through it.
        context.words->InsertItem(1, node);
        context.wordIndex = 1;
        return *node;
    }

    // All five fields are assigned on every call, defaults included. This matters in loops, since
    // a transfer may itself rewrite morphForm and the next case must not inherit that. The
    // paradigm picks the Russian class: 150 is a noun, 250 an adjective, 350 a verb.
    void Analysis(std::int16_t paradigm, std::int16_t form, std::int16_t kind,
                  unsigned char reflexive = 0, std::int16_t negated = 0) {
        context.morphology.morphParadigm = paradigm;
        context.morphology.morphForm = form;
        context.morphology.morphKind = kind;
        context.morphology.reflexiveKind = reflexive;
        context.morphology.morphNegated = negated;
    }

    TranslationContext context;
};

TEST_F(FormTransfer, PerfectiveAndImperfectiveTenses) {
    struct Case {
        const char *what;
        std::string code;
        std::int16_t form;
        std::int16_t kind;
        Readings readings;
        std::string expected;
    };
    // The noun reading shows that other parts of speech stay untouched, and the two verb readings
    // show that both are inflected while an auxiliary goes only into the first.
    const Readings ordinary = {{{kNoun, 1, "walk"}}, {{kVerb, 1, "go"}}, {{kVerb2, 1, "run"}}};
    const Readings be = {{{kBe, 1, ""}}};
    // The form number has meaning only together with the kind, 2 for perfective and 1 for
    // imperfective: form 2 is a past in the first row but a present with kind 1. In the code,
    // position 1 is the person, 2 the tense and 3 the number or gender. For "v3pm" with form 2 and
    // kind 2, "ha" in form 2 (has) goes before "go", and both "go" and "run" take form 4.
    const Case cases[] = {
        {"perfective past: has before the first verb reading only", Code("v3pm"), 2, 2, ordinary,
         "420/1/walk | 630/2/ha 605/4/go | 607/4/run"},
        {"perfective past of be: was, no has", Code("v3pm"), 2, 2, be, "670/4/"},
        {"perfective past plural: have", Code("v0pp"), 5, 2, ordinary,
         "420/1/walk | 630/1/ha 605/4/go | 607/4/run"},
        {"perfective past plural of be: were", Code("v0pp"), 5, 2, be, "670/5/"},
        {"future, first person plural: shall", Code("v1fp"), 7, 2, ordinary,
         "420/1/walk | 32000/0/shall 605/1/go | 607/1/run"},
        {"future, singular: will", Code("v3fe"), 6, 2, ordinary,
         "420/1/walk | 32000/0/will 605/1/go | 607/1/run"},
        {"future, third person plural: will", Code("v3fp"), 9, 2, ordinary,
         "420/1/walk | 32000/0/will 605/1/go | 607/1/run"},
        {"imperfective present singular", Code("v3re"), 2, 1, ordinary,
         "420/1/walk | 605/2/go | 607/2/run"},
        {"imperfective present plural of be: are", Code("v3rp"), 5, 1, be, "670/3/"},
        {"imperfective present plural keeps the base form", Code("v3rp"), 5, 1, ordinary,
         "420/1/walk | 605/1/go | 607/1/run"},
        {"imperfective past", Code("v3pf"), 7, 1, ordinary, "420/1/walk | 605/3/go | 607/3/run"},
        {"imperfective past of be: was", Code("v3pn"), 8, 1, be, "670/4/"},
        {"imperfective past plural of be: were", Code("v0pp"), 9, 1, be, "670/5/"},
        {"present gerund", Code("g"), 10, 1, ordinary, "420/1/walk | 605/5/go | 607/5/run"},
        {"perfective gerund of be: having been",
         Code("g"),
         10,
         2,
         {{{kBe, 1, ""}}, {{kVerb, 1, "go"}}},
         "32000/0/having 32000/0/been | 605/4/go"},
        {"future of the first person singular: shall", Code("v1fe"), 6, 2, ordinary,
         "420/1/walk | 32000/0/shall 605/1/go | 607/1/run"},
        {"future of the second person singular: will", Code("v2fe"), 6, 2, ordinary,
         "420/1/walk | 32000/0/will 605/1/go | 607/1/run"},
        {"first person singular marked b: no auxiliary", Code("v1fe0b"), 6, 2, ordinary,
         "420/1/walk | 605/1/go | 607/1/run"},
    };
    for (const Case &c : cases) {
        WordNode &node = Word(c.code, c.readings);
        Analysis(350, c.form, c.kind);
        // The second argument is the position in the code where the verb block starts.
        rexlat::TransferVerbForm(context, 0);
        EXPECT_EQ(Render(node), c.expected) << c.what;
    }
}

TEST_F(FormTransfer, ActiveFormClearsTheVerbBlockFlags) {
    std::string code = Code("v3pm");
    // These cells start with values other than the expected ones, so the checks below prove that
    // the transfer wrote them. Position 5 ends as 'v', the other three as '0'.
    code[4] = 'x';
    code[5] = '\xEF';
    code[11] = 'q';
    code[12] = 'q';
    WordNode &node = Word(code, {{{kVerb, 1, "go"}}});
    Analysis(350, 6, 1);
    rexlat::TransferVerbForm(context, 0);
    EXPECT_EQ(node.codeString[4], '0');
    EXPECT_EQ(node.codeString[5], 'v');
    EXPECT_EQ(node.codeString[11], '0');
    EXPECT_EQ(node.codeString[12], '0');
}

TEST_F(FormTransfer, ReflexiveWithoutReflexiveReadingsBecomesPassive) {
    struct Case {
        std::string code;
        std::int16_t form;
        std::int16_t kind;
        std::string expected;
    };
    // Be carries the tense and number while the main verb becomes a participle, so "v3fe" gives
    // will, be in form 1 and "go" in form 4. Am and being have no form number in the be paradigm
    // here and appear as fixed words with paradigm 32000.
    const Case cases[] = {
        {Code("v3re"), 2, 1, "670/2/ 605/4/go"},
        {Code("v3rp"), 5, 1, "670/3/ 605/4/go"},
        {Code("v3pm"), 6, 1, "670/4/ 605/4/go"},
        {Code("v0pp"), 9, 1, "670/5/ 605/4/go"},
        {Code("g"), 10, 1, "32000/0/being 605/4/go"},
        {Code("v3pm"), 2, 2, "670/4/ 605/3/go"},
        {Code("v3fe"), 6, 2, "32000/0/will 670/1/ 605/4/go"},
        {Code("v1fp"), 7, 2, "32000/0/shall 670/1/ 605/4/go"},
        {Code("i"), 1, 2, "670/1/ 605/4/go"},
        {Code("v1re"), 2, 1, "32000/0/am 605/4/go"},
        {Code("v2re"), 2, 1, "670/3/ 605/4/go"},
        {Code("v1fe"), 6, 2, "32000/0/shall 670/1/ 605/4/go"},
    };
    for (const Case &c : cases) {
        WordNode &node = Word(c.code, {{{kVerb, 1, "go"}}});
        Analysis(350, c.form, c.kind, 1);
        rexlat::TransferVerbForm(context, 0);
        EXPECT_EQ(Render(node), c.expected) << c.code << " F=" << c.form;
        // Position 4 records the voice: 'e' for the passive made here, 'a' when reflexive readings
        // are kept as active.
        EXPECT_EQ(node.codeString[4], 'e') << c.code << " F=" << c.form;
    }
}

TEST_F(FormTransfer, ReflexiveReadingsAreKeptAndTreatedAsActive) {
    // A form above 1000 marks a reflexive reading. With a reflexive word the plain reading "clean"
    // is dropped, the 1000 is taken off and "wash" is inflected as usual, so 1001 ends as 2.
    WordNode &node = Word(Code("v3re0000000q"), {{{kVerb, 1001, "wash"}}, {{kVerb2, 1, "clean"}}});
    Analysis(350, 2, 1, 1);
    rexlat::TransferVerbForm(context, 0);
    EXPECT_EQ(Render(node), "605/2/wash");
    EXPECT_EQ(node.codeString[4], 'a');
    EXPECT_EQ(node.codeString[8], 'q'); // the reflexive government moved from 11
    EXPECT_EQ(node.codeString[11], '0');
}

TEST_F(FormTransfer, PlainFormDropsReflexiveReadings) {
    WordNode &node = Word(Code("v3re"), {{{kVerb, 1001, "wash"}}, {{kVerb2, 1, "clean"}}});
    Analysis(350, 2, 1, 0);
    // The filter is called directly, so the surviving reading keeps form 1 instead of being
    // inflected. It returns 0 whether or not a reading was dropped, so the result must be read
    // from the node.
    EXPECT_EQ(rexlat::FilterReflexiveReadings(context), 0);
    EXPECT_EQ(Render(node), "607/1/clean");
    // When every reading is reflexive none is dropped.
    WordNode &only = Word(Code("v3re"), {{{kVerb, 1001, "wash"}}});
    EXPECT_EQ(rexlat::FilterReflexiveReadings(context), 0);
    EXPECT_EQ(Render(only), "605/1001/wash");
}

TEST_F(FormTransfer, FirstPersonOfBeWithActiveReflexiveReadingIsAm) {
    std::string code = Code("v1re");
    // The active mark is already in the code on entry. The be variant is then replaced by the
    // fixed word am, with no participle added.
    code[4] = 'a';
    WordNode &node = Word(code, {{{kBe, 1001, ""}}});
    Analysis(350, 2, 1, 1);
    rexlat::TransferVerbForm(context, 0);
    EXPECT_EQ(Render(node), "32000/0/am");
}

TEST_F(FormTransfer, FutureSetMarkedMTakesPresentTenses) {
    for (const auto &[readings, expected] : std::vector<std::pair<Readings, std::string>>{
             {{{{kVerb, 1, "go"}}}, "605/1/go"}, {{{{kBe, 1, ""}}}, "670/3/"}}) {
        // The 'm' stands at position 5 of the block. It turns the future into a present: form 7
        // becomes 3, the tense letter 'f' becomes 'r', and no shall is added.
        WordNode &node = Word(Code("v1fp0m"), readings);
        Analysis(350, 7, 2);
        rexlat::TransferVerbForm(context, 0);
        // The new form is written back to the context, so code that runs after the transfer sees
        // the changed analysis.
        EXPECT_EQ(context.morphology.morphForm, 3);
        EXPECT_EQ(Render(node), expected);
        EXPECT_EQ(node.codeString[2], 'r');
    }
}

TEST_F(FormTransfer, VerbBlockAtElevenIsReadThere) {
    // The head is one letter and ten zeros, which puts 'v' exactly at position 11. The result
    // matches the same block read at position 0.
    std::string code = Code("a0000000000v3pm");
    WordNode &node = Word(code, {{{kVerb, 1, "go"}}});
    Analysis(350, 2, 2);
    rexlat::TransferVerbForm(context, 11);
    EXPECT_EQ(Render(node), "630/2/ha 605/4/go");
}

TEST_F(FormTransfer, GovernmentCodes) {
    struct Case {
        std::int16_t k;
        std::int16_t pos;
        unsigned char letter;
        char caseDigit;
        unsigned char preposition;
    };
    // k counts from 1 within the block, so the letter is read at pos + k - 1, while the results go
    // to pos + 6 and pos + 9. With k 7 the case digit overwrites the letter itself. With k 5 and
    // pos 15, the letter is at 19, the digit at 21 and the preposition code at 24.
    const Case cases[] = {
        {7, 0, '5', '5', '0'},   {7, 0, '0', '0', '0'},   {7, 0, '7', '2', 0xEF},
        {7, 0, 'a', 'a', 0xAB},  {5, 0, 'a', '0', 'x'},   {5, 0, 'b', '5', 0xAB},
        {7, 0, 'd', 'k', 0xE9},  {7, 0, '1', '0', '0'},   {7, 0, 'z', '0', '0'},
        {7, 0, 0xA1, '2', 'd'},  {7, 0, 0xE6, '5', 0xE6}, {7, 0, 0xEF, '4', 0xE9},
        {7, 11, 'w', '3', 0xEF}, {5, 15, 's', '2', 0xAB},
    };
    for (const Case &c : cases) {
        std::string code = Code("");
        code[c.pos + c.k - 1] = static_cast<char>(c.letter);
        // The 'x' shows whether the preposition cell was written: letter 'a' with k 5 leaves it,
        // whereas an unmapped 'z' with k 7 resets it to '0'.
        code[c.pos + 9] = 'x';
        WordNode &node = Word(code, {{{kVerb, 1, "go"}}});
        rexlat::MapGovernmentCode(context, c.k, c.pos);
        EXPECT_EQ(node.codeString[c.pos + 6], c.caseDigit) << int(c.letter) << " k=" << c.k;
        // Plain char may be signed, so without the cast codes above 0x7F would compare as negative
        // numbers.
        EXPECT_EQ(static_cast<unsigned char>(node.codeString[c.pos + 9]), c.preposition)
            << int(c.letter) << " k=" << c.k;
    }
}

TEST_F(FormTransfer, CaseLettersAndTheGovernmentCheck) {
    const std::pair<char, char> letters[] = {{'a', '5'}, {'d', '2'}, {'f', '3'}, {'i', '3'},
                                             {'k', '3'}, {'r', '3'}, {'7', '0'}};
    for (const auto &[letter, digit] : letters) {
        std::string code = Code("");
        code[6] = letter;
        WordNode &node = Word(code, {{{kVerb, 1, "go"}}});
        rexlat::MapCaseLetter(context, 0);
        EXPECT_EQ(node.codeString[6], digit) << letter;
    }
    struct Case {
        std::int16_t kind;
        unsigned char letter;
        unsigned char expected;
    };
    // Each letter appears with one kind that keeps it and one that clears it to '0'. For example,
    // 's' survives kind 2 but not kind 1.
    const Case checks[] = {
        {1, 's', '0'},   {2, 's', 's'},  {3, 0xEC, 0xEC}, {1, 0xEC, '0'},
        {1, 0xAB, 0xAB}, {3, 0xAB, '0'}, {1, 0xE6, '0'},  {3, 0xE6, 0xE6},
    };
    for (const Case &c : checks) {
        std::string code = Code("");
        code[7] = static_cast<char>(c.letter);
        WordNode &node = Word(code, {{{kVerb, 1, "go"}}});
        rexlat::SetVerbBlockCodes(context, 1, c.kind, 0);
        EXPECT_EQ(static_cast<unsigned char>(node.codeString[7]), c.expected)
            << "kind " << c.kind << " letter " << int(c.letter);
    }
}

TEST_F(FormTransfer, AuxiliaryWithoutVerbReadingIsNotAdded) {
    // The auxiliary is placed in front of a verb variant, so with only a noun there is no place
    // for has and the node stays as built.
    WordNode &node = Word(Code("v3pm"), {{{kNoun, 1, "walk"}}});
    Analysis(350, 2, 2);
    rexlat::TransferVerbForm(context, 0);
    EXPECT_EQ(Render(node), "420/1/walk");
}

TEST_F(FormTransfer, NounPluralCases) {
    const Readings readings = {{{kNoun, 1, "cat"}, {kVerb, 1, "sleep"}}, {{kNoun, 1, "tomcat"}}};
    // The forms test both edges of the plural range: 7 and 12 give the plural, 6 and 13 stay
    // singular. The verb in the first reading keeps form 1 because the choice is made for each
    // variant, not for the whole reading.
    for (const auto &[form, expected] : std::vector<std::pair<std::int16_t, std::string>>{
             {7, "420/2/cat 605/1/sleep | 420/2/tomcat"},
             {12, "420/2/cat 605/1/sleep | 420/2/tomcat"},
             {6, "420/1/cat 605/1/sleep | 420/1/tomcat"},
             {13, "420/1/cat 605/1/sleep | 420/1/tomcat"}}) {
        WordNode &node = Word(Code("n"), readings);
        Analysis(150, form, 3);
        rexlat::TransferFormByParadigm(context);
        EXPECT_EQ(Render(node), expected) << form;
    }
}

TEST_F(FormTransfer, AdverbFromAdjectives) {
    std::string code = Code("d");
    code[27] = 'd';
    WordNode &node = Word(code, {{{kAdjective, 1, "quick"}}, {{kNoun, 1, "speed"}}});
    Analysis(250, 1, 4);
    rexlat::TransferFormByParadigm(context);
    // The adjective becomes a fixed word, paradigm 32000 and form 0, with its text unchanged, and
    // the noun reading is dropped.
    EXPECT_EQ(Render(node), "32000/0/quick");
}

TEST_F(FormTransfer, ShortAdjectiveBecomesPredicate) {
    for (const auto &[number, beForm] :
         std::vector<std::pair<char, std::string>>{{'e', "670/2/"}, {'p', "670/3/"}}) {
        std::string code = Code("a3p");
        code[3] = number;
        code[27] = 'a';
        WordNode &node = Word(code, {{{kNoun, 1, "size"}}, {{kAdjective, 1, "big"}}});
        Analysis(250, 28, 4);
        rexlat::TransferFormByParadigm(context);
        // Be goes inside the adjective's own reading, and the number at position 3 selects it: 'e'
        // gives form 2 (is), 'p' form 3 (are). The noun reading is left alone.
        EXPECT_EQ(Render(node), "420/1/size | " + beForm + " 520/1/big");
        // The word now counts as a verb, so both class cells, 0 and 27, must change together, and
        // the tense at position 2 becomes the present.
        EXPECT_EQ(node.codeString[0], 'v');
        EXPECT_EQ(node.codeString[27], 'v');
        EXPECT_EQ(node.codeString[2], 'r');
        EXPECT_EQ(node.codeString[5], 'v');
        EXPECT_EQ(node.codeString[7], '0');
    }
}

TEST_F(FormTransfer, ComparativeWithoutDictionaryEntryLeavesTheWord) {
    std::string code = Code("a3re");
    code[27] = 'a';
    WordNode &node = Word(code, {{{kAdjective, 1, "big"}}});
    Analysis(250, 27, 4);
    rexlat::TransferFormByParadigm(context);
    // Without an entry for the comparative, no word is added to the list and the current word does
    // not move, but be is still put before the adjective.
    ASSERT_EQ(context.words->GetCount(), 1);
    EXPECT_EQ(context.wordIndex, 1);
    EXPECT_EQ(Render(node), "670/2/ 520/1/big");
}

TEST_F(FormTransfer, NegativePrefixNegatesAdjectivesAndVerbsButNotBe) {
    std::string code = Code("a");
    code[27] = 'a';
    WordNode &node = Word(
        code, {{{kAdjective, 1, "big"}}, {{kBe, 1, ""}, {kVerb, 1, "go"}}, {{kNoun, 1, "size"}}});
    Analysis(250, 1, 4, 0, 1);
    rexlat::TransferFormByParadigm(context);
    // The negation is written into the variant's text rather than added as a variant of its own.
    // It is decided for each variant, so "go" is negated while be in the same reading is not.
    EXPECT_EQ(Render(node), "520/1/not big | 670/1/ 605/1/not go | 420/1/size");
    EXPECT_EQ(static_cast<unsigned char>(node.codeString[13]), 0xEF);
}

TEST_F(FormTransfer, SParticiples) {
    struct Case {
        const char *what;
        unsigned char reflexive;
        char position10;
        Readings readings;
        std::string expected;
        char wordClass;
    };
    // The three rows cover the reflexive choices. A plain word loses its reflexive readings; a
    // reflexive word with none turns form 5 into 4 and its class into 'e'; a reflexive word that
    // has some keeps only those, with 1005 reduced to 5.
    const Case cases[] = {
        {"plain form drops reflexive readings",
         0,
         '0',
         {{{kVerb, 1001, "wash"}}, {{kVerb2, 5, "reading"}}},
         "607/5/reading",
         's'},
        {"reflexive without reflexive readings: past participle",
         1,
         '0',
         {{{kVerb, 5, "read"}}},
         "605/4/read",
         'e'},
        {"reflexive readings kept",
         1,
         '0',
         {{{kVerb, 1005, "wash"}}, {{kVerb2, 5, "x"}}},
         "605/5/wash",
         's'},
    };
    for (const Case &c : cases) {
        std::string code = Code("s");
        code[27] = 's';
        code[10] = c.position10;
        code[6] = 'f';
        WordNode &node = Word(code, c.readings);
        Analysis(290, 1, 4, c.reflexive);
        rexlat::TransferFormByParadigm(context);
        EXPECT_EQ(Render(node), c.expected) << c.what;
        EXPECT_EQ(node.codeString[27], c.wordClass) << c.what;
    }
}

TEST_F(FormTransfer, ParticipleClassGetsBeAndBaseForm) {
    std::string code = Code("y");
    code[27] = 'y';
    code[3] = 'e';
    WordNode &node = Word(code, {{{kVerb, 4, "taken"}}});
    // Paradigm 0 lies outside the Russian noun, adjective and verb ranges, so none of those ranges
    // can select the path taken here.
    Analysis(0, 1, 0);
    rexlat::TransferFormByParadigm(context);
    EXPECT_EQ(context.morphology.morphForm, 28);
    // One reading becomes two: the participle with be in front, in form 2 because position 3 is
    // 'e', and a further reading with the same verb in its base form.
    EXPECT_EQ(Render(node), "670/2/ 605/4/taken | 605/1/taken");
}

} // namespace
