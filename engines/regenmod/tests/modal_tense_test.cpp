// The modal and tense choice of a verb group: pronoun subjects, the moves of
// objects and adverbs, the stranded preposition, bad positions, and whole
// sentences through the verb-group driver.
#include "modal_tense.h"

#include "modal_tense_fixture.h"
#include "platform/oem_literal.h"
#include "verb_group.h"

#include <gtest/gtest.h>

namespace {

namespace modal_tense_test {

using namespace regenmod;
using F = regenmod::testing::SentenceFixture;

} // namespace modal_tense_test
} // namespace

namespace {

namespace modal_tense_test {

using regenmod::testing::kBe;
using regenmod::testing::kNouns;
using regenmod::testing::kVerbs;

std::string VerbCode(char person, char number, char tense, char voice = '0',
                     char government = '0') {
    return F::EntryCode(
        {{0, 'v'}, {1, person}, {2, tense}, {3, number}, {6, government}, {15, voice}});
}

// A first-person verb without its pronoun gets "we", "let's" or "I".
TEST(PronounSubject, FirstPersonVerbsGetTheirPronoun) {
    struct Case {
        char number, tense, voice, mode;
        const char *text;
        const char *result;
        const char *outCode;
    };
    const Case cases[] = {
        {'p', 'r', '0', ' ', "go#", "we&go#", "m11p00000000000000000000000m00"},
        {'p', 'f', '0', ' ', "will&go#", "let's&go#", "m11p00000000000000000000000m00"},
        {'p', 'f', 'e', ' ', "will&go#", "we&will&go#", "m11p00000000000000000000000m00"},
        {'p', 'f', '\xE4', ' ', "will&go#", "we&will&go#", "m11p00000000000000000000000m00"},
        {'p', 'f', '0', 'j', "will&go#", "we&will&go#", "m11p00000000000000000000000m00"},
        {'e', 'r', '0', ' ', "is#", "I&am#", "m11e00000000000000000000000m00"},
        {'e', 'r', '0', ' ', "is&going#", "I&am&going#", "m11e00000000000000000000000m00"},
        {'e', 'p', '0', ' ', "was#", "I&was#", "m11e00000000000000000000000m00"},
    };
    for (const Case &c : cases) {
        F f;
        const std::string code = VerbCode('1', c.number, c.tense, c.voice);
        const int paradigm = std::string(c.text).find("go") != std::string::npos &&
                                     std::string(c.text) != "is&going#"
                                 ? kVerbs + 5
                                 : kBe;
        const int verb = f.Add(code, c.text, {{paradigm, 2}, {kVerbs + 5, 1}});
        f.Add(F::EntryCode({{0, '.'}}), ".#");
        f.Group(code, verb, verb);
        f.call.mode = c.mode;
        f.outCode.fill('x');
        f.Choose();
        EXPECT_EQ(f.LastText(verb), c.result) << c.text << c.tense << c.voice << c.mode;
        EXPECT_EQ(f.OutCode(), c.outCode) << c.text;
    }
}

TEST(PronounSubject, AmIsAFixedTextAfterI) {
    F f;
    const std::string code = VerbCode('1', 'e', 'r');
    const int verb = f.Add(code, "is&going#", {{kBe, 2}, {kVerbs + 5, 1}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.Choose();
    ASSERT_EQ(f.LastText(verb), "I&am&going#");
    EXPECT_EQ(f.Pair(1, 1).paradigm, 32000);
    EXPECT_EQ(f.Pair(1, 2).paradigm, 32000);
    EXPECT_EQ(f.Pair(1, 2).form, 0);
    EXPECT_EQ(f.Pair(1, 3).paradigm, kVerbs + 5) << "the rest keeps its pairs";
}

TEST(PronounSubject, WeBetweenCommasHasTheShortCode) {
    F f;
    f.Add(F::EntryCode({{0, 'n'}, {1, '1'}}), "friends#");
    f.Add(F::EntryCode({{0, ','}}), ",#");
    const std::string code = VerbCode('1', 'p', 'r');
    const int verb = f.Add(code, "think#", {{kVerbs + 5, 1}});
    f.Add(F::EntryCode({{0, ','}}), ",#");
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.outCode.fill('x');
    f.Choose();
    EXPECT_EQ(f.LastText(verb), "we&think#");
    EXPECT_EQ(f.OutCode(), "m11p0000000000000000000000m000");
}

TEST(PronounSubject, AFirstPersonPronounBesideTheVerbIsKept) {
    F f;
    const int pronoun = f.Add(F::EntryCode({{0, 'm'}, {1, '4'}, {2, '1'}}), "me#");
    const std::string code = VerbCode('1', 'e', 'r');
    const int verb = f.Add(code, "go#", {{kVerbs + 5, 1}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.Choose();
    EXPECT_EQ(f.LastText(verb), "go#");
    EXPECT_EQ(f.LastText(pronoun), "me#");
}

// "Книгу читаю." A first-person verb's object before it goes behind it.
TEST(FirstPersonObject, TheObjectBeforeTheVerbGoesBehindIt) {
    F f;
    f.Add(F::EntryCode({{0, 'n'}, {1, '4'}, {3, 'e'}, {10, 't'}}), "book#", {{kNouns + 1, 1}});
    const std::string code = VerbCode('1', 'e', 'r', '0', '4');
    f.Add(code, "read#", {{kVerbs + 5, 1}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, 2, 2);
    f.Choose();
    EXPECT_EQ(f.LastText(1), "I&read#");
    EXPECT_NE(f.LastText(2).find("book"), std::string::npos) << f.LastText(2);
    EXPECT_EQ(f.LastText(3), ".#");
}

TEST(FirstPersonObject, ARefusedMoveLeavesTheVerbWhereItIs) {
    F f;
    std::vector<regenmod::testing::ItemSpec> items(61, {"word#", {{kNouns + 1, 1}}});
    std::string nounCode = F::EntryCode({{0, 'n'}, {1, '4'}, {3, 'e'}, {10, 't'}});
    nounCode[29] = '1';
    f.Add(nounCode, items);
    const std::string code = VerbCode('1', 'e', 'r', '0', '4');
    const int verb = f.Add(code, "read#", {{kVerbs + 5, 1}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.Choose();
    EXPECT_EQ(verb, 2);
    EXPECT_EQ(f.LastText(2), "I&read#") << "the pronoun goes to the verb, not to the noun";
    EXPECT_EQ(f.Text(1), "word#");
    EXPECT_EQ(f.context().orderCodes[1][30], '1') << "the capital mark stays";
}

// An adverb before the verb goes before the clause's last entry.
TEST(AdverbAfterVerb, MovesBeforeTheClausesLastEntry) {
    F f;
    f.Add(F::EntryCode({{0, 'd'}, {3, '1'}}), "often#");
    const std::string code = VerbCode('3', 'e', 'r');
    f.Add(code, "reads#", {{kVerbs + 5, 2}});
    f.Add(F::EntryCode({{0, 'd'}, {3, '0'}}), "here#");
    f.Add(F::EntryCode({{0, 'd'}, {3, '0'}}), "now#");
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, 2, 2);
    f.Choose();
    EXPECT_EQ(f.Texts(), (std::vector<std::string>{"reads#", "here#", "often#", "now#", ".#"}));
}

TEST(AdverbAfterVerb, StaysWhenTheClauseEndsAtTheVerb) {
    F f;
    f.Add(F::EntryCode({{0, 'd'}, {3, '1'}}), "often#");
    const std::string code = VerbCode('3', 'e', 'r');
    f.Add(code, "reads#", {{kVerbs + 5, 2}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, 2, 2);
    f.Choose();
    EXPECT_EQ(f.Texts(), (std::vector<std::string>{"often#", "reads#", ".#"}));
}

// "..., о котором говорили." The relative preposition goes to the clause end.
TEST(StrandedPreposition, GoesInFrontOfTheClosingPunctuation) {
    F f;
    f.Add(F::EntryCode({{0, 'm'}, {1, '1'}, {5, 'w'}}), "this#");
    f.Add(F::EntryCode({{0, ','}}), ",#");
    const int preposition = f.Add(F::EntryCode({{0, 'p'}, {3, 'h'}}), "about#");
    f.Add(F::EntryCode({{0, 'm'}, {1, '6'}, {5, 'q'}, {27, 'm'}}), "which#");
    const std::string code = VerbCode('3', 'p', 'p');
    const int verb = f.Add(code, "spoke#", {{kVerbs + 5, 3}});
    const int stop = f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.call.clauseFirst = static_cast<std::int16_t>(preposition);
    f.call.clauseLast = static_cast<std::int16_t>(verb);
    f.call.searchFirst = static_cast<std::int16_t>(preposition);
    f.introducer = F::Code31(F::EntryCode({{0, 'p'}}));
    f.Choose();
    EXPECT_EQ(f.LastText(preposition), "#");
    EXPECT_EQ(f.LastText(stop), "about.#");
}

// "Мальчик ему дал книгу." The indirect object before the verb goes behind it.
TEST(ComplementOrder, AnIndirectObjectBeforeTheVerbGoesBehindIt) {
    F f;
    f.Add(F::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}, {11, 'e'}}), "boy#", {{kNouns + 1, 1}});
    f.Add(F::EntryCode({{0, 'm'}, {1, '3'}, {2, '3'}, {3, 'm'}}), "him#", {{kNouns + 10, 3}});
    const std::string code = VerbCode('3', 'e', 'p', '0', '3');
    f.Add(code, "gave#", {{kVerbs + 5, 3}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, 3, 3);
    f.call.candidate1 = 1;
    f.call.candidate1End = 1;
    f.call.mark1 = 'o';
    f.Choose();
    const std::vector<std::string> texts = f.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NE(texts[0].find("boy"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[1], "gave#");
    EXPECT_NE(texts[2].find("him"), std::string::npos) << texts[2];
}

// "..., которому он писал." The "to" that the dative relative word gets
// goes to the clause end.
TEST(StrandedPreposition, TheDativeRelativesToGoesToTheClauseEnd) {
    F f;
    const int relative =
        f.Add(F::EntryCode({{0, 'm'}, {1, '3'}, {3, 'e'}, {5, 'q'}, {27, 'm'}}), "whom#");
    const std::string code = VerbCode('3', 'e', 'p');
    const int verb = f.Add(code, "wrote#", {{kVerbs + 5, 3}});
    const int stop = f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.call.clauseLast = static_cast<std::int16_t>(verb);
    f.Choose();
    EXPECT_EQ(f.FirstText(relative), "whom#");
    EXPECT_EQ(f.LastText(stop), "to.#");
}

TEST(PrefixShould, ShouldGoesInFrontWithTheBaseForm) {
    F f;
    const int verb = f.Add(VerbCode('3', 'e', 'r'), "goes#", {{32000, 0}, {kVerbs + 5, 2}});
    VerbGroupState group;
    group.code = F::Code31(VerbCode('3', 'e', 'r'));
    PrefixShould(f.context(), verb, group);
    EXPECT_EQ(f.LastText(verb), "should goes#");
    EXPECT_EQ(f.Pair(1, 2).form, 1);
    EXPECT_EQ(f.Pair(1, 1).form, 0) << "a fixed text is no verb";
    EXPECT_EQ(CodePos(group.code.data(), 16), 'm');
}

TEST(NegativeForAnyPronoun, AnyWordsBecomeTheirNegatives) {
    struct Case {
        const char *text;
        int result;
        const char *becomes;
        int paradigm, form;
    };
    const Case cases[] = {{"any#", 1, "no#", 32000, 0},
                          {"anything#", 1, "nothing#", kNouns + 2, 1},
                          {"anybody#", 1, "nobody#", kNouns + 2, 1},
                          {"anyone#", 0, "anyone#", kNouns + 7, 3}};
    for (const Case &c : cases) {
        F f;
        const int entry = f.Add(F::EntryCode({{0, 'm'}}), c.text, {{kNouns + 7, 3}});
        EXPECT_EQ(NegativeForAnyPronoun(f.context(), entry), c.result) << c.text;
        EXPECT_EQ(f.LastText(entry), c.becomes);
        EXPECT_EQ(f.Pair(1, 1).paradigm, c.paradigm) << c.text;
        EXPECT_EQ(f.Pair(1, 1).form, c.form) << c.text;
    }
    F f;
    EXPECT_EQ(NegativeForAnyPronoun(f.context(), 0), 0);
    EXPECT_EQ(NegativeForAnyPronoun(f.context(), 200), 0);
}

// Verb entries outside the sentence are refused; clause positions past the
// sentence read as its end.
TEST(BadPositions, OutsideTheSentenceNothingChanges) {
    for (const int first : {0, -3, 3, 120}) {
        F f;
        const std::string code = VerbCode('1', 'p', 'r');
        f.Add(code, "go#", {{kVerbs + 5, 1}});
        f.Add(F::EntryCode({{0, '.'}}), ".#");
        f.Group(code, 1, 1);
        f.call.firstVerbEntry = static_cast<std::int16_t>(first);
        f.call.lastVerbEntry = static_cast<std::int16_t>(std::max(first, 1));
        f.Choose();
        EXPECT_EQ(f.Texts(), (std::vector<std::string>{"go#", ".#"})) << first;
    }
}

TEST(BadPositions, AnOrderLengthPastTheListIsTakenAtItsCapacity) {
    F f;
    const std::string code = VerbCode('1', 'p', 'r');
    f.Add(code, "go#", {{kVerbs + 5, 1}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, 1, 1);
    f.context().orderLength = 30000;
    f.call.clauseLast = 30000;
    f.call.candidate2 = 30000;
    f.call.mark2 = 'o';
    f.Choose();
    EXPECT_EQ(f.LastText(1), "we&go#");
}

TEST(BadPositions, ClausePositionsPastTheSentenceStayInside) {
    F f;
    f.Add(F::EntryCode({{0, 'd'}, {3, '1'}}), "often#");
    const std::string code = VerbCode('1', 'p', 'r');
    f.Add(code, "go#", {{kVerbs + 5, 1}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, 2, 2);
    // Leftovers of a longer sentence behind the end entry.
    for (int k = 5; k < kOrderEntries; ++k)
        f.context().orderCodes[static_cast<std::size_t>(k)].fill('d');
    f.call.clauseLast = 300;
    f.call.searchLast = 250;
    f.call.candidate2 = 400;
    f.call.mark2 = 'o';
    f.call.outCode = nullptr;
    f.call.groupCode = f.groupCode.data();
    f.call.introducerCode = nullptr;
    ChooseModalAndTense(f.context(), f.call);
    EXPECT_EQ(f.context().orderLength, 3);
    EXPECT_EQ(f.Texts(), (std::vector<std::string>{"we&go#", "often#", ".#"}));
}

} // namespace modal_tense_test
} // namespace

namespace {

namespace modal_tense_test {

// Whole sentences through the verb-group driver and the choice.
std::vector<std::string> Synthesize(F &f, std::initializer_list<int> marks) {
    SynthesisContext &c = f.context();
    c.verbGroupMarkCount = 0;
    for (const int m : marks)
        c.verbGroupMarks[static_cast<std::size_t>(++c.verbGroupMarkCount)] =
            static_cast<std::int16_t>(m);
    SynthesizeVerbGroup(c);
    return f.Texts();
}

TEST(WholeSentence, FirstPersonPluralGetsWe) {
    F f;
    f.Add(VerbCode('1', 'p', 'r', '0', '4'), "read#", {{kVerbs + 5, 1}});
    f.Add(F::EntryCode({{0, 'n'}, {1, '4'}, {3, 'e'}, {10, 't'}}), "book#", {{kNouns + 1, 1}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    const std::vector<std::string> texts = Synthesize(f, {1});
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "we&read#");
}

TEST(WholeSentence, DativeWithNeedAndAnInfinitive) {
    F f;
    f.Add(F::EntryCode({{0, 'm'}, {1, '3'}, {2, '1'}, {3, 'e'}}), "me#", {{kNouns + 10, 3}});
    f.Add(F::EntryCode({{0, '\xED'}, {1, '3'}, {2, 'r'}, {5, 'f'}, {6, '3'}}), "necessary#",
          {{32000, 0}});
    f.Add(F::EntryCode({{0, 'i'}}), "to&go#", {{32000, 0}, {kVerbs + 5, 1}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    // "I need to go.": the dative pronoun takes its nominative form and
    // "need" the first person.
    EXPECT_EQ(Synthesize(f, {2}), (std::vector<std::string>{"me#", "need#", "to&go#", ".#"}));
    EXPECT_EQ(f.Pair(1, 1).form, 1);
    EXPECT_EQ(f.Pos(1, 1), '1');
    EXPECT_EQ(f.Pair(2, 1).paradigm, kVerbs + 1);
    EXPECT_EQ(f.Pair(2, 1).form, 1);
}

} // namespace modal_tense_test
} // namespace

namespace {

namespace modal_tense_test {

// The negated «есть» («нет»: the genitive at code position 6, 0xE9 at 7, the negation mark at
// 13) after a noun that the driver took as its genitive subject (case '1' and the chosen mark).
struct NegatedBeCase {
    const char *name;
    bool comma;     // a comma between the noun and «нет» («Нет, нет …»)
    bool wordAfter; // a word after «нет» in its clause («… нет дома.»)
    std::vector<std::string> texts;
    bool be; // the verb's word became a form of "be"
};

class GenitiveBeforeNegatedBe : public ::testing::TestWithParam<NegatedBeCase> {};

TEST_P(GenitiveBeforeNegatedBe, TakesTheEnglishOfTheNegatedBe) {
    const NegatedBeCase &tc = GetParam();
    F f;
    f.Add(F::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}, {11, 'e'}}), "book#", {{kNouns + 1, 1}});
    if (tc.comma)
        f.Add(F::EntryCode({{0, ','}}), ",#");
    std::string code = F::EntryCode({{0, 'v'}, {1, '3'}, {2, 'r'}, {3, 'e'}, {6, '2'}});
    code[7] = platform::oem866("й")[0];
    code[13] = platform::oem866("я")[0];
    const int verb = f.Add(code, "no#", {{32000, 0}});
    if (tc.wordAfter)
        f.Add(F::EntryCode({{0, 'd'}}), "at&home#", {{32000, 0}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.call.candidate1 = 1;
    f.call.candidate1End = static_cast<std::int16_t>(verb - 1);
    f.call.mark1 = platform::oem866("п")[0];
    f.Choose();
    EXPECT_EQ(f.Texts(), tc.texts);
    bool be = false;
    for (int item = 1; item <= f.context().itemCount; ++item)
        for (int j = 1; j <= 2; ++j)
            be = be || f.Pair(item, j).paradigm == kBe;
    EXPECT_EQ(be, tc.be);
}

// «Меня нет дома.» "I am not at home.": a pronoun takes its nominative form (form 1) as the
// subject of "be" with "not"; alone with the verb («Меня нет.») it stays as it is.
TEST(GenitivePronounBeforeNegatedBe, IsTheSubjectOnlyBeforeAWordOfItsClause) {
    for (const bool wordAfter : {true, false}) {
        F f;
        f.Add(F::EntryCode({{0, 'm'}, {1, '1'}, {2, '1'}, {3, 'e'}}), "me#", {{kNouns + 10, 3}});
        std::string code = F::EntryCode({{0, 'v'}, {1, '3'}, {2, 'r'}, {3, 'e'}, {6, '2'}});
        code[7] = platform::oem866("й")[0];
        code[13] = platform::oem866("я")[0];
        f.Add(code, "no#", {{32000, 0}});
        if (wordAfter)
            f.Add(F::EntryCode({{0, 'd'}}), "at&home#", {{32000, 0}});
        f.Add(F::EntryCode({{0, '.'}}), ".#");
        f.Group(code, 2, 2);
        f.call.candidate1 = 1;
        f.call.candidate1End = 1;
        f.call.mark1 = platform::oem866("п")[0];
        f.Choose();
        EXPECT_EQ(f.Text(1), "me#");
        EXPECT_EQ(f.Pair(1, 1).form, wordAfter ? 1 : 3) << wordAfter;
        EXPECT_EQ(f.Text(2), wordAfter ? "am&not#" : "no#");
    }
}

// «Меня не было дома.» "I was not at home.": before the negated past of «быть» ('b' at code
// position 5, the negation mark at 13) the genitive pronoun the driver took as the subject
// takes its nominative form (form 1) too; a noun keeps its form.
TEST(GenitivePronounBeforeNegatedPast, TakesItsNominativeForm) {
    for (const char cls : {'m', 'n'}) {
        F f;
        f.Add(F::EntryCode({{0, cls}, {1, '1'}, {2, '1'}, {3, 'e'}}), "me#", {{kNouns + 10, 3}});
        std::string code = F::EntryCode({{0, 'v'}, {1, '3'}, {2, 'p'}, {3, 'n'}, {5, 'b'}});
        code[13] = platform::oem866("я")[0];
        f.Add(code, "was&not#", {{kBe, 4}});
        f.Add(F::EntryCode({{0, 'd'}}), "at&home#", {{32000, 0}});
        f.Add(F::EntryCode({{0, '.'}}), ".#");
        f.Group(code, 2, 2);
        f.call.candidate1 = 1;
        f.call.candidate1End = 1;
        f.call.mark1 = platform::oem866("п")[0];
        f.Choose();
        EXPECT_EQ(f.Pair(1, 1).form, cls == 'm' ? 1 : 3) << cls;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ModalTense, GenitiveBeforeNegatedBe,
    ::testing::Values(
        // «Книги нет.» "There is no book.": the noun goes behind the verb, which the rules
        // of the negated «есть» make "there is no".
        NegatedBeCase{"Alone", false, false, {"there&#", "no book#", ".#"}, true},
        // «Брата нет дома.» "The brother is not at home.": the subject of "be" with "not".
        NegatedBeCase{"BeforeAPlace", false, true, {"the book#", "&not#", "at&home#", ".#"}, true},
        // «Нет, нет …»: the answer before a comma is no subject; the verb keeps its text.
        NegatedBeCase{"AfterAComma", true, false, {"the book#", ",#", "no#", ".#"}, false}),
    [](const ::testing::TestParamInfo<NegatedBeCase> &param) { return param.param.name; });

} // namespace modal_tense_test
} // namespace
