// The quantity words among the function words: the words of small quantity (sub-class 'q')
// and the words of "most" and the superlative (sub-class 'r'), through the function-word
// handler as the walk calls it.
#include "function_word_fixture.h"

#include "frame/data_files.h"
#include "wordclass/quantity_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace quantity_words_test {

using QuantityWordTest = FunctionWordTest;

// What follows decides here: each row puts a different kind of comparative after the word, namely
// an "0r" item with 'm' at 3, an adjective with 'c' at 8, an adverb with 'c' at 6 or a homonym
// with 'c' at 20. The word then takes class 'd', and its kind at 4 picks the text: 'l' gives «un
// peu», 's' gives «quelque peu», and '\xA8' leaves «beaucoup» alone. The check after the table
// reads the items of the last row, so the homonym row has to stay last.
TEST_F(QuantityWordTest, BeforeAComparativeTheWordIsAnAdverbOfDegree) {
    Run({
        {"\"a little\" before \"more\": the next word is the quantifier",
         {{"0q", "peu#", {{4, 'l'}}}, {"0r", "plus#", {{3, 'm'}}}, {"n0", "livres#"}},
         1,
         1,
         1,
         {{1, "d00", "un peu#"}, {2, kQuantifierCode, "plus#"}}},
        {"\"a little\" before a comparative adjective",
         {{"0q", "peu#", {{4, 'l'}}}, {"a0", "plus grand#", {{8, 'c'}}}},
         1,
         1,
         1,
         {{1, "d000", "un peu#"}, {2, "a0", "plus grand#"}}},
        {"a word of kind 's' before a comparative adverb",
         {{"0q", "quelques#", {{4, 's'}}}, {"d0", "plus vite#", {{6, 'c'}}}},
         1,
         1,
         1,
         {{1, "d000", "quelque peu#"}}},
        {"another kind keeps its text",
         {{"0q", "beaucoup#", {{4, '\xA8'}}}, {"a0", "plus grand#", {{8, 'c'}}}},
         1,
         1,
         1,
         {{1, "d0", "beaucoup#"}}},
        {"a comparative homonym becomes an adverb of comparison",
         {{"0q", "peu#", {{4, 'l'}}}, {"ya", "plus tard#", {{20, 'c'}}}},
         1,
         1,
         1,
         {{1, "d0", "un peu#"}, {2, "da", nullptr}}},
    });
    // The homonym's adverb reading: class 'd' with the comparison mark.
    EXPECT_EQ(At(2).code[6], 'c');
}

// The exchange has to keep two things in step, the items and the clause sequence that refers to
// them by position. Only an adjective in front triggers it; the noun in the second half stays
// where it is.
TEST_F(QuantityWordTest, EnoughGoesInFrontOfTheAdjectiveItFollows) {
    // The adjective was committed before; after the exchange the sequence holds «assez» at
    // its place and the adjective after it.
    Put({{"v0", "est#"}, {"a0", "grand#"}, {"0q", "assez#", {{4, 'e'}}}, {".0", ".#"}});
    // Stands in for the walk, which would have committed the adjective before reaching «assez».
    // The verb is left uncommitted, so the adjective is entry 1 of the sequence, holding position
    // 2.
    CommitItem(*context, At(2).code, 2, 2);
    // The returned 3 is the adjective's new position. Both items are in the sequence by then, so
    // the adjective needs no second visit.
    EXPECT_EQ(Handle(3), 3);
    EXPECT_STREQ(At(2).text, "assez#");
    EXPECT_EQ(Code(2, 10), "d000000000");
    EXPECT_STREQ(At(3).text, "grand#");
    EXPECT_EQ(Code(3, 2), "a0");
    // One entry came from the commit above and one from the handler. Positions stay in rising
    // order: entry 1 still says 2, which now means «assez», and entry 2 says 3, the adjective.
    ASSERT_EQ(context->clause.sequenceLength, 2);
    EXPECT_EQ(context->clause.sequenceItem[1], 2);
    EXPECT_EQ(context->clause.sequenceItem[2], 3);

    // After a noun "enough" is not moved.
    Put({{"n0", "pain#"}, {"0q", "assez#", {{4, 'e'}}}, {".0", ".#"}});
    Handle(2);
    EXPECT_STREQ(At(1).text, "pain#");
    EXPECT_STREQ(At(2).text, "assez#");
}

// With no noun to quantify, the neighbours and the kind at 4 decide the class. The two «peu» rows
// before the full stop differ only in the word in front: an article with 'e' at 3 gives «un peu»,
// a verb gives «peu». In the pronoun row the alternative beginning with \xF8 is kept together with
// its mark, and the plain «quelques» is dropped.
TEST_F(QuantityWordTest, AtTheEndOfAGroupTheWordIsAnAdverbAPronounOrTheQuantifierBeforeOf) {
    Run({
        {"an adverb at the clause end, marked as a quantity word",
         {{"v0", "mange#"}, {"0q", "beaucoup#", {{4, '\xA8'}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "d0", "beaucoup#"}}},
        {"\"a little\" at the end: «un» before «peu»",
         {{"t0", "@#", {{3, 'e'}}}, {"0q", "peu#", {{4, 'l'}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "d0", "un peu#"}}},
        {"\"little\" after a verb: «peu» alone",
         {{"v0", "mange#"}, {"0q", "peu#", {{4, 'l'}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "d0", "peu#"}}},
        {"\"enough\" before an infinitive particle is an adjective",
         {{"v0", "a#"}, {"0q", "assez#", {{4, 'e'}}}, {"=0", "de#"}},
         2,
         2,
         1,
         {{2, "a0", nullptr}}},
        {"a plural word alone is the pronoun of its marked alternative",
         {{"v0", "a#"},
          {"0q", "quelques#\xF8quelques-uns#", {{3, 'm'}, {4, 's'}, {27, ' '}}},
          {".0", ".#"}},
         2,
         2,
         1,
         {{2, "m00m3m00p0", "\xF8quelques-uns#"}}},
        {"before \"of\": the quantifier, the kind 's' marked at 13",
         {{"0q", "quelques#", {{4, 's'}}}, {"p0", "de#", {{4, 'h'}}}, {"m0", "eux#"}},
         1,
         1,
         1,
         {{1, "hq0mc0&0oX", nullptr}}},
        {"before an article",
         {{"v0", "a#"}, {"0q", "beaucoup#", {{4, '\xA8'}}}, {"t0", "@#"}},
         2,
         2,
         1,
         {{2, "d0", "beaucoup#"}}},
    });
    // The quantifier before "of" keeps its kind at 13 and the quantity mark at 12.
    Put({{"0q", "quelques#", {{4, 's'}}}, {"p0", "de#", {{4, 'h'}}}, {"m0", "eux#"}});
    // The table compares codes only up to position 9, so the marks at 12 and 13 need their own
    // run. The list is rebuilt first because the table ended on a different row.
    Handle(1);
    ExpectMarks({{1, 13, 's'}, {1, 12, 'q'}});
}

// «petit» needs a noun after the word and either an article or a preposition before it, or a noun
// with 'p' at 6, which is enough even after a verb. A plain noun after a verb leaves «peu» as the
// quantifier. Before a homonym the article itself is rewritten to class 'd', since «un peu»
// already contains its «un».
TEST_F(QuantityWordTest, LittleIsTheAdjectivePetitBeforeANoun) {
    Run({
        {"after an article, before a noun",
         {{"t0", "@#", {{3, 'e'}}}, {"0q", "peu#", {{4, 'l'}}}, {"n0", "chat#"}},
         2,
         2,
         1,
         {{2, "a000b00000", "petit#"}}},
        {"after a preposition",
         {{"p0", "dans#"}, {"0q", "peu#", {{4, 'l'}}}, {"n0", "maison#"}},
         2,
         2,
         1,
         {{2, "a000b00000", "petit#"}}},
        {"before a plural noun of kind 'p'",
         {{"v0", "a#"}, {"0q", "peu#", {{4, 'l'}}}, {"n0", "enfants#", {{6, 'p'}}}},
         2,
         2,
         1,
         {{2, "a000b00000", "petit#"}}},
        {"\"a little\" before a homonym: «un peu», the article an adverb",
         {{"t0", "@#", {{3, 'e'}}}, {"0q", "peu#", {{4, 'l'}}}, {"x0", "travail#"}},
         2,
         2,
         1,
         {{1, "d0", nullptr}, {2, "d000000000", "un peu#"}}},
        {"after a verb, before a noun: the quantifier",
         {{"v0", "a#"}, {"0q", "peu#", {{4, 'l'}}}, {"n0", "pain#"}},
         2,
         2,
         1,
         {{2, kQuantifierCode, "peu#"}}},
    });
    // Still the last row of the table: «peu» as quantifier is fixed text, paradigm 32000, and does
    // not inflect.
    EXPECT_EQ(At(2).paradigms[0], 32000);
    Put({{"t0", "@#", {{3, 'e'}}}, {"0q", "peu#", {{4, 'l'}}}, {"n0", "chat#"}});
    Handle(2);
    // «petit» has to agree with its noun, so the fixed-text paradigm must be replaced along with
    // the text. Paradigm 61, form 1 is the pair the quantifier rule tests give «grand».
    EXPECT_EQ(At(2).paradigms[0], 61);
    EXPECT_EQ(At(2).formCodes[0], 1);
}

// The class after the word chooses the result: 'h' gives «environ», 'n' gives the determiner,
// which alone has 'q' at 1. Of the two marked alternatives the \xB1 one survives here, the reverse
// of the pronoun case at the end of a clause.
TEST_F(QuantityWordTest, AWordOfKindSIsADeterminerOrEnvironBeforeANumber) {
    Run({
        {"before a numeral: «environ»",
         {{"v0", "a#"}, {"0q", "quelques#", {{4, 's'}}}, {"h0", "vingt#"}, {"n0", "livres#"}},
         2,
         2,
         1,
         {{2, "s000o00000", "environ#"}}},
        {"before a noun: the determiner without the pronoun's alternative",
         {{"v0", "a#"},
          {"0q", "\xB1quelques#\xF8quelques-uns#", {{4, 's'}, {27, ' '}, {28, '"'}, {29, 'L'}}},
          {"n0", "livres#"}},
         2,
         2,
         1,
         {{2, "sq00o00000", "\xB1quelques#"}}},
    });
    // The quote and casing marks read at entry are the item's again.
    ExpectMarks({{2, 28, '"'}, {2, 29, 'L'}});
}

// The noun's mark at 5 matters here. With 'y' or '\xE8', «quelques» is written in front of the
// noun's own text and the word is left empty, taking class 'a' after an adjective and 's' after
// the verb; a word of kind 'q' is exempt and stays the quantifier. The accented literals are split
// in two because a hex escape takes in every hex digit after it: "\x82es" would read the 'e' as
// part of the number.
TEST_F(QuantityWordTest, TheLastStepGivesTheQuantifierQuelquesOrTrop) {
    Run({
        {"before a noun: the quantifier",
         {{"v0", "mange#"}, {"0q", "beaucoup#", {{4, '\xA8'}}}, {"n0", "pain#"}},
         2,
         2,
         1,
         {{2, kQuantifierCode, "beaucoup#"}, {3, nullptr, "pain#"}}},
        {"before a noun of kind 'y': «quelques» on the noun, the word empty",
         {{"v0", "a#"},
          {"0q", "peu#", {{4, '0'}}},
          {"n0",
           "ann\x82"
           "es#",
           {{5, 'y'}}}},
         2,
         2,
         1,
         {{2, "sq", "#"},
          {3, nullptr,
           "quelques ann\x82"
           "es#"}}},
        {"after an adjective the word is one too",
         {{"a0", "derni\x8Are#"}, {"0q", "peu#", {{4, '0'}}}, {"n0", "heures#", {{5, '\xE8'}}}},
         2,
         2,
         1,
         {{2, "aq", "#"}, {3, nullptr, "quelques heures#"}}},
        {"a word of kind 'q' stays the quantifier before such a noun",
         {{"v0", "a#"}, {"0q", "peu#", {{4, 'q'}}}, {"n0", "jours#", {{5, 'b'}}}},
         2,
         2,
         1,
         {{2, kQuantifierCode, "peu#"}, {3, nullptr, "jours#"}}},
        {"an adverb of excess before it says «trop»",
         {{"v0", "a#"},
          {"d0", "aussi#", {{4, 'c'}}},
          {"0q", "beaucoup#", {{4, '\xA8'}}},
          {"n0", "pain#"}},
         3,
         3,
         1,
         {{2, nullptr, "trop#"}, {3, kQuantifierCode, nullptr}}},
    });
}

// After a determiner the word changes places with it; the determiner's entry leaves the
// clause sequence, so that it is committed once, when the walk comes to it again.
TEST_F(QuantityWordTest, AfterADeterminerTheWordGoesFirstAndTheDeterminerIsCommittedOnce) {
    Put({{"v0", "a#"}, {"s0", "ses#"}, {"0q", "peu#", {{4, '0'}}}, {"n0", "livres#"}});
    CommitItem(*context, At(1).code, 1, 1);
    // The determiner must be the last entry when the handler runs, as that is the entry it can
    // take back.
    CommitItem(*context, At(2).code, 2, 2);
    // One less than the position handled: the determiner now stands at 3, so a walk going on from
    // 2 meets it next.
    EXPECT_EQ(Handle(3), 2);
    EXPECT_STREQ(At(2).text, "peu#");
    EXPECT_EQ(Code(2, 10), kQuantifierCode);
    EXPECT_STREQ(At(3).text, "ses#");
    EXPECT_EQ(Code(3, 2), "s0");
    // Two entries before and two after: the determiner's is removed and the word's is added. Were
    // the old one kept, the commit below would bring the length to 4 and the determiner would be
    // counted twice.
    ASSERT_EQ(context->clause.sequenceLength, 2);
    EXPECT_EQ(context->clause.sequenceItem[2], 2);
    // The walk comes to the determiner next and commits it: one entry for each item.
    CommitItem(*context, At(3).code, 3, 3);
    EXPECT_EQ(context->clause.sequenceLength, 3);
    EXPECT_EQ(context->clause.sequenceItem[3], 3);

    // A determiner that is not the sequence's last entry leaves the entries as they are.
    Put({{"v0", "a#"}, {"s0", "ses#"}, {"0q", "peu#", {{4, '0'}}}, {"n0", "livres#"}});
    // Only the verb is committed this time, so the last entry names item 1 and must not be
    // removed. The handler just adds its own, giving 1 and 2.
    CommitItem(*context, At(1).code, 1, 1);
    EXPECT_EQ(Handle(3), 2);
    ASSERT_EQ(context->clause.sequenceLength, 2);
    EXPECT_EQ(context->clause.sequenceItem[1], 1);
    EXPECT_EQ(context->clause.sequenceItem[2], 2);

    // At the start of the sentence there is nothing to exchange with.
    Put({{"0q", "peu#", {{4, '0'}}}, {"n0", "livres#"}});
    // Position 1 has no item before it, so the position comes back unchanged and the only entry is
    // the word's own.
    EXPECT_EQ(Handle(1), 1);
    EXPECT_EQ(Code(1, 10), kQuantifierCode);
    EXPECT_EQ(context->clause.sequenceLength, 1);
}

// The kind at 3 is carried into the new code: 's' lands at 8 in the adjective code and at 7 in the
// adverb code, where 'm' becomes 'c'. «le» is added only for kind 's' before an adverb with no
// article in front, since an article already supplies it. In the last row it is the following
// participle homonym that changes class, to 'a'.
TEST_F(QuantityWordTest, MostBeforeAnAdjectiveOrAnAdverbIsTheSuperlative) {
    Run({
        {"before an adjective: the adjective code with the kind at 8",
         {{"t0", "@#"},
          {"0r", "plus#", {{3, 's'}}},
          {"a0", "c\x82l\x8A"
                 "bre#"},
          {"n0", "chat#"}},
         2,
         2,
         1,
         {{2, "am000000s0", "plus#"}, {3, "a0", nullptr}}},
        {"before an adverb, not after an article: «le plus»",
         {{"v0", "dort#"}, {"0r", "plus#", {{3, 's'}}}, {"d0", "vite#"}},
         2,
         2,
         1,
         {{2, "d1000d0s00", "le plus#"}}},
        {"before an adverb after an article: «plus» alone",
         {{"t0", "@#"}, {"0r", "plus#", {{3, 's'}}}, {"d0", "vite#"}},
         2,
         2,
         1,
         {{2, "d1000d0s00", "plus#"}}},
        {"another kind: the comparative code, no «le»",
         {{"v0", "dort#"}, {"0r", "plus#", {{3, 'm'}}}, {"d0", "vite#"}},
         2,
         2,
         1,
         {{2, "d1000d0c00", "plus#"}}},
        {"after an article at the group's end",
         {{"v0", "est#"}, {"t0", "@#"}, {"0r", "plus#", {{3, 's'}}}, {".0", ".#"}},
         3,
         3,
         1,
         {{3, "am000000s0", "plus#"}}},
        {"a participle homonym 'e' becomes an adjective, handled next",
         {{"t0", "@#"}, {"0r", "plus#", {{3, 's'}}}, {"e0", "connu#"}, {"n0", "livre#"}},
         2,
         2,
         1,
         {{3, "a0", nullptr}}},
    });
}

TEST_F(QuantityWordTest, MostKeepsTheAdjectiveRenderingsOfTheNextWord) {
    // A noun and an adjective rendering on the next word: the adjective one stays.
    const int adjective = Tables().bounds.adjectiveBase + 1;
    // The next word holds two renderings separated by '#', and paradigms and formCodes run
    // parallel to them: index 0 belongs to «grandeur», index 1 to «grand».
    Put({{"t0", "@#"}, {"0r", "plus#", {{3, 's'}}}, {"a0", "grandeur#grand#"}, {"n0", "chat#"}});
    At(3).paradigms[0] = 1;
    At(3).formCodes[0] = 1;
    At(3).paradigms[1] = static_cast<std::int16_t>(adjective);
    At(3).formCodes[1] = 1;
    Handle(2);
    EXPECT_STREQ(At(3).text, "grand#");
    // The paradigm has to move to index 0 with its text. If only the text were cut, «grand» would
    // be inflected with the noun's paradigm 1.
    EXPECT_EQ(At(3).paradigms[0], adjective);
}

// One call accounts for two items. The returned 3 is the homonym's position, so the walk goes on
// after it, and without the commit made here the homonym would have no entry in the clause
// sequence.
TEST_F(QuantityWordTest, MostBeforeAZHomonymHandsItToItsReading) {
    Put({{"t0", "@#"}, {"0r", "plus#", {{3, 's'}}}, {"ze", "ferm\x82#"}, {"n0", "magasin#"}});
    // The walk skips the homonym: it is committed here, after the word.
    EXPECT_EQ(Handle(2), 3);
    ASSERT_EQ(context->clause.sequenceLength, 2);
    EXPECT_EQ(context->clause.sequenceItem[1], 2);
    EXPECT_EQ(context->clause.sequenceItem[2], 3);
}

// Several rows rewrite a neighbour as well. "Two more" puts «encore» on the numeral before the
// word, and "most like" turns two items into «ressembl» and «à». For "more than", both items get
// 'w' at 5, and the word after "than" chooses between «de» before a numeral and «que» before a
// noun group. Before a noun, kinds 's' and 'm' end with the same quantifier code, but only 's'
// changes the text to «la plupart».
TEST_F(QuantityWordTest, MostOtherwise) {
    Run({
        {"before \"of\": «la plupart», the quantifier",
         {{"0r", "plus#", {{3, 's'}}}, {"p0", "de#", {{4, 'h'}}}, {"t0", "@#"}, {"n0", "chats#"}},
         1,
         1,
         1,
         {{1, "hq0mc0&goX", "la plupart#"}}},
        {"before a noun: «la plupart», the quantifier",
         {{"0r", "plus#", {{3, 's'}}}, {"n0", "gens#", {{3, 'm'}}}, {"v0", "dorment#"}},
         1,
         1,
         1,
         {{1, "hq0mc0&goX", "la plupart#"}}},
        {"\"more\" before a noun keeps its text",
         {{"v0", "a#"}, {"0r", "plus#", {{3, 'm'}}}, {"n0", "livres#"}},
         2,
         2,
         1,
         {{2, "hq0mc0&goX", "plus#"}}},
        {"\"two more\": «encore» before the numeral, the word empty",
         {{"h0", "deux#"}, {"0r", "plus#", {{3, 'm'}}}, {"n0", "livres#"}},
         2,
         2,
         1,
         {{1, nullptr, "encore deux#"}, {2, "a0", "@#"}}},
        {"\"two or more\": «plusieurs», a numeral",
         {{"h0", "deux#"},
          {"c0", "ou#", {{4, 'e'}}},
          {"0r", "plus#", {{3, 'm'}, {4, 'c'}}},
          {"n0", "chats#"}},
         3,
         3,
         1,
         {{3, "h00m5     ", "plusieurs#"}}},
        {"\"most like\": «ressembler à»",
         {{"v0", "est#"}, {"0r", "plus#", {{3, 's'}}}, {"0p", "comme#"}, {"n0", "chat#"}},
         2,
         2,
         1,
         {{2, "gd000000000i000", "ressembl#"}, {3, "p00000", "\x85#"}}},
        {"at the group's end: «le plus»",
         {{"v0", "dort#"}, {"0r", "plus#", {{3, 's'}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "d1000", "le plus#"}}},
        {"before a pronoun: no «le»",
         {{"v0", "aime#"}, {"0r", "plus#", {{3, 's'}}}, {"m0", "le#"}},
         2,
         2,
         1,
         {{2, "d0000", "plus#"}}},
        {"\"more than\" before a number: «de»",
         {{"v0", "a#"}, {"0r", "plus#", {{3, 'm'}}}, {"p0", "que#", {{4, '8'}}}, {"h0", "deux#"}},
         2,
         2,
         1,
         {{2, "d1000w", "plus#"}, {3, "d0000w00", "de#"}}},
        {"\"more than\" before a noun group: «que»",
         {{"v0", "est#"},
          {"0r", "plus#", {{3, 'm'}}},
          {"p0", "que#", {{4, '8'}}},
          {"t0", "@#", {{3, 'e'}}},
          {"n0", "chien#"},
          {".0", ".#"}},
         2,
         2,
         1,
         {{3, "d0000w00", "que#"}}},
    });
    // From the last row of the table: «plus» remains fixed text.
    EXPECT_EQ(At(2).paradigms[0], 32000);
    Put({{"v0", "est#"}, {"0r", "plus#", {{3, 's'}}}, {"0p", "comme#"}, {"n0", "chat#"}});
    Handle(2);
    // «ressembl» is only a stem, so it needs a verb paradigm and a form to supply its ending; left
    // at 32000 it would come out unfinished.
    EXPECT_EQ(At(2).paradigms[0], 141);
    EXPECT_EQ(At(2).formCodes[0], 40);
}

} // namespace quantity_words_test
} // namespace
} // namespace efxlat::testing
