// The verb of a clause agreeing with its subject in person, number and
// gender, coordinated subjects, oblique subjects with their case and
// preposition, and the offsets the agreement adds to single items.
#include "transfer/verb_form_transfer.h"

#include "verb_clause_builder.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

// Lays short clauses out as coded items and checks which form number, text and code positions verb
// and subject carry after the transfer. A clause test goes through Items, Groups and Level in that
// order, since Level finds the verb's item through the group stack and copies its code. The call
// changes the shared context in place, and Form, TextOf, At and State read the outcome. Some tests
// call the agreement functions straight on a group, without a level.
class VerbAgreement : public VerbClause {
protected:
    // Subject, verb, full stop: groups 1, 2, 3.
    void SimpleClause(const Row &subject, const std::string &verbCode, std::int16_t form) {
        Items({subject, {verbCode, RU("дела#"), {{500, form}}}, {Code("."), ".#"}});
        Groups({1, 2, 3});
        // subjectGroup and endGroup are group numbers, but verbGroupNo is an index into the table
        // behind them: entry 1 of {2} is group 2.
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 3}, {2});
        TransferVerbForm(*context, 1, 3, 3);
    }
};

// A subject is plural when position 3 of its code is 'm', but form 7 is enough too: the plural
// noun in the past has nothing at that position.
TEST_F(VerbAgreement, VerbTakesThePersonNumberAndGenderOfItsSubject) {
    struct Case {
        const char *what;
        Row subject;
        std::string verbCode;
        std::int16_t form;
        std::int16_t agreed;
    };
    const std::string present = Code("v0e");
    const std::string past = Code("v0ep");
    // From 3 the plural persons give 4, 5 and 6, so "we" is 3 + 1. From 101 the feminine gives
    // 102, the neuter 103 and the plural 104, and a reflexive form keeps its thousand: 1101
    // becomes 1102. Nouns rely on the agreement entries that SetUp fills for paradigms 5 and 6.
    const Case cases[] = {
        {"he, present", {Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}}, present, 3, 3},
        {"we, present", {Code("m", {{3, 'm'}, {4, '1'}}), RU("мы#"), {{190, 7}}}, present, 3, 4},
        {"you, present", {Code("m", {{3, 'm'}, {4, '2'}}), RU("вы#"), {{190, 7}}}, present, 3, 5},
        {"they, present", {Code("m", {{3, 'm'}, {4, '3'}}), RU("они#"), {{190, 7}}}, present, 3, 6},
        {"nouns, present", {Code("n", {{3, 'm'}}), RU("дом#"), {{5, 7}}}, present, 3, 6},
        {"he, past", {Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}}, past, 101, 101},
        {"she, past", {Code("m", {{3, 'e'}}), RU("она#"), {{251, 1}}}, past, 101, 102},
        {"it, past", {Code("m", {{3, 'e'}}), RU("оно#"), {{179, 1}}}, past, 101, 103},
        {"they, past", {Code("m", {{3, 'm'}, {4, '3'}}), RU("они#"), {{190, 7}}}, past, 101, 104},
        {"feminine noun, past", {Code("n"), RU("книга#"), {{6, 1}}}, past, 101, 102},
        {"masculine noun, past", {Code("n"), RU("дом#"), {{5, 1}}}, past, 101, 101},
        {"plural noun, past", {Code("n"), RU("дома#"), {{5, 7}}}, past, 101, 104},
        {"reflexive, past", {Code("m", {{3, 'e'}}), RU("она#"), {{251, 1}}}, past, 1101, 1102},
    };
    for (const Case &c : cases) {
        SimpleClause(c.subject, c.verbCode, c.form);
        EXPECT_EQ(Form(2), c.agreed) << c.what;
        EXPECT_EQ(State().subjectItem, 1) << c.what;
    }
}

// A question of "have": the pronoun subject stands inside the verb group, between "have" and
// the participle, and the participle takes its gender and number ("Has she come?" «Она
// пришла?», not «Она пришёл?»).
TEST_F(VerbAgreement, PronounInsideAQuestionOfHaveIsTheSubject) {
    struct Case {
        Row subject;
        std::int16_t agreed;
    };
    const Case cases[] = {
        {{Code("m", {{3, 'e'}}), RU("она#"), {{251, 1}}}, 102},
        {{Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}}, 101},
        {{Code("m", {{3, 'm'}, {4, '3'}}), RU("они#"), {{190, 7}}}, 104},
    };
    for (const Case &c : cases) {
        Items({{Code("v6"), "@#", {{32000, 0}}},
               c.subject,
               {Code("v0ep"), RU("приш#"), {{500, 101}}},
               {Code("?"), "?#"}});
        // Items 1 to 3 form one group, so the pronoun has no group of its own. Hence subjectGroup
        // is 0 below, and the subject has to be found among the verb group's own items.
        Groups({3, 4});
        Level({.kind = ' ', .subjectGroup = 0, .verbGroupNo = 1, .endGroup = 2}, {1});
        TransferVerbForm(*context, 1, 2, 2);
        EXPECT_EQ(Form(3), c.agreed) << c.subject.text;
        EXPECT_EQ(State().subjectItem, 2) << c.subject.text;
    }
}

// A plural subject gives its person to the simple future of a negated "will": the auxiliary
// is left as fixed «не» or a negating adverb with it («Они никогда не забудут», not
// «забудет»), which takes no form.
TEST_F(VerbAgreement, SimpleFutureAfterTheNegationWordsTakesThePerson) {
    const Row they{Code("m", {{3, 'm'}, {4, '3'}}), RU("они#"), {{190, 7}}};
    const Row we{Code("m", {{3, 'm'}, {4, '1'}}), RU("мы#"), {{190, 7}}};
    // The verb starts at 105, so "they" gives 105 + 3 = 108 and "we" 105 + 1 = 106. An auxiliary
    // without words, "@#", must not change that.
    const struct {
        Row subject;
        std::string auxiliary;
        std::int16_t agreed;
    } cases[] = {
        {they, RU("не#"), 108},
        {they, RU("никогда не#"), 108},
        {we, RU("никогда не#"), 106},
        {they, "@#", 108},
    };
    for (const auto &c : cases) {
        Items({c.subject,
               {Code("v"), c.auxiliary, {{kFixedTextParadigm, 0}}},
               {Code("v", {{2, 'm'}, {4, 'f'}}), RU("забуд#"), {{500, 105}}},
               {Code("."), ".#"}});
        Groups({1, 3, 4});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 3}, {2});
        TransferVerbForm(*context, 1, 3, 4);
        EXPECT_EQ(Form(3), c.agreed) << c.auxiliary << " " << c.subject.text;
    }
}

// The offset also works backwards: form 6 goes down by 3 to form 3 under a singular subject. The
// verb's code has to turn from 'm' to 'e' with it, or code and form would disagree.
TEST_F(VerbAgreement, PluralVerbOfASingularSubjectLosesItsPluralOffset) {
    SimpleClause({Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}}, Code("v0m"), 6);
    EXPECT_EQ(Form(2), 3);
    EXPECT_EQ(At(2, 2), 'e');
}

// Both nouns are singular, so the plural comes from secondSubjectGroup naming the second one. The
// gender becomes '0', as the Russian past plural has none, and the verb goes from 101 to 104.
TEST_F(VerbAgreement, TwoCoordinatedSubjectsMakeThePastPlural) {
    Items({{Code("n"), RU("мать#"), {{6, 1}}},
           {Code("c"), RU("и#")},
           {Code("n"), RU("отец#"), {{5, 1}}},
           {Code("v0ep"), RU("пришл#"), {{500, 101}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4, 5});
    Level(
        {.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 5, .secondSubjectGroup = 3},
        {4});
    TransferVerbForm(*context, 1, 5, 5);
    EXPECT_EQ(State().subjectNumber, 'm');
    EXPECT_EQ(State().subjectGender, '0');
    EXPECT_EQ(Form(4), 104);
}

TEST_F(VerbAgreement, FirstPersonAmongCoordinatedSubjectsMakesTheVerbFirstPlural) {
    for (int marked : {1, 3}) {
        Items({{Code("m", {{3, 'e'}}), RU("я#"), {{190, 1}}},
               {Code("c"), RU("и#")},
               {Code("n"), RU("отец#"), {{5, 1}}},
               {Code("v0e"), RU("работа#"), {{500, 3}}},
               {Code("."), ".#"}});
        // Items writes whole codes, so the mark is set after it. The transfer uses it up: position
        // 11 is '0' on both subjects afterwards.
        Item(marked).code[11] = CY("я");
        Groups({1, 2, 3, 4, 5});
        Level({.kind = ' ',
               .subjectGroup = 1,
               .verbGroupNo = 1,
               .endGroup = 5,
               .secondSubjectGroup = 3},
              {4});
        TransferVerbForm(*context, 1, 5, 5);
        EXPECT_EQ(State().subjectPerson, '1') << marked;
        EXPECT_EQ(At(1, 11), '0') << marked;
        EXPECT_EQ(At(3, 11), '0') << marked;
        EXPECT_EQ(Form(4), 4) << marked;
    }
}

// «который» says nothing about number itself, so the verb goes by the form code left in the state:
// 7 turns 101 into 104, 1 leaves 101.
TEST_F(VerbAgreement, ConjunctionSubjectKeepsTheNumberOfThePreviousClause) {
    struct Case {
        std::int16_t previousForm;
        std::int16_t verbForm;
    };
    for (const Case &c : {Case{7, 104}, Case{1, 101}}) {
        Items({{Code("j"), RU("который#")},
               {Code("v0ep"), RU("пришел#"), {{500, 101}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        // Level does not touch these two fields, so they reach the transfer as if an earlier
        // clause had left them.
        State().subjectFormCode = c.previousForm;
        State().subjectGender = 'm';
        Level({.kind = 'j', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 3}, {2});
        TransferVerbForm(*context, 1, 3, 3);
        EXPECT_EQ(Form(2), c.verbForm) << c.previousForm;
    }
}

// The 'c' at position 5 of the verb's code asks for the dative. The subject goes from form 1 to
// form 3, and «ц» at position 2 of its code notes the change.
TEST_F(VerbAgreement, ObliqueSubjectTakesTheCaseTheVerbAsks) {
    // "I like the book": the subject goes into the dative, the verb keeps
    // the third person the offset gives it.
    Items({{Code("m", {{3, 'e'}}), RU("я#"), {{190, 1}}},
           {Code("v0e00c"), RU("нрав#"), {{500, 3}}},
           {Code("n"), RU("книга#"), {{6, 1}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4});
    Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 4}, {2});
    TransferVerbForm(*context, 1, 4, 4);
    EXPECT_EQ(Form(1), 3) << "dative of the pronoun";
    EXPECT_EQ(At(1, 2), CY("ц")) << "recorded";
    EXPECT_EQ(Form(2), 6);
    EXPECT_EQ(State().subjectGender, 'm');
    EXPECT_EQ(State().subjectNumber, 'e');
}

TEST_F(VerbAgreement, ObliqueSubjectWithAPrepositionFromTheVerbCode) {
    // "He has a house": "у" + the genitive, "н" before the pronoun.
    const std::string verb = Code("v0e00h", {{15, 'z'}});
    // The pronoun's own text is empty, "@#", so «у н» becomes its whole stem and the ending comes
    // from form 2 of paradigm 194.
    Items({{Code("m", {{3, 'e'}}), "@#", {{194, 1}}},
           {verb, RU("име#"), {{500, 3}}},
           {Code("n"), RU("дом#"), {{5, 1}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4});
    Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 4}, {2});
    TransferVerbForm(*context, 1, 4, 4);
    EXPECT_EQ(TextOf(1), RU("у н#"));
    EXPECT_EQ(Form(1), 2) << "genitive of the pronoun";
    EXPECT_EQ(At(1, 2), CY("ц"));
}

// The negated subject has 'f' at position 2, where an oblique subject otherwise gets «ц». The 'f'
// survives, and the negation waits in negationPending, from where a that-clause can put it before
// its verb.
TEST_F(VerbAgreement, NegatedObliqueSubjectLeavesTheNegationPending) {
    Items({{Code("m", {{3, 'e'}, {2, 'f'}}), RU("я#"), {{190, 1}}},
           {Code("v0e00c"), RU("нрав#"), {{500, 3}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3});
    Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 3}, {2});
    TransferVerbForm(*context, 1, 3, 3);
    EXPECT_EQ(State().negationPending, 1);
    EXPECT_EQ(At(1, 2), 'f');
    EXPECT_EQ(Form(1), 3) << "dative of the pronoun";
}

TEST_F(VerbAgreement, StrandedPrepositionAfterTheVerbLosesItsText) {
    struct Case {
        Row after;
        std::string preposition;
    };
    // A full stop behind the preposition leaves it stranded, and its text is emptied to "@#". A
    // noun gives it something to govern, so «на» stays.
    const Case cases[] = {
        {{Code("."), ".#"}, "@#"},
        {{Code("n"), RU("дом#"), {{5, 1}}}, RU("на#")},
        // A following preposition that is empty already keeps this one.
        {{Code("p"), "@#"}, RU("на#")},
    };
    for (const Case &c : cases) {
        Items({{Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}},
               {Code("v0e"), RU("смотрит#"), {{500, 3}}},
               {Code("p", {{25, 'L'}}), RU("на#")},
               c.after,
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4, 5});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 5}, {2});
        TransferVerbForm(*context, 1, 5, 5);
        EXPECT_EQ(TextOf(3), c.preposition) << c.after.text;
    }
}

// Two steps follow one another: kind «г» turns present form 3 into past 101, then the subject
// makes it 102 for «она» or 104 for «они». The present forms carry no gender, so the mapping has
// to come first.
TEST_F(VerbAgreement, ConditionalVerbGroupAgreesInItsPastForm) {
    struct Case {
        Row subject;
        std::int16_t form;
    };
    const Case cases[] = {
        {{Code("m", {{3, 'e'}}), RU("она#"), {{251, 1}}}, 102},
        {{Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}}, 101},
        {{Code("m", {{3, 'm'}, {4, '3'}}), RU("они#"), {{190, 7}}}, 104},
    };
    for (const Case &c : cases) {
        Items({{Code("j"), RU("если#")},
               c.subject,
               {Code("v0e"), RU("приш#"), {{500, 3}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level({.kind = CY("г"), .subjectGroup = 2, .verbGroupNo = 1, .endGroup = 4}, {3});
        TransferVerbForm(*context, 1, 4, 4);
        EXPECT_EQ(Form(3), c.form) << c.subject.text;
    }
}

TEST_F(VerbAgreement, PersonOffsetStopsAtAPluralPastForm) {
    // The first alternative's plural past form replaces the offset for the
    // second alternative as well.
    Items({{Code("v"), RU("шли#идут#"), {{500, 104}, {500, 3}}}});
    Groups({1});
    AddPersonOffset(*context, 1, 3, 'm', 'm', '3', 'e');
    EXPECT_EQ(PairsOf(1), Pairs({{500, 104}, {500, 3}}));
    Items({{Code("v"), RU("идут#шли#"), {{500, 3}, {500, 104}}}});
    // With the alternatives turned round, 3 has already become 4 for the first person plural when
    // 104 is reached, and 104 stays. The order of the alternatives therefore decides the outcome.
    AddPersonOffset(*context, 1, 3, 'm', 'm', '1', 'm');
    EXPECT_EQ(PairsOf(1), Pairs({{500, 4}, {500, 104}}));
}

TEST_F(VerbAgreement, GenderOffsetPassesOverPlaceholdersAndShortForms) {
    // Five alternatives of one item, each with its own paradigm and form. The pairs with form 100,
    // paradigm 313 and paradigm 32000 must come out of both calls unchanged.
    Items({{Code("v"),
            RU("a&b&c&d&e#"),
            {{500, 101}, {500, 100}, {313, 31}, {500, 1101}, {32000, 0}}},
           {Code("v0ep"), "x#"}});
    AddGenderOffset(*context, 1, 'm', 'g', '3', 'e', 1);
    EXPECT_EQ(PairsOf(1), Pairs({{500, 102}, {500, 100}, {313, 31}, {500, 1101}, {32000, 0}}));
    // The offset is added to the form as it stands: the first pair still holds 102 from the call
    // above, so the plural gives 102 + 3 = 105, not 104. Agreement run twice over one item adds
    // up.
    AddGenderOffset(*context, 1, 'm', '0', '3', 'm', 2);
    EXPECT_EQ(PairsOf(1), Pairs({{500, 105}, {500, 100}, {313, 31}, {500, 1104}, {32000, 0}}));
}

TEST_F(VerbAgreement, ParticleOffOrOnTurnsTheVerbIntoVyklyuchOrVklyuch) {
    struct Case {
        char particle;
        std::string verb;
    };
    // Position 4 of the particle's code picks the verb: 'c' gives «выключ», 'l' gives «включ». The
    // new stem needs its own paradigm, 407 instead of 500, and the particle, now expressed by the
    // verb, is recoded as a bare 'd'.
    for (const Case &c : {Case{'c', RU("выключ#")}, Case{'l', RU("включ#")}}) {
        Items({{Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}},
               {Code("v0e"), RU("поверну#"), {{500, 3}}},
               {Code("p", {{4, c.particle}}), "@#"},
               {Code("n", {{19, CY("ч")}}), RU("свет#"), {{5, 1}}},
               {Code("v0e"), RU("ушел#"), {{500, 101}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4, 5, 6});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 3}, {2, 5});
        TransferVerbForm(*context, 1, 3, 6);
        EXPECT_EQ(TextOf(2), c.verb) << c.particle;
        EXPECT_EQ(Paradigm(2), 407);
        EXPECT_EQ(CodeOf(3).substr(0, 12), "d00000000000");
    }
}

TEST_F(VerbAgreement, PersonalSubjectSelectsTheMarkedVerbAlternative) {
    struct Case {
        Row subject;
        std::string text;
    };
    // The verb's text holds two alternatives, marked 'm' and 'h'. A personal noun, 'p' at position
    // 6, keeps the one marked 'm' and drops the other, leaving «делал#» without its marker.
    const Case cases[] = {
        {{Code("n", {{6, 'p'}}), RU("врач#"), {{5, 1}}}, RU("делал#")},
        // A third-person plural pronoun keeps every alternative; only the
        // marker asked for goes.
        {{Code("m", {{3, 'm'}, {4, '3'}, {6, 'p'}}), RU("они#"), {{190, 7}}},
         RU("делал#") + "h" + RU("сделал#")},
    };
    for (const Case &c : cases) {
        Items({c.subject,
               {Code("v0ep"), "m" + RU("делал#") + "h" + RU("сделал#"), {{500, 101}, {500, 101}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 3}, {2});
        TransferVerbForm(*context, 1, 3, 3);
        EXPECT_EQ(TextOf(2), c.text) << c.subject.text;
    }
}

TEST_F(VerbAgreement, ModalHaveToBecomesDolzhAgreeingInGender) {
    struct Case {
        std::string auxiliary;
        char gender;
        std::string text;
        std::int16_t form;
        std::int16_t verbForm;
    };
    // The form runs from 28 for the masculine through 29 and 30 to 31 for the plural. «б» and the
    // empty text give way to «долж», while «мог» stays in front of it. The main verb keeps form 3
    // after «б» and goes to 2 otherwise.
    const Case cases[] = {
        {RU("б#"), 'm', RU("долж#"), 28, 3},
        {RU("б#"), 'g', RU("долж#"), 29, 3},
        {"@#", 's', RU("долж#"), 30, 2},
        {RU("мог#"), '0', RU("мог долж#"), 31, 2},
    };
    for (const Case &c : cases) {
        Items({{Code("v"), c.auxiliary, {{729, 3}}}, {Code("v1e0f"), RU("работа#"), {{500, 3}}}});
        Groups({2});
        // Called directly, so no level is laid, and number and gender are handed in: gender '0'
        // goes with the plural 'm', the others with 'e'.
        AgreeVerbGroup(*context, 1, 'n', '3', c.gender == '0' ? 'm' : 'e', c.gender);
        EXPECT_EQ(TextOf(1), c.text) << c.auxiliary << c.gender;
        EXPECT_EQ(Paradigm(1), 313) << c.auxiliary << c.gender;
        EXPECT_EQ(Form(1), c.form) << c.auxiliary << c.gender;
        EXPECT_EQ(Form(2), c.verbForm) << c.auxiliary << c.gender;
        EXPECT_EQ(At(2, 4), 'm');
        EXPECT_EQ(At(2, 3), 'p');
    }
}

// A past passive: "был" and the short participle take the gender of a feminine or neuter
// subject, also when a "not" has gone onto "был" ("Письмо не было написано", not "не был").
TEST_F(VerbAgreement, PastPassiveBeTakesTheGenderAlsoWhenNegated) {
    struct Case {
        std::string be;
        char gender;
        std::int16_t beForm;
        std::int16_t participleForm;
    };
    // Both words move by the same step: the feminine adds 1 (7 to 8, 111 to 112), the neuter 2 (7
    // to 9, 111 to 113). Form 7 of paradigm 729 is the masculine past, not a plural as on nouns.
    const Case cases[] = {
        {RU("б#"), 'g', 8, 112},    {RU("не б#"), 'g', 8, 112}, {RU("б#"), 's', 9, 113},
        {RU("не б#"), 's', 9, 113}, {RU("не б#"), 'm', 7, 111},
    };
    for (const Case &c : cases) {
        Items({{Code("v"), c.be, {{729, 7}}}, {Code("v0e00xp"), RU("написан#"), {{301, 111}}}});
        Groups({2});
        AgreeVerbGroup(*context, 1, 'n', '3', 'e', c.gender);
        EXPECT_EQ(TextOf(1), c.be) << c.be << c.gender;
        EXPECT_EQ(Form(1), c.beForm) << c.be << c.gender;
        EXPECT_EQ(Form(2), c.participleForm) << c.be << c.gender;
    }
}

TEST_F(VerbAgreement, NegatedHaveWithAReflexiveFormMakesTheSubjectNeuter) {
    struct Case {
        char subject2;
        std::string verb;
        char gender;
    };
    // The negation can come from either side: 'f' at position 2 of the subject's code, or «не»
    // already in the verb's text. The last row has neither, so the noun stays feminine.
    const Case cases[] = {
        {'f', RU("име#"), 's'},
        {'0', RU("не име#"), 's'},
        {'0', RU("име#"), 'g'},
    };
    for (const Case &c : cases) {
        Items({{Code("n", {{2, c.subject2}}), RU("книга#"), {{6, 1}}},
               {Code("v0e"), c.verb, {{500, 1003}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 3}, {2});
        TransferVerbForm(*context, 1, 3, 3);
        EXPECT_EQ(State().subjectGender, c.gender) << c.subject2 << c.verb;
        if (c.gender == 's') {
            EXPECT_EQ(State().subjectGenderCode, '4');
            EXPECT_EQ(State().subjectFormCode, 1);
        }
    }
}

// Past "be" in a clause without a subject group before the verb takes the pronoun or noun
// right behind it as the subject it agrees with: a question ("Was she at home?" «Была ли она
// дома?») and "there was" ("There was a cat in the garden" «Была кошка в саду»; the statement
// kept the masculine, «Был кошка»). Another verb, or an adverb behind "be", keeps the
// masculine singular of a clause without a subject.
TEST_F(VerbAgreement, PastBeWithoutASubjectAgreesWithTheWordBehindIt) {
    struct Case {
        const char *what;
        std::string verb;
        std::int16_t paradigm;
        std::string behind;
        std::int16_t behindParadigm;
        std::string last;
        char gender;
        std::int16_t subjectItem;
    };
    // The word behind the verb has the text «она» in all five rows, so its code letter and
    // paradigm decide. An adverb 'd' is passed over even with the feminine paradigm 251. A
    // subjectItem of 0 means that none was found.
    const Case cases[] = {
        {"was she?", RU("б#"), 729, "m", 251, "?", 'g', 2},
        {"there was she.", RU("б#"), 729, "m", 251, ".", 'g', 2},
        {"there was a book.", RU("б#"), 729, "n", 6, ".", 'g', 2},
        {"was here.", RU("б#"), 729, "d", 251, ".", 'm', 0},
        {"another verb", RU("чита#"), 401, "m", 251, "?", 'm', 0},
    };
    for (const Case &c : cases) {
        Items({{Code("v0ep"), c.verb, {{c.paradigm, 7}}},
               {Code(c.behind, {{3, 'e'}}), RU("она#"), {{c.behindParadigm, 1}}},
               {Code("d"), RU("дома#")},
               {Code(c.last), c.last + "#"}});
        Groups({1, 2, 3, 4});
        Level({.kind = ' ', .subjectGroup = 0, .verbGroupNo = 1, .endGroup = 4}, {1});
        TransferVerbForm(*context, 1, 4, 4);
        EXPECT_EQ(State().subjectGender, c.gender) << c.what;
        EXPECT_EQ(State().subjectItem, c.subjectItem) << c.what;
    }
}

} // namespace
} // namespace erxlat::testing
