// The handler of the homonym classes 'x', 'y' and 'z' on chunks built here: the decisions at
// the entry (an adverb of time before the homonym, a clause-start governor before "be"), the
// reading actions (a non-verb "v" homonym before a noun, a participle after a clause verb of
// kind "hlw"), the 'x'/'y' procedure ("grâce à", a verb candidate after an article or
// adjective, a homonym before the clause end) and the 'z' procedure (the "j0000p" function
// word, the noun governor with 's', the governor with 'l' and the unit, "cc" and the
// opener, a comma governor after an 'e' or 'a' item), and the bounds of the group lists.
#include "item_builder.h"

#include "frame/data_files.h"
#include "wordclass/homonyms_xyz.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace homonyms_xyz_test {

class HomonymTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.verbEnd = 340;
    }
    void Put(const std::vector<BuiltItem> &items) {
        PutOnFreshWalk(items);
        // No clause-end entry: the clause runs to the sentence mark.
        context.presyntax.clauseEnds = {};
        clauseVerb = 0;
    }
    void Pairs(int k, std::initializer_list<std::pair<std::int16_t, std::int16_t>> pairs) {
        int n = 0;
        for (const auto &[p, f] : pairs) {
            At(k).paradigms[n] = p;
            At(k).formCodes[n++] = f;
        }
    }
    std::string Code(int k, int n) { return std::string(At(k).code, static_cast<std::size_t>(n)); }
    int LastEntryItem() {
        return context.clause.sequenceItem[static_cast<std::size_t>(context.clause.sequenceLength)];
    }
    std::int16_t clauseVerb = 0;
};

// A participle that opens its own clause becomes the adverbial participle "dj": its verb
// readings stay (its adjective ones for 'x' at 15); one coordinated after it goes along.
TEST_F(HomonymTest, AParticipleClauseIsCommittedAsAdverbialParticiples) {
    struct Case {
        char mark15;
        const char *text;
    };
    for (const Case &c : {Case{'0', "fermant#"}, Case{'x', "ferm\x82#"}}) {
        Put({{"z0",
              "fermant#ferm\x82#",
              {{2, 'k'}, {3, 'k'}, {4, 'k'}, {5, 'k'}, {6, 'k'}, {8, 'k'}, {15, c.mark15}}},
             {".0", ".#"}});
        Pairs(1, {{141, 36}, {62, 1}});
        ConvertParticipleToDj(context, 1);
        EXPECT_EQ(Code(1, 9), "dj00k0k00") << c.mark15;
        EXPECT_EQ(std::string(At(1).text), c.text) << c.mark15;
    }
    // Outside the chunk nothing is written.
    ConvertParticipleToDj(context, 5);

    Put({{"v0", "dort#", {{2, 'f'}}},
         {"z0", "fermant#"},
         {"c0", "et#"},
         {"z0", "ouvrant#"},
         {".0", ".#"}});
    Pairs(2, {{141, 36}});
    Pairs(4, {{141, 36}});
    int at = 2;
    CommitParticipleClause(context, &at, 1);
    EXPECT_EQ(at, 4) << "the coordinated participle is taken along";
    EXPECT_EQ(Code(2, 2), "dj");
    EXPECT_EQ(Code(4, 2), "dj");
    EXPECT_EQ(std::string(At(2).text).rfind("ne", 0), 0u) << "a negated governor: «ne» in front";
    EXPECT_EQ(LastEntryItem(), 4);
}

// An adverb of time with code[4] 't' decides at once: a 'z' item becomes a participle group
// with its auxiliary, an 'x' item a finite verb; either way one verb group is counted.
TEST_F(HomonymTest, AnAdverbOfTimeBeforeTheHomonymDecidesAtOnce) {
    struct Case {
        const char *pair;
        char class0;
        char mark3;
    };
    for (const Case &c : {Case{"ze", 'v', 'p'}, Case{"x6", 'v', 'r'}}) {
        Put({{"m0", "il#"}, {"d0", "hier#", {{4, 't'}}}, {c.pair, "ferm#"}, {".0", ".#"}});
        Pairs(3, {{141, 36}});
        HandleClassXYZ(context, &clauseVerb, 3, 0);
        EXPECT_EQ(At(3).code[0], c.class0) << c.pair;
        EXPECT_EQ(At(3).code[3], c.mark3) << c.pair;
        EXPECT_EQ(clauseVerb, 3) << c.pair;
        EXPECT_EQ(context.clause.boundaryCount, 1) << c.pair;
        EXPECT_EQ(context.clause.boundary[0], context.clause.sequenceLength) << c.pair;
        EXPECT_EQ(LastEntryItem(), 3) << c.pair;
    }
    // The participle group takes «avoir» (verb base + 101) in front, in the third person.
    EXPECT_EQ(At(3).paradigms[0], 141);
    Put({{"m0", "il#"}, {"d0", "hier#", {{4, 't'}}}, {"ze", "ferm#"}, {".0", ".#"}});
    Pairs(3, {{141, 36}});
    HandleClassXYZ(context, &clauseVerb, 3, 0);
    EXPECT_EQ(At(3).paradigms[0], 241);
    EXPECT_EQ(At(3).formCodes[0], 3);
    EXPECT_EQ(At(3).paradigms[1], 141);
    EXPECT_EQ(At(3).formCodes[1], 36);
}

// A 'z' homonym that opens the clause before "be" (code[1] '1') is a participle without a
// verb group (its pairs take the participle's form code).
TEST_F(HomonymTest, AClauseOpeningHomonymBeforeBeIsAParticiple) {
    Put({{"z5", "ferm#"}, {"v1", "@#"}, {".0", ".#"}});
    Pairs(1, {{141, 41}});
    HandleClassXYZ(context, &clauseVerb, 1, 0);
    EXPECT_EQ(At(1).code[0], 'e');
    EXPECT_EQ(At(1).formCodes[0], 36);
    EXPECT_EQ(context.clause.boundaryCount, 0);
    EXPECT_EQ(context.clause.sequenceLength, 1);
    EXPECT_EQ(clauseVerb, 0);
}

// A non-verb 'y' homonym of sub-class 'v' before a noun of class 'h': the two change places
// and the noun takes «les» in front.
TEST_F(HomonymTest, AVHomonymBeforeAnHNounChangesPlaces) {
    Put({{"t0", "le#"}, {"yv", "ouvert#"}, {"h0", "gens#"}, {".0", ".#"}});
    Pairs(2, {{61, 1}});
    homonyms::Homonym h(context, &clauseVerb, 2, 0);
    h.ReadAsNonVerb();
    EXPECT_STREQ(At(2).text, "les gens#");
    EXPECT_EQ(At(3).code[0], 's');
    EXPECT_STREQ(At(3).text, "ouvert#");
    EXPECT_EQ(At(1).code[0], 's') << "the article before it";
    EXPECT_EQ(LastEntryItem(), 2);
}

// A participle within three items of a clause verb whose code[11] is in "hlw" becomes an
// infinitive; no verb group is counted.
TEST_F(HomonymTest, AParticipleAfterAVerbOfKindHlwIsAnInfinitive) {
    for (const char kind : {'h', 'l', 'w'}) {
        Put({{"m0", "il#"}, {"v0", "@#", {{11, kind}}}, {"zq", "ferm#"}, {".0", ".#"}});
        Pairs(3, {{141, 41}});
        clauseVerb = 2;
        homonyms::Homonym h(context, &clauseVerb, 3, 0);
        h.ReadAsParticipleGroup();
        EXPECT_EQ(Code(3, 3), "iii") << kind;
        EXPECT_EQ(clauseVerb, 3) << kind;
        EXPECT_EQ(context.clause.boundaryCount, 0) << kind;
        EXPECT_EQ(At(3).formCodes[0], 41) << kind;
    }
}

// Entered at once, before the governor's code is taken, the participle group reads a blank
// governor code: neither the comma-governor branch nor the pronoun branch fires.
TEST_F(HomonymTest, TheParticipleGroupAtEntryReadsABlankGovernor) {
    Put({{"c0", "et#"}, {"d0", "hier#", {{4, 't'}}}, {"zq", "ferm#"}, {".0", ".#"}});
    Pairs(3, {{141, 41}});
    HandleClassXYZ(context, &clauseVerb, 3, 0);
    EXPECT_EQ(At(3).code[0], 'v');
    EXPECT_EQ(Code(3, 4).substr(2), "mr");
    EXPECT_EQ(At(3).formCodes[0], 6) << "the finite form: 41 less 35";
}

// Class 'x' with code[18] 0xEA before '=' ("thanks to"): «grâce à», the homonym empty.
TEST_F(HomonymTest, ThanksToGivesGraceA) {
    Put({{"x6", "merci#", {{18, '\xEA'}}}, {"=0", "@#"}, {"n0", "aide#"}, {".0", ".#"}});
    HandleClassXYZ(context, &clauseVerb, 1, 0);
    static constexpr auto kGrace = platform::oem850("grâce à#");
    EXPECT_EQ(At(1).code[0], 'd');
    EXPECT_STREQ(At(1).text, "#");
    EXPECT_EQ(At(2).code[0], 'p');
    EXPECT_STREQ(At(2).text, kGrace.data());
}

// After an article or an adjective governor (an adverb between them), a homonym of
// sub-class 'v' is recorded as a verb candidate: its own code is committed and its entry
// noted. Right after the article it keeps its non-verb reading.
TEST_F(HomonymTest, AVHomonymAfterAnArticleIsAVerbCandidate) {
    for (const char *governor : {"t0", "a0"}) {
        Put({{"m0", "il#"},
             {"v0", "@#"},
             {governor, "le#"},
             {"d0", "bien#"},
             {"yv", "ouvr#"},
             {"n0", "porte#"},
             {".0", ".#"}});
        context.clause.sequenceLength = 4;
        HandleClassXYZ(context, &clauseVerb, 5, 0);
        EXPECT_EQ(context.walk.verbCandidateCount, 1) << governor;
        EXPECT_EQ(context.walk.verbCandidates[1], 5) << governor;
        EXPECT_EQ(At(5).code[0], 'y') << governor;
    }
    Put({{"t0", "le#"}, {"yv", "ouvr#"}, {"n0", "porte#"}, {".0", ".#"}});
    Pairs(2, {{150, 41}, {61, 1}});
    std::strcpy(At(2).text, "ouv#ouvert#");
    HandleClassXYZ(context, &clauseVerb, 2, 0);
    EXPECT_EQ(context.walk.verbCandidateCount, 0);
    EXPECT_EQ(At(2).code[0], 'a');
    EXPECT_STREQ(At(2).text, "ouvert#");
}

// Right before the clause end, after a comma: with code[11] 'i' and no capital mark a verb
// candidate, with a capital mark ('C' or 'L') a non-verb.
TEST_F(HomonymTest, BeforeTheClauseEndTheCapitalMarkDecides) {
    struct Case {
        char capital;
        int candidates;
        char class0;
    };
    for (const Case &c : {Case{'0', 1, 'x'}, Case{'C', 0, 'n'}, Case{'L', 0, 'n'}}) {
        Put({{"m0", "ils#"},
             {",0", ",#"},
             {"x6", "travaill#", {{11, 'i'}, {29, c.capital}}},
             {".0", ".#"}});
        context.presyntax.clauseEnds = {0, 1, 4, 0};
        Pairs(3, {{141, 41}, {8, 1}});
        std::strcpy(At(3).text, "travaill#trav#");
        HandleClassXYZ(context, &clauseVerb, 3, 0);
        EXPECT_EQ(context.walk.verbCandidateCount, c.candidates) << c.capital;
        EXPECT_EQ(At(3).code[0], c.class0) << c.capital;
    }
}

// A 'z' homonym of sub-class 'w' before a comma becomes the function word "j0000p" and keeps
// only its literal translations.
TEST_F(HomonymTest, AWHomonymBeforeACommaIsAFunctionWord) {
    Put({{"m0", "il#"}, {"zw", "ferm#vu que#"}, {",0", ",#"}, {".0", ".#"}});
    Pairs(2, {{141, 36}, {32000, 0}});
    HandleClassXYZ(context, &clauseVerb, 2, 0);
    EXPECT_EQ(Code(2, 6), "j0000p");
    EXPECT_STREQ(At(2).text, "vu que#");
    EXPECT_EQ(LastEntryItem(), 2);
}

// After a noun governor whose code[4] is 's' the 'z' homonym is an adjective, whatever
// follows.
TEST_F(HomonymTest, AfterAnSNounTheHomonymIsAnAdjective) {
    for (const char *next : {"t0", "v0", ".0"}) {
        Put({{"m0", "il#"}, {"n0", "livre#", {{4, 's'}}}, {"ze", "ferm#"}, {next, "x#"}});
        Pairs(3, {{141, 36}, {61, 1}});
        std::strcpy(At(3).text, "ferm#ferm\xE9#");
        HandleClassXYZ(context, &clauseVerb, 3, 0);
        EXPECT_EQ(At(3).code[0], 'a') << next;
        EXPECT_EQ(At(3).paradigms[0], 61) << next;
        EXPECT_EQ(context.clause.boundaryCount, 0) << next;
    }
}

// After a governor with code[1] 'l' (not a noun, article or preposition) and before a word
// that is no noun, the governor and the homonym are one unit: the sequence drops back by
// their distance before the unit is committed.
TEST_F(HomonymTest, AGovernorWithLAndTheHomonymAreOneUnit) {
    Put({{"m0", "il#"}, {"0l", "une fois#"}, {"zq", "ferm#"}, {"v0", "@#"}, {".0", ".#"}});
    Pairs(3, {{141, 36}});
    context.clause.sequenceLength = 2;
    context.clause.sequenceItem[2] = 2;
    HandleClassXYZ(context, &clauseVerb, 3, 0);
    EXPECT_EQ(context.clause.sequenceLength, 2);
    EXPECT_EQ(context.clause.sequenceItem[2], 3);
    EXPECT_EQ(context.clause.sequenceValue[2], 2);
    EXPECT_EQ(Code(3, 2), "dj");
}

// Under a governor "cc" the homonym goes into the opener value; under a later 'c' governor
// the opener's class decides: a verb gives a finite verb, anything else a participle.
TEST_F(HomonymTest, AnOpenerDecidesUnderAConjunction) {
    Put({{"cc", "soit#"}, {"ze", "ferm#"}, {"t0", "la#"}, {"n0", "porte#"}, {".0", ".#"}});
    Pairs(2, {{141, 36}});
    HandleClassXYZ(context, &clauseVerb, 2, 0);
    EXPECT_EQ(context.walk.openerValue, 2);
    EXPECT_EQ(At(2).code[0], 'v') << "an article follows: a finite verb";
    struct Case {
        const char *opener;
        char class0;
    };
    for (const Case &c : {Case{"v0", 'v'}, Case{"n0", 'e'}}) {
        Put({{c.opener, "x#"}, {"m0", "il#"}, {"c0", "et#"}, {"z5", "ferm#"}, {".0", ".#"}});
        Pairs(4, {{141, 41}});
        context.walk.openerValue = 1;
        HandleClassXYZ(context, &clauseVerb, 4, 0);
        EXPECT_EQ(At(4).code[0], c.class0) << c.opener;
    }
}

// Under a comma governor, after an item of class 'e' or 'a' and before a noun-like word, the
// homonym takes the class of the item before the comma as its reading.
TEST_F(HomonymTest, AfterACommaTheReadingFollowsTheItemBeforeIt) {
    for (const char *before : {"e0", "a0"}) {
        Put({{"m0", "il#"},
             {before, "x#"},
             {",0", ",#"},
             {"zi", "ferm#"},
             {"n0", "porte#"},
             {".0", ".#"}});
        Pairs(4, {{141, 41}});
        HandleClassXYZ(context, &clauseVerb, 4, 0);
        EXPECT_EQ(At(4).code[0], before[0]) << before;
        EXPECT_EQ(context.clause.boundaryCount, 0) << before;
    }
}

// A 'z' homonym that opens its clause, of a sub-class outside "q5mi": the adjective before a
// sentence mark or comma, the participle before a noun, and "given" before an article
// «étant donné» (before "that" a conjunction item with "that" recoded "jj").
TEST_F(HomonymTest, TheClauseOpeningRulesOfZ) {
    static constexpr auto kGiven = platform::oem850("étant donné#");
    struct Case {
        const char *next;
        char mark6;
        char class0;
        const char *text;
        const char *nextCode;
    };
    const Case cases[] = {
        {".0", '0', 'a', "ferm#", ".0"},
        {",0", '0', 'a', "ferm#", ",0"},
        {"n0", '0', 'e', "ferm#", "n0"},
        {"t0", 'g', 'p', kGiven.data(), "t0"},
        {"\xAF"
         "0",
         'g', 'd', kGiven.data(), "jj"},
        {"t0", '0', 'e', "ferm#", "t0"},
    };
    for (const Case &c : cases) {
        Put({{"z0", "ferm#", {{6, c.mark6}}}, {c.next, "x#"}, {"n0", "porte#"}, {".0", ".#"}});
        Pairs(1, {{141, 41}});
        HandleClassXYZ(context, &clauseVerb, 1, 0);
        EXPECT_EQ(At(1).code[0], c.class0) << c.next << c.mark6;
        EXPECT_STREQ(At(1).text, c.text) << c.next << c.mark6;
        EXPECT_EQ(std::string(At(2).code, 2), c.nextCode) << c.next << c.mark6;
        EXPECT_EQ(context.clause.sequenceLength, 1) << c.next << c.mark6;
    }
    // Of sub-class 'q' with the clause end two items on: a non-verb.
    Put({{"zq", "ferm#"}, {"n0", "porte#"}, {".0", ".#"}});
    context.presyntax.clauseEnds = {0, 1, 3, 0};
    Pairs(1, {{141, 41}});
    HandleClassXYZ(context, &clauseVerb, 1, 0);
    EXPECT_EQ(context.clause.boundaryCount, 0);
    EXPECT_NE(At(1).code[0], 'v');
}

// Past the verb-group list's 30 places a group is counted and recorded nowhere.
TEST_F(HomonymTest, VerbGroupsPastThirtyAreCountedOnly) {
    Put({{"m0", "il#"}, {"d0", "hier#", {{4, 't'}}}, {"x6", "travaill#"}, {".0", ".#"}});
    Pairs(3, {{141, 41}});
    context.clause.boundaryCount = 30;
    context.clause.boundary.fill(7);
    HandleClassXYZ(context, &clauseVerb, 3, 0);
    EXPECT_EQ(context.clause.boundaryCount, 31);
    for (const std::int16_t entry : context.clause.boundary)
        EXPECT_EQ(entry, 7);
}

// An item outside the chunk is left alone.
// Behind an auxiliary of the plain verb (sub-classes '2' to '5'), directly or after at most two
// of a subject pronoun and "not", a 'y' homonym with the plain-form mark becomes the plain verb
// 'i' with its verb readings only; anything else stays as it is.
TEST_F(HomonymTest, AYHomonymBehindAnAuxiliaryBecomesThePlainVerb) {
    const BuiltItem open{"yv", "ouv#ouvert#", {{3, '\xE9'}}};
    const BuiltItem you{"m0", "vous#", {{5, 'r'}}};
    const BuiltItem notItem{"f0", "pas#"};
    const BuiltItem stop{".0", ".#"};
    struct Case {
        const char *what;
        std::vector<BuiltItem> items;
        int recoded;
    };
    const Case cases[] = {
        {"modal", {{"v3", "@#"}, open, stop}, 2},
        {"do, not", {{"v5", "@#"}, notItem, open, stop}, 3},
        {"will, pronoun", {{"v2", "@#"}, you, open, stop}, 3},
        {"pronoun and not", {{"v5", "@#"}, you, notItem, open, stop}, 4},
        {"be", {{"v1", "@#"}, open, stop}, 0},
        {"three between", {{"v5", "@#"}, you, notItem, notItem, open, stop}, 0},
        {"object pronoun", {{"v3", "@#"}, {"m0", "le#", {{5, 'o'}}}, open, stop}, 0},
        {"noun-or-verb", {{"v3", "@#"}, {"x6", "travaill#trav#", {{3, '\xE9'}}}, stop}, 0},
        {"no plain form", {{"v3", "@#"}, {"yv", "ouv#ouvert#"}, stop}, 0},
    };
    for (const Case &c : cases) {
        Put(c.items);
        const int homonym = static_cast<int>(c.items.size()) - 1;
        Pairs(homonym, {{151, 41}, {61, 1}});
        const std::string before = Code(homonym, 2);
        EXPECT_EQ(ReadPlainVerbAfterAuxiliary(context, 1), c.recoded) << c.what;
        if (c.recoded != 0) {
            EXPECT_EQ(Code(homonym, 2), "i0") << c.what;
            EXPECT_EQ(At(homonym).paradigms[0], 151) << c.what;
            EXPECT_NE(At(homonym).paradigms[1], 61) << c.what << ": the adjective reading stays";
        } else {
            EXPECT_EQ(Code(homonym, 2), before) << c.what;
            EXPECT_EQ(At(homonym).paradigms[1], 61) << c.what;
        }
    }
}

TEST_F(HomonymTest, AnItemOutsideTheChunkIsLeftAlone) {
    Put({{"ze", "ferm#"}, {".0", ".#"}});
    HandleClassXYZ(context, &clauseVerb, 5, 0);
    HandleClassXYZ(context, &clauseVerb, 0, 0);
    EXPECT_EQ(context.clause.sequenceLength, 0);
}

} // namespace homonyms_xyz_test
} // namespace
} // namespace efxlat::testing
