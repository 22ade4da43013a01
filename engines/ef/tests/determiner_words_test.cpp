// The determiners and demonstratives among the function words (sub-classes 's' and 't'),
// through the function-word handler as the walk calls it.
#include "function_word_fixture.h"

#include "frame/data_files.h"
#include "wordclass/determiner_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace determiner_words_test {

// Each test lays out items with Put, runs the handler on one position with Handle and reads the
// items back; Run does this for a table of rows. An item is its first code places, a text whose
// alternatives each end in '#', and further code places given by index from 0: {"0s", "pas de#",
// {{2, 'f'}, {4, 'n'}}} has 'f' at 2 and 'n' at 4, so a determiner that keeps both marks reads
// "s0f0n" afterwards. At(k) shows the latest layout, so a check must come before the next Put.
class DeterminerWordTest : public FunctionWordTest {
protected:
    // Positions in the sequence count from 1, as items do, so `e` is used as the index with no
    // shift and entry 0 is not what the first position reads.
    int SequenceItem(int e) { return context->clause.sequenceItem[static_cast<std::size_t>(e)]; }
};

// "no": «non» first in its clause or after a comma, "No" as written elsewhere when
// capitalised, the negation word otherwise, and «pas de» from the dictionary before a noun.
TEST_F(DeterminerWordTest, TheNegativeDeterminer) {
    // An expected triple is the item, the leading places of its code and its text; the codes
    // differ in length because a row spells out only the places it cares about, and nullptr stands
    // where it expects nothing in particular. The rows keep the word's 'n' at 4 and vary its
    // neighbours: behind "dort" it falls empty, but with a comma between them it is «non». The
    // closing 2 appears only in the row whose clause begins after item 2.
    Run({
        {"first in its clause",
         {{"0s", "pas de#", {{2, 'f'}, {4, 'n'}}}, {",0", ",#"}, {"t0", "@#"}, {"n0", "magasin#"}},
         1,
         1,
         1,
         {{1, "d000000000", "non#"}}},
        {"first in a later clause",
         {{"v0", "dort#"}, {".0", ".#"}, {"0s", "pas de#", {{4, 'n'}}}, {"?0", "?#"}},
         3,
         3,
         1,
         {{3, "d000000000", "non#"}},
         2},
        {"after a comma, behind a verb",
         {{"v0", "dort#"}, {",0", ",#"}, {"0s", "pas de#", {{4, 'n'}}}, {"?0", "?#"}},
         3,
         3,
         1,
         {{3, "d000000000", "non#"}}},
        {"capitalised inside the clause: the literal \"No\"",
         {{"n0", "chat#"}, {"0s", "pas de#", {{2, 'f'}, {4, 'n'}, {29, 'L'}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "000", "No#"}}},
        {"after a verb: the verb is negated, the word says nothing",
         {{"v0", "dort#"}, {"0s", "pas de#", {{4, 'n'}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "d0000000", "#"}}},
        {"before a noun: the determiner with its negative mark",
         {{"v0", "a#"}, {"0s", "pas de#", {{2, 'f'}, {4, 'n'}}}, {"n0", "livres#"}},
         2,
         2,
         1,
         {{2, "s0f0n", "pas de#"}}},
        {"\"no more than\": the negation, the comparative an adverb",
         {{"v0", "a#"},
          {"0s", "pas de#", {{4, 'n'}}},
          {"a0", "plus#", {{8, 'c'}}},
          {"p0", "que#", {{4, '8'}}},
          {"h0", "deux#"}},
         2,
         2,
         1,
         {{2, "d0000000", "#"}, {3, "d0", nullptr}}},
        {"\"no other ... than\": «autre» on the noun, «que de» on \"than\"",
         {{"v0", "a#"},
          {"0s", "pas de#", {{4, 'n'}}},
          {"n0", "choix#"},
          {"c0", "que#", {{4, 'c'}}},
          {"=0", "de#"}},
         2,
         2,
         1,
         {{3, nullptr, "autre choix#"}, {4, nullptr, "que de#"}}},
    });
    // After a verb the verb carries the negation code.
    Put({{"v0", "dort#"}, {"0s", "pas de#", {{4, 'n'}}}, {".0", ".#"}});
    // The text of the word alone cannot show the negation, since it becomes "#" here; the mark at
    // 26 of item 1 is what proves that the meaning went to the verb and was not lost.
    Handle(2);
    ExpectMarks({{1, 26, '2'}});
    // After a bracket the determiner loses its negative mark.
    Put({{"(0", "(#"}, {"0s", "pas de#", {{2, 'f'}, {4, 'n'}}}, {"n0", "livres#"}});
    // Compare the row before a noun, where a verb stands in front and the code stays "s0f0n". With
    // the bracket in front, the 'f' given at 2 must read '0' after the call.
    Handle(2);
    ExpectMarks({{2, 2, '0'}});
}

// Kind 'w' comes in with the plain «quel», so «n'importe quel», «que» and «du tout» are texts the
// handler has to put there itself; kind 'a' already holds «n'importe quel» and keeps it.
TEST_F(DeterminerWordTest, AnyAndWhatever) {
    // The five rows of kind 'w' use the same word, so the neighbours alone decide. Before "livre"
    // it is a determiner if "lit" precedes and a clause opener if nothing does; before a stop it
    // is «que» after "fais" and «du tout» after "doute".
    Run({
        {"kind 'w' after a verb, before a noun: «n'importe quel»",
         {{"v0", "lit#"}, {"0s", "quel#", {{4, 'w'}}}, {"n0", "livre#"}},
         2,
         2,
         1,
         {{2, "s0", "n'importe quel#"}}},
        {"kind 'w' before a noun with no verb before it: a clause opener",
         {{"0s", "quel#", {{4, 'w'}}}, {"n0", "livre#"}},
         1,
         1,
         1,
         {{1, "0l01w", "quel#"}}},
        {"kind 'w' at a group's end after a verb: «que»",
         {{"v0", "fais#"}, {"0s", "quel#", {{4, 'w'}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "jh000", "que#"}}},
        {"kind 'w' at a group's end after a noun: «du tout»",
         {{"n0", "doute#"}, {"0s", "quel#", {{4, 'w'}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "d0", "du tout#"}}},
        {"kind 'w' before a subject pronoun: a link word",
         {{"c0", "et#"}, {"0s", "quel#", {{4, 'w'}}}, {"m0", "il#", {{5, 'r'}}}},
         2,
         2,
         1,
         {{2, "j0000", nullptr}}},
        {"kind 'a' before a noun: the determiner",
         {{"v0", "lit#"}, {"0s", "n'importe quel#", {{4, 'a'}}}, {"n0", "livre#"}},
         2,
         2,
         1,
         {{2, "s00", "n'importe quel#"}}},
    });
    // Reads the items left by the last row of the table, kind 'a' with the word at 2. A row added
    // after that one would change what is checked here. 32000 is the paradigm of a literal text,
    // one that is not inflected.
    EXPECT_EQ(At(2).paradigms[0], 32000);
    // The first row's layout again, because its item has been replaced by later rows. The text was
    // checked there; what matters here is that this «n'importe quel» gets paradigm 97 in slot 1
    // and so can be inflected, unlike the literal of kind 'a'.
    Put({{"v0", "lit#"}, {"0s", "quel#", {{4, 'w'}}}, {"n0", "livre#"}});
    Handle(2);
    EXPECT_EQ(At(2).paradigms[0], 97);
    EXPECT_EQ(At(2).formCodes[0], 1);
    // "without any": only the alternatives of a negated determiner stay, marked negative.
    Put({{"p0", "sans#", {{4, '\xE6'}}},
         {"0s", "n'importe quel#_aucun#", {{4, 'a'}, {27, ' '}}},
         {"n0", "doute#"}});
    // Has to stand between Put and Handle: Put builds the item anew, and the handler chooses among
    // the alternatives as it finds them. Of "n'importe quel#_aucun#" only the part with the
    // leading '_' is left.
    LiteralParts(2);
    Handle(2);
    EXPECT_STREQ(At(2).text, "_aucun#");
    // The item was laid out without a mark at 2, so the 'f' found there comes from the handler,
    // the same mark the negative determiner "no" carries before a noun.
    ExpectMarks({{2, 2, 'f'}});
}

// The word after "all" decides, and the neighbour is often rewritten too, so several rows check
// two or three items.
TEST_F(DeterminerWordTest, AllAsADeterminer) {
    // Two rows differ only in what follows "of". Before an article "of" turns into an empty
    // determiner, "@#", and the article changes class as well; before the pronoun "eux" it stays a
    // preposition with its «de», and "all" gets the plural 'm' at 3.
    Run({
        {"before an article: the article becomes an adjective",
         {{"0s", "tout#", {{4, 't'}}}, {"t0", "@#"}, {"n0", "chats#"}},
         1,
         1,
         1,
         {{1, "s0", "tout#"}, {2, "a", nullptr}}},
        {"before \"of\" and an article: \"of\" says nothing",
         {{"0s", "tout#", {{4, 't'}}}, {"p0", "de#", {{4, 'h'}}}, {"t0", "@#"}, {"n0", "chats#"}},
         1,
         1,
         1,
         {{1, "s0", "tout#"}, {2, "s00000000", "@#"}, {3, "s", nullptr}}},
        {"before \"of\" and a pronoun: plural",
         {{"0s", "tout#", {{4, 't'}}}, {"p0", "de#", {{4, 'h'}}}, {"m0", "eux#"}},
         1,
         1,
         1,
         {{1, "s00m", nullptr}, {2, "p0", "de#"}}},
        {"before a numeral",
         {{"0s", "tout#", {{4, 't'}}}, {"h0", "deux#"}, {"n0", "chats#"}},
         1,
         1,
         1,
         {{1, "s0", nullptr}}},
        {"after a plural personal pronoun, before a verb: an adverb",
         {{"m0", "ils#", {{3, 'm'}, {6, 'p'}}}, {"0s", "tout#", {{4, 't'}}}, {"y0", "ont#"}},
         2,
         2,
         1,
         {{2, "da", nullptr}}},
        {"before a noun: the determiner",
         {{"0s", "tout#", {{4, 't'}}}, {"n0", "pain#"}},
         1,
         1,
         1,
         {{1, "s0", nullptr}}},
    });
    // The code of the kind 't' is marked at 192; before "of" the word takes the plural slot
    // and the article after "of" becomes a determiner of kind 't'.
    Put({{"0s", "t#", {{4, 't'}}}, {"p0", "de#", {{4, 'h'}}}, {"t0", "@#"}, {"n0", "chats#"}});
    // "of" came in with its kind 'h' at 4. The row above with the same neighbours expects
    // "s00000000" for it, so place 4 is cleared, and the 'h' is found at 173 instead. The
    // article's new kind stands at 9, not at 4.
    Handle(1);
    ExpectMarks({{1, 192, 'a'}, {2, 173, 'h'}, {3, 9, 't'}});
    // Form code 5 is the plural slot; the item was given no number, so the slot is the handler's
    // choice.
    EXPECT_EQ(At(1).formCodes[0], 5);
}

// With no noun to determine, the word is a pronoun, an adverb or part of a set phrase. For the
// phrases the whole French text goes on "all" and the preposition before it is emptied to "@#", so
// that «du tout» or «en tout» is not preceded by a second preposition.
TEST_F(DeterminerWordTest, AllAloneAndItsFixedPhrases) {
    // Place 3 of the pronoun follows the verb: 'e' before the singular "est", 'm' before the
    // plural "sont". The item for "that" writes its code as two adjoining literals because a hex
    // escape takes in every hex digit after it: "\xAF0" would be read as one escape, not as '\xAF'
    // and then '0'. The '&' in "tout&ce#" separates two parts of one rendering.
    Run({
        {"\"at all\": «du tout», \"at\" says nothing",
         {{"f0", "pas#"}, {"p0", "\x85#", {{4, 'z'}}}, {"0s", "tout#", {{4, 't'}}}},
         3,
         3,
         1,
         {{2, "p0000", "@#"}, {3, nullptr, "du tout#"}}},
        {"\"in all\": «en tout»",
         {{"p0", "dans#", {{4, 'f'}}}, {"0s", "tout#", {{4, 't'}}}, {",0", ",#"}},
         2,
         2,
         1,
         {{1, "p0000", "@#"}, {2, nullptr, "en tout#"}}},
        {"before a verb of the third person singular",
         {{"0s", "tout#", {{4, 't'}}}, {"v0", "est#", {{3, '8'}}}},
         1,
         1,
         1,
         {{1, "m00e3r00p0", nullptr}}},
        {"before a plural verb",
         {{"0s", "tout#", {{4, 't'}}}, {"v1", "sont#", {{5, 'm'}}}},
         1,
         1,
         1,
         {{1, "m00m3r00p0", nullptr}}},
        {"before \"that\": «tout ce»",
         {{"0s", "tout#", {{4, 't'}}},
          {"\xAF"
           "0",
           "que#"}},
         1,
         1,
         1,
         {{1, "m00e3rb0p0", "tout&ce#"}}},
        {"after a plural personal pronoun at the end: an adverb",
         {{"v0", "vois#"}, {"m0", "les#", {{6, 'p'}}}, {"0s", "tout#", {{4, 't'}}}, {".0", ".#"}},
         3,
         3,
         1,
         {{3, "da", nullptr}}},
        {"at the end: the plural pronoun",
         {{"v0", "vois#"}, {"0s", "tout#", {{4, 't'}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "m00m3mb0p0", nullptr}}},
    });
    // "at all" after the sentence's second item: "at" is left as it is.
    Put({{"p0", "\x85#", {{4, 'z'}}}, {"0s", "tout#", {{4, 't'}}}});
    // The same pair as in the first row, but without "pas" before it. There the word stood at 3
    // and item 2 was emptied; here it stands at 2 and item 1 must keep its text. "in all" has no
    // such condition: its row empties item 1 with the word at 2.
    Handle(2);
    EXPECT_STREQ(At(1).text, "\x85#");
}

TEST_F(DeterminerWordTest, AllInAllAndAllButCommitSeveralItems) {
    // "all in all": three items, one adverb, and the walk goes on after them.
    Put({{"0s", "tout#", {{4, 't'}}},
         {"p0", "dans#", {{4, 'f'}}},
         {"0s", "tout#", {{4, 't'}}},
         {",0", ",#"}});
    // The result tells the walk how far the call went. All three items must be in the clause's
    // sequence by then, in their own order, or the walk would pass over items that were not
    // committed.
    EXPECT_EQ(Handle(1), 3);
    EXPECT_EQ(context->clause.sequenceLength, 3);
    for (int e = 1; e <= 3; ++e)
        EXPECT_EQ(SequenceItem(e), e);
    ExpectItems({{1, "d00000000", "en somme#"}, {2, "d00000000", "@#"}, {3, nullptr, "@#"}});

    // "all but impossible": «presque», "but" empty; two items.
    Put({{"0s", "tout#", {{4, 't'}}}, {"c0", "mais#", {{4, 'c'}}}, {"a0", "impossible#"}});
    // Three items are laid out but the result is 2: the adjective only decides the reading and is
    // left for the walk to handle next. The length of 2 after the 3 above also shows that the
    // sequence starts afresh for each layout.
    EXPECT_EQ(Handle(1), 2);
    EXPECT_EQ(context->clause.sequenceLength, 2);
    ExpectItems({{1, "d00000000", "presque#"}, {2, "d00000000", "#"}});

    // "all but him": the plural pronoun and «sauf».
    Put({{"0s", "tout#", {{4, 't'}}}, {"c0", "mais#", {{4, 'c'}}}, {"m0", "lui#"}});
    // Only the third item differs from the case before, a pronoun for an adjective, and both
    // results change with it: "all" becomes a pronoun and "but" a preposition with a text of its
    // own.
    EXPECT_EQ(Handle(1), 2);
    EXPECT_EQ(context->clause.sequenceLength, 2);
    ExpectItems({{1, "m00m3m00p0", nullptr}, {2, "p000000", "sauf#"}});
}

TEST_F(DeterminerWordTest, OtherKinds) {
    // In "chaque#}chacun#" the '}' leads the pronoun alternative, and it stays on the text that is
    // kept. For kind '=' the pronoun reading puts «le» in front of «même», while the adjective
    // reading also reaches forward past the noun and the adjective to turn «comme» into «que» on
    // item 4.
    Run({
        {"a pronoun of another kind takes its pronoun alternative",
         {{"v0", "vois#"}, {"0s", "chaque#}chacun#", {{4, 'e'}, {27, ' '}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "m00e3m00p0", "}chacun#"}}},
        {"«le même» as a pronoun before a homonym and a determiner",
         {{"0s", "m\x88me#", {{4, '='}}}, {"x0", "est#"}, {"t0", "@#"}},
         1,
         1,
         1,
         {{1, "m00e3m00p0", "le\x01m\x88me#"}}},
        {"kind '=' before a noun: an adjective, «que» on the comparison word",
         {{"0s", "m\x88me#", {{4, '='}}},
          {"n0", "chat#"},
          {"a0", "grand#"},
          {"0\xA8", "comme#", {{4, 'a'}}},
          {"n0", "chien#"}},
         1,
         1,
         1,
         {{1, "a000b0000", nullptr}, {4, nullptr, "que#"}}},
        {"kind '=' after an article at the group's end: the adjective of a verb marked 'r'",
         {{"v0", "est#", {{13, 'r'}}}, {"t0", "@#"}, {"0s", "m\x88me#", {{4, '='}}}, {".0", ".#"}},
         3,
         3,
         1,
         {{3, "m00e3m00p0", nullptr}}},
    });
    // With the verb recorded as the clause's last verb group, the same word is the
    // adjective of its verb.
    Put({{"v0", "est#", {{13, 'r'}}}, {"t0", "@#"}, {"0s", "m\x88me#", {{4, '='}}}, {".0", ".#"}});
    // The last row of the table has these same items and gives the pronoun "m00e3m00p0"; the
    // recorded verb is the only difference. It takes both steps, after Put and before Handle: the
    // verb is committed as the first of the sequence, and the boundary entry then points to
    // position 1.
    CommitItem(*context, At(1).code, 1, 1);
    context->clause.boundaryCount = 1;
    context->clause.boundary[0] = 1;
    Handle(3);
    EXPECT_EQ(Code(3, 9), "a000p0000");
    context->clause.boundaryCount = 0;
}

// A demonstrative: the determiner «ce» agreeing later with its noun, the pronouns «cela»,
// «ce» and the pronoun alternative, by its number and the word after it.
TEST_F(DeterminerWordTest, TheDemonstratives) {
    // Place 3 is the number, 'e' or 'm', and passes unchanged from the input into each result.
    // Before the same "x6" homonym it decides alone: the singular becomes the pronoun «cela», the
    // plural a determiner that makes the homonym a noun. The singular pronouns also carry 's' at
    // 7, which the plural one does not.
    Run({
        {"singular before a noun: the singular determiner",
         {{"0t", "ce#", {{3, 'e'}}}, {"n0", "maison#"}},
         1,
         1,
         1,
         {{1, "s00ec00000", "ce#"}}},
        {"plural before a noun: the plural determiner",
         {{"0t", "ce#", {{3, 'm'}}}, {"n0", "chats#"}},
         1,
         1,
         1,
         {{1, "s00mc00000", "ce#"}}},
        {"singular before an 'x' homonym: «cela», the homonym a verb",
         {{"0t", "ce#", {{3, 'e'}}}, {"x6", "travaille#"}, {".0", ".#"}},
         1,
         1,
         1,
         {{1, "m00e3m0s", "cela#"}}},
        {"plural before an 'x' homonym: the determiner, the homonym a noun",
         {{"0t", "ce#", {{3, 'm'}}}, {"x6", "travaux#"}, {"v0", "sont#"}},
         1,
         1,
         1,
         {{1, "s00mc00000", nullptr}, {2, "n0", nullptr}}},
        {"singular before a 'y' homonym: the determiner of kind 'c'",
         {{"0t", "ce#", {{3, 'e'}}}, {"yv", "ouvert#"}, {"n0", "livre#"}},
         1,
         1,
         1,
         {{1, "s00ec", nullptr}}},
        {"plural before a preposition: «ce»",
         {{"0t", "ce#", {{3, 'm'}}}, {"p0", "de#"}, {"n0", "livres#"}},
         1,
         1,
         1,
         {{1, "m00m3m00p0", "ce#"}}},
        {"singular at the end: the singular pronoun",
         {{"v0", "vois#"}, {"0t", "ce#", {{3, 'e'}}}, {".0", ".#"}},
         2,
         2,
         1,
         {{2, "m00e3m0s", "ce#"}}},
    });
    // Depends on the last row of the table, whose word is at 2: the «ce» at the end of a group is
    // a literal, in contrast to the inflected pronouns checked next.
    EXPECT_EQ(At(2).paradigms[0], 32000);
    // «ce sont» takes the pronoun paradigm in its plural slot, «cela» its own.
    Put({{"0t", "ce#", {{3, 'm'}}}, {"p0", "de#"}, {"n0", "livres#"}});
    Handle(1);
    EXPECT_EQ(At(1).paradigms[0], 87);
    EXPECT_EQ(At(1).formCodes[0], 5);
    Put({{"0t", "ce#", {{3, 'e'}}}, {"x6", "travaille#"}, {".0", ".#"}});
    Handle(1);
    EXPECT_EQ(At(1).paradigms[0], 338);
    EXPECT_EQ(At(1).formCodes[0], 1);
}

// The demonstrative's alternatives: the determiner drops the pronoun paradigms, the plural
// pronoun keeps only them, the singular pronoun drops the determiner's adjective paradigm.
TEST_F(DeterminerWordTest, TheDemonstrativesChooseTheirAlternativesByParadigm) {
    // The paradigm numbers are taken relative to the base in the loaded tables, so the cases
    // follow the data: `a + 22` is the adjective paradigm of the determiner, `a + 51` the
    // pronoun's.
    const int a = Tables().bounds.adjectiveBase;
    // Call it after Put, which builds the item, and before Handle, which chooses by these pairs.
    // Both alternatives get form code 5, so it suits only the plural cases.
    const auto setPairs = [&](int k, int first, int second) {
        At(k).paradigms[0] = static_cast<std::int16_t>(first);
        At(k).formCodes[0] = 5;
        At(k).paradigms[1] = static_cast<std::int16_t>(second);
        At(k).formCodes[1] = 5;
    };
    struct PairCase {
        const char *name;
        std::vector<BuiltItem> items;
        const char *text;
    };
    // Both alternatives are spelled "ce#", so the text shows that one of the two was dropped but
    // not which; the checks after the loop settle that by paradigm.
    const PairCase cases[] = {
        {"plural determiner", {{"0t", "ce#ce#", {{3, 'm'}}}, {"n0", "chats#"}}, "ce#"},
        {"plural pronoun before a verb", {{"0t", "ce#ce#", {{3, 'm'}}}, {"v0", "sont#"}}, "ce#"},
    };
    for (const PairCase &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.items);
        setPairs(1, a + 22, a + 51);
        Handle(1);
        EXPECT_STREQ(At(1).text, c.text);
    }
    // The determiner keeps the adjective paradigm, the pronoun the pronoun paradigm.
    Put({{"0t", "ce#ce#", {{3, 'm'}}}, {"n0", "chats#"}});
    setPairs(1, a + 22, a + 51);
    Handle(1);
    EXPECT_EQ(At(1).paradigms[0], a + 22);
    Put({{"0t", "ce#ce#", {{3, 'm'}}}, {"v0", "sont#"}});
    setPairs(1, a + 22, a + 51);
    Handle(1);
    // The pronoun's pair was laid out second and is now read at index 0: when an alternative is
    // dropped, the paradigms have to move up with the texts, or the remaining text would be
    // inflected by the wrong one.
    EXPECT_EQ(At(1).paradigms[0], a + 51);
    // The singular pronoun: the literal alternative stays, the adjective one goes.
    Put({{"v0", "vois#"}, {"0t", "ce#ceci#", {{3, 'e'}}}, {".0", ".#"}});
    // Set by hand because the singular needs form code 1 and the second alternative has to be a
    // literal. The two texts differ here, so the text alone proves which one stayed.
    At(2).paradigms[0] = static_cast<std::int16_t>(a + 22);
    At(2).formCodes[0] = 1;
    At(2).paradigms[1] = 32000;
    Handle(2);
    EXPECT_STREQ(At(2).text, "ceci#");
}

} // namespace determiner_words_test
} // namespace
} // namespace efxlat::testing
