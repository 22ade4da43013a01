// First-person singular forms of a verb item over the fake inflection
// table: present forms cut back from the participle, perfective futures cut
// back from their third person, other future forms with "буду", the series set to their first form,
// and the bounds of the work buffer.
#include "transfer/clause_tail.h"

#include "fake_vocabulary.h"
#include "translation_context.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace erxlat::testing {
namespace {

namespace first_person_test {

#define RU(text) std::string(platform::oem866(text).view())

constexpr std::int16_t kVerb = kAdjectiveLast + 1;
// Participles of kind 3 are declined in this adjective paradigm.
constexpr int kActiveParticiple = kNounLast + 7;

class FirstPerson : public ::testing::Test {
protected:
    void SetUp() override {
        context = MakeContext(0);
        ASSERT_NE(context, nullptr);
        fake.endings[{kActiveParticiple, 1}] = RU("ий");
        // Each verb paradigm gets its own participle suffix (form 13).
        const std::string suffixes[] = {RU("ющ"),  RU("ащ"),  RU("дящ"), RU("сящ"), RU("бящ"),
                                        RU("рящ"), RU("дящ"), RU("дящ"), RU("ящ"),  RU("тящ"),
                                        RU("вящ"), RU("ущ"),  RU("ьщ")};
        for (std::size_t k = 0; k < std::size(suffixes); ++k) {
            const int paradigm = kVerb + static_cast<int>(k);
            fake.endings[{paradigm, 13}] = suffixes[k];
            fake.endings[{paradigm, 2}] = RU("ть");
        }
    }
    // Item 1 the subject "я", item 2 the verb.
    void Verb(const std::string &text, std::vector<std::pair<int, int>> pairs) {
        context->itemCount = 2;
        SentenceItem &subject = context->Items()[1];
        subject = SentenceItem{};
        std::memset(subject.code, '0', kCodeLength);
        subject.code[0] = 'm';
        std::strcpy(subject.text, RU("я#").c_str());
        SentenceItem &verb = context->Items()[2];
        verb = SentenceItem{};
        std::memset(verb.code, '0', kCodeLength);
        verb.code[0] = 'v';
        std::strncpy(verb.text, text.c_str(), kItemTextLength);
        for (std::size_t k = 0; k < pairs.size() && k < kItemPairs; ++k) {
            verb.paradigms[k] = static_cast<std::int16_t>(pairs[k].first);
            verb.forms[k] = static_cast<std::int16_t>(pairs[k].second);
        }
    }
    void Rewrite(char position3 = '0') { RewriteFirstPersonForms(*context, 1, 2, position3); }
    SentenceItem &V() { return context->Items()[2]; }

    FakeVocabulary fake;
    std::unique_ptr<TranslationContext> context;
};

TEST_F(FirstPerson, PresentFormIsCutBackFromTheParticiple) {
    struct Case {
        std::string stem;
        int paradigm;
        std::string want;
    };
    const Case cases[] = {
        {RU("чита"), kVerb + 0, RU("читаю#")}, {RU("крич"), kVerb + 1, RU("кричу#")},
        {RU("хо"), kVerb + 2, RU("хожу#")},    {RU("про"), kVerb + 3, RU("прошу#")},
        {RU("лю"), kVerb + 4, RU("люблю#")},   {RU("гово"), kVerb + 5, RU("говорю#")},
        {RU("е"), kVerb + 6, RU("ем#")},       {RU("не е"), kVerb + 7, RU("не ем#")},
        {RU("вез"), kVerb + 8, RU("везя#")},   {RU("пла"), kVerb + 9, RU("плачу#")},
        {RU("ло"), kVerb + 10, RU("ловлю#")},  {RU("нес"), kVerb + 11, RU("несу#")},
    };
    for (const Case &c : cases) {
        Verb(c.stem + "#", {{c.paradigm, 5}});
        Rewrite();
        EXPECT_EQ(std::string(V().text), c.want) << c.want;
        EXPECT_EQ(V().paradigms[0], kFixedTextParadigm) << c.want;
        EXPECT_EQ(V().forms[0], 0) << c.want;
        EXPECT_EQ(V().code[0], RU("г")[0]) << c.want;
        EXPECT_EQ(context->Items()[1].code[2], RU("я")[0]) << c.want;
    }
}

TEST_F(FirstPerson, ReflexivePresentEndsInSy) {
    Verb(RU("чита#"), {{kVerb, 1005}});
    Rewrite();
    EXPECT_EQ(std::string(V().text), RU("читаюсь#"));
}

TEST_F(FirstPerson, FutureFormsTakeBudu) {
    Verb(RU("чита#"), {{kVerb, 106}});
    Rewrite();
    EXPECT_EQ(std::string(V().text), RU("буду читать#"));
    EXPECT_EQ(V().paradigms[0], kFixedTextParadigm);

    // Paradigm 729 is "буду" itself, after a "не" the text holds.
    for (const auto &[text, want] :
         {std::pair{RU("б#"), RU("буду#")}, std::pair{RU("не б#"), RU("не буду#")}}) {
        Verb(text, {{729, 106}});
        Rewrite();
        EXPECT_EQ(std::string(V().text), want) << want;
    }
    // With position 3 'p' it goes the participle way, which gives no 'щ'
    // here: the part stays.
    Verb(RU("б#"), {{729, 106}});
    Rewrite('p');
    EXPECT_EQ(std::string(V().text), RU("б#"));
    EXPECT_EQ(V().paradigms[0], 729);
}

TEST_F(FirstPerson, PerfectiveFutureIsCutBackFromItsThirdPerson) {
    struct Case {
        std::string stem;
        std::string third; // the ending of form 105
        int form;
        std::string want;
    };
    const Case cases[] = {
        {RU("увид"), RU("ит"), 105, RU("увижу#")},
        {RU("куп"), RU("ит"), 106, RU("куплю#")},
        {RU("заплат"), RU("ит"), 105, RU("заплачу#")},
        {RU("пуст"), RU("ит"), 105, RU("пущу#")},
        {RU("посет"), RU("ит"), 105, RU("посещу#")},
        {RU("побеж"), RU("ит"), 105, RU("побегу#")},
        {RU("спрос"), RU("ит"), 105, RU("спрошу#")},
        {RU("реш"), RU("ит"), 105, RU("решу#")},
        {RU("постро"), RU("ит"), 105, RU("построю#")},
        {RU("позвон"), RU("ит"), 105, RU("позвоню#")},
        {RU("сдела"), RU("ет"), 105, RU("сделаю#")},
        {RU("выпь"), RU("ет"), 105, RU("выпью#")},
        {RU("пошл"), RU("ёт"), 105, RU("пошлю#")},
        {RU("прид"), RU("ёт"), 105, RU("приду#")},
        {RU("скаж"), RU("ет"), 105, RU("скажу#")},
        {RU("да"), RU("ст"), 105, RU("дам#")},
        {RU("съе"), RU("ст"), 105, RU("съем#")},
        {RU("верн"), RU("ёт"), 1105, RU("вернусь#")},
        {RU("останов"), RU("ит"), 1106, RU("остановлюсь#")},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        const int paradigm = kVerb + 20 + static_cast<int>(i);
        fake.endings[{paradigm, 22}] = c.third;
        Verb(c.stem + "#", {{paradigm, c.form}});
        Rewrite();
        EXPECT_EQ(std::string(V().text), c.want) << c.want;
        EXPECT_EQ(V().paradigms[0], kFixedTextParadigm) << c.want;
        EXPECT_EQ(V().forms[0], 0) << c.want;
    }

    // "поможет" goes back to "помогу" only when the infinitive ends in "чь".
    fake.endings[{kVerb + 50, 22}] = RU("жет");
    fake.endings[{kVerb + 50, 17}] = RU("чь");
    Verb(RU("помо#"), {{kVerb + 50, 105}});
    Rewrite();
    EXPECT_EQ(std::string(V().text), RU("помогу#"));

    // A third person with no ending of the table keeps "буду" and the infinitive.
    fake.endings[{kVerb + 51, 22}] = RU("ут");
    fake.endings[{kVerb + 51, 2}] = RU("ть");
    Verb(RU("чита#"), {{kVerb + 51, 105}});
    Rewrite();
    EXPECT_EQ(std::string(V().text), RU("буду читать#"));
}

TEST_F(FirstPerson, SeriesTakeTheirFirstFormAndOtherPartsFollow) {
    Verb(RU("чита&чита#"), {{kVerb, 103}, {kVerb, 5}});
    Rewrite();
    EXPECT_EQ(V().forms[0], 101);
    EXPECT_EQ(V().paradigms[0], kVerb);
    EXPECT_EQ(std::string(V().text), RU("чита&читаю#"));
    EXPECT_EQ(V().code[0], RU("г")[0]);
}

TEST_F(FirstPerson, FixedWordsOfAPhraseLeaveTheNextAlternativeItsPerson) {
    // A two-group phrase: each alternative is its verb and the fixed words after it, whose
    // form code the group may have changed to any value.
    fake.endings[{kVerb + 60, 22}] = RU("ёт");
    fake.endings[{kVerb + 61, 22}] = RU("ет");
    struct Case {
        std::string text;
        std::vector<std::pair<int, int>> pairs;
        std::string want;
    };
    const Case cases[] = {
        {RU("пойд&домой#поед&домой#"),
         {{kVerb + 60, 105}, {kFixedTextParadigm, 1}, {kVerb + 61, 105}, {kFixedTextParadigm, 7}},
         RU("пойду&домой#поеду&домой#")},
        {RU("пойд&домой#поед&домой#"),
         {{kVerb + 60, 105}, {kFixedTextParadigm, 0}, {kVerb + 61, 105}, {kFixedTextParadigm, 0}},
         RU("пойду&домой#поеду&домой#")},
        {RU("чита&дома#чита&в школе#"),
         {{kVerb, 5}, {kFixedTextParadigm, 4}, {kVerb, 5}, {kFixedTextParadigm, 4}},
         RU("читаю&дома#читаю&в школе#")},
    };
    for (const Case &c : cases) {
        Verb(c.text, c.pairs);
        Rewrite();
        EXPECT_EQ(std::string(V().text), c.want) << c.want;
        EXPECT_EQ(V().paradigms[2], kFixedTextParadigm) << c.want;
    }
    // Fixed words with no verb after them end the rewrite as before: the item keeps
    // its class, which later rules read.
    Verb(RU("име&бы#"), {{kVerb, 7}, {kFixedTextParadigm, 0}});
    Rewrite();
    EXPECT_EQ(std::string(V().text), RU("име&бы#"));
    EXPECT_EQ(V().code[0], 'v');
}

TEST_F(FirstPerson, FormOutsideTheTableLeavesTheItemAsItWas) {
    Verb(RU("чита#"), {{kVerb, 2}});
    Rewrite();
    EXPECT_EQ(std::string(V().text), RU("чита#"));
    EXPECT_EQ(V().forms[0], 2);
    EXPECT_EQ(V().code[0], 'v');
    EXPECT_EQ(context->Items()[1].code[2], '0');
}

TEST_F(FirstPerson, UnknownParticipleEndingStopsTheRewrite) {
    // 'ь' before the 'щ' is no ending the rewrite knows.
    Verb(RU("пь#"), {{kVerb + 12, 5}});
    Rewrite();
    EXPECT_EQ(std::string(V().text), RU("пь#"));
    EXPECT_EQ(V().code[0], 'v');
}

TEST_F(FirstPerson, LongPartStaysInsideTheBuffers) {
    const std::string stem(80, 'a');
    Verb(stem + "#", {{kVerb, 1005}});
    Rewrite();
    ClauseTransferState &t = context->transfer;
    EXPECT_LT(std::strlen(t.firstPersonBuffer.data()), std::size_t{kFirstPersonBufferSize});
    EXPECT_LE(std::strlen(V().text), std::size_t{kItemTextLength});
    EXPECT_EQ(V().text[std::strlen(V().text) - 1], '#');

    // A cursor far past the buffer is held inside it.
    t.firstPersonBuffer.fill('x');
    t.firstPersonBuffer[kFirstPersonBufferSize - 1] = '#';
    t.firstPersonBuffer[kFirstPersonBufferSize] = 0;
    t.firstPersonCursor = 30000;
    t.firstPersonPart = 1;
    CutFirstPersonStem(*context, 0, 2);
    EXPECT_LT(std::strlen(t.firstPersonBuffer.data()), std::size_t{kFirstPersonBufferSize});
    EXPECT_EQ(t.firstPersonBuffer[kFirstPersonBufferSize], 0);
    V().forms[0] = 1005;
    t.firstPersonCursor = -5;
    CutFirstPersonStem(*context, 1, 2);
    EXPECT_EQ(std::string(t.firstPersonBuffer.data()), RU("сь#"));
}

} // namespace first_person_test
} // namespace
} // namespace erxlat::testing
