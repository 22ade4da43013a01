// Everyday English through the translator core, the real engine and the sample data,
// compared line by line with the Russian text checked in beside the sentences. Setting
// TRALVEX_GOLDEN_OUT to a file name writes the translation there, so that a changed output
// can be checked by hand before it replaces the expected text.
#include "direction_device.h"

#include <gtest/gtest.h>

#include <string>

namespace enru {
namespace {

class EnRuTranslation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(device.Direction(), nullptr) << device.Problem(); }
    DirectionDevice device{EnRuSetup()};
};

TEST_F(EnRuTranslation, EverydaySentencesGiveTheCheckedRussianText) {
    ExpectGoldenText(*device.Direction(), std::string(EN_RU_GOLDEN_DIR) + "/sentences-en.txt",
                     std::string(EN_RU_GOLDEN_DIR) + "/expected-ru.txt");
}

// The example a person tries first: a plural subject, an irregular past, a number, an
// adjective and a plural object give the whole Russian sentence, word order and punctuation
// included.
TEST_F(EnRuTranslation, TheChildrenBoughtThreeNewBooks) {
    EXPECT_EQ(Translate(*device.Direction(), "The children bought three new books yesterday."),
              "Дети купили три новых книги вчера.");
}

// The template of the installation names the sample user dictionary: its word is known only
// while the template is selected.
TEST_F(EnRuTranslation, TheGeneralTemplateAddsTheUserDictionary) {
    translator::TranslationDirection &direction = *device.Direction();
    ASSERT_EQ(direction.TemplateCount(), 1);
    const std::string without = Translate(direction, "the translator");
    EXPECT_EQ(without.find("ереводчик"), std::string::npos) << without;
    ASSERT_TRUE(translator::SelectTemplate(direction, 0));
    const std::string with = Translate(direction, "the translator");
    EXPECT_NE(with.find("ереводчик"), std::string::npos) << with;
}

// Marks come back with the spacing the user gave them, and a quotation that opens with a
// sentence keeps its capital when the word that had it is not translated (an article).
TEST_F(EnRuTranslation, MarksKeepTheirSpacingAndQuotationsTheirCapital) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"He said: \"The door is open.\"", "Он сказал: \"Дверь открыта.\""},
        {"\"Open the door,\" she said.", "\"Откройте дверь,\" она сказала."},
        {"Well...", "Хорошо..."},
        {"The cat\tsleeps.", "Кошка\tспит."},
        {"\"The dog sleeps.\" The cat sleeps.", "\"Собака спит.\" Кошка спит."},
        {"I read the book (the new book) yesterday.", "Я читал книгу (новая книга) вчера."},
        {"the cat/dog", "Кошка/собака"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A command before the full stop: a verb alone is the bare infinitive, a verb whose phrase
// carries its words after it the imperative, as before any other word after the verb.
TEST_F(EnRuTranslation, CommandsBeforeAFullStop) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Tell me the time.", "Скажите мне, который час."},
        {"Tell me the time!", "Скажите мне, который час!"},
        {"Open the window.", "Откройте окно."},
        {"Sleep.", "Спать."},
        {"Go to bed.", "Ложитесь спать."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "please" that opens a request takes the comma Russian writes before the verb, whether or not
// the verb has a phrase of "please"; a comma the user gave stays the only one, and "please"
// at the end keeps the comma before it.
TEST_F(EnRuTranslation, PleaseBeforeARequestTakesAComma) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Please answer the letter.", "Пожалуйста, ответьте на письмо."},
        {"Please stand up.", "Пожалуйста, встаньте."},
        {"Please call me.", "Пожалуйста, позвоните мне."},
        {"Please do not steal.", "Пожалуйста, не крадите."},
        {"Please, answer the letter.", "Пожалуйста, ответьте на письмо."},
        {"Answer the letter, please.", "Ответьте на письмо, пожалуйста."},
        {"Please do.", "Пожалуйста."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A pronoun after a verb whose phrase ends in a preposition takes «н», as after a preposition
// of its own: «в него», «на неё», «в них»; a pronoun of the first or second person has none.
TEST_F(EnRuTranslation, APronounAfterAPhraseEndingInAPrepositionTakesN) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"We believed in him.", "Мы верили в него."},
        {"I look at him.", "Я смотрю на него."},
        {"She looked at them.", "Она смотрела на них."},
        {"I believe in you.", "Я верю в вас."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "at" after "be" before a person is «у» with the genitive; before a place it stays «в» or «на»
// with the prepositional, and after another verb it is what that verb governs.
TEST_F(EnRuTranslation, AtAfterBeBeforeAPersonIsU) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"The dog is at the vet.", "Собака у ветеринара."},
        {"She is at the doctor.", "Она у врача."},
        {"He was at the dentist.", "Он был у стоматолога."},
        {"The children are at the camp.", "Дети в лагере."},
        {"She is at the station.", "Она на станции."},
        {"I looked at the teacher.", "Я смотрел на учителя."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A noun owner of "have" is the possession of «у»: the owner in the genitive, «есть» (none before
// a thing counted or described) or the past of «быть» agreeing with the thing owned, which is the
// nominative subject, in a statement and in a question of "do"; under a negation «нет» or «не
// было» and the thing in the genitive.
TEST_F(EnRuTranslation, NounOwnerOfHaveTakesU) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"My brother has a new bicycle.", "У моего брата новый велосипед."},
        // A place holds what it has: «в» and the prepositional.
        {"Our town has a park.", "В нашем городе есть парк."},
        {"Our flat has three rooms.", "В нашей квартире три комнаты."},
        {"The hotel did not have a restaurant.", "В гостинице не было ресторана."},
        {"The teacher has two daughters.", "У учителя две дочери."},
        {"The boy has three red balls.", "У мальчика три красных мяча."},
        {"My father had a red car.", "У моего отца была красная машина."},
        {"My mother had a beautiful dress.", "У моей матери было красивое платье."},
        {"My brother had new glasses.", "У моего брата были новые очки."},
        {"She has four children.", "У неё четыре ребёнка."},
        {"I would have a car.", "У меня была бы машина."},
        {"She would have a dog.", "У неё была бы собака."},
        {"They would have a good teacher.", "У них был бы хороший учитель."},
        {"He had a dog.", "У него была собака."},
        {"Does your brother have a car?", "У вашего брата есть машина?"},
        {"Did your brother have a car?", "У вашего брата была машина?"},
        {"Does she have long hair?", "У неё длинные волосы?"},
        // After a question word, under a negation (the thing in the genitive after «нет», «не
        // было»; "any" has no word there), two things joined by "and", a name.
        {"Why does your brother have a car?", "Почему у вашего брата есть машина?"},
        {"The boy does not have a dog.", "У мальчика нет собаки."},
        {"My sister doesn't have a car.", "У моей сестры нет машины."},
        {"He does not have a car.", "У него нет машины."},
        {"My brother does not have any money.", "У моего брата нет денег."},
        {"She did not have a brother.", "У неё не было брата."},
        {"My friend has a dog and a cat.", "У моего друга есть собака и кошка."},
        {"My friend had a dog and a cat.", "У моего друга были собака и кошка."},
        {"The farmer has three cows and a horse.", "У фермера три коровы и лошадь."},
        {"My sister has two cats and a dog.", "У моей сестры две кошки и собака."},
        {"My uncle had two sons and a daughter.", "У моего дяди было два сына и дочь."},
        {"My grandfather has a small farm in the village.",
         "У моего дедушки маленькая ферма в деревне."},
        {"My sister has a flat in Moscow.", "У моей сестры есть квартира в Москве."},
        {"My father had a car in the garage.", "У моего отца была машина в гараже."},
        {"Anna has a cat.", "У Анны есть кошка."},
        {"I have the key.", "У меня есть ключ."},
        // An illness is had with no «есть»; "cold" after an article before the full stop is
        // the noun.
        {"My son has a cold.", "У моего сына простуда."},
        {"My son had a cold.", "У моего сына была простуда."},
        {"My brother has the flu.", "У моего брата грипп."},
        {"My son does not have a cold.", "У моего сына нет простуды."},
        {"It is a cold day.", "Это холодный день."},
        {"My husband has a cough.", "У моего мужа кашель."},
        // An adverb of time may close the sentence after the thing.
        {"My daughter had a fever yesterday.", "У моей дочери была температура вчера."},
        {"My son had a cold yesterday.", "У моего сына была простуда вчера."},
        {"He had a cold last week.", "У него была простуда на прошлой неделе."},
        // A place of «на» holds what it has behind «на»; "too" goes before the verb.
        {"The kitchen has a table.", "На кухне есть стол."},
        {"Our street has a shop.", "На нашей улице есть магазин."},
        {"The station does not have a cafe.", "На станции нет кафе."},
        {"The boy has a dog too.", "У мальчика тоже есть собака."},
        {"My brother had a car too.", "У моего брата тоже была машина."},
        {"She has a brother too.", "У неё тоже есть брат."},
        // A noun of an adjective and its noun is a thing described.
        {"My husband has a bad cough.", "У моего мужа сильный кашель."},
        {"My brother had a headache yesterday.", "У моего брата была головная боль вчера."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "it was" before a noun agrees with the noun («Это была интересная книга»), before adverbs and
// an adjective that end the sentence it is a neuter state of things («Это было очень хорошо»).
TEST_F(EnRuTranslation, ItWasAgreesWithWhatItNames) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"It was an interesting book.", "Это была интересная книга."},
        {"It was a cold night.", "Это была холодная ночь."},
        {"It was a good day.", "Это был хороший день."},
        {"It was the children.", "Это были дети."},
        {"It was very good.", "Это было очень хорошо."},
        {"It was here.", "Это было здесь."},
        // "that", "this" and "these" before past "be" are «это» too.
        {"That was a long letter.", "Это было длинное письмо."},
        {"This was my sister.", "Это была моя сестра."},
        {"These were my children.", "Это были мои дети."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A phrase that begins with "I" keeps its small letter inside a sentence, as «я» does.
TEST_F(EnRuTranslation, APhraseOfIKeepsItsSmallLetterInsideASentence) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"She is tired, but I have a cat.", "Она устала, но у меня есть кошка."},
        {"He has a car, but I have a bicycle.", "У него есть машина, но у меня есть велосипед."},
        {"My brother is at home, but I am lost.", "Мой брат дома, но я заблудился."},
        {"We were happy, but I was bored.", "Мы были счастливы, но мне было скучно."},
        {"I have a cat.", "У меня есть кошка."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// Things joined by "and" are owned with «у» when one of them is counted, each numeral in
// the gender of its own noun; a verb of sending or giving takes a town after "to" with «в»
// and a place of «на» with «на», where a person keeps the dative.
TEST_F(EnRuTranslation, CountedThingsAndPlacesOfSending) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"My uncle has two daughters and a son.", "У моего дяди две дочери и сын."},
        {"My grandfather had three sons and a daughter.", "У моего дедушки было три сына и дочь."},
        {"The farmer has two horses and three cows.", "У фермера две лошади и три коровы."},
        {"My uncle has a daughter and a son.", "У моего дяди есть дочь и сын."},
        {"My younger brother has a car.", "У моего младшего брата есть машина."},
        {"My older brother had a dog.", "У моего старшего брата была собака."},
        {"We sent a parcel to Moscow.", "Мы послали посылку в Москву."},
        {"They wrote a letter to London.", "Они написали письмо в Лондон."},
        {"She brought the letters to the post office.", "Она принесла письма на почту."},
        {"He gave the money to his son.", "Он дал деньги своему сыну."},
        {"She gave her books to the library.", "Она дала свои книги библиотеке."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// An age belongs to its owner in the dative: «Моему сыну семь лет», «Мне было десять лет».
TEST_F(EnRuTranslation, AgeIsTheOwnersInTheDative) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"My son is seven years old.", "Моему сыну семь лет."},
        {"I was ten years old.", "Мне было десять лет."},
        {"My daughter was two years old.", "Моей дочери было два года."},
        {"They are ten years old.", "Им десять лет."},
        {"The house is two hundred years old.", "Дому двести лет."},
        {"How old are you?", "Сколько вам лет?"},
        {"He is one year old.", "Ему один год."},
        {"The baby was one year old.", "Ребёнку был один год."},
        // A compound numeral: its units give the case of «год».
        {"She is twenty-one years old.", "Ей двадцать один год."},
        {"He is thirty-two years old.", "Ему тридцать два года."},
        {"My father is forty-five years old.", "Моему отцу сорок пять лет."},
        {"She was twenty-one years old.", "Ей был двадцать один год."},
        // "his", "her", "their" do not decline.
        {"Her son is seven years old.", "Её сыну семь лет."},
        {"Their house is fifty years old.", "Их дому пятьдесят лет."},
        // Adverbs may close the sentence.
        {"My son is ten years old today.", "Моему сыну десять лет сегодня."},
        {"He was six years old last year.", "Ему было шесть лет в прошлом году."},
        {"His daughter was two years old.", "Его дочери было два года."},
        // An owner of an adjective and its noun declines both.
        {"My younger sister is fifteen years old.", "Моей младшей сестре пятнадцать лет."},
        {"My younger brother was ten years old.", "Моему младшему брату было десять лет."},
        // An age in months.
        {"My daughter is three months old.", "Моей дочери три месяца."},
        {"The baby was one month old.", "Ребёнку был один месяц."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// An adjective of a state before "to" takes the bare infinitive; "too" before it makes a purpose.
TEST_F(EnRuTranslation, AnInfinitiveAfterAnAdjectiveIsBareUnlessTooMakesAPurpose) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"We were glad to help you.", "Мы были рады помочь вам."},
        {"I am ready to help you.", "Я готов помочь вам."},
        {"The tea is too hot to drink.", "Чай слишком горяч, чтобы выпить."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A question word before "be", its subject and an adjective asks for that word: only the verb
// moves, with no «действительно ли» of a yes/no question.
TEST_F(EnRuTranslation, AQuestionWordBeforeBeAndAnAdjectiveAsksForThatWord) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Why is she sad?", "Почему она грустна?"},
        {"Why is the soup cold?", "Почему суп холоден?"},
        {"Why are you sad?", "Почему вы грустны?"},
        {"Why is he tired?", "Почему он устал?"},
        {"Where are you?", "Где вы?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "become" and "seem" take an adjective in the instrumental, in the subject's gender and number,
// as they take a noun; "be" keeps its short or full form.
TEST_F(EnRuTranslation, AVerbOfTheInstrumentalTakesAnAdjectiveInTheInstrumental) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"He seems happy.", "Он кажется счастливым."},
        {"She became tired.", "Она стала усталой."},
        {"This book seems interesting.", "Эта книга кажется интересной."},
        {"The sky seems blue.", "Небо кажется синим."},
        {"They became rich.", "Они стали богатыми."},
        {"She seems a good teacher.", "Она кажется хорошим учителем."},
        {"The film is boring.", "Фильм скучен."},
        {"The car is red.", "Машина красная."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "May" inside a sentence is the month, written small in Russian after an ordinal as any month
// is.
TEST_F(EnRuTranslation, TheMonthMayIsWrittenSmall) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"The concert is on the tenth of May.", "Концерт десятого мая."},
        {"I was born on the first of May.", "Я родился первого мая."},
        {"Dr. Brown came on the first of March.", "Доктор Браун пришёл первого марта."},
        {"We arrived in May.", "Мы приехали в мае."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// Past "do" right before a verb of a single act with a result gives the perfective past, as the
// plain past does; any other verb, and "did not" with its own word, keep the entry's aspect.
TEST_F(EnRuTranslation, DidBeforeAVerbOfAResultTakesThePerfective) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Did you finish the work?", "Вы закончили работу?"},
        {"Did you buy the tickets?", "Вы купили билеты?"},
        {"Did she come?", "Она пришла?"},
        {"What did you buy?", "Что вы купили?"},
        {"She didn't come.", "Она не пришла."},
        {"Did you read the newspaper?", "Вы читали газету?"},
        {"We did not buy bread.", "Мы не покупали хлеб."},
        {"Do you buy bread every day?", "Вы покупаете хлеб каждый день?"},
        {"Does she finish work at six?", "Она заканчивает работу в шесть?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "what" that opens a question is the thing given: the person after a verb of giving is the
// one it goes to, in the dative; after another verb the person is the object.
TEST_F(EnRuTranslation, WhatIsTheThingGivenAndThePersonTheDative) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"What will you give your sister for her birthday?",
         "Что вы дадите своей сестре на день рождения?"},
        {"What did you give your mother?", "Что вы дали своей матери?"},
        {"What will you give him?", "Что вы дадите ему?"},
        {"What did the teacher give the children?", "Что учитель дал детям?"},
        {"What did you read?", "Что вы читали?"},
        {"Did you give him the book?", "Вы дали ему книгу?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A past liking of one thing named with an article or a determiner is «понравиться», the liker
// in the dative; a habit keeps «любить».
TEST_F(EnRuTranslation, APastLikingOfOneThingIsPonravitsya) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"I liked the film.", "Мне понравился фильм."},
        {"Did you like the film?", "Вам понравился фильм?"},
        {"My sister liked the new book.", "Моей сестре понравилась новая книга."},
        {"We liked this hotel.", "Нам понравилась эта гостиница."},
        {"They liked the songs.", "Им понравились песни."},
        {"I liked the sea.", "Мне понравилось море."},
        {"He liked apples.", "Он любил яблоки."},
        {"She liked her new dress.", "Она любила своё новое платье."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "put … on" with the garment between the verb and "on" before the end of the clause is «надеть»,
// also after the owner "her"; with a place after "on" the verb stays «положить».
TEST_F(EnRuTranslation, PutTheGarmentOn) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Put your coat on.", "Наденьте ваше пальто."},
        {"Put your coat on, please.", "Наденьте ваше пальто, пожалуйста."},
        {"She put her coat on.", "Она надела своё пальто."},
        {"She put her new dress on.", "Она надела своё новое платье."},
        {"Put it on.", "Наденьте его."},
        {"Put your coat on the chair.", "Положите ваше пальто на стул."},
        {"She put her bag on the table.", "Она положила свою сумку на стол."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A question of present "be" and an adjective takes the short form, as the statement does; two
// adjectives joined by "but" have a comma before «но»; "very much" after an object is «очень»
// before the verb.
TEST_F(EnRuTranslation, ShortFormsInQuestionsAndTheCommaBeforeBut) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Is the window open?", "Окно открыто?"},
        {"Are the shops open?", "Магазины открыты?"},
        {"The window is open.", "Окно открыто."},
        {"The house is old but good.", "Дом стар, но хорош."},
        {"She is poor but happy.", "Она бедна, но счастлива."},
        {"It is cold in January, but it is warm in July.", "Холодно в январе, но тепло в июле."},
        {"I like this song very much.", "Я очень люблю эту песню."},
        {"She loves her children very much.", "Она очень любит своих детей."},
        {"He works very much.", "Он работает очень много."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "read", "cut" and "put" are spelt alike in the present and the past: beside a word of past
// time, or joined by "and" to a past verb, they are the past, elsewhere the present.
TEST_F(EnRuTranslation, SamePastSpellingBesideAPastTime) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"She read a letter yesterday.", "Она читала письмо вчера."},
        {"I read this book last week.", "Я читал эту книгу на прошлой неделе."},
        {"I cut the bread yesterday.", "Я резал хлеб вчера."},
        {"I read books.", "Я читаю книги."},
        {"Will you read it tomorrow?", "Вы будете читать его завтра?"},
        {"We lay on the sand and read books.", "Мы лежали на песке и читали книги."},
        {"She came home and read a letter.", "Она пришла домой и читала письмо."},
        {"I sit and read.", "Я сижу и читаю."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "put" places its object: "in" and "on" after it give the direction, with the accusative,
// where being in a place keeps the prepositional.
TEST_F(EnRuTranslation, AVerbOfPlacingTakesTheAccusativeOfDirection) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"She put the milk in the fridge.", "Она положила молоко в холодильник."},
        {"Put the book on the table.", "Положите книгу на стол."},
        {"Do not put the cake in the fridge.", "Не кладите торт в холодильник."},
        {"The milk is in the fridge.", "Молоко в холодильнике."},
        {"The book is on the table.", "Книга на столе."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A place that Russian names with «на» keeps it after "in" whatever words stand between,
// and water keeps «в» after "in".
TEST_F(EnRuTranslation, APlaceOfNaTakesNaAfterIn) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"My father works in a big factory.", "Мой отец работает на большом заводе."},
        {"She is in our kitchen.", "Она на нашей кухне."},
        {"We met in a small square.", "Мы встретились на маленькой площади."},
        {"Put the bags in our kitchen.", "Положите сумки на нашу кухню."},
        {"They swam in a big lake.", "Они плавали в большом озере."},
        {"We swam in the sea.", "Мы плавали в море."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A negated passive with an adverb inside: the adverb and the negation stand before "be".
TEST_F(EnRuTranslation, AnAdverbOfANegatedPassiveGoesBeforeBe) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"The house was never sold.", "Дом никогда не был продан."},
        {"The letters were never written.", "Письма никогда не были написаны."},
        {"The door was not always closed.", "Дверь не всегда была закрыта."},
        {"The house was not sold.", "Дом не был продан."},
        {"The rooms were not too small.", "Комнаты были не слишком маленькие."},
        {"The soup was not too hot.", "Суп был не слишком горяч."},
        {"The rooms were too small.", "Комнаты были слишком маленькие."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A possessive of the subject is «свой» behind the verb, for every person and for a noun
// subject of its gender and number, and none before a part of the subject's own body; a group
// that a verb follows keeps its own word, and so does a possessive that names another noun or a
// noun after a preposition.
TEST_F(EnRuTranslation, APossessiveOfTheSubjectIsSvoi) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"I lost my key.", "Я потерял свой ключ."},
        {"Did you call your mother yesterday?", "Вы звонили своей матери вчера?"},
        {"She broke her arm last year.", "Она сломала руку в прошлом году."},
        {"He closed his eyes.", "Он закрыл глаза."},
        {"I think my brother is at home.", "Я думаю, что мой брат дома."},
        {"Where is your homework?", "Где ваше домашнее задание?"},
        {"Give me your hand.", "Дайте мне вашу руку."},
        {"The boy took his bag.", "Мальчик взял свою сумку."},
        {"The girl took her bag.", "Девочка взяла свою сумку."},
        {"The children took their bags.", "Дети взяли свои сумки."},
        {"The boy took her bag.", "Мальчик взял её сумку."},
        {"The mother of the boy took his bag.", "Мать мальчика взяла его сумку."},
        {"My grandmother grows vegetables in her garden.",
         "Моя бабушка выращивает овощи в своём саду."},
        {"My father sold his car.", "Мой отец продал свою машину."},
        {"My parents visited their friends.", "Мои родители посетили своих друзей."},
        {"In the garden the girl found her ball.", "В саду девочка нашла свой мяч."},
        {"My sister broke her arm.", "Моя сестра сломала руку."},
        {"The teacher gave the girl her book.", "Учитель дал девочке её книгу."},
        {"My brother is taller than his father.", "Мой брат выше, чем его отец."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «действительно ли» asks whether a thing is so; a question word before "be" asks for itself
// and the sentence keeps no such words.
TEST_F(EnRuTranslation, AQuestionWordBeforeBeTakesNoIndeed) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Why are the trees green?", "Почему деревья зелёные?"},
        {"Why is the soup cold?", "Почему суп холоден?"},
        {"Are the trees green?", "Действительно ли деревья зелёные?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A negated "will" before a verb with a perfective gives its simple future as the plain
// "will" does, with «не» or a negating adverb before it and the subject's person; a verb
// with no perfective keeps «не будет» and the infinitive.
TEST_F(EnRuTranslation, ANegatedWillTakesThePerfectiveFuture) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"She won't come.", "Она не придёт."},
        {"She will not come.", "Она не придёт."},
        {"They will never forget this day.", "Они никогда не забудут этот день."},
        {"We will never forget you.", "Мы никогда не забудем вас."},
        {"I will not buy bread.", "Я не куплю хлеб."},
        {"My sister will not come.", "Моя сестра не придёт."},
        {"Will you not come?", "Вы не придёте?"},
        {"They will not sleep.", "Они не будут спать."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A question of "have" with "not" after its pronoun subject keeps «не» before the verb, and
// the verb agrees with the pronoun; "never" there goes the same way.
TEST_F(EnRuTranslation, NotAfterThePronounOfAQuestionOfHaveStaysBeforeTheVerb) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Has she not come?", "Она не пришла?"},
        {"Have they not come?", "Они не пришли?"},
        {"Has he not read the book?", "Он не читал книгу?"},
        {"Has she not seen the film?", "Она не видела фильм?"},
        {"Has she come?", "Она пришла?"},
        {"Have you not read the book?", "Вы не читали книгу?"},
        {"Have we not come?", "Мы не пришли?"},
        {"Have I not come?", "Я не пришёл?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// Every reading of a phrase with two readings agrees with the subject: "go home" is
// «пойти домой» or «поехать домой», and after "I" both take the first person.
TEST_F(EnRuTranslation, EachReadingOfAPhraseTakesThePersonOfTheSubject) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"I will go home.", "Я пойду домой(поеду домой)."},
        {"I will not go home.", "Я не пойду домой(поеду домой)."},
        {"I go home.", "Я иду домой(еду домой)."},
        {"We will go home.", "Мы пойдём домой(поедем домой)."},
        {"She will go home.", "Она пойдёт домой(поедет домой)."},
        {"I would have a car.", "У меня была бы машина."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A person pronoun before present "be" takes no dash before an adjective and its noun; a
// noun subject keeps it.
TEST_F(EnRuTranslation, APronounSubjectTakesNoDashBeforeAnAdjectiveAndItsNoun) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"They are good friends.", "Они хорошие друзья."},
        {"We are very good friends.", "Мы очень хорошие друзья."},
        {"You are good students.", "Вы хорошие студенты."},
        {"My friends are good students.", "Мои друзья - хорошие студенты."},
        {"My brother and I are good friends.", "Мой брат и я - хорошие друзья."},
        {"They are good.", "Они хороши."},
        {"They are students.", "Они студенты."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "one" standing for the subject's noun after "be", an article and an adjective is left out,
// and the adjective agrees with the subject.
TEST_F(EnRuTranslation, OneAfterAnAdjectiveOfThePredicateIsLeftOut) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"The book is an old one.", "Книга старая."},
        {"My car is a new one.", "Моя машина новая."},
        {"The house is a very big one.", "Дом очень большой."},
        {"The window is a big one.", "Окно большое."},
        {"I have one brother.", "У меня один брат."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "have" before its subject and a participle spelt as the base form ("come", "read") moves
// behind the subject, a noun group as well as a pronoun; a contracted negation asks with
// «разве», as "didn't" does.
TEST_F(EnRuTranslation, HaveBeforeItsSubjectAndABaseFormParticipleAsksThePerfect) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Hasn't she come?", "Разве она не пришла?"},
        {"Haven't you read the book?", "Разве вы не читали книгу?"},
        {"Has the boy come?", "Мальчик пришёл?"},
        {"Have the children read the book?", "Дети читали книгу?"},
        {"Hasn't the boy come?", "Разве мальчик не пришёл?"},
        {"Haven't you seen the film?", "Разве вы не видели фильм?"},
        {"Has she come?", "Она пришла?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A negated "did" asks with «разве» only as a yes-no question: after a question word the
// question asks for that word.
TEST_F(EnRuTranslation, ANegatedQuestionOfDoTakesReallyOnlyWithoutAQuestionWord) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Why didn't you feed the cat?", "Почему вы не кормили кошку?"},
        {"Where didn't you look?", "Где вы не смотрели?"},
        {"Didn't you feed the cat?", "Разве вы не кормили кошку?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "never" inside the perfect denies the act at any time: the imperfective past («никогда не
// приходила»), in a statement and in a question; "not" keeps the perfective of a result.
TEST_F(EnRuTranslation, ThePerfectWithNeverTakesTheImperfectivePast) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Has she never come?", "Она никогда не приходила?"},
        {"She has never come.", "Она никогда не приходила."},
        {"He has never written a letter.", "Он никогда не писал письмо."},
        {"She has not come.", "Она не пришла."},
        {"They will never forget this day.", "Они никогда не забудут этот день."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A phrase whose Russian ends in a preposition («рядом с» of "next to") takes the
// preposition's euphonic form before a noun and before «мне», as the preposition alone does.
TEST_F(EnRuTranslation, APrepositionEndingAPhraseTakesItsEuphonicForm) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"We lived next to the station.", "Мы жили рядом со станцией."},
        {"He sat next to me.", "Он сидел рядом со мной."},
        {"I live next to the airport.", "Я живу рядом с аэропортом."},
        {"She sat next to you.", "Она сидела рядом с вами."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

} // namespace
} // namespace enru
