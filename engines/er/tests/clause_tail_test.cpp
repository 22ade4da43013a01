// The groups after a governing infinitive or a subordinate clause's verb:
// small clauses of items with their group stack and level, checked on the
// texts, pairs and code positions after the clause tail has run.
#include "transfer/clause_tail.h"
#include "transfer/clause_transfer.h"

#include "clause_builder.h"
#include "data_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace erxlat::testing {
namespace {

class ClauseTail : public ClauseChunk {
protected:
    void SetUp() override {
        ClauseChunk::SetUp();
        // Noun paradigm 5 is masculine in the agreement table.
        Tables().flex.agreement[2 * 4] = 'm';
        Tables().flex.agreement[2 * 4 + 1] = '1';
        context->transfer.clauseLevel = 1;
    }
    // Level 1 spans groups start..end with the given kind.
    void Level(int start, int end, char kind = ' ', int verbGroup = 0) {
        ClauseLevelState &level = context->transfer.levels[1];
        level.startGroup = static_cast<std::int16_t>(start);
        level.endGroup = static_cast<std::int16_t>(end);
        level.kind = kind;
        level.verbGroup = static_cast<std::int16_t>(verbGroup);
    }
    // Runs the tail with verb code `code` for the verb of group verbGroup.
    std::int16_t Run(const std::string &code, int verbGroup, int lastGroup, int endItem) {
        std::memcpy(verbCode, code.data(), kCodeLength);
        verbCode[kCodeLength] = 0;
        std::int16_t g = static_cast<std::int16_t>(verbGroup);
        TransferClauseTail(*context, verbCode, g, lastGroup, endItem);
        return g;
    }
    std::int16_t Form(int k, int part = 0) { return Item(k).forms[part]; }
    char verbCode[kCodeLength + 1] = {};
};

// A preposition already rendered (marked done) before the noun.
std::string DonePreposition(char caseDigit) {
    return Code("p", {{3, caseDigit}, {25, 'L'}});
}

TEST_F(ClauseTail, NounTakesTheCaseOfTheWordBeforeIt) {
    struct Case {
        const char *what;
        std::string governor;
        std::string governorText;
        std::int16_t form;
        std::string nounText;
    };
    const Case cases[] = {
        {"preposition digit", DonePreposition('5'), RU("в#"), 6, RU("дом#")},
        {"adjective government code", Code("a", {{7, '9'}, {25, 'L'}}), "x#", 2, RU("из дом#")},
        {"participle government code", Code("e", {{17, '4'}, {25, 'L'}}), "x#", 4, RU("на дом#")},
    };
    for (const Case &c : cases) {
        Items({{Code("i"), RU("дела#"), {{450, 2}}},
               {c.governor, c.governorText},
               {Code("n"), RU("дом#"), {{5, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level(1, 4);
        EXPECT_EQ(Run(Code("i"), 1, 4, 4), 1) << c.what;
        EXPECT_EQ(Form(3), c.form) << c.what;
        EXPECT_EQ(TextOf(3), c.nounText) << c.what;
        EXPECT_EQ(At(3, 25), 'L') << c.what;
        // The clause-final stop leaves the level's end group.
        EXPECT_EQ(context->transfer.levels[1].endGroup, 3) << c.what;
    }
}

TEST_F(ClauseTail, CoordinatedNounTakesTheCaseOfTheOneBefore) {
    struct Case {
        const char *joiner;
        std::string code;
        std::string after;
        std::int16_t form;
    };
    // After a comma the case passes on only when the group after is again
    // a comma, a conjunction or the stop.
    for (const Case &c : {Case{"conjunction", Code("c"), ".", 6}, Case{"comma", Code(","), ".", 6},
                          Case{"comma before a verb", Code(","), "v", 1}}) {
        Items({{Code("i"), RU("дела#"), {{450, 2}}},
               {DonePreposition('5'), RU("в#")},
               {Code("n"), RU("дом#"), {{5, 1}}},
               {c.code, "x#"},
               {Code("n"), RU("сад#"), {{5, 1}}},
               {Code(c.after, {{25, 'L'}}), ".#"}});
        Groups({1, 2, 3, 4, 5, 6});
        Level(1, 6);
        Run(Code("i"), 1, 6, 6);
        EXPECT_EQ(Form(3), 6) << c.joiner;
        EXPECT_EQ(Form(5), c.form) << c.joiner;
    }
}

TEST_F(ClauseTail, VerbAskingAnObjectMakesADativeAndAnAccusative) {
    // "give the man a book": the first of two nouns is the dative object.
    Items({{Code("i", {{15, 'f'}}), RU("да#"), {{450, 2}}},
           {Code("n"), RU("человек#"), {{5, 1}}},
           {Code("n"), RU("книг#"), {{5, 1}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4});
    Level(1, 4);
    Run(Code("i", {{15, 'f'}}), 1, 4, 4);
    EXPECT_EQ(Form(2), 3);
    EXPECT_EQ(Form(3), 4);

    // A personal noun alone, and a noun in a level of kind 'w', are datives;
    // another lone noun is the accusative object.
    struct Case {
        const char *what;
        char position6;
        char kind;
        std::int16_t form;
    };
    for (const Case &c :
         {Case{"personal", 'p', ' ', 3}, Case{"kind w", '0', 'w', 3}, Case{"plain", '0', ' ', 4}}) {
        Items({{Code("i", {{15, 'f'}}), RU("да#"), {{450, 2}}},
               {Code("n", {{6, c.position6}}), RU("книг#"), {{5, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Level(1, 3, c.kind);
        Run(Code("i", {{15, 'f'}}), 1, 3, 3);
        EXPECT_EQ(Form(2), c.form) << c.what;
    }

    // "What will you give your sister?": "what" that opens the clause is the thing given, and
    // a person after a verb of giving (code position 14 'ы') is the dative; after another verb,
    // or without "what", the person is the accusative object.
    struct Given {
        const char *what;
        std::string first;
        char giving;
        std::int16_t form;
    };
    for (const Given &c :
         {Given{"what and give", RU("ч#"), RU("ы")[0], 3}, Given{"what and see", RU("ч#"), '0', 4},
          Given{"this and give", RU("эт#"), RU("ы")[0], 4}}) {
        const std::string verb = Code("i", {{14, c.giving}, {15, 'f'}});
        Items({{Code("m"), c.first},
               {verb, RU("да#"), {{419, 2}}},
               {Code("n", {{8, 'p'}}), RU("сестр#"), {{42, 1}}},
               {Code("?"), "?#"}});
        Groups({1, 2, 3, 4});
        Level(1, 4);
        Run(verb, 2, 4, 4);
        EXPECT_EQ(Form(3), c.form) << c.what;
    }
}

TEST_F(ClauseTail, NegatedObjectOfHaveIsGenitive) {
    for (const char position2 : {'f', '0'}) {
        Items({{Code("i"), RU("име#"), {{450, 2}}},
               {Code("n", {{2, position2}}), RU("деньг#"), {{5, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Level(1, 3, ' ', 1);
        Run(Code("i"), 1, 3, 3);
        EXPECT_EQ(Form(2), position2 == 'f' ? 2 : 1) << position2;
        // The negation mark of the noun puts "не" before the verb.
        EXPECT_EQ(TextOf(1), position2 == 'f' ? RU("не име#") : RU("име#")) << position2;
    }
}

// After a negated past "be" the noun is the predicate and keeps the instrumental of position
// 15 'b' («Он не был врачом»; it gave the genitive «врача»); a noun marked as negated ("There
// was no bread") and the "нет" of absence take the genitive.
TEST_F(ClauseTail, NegatedPastBeKeepsTheInstrumentalOfThePredicate) {
    struct Case {
        std::string verb;
        char nounPosition2;
        std::int16_t form;
    };
    const Case cases[] = {
        {RU("не б#"), '0', 5},
        {RU("б#"), '0', 5},
        {RU("б#"), 'f', 2},
        {RU("нет#"), '0', 2},
    };
    for (const Case &c : cases) {
        const std::string be = Code("v", {{5, 'a'}, {15, 's'}});
        Items({{be, c.verb, {{729, 7}}},
               {Code("n", {{2, c.nounPosition2}}), RU("врач#"), {{5, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Level(1, 3, ' ', 1);
        Run(be, 1, 3, 3);
        EXPECT_EQ(Form(2), c.form) << c.verb << " " << c.nounPosition2;
    }
}

// Past "be" opening a question has its subject behind it ("Was he a doctor?"): the subject
// that the agreement found there stays in the nominative and takes the place of the first
// object, so that the noun after it takes the instrumental of position 15 'b' («Был ли он
// врачом?»; it gave «врач»). Without such a subject the noun keeps the nominative.
TEST_F(ClauseTail, SubjectBehindPastBeLeavesTheInstrumentalToTheNounAfterIt) {
    for (const std::int16_t subject : {std::int16_t{2}, std::int16_t{0}}) {
        Items({{Code("v", {{15, 'b'}}), RU("б&ли#"), {{32000, 0}}},
               {Code("m", {{3, 'e'}}), RU("он#"), {{194, 1}}},
               {Code("n"), RU("врач#"), {{5, 1}}},
               {Code("?"), "?#"}});
        Groups({1, 2, 3, 4});
        Level(1, 4, ' ', 1);
        context->transfer.subjectItem = subject;
        Run(Code("v", {{15, 'b'}}), 1, 4, 4);
        EXPECT_EQ(Form(2), 1) << subject;
        EXPECT_EQ(Form(3), subject != 0 ? 5 : 1) << subject;
    }
}

// The preposition of a verb's government goes in front of the noun; before a capitalised
// word it ends at the 0x01 byte, which the output writes as the blank and after which the
// capital starts («был в Москве»; it gave «В Москве»).
TEST_F(ClauseTail, PrepositionOfTheGovernmentLeavesACapitalisedNounItsCapital) {
    for (const char mark : {'L', '0'}) {
        Items({{Code("i", {{15, '2'}, {18, 't'}}), RU("б#"), {{729, 2}}},
               {Code("n", {{29, mark}}), RU("Москв#"), {{5, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Level(1, 3, ' ', 1);
        Run(Code("i", {{15, '2'}, {18, 't'}}), 1, 3, 3);
        EXPECT_EQ(TextOf(2), mark == 'L' ? RU("в\x01Москв#") : RU("в Москв#")) << mark;
        EXPECT_EQ(Form(2), 6) << mark;
    }
}

// An adjective behind that subject ("Was the window open?") is the predicate as in the
// statement: the short form of the subject's gender or number («Было ли окно открыто?»,
// «Были ли двери открыты?»; it took the instrumental «открытым»). An adjective marked 'c' at
// code position 8 keeps the instrumental, as after past "be" in a statement.
TEST_F(ClauseTail, AdjectiveBehindTheSubjectOfPastBeTakesTheShortForm) {
    struct Case {
        char gender, mark;
        std::int16_t form;
    };
    const Case cases[] = {{'s', '0', 30}, {'m', '0', 31}, {'g', '0', 29}, {'s', 'c', 5}};
    for (const Case &c : cases) {
        Items({{Code("v", {{15, 'b'}}), RU("б&ли#"), {{32000, 0}}},
               {Code("n", {{9, c.gender}}), RU("окно#"), {{5, 1}}},
               {Code("a", {{8, c.mark}}), RU("открыт#"), {{300, 1}}},
               {Code("?"), "?#"}});
        Groups({1, 2, 3, 4});
        Level(1, 4, ' ', 1);
        context->transfer.subjectItem = 2;
        Run(Code("v", {{15, 'b'}}), 1, 4, 4);
        EXPECT_EQ(Form(2), 1) << c.gender << c.mark;
        EXPECT_EQ(Form(3), c.form) << c.gender << c.mark;
    }
}

// "There was a cat in the garden": a statement that opens with past «быть», a noun group and a
// place puts the place first («В саду была кошка»), the sentence's capital staying at its
// start; a question, a sentence without a place and a place group with a comma keep the order.
TEST_F(ClauseTail, ThePlaceOfAnExistentialBeGoesFirst) {
    struct Case {
        const char *name;
        std::string place; // the code of the item after the preposition
        std::string close;
        bool moves;
    };
    const Case cases[] = {
        {"a statement", Code("n"), Code("."), true},
        {"a question", Code("n"), Code("?"), false},
        {"a comma in the place", Code(","), Code("."), false},
    };
    for (const Case &c : cases) {
        Items({{Code("v", {{29, 'L'}}), RU("б#"), {{729, 8}}},
               {Code("n"), RU("кош#"), {{69, 1}}},
               {Code("p"), RU("в#")},
               {c.place, RU("саду#")},
               {c.close, ".#"}});
        PutPlaceBeforeExistentialBe(*context);
        const std::vector<std::string> want =
            c.moves ? std::vector<std::string>{RU("в#"), RU("саду#"), RU("б#"), RU("кош#")}
                    : std::vector<std::string>{RU("б#"), RU("кош#"), RU("в#"), RU("саду#")};
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(TextOf(k), want[static_cast<std::size_t>(k - 1)]) << c.name << " " << k;
        EXPECT_EQ(At(1, 29), 'L') << c.name;
        EXPECT_EQ(At(c.moves ? 3 : 1, 29), c.moves ? ' ' : 'L') << c.name;
        if (c.moves) {
            EXPECT_EQ(Item(3).paradigms[0], 729) << c.name;
            EXPECT_EQ(Item(3).forms[0], 8) << c.name;
        }
    }
    // Without a place the sentence stays as it is («Была кошка.»).
    Items({{Code("v", {{29, 'L'}}), RU("б#"), {{729, 8}}},
           {Code("n"), RU("кош#"), {{69, 1}}},
           {Code("."), ".#"}});
    PutPlaceBeforeExistentialBe(*context);
    EXPECT_EQ(TextOf(1), RU("б#"));
}

// "My sister has four children.", "The old king had a red car.": a noun owner and «иметь» up to
// the sentence end become the possession of «у»: the owner's group in the genitive behind «у»,
// "have" the «есть» of the present (none before a thing counted or described) or the past of
// «быть» agreeing with the thing owned, and that
// thing in the nominative (after two to four its noun in the genitive singular); a question of
// "do" takes it too. A question without "do", an owner that is no noun, another verb and a thing
// followed by more words keep their words.
TEST_F(ClauseTail, NounOwnerOfHaveTakesU) {
    // «Моя сестра имеет четырёх детей.» → «У моей сестры есть четыре ребёнка.»
    Items({{Code("s"), RU("м#"), {{321, 8}}},
           {Code("n", {{10, '5'}}), RU("сестр#"), {{42, 1}}},
           {Code("v", {{1, '3'}}), RU("име#"), {{634, 3}}},
           {Code("h", {{4, '4'}}), RU("четыр#"), {{92, 2}}},
           {Code("n", {{10, '2'}}), RU("дет#"), {{78, 8}}},
           {Code("."), ".#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(TextOf(1), RU("у&м#"));
    EXPECT_EQ(Item(1).paradigms[0], kFixedTextParadigm);
    EXPECT_EQ(Item(1).paradigms[1], 321);
    EXPECT_EQ(Item(1).forms[1], 9);
    EXPECT_EQ(Item(2).forms[0], 2);
    // Before a thing counted or described «есть» is left out («У моей сестры четыре ребёнка»).
    EXPECT_EQ(TextOf(3), "#");
    EXPECT_EQ(Item(3).paradigms[0], kFixedTextParadigm);
    EXPECT_EQ(Item(4).forms[0], 1);
    EXPECT_EQ(Item(5).forms[0], 2);
    // An owner whose entry gives an adjective and its noun ("younger brother") declines both
    // words: «У моего младшего брата есть машина».
    Items({{Code("s"), RU("м#"), {{321, 1}}},
           {Code("n", {{10, '3'}}), RU("младш&брат#"), {{307, 1}, {32, 1}}},
           {Code("v", {{1, '3'}}), RU("име#"), {{634, 3}}},
           {Code("t"), "#"},
           {Code("n", {{10, '5'}}), RU("машин#"), {{6, 4}}},
           {Code("."), ".#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(TextOf(1), RU("у&м#"));
    EXPECT_EQ(Item(2).forms[0], 2);
    EXPECT_EQ(Item(2).forms[1], 2);
    EXPECT_EQ(TextOf(3), RU("есть#"));
    EXPECT_EQ(Item(5).forms[0], 1);
    // A thing alone takes «есть» («У моей сестры есть машина»).
    Items({{Code("s"), RU("м#"), {{321, 8}}},
           {Code("n", {{10, '5'}}), RU("сестр#"), {{42, 1}}},
           {Code("v", {{1, '3'}}), RU("име#"), {{634, 3}}},
           {Code("t"), "#"},
           {Code("n", {{10, '5'}}), RU("машин#"), {{6, 4}}},
           {Code("."), ".#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(TextOf(3), RU("есть#"));
    EXPECT_EQ(Item(5).forms[0], 1);
    // An illness is had with no «есть» («У моего сына простуда», «У моего мужа кашель»), in
    // the past with «была», «был» by its gender.
    struct Illness {
        std::string stem; // in the engine's code page
        std::int16_t paradigm;
        char digit; // the illness's agreement digit
        std::int16_t wantPastBe;
    };
    const Illness illnesses[] = {{RU("простуд#"), 6, '5', 8}, {RU("каш#"), 131, '1', 7}};
    for (const Illness &illness : illnesses) {
        for (const char tense : {'0', 'p'}) {
            SCOPED_TRACE(std::to_string(illness.paradigm) + " " + tense);
            Items({{Code("s"), RU("м#"), {{321, 1}}},
                   {Code("n", {{10, '3'}}), RU("сын#"), {{48, 1}}},
                   {Code("v", {{1, '3'}, {3, tense}}), RU("име#"), {{634, tense == 'p' ? 7 : 3}}},
                   {Code("t"), "#"},
                   {Code("n", {{10, illness.digit}}), illness.stem, {{illness.paradigm, 4}}},
                   {Code("."), ".#"}});
            PutNounOwnerOfHaveAfterU(*context);
            EXPECT_EQ(TextOf(1), RU("у&м#"));
            EXPECT_EQ(TextOf(3), tense == 'p' ? RU("б#") : "#");
            EXPECT_EQ(Item(3).forms[0], tense == 'p' ? illness.wantPastBe : 0);
            EXPECT_EQ(Item(5).forms[0], 1);
        }
    }

    // An adverb of time may close the sentence after the thing: «Моя дочь имела температуру
    // вчера» → «У моей дочери была температура вчера».
    Items({{Code("s"), RU("м#"), {{321, 8}}},
           {Code("n", {{10, '5'}}), RU("доч#"), {{50, 1}}},
           {Code("v", {{1, '3'}, {3, 'p'}}), RU("име#"), {{634, 8}}},
           {Code("t"), "#"},
           {Code("n", {{10, '5'}}), RU("температур#"), {{6, 4}}},
           {Code("d"), RU("вчера#")},
           {Code("."), ".#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(TextOf(1), RU("у&м#"));
    EXPECT_EQ(Item(2).forms[0], 2);
    EXPECT_EQ(TextOf(3), RU("б#"));
    EXPECT_EQ(Item(3).forms[0], 8);
    EXPECT_EQ(Item(5).forms[0], 1);
    EXPECT_EQ(TextOf(6), RU("вчера#"));

    // A place (code position 6 'g') holds what it has: «в» and the prepositional, «Наша квартира
    // имеет три комнаты» → «В нашей квартире три комнаты»; after an article alone «в» stands in
    // its place («В городе есть парк»).
    Items({{Code("s"), RU("наш#"), {{322, 8}}},
           {Code("n", {{6, 'g'}, {10, '5'}}), RU("квартир#"), {{6, 1}}},
           {Code("v", {{1, '3'}}), RU("име#"), {{634, 3}}},
           {Code("h", {{4, '3'}}), RU("тр#"), {{91, 1}}},
           {Code("n", {{10, '5'}}), RU("комнат#"), {{6, 8}}},
           {Code("."), ".#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(TextOf(1), RU("в&наш#"));
    EXPECT_EQ(Item(1).paradigms[1], 322);
    EXPECT_EQ(Item(1).forms[1], 13);
    EXPECT_EQ(Item(2).forms[0], 6);
    EXPECT_EQ(TextOf(3), "#");
    Items({{Code("t"), "#"},
           {Code("n", {{6, 'g'}, {10, '1'}}), RU("город#"), {{3, 7}}},
           {Code("v", {{1, '3'}}), RU("име#"), {{634, 6}}},
           {Code("t"), "#"},
           {Code("n", {{10, '1'}}), RU("парк#"), {{1, 4}}},
           {Code("."), ".#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(TextOf(1), RU("в#"));
    EXPECT_EQ(Item(2).forms[0], 12);
    EXPECT_EQ(TextOf(3), RU("есть#"));
    EXPECT_EQ(Item(5).forms[0], 1);

    // A place of «на» (code position 6 'ю': a kitchen, a street, a farm) holds it behind «на»:
    // «Кухня имеет стол» → «На кухне есть стол», «Наша улица имеет парк» → «На нашей улице есть
    // парк».
    struct OnPlace {
        const char *name;
        bool article;
        std::string wantFirst;
        std::int16_t wantOwnerForm;
    };
    const OnPlace onPlaces[] = {{"the kitchen", true, RU("на#"), 6},
                                {"our street", false, RU("на&наш#"), 6}};
    for (const OnPlace &c : onPlaces) {
        Items({{c.article ? Code("t") : Code("s"),
                c.article ? "#" : RU("наш#"),
                {{c.article ? kFixedTextParadigm : std::int16_t{322}, c.article ? 0 : 8}}},
               {Code("n", {{6, '\xEE'}, {10, '5'}}), RU("кухн#"), {{86, 1}}},
               {Code("v", {{1, '3'}}), RU("име#"), {{634, 3}}},
               {Code("t"), "#"},
               {Code("n", {{10, '1'}}), RU("стол#"), {{1, 4}}},
               {Code("."), ".#"}});
        PutNounOwnerOfHaveAfterU(*context);
        EXPECT_EQ(TextOf(1), c.wantFirst) << c.name;
        if (!c.article) {
            EXPECT_EQ(Item(1).paradigms[1], 322) << c.name;
            EXPECT_EQ(Item(1).forms[1], 13) << c.name;
        }
        EXPECT_EQ(Item(2).forms[0], c.wantOwnerForm) << c.name;
        EXPECT_EQ(TextOf(3), RU("есть#")) << c.name;
        EXPECT_EQ(Item(5).forms[0], 1) << c.name;
    }

    // A noun whose entry gives an adjective and its noun ("bad cough" «сильный кашель»,
    // "headache" «головная боль») is a thing described: both words take the case, no «есть»
    // in the present, and the past of «быть» takes the adjective's gender.
    struct TwoWords {
        const char *name;
        char tense;
        std::int16_t adjectiveForm; // the accusative the object rules gave
        std::int16_t wantAdjective;
        std::string wantBe;
        std::int16_t wantBeForm;
    };
    const TwoWords twoWords[] = {
        {"present, masculine", '0', 4, 1, "#", 0},
        {"past, feminine", 'p', 11, 8, RU("б#"), 8},
        {"past, masculine", 'p', 4, 1, RU("б#"), 7},
    };
    for (const TwoWords &c : twoWords) {
        Items({{Code("s"), RU("м#"), {{321, 1}}},
               {Code("n", {{10, '3'}}), RU("муж#"), {{1, 1}}},
               {Code("v", {{1, '3'}, {3, c.tense}}), RU("име#"), {{634, c.tense == 'p' ? 7 : 3}}},
               {Code("t"), "#"},
               {Code("n"), RU("сильн&каш#"), {{302, c.adjectiveForm}, {131, 4}}},
               {Code("."), ".#"}});
        PutNounOwnerOfHaveAfterU(*context);
        EXPECT_EQ(TextOf(1), RU("у&м#")) << c.name;
        EXPECT_EQ(Item(2).forms[0], 2) << c.name;
        EXPECT_EQ(TextOf(3), c.wantBe) << c.name;
        EXPECT_EQ(Item(3).forms[0], c.wantBeForm) << c.name;
        EXPECT_EQ(Item(5).forms[0], c.wantAdjective) << c.name;
        EXPECT_EQ(Item(5).forms[1], 1) << c.name;
    }

    // "too" after the thing goes behind the owner, before «есть»: «Мальчик имеет собаку тоже»
    // → «У мальчика тоже есть собака»; another adverb keeps its place at the end (above).
    Items({{Code("t"), "#"},
           {Code("n", {{10, '3'}}), RU("мальчик#"), {{2, 1}}},
           {Code("v", {{1, '3'}}), RU("име#"), {{634, 3}}},
           {Code("t"), "#"},
           {Code("n", {{10, '5'}}), RU("собак#"), {{6, 4}}},
           {Code("d"), RU("тоже#")},
           {Code("."), ".#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(TextOf(1), RU("у#"));
    EXPECT_EQ(Item(2).forms[0], 2);
    EXPECT_EQ(TextOf(3), RU("тоже#"));
    EXPECT_EQ(TextOf(4), RU("есть#"));
    EXPECT_EQ(TextOf(6), RU("собак#"));
    EXPECT_EQ(Item(6).forms[0], 1);
    EXPECT_EQ(TextOf(7), ".#");
    // A pronoun owner's phrase «у неё есть» takes "too" before «есть» («У неё тоже есть брат»);
    // before another word than the end it stays.
    for (const bool atEnd : {true, false}) {
        Items({{Code("d"), RU("у неё есть#")},
               {Code("t"), "#"},
               {Code("n", {{10, '3'}}), RU("брат#"), {{48, 1}}},
               {Code("d"), RU("тоже#")},
               atEnd ? Row{Code("."), ".#"} : Row{Code("d"), RU("здесь#")},
               {Code("."), ".#"}});
        PutNounOwnerOfHaveAfterU(*context);
        EXPECT_EQ(TextOf(1), atEnd ? RU("у неё тоже есть#") : RU("у неё есть#")) << atEnd;
        EXPECT_EQ(TextOf(4), atEnd ? "#" : RU("тоже#")) << atEnd;
    }

    // «Старый король имел красную машину.» → «У старого короля была красная машина.»: the past
    // agrees with the thing's gender (feminine 5), and after a numeral it is «было».
    struct Past {
        const char *name;
        bool numeral;
        char digit; // the thing's agreement digit
        std::int16_t thingForm;
        std::int16_t wantBe;
    };
    const Past pasts[] = {
        {"feminine", false, '5', 4, 8},       {"masculine", false, '1', 4, 7},
        {"neuter", false, '4', 4, 9},         {"plural", false, '1', 10, 10},
        {"after a numeral", true, '1', 2, 9},
    };
    for (const Past &c : pasts) {
        Items({{Code("t"), "#"},
               {Code("a"), RU("стар#"), {{301, 1}}},
               {Code("n", {{10, '3'}}), RU("корол#"), {{24, 1}}},
               {Code("v", {{3, 'p'}}), RU("име#"), {{634, 7}}},
               {c.numeral ? Code("h", {{4, '3'}}) : Code("t"),
                c.numeral ? RU("тр#") : "#",
                {{c.numeral ? 91 : kFixedTextParadigm, c.numeral ? 2 : 0}}},
               {Code("a"), RU("крас#"), {{313, 11}}},
               {Code("n", {{10, c.digit}}), RU("машин#"), {{6, c.thingForm}}},
               {Code("."), ".#"}});
        PutNounOwnerOfHaveAfterU(*context);
        EXPECT_EQ(TextOf(1), RU("у#")) << c.name;
        EXPECT_EQ(Item(2).forms[0], 2) << c.name;
        EXPECT_EQ(Item(3).forms[0], 2) << c.name;
        EXPECT_EQ(TextOf(4), RU("б#")) << c.name;
        EXPECT_EQ(Item(4).paradigms[0], 729) << c.name;
        EXPECT_EQ(Item(4).forms[0], c.wantBe) << c.name;
        // The adjective: nominative, or the genitive plural after a numeral.
        EXPECT_EQ(Item(6).forms[0], c.numeral ? 21 : 8) << c.name;
        EXPECT_EQ(Item(7).forms[0], c.thingForm == 10 ? 7 : c.numeral ? 2 : 1) << c.name;
    }

    // "I would have a car.", "She would have a dog.": a pronoun owner after «у» (the third
    // person with «н»), and "would have" the past of «быть» with «бы».
    struct Would {
        const char *name;
        std::string pronounCode;
        std::int16_t paradigm;
        std::string wantOwner;
    };
    const Would woulds[] = {
        {"I", Code("m", {{4, '1'}}), 257, RU("у&#")},
        {"she", Code("m", {{3, 'e'}, {4, '3'}, {9, 'g'}}), 251, RU("у неё#")},
        {"he", Code("m", {{3, 'e'}, {4, '3'}, {9, 'm'}}), 194, RU("у него#")},
        {"they", Code("m", {{3, 'm'}, {4, '3'}}), 194, RU("у них#")},
    };
    for (const Would &c : woulds) {
        Items({{c.pronounCode, "#", {{c.paradigm, 1}}},
               {Code("v", {{1, '5'}}), "@#"},
               {Code("v", {{3, 'p'}}), RU("име&бы#"), {{634, 101}, {kFixedTextParadigm, 0}}},
               {Code("t"), "#"},
               {Code("n", {{10, '5'}}), RU("машин#"), {{6, 4}}},
               {Code("."), ".#"}});
        PutNounOwnerOfHaveAfterU(*context);
        EXPECT_EQ(TextOf(1), c.wantOwner) << c.name;
        if (c.paradigm == 257) {
            EXPECT_EQ(Item(1).paradigms[1], 257) << c.name;
            EXPECT_EQ(Item(1).forms[1], 2) << c.name;
        } else {
            EXPECT_EQ(Item(1).paradigms[1], 0) << c.name;
        }
        EXPECT_EQ(TextOf(3), RU("б&бы#")) << c.name;
        EXPECT_EQ(Item(3).paradigms[0], 729) << c.name;
        EXPECT_EQ(Item(3).forms[0], 8) << c.name;
        EXPECT_EQ(Item(5).forms[0], 1) << c.name;
    }

    // "Does your brother have a car?", "Did your brother have a car?": the empty word of "does"
    // or "did" between the owner and "have" is passed over before «?».
    struct Asked {
        const char *name;
        char tense; // the tense letter of "have"
        std::string wantBe;
    };
    const Asked asked[] = {
        {"does", '0', RU("есть#")},
        {"did", 'p', RU("б#")},
    };
    for (const Asked &c : asked) {
        Items({{Code("s"), RU("ваш#"), {{322, 1}}},
               {Code("n", {{10, '3'}}), RU("брат#"), {{32, 1}}},
               {Code("v", {{1, '2'}}), "@#"},
               {Code("v", {{3, c.tense}}), RU("име#"), {{634, c.tense == 'p' ? 7 : 3}}},
               {Code("t"), "#"},
               {Code("n", {{10, '5'}}), RU("машин#"), {{6, 4}}},
               {Code("?"), "?#"}});
        PutNounOwnerOfHaveAfterU(*context);
        EXPECT_EQ(TextOf(1), RU("у&ваш#")) << c.name;
        EXPECT_EQ(Item(1).forms[1], 2) << c.name;
        EXPECT_EQ(Item(2).forms[0], 2) << c.name;
        EXPECT_EQ(TextOf(4), c.wantBe) << c.name;
        EXPECT_EQ(Item(4).forms[0], c.tense == 'p' ? 8 : 0) << c.name;
        EXPECT_EQ(Item(6).forms[0], 1) << c.name;
    }

    struct Kept {
        const char *name;
        std::string ownerCode;
        std::string verbText;
        std::string close;
        bool moreAfter;
    };
    const Kept kept[] = {
        {"a question", Code("n"), RU("име#"), Code("?"), false},
        {"an owner that is no noun", Code("d"), RU("име#"), Code("."), false},
        {"another verb", Code("n"), RU("вид#"), Code("."), false},
        {"more words after the thing", Code("n"), RU("име#"), Code("."), true},
    };
    for (const Kept &c : kept) {
        Items({{c.ownerCode, RU("сестр#"), {{42, 1}}},
               {Code("v"), c.verbText, {{634, 3}}},
               {Code("n"), RU("машин#"), {{6, 4}}},
               {c.moreAfter ? Code("c") : c.close, c.moreAfter ? RU("и#") : ".#"},
               {Code("."), ".#"}});
        PutNounOwnerOfHaveAfterU(*context);
        EXPECT_EQ(TextOf(1), RU("сестр#")) << c.name;
        EXPECT_EQ(Item(1).forms[0], 1) << c.name;
        EXPECT_EQ(TextOf(2), c.verbText) << c.name;
        EXPECT_EQ(Item(3).forms[0], 4) << c.name;
    }
}
// "My uncle has two daughters and a son.": things joined by "and" are owned when the first or
// the second is counted, each numeral in the gender of its own noun and each noun after two to
// four in the genitive singular («У моего дяди две дочери и сын», «две дочери и два сына»,
// «дочь и три сына»); a thing counted has no «есть».
TEST_F(ClauseTail, CountedThingsJoinedByAndAreOwned) {
    struct Counted {
        const char *name;
        bool firstCounted;
        bool secondCounted;
        std::int16_t wantFirstNumeral; // the form of the first numeral, 0: none
        std::int16_t wantSecondNumeral;
        std::string wantBe;
    };
    const Counted cases[] = {
        {"two daughters and a son", true, false, 8, 0, "#"},
        {"two daughters and two sons", true, true, 8, 1, "#"},
        {"a daughter and two sons", false, true, 0, 1, RU("есть#")},
    };
    for (const Counted &c : cases) {
        std::vector<Row> rows = {{Code("s"), RU("м#"), {{321, 1}}},
                                 {Code("n", {{10, '3'}}), RU("дяд#"), {{82, 1}}},
                                 {Code("v", {{1, '3'}}), RU("име#"), {{634, 3}}}};
        if (c.firstCounted)
            rows.push_back({Code("h", {{4, '2'}}), RU("дв#"), {{306, 4}}});
        else
            rows.push_back({Code("t"), "#"});
        rows.push_back({Code("n", {{10, '5'}}), RU("доч#"), {{50, c.firstCounted ? 8 : 4}}});
        rows.push_back({Code("c"), RU("и#")});
        if (c.secondCounted)
            rows.push_back({Code("h", {{4, '2'}}), RU("дв#"), {{306, 5}}});
        else
            rows.push_back({Code("t"), "#"});
        rows.push_back({Code("n", {{10, '3'}}), RU("сын#"), {{48, c.secondCounted ? 8 : 4}}});
        rows.push_back({Code("."), ".#"});
        ItemsFrom(rows);
        PutNounOwnerOfHaveAfterU(*context);
        EXPECT_EQ(TextOf(1), RU("у&м#")) << c.name;
        EXPECT_EQ(Item(2).forms[0], 2) << c.name;
        EXPECT_EQ(TextOf(3), c.wantBe) << c.name;
        if (c.firstCounted) {
            EXPECT_EQ(Item(4).forms[0], c.wantFirstNumeral) << c.name;
        }
        EXPECT_EQ(Item(5).forms[0], c.firstCounted ? 2 : 1) << c.name;
        if (c.secondCounted) {
            EXPECT_EQ(Item(7).forms[0], c.wantSecondNumeral) << c.name;
        }
        EXPECT_EQ(Item(8).forms[0], c.secondCounted ? 2 : 1) << c.name;
    }
}

// "The boy does not have a dog.", "Why does your brother have a car?", "My friend had a dog and a
// cat.": under a negation the owner has none of the thing («нет», «не было» and the thing in the
// genitive, "any" without a word), a question word may stand before the owner of a question of
// "do", and two things joined by «и» are the plural subject. A numeral under a negation and a
// question word before a statement keep their words.
TEST_F(ClauseTail, NegatedAskedAndJoinedOwnersOfHave) {
    struct Negated {
        const char *name;
        char tense;               // the tense letter of "have"
        bool notWord;             // "does not" (the empty "not") or "doesn't"
        bool any;                 // "any" before the thing
        std::int16_t thingForm;   // the thing's form before the step
        std::string wantNegation; // the word of "do" after the step
        std::string wantHave;
    };
    const Negated negated[] = {
        {"does not", '0', true, false, 2, "#", RU("нет#")},
        {"doesn't", '0', false, false, 4, "#", RU("нет#")},
        {"did not", 'p', true, false, 2, RU("не#"), RU("б#")},
        {"does not any", '0', true, true, 8, "#", RU("нет#")},
    };
    for (const Negated &c : negated) {
        std::vector<Row> items = {{Code("t"), "#"},
                                  {Code("n", {{10, '3'}}), RU("мальчик#"), {{5, 1}}},
                                  {Code("v", {{1, '2'}}), RU("не#")}};
        if (c.notWord)
            items.push_back({Code("f"), "@#"});
        items.push_back({Code("v", {{3, c.tense}}), RU("име#"), {{634, c.tense == 'p' ? 7 : 3}}});
        items.push_back(c.any ? Row{Code("s"), RU("люб#"), {{309, 21}}} : Row{Code("t"), "#"});
        items.push_back({Code("n", {{10, '6'}}), RU("собак#"), {{9, c.thingForm}}});
        items.push_back({Code("."), ".#"});
        ItemsFrom(items);
        PutNounOwnerOfHaveAfterU(*context);
        const int n = c.notWord ? 1 : 0;
        EXPECT_EQ(TextOf(1), RU("у#")) << c.name;
        EXPECT_EQ(Item(2).forms[0], 2) << c.name;
        EXPECT_EQ(TextOf(3), c.wantNegation) << c.name;
        EXPECT_EQ(TextOf(4 + n), c.wantHave) << c.name;
        EXPECT_EQ(Item(4 + n).paradigms[0], c.tense == 'p' ? 729 : kFixedTextParadigm) << c.name;
        EXPECT_EQ(Item(4 + n).forms[0], c.tense == 'p' ? 9 : 0) << c.name;
        if (c.any) {
            EXPECT_EQ(TextOf(5 + n), "#") << c.name;
            EXPECT_EQ(Item(5 + n).paradigms[0], kFixedTextParadigm) << c.name;
        }
        EXPECT_EQ(Item(6 + n).forms[0], c.thingForm == 8 ? 8 : 2) << c.name;
    }

    // «Почему ваш брат имеет машину?» → «Почему у вашего брата есть машина?»
    Items({{Code("d"), RU("почему#")},
           {Code("s"), RU("ваш#"), {{322, 1}}},
           {Code("n", {{10, '3'}}), RU("брат#"), {{32, 1}}},
           {Code("v", {{1, '2'}}), "@#"},
           {Code("v"), RU("име#"), {{634, 3}}},
           {Code("t"), "#"},
           {Code("n", {{10, '5'}}), RU("машин#"), {{6, 4}}},
           {Code("?"), "?#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(TextOf(1), RU("почему#"));
    EXPECT_EQ(TextOf(2), RU("у&ваш#"));
    EXPECT_EQ(Item(3).forms[0], 2);
    EXPECT_EQ(TextOf(5), RU("есть#"));
    EXPECT_EQ(Item(7).forms[0], 1);

    // «Мой друг имел собаку и кошку.» → «У моего друга были собака и кошка.»
    Items({{Code("s"), RU("м#"), {{321, 1}}},
           {Code("n", {{10, '3'}}), RU("дру#"), {{47, 1}}},
           {Code("v", {{3, 'p'}}), RU("име#"), {{634, 7}}},
           {Code("t"), "#"},
           {Code("n", {{10, '6'}}), RU("собак#"), {{9, 4}}},
           {Code("c"), RU("и#")},
           {Code("t"), "#"},
           {Code("a"), RU("бел#"), {{301, 11}}},
           {Code("n", {{10, '6'}}), RU("кош#"), {{69, 4}}},
           {Code("."), ".#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(TextOf(1), RU("у&м#"));
    EXPECT_EQ(TextOf(3), RU("б#"));
    EXPECT_EQ(Item(3).forms[0], 10);
    EXPECT_EQ(Item(5).forms[0], 1);
    EXPECT_EQ(Item(8).forms[0], 8);
    EXPECT_EQ(Item(9).forms[0], 1);

    // «Фермер имеет трёх коров и лошадь.» → «У фермера три коровы и лошадь.»: the counted
    // thing takes the numeral's case, the second the nominative.
    Items({{Code("t"), "#"},
           {Code("n", {{10, '3'}}), RU("фермер#"), {{4, 1}}},
           {Code("v"), RU("име#"), {{634, 3}}},
           {Code("h", {{4, '3'}}), RU("тр#"), {{91, 4}}},
           {Code("n", {{10, '6'}}), RU("коров#"), {{8, 8}}},
           {Code("c"), RU("и#")},
           {Code("t"), "#"},
           {Code("n", {{10, '6'}}), RU("лошад#"), {{170, 4}}},
           {Code("."), ".#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(TextOf(1), RU("у#"));
    EXPECT_EQ(Item(2).forms[0], 2);
    EXPECT_EQ(TextOf(3), "#");
    EXPECT_EQ(Item(4).forms[0], 1);
    EXPECT_EQ(Item(5).forms[0], 2);
    EXPECT_EQ(Item(8).forms[0], 1);
    // «Мой дедушка имеет маленькую ферму в деревне.» → «У моего дедушки маленькая ферма в
    // деревне.»: a preposition and its group after the thing keep their words; a preposition
    // before no noun leaves the sentence as it is.
    for (const bool village : {true, false}) {
        Items({{Code("s"), RU("м#"), {{321, 1}}},
               {Code("n", {{10, '3'}}), RU("дедуш#"), {{81, 1}}},
               {Code("v"), RU("име#"), {{634, 3}}},
               {Code("t"), "#"},
               {Code("a"), RU("маленьк#"), {{307, 11}}},
               {Code("n", {{10, '5'}}), RU("ферм#"), {{6, 4}}},
               {Code("p"), RU("в#")},
               {Code("t"), "#"},
               village ? Row{Code("n", {{10, '5'}}), RU("деревн#"), {{109, 6}}}
                       : Row{Code("d"), RU("здесь#")},
               {Code("."), ".#"}});
        PutNounOwnerOfHaveAfterU(*context);
        EXPECT_EQ(TextOf(1), village ? RU("у&м#") : RU("м#")) << village;
        EXPECT_EQ(Item(6).forms[0], village ? 1 : 4) << village;
        EXPECT_EQ(Item(9).forms[0], village ? 6 : 0) << village;
    }
    // «две кошки и собака»: a numeral declined as an adjective keeps its own noun's gender.
    Items({{Code("s"), RU("м#"), {{321, 8}}},
           {Code("n", {{10, '5'}}), RU("сестр#"), {{42, 1}}},
           {Code("v"), RU("име#"), {{634, 3}}},
           {Code("h", {{4, '2'}}), RU("дв#"), {{306, 1}}},
           {Code("n", {{10, '6'}}), RU("кош#"), {{69, 8}}},
           {Code("c"), RU("и#")},
           {Code("t"), "#"},
           {Code("n", {{10, '6'}}), RU("собак#"), {{9, 4}}},
           {Code("."), ".#"}});
    PutNounOwnerOfHaveAfterU(*context);
    EXPECT_EQ(Item(4).forms[0], 8);
    EXPECT_EQ(Item(5).forms[0], 2);
    EXPECT_EQ(Item(8).forms[0], 1);

    struct Kept {
        const char *name;
        int boy; // the owner's item and that of «иметь»
        int have;
        std::vector<Row> items;
    };
    const Kept kept[] = {
        {"a numeral under a negation",
         1,
         3,
         {{Code("n"), RU("мальчик#"), {{5, 1}}},
          {Code("v", {{1, '2'}}), RU("не#")},
          {Code("v"), RU("име#"), {{634, 3}}},
          {Code("h", {{4, '2'}}), RU("дв#"), {{306, 2}}},
          {Code("n"), RU("собак#"), {{9, 8}}},
          {Code("."), ".#"}}},
        {"a question word before a statement",
         2,
         3,
         {{Code("d"), RU("почему#")},
          {Code("n"), RU("мальчик#"), {{5, 1}}},
          {Code("v"), RU("име#"), {{634, 3}}},
          {Code("n"), RU("собак#"), {{9, 4}}},
          {Code("?"), "?#"}}},
        {"«и» before no noun",
         1,
         2,
         {{Code("n"), RU("мальчик#"), {{5, 1}}},
          {Code("v"), RU("име#"), {{634, 3}}},
          {Code("n"), RU("собак#"), {{9, 4}}},
          {Code("c"), RU("и#")},
          {Code("d"), RU("здесь#")},
          {Code("."), ".#"}}},
    };
    for (const Kept &c : kept) {
        ItemsFrom(c.items);
        PutNounOwnerOfHaveAfterU(*context);
        EXPECT_EQ(TextOf(c.boy), RU("мальчик#")) << c.name;
        EXPECT_EQ(Item(c.boy).forms[0], 1) << c.name;
        EXPECT_EQ(TextOf(c.have), RU("име#")) << c.name;
    }
}

// "Is the window open?": a question of present "be", a nominative subject and an adjective in
// its full nominative takes the short form of the subject's gender and number; a colour, a past
// "be", a statement and another form keep the adjective as it is.
TEST_F(ClauseTail, AdjectiveInAQuestionOfPresentBeTakesTheShortForm) {
    struct Case {
        const char *name;
        char digit;            // the noun's agreement digit
        std::int16_t nounForm; // 1 singular, 7 plural
        std::int16_t adjectiveForm;
        char mark; // code position 8 of the adjective
        char tense;
        std::string close;
        std::int16_t want;
    };
    const Case cases[] = {
        {"neuter", '4', 1, 14, 'a', 'e', Code("?"), 30},
        {"feminine", '5', 1, 8, 'a', 'e', Code("?"), 29},
        {"masculine", '1', 1, 1, 'a', 'e', Code("?"), 28},
        {"plural", '1', 7, 20, 'a', 'e', Code("?"), 31},
        {"a colour", '5', 1, 8, 'c', 'e', Code("?"), 8},
        {"past be", '4', 1, 14, 'a', 'p', Code("?"), 14},
        {"a statement", '4', 1, 14, 'a', 'e', Code("."), 14},
        {"another gender", '4', 1, 8, 'a', 'e', Code("?"), 8},
    };
    for (const Case &c : cases) {
        Items({{Code("v", {{3, c.tense}}), "@#"},
               {Code("t"), "#"},
               {Code("n", {{10, c.digit}}), RU("ок#"), {{38, c.nounForm}}},
               {Code("a", {{8, c.mark}}), RU("открыт#"), {{301, c.adjectiveForm}}},
               {c.close, "?#"}});
        UseShortFormInBeQuestion(*context);
        EXPECT_EQ(Item(4).forms[0], c.want) << c.name;
    }
}

// "It was an interesting book.": the fixed «это был» of "it was" takes the gender and number of
// the nominative noun after it («Это была интересная книга»); a noun in another case (an
// instrumental) leaves it as it is.
TEST_F(ClauseTail, EtoBylAgreesWithTheNounAfterIt) {
    struct Case {
        const char *name;
        char digit;            // the noun's agreement digit
        std::int16_t nounForm; // 1 nominative singular, 7 plural, 5 instrumental
        bool noun;
        std::string want;
    };
    const Case cases[] = {
        {"feminine", '5', 1, true, RU("это была#")},
        {"feminine of the soft kind", '6', 1, true, RU("это была#")},
        {"neuter", '4', 1, true, RU("это было#")},
        {"plural", '1', 7, true, RU("это были#")},
        {"plural only", '2', 1, true, RU("это были#")},
        {"masculine", '1', 1, true, RU("это был#")},
        {"an instrumental", '5', 5, true, RU("это был#")},
        {"no noun before another word", '5', 1, false, RU("это был#")},
    };
    for (const Case &c : cases) {
        Items({{Code("d"), RU("это был#"), {{kFixedTextParadigm, 0}}},
               {Code("t"), "#"},
               {Code("a"), RU("интересн#"), {{301, 8}}},
               {c.noun ? Code("n", {{10, c.digit}}) : Code("d"),
                RU("книг#"),
                {{c.noun ? std::int16_t{7} : kFixedTextParadigm, c.nounForm}}},
               {Code("."), ".#"}});
        AgreeEtoBylWithTheNoun(*context);
        EXPECT_EQ(TextOf(1), c.want) << c.name;
    }
    // With no noun, adverbs and at most one adjective before the end make «это» a state of
    // things: «было», and the adjective its short neuter form («Это было очень хорошо», «Это
    // было здесь»).
    Items({{Code("d"), RU("это был#"), {{kFixedTextParadigm, 0}}},
           {Code("d"), RU("очень#"), {{kFixedTextParadigm, 0}}},
           {Code("a"), RU("хорош#"), {{307, 1}}},
           {Code("."), ".#"}});
    AgreeEtoBylWithTheNoun(*context);
    EXPECT_EQ(TextOf(1), RU("это было#"));
    EXPECT_EQ(Item(3).forms[0], 30);
    Items({{Code("d"), RU("это был#"), {{kFixedTextParadigm, 0}}},
           {Code("d"), RU("здесь#"), {{kFixedTextParadigm, 0}}},
           {Code("."), ".#"}});
    AgreeEtoBylWithTheNoun(*context);
    EXPECT_EQ(TextOf(1), RU("это было#"));
    // "That was a long letter.": «этот» alone before past "be" that opens the sentence is «это»
    // and the noun group after it the nominative that «быть» agrees with («Это было длинное
    // письмо», «Это была моя сестра», «Это были мои дети»).
    struct Demonstrative {
        const char *name;
        std::int16_t subjectForm; // 1 "this", 14 "that", 20 "these"
        char digit;
        std::int16_t nounForm;
        std::int16_t adjectiveForm;
        std::int16_t wantNoun, wantAdjective, wantBe;
    };
    const Demonstrative demonstratives[] = {
        {"that, a neuter instrumental", 14, '4', 5, 18, 1, 14, 9},
        {"this, a feminine nominative", 1, '5', 1, 8, 1, 8, 8},
        {"these, a plural instrumental", 20, '3', 11, 25, 7, 20, 10},
        {"that, a masculine instrumental", 14, '1', 5, 6, 1, 1, 7},
    };
    for (const Demonstrative &c : demonstratives) {
        Items({{Code("m"), RU("эт#"), {{356, c.subjectForm}}},
               {Code("v", {{3, 'p'}}), RU("б#"), {{729, 9}}},
               {Code("t"), "#"},
               {Code("a"), RU("длин#"), {{313, c.adjectiveForm}}},
               {Code("n", {{10, c.digit}}), RU("пис#"), {{41, c.nounForm}}},
               {Code("."), ".#"}});
        AgreeEtoBylWithTheNoun(*context);
        EXPECT_EQ(Item(1).forms[0], 14) << c.name;
        EXPECT_EQ(Item(2).forms[0], c.wantBe) << c.name;
        EXPECT_EQ(Item(4).forms[0], c.wantAdjective) << c.name;
        EXPECT_EQ(Item(5).forms[0], c.wantNoun) << c.name;
    }
    // Before a noun in another case (a genitive) it is left as it is.
    Items({{Code("m"), RU("эт#"), {{356, 14}}},
           {Code("v", {{3, 'p'}}), RU("б#"), {{729, 9}}},
           {Code("n", {{10, '4'}}), RU("пис#"), {{41, 2}}},
           {Code("."), ".#"}});
    AgreeEtoBylWithTheNoun(*context);
    EXPECT_EQ(Item(2).forms[0], 9);
    EXPECT_EQ(Item(3).forms[0], 2);
    // A verb after the adverb is no state: the text stays.
    Items({{Code("d"), RU("это был#"), {{kFixedTextParadigm, 0}}},
           {Code("d"), RU("здесь#"), {{kFixedTextParadigm, 0}}},
           {Code("v"), RU("работа#"), {{402, 7}}},
           {Code("."), ".#"}});
    AgreeEtoBylWithTheNoun(*context);
    EXPECT_EQ(TextOf(1), RU("это был#"));
}

// "My son is seven years old.": an age is the owner's in the dative, «Моему сыну семь лет»;
// past "be" is «было», «год» takes the case of the numeral, "old" has no word. Without "old"
// the sentence is left as it is.
TEST_F(ClauseTail, AgeTakesTheDativeOfItsOwner) {
    struct Case {
        const char *name;
        bool past;
        char governs; // code position 4 of the numeral
        bool old;
        std::int16_t wantOwner;
        std::int16_t wantYears;
        char numeralClass = 'h';
    };
    const Case cases[] = {
        {"my son is seven", false, ' ', true, 3, 8},
        {"my son was two", true, '2', true, 3, 2},
        {"my son was one", true, '1', true, 3, 1},
        {"without old", false, ' ', false, 1, 11},
        // "one" before its noun is an adjective of the group, which keeps its number mark.
        {"my son is one, an adjective of the group", false, '1', true, 3, 1, 'a'},
        {"my son was one, an adjective of the group", true, '1', true, 3, 1, 'a'},
    };
    for (const Case &c : cases) {
        Items({{Code("s"), RU("м#"), {{321, 1}}},
               {Code("n", {{10, '3'}}), RU("сын#"), {{48, 1}}},
               {Code("v", {{1, '3'}, {3, c.past ? 'p' : 'e'}}),
                c.past ? RU("б#") : "@#",
                {{c.past ? std::int16_t{729} : kFixedTextParadigm, c.past ? 7 : 0}}},
               {Code(std::string(1, c.numeralClass), {{4, c.governs}}), RU("сем#"), {{94, 5}}},
               {Code("n"), "#", {{53, 11}}},
               c.old ? Row{Code("a"), RU("стар#"), {{301, 25}}} : Row{Code("d"), RU("здесь#")},
               {Code("."), ".#"}});
        PutAgeOwnerInDative(*context);
        EXPECT_EQ(Item(2).forms[0], c.wantOwner) << c.name;
        EXPECT_EQ(Item(5).forms[0], c.wantYears) << c.name;
        if (!c.old)
            continue;
        EXPECT_EQ(Item(1).forms[0], 3) << c.name;
        EXPECT_EQ(Item(4).forms[0], 1) << c.name;
        // «был один год», «было два года».
        EXPECT_EQ(Item(3).forms[0], !c.past ? 0 : c.governs == '1' ? 7 : 9) << c.name;
        EXPECT_EQ(TextOf(6), "#") << c.name;
    }
    // A compound numeral ("twenty-one") is one item of the tens and the units: both parts
    // take the nominative, and the units give the case of «год» and the form of past "be":
    // «Ему было двадцать один год», «было тридцать два года», «было двадцать пять лет».
    struct Compound {
        std::int16_t units;
        std::int16_t unitsForm;
        std::int16_t wantYears;
        std::int16_t wantBe;
    };
    for (const Compound &c :
         {Compound{319, 20, 1, 7}, Compound{306, 5, 2, 9}, Compound{94, 8, 8, 9}}) {
        Items({{Code("m", {{3, 'e'}, {4, '3'}}), "#", {{194, 1}}},
               {Code("v", {{1, '3'}, {3, 'p'}}), RU("б#"), {{729, 7}}},
               {Code("h"), RU("двадцат# од#"), {{94, 5}, {c.units, c.unitsForm}}},
               {Code("n"), "#", {{53, 11}}},
               {Code("a"), RU("стар#"), {{301, 25}}},
               {Code("."), ".#"}});
        PutAgeOwnerInDative(*context);
        EXPECT_EQ(Item(1).forms[0], 3) << c.units;
        EXPECT_EQ(Item(2).forms[0], c.wantBe) << c.units;
        EXPECT_EQ(Item(3).forms[0], 1) << c.units;
        EXPECT_EQ(Item(3).forms[1], 1) << c.units;
        EXPECT_EQ(Item(4).forms[0], c.wantYears) << c.units;
        EXPECT_EQ(TextOf(5), "#") << c.units;
    }
    // "his", "her" and "their" before the owner are the same words in every case: «Её сыну
    // семь лет».
    Items({{Code("s"), RU("её#"), {{kFixedTextParadigm, 0}}},
           {Code("n", {{10, '3'}}), RU("сын#"), {{48, 1}}},
           {Code("v", {{1, '3'}, {3, 'e'}}), "@#", {{kFixedTextParadigm, 0}}},
           {Code("h"), RU("сем#"), {{94, 5}}},
           {Code("n"), "#", {{53, 11}}},
           {Code("a"), RU("стар#"), {{301, 25}}},
           {Code("."), ".#"}});
    PutAgeOwnerInDative(*context);
    EXPECT_EQ(TextOf(1), RU("её#"));
    EXPECT_EQ(Item(1).forms[0], 0);
    EXPECT_EQ(Item(2).forms[0], 3);
    EXPECT_EQ(Item(5).forms[0], 8);
    EXPECT_EQ(TextOf(6), "#");
    // An age in months is counted as in years («Моей дочери три месяца», «Ребёнку шесть
    // месяцев»); another noun of the same paradigm is no unit of age.
    struct Unit {
        const char *name;
        bool month;
        char governs; // code position 4 of the numeral
        std::int16_t wantOwner;
        std::int16_t wantUnit;
    };
    const Unit units[] = {{"three months", true, '3', 3, 2},
                          {"six months", true, ' ', 3, 8},
                          {"a noun of the paradigm of the month", false, '3', 1, 8}};
    for (const Unit &c : units) {
        Items({{Code("s"), RU("м#"), {{321, 8}}},
               {Code("n", {{10, '5'}}), RU("доч#"), {{50, 1}}},
               {Code("v", {{1, '3'}, {3, 'e'}}), "@#", {{kFixedTextParadigm, 0}}},
               {Code("h", {{4, c.governs}}), RU("тр#"), {{91, 1}}},
               {Code("n"), c.month ? RU("месяц#") : RU("Париж#"), {{20, 8}}},
               {Code("a"), RU("стар#"), {{301, 25}}},
               {Code("."), ".#"}});
        PutAgeOwnerInDative(*context);
        EXPECT_EQ(Item(2).forms[0], c.wantOwner) << c.name;
        EXPECT_EQ(Item(5).forms[0], c.wantUnit) << c.name;
    }
    // An owner whose entry gives an adjective and its noun ("younger brother" «младший брат»)
    // declines both words: «Моему младшему брату пять лет».
    Items({{Code("s"), RU("м#"), {{321, 1}}},
           {Code("n", {{10, '3'}}), RU("младш&брат#"), {{307, 1}, {32, 1}}},
           {Code("v", {{1, '3'}, {3, 'e'}}), "@#", {{kFixedTextParadigm, 0}}},
           {Code("h"), RU("пят#"), {{94, 5}}},
           {Code("n"), "#", {{53, 11}}},
           {Code("a"), RU("стар#"), {{301, 25}}},
           {Code("."), ".#"}});
    PutAgeOwnerInDative(*context);
    EXPECT_EQ(Item(1).forms[0], 3);
    EXPECT_EQ(Item(2).forms[0], 3);
    EXPECT_EQ(Item(2).forms[1], 3);
    EXPECT_EQ(Item(5).forms[0], 8);
    EXPECT_EQ(TextOf(6), "#");
    // A personal pronoun opens the sentence alone: «Они» → «Им десять лет».
    Items({{Code("m", {{3, 'm'}, {4, '3'}}), "#", {{194, 7}}},
           {Code("v", {{1, '3'}}), "@#"},
           {Code("h"), RU("десят#"), {{94, 1}}},
           {Code("n"), "#", {{53, 8}}},
           {Code("a"), RU("стар#"), {{301, 20}}},
           {Code("."), ".#"}});
    PutAgeOwnerInDative(*context);
    EXPECT_EQ(Item(1).forms[0], 9);
    EXPECT_EQ(TextOf(5), "#");
    // Adverbs between "old" and the end of the sentence keep the age («Моему сыну десять лет
    // сегодня»), also when "old" took a comma before them; any other word after "old" leaves
    // the sentence as it is.
    for (const bool adverbs : {true, false}) {
        Items({{Code("s"), RU("м#"), {{321, 1}}},
               {Code("n", {{10, '3'}}), RU("сын#"), {{48, 1}}},
               {Code("v", {{1, '3'}}), "@#"},
               {Code("h"), RU("десят#"), {{94, 1}}},
               {Code("n"), "#", {{53, 8}}},
               {Code("a"), RU(", стар#"), {{301, 20}}},
               adverbs ? Row{Code("d"), RU("сегодня#")} : Row{Code("n"), RU("дом#"), {{3, 1}}},
               {Code("d"), RU("уже#")},
               {Code("."), ".#"}});
        PutAgeOwnerInDative(*context);
        EXPECT_EQ(Item(2).forms[0], adverbs ? 3 : 1) << adverbs;
        EXPECT_EQ(TextOf(6), adverbs ? "#" : RU(", стар#")) << adverbs;
    }
}

// "I liked the film.": past «любить» before a thing with an article or a determiner is a liking
// of that thing: the liker takes the dative, the thing the nominative, and «понравиться» agrees
// with the thing («Мне понравился фильм», «Моей сестре понравилась новая книга», «Вам
// понравился фильм?», «Им понравились песни»). A thing without a determiner, or with «свой»,
// keeps «любить».
TEST_F(ClauseTail, APastLikingOfOneThingIsPonravitsya) {
    const Row like7{Code("v", {{3, 'p'}}), RU("люб#"), {{428, 7}}};
    const Row the{Code("t"), "#"};
    const Row film{Code("n", {{10, '1'}}), RU("фильм#"), {{1, 4}}};
    const Row stop{Code("."), ".#"};
    struct Changed {
        const char *name;
        std::vector<Row> items;
        std::vector<std::pair<int, std::int16_t>> wantForms; // item, form after the step
        int verb;
        std::int16_t wantVerbForm;
    };
    const Changed changed[] = {
        {"I liked the film",
         {{Code("m00e1mp"), "#", {{257, 1}}}, like7, the, film, stop},
         {{1, 3}, {4, 1}},
         2,
         1101},
        {"my sister liked the new book",
         {{Code("s"), RU("м#"), {{321, 8}}},
          {Code("n", {{10, '5'}}), RU("сестр#"), {{42, 1}}},
          {Code("v", {{3, 'p'}}), RU("люб#"), {{428, 8}}},
          the,
          {Code("a"), RU("нов#"), {{301, 11}}},
          {Code("n", {{10, '5'}}), RU("книг#"), {{7, 4}}},
          stop},
         {{1, 10}, {2, 3}, {5, 8}, {6, 1}},
         3,
         1102},
        {"did you like the film",
         {{Code("m00m2m"), "#", {{255, 7}}},
          {Code("v", {{1, '2'}}), "@#"},
          {Code("v"), RU("люб#"), {{428, 10}}},
          the,
          film,
          {Code("?"), "?#"}},
         {{1, 9}, {5, 1}},
         3,
         1101},
        {"they liked these songs",
         {{Code("m00m3mp"), "#", {{194, 7}}},
          {Code("v", {{3, 'p'}}), RU("люб#"), {{428, 10}}},
          {Code("s"), RU("эт#"), {{356, 23}}},
          {Code("n", {{10, '5'}}), RU("пес#"), {{102, 10}}},
          stop},
         {{1, 9}, {3, 20}, {4, 7}},
         2,
         1104},
    };
    for (const Changed &c : changed) {
        ItemsFrom(c.items);
        PutLikerOfLikedInDative(*context);
        for (const auto &[item, form] : c.wantForms)
            EXPECT_EQ(Item(item).forms[0], form) << c.name << " item " << item;
        EXPECT_EQ(Item(c.verb).paradigms[0], 592) << c.name;
        EXPECT_EQ(Item(c.verb).forms[0], c.wantVerbForm) << c.name;
        EXPECT_EQ(TextOf(c.verb), "#") << c.name;
    }
    struct Kept {
        const char *name;
        std::vector<Row> items;
    };
    const Kept kept[] = {
        {"a habit: no determiner",
         {{Code("m00e3mp"), "#", {{194, 1}}}, like7, {Code("n"), RU("яблок#"), {{72, 10}}}, stop}},
        {"the thing's possessive is «свой»",
         {{Code("m00e3mp"), "#", {{251, 1}}},
          like7,
          {Code("s"), RU("св#"), {{321, 14}}},
          {Code("n", {{10, '4'}}), RU("плат#"), {{110, 1}}},
          stop}},
        {"a present liking",
         {{Code("m00e1mp"), "#", {{257, 1}}},
          {Code("v"), RU("люб#"), {{428, 3}}},
          the,
          film,
          stop}},
    };
    for (const Kept &c : kept) {
        ItemsFrom(c.items);
        PutLikerOfLikedInDative(*context);
        EXPECT_EQ(Item(2).paradigms[0], 428) << c.name;
        EXPECT_EQ(Item(1).forms[0], 1) << c.name;
        EXPECT_EQ(TextOf(2), RU("люб#")) << c.name;
    }
}

// A negated passive "be" with an adverb before its short participle: the adverb and the
// negation go before "be" («никогда не был продан», «не всегда была закрыта»), but a degree
// adverb keeps its place and takes the negation («были не слишком маленькие»); without a
// negation, or without the short form after the adverb, nothing moves.
TEST_F(ClauseTail, AdverbGoesBeforeANegatedPassiveBe) {
    struct Case {
        const char *name;
        std::string be;
        bool emptyNot;
        std::string adverb;
        std::int16_t participleForm;
        std::vector<std::string> want; // the texts of items 3 on
        std::string adverbCode = "d0";
    };
    const std::string never = RU("никогда#");
    const std::string neverNot = RU("никогда не#");
    const std::string always = RU("всегда#");
    const std::string be = RU("б#");
    const std::string notBe = RU("не б#");
    const std::string sold = RU("продан#");
    const std::string too = RU("слишком#");
    const Case cases[] = {
        {"was never sold", notBe, false, never, 28, {neverNot, be, sold}},
        {"were never written", be, false, neverNot, 31, {neverNot, be, sold}},
        {"was not always closed", notBe, true, always, 29, {RU("не всегда#"), be, "@#", sold}},
        {"was always closed", be, false, always, 29, {be, always, sold}},
        {"was not always closing (no short form)",
         notBe,
         true,
         always,
         8,
         {notBe, "@#", always, sold}},
        // A degree adverb stays before the word it grades and takes the negation there.
        {"were not too small", notBe, false, too, 31, {be, RU("не слишком#"), sold}, "d00d"},
        {"was not too hot", notBe, true, too, 28, {be, "@#", RU("не слишком#"), sold}, "d00d"},
        {"was too small", be, false, too, 28, {be, too, sold}, "d00d"},
    };
    for (const Case &c : cases) {
        std::vector<Row> rows = {{Code("t0"), "#"},
                                 {Code("n"), RU("дом#"), {{3, 1}}},
                                 {Code("v", {{1, '3'}}), c.be, {{729, 7}}}};
        if (c.emptyNot)
            rows.push_back({Code("f0"), "@#"});
        rows.push_back({Code(c.adverbCode), c.adverb});
        rows.push_back({Code("a"), sold, {{398, c.participleForm}}});
        rows.push_back({Code("."), ".#"});
        ItemsFrom(rows);
        PutAdverbBeforeNegatedPassiveBe(*context);
        for (std::size_t w = 0; w < c.want.size(); ++w)
            EXPECT_EQ(TextOf(static_cast<int>(w) + 3), c.want[w]) << c.name << " item " << w + 3;
    }
}

// "one" after an article and an adjective behind "be" is dropped, and the adjective takes the
// form the predicate gave "one": the long nominative for a short form («Книга старая»), the
// case of past "be" as it is; "one" without "be" and an article before it, or not at the
// clause end, stays.
TEST_F(ClauseTail, AnAdjectiveTakesThePlaceOfOne) {
    struct Case {
        const char *name;
        std::string be;
        std::int16_t beParadigm;
        bool article;
        bool very;
        std::int16_t oneForm;
        std::string after;
        std::int16_t wantForm; // of the adjective
        std::string wantOne;
        std::string wantBe;
    };
    const std::string one = RU("од#");
    const Case cases[] = {
        {"is an old one (feminine)", "@#", kFixedTextParadigm, true, false, 29, ".#", 8, "@#",
         "@#"},
        {"is a big one (masculine), the dash goes", "-#", kFixedTextParadigm, true, false, 28, ".#",
         1, "@#", "@#"},
        {"is a very big one", "@#", kFixedTextParadigm, true, true, 30, "?#", 14, "@#", "@#"},
        {"was an old one: the instrumental stays", RU("б#"), 729, true, false, 12, ".#", 12, "@#",
         RU("б#")},
        {"no article", "@#", kFixedTextParadigm, false, false, 29, ".#", 1, one, "@#"},
        {"not at the clause end", "@#", kFixedTextParadigm, true, false, 29, RU("из#"), 1, one,
         "@#"},
    };
    for (const Case &c : cases) {
        std::vector<Row> rows = {{Code("t0"), "#"},
                                 {Code("n"), RU("книг#"), {{7, 1}}},
                                 {Code("v"), c.be, {{c.beParadigm, 3}}}};
        if (c.article)
            rows.push_back({Code("t0"), "#"});
        if (c.very)
            rows.push_back({Code("0"), RU("очень#")});
        rows.push_back({Code("s"), RU("стар#"), {{301, 1}}});
        const int adjective = static_cast<int>(rows.size());
        rows.push_back({Code("a0001"), one, {{319, c.oneForm}}});
        rows.push_back(
            {Code(c.after == ".#" || c.after == "?#" ? c.after.substr(0, 1) : "p"), c.after});
        ItemsFrom(rows);
        PutAdjectiveInPlaceOfOne(*context);
        EXPECT_EQ(Item(adjective).forms[0], c.wantForm) << c.name;
        EXPECT_EQ(TextOf(adjective + 1), c.wantOne) << c.name;
        EXPECT_EQ(TextOf(3), c.wantBe) << c.name;
    }
}

// Russian writes a comma before «но»; one that stands there already, or the sentence start,
// takes none.
TEST_F(ClauseTail, ButTakesAComma) {
    Items({{Code("a"), RU("стар#"), {{301, 28}}},
           {Code("c"), RU("но#")},
           {Code("a"), RU("хорош#"), {{307, 28}}},
           {Code(","), ",#"},
           {Code("c"), RU("но#")},
           {Code("n"), RU("январе,#"), {{5, 6}}},
           {Code("c"), RU("но#")},
           {Code("c"), RU("и#")},
           {Code("."), ".#"}});
    PutCommaBeforeButOrThan(*context);
    EXPECT_EQ(TextOf(2), RU(", но#"));
    EXPECT_EQ(TextOf(5), RU("но#"));
    EXPECT_EQ(TextOf(7), RU("но#"));
    EXPECT_EQ(TextOf(8), RU("и#"));
}

// The «чем» of a comparison takes its comma as «но» does («старше, чем я»).
TEST_F(ClauseTail, ThanTakesAComma) {
    Items({{Code("a"), RU("стар#"), {{301, 27}}},
           {Code("c"), RU("чем#")},
           {Code("m"), RU("я#"), {{257, 1}}},
           {Code(","), ",#"},
           {Code("c"), RU("чем#")},
           {Code("."), ".#"}});
    PutCommaBeforeButOrThan(*context);
    EXPECT_EQ(TextOf(2), RU(", чем#"));
    EXPECT_EQ(TextOf(5), RU("чем#"));
}

// "I like this song very much.": «очень много» at the sentence end after the object of the one
// verb of the sentence is «очень» before the verb; with no object, a second verb or a comma
// before it the words stay.
TEST_F(ClauseTail, VeryMuchGoesBeforeTheVerb) {
    struct Case {
        const char *name;
        std::vector<std::string> before; // classes of the items after the subject
        std::vector<std::string> want;   // texts afterwards, the subject first
    };
    const std::string verb = RU("люб#");
    const std::string object = RU("песн#");
    const std::string very = RU("очень#");
    const std::string much = RU("мног#");
    const Case cases[] = {
        {"a verb and its object", {"v", "n"}, {RU("я#"), very, verb, object, "#", ".#"}},
        {"a verb rewritten for the first person",
         {"\xA3", "n"},
         {RU("я#"), very, verb, object, "#", ".#"}},
        {"no object", {"v"}, {RU("я#"), verb, very, much, ".#"}},
        {"two verbs", {"v", "v"}, {RU("я#"), verb, verb, very, much, ".#"}},
        {"a comma", {"v", ",", "n"}, {RU("я#"), verb, ",#", object, very, much, ".#"}},
    };
    for (const Case &c : cases) {
        std::vector<Row> rows = {{Code("m"), RU("я#"), {{257, 1}}}};
        for (const std::string &cls : c.before) {
            rows.push_back(cls == "n"   ? Row(Code("n"), object, {{102, 4}})
                           : cls == "," ? Row(Code(","), ",#")
                                        : Row(Code(cls), verb, {{428, 3}}));
        }
        rows.push_back({Code("d"), very});
        rows.push_back({Code("h"), much, {{209, 1}}});
        rows.push_back({Code("."), ".#"});
        ItemsFrom(rows);
        PutVeryMuchBeforeTheVerb(*context);
        std::vector<std::string> texts;
        for (int k = 1; k <= static_cast<int>(rows.size()); ++k)
            texts.push_back(TextOf(k));
        EXPECT_EQ(texts, c.want) << c.name;
    }
}

TEST_F(ClauseTail, NikakAfterAShortPrepositionSplitsAroundIt) {
    struct Case {
        std::string preposition;
        std::string wantPreposition;
        std::string wantNoun;
    };
    const Case cases[] = {
        {RU("с#"), RU("ни с#"), RU("как#")},
        {"@#", "@#", RU("никак#")},
        {RU("сквозь#"), RU("сквозь#"), RU("никак#")},
    };
    for (const Case &c : cases) {
        Items({{Code("i"), RU("дела#"), {{450, 2}}},
               {DonePreposition('4'), c.preposition},
               {Code("n", {{2, 'f'}}), RU("никак#"), {{5, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level(1, 4);
        Run(Code("i"), 1, 4, 4);
        EXPECT_EQ(TextOf(2), c.wantPreposition) << c.preposition;
        EXPECT_EQ(TextOf(3), c.wantNoun) << c.preposition;
        EXPECT_EQ(TextOf(1), RU("не дела#")) << c.preposition;
    }
}

TEST_F(ClauseTail, ReflexivePronounThatIsNoObjectBecomesAnAdverb) {
    Items({{Code("i"), RU("дела#"), {{450, 2}}},
           {Code("m", {{6, 'r'}}), RU("себя#"), {{251, 1}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3});
    Level(1, 3, 'w');
    Run(Code("i"), 1, 3, 3);
    EXPECT_EQ(At(2, 0), 'd');
    EXPECT_EQ(TextOf(2), RU("самостоятельно#"));
    EXPECT_EQ(PairsOf(2), Pairs({{kFixedTextParadigm, 0}}));
}

TEST_F(ClauseTail, NegationMarkOnAnAdverbNegatesTheVerb) {
    Items({{Code("i"), RU("дела#"), {{450, 2}}},
           {Code("d", {{2, 'f'}}), RU("никогда#")},
           {Code("."), ".#"}});
    Groups({1, 2, 3});
    Level(1, 3);
    Run(Code("i"), 1, 3, 3);
    EXPECT_EQ(TextOf(1), RU("не дела#"));
    EXPECT_EQ(context->transfer.negationPending, 0);

    // After a conjunction and before a finite verb the adverb takes "не".
    Items({{Code("i"), RU("дела#"), {{450, 2}}},
           {Code("c"), RU("но#")},
           {Code("d", {{2, 'f'}}), RU("уже#")},
           {Code("v"), RU("зна#"), {{450, 5}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4, 5});
    Level(1, 5);
    EXPECT_EQ(Run(Code("i"), 1, 5, 5), 4);
    EXPECT_EQ(TextOf(3), RU("уже не#"));
    EXPECT_EQ(TextOf(1), RU("дела#"));
}

TEST_F(ClauseTail, DoneGroupIsSkippedAndAVerbGroupAtTheEndOnlyEnds) {
    Items({{Code("i"), RU("дела#"), {{450, 2}}},
           {Code("n", {{25, 'L'}}), RU("дом#"), {{5, 1}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3});
    Level(1, 3);
    Run(Code("i"), 1, 3, 3);
    EXPECT_EQ(Form(2), 1);
    // The verb group is the last group: nothing is walked.
    Items({{Code("n"), RU("дом#"), {{5, 1}}}, {Code("i"), RU("дела#"), {{450, 2}}}});
    Groups({1, 2});
    Level(1, 2);
    EXPECT_EQ(Run(Code("i"), 2, 2, 2), 2);
    EXPECT_EQ(At(1, 25), '0');
    EXPECT_EQ(Form(1), 1);
}

TEST_F(ClauseTail, PairJoinedByAConjunctionAtTheEndIsReordered) {
    Items({{Code("i"), RU("дела#"), {{450, 2}}},
           {Code("n"), "a#", {{5, 1}}},
           {Code("c"), RU("и#")},
           {Code("n"), "b#", {{5, 1}}},
           {Code("n"), "c#", {{5, 1}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 5, 6});
    Level(1, 5);
    Run(Code("i"), 1, 5, 6);
    // The noun chain b c is "c b"; the span a, и, c, b then moves its first
    // two items to the end in reversed order.
    EXPECT_EQ(TextOf(2), "c#");
    EXPECT_EQ(TextOf(3), "b#");
    EXPECT_EQ(TextOf(4), RU("и#"));
    EXPECT_EQ(TextOf(5), "a#");
    // The English analysis stays where it was, and the walk ended.
    EXPECT_EQ(At(3, 0), 'c');
    EXPECT_EQ(At(6, 25), '0');
}

TEST_F(ClauseTail, SpanLongerThanTheFiveSlotsKeepsItsOrder) {
    // A conjunction group of three items: six items to move.
    Items({{Code("i"), RU("дела#"), {{450, 2}}},
           {Code("n"), "a#", {{5, 1}}},
           {Code("d"), "d1#"},
           {Code("d"), "d2#"},
           {Code("c"), RU("и#")},
           {Code("n"), "b#", {{5, 1}}},
           {Code("n"), "c#", {{5, 1}}},
           {Code("."), ".#"}});
    Groups({1, 2, 5, 7, 8});
    Level(1, 5);
    Run(Code("i"), 1, 5, 8);
    EXPECT_EQ(TextOf(2), "a#");
    EXPECT_EQ(TextOf(3), "d1#");
    EXPECT_EQ(TextOf(4), "d2#");
    EXPECT_EQ(TextOf(5), RU("и#"));
    EXPECT_EQ(TextOf(6), "c#");
    EXPECT_EQ(TextOf(7), "b#");
    EXPECT_EQ(At(8, 25), '0');
}

TEST_F(ClauseTail, GroupsPastTheStackAndItemsPastTheChunkAreNeverWritten) {
    Items({{Code("n"), RU("дом#"), {{5, 1}}}, {Code("."), ".#"}});
    // Stale entries past the last group name items past the chunk.
    Groups({1, 2});
    GroupStack &stack = context->clause.groupStack;
    for (int g = 3; g <= kGroupStackCapacity; ++g)
        stack.last[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(10 + g % 50);
    Level(1, 60);
    const SentenceItem sentinel = Item(0);
    // The walk starts at group 1, so the rules read the groups before it.
    Run(Code("i"), 0, 90, 2);
    EXPECT_EQ(At(1, 25), 'L');
    EXPECT_EQ(std::memcmp(&Item(0), &sentinel, sizeof sentinel), 0);
    for (int k = 3; k < kItemCapacity; ++k) {
        ASSERT_EQ(TextOf(k), "stale#") << k;
        ASSERT_EQ(At(k, 25), '0') << k;
    }
}

TEST_F(ClauseTail, InfinitiveLinksBareOrOpensAPurposeClause) {
    struct Case {
        const char *what;
        std::string governor;
        std::string infinitive;
        std::string text;
    };
    const Case cases[] = {
        {"linked after e", Code("i"), Code("ie"), RU("чита#")},
        {"linked after i", Code("i"), Code("ii"), RU("чита#")},
        {"purpose", Code("i"), Code("i"), RU(", чтобы чита#")},
        {"verb letter v", Code("i0000a", {{11, 'v'}}), Code("i"), RU("чита#")},
        {"other verb letter", Code("i0000a", {{11, 'z'}}), Code("i"), RU(", чтобы чита#")},
    };
    for (const Case &c : cases) {
        Items({{c.governor, RU("начина#"), {{450, 2}}},
               {c.infinitive, RU("чита#"), {{460, 2}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Level(1, 3);
        EXPECT_EQ(Run(c.governor, 1, 3, 3), 2) << c.what;
        EXPECT_EQ(TextOf(2), c.text) << c.what;
        EXPECT_EQ(Form(2), 100) << c.what;
        // The infinitive governs what follows: its code is the verb code now.
        EXPECT_EQ(std::string(verbCode, kCodeLength), CodeOf(2)) << c.what;
        EXPECT_EQ(CodeOf(2).substr(0, 2), c.infinitive.substr(0, 2)) << c.what;
    }
}

// After "be" and an adjective of a state the infinitive is bare («рады помочь»); after "too" and
// the adjective, or after two adjectives ("old enough"), it opens a purpose clause.
TEST_F(ClauseTail, InfinitiveAfterAnAdjectiveIsBareUnlessTooOrEnoughMakeAPurpose) {
    struct Case {
        const char *what;
        std::string firstCode; // the word before the adjective, empty for none
        std::string firstText;
        std::string text;
    };
    const Case cases[] = {
        {"an adjective alone", "", "", RU("помо#")},
        {"too and the adjective", Code("d"), RU("слишком#"), RU(", чтобы помо#")},
        {"an adjective and enough", Code("a"), RU("стар#"), RU(", чтобы помо#")},
    };
    const std::string verb = Code("v");
    for (const Case &c : cases) {
        const Row be{verb, RU("б#")};
        const Row adjective{Code("a"), RU("рад#"), {{301, 1}}};
        const Row infinitive{Code("i"), RU("помо#"), {{460, 2}}};
        const Row stop{Code("."), ".#"};
        int at = 0;
        if (c.firstCode.empty()) {
            Items({be, adjective, infinitive, stop});
            Groups({1, 2, 3, 4});
            Level(1, 4);
            Run(verb, 1, 4, 4);
            at = 3;
        } else {
            Items({be, {c.firstCode, c.firstText, {{301, 1}}}, adjective, infinitive, stop});
            Groups({1, 2, 3, 4, 5});
            Level(1, 5);
            Run(verb, 1, 5, 5);
            at = 4;
        }
        EXPECT_EQ(TextOf(at), c.text) << c.what;
    }
}

TEST_F(ClauseTail, CoordinatedInfinitivesTakeTheFiniteFormsOfTheFirst) {
    struct Case {
        const char *what;
        std::string joiner;
        std::int16_t third;
    };
    // A conjunction drops the carried forms, a comma keeps them.
    for (const Case &c : {Case{"comma", Code(","), 101}, Case{"conjunction", Code("c"), 2}}) {
        const std::string verb = Code("i0000", {{11, 'k'}, {12, 'p'}});
        Items({{verb, RU("обеща#"), {{450, 2}}},
               {Code("i"), RU("чита#"), {{460, 2}}},
               {c.joiner, "x#"},
               {Code("i"), RU("писа#"), {{470, 2}}},
               {c.joiner, "x#"},
               {Code("i"), RU("спа#"), {{480, 2}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4, 5, 6, 7});
        Level(1, 7);
        Run(verb, 1, 7, 7);
        EXPECT_EQ(TextOf(2), RU(", что чита#")) << c.what;
        EXPECT_EQ(Form(2), 101) << c.what;
        EXPECT_EQ(Form(4), 101) << c.what;
        EXPECT_EQ(Form(6), c.third) << c.what;
        EXPECT_EQ(At(4, 24), 'i') << c.what;
    }
}

TEST_F(ClauseTail, HowToKeepsTheVerbsLastItemAndPutsKakFirst) {
    const std::string verb = Code("i0000a", {{11, 'd'}});
    Items({{Code("d"), RU("не#")},
           {verb, RU("зна#"), {{450, 2}}},
           {Code("i"), RU("дела#"), {{460, 2}}},
           {Code("."), ".#"}});
    Groups({2, 3, 4});
    Level(1, 3);
    Run(verb, 1, 3, 4);
    EXPECT_EQ(TextOf(1), RU("как#"));
    EXPECT_EQ(PairsOf(1), Pairs({{kFixedTextParadigm, 0}}));
    EXPECT_EQ(TextOf(2), RU("зна#"));
    EXPECT_EQ(Form(2), 1003);
    EXPECT_NE(TextOf(3).find(RU("не дела#")), std::string::npos);
    EXPECT_EQ(Form(3), 3);
}

TEST_F(ClauseTail, AdjectiveAfterACopulaTakesTheShortFormOfTheSubject) {
    struct Case {
        const char *what;
        char position11;
        char number;
        char gender;
        std::string subjectText;
        std::int16_t form;
    };
    const Case cases[] = {
        {"first person", RU("я")[0], 'e', 'm', RU("я#"), 28},
        {"plural", '0', 'm', '0', RU("они#"), 31},
        {"feminine", '0', 'e', 'g', RU("она#"), 29},
        {"neuter", '0', 'e', 's', RU("оно#"), 30},
        {"no subject text", '0', 'e', 'm', "@#", 30},
    };
    const std::string verb = Code("v", {{13, 'r'}});
    for (const Case &c : cases) {
        Items({{Code("m", {{11, c.position11}}), c.subjectText},
               {verb, RU("б#")},
               {Code("a"), RU("рад#"), {{310, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level(1, 4);
        context->transfer.levels[1].subjectGroup = 1;
        context->transfer.subjectItem = 1;
        context->transfer.subjectNumber = c.number;
        context->transfer.subjectGender = c.gender;
        Run(verb, 2, 4, 4);
        EXPECT_EQ(Form(3), c.form) << c.what;
        if (c.form == 28) {
            EXPECT_EQ(TextOf(1), RU("я#")) << c.what;
            EXPECT_EQ(At(1, 2), RU("я")[0]) << c.what;
        }
    }
}

// A verb of the instrumental ("become", "seem": 's' at code position 15) takes an adjective after
// it in the instrumental, in the subject's gender and number («Она стала усталой», «Они стали
// богатыми»); a verb of another government leaves it as it was.
TEST_F(ClauseTail, AdjectiveAfterAVerbOfTheInstrumentalTakesTheInstrumental) {
    struct Case {
        const char *what;
        char government;
        char number;
        char gender;
        char genderCode; // the subject's agreement code and form column
        std::int16_t formColumn;
        std::int16_t form;
    };
    const Case cases[] = {
        {"masculine", 's', 'e', 'm', '1', 1, 6},
        {"feminine", 's', 'e', 'g', '5', 1, 12},
        {"neuter", 's', 'e', 's', '4', 1, 18},
        {"plural", 's', 'm', '0', '1', 7, 25},
        {"a verb of the accusative", 'f', 'e', 'g', '5', 1, 1},
    };
    for (const Case &c : cases) {
        const std::string verb = Code("v", {{15, c.government}});
        Items({{Code("m"), RU("она#")},
               {verb, RU("ста#")},
               {Code("a"), RU("устал#"), {{301, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level(1, 4);
        context->transfer.levels[1].subjectGroup = 1;
        context->transfer.subjectItem = 1;
        context->transfer.subjectNumber = c.number;
        context->transfer.subjectGender = c.gender;
        context->transfer.subjectGenderCode = c.genderCode;
        context->transfer.subjectFormCode = c.formColumn;
        Run(verb, 2, 4, 4);
        EXPECT_EQ(Form(3), c.form) << c.what;
    }
}

TEST_F(ClauseTail, PrepositionAndConjunctionBeforeANounExchangeTheirTranslations) {
    struct Case {
        std::string preposition;
        std::string carried;
    };
    // The preposition's text is carried with at most 20 characters.
    for (const Case &c :
         {Case{RU("в#"), RU("в#")}, Case{"abcdefghijklmnopqrstuvwxy#", "abcdefghijklmnopqrst"}}) {
        Items({{Code("i"), RU("дела#"), {{450, 2}}},
               {DonePreposition('5'), c.preposition, {{kFixedTextParadigm, 7}}},
               {Code("cc"), RU("и#"), {{kFixedTextParadigm, 9}}},
               {Code("n"), RU("дом#"), {{5, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4, 5});
        Level(1, 5);
        Run(Code("i"), 1, 5, 5);
        EXPECT_EQ(TextOf(2), RU("и#")) << c.preposition;
        EXPECT_EQ(TextOf(3), c.carried) << c.preposition;
        EXPECT_EQ(PairsOf(2), Pairs({{kFixedTextParadigm, 9}})) << c.preposition;
        EXPECT_EQ(PairsOf(3), Pairs({{kFixedTextParadigm, 7}})) << c.preposition;
        EXPECT_EQ(Form(4), 6) << c.preposition;
    }
}

TEST_F(ClauseTail, RelativeWordBeforeAnInfinitiveAgreesWithTheNoun) {
    struct Case {
        char position4;
        std::int16_t relative;
        std::int16_t noun;
    };
    // The infinitive's code asks the instrumental; with position 4 'q' the
    // noun goes into the genitive and the relative word keeps its form.
    for (const Case &c : {Case{'0', 6, 5}, Case{'q', 1, 2}}) {
        Items({{Code("i"), RU("име#"), {{450, 2}}},
               {Code("j00q", {{4, c.position4}}), RU("котор#"), {{369, 1}}},
               {Code("n", {{9, 'm'}, {10, '1'}}), RU("дом#"), {{5, 1}}},
               {Code("i0000a", {{15, 's'}, {25, 'L'}}), RU("владе#"), {{460, 2}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4, 5});
        Level(1, 5);
        Run(Code("i"), 1, 5, 5);
        EXPECT_EQ(Form(2), c.relative) << c.position4;
        EXPECT_EQ(Form(3), c.noun) << c.position4;
        EXPECT_EQ(context->transfer.agreementNumber, 1);
    }
}

TEST_F(ClauseTail, ObjectBeforeAnInfinitiveBecomesTheSubjectOfAClause) {
    struct Case {
        const char *what;
        char letter12;
        char position3;
        char number;
        std::string word;
        std::int16_t form;
    };
    const Case cases[] = {
        {"a", 'a', '0', 'm', RU("чтобы"), 101}, {"c", 'c', '0', 'm', RU("чтобы"), 101},
        {"b", 'b', '0', 'm', RU("когда"), 3},   {"b plural", 'b', '0', '0', RU("когда"), 6},
        {"d", 'd', '0', 'm', RU("что"), 3},     {"d passive", 'd', 'p', 'm', RU("что"), 101},
    };
    for (const Case &c : cases) {
        const std::string verb = Code("i0000", {{3, c.position3}, {11, 'k'}, {12, c.letter12}});
        Items({{verb, RU("хоч#"), {{450, 2}}},
               {Code("n", {{9, c.number}, {10, '1'}}), RU("он#"), {{5, 1}}},
               {Code("i"), RU("чита#"), {{460, 2}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level(1, 4);
        Run(verb, 1, 4, 4);
        EXPECT_NE(TextOf(2).find(c.word + " " + RU("он#")), std::string::npos)
            << c.what << ": " << TextOf(2);
        EXPECT_EQ(Form(3), c.form) << c.what;
    }
}

TEST_F(ClauseTail, ShortPredicateTakesItsFormAndTheLevelsNegation) {
    const std::string verb = Code("i0000", {{11, 'k'}, {12, 's'}});
    Items({{Code("d"), RU("не#")},
           {verb, RU("долж#"), {{313, 2}}},
           {Code("i"), RU("чита#"), {{460, 2}}},
           {Code("."), ".#"}});
    Groups({2, 3, 4});
    Level(1, 3);
    context->transfer.verbGroup[1] = 1;
    context->transfer.levels[1].verbGroupNo = 1;
    Run(verb, 1, 3, 4);
    EXPECT_EQ(Form(2), 30);
    EXPECT_EQ(Form(3), 3);
    EXPECT_EQ(TextOf(1), "#");
    EXPECT_NE(TextOf(3).find(RU("не чита#")), std::string::npos) << TextOf(3);
}

TEST_F(ClauseTail, AdjectiveAfterAPrepositionTakesItsCase) {
    struct Case {
        const char *what;
        char position4;
        std::int16_t form;
    };
    // A preposition of code 'h' asks the plural.
    for (const Case &c : {Case{"plain", '0', 2}, Case{"plural", 'h', 21}}) {
        Items({{Code("i"), RU("дела#"), {{450, 2}}},
               {Code("p00", {{3, '1'}, {4, c.position4}, {25, 'L'}}), RU("из#")},
               {Code("a"), RU("нов#"), {{310, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level(1, 4);
        Run(Code("i"), 1, 4, 4);
        EXPECT_EQ(Form(3), c.form) << c.what;
    }
}

class Inversion : public ClauseTail {
protected:
    // "... whether he reads": the opener (item 1), the subject, the verb
    // with the given text and pairs, the stop.
    void Clause(char opener5, const std::string &verbText, std::vector<Pair> verbPairs) {
        Items({{Code("j0000", {{4, 'w'}, {5, opener5}}), "@#"},
               {Code("m"), RU("он#"), {{251, 1}}},
               {Code("v"), verbText, std::move(verbPairs)},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level(1, 4, 'j');
        ClauseLevelState &level = context->transfer.levels[1];
        context->transfer.verbGroup[1] = 3;
        level.verbGroupNo = 1;
        Run(Code("v"), 3, 4, 4);
    }
};

TEST_F(Inversion, VerbsFirstWordAndTheParticleGoToTheOpener) {
    struct Case {
        const char *what;
        char opener5;
        std::string verb;
        std::vector<Pair> pairs;
        std::string opener;
        std::vector<Pair> openerPairs;
        std::string rest;
        std::vector<Pair> restPairs;
    };
    const std::vector<Pair> fixed = Pairs({{kFixedTextParadigm, 0}});
    const Case cases[] = {
        {"one word",
         '0',
         RU("чита#"),
         {{450, 5}},
         RU("чита&ли#"),
         Pairs({{450, 5}, {kFixedTextParadigm, 0}}),
         "@#",
         fixed},
        {"or not",
         'f',
         RU("чита#"),
         {{450, 5}},
         RU("чита&или нет#"),
         Pairs({{450, 5}, {kFixedTextParadigm, 0}}),
         "@#",
         fixed},
        {"conditional",
         '0',
         RU("чита&бы#"),
         {{450, 5}, {kFixedTextParadigm, 0}},
         RU("чита&ли бы#"),
         Pairs({{450, 5}, {kFixedTextParadigm, 0}, {kFixedTextParadigm, 0}}),
         "@#",
         fixed},
        {"second word",
         '0',
         RU("чита&себе#"),
         {{450, 5}, {kFixedTextParadigm, 0}},
         RU("чита&ли#"),
         Pairs({{450, 5}, {kFixedTextParadigm, 0}}),
         RU("себе#"),
         fixed},
    };
    for (const Case &c : cases) {
        Clause(c.opener5, c.verb, c.pairs);
        EXPECT_EQ(TextOf(1), c.opener) << c.what;
        EXPECT_EQ(PairsOf(1), c.openerPairs) << c.what;
        EXPECT_EQ(TextOf(3), c.rest) << c.what;
        EXPECT_EQ(PairsOf(3), c.restPairs) << c.what;
        EXPECT_EQ(At(1, 4), '0') << c.what;
    }
}

TEST_F(Inversion, SecondWordWithoutAFreePartLeavesThePairsInBounds) {
    // Ten parts in use: the second word takes the last of them.
    std::vector<Pair> ten;
    for (int k = 0; k < kItemPairs; ++k)
        ten.emplace_back(450, static_cast<std::int16_t>(k + 1));
    Clause('0', "a&b&c&d&e&f&g&h&i&j#", ten);
    EXPECT_EQ(TextOf(1), RU("a&ли#"));
    std::vector<Pair> opener = ten;
    opener.back() = Pair{kFixedTextParadigm, 0};
    EXPECT_EQ(PairsOf(1), opener);
    EXPECT_EQ(TextOf(3), "b&c&d&e&f&g&h&i&j#");
    EXPECT_EQ(PairsOf(3), Pairs({{450, 10}}));

    // No part at all: the opener has none to give, both keep empty pairs.
    Clause('0', RU("чита&себе#"), {{0, 0}});
    EXPECT_EQ(TextOf(1), RU("чита&ли#"));
    EXPECT_EQ(PairsOf(1), Pairs({}));
    EXPECT_EQ(TextOf(3), RU("себе#"));
    EXPECT_EQ(PairsOf(3), Pairs({}));
}

// "Please answer the letter.": «пожалуйста» that opens a request takes a comma before its verb;
// after a comma of its own, before a noun, or inside a sentence it stays as it is.
TEST_F(ClauseTail, PleaseBeforeTheVerbOfARequestTakesAComma) {
    struct Case {
        const char *name;
        bool sentenceStart; // a full stop before «пожалуйста»
        bool verbAfter;     // the verb right after it, else a noun
        std::string want;
    };
    const Case cases[] = {
        {"a request", true, true, RU("пожалуйста,#")},
        {"before a noun", true, false, RU("пожалуйста#")},
        {"inside a sentence", false, true, RU("пожалуйста#")},
    };
    for (const Case &c : cases) {
        Items({{c.sentenceStart ? Code(".") : Code("n"),
                c.sentenceStart ? ".#" : RU("мам#"),
                {{c.sentenceStart ? kFixedTextParadigm : std::int16_t{6}, 1}}},
               {Code("d"), RU("пожалуйста#"), {{kFixedTextParadigm, 0}}},
               {c.verbAfter ? Code("v") : Code("n"),
                c.verbAfter ? RU("ответ#") : RU("чай#"),
                {{c.verbAfter ? std::int16_t{447} : std::int16_t{1}, 2}}},
               {Code("."), ".#"}});
        PutCommaAfterPlease(*context);
        EXPECT_EQ(TextOf(2), c.want) << c.name;
    }
    // "Please do not steal.": the «не» and the emptied item of "do" stand between, and the
    // verb's own item has an empty stem.
    Items({{Code("d"), RU("пожалуйста#"), {{kFixedTextParadigm, 0}}},
           {Code("v"), RU("не#"), {{kFixedTextParadigm, 0}}},
           {Code("f"), "@#", {{kFixedTextParadigm, 0}}},
           {Code("v"), "#", {{530, 2}}},
           {Code("."), ".#"}});
    PutCommaAfterPlease(*context);
    EXPECT_EQ(TextOf(1), RU("пожалуйста,#"));
    // A comma the user gave stays the only one.
    Items({{Code("d"), RU("пожалуйста#"), {{kFixedTextParadigm, 0}}},
           {Code(","), ",#"},
           {Code("v"), RU("ответ#"), {{447, 2}}},
           {Code("."), ".#"}});
    PutCommaAfterPlease(*context);
    EXPECT_EQ(TextOf(1), RU("пожалуйста#"));
}

} // namespace
} // namespace erxlat::testing
