// The adverb, preposition and conjunction handlers on chunks built here: "as big as" at a
// clause start and inside one, "up"/"down" before a quantity, "too", "then", "quite a",
// "still", "above", "about", "over" at a clause end with and without a verb that takes
// «fini», "out", "for" between clauses, a preposition with nothing to govern, "but" after
// "all" and "everyone", and the test of a word with nothing after it to govern.
#include "item_builder.h"

#include "frame/data_files.h"
#include "wordclass/class_cdp.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace class_cdp_test {

// What one item holds after the handler: the start of its code ("" not checked) and its
// text ("" not checked).
struct Want {
    // Items count from 1, as At() does, so item 2 is the second entry in the row's list of built
    // items.
    int item;
    // Compared as a prefix: "p003a" checks code positions 0 to 4 and says nothing of position 5
    // onwards. To prove that a later position was cleared, the expected code must be long enough
    // to reach it.
    std::string code;
    // Compared in full, unlike the code, so the closing '#' has to be written out as well.
    std::string text;
};

// One table row: the chunk, the word to handle and what must hold afterwards. The last two fields
// have defaults, so a row names them only when it needs a clause verb.
struct Case {
    const char *name;
    std::vector<BuiltItem> items;
    // The item handed to the handler, counted from 1. RunAll also requires the one committed entry
    // to be this item.
    int i;
    // Items left out of this list are not checked, so a row that expects a neighbour to stay as it
    // was has to name that neighbour too.
    std::vector<Want> want;
    // Put stores this in the clause state. It comes before verb in the aggregate, which is why
    // rows that set a verb write an explicit 0 here first.
    int clauseStart = 0;
    // Item number of the clause's verb, 0 for none. A verb among the items does not set it: a row
    // with a 'v' item and 0 here tests a clause whose verb has not been settled yet.
    std::int16_t verb = 0;
};

// Each check is built from the same steps: Put lays out a chunk, a handler changes it in place,
// then Expect and ExpectCommittedOnce read the result out of the shared context. Nothing is
// returned by the handlers, so the next Put must come after the checks.
class CdpTest : public ItemChunkTest {
protected:
    // The items on a fresh walk, each a literal text unless it names its own paradigm.
    void Put(const std::vector<BuiltItem> &items, int clauseStart = 0) {
        // The fresh walk has to come first: the loop below relies on its itemCount, and
        // ExpectCommittedOnce relies on the sequence holding no entries from an earlier chunk.
        PutOnFreshWalk(items);
        // A first paradigm of 0 means that the row gave none, and 32000 marks the text as literal.
        // A test that wants an inflected word can also overwrite the paradigm after Put, as the
        // "as big as" test does with 61.
        for (int k = 1; k <= context.itemCount; ++k)
            if (At(k).paradigms[0] == 0)
                At(k).paradigms[0] = 32000;
        context.clause.clauseStartItem = static_cast<std::int16_t>(clauseStart);
    }
    // Uses EXPECT throughout, so one wrong item does not hide mismatches in the items after it.
    void Expect(const std::vector<Want> &want) {
        for (const Want &w : want) {
            if (!w.code.empty()) {
                EXPECT_EQ(std::string(At(w.item).code, w.code.size()), w.code)
                    << "code of item " << w.item;
            }
            if (!w.text.empty()) {
                EXPECT_EQ(std::string(At(w.item).text), w.text) << "text of item " << w.item;
            }
        }
    }
    // The handler committed item i once, as its own unit.
    void ExpectCommittedOnce(int i) {
        // The entry is read only if there is exactly one. A failed ASSERT leaves this helper
        // alone, so RunAll still goes on to the next row.
        ASSERT_EQ(context.clause.sequenceLength, 1);
        // The sequence counts from 1, so its first entry is at index 1. Item and value both equal
        // to i mean that the entry covers this single word.
        EXPECT_EQ(context.clause.sequenceItem[1], i);
        EXPECT_EQ(context.clause.sequenceValue[1], i);
    }
    // The handler comes as a plain function pointer, so only lambdas without captures fit.
    // Whatever differs between rows has to travel in the Case.
    void RunAll(const std::vector<Case> &cases,
                void (*handle)(TranslationContext &, const Case &)) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // The chunk is rebuilt for every row because handlers rewrite codes and texts in
            // place; without this, one row's changes would reach the next.
            Put(c.items, c.clauseStart);
            handle(context, c);
            Expect(c.want);
            // Also applies to rows where the word stays unchanged: a handler that finds no rule to
            // apply must still commit its word once.
            ExpectCommittedOnce(c.i);
        }
    }
};

TEST_F(CdpTest, NothingToGovernAfterTheWord) {
    struct Next {
        BuiltItem item;
        int want;
    };
    // The class letter alone does not decide. Among 'j' words, sub-class 'j' gives 1 but 0xA1, 'h'
    // and 'r' give 0. A 'z' word gives 1 with sub-class '6' or with 'r' at code position 3,
    // otherwise 0. In the '0' class, 'l' and 'p' give 1 and 't' gives 0.
    const std::vector<Next> nexts = {
        {{"v0", "dort#"}, 1},    {{".0", ".#"}, 1},
        {{"p0", "de#"}, 1},      {{")0", ")#"}, 1},
        {{"d0", "ici#"}, 1},     {{":0", ":#"}, 1},
        {{",0", ",#"}, 1},       {{"=0", "#"}, 1},
        {{"c0", "et#"}, 1},      {{"jj", "qui#"}, 1},
        {{"j\xA1", "dont#"}, 0}, {{"jh", "que#"}, 0},
        {{"jr", "que#"}, 0},     {{"z0", "ferm#", {{3, 'r'}}}, 1},
        {{"z6", "ferm#"}, 1},    {{"z0", "ferm#"}, 0},
        {{"0l", "dedans#"}, 1},  {{"0p", "dessus#"}, 1},
        {{"0t", "le#"}, 0},      {{"t0", "le#"}, 0},
        {{"n0", "chat#"}, 0},    {{"a0", "noir#"}, 0},
        {{"m0", "il#"}, 0},
    };
    for (const Next &n : nexts) {
        SCOPED_TRACE(n.item.classPair);
        // The tested preposition is item 1 and the varying word item 2, so the answer can depend
        // only on what follows.
        Put({{"p0", "dessus#"}, n.item});
        EXPECT_EQ(NoObjectAfter(context, 1), n.want);
    }
    // The last item governs nothing; an index outside the chunk is no word at all.
    Put({{"n0", "chat#"}, {"p0", "dessus#"}});
    // The chunk has two items: 2 is the last valid index, while 0 and 3 lie just outside on either
    // side. The two situations give opposite answers, so a caller cannot take 0 to mean that an
    // object was found.
    EXPECT_EQ(NoObjectAfter(context, 2), 1);
    EXPECT_EQ(NoObjectAfter(context, 0), 0);
    EXPECT_EQ(NoObjectAfter(context, 3), 0);
}

// "As big as a house": the first "as" opens the comparison only at the clause start, before
// a word that is an adjective and no verb, with a word after it.
TEST_F(CdpTest, AsAdjectiveAsAtTheClauseStart) {
    // Both "as" words carry the letter 'k' at code position 4; each pair in the inner braces is a
    // position and the character placed there.
    const std::vector<BuiltItem> asBigAs = {{"d0", "comme#", {{4, 'k'}}},
                                            {"a0", "grand#"},
                                            {"d0", "comme#", {{4, 'k'}}},
                                            {"t0", "une#"},
                                            {"n0", "maison#"}};
    Put(asBigAs);
    // Set after Put, which has just made the word a literal with 32000. The adjective needs a real
    // paradigm here so that the checks below can tell its inflected part from the literal part
    // added to it.
    At(2).paradigms[0] = 61;
    At(2).formCodes[0] = 1;
    HandleClassD(context, 1, 0);
    // The first "as" changes from class 'd' to 'j', its letter 'k' is cleared and 'p' is set at
    // position 5. The «que» of the comparison is attached to the adjective with '&', giving one
    // item of two parts.
    Expect({{1, "j0000p", "aussi#"}, {2, "a0", "grand&que#"}});
    // Each part has its own paradigm slot: «grand» keeps 61 in slot 0 and the added «que» is a
    // literal, 32000, in slot 1. Losing the first would stop the adjective from being inflected.
    EXPECT_EQ(At(2).paradigms[0], 61);
    EXPECT_EQ(At(2).paradigms[1], 32000);
    ExpectCommittedOnce(1);

    // Each row breaks one condition of the comparison and expects both the word and its neighbour
    // to keep their text. In the first row the "as" is item 3, behind a pronoun and a verb.
    const std::vector<Case> unchanged = {
        {"inside the clause",
         {{"m0", "il#"},
          {"v0", "est#"},
          {"d0", "comme#", {{4, 'k'}}},
          {"a0", "grand#"},
          {"n0", "chat#"}},
         3,
         {{3, "d000k", "comme#"}, {4, "", "grand#"}}},
        {"before a word that is also a verb",
         {{"d0", "comme#", {{4, 'k'}}}, {"yv", "ouvert#"}, {"n0", "chat#"}},
         1,
         {{1, "d000k", "comme#"}, {2, "yv", "ouvert#"}}},
        {"with nothing after the adjective",
         {{"d0", "comme#", {{4, 'k'}}}, {"a0", "grand#"}},
         1,
         {{1, "d000k", "comme#"}, {2, "", "grand#"}}},
    };
    RunAll(unchanged, [](TranslationContext &t, const Case &c) { HandleClassD(t, c.i, 0); });
}

TEST_F(CdpTest, AdverbsByTheirLetter) {
    const std::string enHausse(platform::oem850("en hausse de#").data());
    // In code page 850 «ê» is a single byte, while in UTF-8 it takes two, so the expected text is
    // converted before it is compared with the item's bytes.
    const std::string toutDeMeme(platform::oem850("tout de même#").data());
    // The rows for "then" separate two choices. An if-clause closed by a comma gives «donc», with
    // class 'j' before a pronoun and 'd' before a verb. A comma or "and" without an if-clause
    // gives «ensuite», and with neither the word stays «alors». The rows for "too" and "quite a"
    // also check the article, which changes from class 't' to 'a' and keeps its 'e' at position 3.
    const std::vector<Case> cases = {
        {"up before a number and a unit",
         {{"d0", "haut#", {{4, 'u'}}}, {"h0", "5#"}, {"n0", "%#", {{6, 'u'}}}},
         1,
         {{1, "p003a", enHausse}}},
        {"down before a number mark",
         {{"d0", "bas#", {{4, 'd'}}}, {"h0", "3#", {{19, '\xED'}}}},
         1,
         {{1, "p003a", platform::oem850("en baisse de#").data()}}},
        {"up before a plain noun stays",
         {{"d0", "haut#", {{4, 'u'}}}, {"n0", "chat#"}, {".0", ".#"}},
         1,
         {{1, "d000u", "haut#"}}},
        {"too before an adjective; the article after it becomes an adjective",
         {{"d0", "aussi#", {{4, 'c'}}}, {"a0", "grand#"}, {"t0", "une#", {{3, 'e'}}}},
         1,
         {{1, "d000c", "trop#"}, {3, "a00e", ""}}},
        {"too after a verb stays",
         {{"v0", "dort#"}, {"d0", "aussi#", {{4, 'c'}}}, {".0", ".#"}},
         2,
         {{2, "d000c", "aussi#"}}},
        {"then after an if-clause and a comma, before a pronoun",
         {{"j0", "si#", {{4, 'i'}}},
          {"m0", "il#"},
          {"v0", "dort#"},
          {",0", ",#"},
          {"d0", "alors#", {{4, 'T'}}},
          {"m0", "il#"}},
         5,
         {{5, "j000T", "donc#"}}},
        {"then after an if-clause and a comma, before a verb",
         {{"j0", "si#", {{4, 'i'}}},
          {"v0", "dort#"},
          {",0", ",#"},
          {"d0", "alors#", {{4, 'T'}}},
          {"v0", "mange#"}},
         4,
         {{4, "d000T", "donc#"}}},
        {"and then",
         {{"c0", "et#", {{4, 'd'}}}, {"d0", "alors#", {{4, 'T'}}}, {"m0", "il#"}},
         2,
         {{2, "d000T", "ensuite#"}}},
        {"then after a comma before a verb",
         {{"v0", "dort#"}, {",0", ",#"}, {"d0", "alors#", {{4, 'T'}}}, {"v0", "mange#"}},
         3,
         {{3, "d000T", "ensuite#"}}},
        {"then without a comma stays",
         {{"m0", "il#"}, {"d0", "alors#", {{4, 'T'}}}, {"v0", "dort#"}},
         2,
         {{2, "d000T", "alors#"}}},
        {"quite a before a noun",
         {{"d0", "assez#", {{4, '\xA2'}}}, {"t0", "un#", {{3, 'e'}}}, {"n0", "homme#"}},
         1,
         {{1, "t00e\xA2", "@#"}, {2, "a00e", "vrai#"}}},
        {"quite a before a noun of sub-class v stays",
         {{"d0", "assez#", {{4, '\xA2'}}}, {"t0", "un#", {{3, 'e'}}}, {"nv", "homme#"}},
         1,
         {{1, "d000\xA2", "assez#"}, {2, "t00e", "un#"}}},
        {"still opening the clause before a comma",
         {{"d0", "toujours#", {{4, '2'}}}, {",0", ",#"}, {"m0", "il#"}},
         1,
         {{1, "d0002", toutDeMeme}}},
        {"still after a conjunction before a pronoun",
         {{"v0", "dort#"}, {"c0", "mais#"}, {"d0", "toujours#", {{4, '2'}}}, {"m0", "il#"}},
         3,
         {{3, "d0002", toutDeMeme}}},
        {"still before an indefinite article stays",
         {{"d0", "toujours#", {{4, '2'}}}, {"t0", "un#", {{3, 'e'}}}, {"n0", "chat#"}},
         1,
         {{1, "d0002", "toujours#"}}},
        {"still after a pronoun stays",
         {{"m0", "il#"}, {"d0", "toujours#", {{4, '2'}}}, {"v0", "dort#"}},
         2,
         {{2, "d0002", "toujours#"}}},
        {"a letter without a rule",
         {{"d0", "ici#", {{4, 'x'}}}, {"h0", "5#"}},
         1,
         {{1, "d000x", "ici#"}}},
    };
    RunAll(cases,
           [](TranslationContext &t, const Case &c) { HandleClassD(t, c.i, c.clauseStart); });
    // The word after "quite a" takes the adjective paradigm.
    Put(cases[10].items);
    // Index 10, counted from 0, is the row "quite a before a noun". Adding or removing a row above
    // it means changing this index.
    HandleClassD(context, 1, 0);
    // Put had marked this item as a literal, 32000, so 61 with form code 1 can only come from the
    // handler. «vrai» is therefore inflected as an adjective instead of being printed as it
    // stands.
    EXPECT_EQ(At(2).paradigms[0], 61);
    EXPECT_EQ(At(2).formCodes[0], 1);
}

TEST_F(CdpTest, PrepositionsByTheirLetter) {
    // When nothing follows to govern, a preposition without a rule of its own goes from "p000f0bx"
    // to "d000f000": the letter at position 4 survives, while positions 5 to 7 are cleared. The
    // last row shows that a rule for the word's letter wins over this: "for" before another
    // preposition has no object either, yet becomes the conjunction "j0000". For "over" at the
    // clause end, «fini» needs both a verb number and 'r' at position 13 of that verb; lacking
    // either gives "@#".
    const std::vector<Case> cases = {
        {"above after an article, before a verb: the noun",
         {{"t0", "le#"}, {"p0", "dessus#", {{4, 'v'}}}, {"v0", "dit#"}},
         2,
         {{2, "n00ec", "susdit#"}}},
        {"above after an article, before a noun: the adjective",
         {{"t0", "les#"}, {"p0", "dessus#", {{4, 'v'}}}, {"n0", "remarques#"}},
         2,
         {{2, "a000b", "susdit#"}}},
        {"above before an article stays",
         {{"v0", "est#"}, {"p0", "au-dessus de#", {{4, 'v'}}}, {"t0", "la#"}},
         2,
         {{2, "p000v", "au-dessus de#"}}},
        {"above before a number: the adverb with «de»",
         {{"n0", "prix#"}, {"p0", "au-dessus#", {{4, 'v'}}}, {"h0", "5#"}},
         2,
         {{2, "d00kv", "au-dessus&de#"}}},
        {"about before a number",
         {{"v0", "a#"}, {"p0", "au sujet de#", {{4, '9'}}}, {"h0", "5#"}},
         2,
         {{2, "d00k9w", "environ#"}}},
        {"about before a noun of number",
         {{"v0", "a#"}, {"p0", "au sujet de#", {{4, '9'}}}, {"n0", "cent#", {{6, 't'}}}},
         2,
         {{2, "d00k9w", "environ#"}}},
        {"about before an article stays",
         {{"v0", "lit#"}, {"p0", "au sujet de#", {{4, '9'}}}, {"t0", "le#"}},
         2,
         {{2, "p0009", "au sujet de#"}}},
        {"over before a number",
         {{"v0", "a#"}, {"p0", "au-dessus de#", {{4, 'o'}}}, {"h0", "5#"}},
         2,
         {{2, "d000ow", "plus de#"}}},
        {"over before an article and a counted noun",
         {{"v0", "a#"},
          {"p0", "au-dessus de#", {{4, 'o'}}},
          {"t0", "un#", {{3, 'e'}}},
          {"n0", "cent#", {{6, 'u'}}}},
         2,
         {{2, "d000ow", "plus de#"}}},
        {"over before a time span",
         {{"v0", "dort#"},
          {"p0", "au-dessus de#", {{4, 'o'}}},
          {"t0", "les#"},
          {"a0", "derniers#", {{6, 't'}}},
          {"h0", "5#"}},
         2,
         {{2, "p0000", "pendant#"}}},
        {"over before a noun stays",
         {{"v0", "saute#"}, {"p0", "au-dessus de#", {{4, 'o'}}}, {"t0", "le#"}, {"n0", "mur#"}},
         2,
         {{2, "p000o", "au-dessus de#"}}},
        {"over at the clause end after a verb that takes «fini»",
         {{"v0", "est#", {{13, 'r'}}}, {"p0", "au-dessus de#", {{4, 'o'}}}, {".0", ".#"}},
         2,
         {{2, "a00000v00a", "fini#"}},
         0,
         1},
        {"over at the clause end after another verb",
         {{"v0", "saute#"}, {"p0", "au-dessus de#", {{4, 'o'}}}, {".0", ".#"}},
         2,
         {{2, "d000o", "@#"}},
         0,
         1},
        {"over at the clause end without a verb",
         {{"n0", "jeu#"}, {"p0", "au-dessus de#", {{4, 'o'}}}},
         2,
         {{2, "d000o", "@#"}}},
        {"out after a verb that takes it",
         {{"v0", "est#", {{13, 'r'}}}, {"p0", "dehors#", {{4, '\xEE'}}}, {"t0", "la#"}},
         2,
         {{2, "p000\xEE", "hors de#"}},
         0,
         1},
        {"out after another verb stays",
         {{"v0", "va#"}, {"p0", "dehors#", {{4, '\xEE'}}}, {"t0", "la#"}},
         2,
         {{2, "p000\xEE", "dehors#"}},
         0,
         1},
        {"for before a subject pronoun",
         {{"a0", "fatigu\x82#"},
          {",0", ",#"},
          {"p0", "pour#", {{4, 't'}}},
          {"m0", "il#", {{5, 'r'}}}},
         3,
         {{3, "j0000", "car#"}}},
        {"for after a comma before a clause opener",
         {{"v0", "dort#"}, {",0", ",#"}, {"p0", "pour#", {{4, 't'}}}, {"0l", "quand#"}},
         3,
         {{3, "j0000", "car#"}}},
        {"for before a noun stays",
         {{"v0", "est#"}, {"p0", "pour#", {{4, 't'}}}, {"t0", "le#"}, {"n0", "gar\x87on#"}},
         2,
         {{2, "p000t", "pour#"}}},
        {"a preposition with nothing to govern becomes an adverb of its letter",
         {{"v0", "entre#"}, {"p0", "dans#", {{4, 'f'}, {6, 'b'}, {7, 'x'}}}, {".0", ".#"}},
         2,
         {{2, "d000f000", "dans#"}}},
        {"with an object it stays",
         {{"v0", "entre#"}, {"p0", "dans#", {{4, 'f'}, {6, 'b'}}}, {"t0", "la#"}},
         2,
         {{2, "p000f0b", "dans#"}}},
        {"for opening a clause keeps the conjunction, though nothing follows to govern",
         {{"p0", "pour#", {{4, 't'}, {6, 'b'}}}, {"p0", "dans#"}},
         1,
         {{1, "j0000", "car#"}}},
    };
    RunAll(cases, [](TranslationContext &t, const Case &c) {
        // The handler takes the verb by pointer and the row is const, so it works on a copy. What
        // it leaves in the copy is not checked.
        std::int16_t verb = c.verb;
        HandleClassP(t, c.i, &verb);
    });
}

// A preposition of letter '=' whose text opens with 0xA4 puts «de» before the word in front
// of it, unless the word before that has letter 'm'.
TEST_F(CdpTest, TheMarkedPrepositionPutsDeBeforeTheWordInFront) {
    // The word before the adjective has no letter at position 4 here; the second chunk differs
    // only in the 'm' set there, so that letter alone accounts for the different result.
    Put({{"n0", "envie#"}, {"a0", "capable#"}, {"p0", "\xA4#", {{4, '='}}}});
    std::int16_t verb = 0;
    HandleClassP(context, 3, &verb);
    // «de» is joined with a space and not with '&', so the item's text remains a single part.
    EXPECT_STREQ(At(2).text, "de capable#");
    Put({{"n0", "envie#", {{4, 'm'}}}, {"a0", "capable#"}, {"p0", "\xA4#", {{4, '='}}}});
    HandleClassP(context, 3, &verb);
    EXPECT_STREQ(At(2).text, "capable#");
}

TEST_F(CdpTest, ButAfterAllAndEveryone) {
    // "Everyone" is found from a distance: in the second row it is item 1 and "but" is item 5. A
    // comma in between stops the search, and so does a clause verb in between: verb is 2 with
    // "but" at 3. The third row has a verb item too but leaves verb at 0, and still gives «sauf».
    // For "all but impossible" two items change: "but" becomes «presque» and the pronoun before it
    // is reduced to a blank adverb.
    const std::vector<Case> cases = {
        {"all but the cat",
         {{"m0", "tous#", {{6, 'b'}}}, {"c0", "mais#", {{4, 'c'}}}, {"t0", "le#"}, {"n0", "chat#"}},
         2,
         {{2, "p000000", "sauf#"}, {1, "m0", "tous#"}}},
        {"everyone in the house but the dog",
         {{"m0", "tout le monde#", {{6, 'n'}}},
          {"p0", "dans#"},
          {"t0", "la#"},
          {"n0", "maison#"},
          {"c0", "mais#", {{4, 'c'}}},
          {"t0", "le#"},
          {"n0", "chien#"}},
         5,
         {{5, "p000000", "sauf#"}}},
        {"everyone ... but before a noun",
         {{"m0", "tout le monde#", {{6, 'n'}}},
          {"v0", "dort#"},
          {"c0", "mais#", {{4, 'c'}}},
          {"n0", "chat#"}},
         3,
         {{3, "p000000", "sauf#"}}},
        {"everyone ... but after a comma stays",
         {{"m0", "tout le monde#", {{6, 'n'}}},
          {"v0", "dort#"},
          {",0", ",#"},
          {"c0", "mais#", {{4, 'c'}}},
          {"t0", "le#"}},
         4,
         {{4, "c000c", "mais#"}}},
        {"everyone ... but after the clause's verb stays",
         {{"m0", "tout le monde#", {{6, 'n'}}},
          {"v0", "dort#"},
          {"c0", "mais#", {{4, 'c'}}},
          {"t0", "le#"}},
         3,
         {{3, "c000c", "mais#"}},
         0,
         2},
        {"a pronoun of another kind before it stays",
         {{"m0", "il#", {{6, 'p'}}}, {"v0", "dort#"}, {"c0", "mais#", {{4, 'c'}}}, {"t0", "le#"}},
         3,
         {{3, "c000c", "mais#"}}},
        {"all but impossible",
         {{"v0", "est#"},
          {"m0", "tous#", {{6, 'b'}}},
          {"c0", "mais#", {{4, 'c'}}},
          {"a0", "impossible#"}},
         3,
         {{3, "d0000000", "presque#"}, {2, "d0000000", " #"}}},
        {"all but before a noun stays",
         {{"v0", "est#"},
          {"m0", "tous#", {{6, 'b'}}},
          {"c0", "mais#", {{4, 'c'}}},
          {"n0", "chat#"}},
         3,
         {{3, "c000c", "mais#"}, {2, "m000", "tous#"}}},
        {"another conjunction after all stays",
         {{"m0", "tous#", {{6, 'b'}}}, {"c0", "et#", {{4, 'e'}}}, {"t0", "le#"}},
         2,
         {{2, "c000e", "et#"}}},
        {"but opening the chunk",
         {{"c0", "mais#", {{4, 'c'}}}, {"t0", "le#"}, {"n0", "chat#"}},
         1,
         {{1, "c000c", "mais#"}}},
    };
    // This handler takes the clause verb by value, unlike HandleClassP, so the row's own number
    // can be passed directly.
    RunAll(cases, [](TranslationContext &t, const Case &c) { HandleClassC(t, c.i, c.verb); });
}

} // namespace class_cdp_test
} // namespace
} // namespace efxlat::testing
