// The copula before an infinitive ("долж", "состо&в том, чтобы"), the copula
// dropped for a following infinitive, and the modals of the impersonal
// subject "one".
#include "transfer/verb_form_transfer.h"

#include "verb_clause_builder.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

// Items and groups are counted from 1, and here each group holds the item of the same number.
// At(item, position) reads a code character, counted from 0.
class ModalRewrites : public VerbClause {};

// Position 3 'p' marks the past. Only the past text "б#", with or without "не", keeps the copula
// behind '&' with its own pair {729, 101}; "был#" gives plain "долж#" and one pair. Form 28
// becomes 31 when the verb code has 'm' at position 2 or the subject's gender is '0'.
TEST_F(ModalRewrites, BeToBecomesDolzhWithTheGenderOfTheSubject) {
    struct Case {
        const char *what;
        std::string verbCode;
        std::string text;
        char gender;
        std::string after;
        std::vector<Pair> pairs;
    };
    const Case cases[] = {
        {"negated present", Code("v0e"), RU("не б#"), 'm', RU("не долж#"), Pairs({{313, 28}})},
        {"past", Code("v0ep"), RU("б#"), 'm', RU("долж&б#"), Pairs({{313, 28}, {729, 101}})},
        {"negated past", Code("v0ep"), RU("не б#"), 'm', RU("не долж&б#"),
         Pairs({{313, 28}, {729, 101}})},
        {"other past text", Code("v0ep"), RU("был#"), 'm', RU("долж#"), Pairs({{313, 28}})},
        {"plural verb", Code("v0m"), RU("б#"), 'm', RU("долж#"), Pairs({{313, 31}})},
        {"plural subject", Code("v0e"), RU("б#"), '0', RU("долж#"), Pairs({{313, 31}})},
    };
    for (const Case &c : cases) {
        std::string code = c.verbCode;
        // Both characters are set so that their change can be seen: the 'x' from position 12 is
        // expected at position 5, and positions 8 and 12 must end as '0'.
        code[8] = '1';
        code[12] = 'x';
        Items({{Code("m", {{3, 'e'}}), RU("он#"), {{190, 1}}},
               {code, c.text, {{729, 101}}},
               {Code("i"), RU("прийти#"), {{500, 2}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 4}, {2});
        // Item 1 has the same code in every case, so the plural subject is told to the transfer
        // through this field alone.
        State().subjectGender = c.gender;
        TransferModalBe(*context, Item(2).code, 2, 3);
        EXPECT_EQ(TextOf(2), c.after) << c.what;
        EXPECT_EQ(PairsOf(2), c.pairs) << c.what;
        EXPECT_EQ(At(2, 5), 'x') << c.what;
        EXPECT_EQ(At(2, 11), 'v') << c.what;
        EXPECT_EQ(At(2, 12), '0') << c.what;
        EXPECT_EQ(At(2, 8), '0') << c.what;
    }
}

// Either side can ask for "состо&в том, чтобы": the subject by 'д' or 'x' at position 5, or the
// infinitive by 'j' at position 1. With neither, the result is "долж#". A "не" in the copula's
// text stays in front, while "-" is dropped.
TEST_F(ModalRewrites, BeToWithAnAbstractSubjectBecomesSostoVTom) {
    struct Case {
        char subject5;
        std::string next;
        std::string text;
        std::string after;
    };
    const Case cases[] = {
        {CY("д"), Code("i"), RU("не#"), RU("не состо&в том, чтобы#")},
        {'x', Code("i"), "-#", RU("состо&в том, чтобы#")},
        {'0', Code("ij"), "-#", RU("состо&в том, чтобы#")},
        {'0', Code("i"), "-#", RU("долж#")},
    };
    for (const Case &c : cases) {
        Items({{Code("n", {{5, c.subject5}}), RU("задача#"), {{6, 1}}},
               {Code("v0e", {{8, '1'}}), c.text, {{729, 3}}},
               {c.next, RU("найти#"), {{500, 2}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 4}, {2});
        TransferModalBe(*context, Item(2).code, 2, 3);
        EXPECT_EQ(TextOf(2), c.after) << c.subject5 << c.text;
        // The rewritten text has two parts around '&', so it needs two pairs: 659 inflects "состо"
        // and 32000 belongs to the fixed words after it.
        if (c.after != RU("долж#")) {
            EXPECT_EQ(Paradigm(2), 659);
            EXPECT_EQ(Paradigm(2, 1), 32000);
            EXPECT_EQ(At(2, 11), 'd') << "position 5 stays '0'";
        }
    }
}

// The copula is emptied, not removed, so item numbers stay valid. Its role moves past the adverb
// to item 4: the level's verb group changes from 2 to 4, the code from 'i' to 'v', the form from 2
// to 105, and the 'r' set at the copula's position 13 shows up at position 3.
TEST_F(ModalRewrites, CopulaBeforeAnInfinitiveGivesWayToIt) {
    Items({{Code("m", {{3, 'e'}}), RU("цель#"), {{190, 1}}},
           {Code("v0e", {{13, 'r'}, {8, '2'}}), "-#", {{729, 3}}},
           {Code("d"), RU("просто#")},
           {Code("i"), RU("жить#"), {{500, 2}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4, 5});
    Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 5}, {2});
    TransferVerbForm(*context, 1, 5, 5);
    EXPECT_EQ(TextOf(2), "#");
    EXPECT_EQ(PairsOf(2), Pairs({{32000, 0}}));
    EXPECT_EQ(State().verbGroup[1], 4);
    EXPECT_EQ(At(4, 0), 'v');
    EXPECT_EQ(At(4, 2), 'e');
    EXPECT_EQ(At(4, 3), 'r');
    EXPECT_EQ(Form(4), 105);
}

// Position 3 of the modal's code picks the word: '1' gives "можно", '2' gives "нужно", and '3'
// leaves the text as it was. A 'p' at position 6 adds the past, as in "нужно было". The subject is
// replaced by "@#" in each case, even where the modal's text stays.
TEST_F(ModalRewrites, ImpersonalOneGivesMozhnoNuzhnoOrNelzya) {
    struct Case {
        const char *what;
        std::string modalCode;
        std::string text;
        char code26;
        std::string after;
    };
    const Case cases[] = {
        {"can", Code("v001"), RU("мож#"), '0', RU("можно#")},
        {"must", Code("v002"), RU("долж#"), '0', RU("нужно#")},
        {"other modal", Code("v003"), RU("мож#"), '0', RU("мож#")},
        {"cannot", Code("v001"), RU("мож#"), CY("я"), RU("нельзя#")},
        {"never can", Code("v001"), RU("никогда мож#"), CY("я"), RU("никогда нельзя#")},
        {"could", Code("v401", {{6, 'p'}}), RU("мог#"), '0', RU("можно было бы#")},
        {"had to", Code("v002", {{6, 'p'}}), RU("долж#"), '0', RU("нужно было#")},
    };
    for (const Case &c : cases) {
        Items({{Code("m1", {{3, 'e'}}), RU("один#"), {{190, 1}}},
               {c.modalCode, c.text, {{500, 3}}},
               {Code("i"), RU("жить#"), {{500, 2}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 4}, {2});
        // The negation is read from the verb code passed in, not from the modal's own item: 'я' at
        // position 26 turns "мож" into "нельзя" and keeps a leading "никогда".
        std::string verbCode = Code("v");
        verbCode[26] = c.code26;
        ApplyImpersonalModal(*context, 2, verbCode.data());
        EXPECT_EQ(TextOf(2), c.after) << c.what;
        EXPECT_EQ(TextOf(1), "@#") << c.what;
        EXPECT_EQ(PairsOf(1), Pairs({{32000, 0}})) << c.what;
    }
}

// Runs the same rewrite through TransferVerbForm, which must find the modal and its subject from
// the level by itself.
TEST_F(ModalRewrites, ImpersonalOneInAClauseEmptiesTheSubject) {
    Items({{Code("m1", {{3, 'e'}}), RU("один#"), {{190, 1}}},
           {Code("v002"), RU("долж#"), {{500, 3}}},
           {Code("i"), RU("работать#"), {{500, 2}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3, 4});
    Level({.kind = ' ', .subjectGroup = 1, .verbGroupNo = 1, .endGroup = 4}, {2});
    TransferVerbForm(*context, 1, 4, 4);
    EXPECT_EQ(TextOf(2), RU("нужно#"));
    EXPECT_EQ(TextOf(1), "@#");
}

} // namespace
} // namespace erxlat::testing
