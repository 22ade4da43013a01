// Pronoun groups: case forms of the head, "н" after prepositions and the
// "о" forms of prepositions before it.
#include "transfer/pronoun_group.h"

#include "clause_builder.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

class PronounGroup : public ClauseChunk {
protected:
    // Cases count from 0, the nominative, to 5, the prepositional, while forms count from 1, so a
    // nominative entry ends at form 1 + caseNo. The result is the number of the last group dealt
    // with: the group passed in, or a later one when the transfer takes more along.
    std::int16_t Transfer(int group, int caseNo, char *prepText = nullptr, int noCaseChange = 0) {
        // Used when a test passes no preposition text; an empty buffer of full length, since the
        // callee may write to it.
        char none[kPrepTextLength + 1] = {};
        return TransferPronounGroup(*context, group, caseNo, 9, 0, noVerb.data(),
                                    prepText != nullptr ? prepText : none, noCaseChange);
    }
    std::string noVerb = Code("0");
};

// The pronoun's text is just "#", its stem being empty, so the added letter is the whole stem. The
// form must follow the case in every row, also where no н is due: after о, case 5 gives form 6 and
// the text stays "#". A preposition rendered as "@" counts as absent.
TEST_F(PronounGroup, NAfterAPrepositionOnlyInTheObliqueCasesBesidesThePrepositional) {
    struct Case {
        const char *name;
        std::string preposition; // empty: no preposition before the pronoun
        int caseNo;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"genitive after у", RU("у#"), 1, RU("н#")},
        {"instrumental after с", RU("с#"), 4, RU("н#")},
        {"nominative", RU("у#"), 0, "#"},
        {"prepositional", RU("о#"), 5, "#"},
        {"dropped preposition", "@#", 1, "#"},
        {"no preposition", "", 1, "#"},
    };
    for (const Case &c : cases) {
        // Both layouts keep the pronoun at item 2, so the checks below fit every case.
        if (c.preposition.empty())
            Items({{Code("v"), "see#"}, {Code("m"), "#", {{194, 1}}}, {Code("."), ".#"}});
        else
            Items({{Code("p"), c.preposition}, {Code("m"), "#", {{194, 1}}}, {Code("."), ".#"}});
        Groups({1, 2, 3});
        Transfer(2, c.caseNo);
        EXPECT_EQ(TextOf(2), c.want) << c.name;
        EXPECT_EQ(Item(2).forms[0], 1 + c.caseNo) << c.name;
    }
}

// "We believed in him.", "I look at him.": a verb whose phrase ends in a fixed preposition
// («вер&в#», «смотр&на#») gives the pronoun after it its «н» as a preposition item does; a
// verb without one, a phrase ending in another word, and a noun before the pronoun do not.
TEST_F(PronounGroup, NAfterAPhraseThatEndsInAPreposition) {
    struct Case {
        const char *name;
        std::string before;
        std::string beforeCode;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"believe in", RU("вер&в#"), Code("v"), RU("н#")},
        {"look at", RU("смотр&на#"), Code("v"), RU("н#")},
        {"a phrase of two words", RU("рядом&с#"), Code("v"), RU("н#")},
        {"a phrase ending in another word", RU("вер&всё#"), Code("v"), "#"},
        {"a verb alone", RU("вер#"), Code("v"), "#"},
        {"a noun", RU("сад&в#"), Code("n"), "#"},
    };
    for (const Case &c : cases) {
        // The verb's words are parted by & and take one pair each: the first is inflected, the
        // second, the preposition, is fixed text.
        Items({{c.beforeCode, c.before, {{403, 10}, {kFixedTextParadigm, 0}}},
               {Code("m"), "#", {{194, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Transfer(2, 3);
        EXPECT_EQ(TextOf(2), c.want) << c.name;
    }
}

// Each preposition changes only in its own case: с becomes со in case 4 but stays in case 1. The
// match is on the whole last word, so напротив, which merely ends in the letter в, is left alone.
TEST_F(PronounGroup, PrepositionsTakeTheirOFormBeforeParadigm257) {
    struct Case {
        std::string preposition;
        int caseNo;
        std::string want;
    };
    const std::vector<Case> cases = {
        {RU("к#"), 2, RU("ко#")},
        {RU("о#"), 5, RU("обо#")},
        {RU("с#"), 4, RU("со#")},
        {RU("перед#"), 4, RU("передо#")},
        {RU("с#"), 1, RU("с#")},
        {RU("в#"), 3, RU("в#")},
        {RU("для#"), 2, RU("для#")},
        // The last word of a phrase's fixed text, and only a whole word.
        {RU("рядом с#"), 4, RU("рядом со#")},
        {RU("вместе с#"), 4, RU("вместе со#")},
        {RU("думать о#"), 5, RU("думать обо#")},
        {RU("рядом с#"), 1, RU("рядом с#")},
        {RU("напротив#"), 2, RU("напротив#")},
    };
    for (const Case &c : cases) {
        Items({{Code("p"), c.preposition},
               {Code("m", {{6, 'p'}}), RU("мне#"), {{257, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        Transfer(2, c.caseNo);
        EXPECT_EQ(TextOf(1), c.want) << c.caseNo;
    }
}

// With a verb before the pronoun, the preposition is in the caller's buffer, without a closing #.
// It grows there from к to ко, and the verb's text must not be touched.
TEST_F(PronounGroup, OFormGoesIntoTheGroupsOwnPrepositionText) {
    Items({{Code("v"), "go#"}, {Code("m", {{6, 'p'}}), RU("мне#"), {{257, 1}}}, {Code("."), ".#"}});
    Groups({1, 2, 3});
    char prep[kPrepTextLength + 1] = {};
    std::strcpy(prep, RU("к").c_str());
    Transfer(2, 2, prep);
    EXPECT_EQ(std::string(prep), RU("ко"));
    EXPECT_EQ(TextOf(1), "go#");
}

// The letter 'e' at code position 3 decides the form. In case 2, an adverb with it gives 3, a head
// with it gives 16 and neither gives 22; case 3 without it gives 24, not 23, so forms do not
// simply follow the case.
TEST_F(PronounGroup, AdverbAfterTheHeadGivesTheNextWordAnAdjectiveForm) {
    struct Case {
        char adverb3;
        char head3;
        int caseNo;
        std::int16_t want;
    };
    for (const Case &c : {Case{'e', '0', 2, 3}, Case{'0', 'e', 2, 16}, Case{'0', '0', 2, 22},
                          Case{'0', '0', 3, 24}}) {
        Items({{Code("m", {{3, c.head3}, {6, 'p'}}), "x#", {{257, 1}}},
               {Code("da", {{3, c.adverb3}}), "y#", {{220, 1}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        // The result 2 says that the adverb's group was handled together with the pronoun's.
        EXPECT_EQ(Transfer(1, c.caseNo), 2);
        EXPECT_EQ(Item(2).forms[0], c.want) << c.caseNo << c.adverb3 << c.head3;
    }
}

TEST_F(PronounGroup, NominativeOfAnObjectPronounBecomesAccusativeUnlessKept) {
    // The items are set anew in each round because the first one changes the form from 1 to 4, the
    // accusative.
    for (int keep : {0, 1}) {
        Items({{Code("m", {{5, 'o'}}), "x#", {{200, 1}}}, {Code("."), ".#"}});
        Groups({1, 2});
        Transfer(1, 0, nullptr, keep);
        EXPECT_EQ(Item(1).forms[0], keep == 0 ? 4 : 1) << keep;
    }
}

// The named form only tells singular from plural; the case is then counted from that half's
// nominative. Form 2 with case 3 gives 1 + 3 = 4, not 5, and form 8 with case 3 gives 7 + 3 = 10.
// Case 0 is the exception and keeps form 2.
TEST_F(PronounGroup, APronounNamedInAnObliqueFormCountsItsCaseFromTheNominative) {
    struct Case {
        const char *name;
        std::int16_t form; // the form its entry names
        int caseNo;
        std::int16_t want;
    };
    const std::vector<Case> cases = {
        {"her as a direct object: её", 2, 3, 4},
        {"her as a dative object: ей", 2, 2, 3},
        {"them named in the plural genitive keeps the plural", 8, 3, 10},
        {"the nominative case leaves the named form", 2, 0, 2},
        {"a nominative entry as before", 1, 4, 5},
    };
    for (const Case &c : cases) {
        Items({{Code("v"), "see#"}, {Code("m"), "#", {{251, c.form}}}, {Code("."), ".#"}});
        Groups({1, 2, 3});
        Transfer(2, c.caseNo);
        EXPECT_EQ(Item(2).forms[0], c.want) << c.name;
    }
}

// With two groups on the stack, numbers 0 and 4 name none. Each comes back as it was passed, and
// the pronoun keeps form 1.
TEST_F(PronounGroup, GroupOutsideTheStackIsLeftAlone) {
    Items({{Code("m"), "x#", {{200, 1}}}, {Code("."), ".#"}});
    Groups({1, 2});
    EXPECT_EQ(Transfer(0, 2), 0);
    EXPECT_EQ(Transfer(4, 2), 4);
    EXPECT_EQ(Item(1).forms[0], 1);
}

} // namespace
} // namespace erxlat::testing
