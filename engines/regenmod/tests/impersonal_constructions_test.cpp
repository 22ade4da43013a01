// Impersonal groups get an English subject and verb: experiencers with modal
// infinitives, datives without one, possession, "there" and "it" groups.
#include "impersonal_constructions.h"

#include "modal_tense_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace impersonal_constructions_test {

using namespace regenmod;
using regenmod::testing::kBe;
using regenmod::testing::kDo;
using regenmod::testing::kHave;
using regenmod::testing::kModal;
using regenmod::testing::kNouns;
using regenmod::testing::kVerbs;
using F = regenmod::testing::SentenceFixture;

// The byte that stands in position 0 of each code Predicative builds. A table further down also
// uses it as a modal letter and as a verb class letter, so its effect depends on the position it
// is put in.
constexpr char kEd = '\xED';
// In position 13 this byte asks for the negated wording. Other tests put the same byte in position
// 5 of a verb code, as the modal letter, and in position 16, as the mood.
constexpr char kYa = '\xEF';

// Builds a code from pairs of position and letter, leaving the positions not named to EntryCode.
// The government letter defaults to '3', the required case; tests for a plain dative, possession,
// "there" and "it" pass '0' instead.
std::string Predicative(char modal, char tense, char negation, char government = '3') {
    return F::EntryCode(
        {{0, kEd}, {1, '3'}, {2, tense}, {5, modal}, {6, government}, {13, negation}});
}

// "Мне <predicative> идти." with the pronoun in the dative.
struct ModalSentence {
    // Entries are counted from 1 in the order they are added, so the three indices below stay
    // usable after Choose has rewritten the texts.
    F f;
    int pronoun = 0;
    int verb = 0;
    int infinitive = 0;

    // Adds the entries in sentence order and marks the group, but does not run the choice. A test
    // calls Choose itself, which leaves it room to change an item first, as the long infinitive
    // test at the end does.
    ModalSentence(char modal, char tense, char negation, const std::string &pronounText = "me#",
                  char government = '3') {
        // Position 1 starts as '3'; tests look for '1' there once the pronoun has become the
        // subject.
        pronoun = f.Add(F::EntryCode({{0, 'm'}, {1, '3'}, {2, '1'}, {3, 'e'}}), pronounText,
                        {{kNouns + 10, 3}});
        // The entry and the group must carry the same code, so it is built once and passed to
        // both.
        const std::string code = Predicative(modal, tense, negation, government);
        verb = f.Add(code, "possible#", {{32000, 0}});
        // Each word of a text has its own pair: '&' separates words and '#' closes the group. Here
        // "to" takes pair 1 with the fixed paradigm 32000, and "go" takes pair 2.
        infinitive = f.Add(F::EntryCode({{0, 'i'}}), "to&go#", {{32000, 0}, {kVerbs + 5, 1}});
        f.Add(F::EntryCode({{0, '.'}}), ".#");
        // The group runs from the predicative to the infinitive. Tests without an infinitive pass
        // the verb's index for both ends.
        f.Group(code, verb, infinitive);
    }
};

TEST(ExperiencerWithInfinitive, CanOrCouldByTenseAndNegation) {
    struct Case {
        char tense, negation;
        const char *modal;
    };
    // The future 'f' reads like the present, and 'p' and 'b' both give "could". "cannot" and
    // "could not" contain no '&', so each is a single word described by pair 1 alone.
    const Case cases[] = {{'r', '0', "can#"}, {'p', '0', "could#"},  {'b', '0', "could#"},
                          {'f', '0', "can#"}, {'r', kYa, "cannot#"}, {'p', kYa, "could not#"}};
    for (const Case &c : cases) {
        ModalSentence s('n', c.tense, c.negation);
        s.f.Choose();
        // Text and Pair take an item number, while Pos, FirstText and LastText take an entry
        // index. LastItemOf converts from entry to item; mixing the two would read another word's
        // data.
        const int verbItem = LastItemOf(s.f.context(), s.verb);
        EXPECT_EQ(s.f.Text(verbItem), c.modal) << c.tense << c.negation;
        EXPECT_EQ(s.f.Pair(verbItem, 1).paradigm, kModal);
        EXPECT_EQ(s.f.Pair(verbItem, 1).form, 1);
        // The infinitive lost its "to" and is the bare verb after an empty
        // be word.
        const int infinitiveItem = LastItemOf(s.f.context(), s.infinitive);
        // A leading '&' means that the first word is empty. Pair 1 belongs to that empty word,
        // which is why the verb's paradigm is looked up in pair 2.
        EXPECT_EQ(s.f.Text(infinitiveItem), "&go#") << c.modal;
        EXPECT_EQ(s.f.Pair(infinitiveItem, 2).paradigm, kVerbs + 5);
        // The dative pronoun is the nominative subject.
        EXPECT_EQ(s.f.Pos(s.pronoun, 1), '1');
    }
}

// The negation moves from the verb to the pronoun: "any" turns into "no", and the verb reads
// "can#" although the code asks for negation. With "me#" the same letters give "cannot#", which
// after "no" would negate twice.
TEST(ExperiencerWithInfinitive, NegatedAnyBecomesNoWithAPlainCan) {
    ModalSentence s('n', 'r', kYa, "any#");
    s.f.Choose();
    EXPECT_EQ(s.f.FirstText(s.pronoun), "no#");
    // The pronoun is item 1. Its pair began as kNouns + 10 with form 3 and is now the paradigm of
    // a fixed word, since "no" replaced the inflected pronoun.
    EXPECT_EQ(s.f.Pair(1, 1).paradigm, 32000);
    // The same mark is expected on nouns in the quantity tests below, where a quantity word takes
    // the article's place.
    EXPECT_EQ(s.f.Pos(s.pronoun, 10), 't');
    EXPECT_EQ(s.f.LastText(s.verb), "can#");
}

TEST(ExperiencerWithInfinitive, ShouldForTheObligationLetters) {
    // Three letters with two negations each make six sentences. The letters are interchangeable
    // here, and the infinitive loses its "to" just as it does after "can".
    for (const char modal : {'u', '\xEC', 'h'}) {
        for (const char negation : {'0', kYa}) {
            ModalSentence s(modal, 'r', negation);
            s.f.Choose();
            EXPECT_EQ(s.f.LastText(s.verb), negation == kYa ? "should not#" : "should#") << modal;
            EXPECT_EQ(s.f.LastText(s.infinitive), "&go#");
        }
    }
}

TEST(ExperiencerWithInfinitive, NeedIsAVerbWithTenseAuxiliaries) {
    struct Case {
        char tense, negation;
        const char *verb;
        int paradigm;
    };
    // Pair 1 describes the first word, so the expected paradigm changes with the wording: the verb
    // itself in the plain present, the fixed "will" in the future, and the stem "d" with kDo when
    // negated. The stem carries no ending; paradigm and form supply it.
    const Case cases[] = {{'r', '0', "need#", kVerbs + 1},
                          {'f', '0', "will&need#", 32000},
                          {'r', kYa, "d&not need#", kDo}};
    for (const Case &c : cases) {
        ModalSentence s('f', c.tense, c.negation);
        s.f.Choose();
        EXPECT_EQ(s.f.LastText(s.verb), c.verb) << c.tense << c.negation;
        EXPECT_EQ(s.f.Pair(LastItemOf(s.f.context(), s.verb), 1).paradigm, c.paradigm);
        // The infinitive keeps its "to", now as "to " with the be paradigm.
        const int infinitiveItem = LastItemOf(s.f.context(), s.infinitive);
        // The space sits inside the first word, before the '&', so the text still has two words
        // and the verb keeps pair 2.
        EXPECT_EQ(s.f.Text(infinitiveItem), "to &go#");
        EXPECT_EQ(s.f.Pair(infinitiveItem, 1).paradigm, kBe);
        // The infinitive was added with form 1, so the choice changes the form of the verb as well
        // as the prefix.
        EXPECT_EQ(s.f.Pair(infinitiveItem, 2).form, 4);
    }
}

// The other modal letters of an experiencer with an infinitive, with the
// verb class letter and the mood where they decide.
TEST(ExperiencerWithInfinitive, VerbByModalAndVerbClassLetter) {
    struct Case {
        char modal, verbClass, mood;
        const char *verb;
        int paradigm, form;
        const char *infinitive;
    };
    // For 'k' the modal letter does not decide alone: class 'z' gives "manag", class kEd gives
    // "us", and class '0' gives "need" unless the mood is kYa, which leaves "possible" as it was.
    // 'd' and 0xAC read "could not" without a negation letter in the code. '$' leaves the
    // predicative unchanged, yet the infinitive still gets "to ".
    const Case cases[] = {
        {'z', '0', '0', "manag#", kVerbs + 2, 1, "to &go#"},
        {kEd, '0', '0', "us#", kVerbs + 1, 4, "to &go#"},
        {'k', 'z', '0', "manag#", kVerbs + 2, 1, "to &go#"},
        {'k', kEd, '0', "us#", kVerbs + 1, 4, "to &go#"},
        {'d', '0', '0', "could not#", kModal, 1, "&go#"},
        {'\xAC', '0', '0', "could not#", kModal, 1, "&go#"},
        {'k', '0', '0', "need#", kVerbs + 1, 1, "to &go#"},
        {'k', '0', kYa, "possible#", 32000, 0, "to &go#"},
        {'$', '0', '0', "possible#", 32000, 0, "to &go#"},
    };
    for (const Case &c : cases) {
        F f;
        f.Add(F::EntryCode({{0, 'm'}, {1, '3'}, {2, '1'}, {3, 'e'}}), "me#", {{kNouns + 10, 3}});
        // The code is spelled out because Predicative has no parameters for the verb class in
        // position 7 and the mood in position 16.
        const std::string code = F::EntryCode(
            {{0, kEd}, {1, '3'}, {2, 'r'}, {5, c.modal}, {6, '3'}, {7, c.verbClass}, {16, c.mood}});
        const int verb = f.Add(code, "possible#", {{32000, 0}});
        const int infinitive =
            f.Add(F::EntryCode({{0, 'i'}}), "to&go#", {{32000, 0}, {kVerbs + 5, 1}});
        f.Add(F::EntryCode({{0, '.'}}), ".#");
        f.Group(code, verb, infinitive);
        f.Choose();
        const int item = LastItemOf(f.context(), verb);
        EXPECT_EQ(f.Text(item), c.verb) << c.modal << c.verbClass << c.mood;
        EXPECT_EQ(f.Pair(item, 1).paradigm, c.paradigm) << c.modal << c.verbClass << c.mood;
        EXPECT_EQ(f.Pair(item, 1).form, c.form) << c.modal << c.verbClass << c.mood;
        EXPECT_EQ(f.LastText(infinitive), c.infinitive) << c.modal << c.verbClass << c.mood;
    }
}

// 0xA3 makes the infinitive a "for" gerund and leaves it out of the group.
TEST(ExperiencerWithInfinitive, ForWithTheIngForm) {
    ModalSentence s('\xA3', 'r', '0');
    s.f.Choose();
    const int item = LastItemOf(s.f.context(), s.infinitive);
    EXPECT_EQ(s.f.Text(item), "for&go#");
    EXPECT_EQ(s.f.Pair(item, 1).paradigm, 32000);
    // The verb moves from form 1 to form 5, the -ing form, while "for" in front of it is a fixed
    // word.
    EXPECT_EQ(s.f.Pair(item, 2).form, 5);
    EXPECT_EQ(s.f.LastText(s.verb), "possible#");
}

// Without a required case the experiencer is taken as a plain dative.
TEST(DativeExperiencer, ModalTextsBeforeAPlainInfinitive) {
    struct Case {
        char modal, negation;
        const char *verb;
        const char *infinitive;
    };
    // 'h' gives "should" when the case is required but "had" here, so the government letter
    // matters as much as the modal. "had" and "would like" leave the infinitive untouched.
    // "should" and "cannot" drop "to" altogether, giving "go#" rather than the "&go#" of the
    // required case.
    const Case cases[] = {
        {'h', '0', "had#", "to&go#"},        {'h', kYa, "had not#", "to&go#"},
        {'w', '0', "would like#", "to&go#"}, {'w', kYa, "would not like#", "to&go#"},
        {'u', '0', "should#", "go#"},        {'n', kYa, "cannot#", "go#"}};
    for (const Case &c : cases) {
        // The last argument replaces the default '3', which switches the sentence from a required
        // case to a plain dative.
        ModalSentence s(c.modal, 'r', c.negation, "me#", '0');
        s.f.Choose();
        EXPECT_EQ(s.f.LastText(s.verb), c.verb) << c.modal << c.negation;
        EXPECT_EQ(s.f.Pair(LastItemOf(s.f.context(), s.verb), 1).paradigm, kModal);
        EXPECT_EQ(s.f.LastText(s.infinitive), c.infinitive) << c.modal;
        EXPECT_EQ(s.f.Pos(s.pronoun, 1), '1') << "the dative is the subject";
    }
}

// "У меня есть книга." and its kin: the owner after a 'y' preposition is
// the subject of "ha" with the quantity word of the modal letter.
TEST(Possession, OwnerBecomesTheSubjectOfHave) {
    struct Case {
        char modal;
        const char *verb;
    };
    // The stem "ha" comes first and the quantity word follows as a word of its own. "not enough"
    // and "a lot of" contain spaces, not '&', so each still counts as one word with one pair.
    const Case cases[] = {{'m', "ha&some#"},          {'b', "ha&enough#"},
                          {'\xAB', "ha&not enough#"}, {'\xAE', "ha&a lot of#"},
                          {'\xA1', "ha&more#"},       {'d', "ha#"}};
    for (const Case &c : cases) {
        F f;
        // The owner's letter in position 1 is '2', the same as the preposition's in position 6.
        // After the choice the owner must carry '1' instead.
        const int preposition = f.Add(F::EntryCode({{0, 'p'}, {3, 'y'}, {6, '2'}}), "at#");
        const int owner = f.Add(F::EntryCode({{0, 'm'}, {1, '2'}, {2, '1'}, {3, 'e'}}), "me#",
                                {{kNouns + 10, 2}});
        const std::string code = Predicative(c.modal, 'r', '0', '0');
        // The 'd' row needs a two-word text, because "be" is what "ha" replaces and "present" is
        // what must survive. In the other rows "much" is replaced as a whole by the quantity word.
        const int verb =
            f.Add(code, c.modal == 'd' ? "be&present#" : "much#", {{kBe, 2}, {32000, 0}});
        const int book = f.Add(F::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}, {10, 'a'}}), "book#");
        f.Add(F::EntryCode({{0, '.'}}), ".#");
        f.Group(code, verb, verb);
        f.Choose();
        const int verbItem = LastItemOf(f.context(), verb);
        if (c.modal == 'd') {
            // The saved word after the reduced verb follows "ha".
            EXPECT_EQ(f.Text(verbItem), "ha&present#");
        } else {
            EXPECT_EQ(f.Text(verbItem), c.verb) << c.modal;
        }
        EXPECT_EQ(f.Pair(verbItem, 1).paradigm, kHave);
        // The preposition is emptied, not removed: its text is an empty word and its code letters
        // change. The entry numbers after it therefore stay valid for the owner, the verb and the
        // book.
        EXPECT_EQ(f.LastText(preposition), "#");
        EXPECT_EQ(f.Pos(preposition, 0), 'd');
        EXPECT_EQ(f.Pos(preposition, 1), '\xE3');
        EXPECT_EQ(f.Pos(owner, 1), '1');
        EXPECT_EQ(f.Pos(verb, 9), '0');
        // With 'd' no quantity word is added, so nothing is expected of the book's article mark in
        // that row.
        if (c.modal != 'd') {
            EXPECT_EQ(f.Pos(book, 10), 't') << "a quantity word takes the article's place";
        }
    }
}

// A predicative 'd' with nothing before it: "there" and a be form, the
// predicative's word kept after it.
TEST(ThereIs, ExistenceWithNothingBeforeTheVerb) {
    struct Case {
        char tense;
        const char *text;
        const char *result;
        int form;
    };
    // "there" becomes a new first word and "be" turns into an empty word, leaving two '&' in a
    // row. In the future "will" stays between them: "will&be&necessary#" becomes
    // "there&will&&necessary#".
    const Case cases[] = {{'r', "be&necessary#", "there&&necessary#", 2},
                          {'f', "will&be&necessary#", "there&will&&necessary#", 1}};
    for (const Case &c : cases) {
        F f;
        const std::string code = Predicative('d', c.tense, '0', '0');
        const int verb = f.Add(code, c.text, {{32000, 0}, {kBe, 1}, {32000, 0}});
        f.Add(F::EntryCode({{0, '.'}}), ".#");
        f.Group(code, verb, verb);
        f.Choose();
        const int item = LastItemOf(f.context(), verb);
        EXPECT_EQ(f.Text(item), c.result) << c.tense;
    }
}

TEST(ImpersonalIt, AnyOtherGroupWithoutSubjectGetsIt) {
    F f;
    // No other test here uses 'e' as a modal letter, and the sentence has neither an owner nor a
    // dative, so the group falls through to "it".
    const std::string code = Predicative('e', 'r', '0', '0');
    const int verb = f.Add(code, "cold#", {{32000, 0}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.Choose();
    EXPECT_EQ(f.LastText(verb), "it&cold#");
}

TEST(Suffice, ASingularNounAfterTheGroupIsTheSubject) {
    F f;
    const std::string code = Predicative('\xE7', 'r', '0', '0');
    const int verb = f.Add(code, "enough#", {{32000, 0}});
    // The noun follows the group and starts with '2' in position 1. It must end with '1', the
    // letter the subject has in the other tests.
    const int noun = f.Add(F::EntryCode({{0, 'n'}, {1, '2'}, {3, 'e'}, {11, 'e'}}), "time#");
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.Choose();
    const int item = LastItemOf(f.context(), verb);
    // 0xE7 is "not enough": the group is negated.
    EXPECT_EQ(f.Text(item), "d&not suffice#");
    // "not suffice" is one word because it holds a space and no '&'. The verb's paradigm therefore
    // sits in pair 2, after the auxiliary stem "d".
    EXPECT_EQ(f.Pair(item, 2).paradigm, kVerbs + 1);
    EXPECT_EQ(f.Pos(noun, 1), '1');
}

// A verb with the impersonal modal letter and a dative before it.
TEST(DativeExperiencer, ImpersonalVerbWithAnInfinitiveBecomesPersonal) {
    struct Case {
        char verbClass;
        const char *verb;
        int paradigm;
    };
    // The class letter in position 7 picks the new verb, and the original kVerbs + 40 is given up
    // for that verb's paradigm. Class 'z' leads to "manag" here as it does for a predicative with
    // modal 'k'.
    const Case cases[] = {
        {'z', "manag#", kVerbs + 2}, {'s', "lik#", kVerbs + 2}, {'f', "need#", kVerbs + 1}};
    for (const Case &c : cases) {
        F f;
        const int pronoun = f.Add(F::EntryCode({{0, 'm'}, {1, '3'}, {2, '1'}, {3, 'e'}}), "me#",
                                  {{kNouns + 10, 3}});
        // The code starts with 'v', a verb, and kYa stands in position 5. There it is the modal
        // letter, not the negation, so the results stay positive.
        const std::string code =
            F::EntryCode({{0, 'v'}, {1, '3'}, {2, 'p'}, {5, kYa}, {7, c.verbClass}});
        const int verb = f.Add(code, "succeeded#", {{kVerbs + 40, 3}});
        const int infinitive =
            f.Add(F::EntryCode({{0, 'i'}}), "to&go#", {{32000, 0}, {kVerbs + 5, 1}});
        f.Add(F::EntryCode({{0, '.'}}), ".#");
        f.Group(code, verb, infinitive);
        f.Choose();
        const int item = LastItemOf(f.context(), verb);
        EXPECT_EQ(f.Text(item), c.verb) << c.verbClass;
        EXPECT_EQ(f.Pair(item, 1).paradigm, c.paradigm);
        EXPECT_EQ(f.Pair(item, 1).form, 3) << "past";
        EXPECT_EQ(f.Pos(pronoun, 1), '1');
        // The infinitive keeps its original "to&", unlike after a predicative, where the prefix is
        // rewritten as "to &".
        EXPECT_EQ(f.LastText(infinitive), "to&go#");
    }
}

// Without an infinitive the group says "it", and the dative goes behind
// the verb.
TEST(DativeExperiencer, WithoutAnInfinitiveTheDativeFollowsIt) {
    F f;
    f.Add(F::EntryCode({{0, 'm'}, {1, '3'}, {2, '1'}, {3, 'e'}}), "me#", {{kNouns + 10, 3}});
    const std::string code = F::EntryCode({{0, 'v'}, {1, '3'}, {2, 'r'}, {5, kYa}, {7, 'k'}});
    f.Add(code, "seems#", {{32000, 0}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    // The verb was the second entry added, so the group begins and ends at 2.
    f.Group(code, 2, 2);
    f.Choose();
    const std::vector<std::string> texts = f.Texts();
    // The count must hold before the texts are indexed. Three texts also show that the pronoun was
    // moved and not copied: "me", "seems", "." comes out as "it seems", "to me", ".".
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "it&seems#");
    EXPECT_EQ(texts[2], ".#");
    EXPECT_EQ(texts[1], "to me#") << "it seems to me";
}

// "Здесь много людей." A quantity predicative before a noun: "there" and be.
TEST(Possession, QuantityBeforeANounIsThereWithBe) {
    F f;
    f.Add(F::EntryCode({{0, 'd'}, {1, '0'}}), "here#");
    // The letter 'm' gave "ha&some#" when an owner stood before it. Here an adverb comes first,
    // which is no owner, so the same letter leads to "there".
    const std::string code = Predicative('m', 'r', '0', '0');
    const int verb = f.Add(code, "much#", {{32000, 0}});
    const int noun = f.Add(F::EntryCode({{0, 'n'}, {1, '2'}, {3, 'p'}, {10, 'a'}}), "people#");
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.Choose();
    const int item = LastItemOf(f.context(), verb);
    EXPECT_EQ(f.Text(item), "there&&some#");
    // The empty second word between "there" and "some" is the be form, and its pair supplies the
    // spelling.
    EXPECT_EQ(f.Pair(item, 2).paradigm, kBe);
    EXPECT_EQ(f.Pair(item, 2).form, 3) << "are";
    EXPECT_EQ(f.Pos(noun, 10), 't');
}

TEST(Existence, NegatedAnythingReadsIt) {
    F f;
    const int noun = f.Add(F::EntryCode({{0, 'm'}, {1, '2'}, {3, 'e'}}), "anything#");
    const std::string code = Predicative('\xA7', 'r', kYa, '0');
    const int verb = f.Add(code, "known#", {{32000, 0}});
    f.Add(F::EntryCode({{0, '.'}}), ".#");
    f.Group(code, verb, verb);
    f.Choose();
    // The noun itself turns into "it" and so fills the subject's place; a second "it" on the verb
    // would double the subject.
    EXPECT_EQ(f.LastText(noun), "it#");
    EXPECT_EQ(f.LastText(verb), "known#") << "no \"it\" in front of the verb";
}

TEST(ImpersonalIt, ItIsPutInFrontOfTheFirstVerbOnly) {
    F f;
    const int verb = f.Add(F::EntryCode({{0, 'v'}}), "rains#", {{kVerbs + 5, 2}});
    char mode = ' ';
    // The four variables start with values other than the expected ones, so the checks below prove
    // that the call writes them: mode becomes 'w', the subject 4 becomes 0 and both marks become
    // blank.
    std::int16_t subject = 4;
    char mark1 = '\xAF';
    char mark2 = 'o';
    MakeImpersonalIt(f.context(), verb, mode, subject, mark1, mark2);
    EXPECT_EQ(f.LastText(verb), "it&rains#");
    EXPECT_EQ(f.Pair(1, 1).paradigm, 32000);
    // Adding "it" as the first word moves the verb's own pair from 1 to 2; left in place, it would
    // inflect "it" and not "rains".
    EXPECT_EQ(f.Pair(1, 2).paradigm, kVerbs + 5);
    EXPECT_EQ(mode, 'w');
    EXPECT_EQ(subject, 0);
    EXPECT_EQ(mark1, ' ');
    EXPECT_EQ(mark2, ' ');
}

// «Очень холодно.»: a degree adverb right before the predicative goes behind its "be" ("It is
// very cold."); another adverb stays where it is.
TEST(ImpersonalIt, ADegreeAdverbGoesBehindBe) {
    struct Case {
        const char *adverb;
        const char *adverbAfter;
        const char *predicateAfter;
    };
    // The text starts with an empty be word. "very" is joined to "cold" by a space, so the two
    // share one word and one pair, and the adverb's own entry is emptied. "here" changes neither
    // its entry nor the predicative.
    const Case cases[] = {{"very#", "#", "it&&very cold#"}, {"here#", "here#", "it&&cold#"}};
    for (const Case &c : cases) {
        F f;
        const int adverb = f.Add(F::EntryCode({{0, 'd'}}), c.adverb);
        const int verb = f.Add(F::EntryCode({{0, 'v'}}), "&cold#", {{kVerbs + 70, 2}});
        char mode = ' ';
        std::int16_t subject = 0;
        char mark1 = ' ';
        char mark2 = ' ';
        MakeImpersonalIt(f.context(), verb, mode, subject, mark1, mark2);
        EXPECT_EQ(f.LastText(adverb), c.adverbAfter) << c.adverb;
        EXPECT_EQ(f.LastText(verb), c.predicateAfter) << c.adverb;
    }
}

TEST(QuantityWord, ChosenByTheModalLetter) {
    struct Case {
        char modal;
        const char *text;
    };
    // 0xAC adds no word and leaves "ha#" as it was, yet the noun after it still gets the 't' mark
    // like the others.
    const Case cases[] = {{'m', "ha&some#"},    {'\xAD', "ha&some#"}, {'\xE7', "ha&not enough#"},
                          {'\xE8', "ha&less#"}, {'\xAC', "ha#"},      {'z', "ha&enough#"}};
    for (const Case &c : cases) {
        F f;
        const int verb = f.Add(F::EntryCode({{0, 'v'}}), "ha#", {{kHave, 1}});
        const int noun = f.Add(F::EntryCode({{0, 'n'}, {10, 'a'}}), "money#");
        VerbGroupState group;
        // Just position 5 of the group's code is set, so the word can depend on nothing but the
        // modal letter.
        group.code = F::Code31(F::EntryCode({{5, c.modal}}));
        AppendQuantityWord(f.context(), group, verb);
        EXPECT_EQ(f.LastText(verb), c.text) << c.modal;
        EXPECT_EQ(f.Pos(noun, 10), 't');
    }
}

TEST(ToPrefix, ALongTextKeepsItsWordsCutAtTheLimit) {
    F f;
    const std::string words = "to&" + std::string(82, 'x') + "#"; // 86 characters
    const int entry = f.Add(F::EntryCode({{0, 'i'}}), words);
    const int item = LastItemOf(f.context(), entry);
    ASSERT_EQ(f.Text(item).size(), 86u);
    // "for&" is one character longer than "to&", so 4 + 82 + 1 = 87 would pass the limit of 86.
    // The last x is dropped and the closing '#' is kept: 4 + 81 + 1 = 86.
    EXPECT_EQ(ReplaceToPrefix(f.context(), item, "for&"), 1);
    const std::string result = f.Text(item);
    EXPECT_EQ(result.size(), 86u);
    EXPECT_EQ(result.substr(0, 4), "for&");
    EXPECT_EQ(result.substr(4, 80), std::string(80, 'x'));
    EXPECT_EQ(result.back(), '#');

    f.work.SetItem(item, "to&go#");
    EXPECT_EQ(ReplaceToPrefix(f.context(), item, "to &"), 1);
    EXPECT_EQ(f.Text(item), "to &go#");
    // A text that does not begin with "to&" is left alone and 0 is returned.
    f.work.SetItem(item, "go#");
    EXPECT_EQ(ReplaceToPrefix(f.context(), item, "to &"), 0);
    EXPECT_EQ(f.Text(item), "go#");
    // Item numbers 0 and 251 lie just outside the usable range, so both calls return 0.
    EXPECT_EQ(ReplaceToPrefix(f.context(), 0, "to &"), 0);
    EXPECT_EQ(ReplaceToPrefix(f.context(), 251, "to &"), 0);
}

TEST(ToPrefix, ALongInfinitiveAfterNeedKeepsItsWords) {
    ModalSentence s('f', 'r', '0');
    const int item = LastItemOf(s.f.context(), s.infinitive);
    // The item is replaced before Choose runs, so the limit is met inside the full choice. "to &"
    // is 4 characters, which leaves room for 81 of the 82 letters before the '#'.
    s.f.work.SetItem(item, "to&" + std::string(82, 'y') + "#", {{32000, 0}, {kVerbs + 5, 1}});
    s.f.Choose();
    const std::string result = s.f.Text(item);
    EXPECT_EQ(result.size(), 86u);
    EXPECT_EQ(result.substr(0, 4), "to &");
    EXPECT_EQ(result.substr(4, 81), std::string(81, 'y'));
}

} // namespace impersonal_constructions_test
} // namespace
