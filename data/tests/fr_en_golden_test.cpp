// French sentences through the translator core, the real French-English engine and the sample
// data, compared line by line with the English text checked in beside them. Setting
// TRALVEX_GOLDEN_OUT to a file name writes the translation there.
#include "direction_device.h"

#include <gtest/gtest.h>

#include <string>

namespace enru {
namespace {

class FrEnTranslation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(device.Direction(), nullptr) << device.Problem(); }

    DirectionDevice device{FrEnSetup()};
};

TEST_F(FrEnTranslation, SentencesGiveTheCheckedEnglishText) {
    ExpectGoldenText(*device.Direction(), std::string(FR_EN_GOLDEN_DIR) + "/sentences-fr.txt",
                     std::string(FR_EN_GOLDEN_DIR) + "/expected-en.txt");
}

// The sentences the direction is known by, through the translator as a user types them.
TEST_F(FrEnTranslation, GreetingsAndThanks) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Oui, merci beaucoup.", "Yes, thank you very much."},
        {"Bonjour, Paris !", "Hello, Paris!"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// Elided words, inverted pronouns and compounds, as a user types them.
TEST_F(FrEnTranslation, ElisionsPronounsAndCompounds) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        // The pronoun behind the verb is the subject; the question asks with "do".
        {"Mangent-ils ?", "Do they eat?"},
        {"Aujourd'hui.", "Today."},
        {"L'homme et la femme.", "The man and the woman."},
        {"Ma grand-mère et mon grand-père.", "My grandmother and my grandfather."},
        {"Le week-end est long.", "The weekend is long."},
        // «j'» is "I", and the verb takes the first person.
        {"J'aime Paris.", "I like Paris."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The verb follows its subject and its tense; the future puts its modal in front.
TEST_F(FrEnTranslation, VerbsTakeTheirTenseAndPerson) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Il mange.", "He eats."},
        {"Il mangera une pomme.", "He will eat an apple."},
        {"Je mangerai.", "I shall eat."},
        {"Le garçon mange une pomme.", "The boy eats an apple."},
        {"Elle mangerait une pomme.", "She would eat an apple."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The French negation «ne ... pas» comes back as "not" with do-support, and the agent of a
// passive verb takes "by".
TEST_F(FrEnTranslation, NegationsAndPassives) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Il ne mange pas la pomme.", "He does not eat the apple."},
        {"Il n'a pas mangé.", "He did not eat."},
        {"La pomme est mangée par le chat.", "The apple is eaten by the cat."},
        // Without «pas» the negation keeps its words.
        {"Aucun chat ne mange.", "No cat eats."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A quantity noun as subject ("minority") makes the English verb plural even where the French
// verb agrees in the singular; a noun that counts nothing keeps the singular.
TEST_F(FrEnTranslation, QuantityNounSubjectsTakeAPluralVerb) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Une minorité d'enfants dort.", "A minority of children sleep."},
        {"Une minorité de gens aime la mer.", "A minority of people like the sea."},
        {"La femme aime la mer.", "The woman likes the sea."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «falloir» with a noun: the noun becomes the English subject of "be needed", in its number.
TEST_F(FrEnTranslation, FalloirWithANounIsNeeded) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Il faut une pomme.", "An apple is needed."},
        {"Il faut deux pommes.", "Two apples are needed."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A pronoun of either case between a verb and the infinitive the verb governs is the
// infinitive's object: the infinitive takes its "to" and the pronoun goes behind it. «tous»
// before a noun stays the determiner, and a pronoun after a verb without an infinitive stays.
TEST_F(FrEnTranslation, APronounBeforeAnInfinitiveIsItsObject) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Ils veulent tout manger.", "They want to eat everything."},
        {"Elle veut tout savoir.", "She wants to know everything."},
        {"Nous voulons tout acheter.", "We want to buy everything."},
        {"Ils mangent tous les jours.", "They eat every day."},
        {"Il mange tout.", "He eats everything."},
        {"Tu veux manger.", "You want to eat."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A question adverb before an inverted subject, a pronoun or a noun after its verb: the English
// asks with "do" in front of the subject, as it does without the adverb.
TEST_F(FrEnTranslation, AQuestionAdverbBeforeAnInvertedSubjectAsksWithDo) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Où habitez-vous ?", "Where do you live?"},
        {"Pourquoi manges-tu ?", "Why do you eat?"},
        {"Où vas-tu ?", "Where do you go?"},
        {"Quand partez-vous ?", "When do you leave?"},
        {"Mangent-ils ?", "Do they eat?"},
        {"Où est la gare ?", "Where is the station?"},
        // A noun subject after its verb is asked as the inverted pronoun is.
        {"Où travaille ton père ?", "Where does your father work?"},
        {"Combien coûte ce pain ?", "How much does this bread cost?"},
        {"Quand part le train ?", "When does the train leave?"},
        {"Mon père travaille.", "My father works."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A person noun alone behind «être» names what the subject is and takes "a"; a plural, a
// noun with its own article and an adjective keep what they have.
TEST_F(FrEnTranslation, APersonNounAloneAfterBeTakesA) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Mon frère est médecin.", "My brother is a doctor."},
        {"Je suis étudiant.", "I am a student."},
        {"Il est médecin à Paris.", "He is a doctor in Paris."},
        {"Ils sont médecins.", "They are doctors."},
        {"Le médecin est grand.", "The doctor is big."},
        {"Je vois un médecin.", "I see a doctor."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A noun of a substance takes "some" for the partitive and no "a" under a negated «de»; a
// noun that counts takes "a" there, and the plural nothing.
TEST_F(FrEnTranslation, ThePartitiveAndANegatedDeByTheNoun) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Je mange du pain.", "I eat some bread."},
        {"Il boit de la bière.", "He drinks some beer."},
        {"Nous buvons de l'eau.", "We drink some water."},
        {"Est-ce que tu veux du café ?", "Do you want some coffee?"},
        {"Elle ne boit pas de café.", "She does not drink coffee."},
        {"Il ne mange pas de viande.", "He does not eat meat."},
        {"Il ne mange pas de pommes.", "He does not eat apples."},
        {"Je n'ai pas de voiture.", "I have no car."},
        {"Il n'a pas d'argent.", "He has no money."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A question asked by its mark alone, with a pronoun subject before the verb, asks as the
// inverted question does, in whichever sentence of the text it stands; a statement keeps its
// order.
TEST_F(FrEnTranslation, AQuestionByItsMarkAloneAsksWithDo) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Tu manges ?", "Do you eat?"},
        {"Il mange ?", "Does he eat?"},
        {"Vous parlez français ?", "Do you speak French?"},
        {"Tu as fini tes devoirs ?", "Did you finish your homework?"},
        {"Elle est grande ?", "Is she big?"},
        {"Tu manges.", "You eat."},
        {"Mangent-ils ?", "Do they eat?"},
        // The question is the second sentence of the text.
        {"Bonjour. Tu manges ?", "Hello. Do you eat?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «dont» before the group it relates to: "whose" before the definite article, "one of whose"
// and the plural before the singular indefinite article.
TEST_F(FrEnTranslation, DontBeforeItsGroupIsWhoseOrOneOfWhose) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Le garçon dont le père travaille est grand.", "The boy whose father works is big."},
        {"Le garçon dont un ami travaille est grand.",
         "The boy one of whose friends works is big."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «ne» with a negative word after the verb: the word carries the negation and the verb stays
// positive; «ne ... pas», with or without object pronouns before the verb, negates the verb.
TEST_F(FrEnTranslation, ANegativeWordCarriesTheNegationOfNe) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Je ne fume jamais.", "I never smoke."},
        {"Je ne la vois jamais.", "I never see her."},
        {"Je ne mange jamais de viande.", "I never eat meat."},
        {"Je ne vois rien.", "I see nothing."},
        {"Elle ne mange rien.", "She eats nothing."},
        {"Rien.", "Nothing."},
        {"Toujours ici, jamais là.", "Always here, never there."},
        {"Il ne mange pas.", "He does not eat."},
        {"Je ne la vois pas.", "I do not see her."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// After a modal the infinitive behind a moved pronoun takes no "to", whether its English is a
// fixed text ("do") or an inflected stem ("eat"); a verb of the to-construction keeps its "to".
TEST_F(FrEnTranslation, AModalsInfinitiveBehindAMovedPronounTakesNoTo) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Il peut tout faire.", "He can do everything."},
        {"Nous pouvons tout manger.", "We can eat everything."},
        {"Il doit tout faire.", "He must do everything."},
        {"Il veut tout faire.", "He wants to do everything."},
        {"Ils veulent tout manger.", "They want to eat everything."},
        {"Nous pouvons partir.", "We can leave."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A negated question puts the auxiliary or "do" in front of the subject and leaves "not" behind
// it, asked by inversion or by its mark alone.
TEST_F(FrEnTranslation, ANegatedQuestionLeavesNotBehindTheSubject) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Ils ne mangent pas ?", "Do they not eat?"},
        {"Ne mangent-ils pas ?", "Do they not eat?"},
        {"Vous ne parlez pas français ?", "Do you not speak French?"},
        {"N'a-t-il pas mangé ?", "Did he not eat?"},
        {"N'est-il pas grand ?", "Is he not big?"},
        {"Pourquoi ne manges-tu pas ?", "Why do you not eat?"},
        {"Il ne mange pas.", "He does not eat."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «est-ce que» before a noun subject asks the question with "do" as the inverted subject does;
// before a pronoun it is one item with the pronoun, and «est-ce» alone is "is it".
TEST_F(FrEnTranslation, EstCeQueBeforeANounSubjectAsksWithDo) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Est-ce que le train est parti ?", "Did the train leave?"},
        {"Est-ce que ton père travaille ?", "Does your father work?"},
        {"Est-ce que les enfants mangent ?", "Do the children eat?"},
        {"Est-ce que la maison est grande ?", "Is the house big?"},
        {"Est-ce qu'il mange ?", "Does he eat?"},
        {"Est-ce grand ?", "Is it big?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A question word that opens a question before a pronoun subject asks with "do" as an inverted
// subject does; a sentence that is no question keeps its order.
TEST_F(FrEnTranslation, AQuestionWordBeforeAPronounSubjectAsksWithDo) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Pourquoi tu ne manges pas ?", "Why do you not eat?"},
        {"Où tu habites ?", "Where do you live?"},
        {"Quand tu pars ?", "When do you leave?"},
        {"Pourquoi il chante ?", "Why does he sing?"},
        {"Quand il pleut, je dors.", "When it rains, I sleep."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// An English modal goes in front of the subject itself and takes no "do"; «devoir» takes the
// bare infinitive in every person, as «pouvoir» does.
TEST_F(FrEnTranslation, AModalAsksWithoutDo) {
    struct Case {
        const char *text;
        const char *want;
    };
    const Case cases[] = {
        {"Pouvez-vous m'aider ?", "Can you help me?"},
        {"Pouvez-vous partir ?", "Can you leave?"},
        {"Peux-tu ?", "Can you?"},
        {"Ne peux-tu pas venir ?", "Can you not come?"},
        {"Dois-tu partir ?", "Must you leave?"},
        {"Nous devons partir.", "We must leave."},
        {"Je dois partir.", "I must leave."},
        {"Veux-tu manger ?", "Do you want to eat?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

} // namespace
} // namespace enru
