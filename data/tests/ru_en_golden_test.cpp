// Russian sentences through the translator core, the real Russian-English engine with its
// synthesis module and the sample data, compared line by line with the English text checked
// in beside them. Setting TRALVEX_GOLDEN_OUT to a file name writes the translation there.
#include "direction_device.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace enru {
namespace {

// Asks isInDict for each blank-separated word of words and expects known for every one.
void ExpectEachWordKnown(std::int32_t (*isInDict)(const char *), std::string_view words,
                         std::int32_t known) {
    for (std::size_t start = 0; start < words.size();) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        const std::string word(words.substr(start, end - start));
        EXPECT_EQ(isInDict(word.c_str()), known) << word;
        start = end + 1;
    }
}

class RuEnTranslation : public ::testing::Test {
protected:
    using IsInDictFn = std::int32_t (*)(const char *);

    void SetUp() override { ASSERT_NE(device.Direction(), nullptr) << device.Problem(); }

    // The engine's IsInDict entry as the translator loaded it.
    IsInDictFn IsInDict() {
        return reinterpret_cast<IsInDictFn>(device.Direction()->engine.GetEntry("IsInDict"));
    }

    // Every word of known is a word the engine knows, no word of unknown is.
    void ExpectKnownAndUnknown(std::string_view known, std::string_view unknown) {
        const IsInDictFn isInDict = IsInDict();
        ASSERT_NE(isInDict, nullptr);
        ExpectEachWordKnown(isInDict, known, 1);
        ExpectEachWordKnown(isInDict, unknown, 0);
    }

    DirectionDevice device{RuEnSetup()};
};

TEST_F(RuEnTranslation, SentencesGiveTheCheckedEnglishText) {
    ExpectGoldenText(*device.Direction(), std::string(RU_EN_GOLDEN_DIR) + "/sentences-ru.txt",
                     std::string(RU_EN_GOLDEN_DIR) + "/expected-en.txt");
}

// A word of the sample user dictionary is known only while the template is selected; before,
// it is a word no dictionary knows, which the translator asks to be written in Latin letters.
TEST_F(RuEnTranslation, TheGeneralTemplateAddsTheUserDictionary) {
    translator::TranslationDirection &direction = *device.Direction();
    ASSERT_EQ(direction.TemplateCount(), 1);
    EXPECT_EQ(Translate(direction, "переводчик"), "pyeryevodchik");
    ASSERT_TRUE(translator::SelectTemplate(direction, 0));
    // The first word of the text takes a capital.
    EXPECT_EQ(Translate(direction, "переводчик"), "Translator");
}

// Text of a reader's everyday kind through the translator, the engine and the sample data: the
// names no dictionary knows come in Latin letters, with the capitals they were written with;
// numbers, years, long words and addresses come back as they were written.
TEST_F(RuEnTranslation, EverydayTextComesBackWhole) {
    struct Case {
        std::string text;
        std::string want;
    };
    std::string numbers;
    for (int k = 1; k <= 21; ++k)
        numbers += " " + std::to_string(k);
    std::string years;
    for (int k = 0; k < 40; ++k)
        years += (k > 0 ? " " : "") + std::string("2010");
    const std::string longWord = "Абвгдежзийклмнопрстуфхцчшщыэюяабвгдежзийклмнопрст";
    const Case cases[] = {
        {"Вадим читает.", "Vadim reads."},
        {"вадим читает.", "vadim reads."},
        {"Он видел Вадима.", "He saw Vadima."},
        // A name of the dictionary is its English name in every case.
        {"Он видел Ивана.", "He saw Ivan."},
        {"Мы живём в Москве.", "We live in Moscow."},
        {"Кот спит" + numbers + ".", "The cat sleeps" + numbers + "."},
        {years, years},
        {"В 2010 году он пришёл.", "In 2010 year he came."},
        {"1234567890", "1,234,567,890"},
        {longWord + " кот.", longWord + " a cat."},
        {"Смотри https://fsf.org/licenses сейчас.", "Look https://fsf.org/licenses now."},
        {"<https://fsf.org/>", "<https://fsf.org/>"},
        {"Пишите info@fsf.org сегодня.", "Write info@fsf.org today."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «у» and its owner at a sentence start, then a noun group alone with no verb, is the
// possession of «у X есть Y» with «есть» left out: the owner is the subject of "have". With a
// verb in the clause, with the «у» group not first, before «дома» or a comma, and in a question,
// the words keep their own translation.
TEST_F(RuEnTranslation, VerblessPossessionTakesHave) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"У меня две сестры.", "I have two sisters."},
        {"У нас большой дом.", "We have a big house."},
        {"У брата новая машина.", "The brother has a new car."},
        {"У моего друга новая машина.", "My friend has a new car."},
        {"Кот спит. У нас большой дом. У меня две сестры.",
         "The cat sleeps. We have a big house. I have two sisters."},
        {"У неё есть зелёная машина.", "She has a green car."},
        {"У меня нет машины.", "I do not have a car."},
        {"У окна стоит стол.", "The table by the window stands."},
        {"Книга у меня.", "Book at me."},
        {"У него дома кот.", "At him the cat is at home."},
        {"У тебя машина?", "At you a car?"},
        {"У меня и брата новая машина.", "At me and brother a new car."},
        // the pain of a noun owner is the thing the owner has
        {"У брата болит живот.", "The brother has a stomach ache."},
        {"У мамы болит голова.", "Mom has a headache."},
        {"У моей сестры болит горло.", "My sister has a sore throat."},
        {"Голова болит.", "The head hurts."},
        {"Болит живот.", "The stomach hurts."},
        {"У меня болит зуб.", "I have a toothache."},
        // time words before the owner
        {"Сегодня у брата болит голова.", "Today the brother has a headache."},
        {"Сегодня у меня две лекции.", "Today I have two lectures."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The instrumental of a role after «работать» takes "as", after «быть» and «стать» nothing; the
// "any more" of «больше не» and the "yet" of «ещё не» go to the clause end behind a verb that
// governs a case, and a duration after «работать» keeps its "for".
TEST_F(RuEnTranslation, RoleInTheInstrumentalAndAnyMoreAtTheClauseEnd) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Мой брат работает врачом.", "My brother works as a doctor."},
        {"Он был врачом.", "He was a doctor."},
        {"Она стала учительницей.", "She became a teacher."},
        {"Я больше не работаю.", "I do not work any more."},
        {"Я больше не работаю врачом.", "I do not work as a doctor any more."},
        {"Дети больше не играют во дворе.", "The children do not play in the yard any more."},
        {"Она ещё не пришла.", "She has not come yet."},
        {"Дети еще не пришли домой.", "The children have not come home yet."},
        {"Он ещё работает.", "He still works."},
        {"Она работала в школе три года.", "She worked at school for three years."},
        {"Он стал читать.", "He began to read."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «на море» is one spelling for the place and the direction: "to the sea" after a verb of
// motion of its clause, "at the sea" after any other verb.
TEST_F(RuEnTranslation, NaMoreIsTheDirectionAfterAVerbOfMotion) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Завтра мы поедем на море.", "Tomorrow we shall go to the sea."},
        {"Мы хотим поехать на море.", "We want to go to the sea."},
        {"Мы отдыхали на море.", "We rested at the sea."},
        {"Мы были на море.", "We were at the sea."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The forms of «опаздывать» are "be" and "late": a negation, "never" and a question of a
// pronoun take the "be" as theirs.
TEST_F(RuEnTranslation, BeLateTakesTheNegationAndTheQuestionOfBe) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Поезд не опаздывает.", "The train is not late."},
        {"Он никогда не опаздывает.", "He is never late."},
        {"Ты опаздываешь?", "Are you late?"},
        {"Они опаздывали.", "They were late."},
        {"Я не опаздываю.", "I am not late."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «билет на поезд» is "the ticket for the train", and the phrase of "for" stays in the noun
// group that "where" and "how much" ask about.
TEST_F(RuEnTranslation, TicketForTheTrain) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Сколько стоит билет на поезд?", "How much is the ticket for the train?"},
        {"Где мой билет на поезд?", "Where is my ticket for the train?"},
        {"У меня есть билет на поезд.", "I have a ticket for the train."},
        {"Мы поедем на поезде.", "We shall go by train."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A dative pronoun between the verb and its object is the English indirect object, without
// "to"; behind the object, and without one, it keeps "to".
TEST_F(RuEnTranslation, DativePronounBeforeTheObjectTakesNoTo) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Он дал мне книгу.", "He gave me a book."},
        {"Официант принёс нам меню.", "The waiter brought us a menu."},
        {"Он дал книгу брату.", "He gave a book to a brother."},
        {"Я позвоню тебе завтра.", "I shall call you tomorrow."},
        // A plural object whose form is also a genitive singular, a mass noun in the genitive.
        {"Врач дал мне таблетки.", "The doctor gave me pills."},
        {"Она купила мне книги.", "She bought me books."},
        {"Дай мне воды.", "Give me water."},
        {"Он показал нам фотографии.", "He showed us photos."},
        // «свой» after an imperative is "your".
        {"Покажи мне свою комнату.", "Show me your room."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A question word before a verb and its subject puts the auxiliary behind it, with a noun
// subject after the verb as in Russian order or before it; a question of «что» as the subject
// and one without a verb keep their words.
TEST_F(RuEnTranslation, QuestionWordTakesTheAuxiliaryBeforeTheSubject) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Где живёт твой брат?", "Where does your brother live?"},
        {"Где твой брат живёт?", "Where does your brother live?"},
        {"Когда начинается урок?", "When does the lesson begin?"},
        {"Куда идёт этот автобус?", "Where does this bus go?"},
        {"Что делает твой брат?", "What does your brother do?"},
        {"Что делают дети?", "What do the children do?"},
        {"Где ты живёшь?", "Where do you live?"},
        {"Когда ты придёшь?", "When will you come?"},
        {"Где вы были вчера?", "Where were you yesterday?"},
        {"Где был твой брат?", "Where was your brother?"},
        {"Почему ты не спишь?", "Why do you not sleep?"},
        {"Почему он не спит?", "Why does he not sleep?"},
        {"Почему она не пришла?", "Why did she not come?"},
        {"Когда ты вернёшься домой?", "When will you return home?"},
        {"Где ты работаешь?", "Where do you work?"},
        {"Ты будешь дома в субботу?", "Will you be at home on Saturday?"},
        {"Ты придёшь завтра?", "Will you come tomorrow?"},
        {"Он будет работать завтра?", "Will he work tomorrow?"},
        {"Вы будете читать эту книгу?", "Will you read this book?"},
        {"Он будет работать завтра.", "He will work tomorrow."},
        {"Что лежит на столе?", "What lies on the table?"},
        {"Где моя книга?", "Where is my book?"},
        // an infinitive after the verb
        {"Что ты хочешь купить?", "What do you want to buy?"},
        {"Где ты хочешь жить?", "Where do you want to live?"},
        {"Что он хочет купить?", "What does he want to buy?"},
        // a time word between the verb and a phrase of place goes to the clause end
        {"Почему ты не пришёл вчера на работу?", "Why did you not come to work yesterday?"},
        {"Мы пойдём завтра в парк.", "We shall go to the park tomorrow."},
        // the "be" of a short form, and a time word behind the subject
        {"Почему магазин сегодня закрыт?", "Why is the shop closed today?"},
        {"Почему ты болен?", "Why are you ill?"},
        {"Где ты родился?", "Where were you born?"},
        // "which" and its noun ask as one question word
        {"Какую книгу ты купил?", "Which book did you buy?"},
        {"Какую книгу читает твой брат?", "Which book does your brother read?"},
        {"Какие книги ты любишь?", "Which books do you like?"},
        {"Какая книга лежит на столе?", "Which book lies on the table?"},
        {"Ты родился в Москве?", "Were you born in Moscow?"},
        {"Твой брат родился в России?", "Was your brother born in Russia?"},
        {"Он родился в Москве.", "He was born in Moscow."},
        // a phrase of place behind a noun subject that follows its verb
        {"Когда начинаются уроки в школе?", "When do the lessons begin at school?"},
        {"Где живёт учитель в Москве?", "Where does the teacher live in Moscow?"},
        // a verb of motion after «куда» is the progressive
        {"Куда вы идёте?", "Where are you going?"},
        {"Куда он едет?", "Where is he going?"},
        {"Где ты живёшь?", "Where do you live?"},
        // the "will" of a future auxiliary before its infinitive
        {"Что вы будете делать в субботу?", "What will you do on Saturday?"},
        {"Где ты будешь жить?", "Where will you live?"},
        {"Когда ты будешь читать эту книгу?", "When will you read this book?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A word of place between a verb and its object goes behind the object; a duration after a verb
// of no object keeps it in front.
TEST_F(RuEnTranslation, PlaceGoesBehindTheObject) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Брат забыл дома свой зонт.", "The brother forgot his umbrella at home."},
        {"Он читает дома книгу.", "He reads a book at home."},
        {"Мы видели там большую собаку.", "We saw a big dog there."},
        {"Они живут здесь десять лет.", "They have lived here for ten years."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The present of «стоять» is that of «стоить»: before a price it is "cost", elsewhere "stand";
// the past of «стоить» is "cost".
TEST_F(RuEnTranslation, PresentOfStandBeforeAPriceIsCost) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Эта книга стоит двести рублей.", "This book costs two hundred roubles."},
        {"Эти туфли стоят три тысячи рублей.", "These shoes cost three thousand roubles."},
        {"Билет стоит тысячу рублей.", "The ticket costs a thousand roubles."},
        {"Книга стоила сто рублей.", "The book cost a hundred roubles."},
        {"Билет стоит 200 рублей.", "The ticket costs 200 roubles."},
        {"Хлеб стоит 50 рублей.", "The bread costs 50 roubles."},
        {"Стол стоит у окна.", "The table stands by the window."},
        {"Наш дом стоит на улице.", "Our house stands on the street."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A reported question of «где» and a noun group or a pronoun alone takes "be" behind its
// subject.
TEST_F(RuEnTranslation, ReportedWhereQuestionTakesBeBehindItsSubject) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Она не знает, где её книга.", "She does not know where her book is."},
        {"Я не знаю, где мой брат.", "I do not know where my brother is."},
        {"Я не знаю, где вокзал.", "I do not know where the station is."},
        {"Мы не знаем, где они.", "We do not know where they are."},
        {"Я знаю, где он живёт.", "I know where he lives."},
        {"Где её книга?", "Where is her book?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «Сколько у тебя …?» asks how many the owner has.
TEST_F(RuEnTranslation, HowManyOfAnOwnerAsksWhatTheOwnerHas) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Сколько у тебя братьев?", "How many brothers do you have?"},
        {"Сколько у него детей?", "How many children does he have?"},
        {"Сколько у неё времени?", "How much time does she have?"},
        {"Сколько тебе лет?", "How old are you?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A subject and a phrase of time alone take "be".
TEST_F(RuEnTranslation, SubjectBeforeATimePhraseTakesBe) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Урок в десять часов.", "The lesson is at ten o'clock."},
        {"Мой день рождения в мае.", "My birthday is in May."},
        {"Экзамен в понедельник.", "The exam is on Monday."},
        {"Мама в магазине.", "Mom is in the shop."},
        // a date of an ordinal and a month
        {"Сегодня пятое мая.", "Today is the fifth of May."},
        {"Завтра первое января.", "Tomorrow is the first of January."},
        // time words before a possessive's group
        {"Сегодня мой день рождения.", "Today is my birthday."},
        {"Завтра его день рождения.", "Tomorrow is his birthday."},
        {"Сегодня мой брат дома.", "Today my brother is at home."},
        // the genitive of the date is the day something happens on
        {"Он придёт пятого мая.", "He will come on the fifth of May."},
        {"Пятого мая мы поедем в Москву.", "On the fifth of May we shall go to Moscow."},
        {"Я родился первого января.", "I was born on the first of January."},
        {"Урок будет после пятого мая.", "The lesson will be after the fifth of May."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The age of a dative pronoun is "be" and "years old".
TEST_F(RuEnTranslation, DativeOfAnAgeIsTheSubject) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Ему пять лет.", "He is five years old."},
        {"Ей один год.", "She is one year old."},
        {"Тебе три года.", "You are three years old."},
        {"Нам сорок лет.", "We are forty years old."},
        {"Сколько тебе лет?", "How old are you?"},
        // the past and the future of the age
        {"Мне было двадцать лет.", "I was twenty years old."},
        {"Нам было десять лет.", "We were ten years old."},
        {"Ему будет десять лет.", "He will be ten years old."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «пожалуйста» between commas behind an imperative goes to the end of the request; the object
// behind the imperative takes "the" as it does without it.
TEST_F(RuEnTranslation, PleaseBetweenCommasGoesBehindTheRequest) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Принесите, пожалуйста, меню.", "Bring the menu, please."},
        {"Откройте, пожалуйста, окно.", "Open the window, please."},
        {"Садитесь, пожалуйста, здесь.", "Sit down here, please."},
        {"Повторите, пожалуйста.", "Repeat, please."},
        {"Пожалуйста, закройте дверь.", "Please close the door."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A nominative subject and a long-form adjective that agrees with it, alone in a sentence,
// take "be"; an adjective before its noun, one in another gender and a question do not.
TEST_F(RuEnTranslation, LongFormPredicativeAdjectiveTakesBe) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Дом большой.", "The house is big."},
        {"Эта книга очень интересная.", "This book is very interesting."},
        {"Книги интересные.", "The books are interesting."},
        {"Машина моего отца красная.", "The car of my father is red."},
        {"Она красивая.", "She is beautiful."},
        {"Мой брат высокий.", "My brother is tall."},
        {"Красная машина стоит здесь.", "The red car stands here."},
        {"Это новая квартира.", "It is a new flat."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «было» or «будет» before a predicative of state, with no subject, is "it was" or "it will be"
// of that state; a short adjective after a tense of «быть» takes no "be" of its own, and a degree
// word before it goes behind its "be"; a word of place before the state goes behind it.
TEST_F(RuEnTranslation, StatesAndShortFormsTakeTheirBe) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Вчера было холодно.", "Yesterday it was cold."},
        {"Было очень холодно.", "It was very cold."},
        {"Завтра будет тепло.", "Tomorrow it will be warm."},
        {"Было холодно, и мы сидели дома.", "It was cold, and we sat at home."},
        {"Сегодня очень холодно.", "Today it is very cold."},
        {"Книга очень интересна.", "The book is very interesting."},
        {"Обед уже готов.", "The lunch is already ready."},
        {"Книга была интересна.", "The book was interesting."},
        {"Книги были очень интересны.", "The books were very interesting."},
        {"Обед будет готов.", "The lunch will be ready."},
        {"Книга интересна.", "The book is interesting."},
        {"Летом здесь очень жарко.", "In summer it is very hot here."},
        {"Там было холодно.", "It was cold there."},
        {"Здесь тепло, и мы сидим дома.", "Here it is warm, and we sit at home."},
        {"Завтра будет холодно и ветрено.", "Tomorrow it will be cold and windy."},
        {"Завтра будет холодно и пойдёт снег.", "Tomorrow it will be cold and it will snow."},
        {"Вчера было холодно и шёл снег.", "Yesterday it was cold and it was snowing."},
        {"Сегодня очень тепло и светит солнце.", "Today it is very warm and the sun is shining."},
        {"Летом здесь тепло и солнечно.", "In summer it is warm and sunny here."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The weather of «будет дождь», «был дождь», «шёл снег» has the subject "it", and «весь день»,
// «всю ночь», «всё утро» are time words without an article at the clause end; «весь» before
// any other noun is "the whole".
TEST_F(RuEnTranslation, WeatherTakesItAndAllDayGoesLast) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Завтра будет дождь.", "Tomorrow it will rain."},
        {"Вечером будет снег.", "In the evening it will snow."},
        {"Вчера был дождь.", "Yesterday it rained."},
        {"Весь день шёл дождь.", "All day it was raining."},
        {"Весь день шел снег.", "All day it was snowing."},
        {"Он весь день работал.", "He worked all day."},
        {"Мы спали всю ночь.", "We slept all night."},
        {"Она ждала его всё утро.", "She waited for him all morning."},
        {"Весь город спит.", "The whole city sleeps."},
        {"Он шёл домой.", "He went home."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «больше не» before a verb is a negated word of the verb network: the verb takes "not", and "any
// more" goes behind the group; an adverb of the second slot before the verb keeps its place,
// and after a governing verb it is the group's.
TEST_F(RuEnTranslation, NegatedWordGoesBehindTheGroup) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Он больше не может работать.", "He cannot work any more."},
        {"Я больше не работаю.", "I do not work any more."},
        {"Она больше не спит.", "She does not sleep any more."},
        {"Я тоже читаю.", "I also read."},
        {"Мы можем тоже помочь.", "We can also help."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «учёный» is a word of the noun and adjective class: after the modifier «весьма» the adjective
// network makes it the adjective of its noun's group, and elsewhere the class rules make it the
// noun.
TEST_F(RuEnTranslation, NounAndAdjectiveWordIsTheAdjectiveAfterAModifier) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Весьма учёный человек живёт здесь.", "The very learned man lives here."},
        {"Весьма учёные люди живут здесь.", "The very learned people live here."},
        {"Учёный работает.", "The scientist works."},
        {"Ученые работают.", "The scientists work."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A past or future of «быть» after time words before a noun group in the nominative that ends
// the sentence is the existential "there was"; a subject before it keeps "be" as its verb.
TEST_F(RuEnTranslation, BeBeforeANounGroupIsThereWas) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Вчера был сильный ветер.", "Yesterday there was a strong wind."},
        {"Завтра будет экзамен.", "Tomorrow there will be an exam."},
        {"Вчера были гости.", "Yesterday there were guests."},
        {"Вчера была хорошая погода.", "Yesterday there was good weather."},
        {"Вчера брат был дома.", "Yesterday the brother was at home."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// "speak" takes the language of «по-английски» as its object, and "well" and "badly" before the
// verb go behind it and its object, also in a clause that a comma and a conjunction open before
// a subject of its own; after another verb "in" stays.
TEST_F(RuEnTranslation, SpeakTakesTheLanguageAndWellGoesLast) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Мой друг хорошо говорит по-английски.", "My friend speaks English well."},
        {"Он говорит по-французски.", "He speaks French."},
        {"Мы говорим по-русски дома.", "We speak Russian at home."},
        {"Он плохо спит.", "He sleeps badly."},
        {"Она пишет по-русски.", "She writes in Russian."},
        {"Она хорошо поёт, а он плохо танцует.", "She sings well, and he dances badly."},
        {"Мы вчера гуляли, а они сидели дома.", "We walked yesterday, and they sat at home."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The comma before «что» and before the question word of an indirect question bounds the
// clause in Russian; before their "that", "where" or "when" the English text has none, and an
// indirect question keeps the order of a statement. Before any other word the comma stays.
TEST_F(RuEnTranslation, NoCommaBeforeThat) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Я думаю, что ты прав.", "I think that you are right."},
        {"Я знаю, что он живёт в Москве.", "I know that he lives in Moscow."},
        {"Я знаю, где он живёт.", "I know where he lives."},
        {"Скажите мне, где живёт учитель.", "Tell me where the teacher lives."},
        {"Я не знаю, когда начинается урок.", "I do not know when the lesson begins."},
        {"Кот спит, а собака ест.", "The cat sleeps, and the dog eats."},
        {"Нет, нет и нет!", "No, no and no!"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// Marks come back with the spacing the user gave them, and a quotation that opens with a
// sentence starts with a capital.
TEST_F(RuEnTranslation, MarksKeepTheirSpacingAndQuotationsTheirCapital) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Он сказал: \"Дверь открыта.\"", "He said: \"The door is open.\""},
        {"\"Кот спит,\" сказал он.", "\"The cat sleeps,\" he said."},
        {"Хорошо...", "Well..."},
        {"Кот спит\tсобака спит.", "The cat sleeps\ta dog sleeps."},
        {"Он читал книгу (новую книгу) вчера.", "He read a book (new book) yesterday."},
        {"кот/собака", "Cat/dog"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// Inflected forms of the sample's stems are words the engine knows, through its IsInDict entry
// as the translator loaded it; a stem with an ending that is no form of its paradigm is not.
TEST_F(RuEnTranslation, IsInDictKnowsInflectedForms) {
    const IsInDictFn isInDict = IsInDict();
    ASSERT_NE(isInDict, nullptr);
    struct Case {
        const char *word;
        std::int32_t known;
    };
    static constexpr auto kSobakami = platform::oem866("собаками");
    static constexpr auto kChitala = platform::oem866("читала");
    static constexpr auto kUchitsya = platform::oem866("учиться");
    static constexpr auto kUchilis = platform::oem866("учились");
    static constexpr auto kBolshie = platform::oem866("Большие");
    static constexpr auto kKnigu = platform::oem866("книгу");
    static constexpr auto kProchitav = platform::oem866("прочитав");
    static constexpr auto kSobakom = platform::oem866("собаком");
    static constexpr auto kChitaloi = platform::oem866("читалой");
    static constexpr auto kDomami = platform::oem866("домами");
    const Case cases[] = {
        {kSobakami.data(), 1}, {kChitala.data(), 1}, {kUchitsya.data(), 1},  {kUchilis.data(), 1},
        {kBolshie.data(), 1},  {kKnigu.data(), 1},   {kProchitav.data(), 1}, {kSobakom.data(), 0},
        {kChitaloi.data(), 0}, {kDomami.data(), 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isInDict(c.word), c.known) << c.word;
}

// The sentence vocabulary: forms of every paradigm of its nouns, adjectives and verbs are known,
// the forms that a word lacks or that its paradigm gives another ending are not (an ending on
// the stem that holds only the nominative of отец, a reflexive-only verb without its suffix,
// the endings of a neighbouring paradigm, common misspellings).
TEST_F(RuEnTranslation, IsInDictKnowsTheSentenceVocabulary) {
    static constexpr auto kKnown = platform::oem866(
        "столы годом братьями братьев матерью матерей мать отца отцами отец сестрой сестрам "
        "сёстры сестёр школу работ комнатами письмо писем учителем учителей окно окон друзья "
        "другом день дня днями человек человека людьми люди студентов городами хорошая хорошего "
        "хороши красная интересен интереснее старые этот эту этими лежит лежали живёт жила пишут "
        "писала напишет написав пришёл пришла придут идёт идут шёл шли нравится нравились любит "
        "говорили работает знали видел видят сказал скажите");
    static constexpr auto kUnknown = platform::oem866(
        "отеца человеки сестёры нравит прийдёт хорошый писает окны друзьев матеря братов "
        "учители этый сказает лежят видете");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The everyday vocabulary: the full forms (the past of быть, the first and second person
// singular) and the forms of every paradigm its nouns, adjectives and verbs use, the irregular
// ones among them (девочек, дочерьми, сыновья, семьёй, улицей, чёрен, стоя); the forms those
// paradigms lack and the endings of a neighbouring paradigm are not known (the regular first
// persons of stems whose first person changes the stem, a comparative from another stem, the
// plural -ы after к).
TEST_F(RuEnTranslation, IsInDictKnowsTheEverydayVocabulary) {
    static constexpr auto kKnown = platform::oem866(
        "был была было были живу люблю вижу пишу хожу сижу жду сплю читаю иду учу учусь живёшь "
        "видишь ждёшь стоишь напишу придёшь скажу мальчики мальчиков девочек девочкой бабушек "
        "женщин женщинами сыновья сыновей сыну дочь дочерью дочерьми дочерей семья семьёй семей "
        "семью врачи врачей журналы магазином ответе телефонов хлеба хлебов дверь дверью дверям "
        "ночам ночей неделей недель неделю машину воду улицей улиц реку руками утра утр словами "
        "месте маленький маленькую маленькими молодой молодых молоды плохая плохи белее бела "
        "чёрный чёрным чёрен красивые красиво добрых добра холоднее холодна длинен длинные делать "
        "делают делайте понимает понимал думали спрашивает отвечают слушая смотрит смотря "
        "смотрите сидят сидя стоять стоит стоят стояли стоя стойте ждёт ждут ждали ждите ходит "
        "ходили ходя дети детей детям детьми детях тебя вас нём нами");
    static constexpr auto kUnknown = platform::oem866(
        "мальчикы девочков бабушков женщинов сыновьев дочерами улицой ночям дверам неделев утров "
        "маленькый маленькее молодее плохее чёрнее стоют ждят ждает сидю видю живю любю ходю пишю "
        "спю хожит детями детов детах");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The second everyday vocabulary: a form of every paradigm its nouns, adjectives, pronoun
// adjectives and verbs use, the irregular ones among them (мужья, стульев, времён, ребёнка,
// возьмёт, поймёт, пошла, вышла, подарка, церковью), and the spellings with «е» for «ё» that
// everyday text writes; the endings of a neighbouring paradigm are not known (the instrumental
// in "ом" of a soft stem, the genitive plural in "ов" of a soft stem, a future in
// "ёт" of «выйти», the dropped vowel kept, a short masculine in "ьен").
TEST_F(RuEnTranslation, IsInDictKnowsTheSecondEverydayVocabulary) {
    static constexpr auto kKnown = platform::oem866(
        "уроки парков ключом ножей словарём рублей спектаклем музеем музеев станцией станций "
        "собранием заданий морем полей времени временем времена времён имени именами имя задачей "
        "птиц яблоки тётей мужья мужей ребёнка родителями соседей гостем директора кухней песне "
        "стулья стульев месяцем весной ручек сумок денег молоком соком чаем овощем солнцем глаз "
        "платьев ивана москве россией воскресенье печений здоровьем идей моя моего мою моё мои "
        "нашей наши вашу каждое другой другие синяя синюю последнюю готова чиста прошлом зелёной "
        "родная больные следующей высока жарко хочет хотят едет ехали пьёт пили берёт брали "
        "продаёт продавая танцует рисуют ищет искали смеётся купит купили пойдёт пошла найдёт "
        "поедут приехала приготовит откроет закрыли забудет возьмёт взяла начнёт начала поймёт "
        "поняла станет увидит услышит поможет помогла вернётся отдохнём давали строят плачет "
        "вышла выйдет выпьет подождёт идет ждет живет пришел ее еще уток подарка кошельком "
        "ветра огурцы пальцем продавца иностранцем озёра церкви церковью бежит пел боится "
        "выберет построят попробует нарисовал правильная правильнее");
    static constexpr auto kUnknown = platform::oem866(
        "урокы ключем словаром музейов станциев заданиев морев задачой птицов тётов мужьев "
        "ребёнков соседов стулов месяцом ручкек сумкок моёй нашой синаяя хотют ехают берает "
        "танцевает ищает купет откроят забудят возьмат поймат станат поможит выйдёт плакает "
        "строет подождает подарокы ветеры пальцом иностранцом озеров церковы бежут выберёт "
        "правильен");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The present of «печь» and «мыть» are full forms (their stems are the headwords of «петь» and
// «мыло»): each person is known with its «е» spelling, a wrong ending or a form the verbs do not
// have is not.
TEST_F(RuEnTranslation, IsInDictKnowsThePresentOfPechAndMyt) {
    static constexpr auto kKnown = platform::oem866(
        "пеку печёшь печешь печёт печет печём печем печёте печете пекут моешь моет моете моют");
    static constexpr auto kUnknown = platform::oem866("печут пекет печкут моёт моят моиют");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// Russian text mostly writes «е» for «ё»: the «е» spelling of a «ё» stem, of a «ё» full form and
// of a form whose ending has «ё» is known as the «ё» one is; a «ё» where the word has «е», or an
// «е» spelling with the ending of another paradigm, is not.
TEST_F(RuEnTranslation, IsInDictKnowsTheESpellingsOfYoWords) {
    static constexpr auto kKnown = platform::oem866(
        "теплый теплая желтой зеленые ребенок ребенка самолетом актеры кошелек отчеты живете "
        "ждем ждете продает продаем смеется придет придешь придем пойдет найдет найдем начнет "
        "вернется подождем пьем берете поем серьезно насчет словарем дождем семьей статьей "
        "времен мое твое моем твоем");
    static constexpr auto kUnknown =
        platform::oem866("тёлефон рёбенок ждёем продаот словарьем семьеей моеём твоёй");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The reflexive possessive свой declines as твой, in every gender, number and case, with the
// «е» spellings of своё and своём; forms of no paradigm are not known.
TEST_F(RuEnTranslation, IsInDictKnowsEveryFormOfSvoi) {
    static constexpr auto kKnown = platform::oem866(
        "свой своя своё свое свои своего своей своему своим своём своем свою своих своими");
    static constexpr auto kUnknown = platform::oem866("своый своёй свойя");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The demonstrative тот has «е» where этот has «и» (тем, те, тех, теми); ближайший has no short
// forms; вставать keeps «ва» only outside the present; готовить is a verb of full forms beside
// the adjective готовый. The forms of the neighbouring paradigms are not known.
TEST_F(RuEnTranslation, IsInDictKnowsTotAndTheWordsOfTheUserTrial) {
    static constexpr auto kKnown = platform::oem866(
        "тот того тому тем том та той ту то те тех теми ближайший ближайшая ближайшему "
        "ближайших встаёт встаём встают вставал вставала вставая вставайте встаю встаёшь "
        "готовить готовлю готовит готовят готовил готовили быть");
    static constexpr auto kUnknown =
        platform::oem866("тим ти тими ближайшой ближайша вставаю вставаешь вставают готовлит");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The eighth part of the everyday vocabulary: вопрос by its stem, nouns whose genitive plural
// drops or inserts a vowel (напиток, перекрёсток, щётка, кружка, духовка), «кровь» of the
// singular-only soft paradigm, verbs of the "ать" and "ить" tables with their full forms, and
// уметь and продать as full forms, рад of the short forms only. An ending of the neighbouring
// paradigm is not known (кружок of paradigm 58, сосисек of 57), nor a form the full forms leave
// out.
TEST_F(RuEnTranslation, IsInDictKnowsTheEighthEverydayVocabulary) {
    static constexpr auto kKnown = platform::oem866(
        "вопрос вопросы вопросов вопросами шубу сосисок сосиски поворота напиток напитки напитков "
        "перекрёсток перекрёстке перекрестке перекрёстков кусты горло горл крови кровью холмы "
        "щётку щёток щетки кружек кружки духовок духовке ванне ванн работника запахи звуков "
        "удачи удачу странный странная странные прыгают прыгаю прыгаешь толкает собирают "
        "уважаю желаем шучу шутишь шутят ненавижу ненавидишь ненавидят умею умеешь умеет умели "
        "продал продали продам продашь продаст продадут рад рада радо рады несколько например");
    static constexpr auto kUnknown =
        platform::oem866("напиткы напитокы перекрёстоки кровей кружок сосисек духовек горлов "
                         "странен шутю ненавидю умеят продадит продаду радый радая радого");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The ninth part: парень (paradigm 9 and the stem парн of 71, animate), очки (72, the plural
// only), лаять (425: "ет", not the "ёт" of смеяться), нести (the present of идти's 407, the past
// as full forms) and принести as full forms only. Forms of the neighbouring paradigms are not
// known (a singular of очки, ковёр without the vowel dropped, the ending "ёт" for лаять).
TEST_F(RuEnTranslation, IsInDictKnowsTheNinthEverydayVocabulary) {
    static constexpr auto kKnown = platform::oem866(
        "ковёр ковер ковра ковром коврах перец перца перцем перцев племянника почтальоны "
        "почтальонов парень парня парнем парни парней очки очков очками глажу гладишь гладит "
        "гладьте кормлю кормишь кормит кормили лаю лаешь лает лают лаял лаяли лайте тороплю "
        "торопится торопились несу несёшь несешь несёт несет несут несите нёс несла несли принёс "
        "принес принесла принесу принесёт принесет принесут принесите");
    static constexpr auto kUnknown =
        platform::oem866("ковёра коврь перцом парена парнов очка очкой лаёт лаят торопют "
                         "несёл несал принесал");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The words of the second trial of the ninth part: дядя (87, a man's noun in я), яйцо (73 and
// the full form яиц), резать (433: "жет", "жьте"), the ordinals from their stems (третий 321 with
// "ь" before its endings), the full forms of жарить, надеть and упасть. Not known: the
// genitive plural яйцов, the hard endings of третий, and the stems' forms the full forms
// leave out.
TEST_F(RuEnTranslation, IsInDictKnowsTheOrdinalsAndTheSecondTrialOfTheNinthPart) {
    static constexpr auto kKnown = platform::oem866(
        "дядя дяди дяде дядю дядей дядями яйцо яйца яйцом яйцах яиц мороженое картошка картошку "
        "режу режешь режет режут резал резали режьте жарю жаришь жарит жарят жарил жарили надел "
        "надела надели упал упала упали первый первая первого первые второй второго вторую "
        "третий третьего третьему третьим третьем третья третьей третью третье третьи третьих "
        "третьими пятый пятом");
    static constexpr auto kUnknown = platform::oem866(
        "дядом дяда яйцов режит резжут жарать третого третая третый третьый первоя");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The relative pronoun который declines as a hard adjective, in every gender, number and case.
TEST_F(RuEnTranslation, IsInDictKnowsEveryFormOfTheRelativePronoun) {
    static constexpr auto kKnown = platform::oem866(
        "который которого которому которым котором которая которой которую которое которые "
        "которых которыми");
    static constexpr auto kUnknown = platform::oem866("которий которего которем которыя которех");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The stems whose past masculine is the stem itself: нести (434) and принести (533), so that
// the «е» spellings нес, принес and the infinitive принести are read; четверть is the stem
// четвер (88), which leaves четверт to the «е» spelling of четвёртый. Not known: endings of the
// past of идти on these stems, a hard ending on четвер.
TEST_F(RuEnTranslation, IsInDictKnowsThePastOfNestiAndTheESpellingOfChetvyortyi) {
    static constexpr auto kKnown = platform::oem866(
        "нес нёс несла несло несли неся несите нести принести принес принёс принесла принесли "
        "принесёт принесет принесём принесут принеся принесите четвертый четвертая четвертого "
        "четвертом четвертую четвертые четвёртый четверть четверти четвертью четвертей "
        "четвертям четвертями четвертях");
    static constexpr auto kUnknown =
        platform::oem866("несёл несшла принесёл принесал принестти четвертов четвертем");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// A comparative of another stem than its adjective is a word of its own stem, which has no other
// form; the singular imperative of a plural in "йте" is its one-letter ending; the perfective
// посмотреть has the past in "ел" and the future in "ит" (not the "ет" of a first conjugation).
TEST_F(RuEnTranslation, IsInDictKnowsComparativeStemsAndImperatives) {
    static constexpr auto kKnown =
        platform::oem866("старше меньше лучше важнее важен читай работай слушай думай посмотрит "
                         "посмотрели посмотрев посмотри посмотрите посмотрю посмотришь");
    static constexpr auto kUnknown =
        platform::oem866("старшый меньша лучшим важней читайм посмотрет посмотрают");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// «весь», «вся», «всю» are full forms of their own, and so are «шёл» and its «е» spelling beside
// the stem «ш» of the other past forms.
TEST_F(RuEnTranslation, IsInDictKnowsVesAndTheFullFormsOfShyol) {
    static constexpr auto kKnown = platform::oem866("весь вся всю шёл шел шла шли недалеко");
    static constexpr auto kUnknown = platform::oem866("весью всья шёла недалек");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// «дача» (paradigm 43) and «командировка» (paradigm 58, «командировок») have every form of their
// paradigms; the weather states and the forms of «опаздывать» are full forms.
TEST_F(RuEnTranslation, IsInDictKnowsDachaKomandirovkaAndTheWeatherStates) {
    static constexpr auto kKnown =
        platform::oem866("дача дачи даче дачу дачей дач дачам дачами дачах командировка "
                         "командировки командировке командировку командировкой командировок "
                         "командировкам ветрено солнечно пасмурно опаздываю опаздывает опаздывали");
    static constexpr auto kUnknown = platform::oem866("дачо дачов командировкай командировков");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The verbs whose English has a word after the verb («ужинать» "have dinner») have every form of
// the first conjugation in "ать", and the full forms of «смотреть» that hold the phrases «…
// фильм» are forms of the second conjugation (not the "ет" of the first).
TEST_F(RuEnTranslation, IsInDictKnowsTheMealVerbsAndTheFullFormsOfSmotret) {
    static constexpr auto kKnown = platform::oem866(
        "ужинать ужинаю ужинаешь ужинает ужинаем ужинаете ужинают ужинал ужинала ужинали "
        "завтракать завтракаю завтракает завтракали обедать обедаю обедает обедали смотрит "
        "смотрим смотрят смотрел смотрела смотрело смотрели");
    static constexpr auto kUnknown =
        platform::oem866("ужинить ужинаит завтракат обедаут смотрет смотрают");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// «лет» is the genitive plural of «год» (a full form), and «лететь» takes its forms from the
// stem «ле» (paradigm 435), so that every form of both is known and no other ending is.
TEST_F(RuEnTranslation, IsInDictKnowsLetAndTheFormsOfLetet) {
    static constexpr auto kKnown = platform::oem866(
        "лет год года году годом годе годы годов годам годами годах лететь летит летим летите "
        "летят летел летела летело летели летя лечу летишь");
    static constexpr auto kUnknown = platform::oem866("летют летитя летёл летелы");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The time phrases of «каждый» go to the clause end as the other time words do; «ответить на»
// takes the English direct object; the future of «остаться» keeps its tense in every person.
TEST_F(RuEnTranslation, EveryDayGoesLastAndAnswerTakesItsObject) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Она каждый день ходит на работу пешком.", "She goes to work on foot every day."},
        {"Мы каждое лето ездим на море.", "We go to the sea every summer."},
        {"Каждый день я читаю газету.", "Every day I read a newspaper."},
        {"Каждый студент знает это.", "Every student knows this."},
        {"Он ответил на вопрос.", "He answered a question."},
        {"Я отвечаю на письмо.", "I answer a letter."},
        {"Он не ответил.", "He did not answer."},
        {"Я останусь дома.", "I shall stay at home."},
        {"Он останется дома.", "He will stay at home."},
        {"Мы не останемся дома.", "We shall not stay at home."},
        {"Мои ботинки стоят у двери.", "My boots stand by the door."},
        // The hours of the morning and the evening, «опаздывать на» "be late for", and «свой»
        // of a noun subject of one nominative and accusative form.
        {"Я встаю в семь часов утра.", "I get up at seven o'clock in the morning."},
        {"Он всегда опаздывает на работу.", "He is always late for work."},
        {"Дочь убирает свою комнату.", "The daughter cleans her room."},
        // A request of «можешь» asks for a known thing, as an imperative does.
        {"Ты можешь закрыть окно?", "Can you close the window?"},
        {"Ты можешь помочь мне?", "Can you help me?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «сесть» (the past, the future, the infinitive and the imperative, all full forms), the
// imperative of «садиться», the past of «заболеть» and every form of «километр».
TEST_F(RuEnTranslation, IsInDictKnowsSestZabolelAndKilometr) {
    static constexpr auto kKnown = platform::oem866(
        "сесть сел села сели сяду сядешь сядет сядем сядете сядут сядь сядьте садись садитесь "
        "заболел заболела заболели километр километра километру километром километре километры "
        "километров километрам километрами километрах килограмм килограмма килограммов");
    static constexpr auto kUnknown = platform::oem866("сядишь селы километрой");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// «переехать» and «прилететь» from their stems (the perfective paradigms of «приехать» and
// «посмотреть»), «дуть» from «ду» (the paradigm of «читать»), «показать» in full forms.
TEST_F(RuEnTranslation, IsInDictKnowsPereekhatPriletetDutAndPokazat) {
    static constexpr auto kKnown = platform::oem866(
        "переехать переехал переехала переехали переедет переедем переедут перееду переедешь "
        "прилететь прилетел прилетела прилетели прилетит прилетят прилечу прилетишь дуть дует "
        "дуют дул дула дули дую дуешь показать показал показала показали покажу покажешь "
        "покажет покажем покажете покажут покажи покажите");
    static constexpr auto kUnknown = platform::oem866("переехил прилетил дуит");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The oblique forms of the cardinal numerals, in both spellings of «ё»; «семью» stays the
// accusative of «семья», and a form no numeral has is no word.
TEST_F(RuEnTranslation, IsInDictKnowsTheObliqueFormsOfTheNumerals) {
    static constexpr auto kKnown = platform::oem866(
        "одного одному одним одной одном двух двум двумя трёх трех трём трем тремя четырёх "
        "четырех четырём четырем четырьмя пяти пятью семи восьми восемью десяти десятью "
        "двадцати двадцатью тридцати нескольких нескольким несколькими семью");
    static constexpr auto kUnknown = platform::oem866("двумью трёма пятьми");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// Every form of «туфля», «ботинок» and «цветок» (whose plural «цветы» has a stem of its own) and
// the future of «остаться» with its reflexive ending; forms with a wrong ending are no words.
TEST_F(RuEnTranslation, IsInDictKnowsShoesBootsFlowersAndTheFutureOfOstatsya) {
    static constexpr auto kKnown = platform::oem866(
        "туфля туфли туфле туфлю туфлей туфель туфлям туфлями туфлях ботинок ботинка ботинку "
        "ботинком ботинке ботинки ботинкам ботинками ботинках цветок цветка цветку цветком "
        "цветке цветы цветов цветам цветами цветах останусь останешься останется останемся "
        "останетесь останутся");
    static constexpr auto kUnknown = platform::oem866("туфлов ботинков ботинокы цветоки");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The words of the twenty-second trial in all their forms: «рама» (paradigm 13), «лыжа» (43),
// «дерево» (151, the plural деревья), «секретарь» (152, animate, stressed ём), «раз» (153, the
// genitive plural раз), «сон» with the stem сн, «болеть» (414), «выиграть» (515), «нарезать» (561),
// and the full forms of «мыть», «ложиться», «лечь», «цвести» and «кататься»; forms with a wrong
// ending are no words.
TEST_F(RuEnTranslation, IsInDictKnowsTheWordsOfTheTwentySecondTrial) {
    static constexpr auto kKnown = platform::oem866(
        "рама рамы раме раму рамой рам рамам рамами рамах лыжа лыжи лыже лыжу лыжей лыж лыжам "
        "лыжами лыжах дерево дерева дереву деревом дереве деревья деревьев деревьям деревьями "
        "деревьях секретарь секретаря секретарю секретарём секретаре секретари секретарей "
        "секретарям секретарями секретарях раз раза разу разом разе разы разам разами разах сон "
        "сна сну сном сне сны снов снам снами снах болеть болеет болеем болеете болеют болел "
        "болела болели болею болеешь выиграть выиграл выиграла выиграли выиграет выиграем "
        "выиграют выиграю выиграешь нарезать нарезал нарезала нарежет нарежем нарежут нарежу "
        "нарежешь нарежь нарежьте мыла мыли мыть мойте моет ложусь ложишься ложится ложимся "
        "ложитесь ложатся ложился ложилась ложились ложиться ложись лёг лег легла легли цвести "
        "цветёт цветет цветут цвёл цвела цвели катается катаемся катаются катался каталась");
    static constexpr auto kUnknown =
        platform::oem866("рамов деревов секретарёв разов сонов болеит выиграит нарезет цветит");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// Questions, quantities and objects through the loaded engine: a yes/no question of a noun
// subject takes its auxiliary first; «много» or a numeral after a place is "there are many" or
// "there are three", after the «есть» of a possession "many"; «есть» of possession takes a
// plural thing; a dative pronoun before a neuter object is the indirect object; "again" goes to the
// clause end; a predicative adjective takes its "be" beside time words; the dative of a felt state
// is the subject.
TEST_F(RuEnTranslation, QuestionsQuantitiesAndObjectsOfEverydaySentences) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Брат был дома?", "Was the brother at home?"},
        {"Поезд опаздывает?", "Is the train late?"},
        {"Твоя сестра работает здесь?", "Does your sister work here?"},
        {"Дети сейчас играют?", "Are the children playing now?"},
        {"Мама спит?", "Does mom sleep?"},
        {"Брат был дома.", "The brother was at home."},
        {"В нашем городе много парков.", "In our city there are many parks."},
        {"В нашей квартире три комнаты.", "In our flat there are three rooms."},
        {"На столе две книги.", "On the table there are two books."},
        {"У меня три книги.", "I have three books."},
        {"В пять часов.", "At five o'clock."},
        {"У меня много книг.", "I have many books."},
        {"У нас много работы.", "We have a lot of work."},
        {"Он много работает.", "He works a lot."},
        {"У неё есть дети.", "She has children."},
        {"У меня есть книга.", "I have a book."},
        {"Мама купила мне платье.", "Mom bought me a dress."},
        {"Поезд опять опоздал.", "The train was late again."},
        {"Погода сегодня хорошая.", "The weather is good today."},
        {"Сегодня погода хорошая.", "Today the weather is good."},
        {"Мой сын болен.", "My son is ill."},
        {"Мне холодно.", "I am cold."},
        {"Им было скучно.", "They were bored."},
        {"Сегодня холодно.", "Today it is cold."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «ничего» of a negated imperative comes behind it as "anything", and so it does before «ешь»,
// the second person that is the imperative too, at the sentence start; before another verb the
// clause puts it there already.
TEST_F(RuEnTranslation, NothingBehindANegatedImperative) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Ничего не покупайте.", "Do not buy anything."},
        {"Ничего не покупай!", "Do not buy anything!"},
        {"Ничего не пишите.", "Do not write anything."},
        {"Не ешь ничего.", "Do not eat anything."},
        {"Ничего не ешь перед сном.", "Do not eat anything before bed."},
        {"Ты ничего не ешь.", "You do not eat anything."},
        {"Я ничего не понимаю.", "I do not understand anything."},
        {"Он ничего не купил.", "He did not buy anything."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A negated imperative of "be" takes do-support as any other imperative ("Do not be late!"),
// «во сколько» asks as "when" does ("What time will you come back?"), a negative word before
// «не» stays before the verb of a question ("Why do you never call mom?"), and «можно» after a
// question word asks "can I" ("Where can I buy tickets?").
TEST_F(RuEnTranslation, NegatedImperativeOfBeAndQuestionsOfTimeAndNever) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Не опаздывай!", "Do not be late!"},
        {"Не опаздывайте на работу!", "Do not be late for work!"},
        {"Не будь здесь!", "Do not be here!"},
        {"Будь здесь!", "Be here!"},
        {"Не бегай по лестнице!", "Do not run on the stairs!"},
        {"Во сколько ты вернёшься с работы?", "What time will you return from work?"},
        {"Во сколько начинается урок?", "What time does the lesson begin?"},
        {"Когда начинается урок?", "When does the lesson begin?"},
        {"Почему ты никогда не звонишь маме?", "Why do you never call mom?"},
        {"Почему он никогда не звонит?", "Why does he never call?"},
        {"Почему ты не звонишь маме?", "Why do you not call mom?"},
        {"Где можно купить билеты?", "Where can I buy tickets?"},
        {"Когда можно прийти?", "When can I come?"},
        {"Что можно купить здесь?", "What can I buy here?"},
        {"Можно мне сесть здесь?", "May I sit here?"},
        {"Можно открыть окно?", "Can I open the window?"},
        {"Можно взять твою ручку?", "Can I take your pen?"},
        {"Сегодня можно отдохнуть.", "Today it is possible to rest."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The subject Russian leaves out after «что» and a verb of saying, thinking or promising: the
// pronoun of the subject before ("He said that he will come."); a verb of knowing, a noun behind
// «что» and a verb of another gender keep the words.
TEST_F(RuEnTranslation, SubjectPronounAfterThat) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Он сказал, что придёт.", "He said that he will come."},
        {"Она сказала, что придёт завтра.", "She said that she will come tomorrow."},
        {"Они сказали, что придут.", "They said that they will come."},
        {"Брат сказал, что придёт.", "The brother said that he will come."},
        {"Мама сказала, что придёт.", "Mom said that she will come."},
        {"Она обещала, что позвонит.", "She promised that she will call."},
        {"Он сказал, что он придёт.", "He said that he will come."},
        {"Он сказал, что пришла мама.", "He said that mom came."},
        {"Я думаю, что он придёт.", "I think that he will come."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// A reported «где» question after a negative pronoun: its subject alone, or behind possessives
// and demonstratives, takes its "be" as after any other subject.
TEST_F(RuEnTranslation, ReportedWhereQuestionAfterNobody) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Никто не знает, где она.", "Nobody knows where she is."},
        {"Никто не знает, где мой брат.", "Nobody knows where my brother is."},
        {"Никто не знает, где брат.", "Nobody knows where the brother is."},
        {"Никто не знает, где книги.", "Nobody knows where the books are."},
        {"Никто не знает, где Москва.", "Nobody knows where Moscow is."},
        {"Никто не знает, где живёт учитель.", "Nobody knows where the teacher lives."},
        {"Я не знаю, где мой брат.", "I do not know where my brother is."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The age of a dative noun group: its subject of "be" and the question "how old"; the pronouns'
// phrases say the same.
TEST_F(RuEnTranslation, AgeOfADativeNounGroup) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Моей дочери пять лет.", "My daughter is five years old."},
        {"Брату десять лет.", "The brother is ten years old."},
        {"Маме пятьдесят лет.", "Mom is fifty years old."},
        {"Моему сыну один год.", "My son is one year old."},
        {"Нашим детям пять лет.", "Our children are five years old."},
        {"Сколько лет твоему сыну?", "How old is your son?"},
        {"Сколько лет брату?", "How old is the brother?"},
        {"Сколько лет этому дому?", "How old is this house?"},
        {"Сколько тебе лет?", "How old are you?"},
        {"Мне двадцать лет.", "I am twenty years old."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The possession of «у» in the past and the future: the owner, a person or a personal pronoun,
// is the subject of "had" or "will have", and a question asks by its auxiliary, in the present
// too; the phrases of «у меня будет» and the present statement give the same.
TEST_F(RuEnTranslation, PastAndFuturePossessionTakeHave) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"У брата будет экзамен.", "The brother will have an exam."},
        {"У меня была собака.", "I had a dog."},
        {"У неё была красивая кошка.", "She had a beautiful cat."},
        {"У нас были гости.", "We had guests."},
        {"У моего друга будет день рождения.", "My friend will have a birthday."},
        {"Вчера у брата был экзамен.", "Yesterday the brother had an exam."},
        {"У мамы будет отпуск.", "Mom will have a holiday."},
        {"У меня будет экзамен.", "I will have an exam."},
        {"У тебя есть машина?", "Do you have a car?"},
        {"У брата есть машина?", "Does the brother have a car?"},
        {"У неё есть собака?", "Does she have a dog?"},
        {"У меня есть время?", "Do I have time?"},
        {"У тебя была собака?", "Did you have a dog?"},
        {"У брата будет экзамен?", "Will the brother have an exam?"},
        {"У брата есть машина.", "The brother has a car."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// «любить» is "like" with a thing as its object and "love" with a person; a perfective past is
// the simple past unless a word ties it to the present («уже», «ещё не»), and the conditional
// keeps its "have"; a thing lies "on the table" of the room it is in.
TEST_F(RuEnTranslation, LikeOrLoveAndTheSimplePastOfAFinishedAct) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"Я не люблю холодную погоду.", "I do not like cold weather."},
        {"Я люблю маму.", "I love mom."},
        {"Он любит её.", "He loves her."},
        {"Ты любишь меня?", "Do you love me?"},
        {"Она любит его книги.", "She likes his books."},
        {"Мы любим своих детей.", "We love our children."},
        {"Дети любят играть в футбол.", "The children like to play football."},
        {"Мы купили новую машину.", "We bought a new car."},
        {"Мы не купили хлеб.", "We did not buy bread."},
        {"Она пришла домой?", "Did she come home?"},
        {"Она ещё не пришла.", "She has not come yet."},
        {"Я бы купил машину.", "I would have bought a car."},
        {"Я только что пришёл.", "I just came."},
        {"Он купил хлеб вчера.", "He bought bread yesterday."},
        {"Книга лежит на столе.", "The book lies on the table."},
        {"Положи книгу на стол.", "Put the book on the table."},
        {"Молоко в холодильнике.", "The milk is in the fridge."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(*device.Direction(), c.text), c.want) << c.text;
}

// The bases of an inflected form, as a spelling tool asks for them through the engine the
// translator loaded: the stem, its paradigm and the code of the analysed form (a noun in the
// instrumental plural).
TEST_F(RuEnTranslation, GetBasesListsTheBaseOfAnInflectedForm) {
    using GetBasesFn = std::int32_t (*)(std::int32_t, const char *, char *, std::int32_t);
    const auto getBases =
        reinterpret_cast<GetBasesFn>(device.Direction()->engine.GetEntry("GetBases"));
    ASSERT_NE(getBases, nullptr);
    static constexpr auto kSobakami = platform::oem866("собаками");
    const std::int32_t total = getBases(0, kSobakami.data(), nullptr, 0);
    ASSERT_GT(total, 0);
    std::string buffer(static_cast<std::size_t>(total) + 1, '\x7F');
    ASSERT_EQ(getBases(0, kSobakami.data(), buffer.data(), total + 1), total);
    buffer.resize(static_cast<std::size_t>(total));
    static constexpr auto kSobak = platform::oem866("собак");
    std::string code = "n50p00000                  n";
    code.resize(30, ' ');
    EXPECT_EQ(buffer, std::string(kSobak.data()) + "\n1\n" + code + std::string(1, '\0'));
}

// The fifteenth everyday vocabulary: «мышь» and «лошадь» (paradigms 90 and 91, animate, so that
// the accusative plural is the genitive; «лошадьми»), «гусь» (51), «рот» with the stem рт (79
// and 81), «листья» (54), «шея» (70), the reflexive «надеяться» read without «сь», «ся», the
// future of «проиграть» (515) and «включить» (507, «включат»), the present of «молчать» (403)
// and the past of «исчезнуть» as full forms, the women of a country (92, animate, «иностранок»),
// «мешок» with the stem мешк (79 and 80), «дворец» with the stem дворц (79 and 81, «дворцом»), the
// singular-only «хоккей» and «теннис», «строитель» (51), the short forms and comparatives of
// «печальный» (318), «сердитый» (311), «гладкий» and «строгий» (316, 317), «седой» (305), «копить»
// and «свистеть» with their first person as a full form, and the words with «ё» in both spellings
// (the «е» spelling of the instrumental «королём» a full form, and of the present «устаёт» of
// «уставать»). The endings of a neighbouring paradigm are no words.
TEST_F(RuEnTranslation, IsInDictKnowsTheFifteenthEverydayVocabulary) {
    static constexpr auto kKnown = platform::oem866(
        "мышь мыши мышью мышей мышам мышами мышах лошадь лошади лошадью лошадей лошадям "
        "лошадьми лошадях гусь гуся гусем гуси гусей гусям рот рта рту ртом рты ртов листья "
        "листьев листьям листьями шея шеи шеей шей надеюсь надеешься надеется надеемся "
        "надеялся проиграю проиграешь проиграла проиграет молчу молчишь молчит молчат "
        "включу включишь включат включи включил выключи выключила исчез исчезла исчезли "
        "иностранка иностранки иностранку иностранкой иностранок иностранкам англичанок "
        "француженок мешок мешка мешком мешки мешков строитель строителей строителями печальнее "
        "печальна печальны сердит сердита сердиты гладка гладко коплю копит копят свищу свистит "
        "свистят посчитаю посчитает посчитали берёза береза берёзой березой берёз берез "
        "расчёсок расчесок полётом лётчика летчиками вертолётов вертолетов королём "
        "королем секретарём секретарем литров метрами граммов пуговицей пуговиц блюд блюдами "
        "костью костей галстуков тапочек насморком снимает надевают постираю поглажу погладил "
        "сварю сварила пожарю порежу порезала смешаю участвую участвуют побеждает устаю устаёт "
        "устает устаём устаем устаёте устаете уставал уставая хоккеем игрока игроков тренеров "
        "голов палаток границей оперой дворец дворца дворцом дворцов шариков строг строга строги "
        "строгих лыс лысого седа седы спелы");
    static constexpr auto kUnknown = platform::oem866(
        "мышья лошадов гусов ротом шеёй молчют включят листов иностранек мешоки строителев "
        "сердитее гладкее копют свистют берёзов расческов лётчикы пуговицой блюдов тапочков "
        "насморки поглаживу сварют устаит хоккеи теннисы дворецы дворцем строгее строгый");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

// The words of the sixteenth everyday trial: «сдача» in its cases, the imperatives of «закрыть»
// and «каждые»; forms no paradigm gives are unknown.
TEST_F(RuEnTranslation, IsInDictKnowsTheSixteenthEverydayVocabulary) {
    static constexpr auto kKnown =
        platform::oem866("сдача сдачи сдаче сдачу сдачей закрой закройте каждые");
    static constexpr auto kUnknown = platform::oem866("сдачы сдачов сдачой закройи каждыи");
    ExpectKnownAndUnknown(kKnown.data(), kUnknown.data());
}

} // namespace
} // namespace enru
