// The verb form of a clause span: predicative adjectives, conditional and
// purpose clauses, the copula, the impersonal subjects and the comma before
// the clause, on small clauses of items and their group stack.
#include "transfer/verb_form_transfer.h"

#include "verb_clause_builder.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

// Checks what TransferVerbForm makes of clauses where the kind of clause or the words around the
// verb decide its text and form. The kind given to Level and single positions in the items' codes
// select the case. Fields that Level itself writes, such as verbGroupCount, have to be overridden
// after it. Two tests copy items outside the clause before the call and compare them afterwards,
// to show that nothing is written there.
class VerbForm : public VerbClause {};

TEST_F(VerbForm, PredicativeAdjectiveGetsTheShortFormAndNothingElse) {
    struct Case {
        std::int16_t paradigm;
        int endGroup;
        int spanEnd;
        std::int16_t form;
    };
    // The number of the short form depends on the paradigm: 30 for 310, 113 for 450. In the last
    // row the span ends at group 1, before the verb, while the level's end group is 3, the reverse
    // of the other rows.
    for (const Case &c : {Case{310, 1, 3, 30}, Case{450, 1, 3, 113}, Case{310, 3, 1, 30}}) {
        Items({{Code("a"), RU("нов#"), {{c.paradigm, 1}}},
               {Code("v", {{13, 'r'}}), "-#", {{729, 3}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Level({.kind = ' ', .subjectGroup = 0, .verbGroupNo = 1, .endGroup = c.endGroup}, {2});
        TransferVerbForm(*context, 1, c.spanEnd, 3);
        EXPECT_EQ(Form(1), c.form) << c.paradigm;
        EXPECT_EQ(TextOf(1), RU("нов#"));
        EXPECT_EQ(TextOf(2), "-#");
        // Position 25 would hold 'L' if the items had been walked in the usual way. The '0' shows
        // that the transfer stopped after setting the short form.
        EXPECT_EQ(At(1, 25), '0') << "the walk did not run";
    }
}

TEST_F(VerbForm, ConditionalClauseTurnsTheVerbIntoItsPastForm) {
    // The verb-group table names the verb but the clause has no subject
    // step (no verb groups counted), so the past form stands as mapped.
    struct Case {
        std::int16_t form;
        std::int16_t past;
    };
    // Forms 3 and 7 go to 101 and form 5 to 104. A reflexive form keeps its thousand, so 1005
    // becomes 1104, and 1101, past already, stays.
    for (const Case &c : {Case{3, 101}, Case{7, 101}, Case{1003, 1101}, Case{1007, 1101},
                          Case{1101, 1101}, Case{5, 104}, Case{1005, 1104}}) {
        Items({{Code("j"), RU("если#")},
               {Code("m"), RU("он#"), {{190, 1}}},
               {Code("v"), RU("приш#"), {{500, c.form}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level({.kind = CY("г"), .subjectGroup = 2, .verbGroupNo = 1, .endGroup = 4}, {3});
        State().verbGroupCount = 0;
        TransferVerbForm(*context, 1, 4, 4);
        EXPECT_EQ(Form(3), c.past) << c.form;
        // The code changes with the form: 'p' at position 3, where past verbs have it, and 'z' at
        // position 10.
        EXPECT_EQ(At(3, 10), 'z');
        EXPECT_EQ(At(3, 3), 'p');
    }
}

TEST_F(VerbForm, WouldClauseAddsByOnlyWhenTheGroupHasNoneYet) {
    struct Case {
        std::string auxiliary;
        std::string verb;
    };
    // «бы» is joined to the verb as a second part after '&'. In the second row the auxiliary of
    // the same group has it already, so the verb gets the past form alone.
    for (const Case &c : {Case{"@#", RU("приш&бы#")}, Case{RU("x&бы#"), RU("приш#")}}) {
        Items({{Code("m"), RU("он#"), {{190, 1}}},
               {Code("v"), c.auxiliary},
               {Code("v"), RU("приш#"), {{500, 3}}},
               {Code("."), ".#"}});
        Groups({1, 3, 4});
        Level({.kind = CY("щ"), .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 3}, {2});
        State().verbGroupCount = 0;
        TransferVerbForm(*context, 1, 3, 4);
        EXPECT_EQ(TextOf(3), c.verb);
        EXPECT_EQ(Form(3), 101);
        EXPECT_EQ(State().levels[1].kind, CY("б")) << "the level's kind stays changed";
    }
    // Reads what the last row of the loop left, so the order of the rows matters: without a new
    // «бы» no pair is added.
    EXPECT_EQ(PairsOf(3), Pairs({{500, 101}}));
}

TEST_F(VerbForm, PurposeClauseAfterAWantingVerbOpensWithChtoby) {
    struct Case {
        std::string before;
        bool purpose;
    };
    // The place of the mark 'g' depends on the class of the word: position 16 for 'v', 5 for 'a',
    // 9 for 'g'. A noun with 'g' at 9 does not count, so class and position have to be tested
    // together.
    for (const Case &c : {Case{Code("v", {{16, 'g'}}), true}, Case{Code("a", {{5, 'g'}}), true},
                          Case{Code("g", {{9, 'g'}}), true}, Case{Code("v"), false},
                          Case{Code("n", {{9, 'g'}}), false}}) {
        Items({{Code("m"), RU("он#"), {{190, 1}}},
               {c.before, RU("хоч#"), {{500, 3}}},
               {Code(RU("п")), RU("так что#")},
               {Code("m", {{3, 'e'}}), RU("она#"), {{251, 1}}},
               {Code("v"), RU("приш#"), {{500, 3}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4, 5, 6});
        Level({.kind = CY("п"), .subjectGroup = 4, .verbGroupNo = 1, .endGroup = 6}, {5});
        // The span starts at the conjunction, group 3, so the word that decides between the two
        // openings stands one group before it.
        TransferVerbForm(*context, 3, 6, 6);
        if (c.purpose) {
            EXPECT_EQ(TextOf(3), RU(", чтобы#")) << c.before;
            // The past form agrees with the feminine subject.
            EXPECT_EQ(Form(5), 102) << c.before;
        } else {
            EXPECT_EQ(TextOf(3), RU(", так что#")) << c.before;
            EXPECT_EQ(Form(5), 3) << c.before;
        }
    }
}

// The 'r' at position 13 marks a copula. A dash with nothing but the full stop behind it would
// join nothing, so its text is emptied to "@#".
TEST_F(VerbForm, CopulaDashBecomesEmptyBeforeTheClauseEnd) {
    Items({{Code("n"), RU("дом#"), {{5, 1}}},
           {Code("v", {{13, 'r'}}), "-#", {{729, 3}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3});
    Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 3}, {2});
    TransferVerbForm(*context, 1, 3, 3);
    EXPECT_EQ(TextOf(2), "@#");
}

TEST_F(VerbForm, CopulaAfterACommaBecomesYavAndAQuestionTakesLi) {
    struct Case {
        std::string verb;
        std::string last;
        std::string text;
        std::vector<Pair> pairs;
        char p13;
        char p15;
    };
    // The new stem «яв» brings its own pair, paradigm 610 with the reflexive form 1003. In a
    // question «ли» becomes a second part with a pair of its own, 32000 and 0, so that parts and
    // pairs match.
    const Case cases[] = {
        {"-#", ".", RU("яв#"), Pairs({{610, 1003}}), 'b', 's'},
        {"-#", "?", RU("яв&ли#"), Pairs({{610, 1003}, {32000, 0}}), '0', 'b'},
        // A copula with a text of its own keeps one alternative.
        {RU("был#"), "?", RU("был&ли#"), Pairs({{729, 3}, {32000, 0}}), '0', 'b'},
    };
    for (const Case &c : cases) {
        Items({{Code("n"), RU("дом#"), {{5, 1}}},
               {Code(","), ",#"},
               {Code("v", {{13, 'r'}}), c.verb, {{729, 3}}},
               {Code("a"), RU("больш#"), {{310, 1}}},
               {Code(c.last), c.last + "#"}});
        Groups({1, 2, 3, 4, 5});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 5}, {3});
        TransferVerbForm(*context, 1, 5, 5);
        EXPECT_EQ(TextOf(3), c.text) << c.verb << c.last;
        EXPECT_EQ(PairsOf(3), c.pairs) << c.verb << c.last;
        EXPECT_EQ(At(3, 13), c.p13);
        EXPECT_EQ(At(3, 15), c.p15);
    }
}

TEST_F(VerbForm, CopulaWithAPossessiveObjectBecomesIme) {
    Items({{Code("m"), RU("он#"), {{190, 1}}},
           {Code("v", {{13, 'r'}}), "-#", {{729, 3}}},
           {Code("p", {{4, 'h'}}), RU("у#")},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4});
    Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 4}, {2});
    // The preposition was rendered by an earlier span.
    Item(3).code[25] = 'L';
    TransferVerbForm(*context, 1, 4, 4);
    // The dash gets the stem «име» and paradigm 634 with it. The 'h' at position 4 of the
    // preposition, which called for this, is used up and cleared to '0'.
    EXPECT_EQ(TextOf(2), RU("име#"));
    EXPECT_EQ(Paradigm(2), 634);
    EXPECT_EQ(At(3, 4), '0');
    EXPECT_EQ(At(3, 3), '3');
    EXPECT_EQ(At(2, 15), '0');
}

TEST_F(VerbForm, SubjectlessClauseAgreesAsMasculineSingular) {
    Items({{Code("v"), RU("шел#"), {{500, 101}}}, {Code("."), ".#"}});
    Groups({1, 2});
    // Feminine plural left over from another clause. Without a subject both must be overwritten,
    // or the verb would agree with a subject that is not its own. Masculine singular adds nothing
    // to 101.
    State().subjectGender = 'g';
    State().subjectNumber = 'm';
    Level({.kind = ' ', .subjectGroup = 0, .verbGroupNo = 1, .endGroup = 2}, {1});
    TransferVerbForm(*context, 1, 2, 2);
    EXPECT_EQ(State().subjectGender, 'm');
    EXPECT_EQ(State().subjectNumber, 'e');
    EXPECT_EQ(State().subjectPerson, '3');
    EXPECT_EQ(State().subjectItem, 0);
    EXPECT_EQ(Form(1), 101);
}

TEST_F(VerbForm, ImpersonalItLosesItsTextBeforeAnAdjectiveAndInfinitive) {
    Items({{Code("m3", {{3, 'e'}}), RU("оно#"), {{179, 1}}},
           {Code("v", {{13, 'r'}}), "-#", {{729, 3}}},
           {Code("a"), RU("легк#"), {{310, 1}}},
           {Code("i"), RU("сдела#"), {{500, 2}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4, 5});
    Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 5}, {2});
    TransferVerbForm(*context, 1, 5, 5);
    // Russian needs no word for this "it", nor a dash after it, so both texts go empty. The
    // pronoun's pair turns to 32000 and 0 with its text, leaving no ending for the empty stem.
    EXPECT_EQ(TextOf(1), "@#");
    EXPECT_EQ(PairsOf(1), Pairs({{32000, 0}}));
    EXPECT_EQ(TextOf(2), "@#");
    EXPECT_EQ(At(2, 11), 'v');
    EXPECT_EQ(At(2, 12), '0');
    EXPECT_EQ(At(3, 5), 'i');
}

TEST_F(VerbForm, ImpersonalItWithARequiringVerbBecomesTreb) {
    struct Case {
        char subject2;
        std::string subjectText;
    };
    // A verb with 'p' at position 17 turns into «треб» in the reflexive form 1003, and the subject
    // loses «оно». If its position 2 holds «п», the conjunction «, что» takes the place of the
    // pronoun.
    for (const Case &c : {Case{'0', "@#"}, Case{CY("п"), RU(", что#")}}) {
        Items({{Code("m3", {{3, 'e'}, {2, c.subject2}}), RU("оно#"), {{179, 1}}},
               {Code("v", {{17, 'p'}}), RU("нужда#"), {{500, 3}}},
               {Code("n"), RU("помощь#"), {{6, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 4}, {2});
        TransferVerbForm(*context, 1, 4, 4);
        EXPECT_EQ(TextOf(2), RU("треб#"));
        EXPECT_EQ(PairsOf(2), Pairs({{627, 1003}}));
        EXPECT_EQ(TextOf(1), c.subjectText);
    }
}

TEST_F(VerbForm, PendingNegationOfAThatClauseGoesBeforeTheVerb) {
    Items({{Code("t"), RU("что#")},
           {Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}},
           {Code("v"), RU("знает#"), {{500, 3}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4});
    Level({.kind = 't', .subjectGroup = 2, .verbGroupNo = 1, .endGroup = 4}, {3});
    // A negated oblique subject leaves this flag behind, and Level does not reset it. The transfer
    // must clear it once «не» stands before the verb, or the negation could be used again.
    State().negationPending = 1;
    TransferVerbForm(*context, 1, 4, 4);
    EXPECT_EQ(TextOf(3), RU("не знает#"));
    EXPECT_EQ(State().negationPending, 0);
}

TEST_F(VerbForm, CommaBeforeTheClauseOnlyWhereNothingElseSeparatesIt) {
    struct Case {
        std::string opener;
        std::string before;
        int start;
        bool comma;
    };
    // The first two rows differ in the group number alone: the opener is item 3 in both, but it
    // gets a comma as group 3 and none as group 2. The other rows each have one obstacle: the
    // opener's class, a comma or conjunction before it, or 'x' at position 7.
    const Case cases[] = {
        {Code("n"), Code("v"), 3, true},
        {Code("n"), Code("v"), 2, false},
        {Code(":"), Code("v"), 3, false},
        {Code("p"), Code("v"), 3, false},
        {Code("n"), Code(","), 3, false},
        {Code("n"), Code("c"), 3, false},
        {Code("n"), Code("v", {{7, 'x'}}), 3, false},
    };
    for (const Case &c : cases) {
        Items({{Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}},
               {c.before, RU("сказа#"), {{500, 101}}},
               {c.opener, RU("дом#"), {{5, 1}}},
               {Code("v"), RU("стоит#"), {{500, 3}}},
               {Code("."), ".#"}});
        if (c.start == 3) {
            Groups({1, 2, 3, 4, 5});
            Level({.kind = ' ', .subjectGroup = 3, .verbGroupNo = 1, .endGroup = 5}, {4});
        } else {
            // Items 1 and 2 share the first group here, so group 2 is item 3 and the span still
            // ends at item 5.
            Groups({2, 3, 4, 5});
            Level({.kind = ' ', .subjectGroup = 2, .verbGroupNo = 1, .endGroup = 4}, {3});
        }
        TransferVerbForm(*context, c.start, c.start + 2, 5);
        const bool comma = TextOf(3).rfind(", ", 0) == 0;
        EXPECT_EQ(comma, c.comma) << c.opener << " " << c.before << " " << c.start;
    }
}

TEST_F(VerbForm, SpanAtTheFirstGroupLeavesTheSentinelAndThePreviousClauseAlone) {
    // The previous clause ended at item 2; the span's groups read one group
    // before and several after the clause's last group.
    Items({{Code("n"), RU("конец#"), {{5, 1}}},
           {Code("."), ".#"},
           {Code("a"), RU("нов#"), {{310, 1}}},
           {Code("m", {{1, '1'}}), RU("он#"), {{190, 1}}},
           {Code("v", {{13, 'r'}, {8, '2'}, {17, 'c'}}), "-#", {{729, 3}}},
           {Code("i"), RU("жить#"), {{500, 2}}}});
    Groups({3, 4, 5, 6}, 2);
    // The level names end group 9 and a second verb group 40, while the stack holds four groups.
    Level({.kind = 'j', .subjectGroup = 2, .verbGroupNo = 1, .endGroup = 9}, {3, 40});
    const SentenceItem sentinel = Item(0);
    const SentenceItem previous = Item(2);
    const SentenceItem past = Item(7);
    TransferVerbForm(*context, 1, 9, 6);
    EXPECT_EQ(std::memcmp(&Item(0), &sentinel, sizeof sentinel), 0);
    EXPECT_EQ(std::memcmp(&Item(2), &previous, sizeof previous), 0);
    EXPECT_EQ(std::memcmp(&Item(7), &past, sizeof past), 0);
    // The 'L' shows that the walk did reach the clause's first item. Without it the comparisons
    // above would also hold for a transfer that did nothing.
    EXPECT_EQ(At(3, 25), 'L');
}

TEST_F(VerbForm, ParticipleOpenerWithoutSubjectTakesTheCopula) {
    struct Case {
        char verb2;
        std::int16_t openerForm;
        std::string verb;
        std::int16_t after;
        std::string verbAfter;
    };
    // The opener takes its number from position 2 of the verb's code: form 1 becomes 111 for 'e'
    // and 114 for 'm', and 1001 becomes 1006. A dash is emptied, but a verb with a text, «б»,
    // keeps it.
    const Case cases[] = {
        {'e', 1, "-#", 111, "@#"},
        {'m', 1, "-#", 114, "@#"},
        {'m', 1001, "-#", 1006, "@#"},
        {'e', 1, RU("б#"), 111, RU("б#")},
    };
    for (const Case &c : cases) {
        Items({{Code("e"), RU("будучи#"), {{450, c.openerForm}}},
               {Code("v0", {{2, c.verb2}, {13, 'r'}}), c.verb, {{729, 3}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Level({.kind = ' ', .subjectGroup = 0, .verbGroupNo = 1, .endGroup = 3}, {2});
        TransferVerbForm(*context, 1, 3, 3);
        EXPECT_EQ(Form(1), c.after) << c.verb2 << c.openerForm;
        EXPECT_EQ(At(1, 0), 'd');
        EXPECT_EQ(At(2, 13), '0');
        // The level holds its own copy of the verb's code, made by Level. The copula mark has to
        // go in both places, or a step reading the copy would still see a copula.
        EXPECT_EQ(State().levels[1].verbCode[13], '0');
        EXPECT_EQ(TextOf(2), c.verbAfter);
    }
}

// Two signs meet here: 'f' at position 8 of the word behind the copula, and a colon right after
// it. The word is replaced by «следующие» and the dash goes.
TEST_F(VerbForm, CopulaBeforeFollowingAndAColonBecomesSleduyushchie) {
    Items({{Code("n"), RU("правила#"), {{5, 7}}},
           {Code("v0m", {{13, 'r'}}), "-#", {{729, 6}}},
           {Code("d", {{8, 'f'}}), RU("такие#")},
           {Code(":"), ":#"},
           {Code("n"), RU("одно#"), {{5, 1}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4, 5, 6});
    Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 6}, {2});
    TransferVerbForm(*context, 1, 6, 6);
    EXPECT_EQ(TextOf(2), "@#");
    EXPECT_EQ(TextOf(3), RU("следующие#"));
}

TEST_F(VerbForm, CopulaBeforeAThatClauseOfAnAbstractSubjectBecomesSostoVTom) {
    struct Case {
        char subject5;
        std::string verb;
        std::string verbAfter;
        std::string conjunctionAfter;
    };
    // With «д» or «ф» at position 5 of the subject the verb becomes «состо» with «в том» as its
    // second part, and a «не» stays in front. With '0' there the dash stays and the conjunction
    // grows to «то, что».
    const Case cases[] = {
        {CY("д"), "-#", RU("состо&в том#"), RU("что#")},
        {CY("ф"), RU("не#"), RU("не состо&в том#"), RU("что#")},
        {'0', "-#", "-#", RU("то, что#")},
    };
    for (const Case &c : cases) {
        Items({{Code("n", {{5, c.subject5}}), RU("задача#"), {{6, 1}}},
               {Code("v0e", {{13, 'r'}}), c.verb, {{729, 3}}},
               {Code(RU("п")), RU("что#")},
               {Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}},
               {Code("v0e"), RU("придет#"), {{500, 3}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4, 5, 6});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 2}, {2});
        // The span ends at the verb, group 2, yet the last row expects a change in group 3: the
        // transfer can write one group past its span.
        TransferVerbForm(*context, 1, 2, 6);
        EXPECT_EQ(TextOf(2), c.verbAfter) << c.subject5;
        if (c.verbAfter != "-#") {
            EXPECT_EQ(Paradigm(2), 659);
            EXPECT_EQ(Paradigm(2, 1), 32000);
        }
        EXPECT_EQ(TextOf(3), c.conjunctionAfter) << c.subject5;
    }
}

TEST_F(VerbForm, BrokenClauseStatesStayWithinTheChunk) {
    // Level fields and group tables as a damaged clause record could leave
    // them: verb groups past the stack, a subject group past it, a second
    // subject before the first, an end group of 0, a span past the stack.
    struct Case {
        const char *what;
        LevelSetup level;
        std::vector<int> verbGroups;
        int merged;
        int start;
        int end;
    };
    // The setups follow the field order: kind, subject group, verb group number, end group, second
    // subject group. So {'j', 1, 1, 0, 9} means end group 0 and second subject group 9, on a stack
    // of four.
    const Case cases[] = {
        {"verb group past the stack", {' ', 1, 1, 4}, {9}, 0, 1, 4},
        {"subject past the stack", {' ', 7, 1, 4}, {2}, 0, 1, 4},
        {"merged past the table", {' ', 1, 1, 4}, {2}, 3, 1, 4},
        {"no verb entry", {' ', 1, 2, 4}, {2}, 0, 1, 4},
        {"span past the stack", {'j', 1, 1, 0, 9}, {2}, 0, 1, 12},
        {"span of one group", {CY("б"), 3, 1, 0}, {3}, 0, 3, 3},
        {"reversed span", {' ', 1, 1, 4}, {2}, 0, 4, 1},
        {"next verb group missing", {' ', 1, 1, 2}, {2}, 0, 1, 4},
    };
    for (const Case &c : cases) {
        Items({{Code("m1", {{3, 'e'}, {11, CY("я")}}), RU("один#"), {{194, 1}}},
               {Code("v0e", {{5, 'p'}, {8, '2'}, {13, 'r'}, {17, 'c'}}), "-#", {{729, 3}}},
               {Code("p", {{4, 'c'}, {6, '0'}}), RU("на#")},
               {Code("i", {{1, 'j'}}), RU("жить#"), {{500, 2}}}});
        Groups({1, 2, 3, 4});
        // The verb groups are filled in below instead of being passed here, because Level would
        // look the verb's item up through a group such as 9 that the stack does not hold. The
        // level's own verbGroup stays 0.
        Level(c.level, {});
        for (std::size_t k = 0; k < c.verbGroups.size(); ++k)
            State().verbGroup[k + 1] = static_cast<std::int16_t>(c.verbGroups[k]);
        State().verbGroupCount = static_cast<std::int16_t>(c.verbGroups.size());
        State().mergedVerbGroups = static_cast<std::int16_t>(c.merged);
        const SentenceItem sentinel = Item(0);
        const SentenceItem past = Item(5);
        const SentenceItem stale = Item(6);
        // No text or form is asserted for these states; the check is that items 0, 5 and 6,
        // outside the clause's four, keep their bytes.
        TransferVerbForm(*context, c.start, c.end, 4);
        EXPECT_EQ(std::memcmp(&Item(0), &sentinel, sizeof sentinel), 0) << c.what;
        EXPECT_EQ(std::memcmp(&Item(5), &past, sizeof past), 0) << c.what;
        EXPECT_EQ(std::memcmp(&Item(6), &stale, sizeof stale), 0) << c.what;
    }
}

} // namespace
} // namespace erxlat::testing
