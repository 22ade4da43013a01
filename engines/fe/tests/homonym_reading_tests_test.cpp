// The keep and drop tests of the n, a, s, h, e, d and t readings on small word lists: one
// table of contexts per test, each row a rule that decides (or the case where none does), and
// the vetoes of the keep tests by the keep tests of a word's other readings.
#include "homonym_fixture.h"

#include "homonyms/reading_tests.h"

#include <functional>

namespace fexlat::testing {
namespace {

namespace homonym_reading_tests_test {

// Runs the reading tests one at a time on hand-built word lists and compares the 0 or 1 they
// return. Most tests are tables: Check passes the words of a row to Words, which fills the term
// list from position 1, then calls the reading test at the position of the row. Keep tests take a
// flag, which Keep binds so that they fit the same one-position call as the drop tests. The veto
// tests call the function directly instead, because they need the answers for flag 0 and flag 1 on
// one list. The last test leaves the tables and asks about positions at and beyond both ends of a
// list.
class ReadingTests : public ReadingTestTable {
protected:
    // This two-argument form hides the inherited three-argument Check, so the call inside must
    // name ReadingTestTable or it would not compile. Passing false means that a row here compares
    // only the returned answer and says nothing about whether the test altered the codes of the
    // word.
    void Check(const ReadingTest &test, const std::vector<Row> &rows) {
        ReadingTestTable::Check(test, rows, false);
    }
};

// Words used across the tables. Determiners, nouns and adjectives state gender and number by
// feature 0: a masculine singular, b feminine singular, c masculine plural, n plural.
const Word kLe{Codes("t0", "a"), "le"};
// Codes pads the class letters to three places, so feature 0 lands at position 4: this word is
// 't', '0', blank, 'b', then blanks up to 30. The 'b' against the 'a' of kChat is what the rows on
// a determiner of the other gender rest on.
const Word kLa{Codes("t0", "b"), "la"};
// The '0' in the second class place leaves the word with its n reading alone, which is what the
// rows call settled.
const Word kChat{Codes("n0", "a"), "chat"};
const Word kChats{Codes("n0", "c"), "chats"};
const Word kMaison{Codes("n0", "b"), "maison"};
const Word kNoir{Codes("a0", "a"), "noir"};
const Word kNoire{Codes("a0", "b"), "noire"};
// Punctuation has its own character as class letter. The point usually closes a list so that the
// word under test is not the last one; rows about the last word leave it out.
const Word kPoint{Codes("."), "."};
const Word kComma{Codes(","), ","};
const Word kQuote{Codes("\""), "\""};
// "les": article plural (t), object pronoun third person plural (m).
const Word kLes{Codes("tm", "n   u"), "les"};
// "petit": noun and adjective, both masculine singular, the adjective before its noun.
const Word kPetit{Codes("xp", "a      a a"), "petit"};
// "son": possessive masculine singular before its noun (s feature 2 'b') and noun.
const Word kSon{Codes("sn", "a b   a"), "son"};
// "bien": noun (masculine singular) and adverb.
const Word kBien{Codes("x6", "a"), "bien"};
const Word kDeux{Codes("h0", "02"), "deux"};
// Feature 0 is blank on purpose, so that the 'd' falls on feature 1 at position 5.
const Word kTres{Codes("d0", " d"), "très"};
const Word kMange{Codes("v0", "3"), "mange"};

TEST_F(ReadingTests, KeepNoun) {
    // Flag 0 asks for the verdict of the noun rules alone, without the veto of other readings. The
    // first two rows differ only in the determiner: 'a' before 'a' gives 1, 'b' before 'a' gives
    // 0. In the K18 row the quote is a mark at position 29 of the noun itself; the list holds no
    // quote item. The '*' of the K30 row is n feature 3, at position 7.
    Check(Keep(TestKeepReadingN, 0),
          {
              {"an agreeing determiner before it (K2)", {kLe, kChat, kPoint}, 2, 1},
              {"a determiner of the other gender", {kLa, kChat, kPoint}, 2, 0},
              {"after a numeral, plural (K1)", {kDeux, kChats, kPoint}, 2, 1},
              {"inside quotes (K18)", {kTres, {With(Codes("n0", "a"), 29, '"')}, kPoint}, 2, 1},
              {"a '*' noun before a numeral answers at once (K30)",
               {{Codes("n0", "a  *")}, kDeux, kPoint},
               1,
               1},
          });
}

TEST_F(ReadingTests, DropNoun) {
    // Drop tests have no flag, so they go to Check without the Keep wrapper. The first two rows
    // both put "petit" ('a') after "la" ('b'), which do not agree. The mark at position 29 alone
    // turns the answer from 1 to 0, so the quote rule must take precedence over the agreement
    // rule.
    Check(TestDropReadingN,
          {
              {"inside quotes never (D1)", {kLa, {With(kPetit.codes, 29, '"')}, kPoint}, 2, 0},
              {"after a settled determiner that does not agree (D14, A4)",
               {kLa, kPetit, kPoint},
               2,
               1},
              {"a word with a p reading at the sentence start (D16)",
               {{Codes("pn", "  a  a")}, kChat, kPoint},
               1,
               1},
              {"at the sentence start before a comma (D12)", {kChat, kComma, kChat, kPoint}, 1, 0},
          });
}

TEST_F(ReadingTests, KeepAdjective) {
    // The KA9 row needs flag 0: "petit" passes the noun keep test in the same list, and
    // OtherReadingsVetoAKeepVerdict expects 0 there once the flag is 1.
    Check(Keep(TestKeepReadingA, 0),
          {
              {"coordinated with an agreeing adjective (KA9)",
               {kLe, kPetit, kComma, kNoir, kPoint},
               2,
               1},
              {"after an agreeing determiner, no noun around (KA19)", {kLa, kNoire, kPoint}, 2, 1},
              {"after a determiner of the other gender", {kLa, kNoir, kPoint}, 2, 0},
              {"after a degree adverb (KA16)", {kTres, kNoir, kPoint}, 2, 1},
          });
}

TEST_F(ReadingTests, DropAdjective) {
    // Same codes as kPetit except that position 13 is blank, so the mark for an adjective standing
    // before its noun is absent.
    const Word postNominal{Codes("xp", "a      a")};
    // In the DA10 row "petit" after "la" gets 1, and DropNoun expects 1 for the same list. The two
    // drop verdicts are independent and can both hold, so a caller has to decide by its own order
    // which reading goes first.
    Check(
        TestDropReadingA,
        {
            {"after an agreeing adjective (DA14)", {kNoir, kNoir, kPoint}, 2, 0},
            {"after a settled determiner that does not agree (DA10)", {kLa, kPetit, kPoint}, 2, 1},
            {"first word with a noun reading (FA12)", {postNominal, kChat, kPoint}, 1, 1},
            {"first word, adjective only (FA12)", {kNoir, kChat, kPoint}, 1, 0},
        });
}

TEST_F(ReadingTests, KeepPossessive) {
    // In the third row the quote is item 2 and is stepped over, so agreement is taken from "chat"
    // at position 3. In the last row the quote is the final item, nothing follows it, and the
    // answer is 0.
    Check(Keep(TestKeepReadingS, 0),
          {
              {"before an agreeing noun (KS1)", {kSon, kChat, kPoint}, 1, 1},
              {"before a noun of the other gender", {kSon, kMaison, kPoint}, 1, 0},
              {"over an opening quote", {kSon, kQuote, kChat, kPoint}, 1, 1},
              {"before a quote that ends the list", {kChat, kSon, kQuote}, 2, 0},
          });
}

TEST_F(ReadingTests, DropPossessive) {
    // From the second row on, the case is chosen by s feature 2 at position 6: 'a' and 'd' lead to
    // 1 in the contexts given, 'x' to 0. In the last row the possessive has 'a' in feature 0 and
    // "maison" has 'b', which is the disagreement that the 'd' case needs.
    Check(TestDropReadingS,
          {
              {"before a settled verb (DS1)", {kSon, kMange, kPoint}, 1, 1},
              {"s feature 2 'a' without an agreeing t word (DS3)",
               {{Codes("s0", "a a")}, kChat, kPoint},
               1,
               1},
              {"s feature 2 outside a to d (DS8)", {{Codes("s0", "a x")}, kChat, kPoint}, 1, 0},
              {"s feature 2 'd' before a noun it does not agree with (DS10)",
               {{Codes("s0", "a d")}, kMaison, kPoint},
               1,
               1},
          });
}

TEST_F(ReadingTests, KeepNumeral) {
    // Only the number of the noun differs between the first two rows: 'c' on "chats" gives 1, 'a'
    // on "chat" gives 0.
    Check(Keep(TestKeepReadingH, 1), {
                                         {"before a plural noun", {kDeux, kChats, kPoint}, 1, 1},
                                         {"before a singular noun", {kDeux, kChat, kPoint}, 1, 0},
                                         {"the last word", {kChat, kDeux}, 2, 0},
                                     });
}

TEST_F(ReadingTests, KeepParticiple) {
    // A participle is matched on feature 1 at position 5, not on feature 0 as nouns are: its 'a'
    // agrees with "chat" and not with "maison".
    const Word mange{Codes("e0", "0a"), "mangé"};
    // The auxiliary's class letter is written as two adjacent literals because a hex escape takes
    // in all hex digits that follow. In one literal the '0' would become part of the escape
    // instead of the second class letter.
    Check(Keep(TestKeepReadingE, 1),
          {
              {"after an agreeing noun (KE3)", {kChat, mange, kPoint}, 2, 1},
              {"after a noun of the other gender", {kMaison, mange, kPoint}, 2, 0},
              {"after an auxiliary over a pronoun (KE8)",
               {{Codes("m0", "c")},
                {Codes("\xEF"
                       "0")},
                mange,
                kPoint},
               3,
               1},
              {"after a degree adverb (KE12)", {kTres, mange, kPoint}, 2, 1},
          });
}

TEST_F(ReadingTests, DropParticiple) {
    const Word mange{Codes("e0", "0a"), "mangé"};
    // The first two rows mirror KeepParticiple: the noun that makes the keep test say 0 makes this
    // one say 1, and the other way round. The answers need not always be opposite, since a 0 here
    // only means that no reason to drop was found.
    Check(TestDropReadingE,
          {
              {"after a settled noun of the other gender (DE3)", {kMaison, mange, kPoint}, 2, 1},
              {"after an agreeing noun (DE1)", {kChat, mange, kPoint}, 2, 0},
              {"after a preposition (DE5)", {{Codes("p0", " a")}, mange, kPoint}, 2, 1},
              {"after a comma (DE10)", {kComma, mange, kPoint}, 2, 0},
          });
}

TEST_F(ReadingTests, KeepAdverb) {
    // The 0xE9 code is given as an escape because a code takes exactly one byte. Typed as an
    // accented letter in a UTF-8 source it would take two bytes and push the codes after it one
    // position on.
    Check(Keep(TestKeepReadingD, 1),
          {
              {"after an adverb (KD19)", {kTres, kTres, kPoint}, 2, 1},
              {"at the sentence start, d feature 0 'b' (KD2)",
               {{Codes("d0", "b")}, kChat, kPoint},
               1,
               1},
              {"d feature 1 0xE9 outside its frame (KD1)",
               {{Codes("d0", "e\xE9")}, kChat, kPoint},
               1,
               0},
              {"at the sentence start before a comma (KD4)", {kTres, kComma, kChat, kPoint}, 1, 1},
              {"between two nouns", {kChat, kTres, kChat, kPoint}, 2, 0},
          });
}

TEST_F(ReadingTests, DropAdverb) {
    const Word question{Codes("d0", " o"), "comment"};
    // The two DD3 rows differ only in the closing mark: '?' gives 0, '.' gives 1. The 1 comes
    // although the word has no second reading, so the verdict does not tell whether there is
    // another reading to fall back on.
    Check(TestDropReadingD,
          {
              {"d feature 1 0xE9 never (DD1)", {{Codes("d0", "e\xE9")}, kChat, kPoint}, 1, 0},
              {"a question word before its question mark (DD3)",
               {question, kMange, {Codes("?"), "?"}},
               1,
               0},
              {"a question word in a statement (DD3)", {question, kMange, kPoint}, 1, 1},
              {"after a settled determiner, no group after it (DD6)", {kLe, kBien, kPoint}, 2, 1},
              {"no pronoun reading after a noun (DD12)", {kChat, kTres, kPoint}, 2, 0},
          });
}

TEST_F(ReadingTests, KeepDeterminer) {
    // Flag 1 matters for "les", which is also a pronoun: the first row expects 1, so the pronoun
    // keep test must not hold before "chats". The unknown word of the KT3 row has class letters
    // "00" and an 'L' at position 30, the last code.
    Check(Keep(TestKeepReadingT, 1),
          {
              {"before an agreeing noun (KT1)", {kLes, kChats, kPoint}, 1, 1},
              {"before a noun it does not agree with",
               {{Codes("tm", "b   o"), "la"}, kChat, kPoint},
               1,
               0},
              {"before an unknown capitalised word (KT3)",
               {kLe, {With(Codes("00"), 30, 'L'), "Dupont"}, kPoint},
               1,
               1},
              {"the last word", {kChat, kLes}, 2, 0},
          });
}

TEST_F(ReadingTests, DropDeterminer) {
    const Word a{Codes("p0", " a"), "à"};
    // In the DT1 row "le" stands before the noun "chat", a context for which the DT2 row expects
    // 0. The answer is still 1, so the rule on the preceding p word has to win over the one on the
    // following noun.
    Check(TestDropReadingT,
          {
              {"\"le\" after a p word of feature 1 'a' (DT1)",
               {a, {Codes("tm", "a   c"), "le"}, kChat},
               2,
               1},
              {"before a noun (DT2)", {kLes, kChats, kPoint}, 1, 0},
              {"a pronoun reading before a settled verb (DT5)", {kLes, kMange, kPoint}, 1, 1},
              {"before a settled determiner (DT6)", {kLes, kLe, kPoint}, 1, 1},
              {"before a comma (DT8)", {kLes, kComma, kChat}, 1, 0},
          });
}

// With flag 1 a keep verdict stands only when no other reading of the word passes its own keep
// test (flag 0).
TEST_F(ReadingTests, OtherReadingsVetoAKeepVerdict) {
    // The test is held as a plain function pointer with its flag parameter open, since each row
    // calls it with both values.
    struct Veto {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
        int (*test)(TranslationContext &, std::int16_t, std::int16_t);
    };
    // The n block comes first, in the order of the class letters, so the 'a' at position 4 belongs
    // to the noun and the later 'a' to the participle.
    const Word participleNoun{Codes("ne", "a             a")};
    const Veto vetoes[] = {
        {"noun vetoed by the adjective (K31)",
         {kLe, kPetit, kComma, kNoir, kPoint},
         2,
         TestKeepReadingN},
        {"adjective vetoed by the noun (KA22)",
         {kLe, kPetit, kComma, kNoir, kPoint},
         2,
         TestKeepReadingA},
        {"participle vetoed by the noun (KE17)",
         {kChat, participleNoun, kNoir, kPoint},
         2,
         TestKeepReadingE},
        {"adverb vetoed by the noun (KD21)", {kTres, kBien, kNoir, kPoint}, 2, TestKeepReadingD},
        // A possessive that is also an adverb (d block at 10), after an adverb, before its noun.
        {"possessive vetoed by the adverb (KS5)",
         {kTres, {Codes("sd", "a b"), "tout"}, kChat, kPoint},
         2,
         TestKeepReadingS},
    };
    for (const Veto &veto : vetoes) {
        Words(veto.words);
        // The flag 0 call shows that a keep rule does fire here. Without it, the 0 expected for
        // flag 1 could just as well mean that no rule applied, and the veto would go untested.
        EXPECT_EQ(veto.test(*context, veto.position, 0), 1) << veto.what;
        EXPECT_EQ(veto.test(*context, veto.position, 1), 0) << veto.what;
    }
}

// The vetoes by the pronoun keep test: a determiner or possessive that is also a pronoun keeps
// its reading under flag 1 only when the pronoun keep test (flag 0) does not hold.
TEST_F(ReadingTests, ThePronounKeepTestVetoesDeterminersAndPossessives) {
    // A possessive with a pronoun reading (m block at 4, s block at 10) before its noun.
    const Word possessivePronoun{Codes("ms", "3     a b"), "leur"};
    struct Veto {
        const char *what;
        std::vector<Word> words;
        std::int16_t position;
        int (*test)(TranslationContext &, std::int16_t, std::int16_t);
        // States whether the word carries an m reading, which decides below if the pronoun test is
        // asked at all.
        bool hasPronoun;
    };
    const Veto vetoes[] = {
        {"determiner vetoed by the pronoun (KT7)",
         {kLes, kChats, kPoint},
         1,
         TestKeepReadingT,
         true},
        {"a determiner without a pronoun reading is not (KT7)",
         {kLe, kChat, kPoint},
         1,
         TestKeepReadingT,
         false},
        {"possessive vetoed by the pronoun (KS5)",
         {possessivePronoun, kChat, kPoint},
         1,
         TestKeepReadingS,
         true},
        {"a possessive without another reading is not (KS5)",
         {{Codes("s0", "a b"), "mon"}, kChat, kPoint},
         1,
         TestKeepReadingS,
         false},
    };
    for (const Veto &veto : vetoes) {
        Words(veto.words);
        // An assertion, not an expectation: the comparison below has meaning only when the verdict
        // without veto is 1. A failure ends the whole test, so later rows do not run.
        ASSERT_EQ(veto.test(*context, veto.position, 0), 1) << veto.what;
        // The pronoun verdict is computed, not written into the row, so the table checks the link
        // between the two tests and keeps holding if the pronoun rules change. For a word without
        // an m reading the && skips the call and the expected answer stays 1.
        const bool pronounHolds =
            veto.hasPronoun && TestKeepReadingM(*context, veto.position, 0) != 0;
        EXPECT_EQ(veto.test(*context, veto.position, 1), pronounHolds ? 0 : 1) << veto.what;
    }
}

TEST_F(ReadingTests, NeighboursOutsideTheListAreMissingWords) {
    // Every test at the first and the last word of a two-word list reads no neighbour past the
    // list and says no to what needs one.
    Words({kLes, kPetit});
    // Positions 1 and 2 are the ends of the list, 0 and 3 lie just outside it. The answers in the
    // loop are ignored: the point is that the calls return without reading past the list, and a
    // memory checker makes such a read visible. The list is built once, so all calls work on the
    // same terms.
    for (std::int16_t p : {std::int16_t{1}, std::int16_t{2}, std::int16_t{0}, std::int16_t{3}}) {
        TestKeepReadingT(*context, p, 1);
        TestKeepReadingN(*context, p, 1);
        TestDropReadingN(*context, p);
        TestKeepReadingA(*context, p, 1);
        TestDropReadingA(*context, p);
        TestKeepReadingS(*context, p, 1);
        TestDropReadingS(*context, p);
        TestKeepReadingH(*context, p, 1);
        TestKeepReadingE(*context, p, 1);
        TestDropReadingE(*context, p);
        TestKeepReadingD(*context, p, 1);
        TestDropReadingD(*context, p);
        TestDropReadingT(*context, p);
    }
    // "petit" has no t reading and no word after it, so there is nothing to keep. The three checks
    // that follow use positions that hold no word, where the answer must be 0 for keep and drop
    // tests alike.
    EXPECT_EQ(TestKeepReadingT(*context, 2, 1), 0);
    EXPECT_EQ(TestKeepReadingH(*context, 3, 0), 0);
    EXPECT_EQ(TestKeepReadingN(*context, 3, 0), 0);
    EXPECT_EQ(TestDropReadingN(*context, 0), 0);
}

} // namespace homonym_reading_tests_test
} // namespace
} // namespace fexlat::testing
