// The sentence walk on chunks of items built here: where clauses end and how often they are
// closed, the early corrections and the rules the walk applies itself before and instead of
// the word-class handlers, the verb candidates settled at a clause end and the bounds of the
// verb-group list and of the clause-end test.
#include "item_builder.h"

#include "wordclass/rule_helpers.h"
#include "wordclass/sentence_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace sentence_walk_test {

class WalkTest : public ::testing::Test {
protected:
    // The items, with the clause-end table the lexical stage leaves: 1, count + 1, 0.
    void Put(const std::vector<BuiltItem> &items) {
        PutItems(context, items);
        context.presyntax.clauseEnds = {0, 1, static_cast<std::int16_t>(context.itemCount + 1), 0};
    }
    SentenceItem &At(int k) { return (*context.sentenceItems)[static_cast<std::size_t>(k)]; }
    std::string Text(int k) { return At(k).text; }
    ClauseState &Clause() { return context.clause; }
    TranslationContext context;
};

// Each clause is opened once more when it is closed: the mark of its first sub-clause then
// records where the next sequence entry goes. A mark left at 99 shows no clause was closed
// after the sequence was emptied.
TEST_F(WalkTest, AnEmptyChunkIsClosedOnceAsOneClause) {
    Put({});
    Clause().clauseStart[1] = 99;
    Clause().clauseStart[2] = 99;
    Clause().groupCount = 7;
    AnalyzeSentence(context);
    EXPECT_EQ(Clause().clauseStart[1], 1) << "the clause (0, 0) was opened";
    EXPECT_EQ(Clause().clauseStart[2], 99) << "and only once";
    EXPECT_EQ(Clause().groupCount, 0);
    EXPECT_EQ(Clause().sequenceLength, 0);
}

TEST_F(WalkTest, ClausesCloseOnceWhetherOrNotTheTextEndsWithPunctuation) {
    struct Case {
        std::vector<BuiltItem> items;
        int startAfter; // the clause start the walk leaves
        const char *why;
    };
    const std::vector<Case> cases = {
        {{{"n0", "chien#"}}, 0, "no final punctuation: closed after the walk"},
        {{{"n0", "chien#"}, {".0", ".#"}}, 2, "closed at the full stop, not again"},
        {{{"n0", "chien#"}, {".0", ".#"}, {"\"0", "\"#"}}, 2, "a closing quote after the stop"},
    };
    for (const Case &c : cases) {
        Put(c.items);
        Clause().clauseStart[1] = 99;
        AnalyzeSentence(context);
        // The one noun was committed as entry 1: the clause's closing mark is entry 2.
        EXPECT_EQ(Clause().clauseStart[1], 2) << c.why;
        EXPECT_EQ(Clause().clauseStartItem, c.startAfter) << c.why;
        EXPECT_EQ(At(1).code[184], '+') << c.why << ": the noun became a group of its own";
    }
}

TEST_F(WalkTest, AStopRightAfterAClauseEndIsSkipped) {
    Put({{"n0", "chien#"}, {"?0", "?#"}, {".0", ".#"}});
    AnalyzeSentence(context);
    EXPECT_EQ(Clause().clauseStartItem, 3);
    EXPECT_EQ(Clause().sequenceLength, 0) << "the '.' was not committed";
    EXPECT_EQ(Clause().groupEnd[0], 3) << "group entry 0 follows the clause start";
}

TEST_F(WalkTest, ANegationParticleAtTheEndReadsNon) {
    Put({{"v0", "est#"}, {"f0", "pas#"}});
    AnalyzeSentence(context);
    EXPECT_EQ(Text(2), "non#") << "the place after the last item ends the clause";

    Put({{"v0", "est#"}, {"f0", "pas#"}, {"a0", "noir#"}});
    AnalyzeSentence(context);
    EXPECT_EQ(Text(2), "pas#");
}

TEST_F(WalkTest, CommasBecomeConjunctionsBetweenLikeWords) {
    struct Case {
        BuiltItem before;
        BuiltItem after;
        char wantClass;
        char wantSub;
    };
    const std::vector<Case> cases = {
        {{"a0", "grand#"}, {"a0", "noir#"}, 'c', '0'},
        {{"a0", "grand#"}, {"c0", "et#"}, 'c', '0'},
        {{"a0", "grand#"}, {"d8", "bien#"}, 'c', '0'},
        {{"n0", "chat#"}, {"c0", "et#", {{4, 'x'}}}, 'c', ','},
        {{"n0", "chat#"}, {"c0", "et#", {{4, 'c'}}}, ',', '0'},
        {{"n0", "chat#"}, {"n0", "chien#"}, ',', '0'},
    };
    for (const Case &c : cases) {
        Put({c.before, {",0", ",#"}, c.after});
        AnalyzeSentence(context);
        EXPECT_EQ(At(2).code[0], c.wantClass) << c.before.classPair << " , " << c.after.classPair;
        EXPECT_EQ(At(2).code[1], c.wantSub) << c.before.classPair << " , " << c.after.classPair;
    }
}

// "the best.": the adjective takes the article's place in the sequence.
TEST_F(WalkTest, ASuperlativeWithoutANounStandsForItsArticle) {
    Put({{"t0", "le#"}, {"a0", "meilleur#", {{8, 's'}}}, {".0", ".#"}});
    AnalyzeSentence(context);
    EXPECT_EQ(At(2).code[2], 's');
    // The entries stay in the sequence's table after the clause emptied it.
    EXPECT_EQ(Clause().sequenceItem[1], 2);
    EXPECT_EQ(Clause().sequenceValue[1], 1) << "the article's position as the value";
    EXPECT_EQ(Clause().sequenceItem[2], 3) << "the article itself was not committed";

    // A noun after it keeps the article.
    Put({{"t0", "le#"}, {"a0", "meilleur#", {{8, 's'}}}, {"n0", "chien#"}});
    AnalyzeSentence(context);
    EXPECT_EQ(Clause().sequenceItem[1], 1);
}

// "the more ..., the more ...".
TEST_F(WalkTest, CorrelativeArticlesLoseTheirText) {
    const BuiltItem more{"a0", "plus#", {{8, 'c'}}};
    Put({{"t0", "le#"},
         more,
         {"n0", "chat#"},
         {"v0", "mange#"},
         {",0", ",#"},
         {"t0", "le#"},
         more,
         {"n0", "chat#"}});
    AnalyzeSentence(context);
    for (const int k : {1, 6}) {
        EXPECT_EQ(Text(k), "#") << k;
        EXPECT_EQ(At(k).paradigms[0], 32000) << k;
        EXPECT_EQ(At(k).code[0], 's') << k;
    }

    // Without the comma before the second article both keep theirs.
    Put({{"t0", "le#"}, more, {"n0", "chat#"}, {"v0", "mange#"}, {"t0", "le#"}, more});
    AnalyzeSentence(context);
    EXPECT_EQ(Text(1), "le#");
}

TEST_F(WalkTest, EarlyCorrectionsOfTheCode) {
    Put({{"m3", "il#"},
         {"0t", "de#", {{3, 'e'}}},
         {"z6", "vu#"},
         {"z0", "allant#", {{12, 'g'}}},
         {",0", ",#"},
         {"z0", "allant#", {{12, 'g'}}},
         {"p0", "dans#"}});
    AnalyzeSentence(context);
    EXPECT_EQ(At(1).code[192], 'd');
    EXPECT_EQ(At(2).code[192], 'c');
    EXPECT_EQ(At(3).code[0], 'v') << "a participle 'z6' is a verb";
    // The verb handler commits the corrected gerund as a participle group: its template
    // keeps the participle mark '9' of position 3 at position 10.
    EXPECT_EQ(At(4).code[0], 'v') << "a gerund not before a preposition is a verb";
    EXPECT_EQ(At(4).code[10], '9');
    // Before a preposition it stays a homonym, which the homonym rules read as a participle
    // without a verb group.
    EXPECT_EQ(At(6).code[0], 'e') << "before a preposition it stays";
    EXPECT_NE(At(6).code[10], '9');
}

// A plain form (class 'i', the infinitive mark 0xE9 at position 3) takes the present
// reading, class 'v' with '0' at position 3, right after its subject: a subject pronoun of
// any person but the third singular, adverbs between them passed over, a relative word, or
// a noun subject of a clause without a verb group. At the head of the clause, after an object
// pronoun or a third person singular, after a noun governed by a preposition, or after a verb group
// unless its pronoun opens a joined clause, it keeps its infinitive reading.
TEST_F(WalkTest, APlainFormAfterItsSubjectTakesThePresentReading) {
    const BuiltItem sleep{"i0", "dormir#", {{3, '\xE9'}}};
    const BuiltItem they{"m0", "ils#", {{3, 'm'}, {4, '3'}, {5, 'r'}}};
    const BuiltItem he{"m0", "il#", {{3, 'e'}, {4, '3'}, {5, 'r'}}};
    const BuiltItem you{"m0", "vous#", {{3, 'm'}, {4, '2'}, {5, 'r'}}};
    const BuiltItem me{"m0", "me#", {{3, 'e'}, {4, '1'}, {5, 'o'}}};
    const BuiltItem often{"d0", "souvent#"};
    const BuiltItem cat{"n0", "chat#"};
    const BuiltItem in{"p0", "en#"};
    const BuiltItem of{"p0", "de#"};
    const BuiltItem is{"v0", "est#"};
    const BuiltItem joint{"c0", "et#", {{4, 'e'}}};
    const BuiltItem who{"jj", "qui#"};
    const BuiltItem that{"\xAF"
                         "0",
                         "que#"};
    const BuiltItem when{"j0", "quand#"};
    const BuiltItem the{"t0", "@#"};
    const BuiltItem big{"a0", "grand#"};
    // A verb that takes a clause ("says": 'g' at position 9 of its entry, which its verb
    // group's code carries at position 16): the plain form after it is recoded as a verb
    // before its class is dispatched.
    const BuiltItem says{"v0", "dit#", {{9, 'g'}}};
    struct Case {
        std::vector<BuiltItem> items;
        int verb; // the plain form's item
        bool present;
        const char *why;
    };
    const std::vector<Case> cases = {
        {{they, sleep}, 2, true, "after a plural subject pronoun"},
        {{you, sleep}, 2, true, "after the second person"},
        {{they, often, sleep}, 3, true, "an adverb between"},
        {{cat, sleep}, 2, true, "after a noun subject"},
        {{cat, who, sleep}, 3, true, "after a relative word, its subject"},
        {{cat, is, cat, who, sleep}, 5, true, "a relative clause after a verb group"},
        {{sleep}, 1, false, "an imperative heads its clause"},
        {{he, sleep}, 2, false, "the third singular has its own form"},
        {{me, sleep}, 2, false, "an object pronoun is no subject"},
        {{in, cat, sleep}, 3, false, "a noun after a preposition"},
        {{cat, of, cat, sleep}, 4, true, "a preposition group after the noun subject"},
        {{cat, of, cat, of, cat, sleep}, 6, true, "two preposition groups after it"},
        {{in, cat, of, cat, sleep}, 5, false, "a preposition before the first noun"},
        {{in, cat, cat, sleep}, 4, true, "a noun after an opening preposition group"},
        {{cat, is, you, sleep}, 4, false, "after a verb group without a joint"},
        {{cat, is, joint, they, sleep}, 5, true, "a pronoun that opens a joined clause"},
        {{he, says, they, sleep}, 4, true, "a pronoun that opens the clause a verb takes"},
        {{he, says, he, sleep}, 4, false, "the third singular there too"},
        {{he, says, me, sleep}, 4, false, "an object pronoun after such a verb"},
        {{he, says, that, they, sleep}, 5, true, "a pronoun after the conjunction \"that\""},
        {{cat, is, when, they, sleep}, 5, true, "a pronoun after a link word"},
        {{he, says, that, he, sleep}, 5, false, "the third singular after \"that\""},
        {{cat, is, cat, that, sleep}, 5, true, "a relative \"that\" after a noun"},
        {{cat, is, joint, the, cat, sleep}, 6, true, "a noun that opens a joined clause"},
        {{cat, is, when, the, big, cat, sleep}, 7, true, "a noun group after a link word"},
        {{cat, is, the, cat, sleep}, 5, false, "a noun after a verb group without a joint"},
        {{cat, is, joint, in, cat, sleep}, 6, false, "a noun after a joint and a preposition"},
    };
    // The verb handler commits the group's template into the item: a finite group's has
    // 'r' at position 3, an infinitive group's keeps '0' there.
    for (const Case &c : cases) {
        Put(c.items);
        AnalyzeSentence(context);
        EXPECT_EQ(At(c.verb).code[3] == 'r', c.present) << c.why;
    }
}

// A noun of sub-class '7' steps the walk back and is dispatched again as a plain noun: it
// is committed once, before the full stop.
TEST_F(WalkTest, ANounThatStepsBackIsDispatchedAgain) {
    Put({{"n7", "marche#"}, {".0", ".#"}});
    AnalyzeSentence(context);
    EXPECT_EQ(Clause().sequenceItem[1], 1);
    EXPECT_EQ(Clause().sequenceItem[2], 2);
    EXPECT_EQ(Clause().clauseStart[1], 2) << "one entry before the clause's end";
}

TEST_F(WalkTest, ClauseEndReadsOnlyTheChunkAndTheItemAfterIt) {
    Put({{"n0", "chien#"}, {"n0", "chat#"}});
    // A stale sentence mark behind the chunk is not a clause end.
    At(4).code[0] = '.';
    EXPECT_EQ(IsClauseEnd(context, 4), 0);
    EXPECT_EQ(IsClauseEnd(context, -3), 0);
    EXPECT_EQ(IsClauseEnd(context, 300), 0);
    EXPECT_EQ(IsClauseEnd(context, 3), 1) << "count + 1 is the table's clause end";
    At(2).code[0] = '!';
    EXPECT_EQ(IsClauseEnd(context, 2), 1);
}

class VerbCandidateTest : public WalkTest {
protected:
    // Each item committed as its own sequence entry, one sub-clause from entry 1 closed at
    // the given mark, the candidates and verb groups given as sequence positions.
    void SetUpClause(const std::vector<BuiltItem> &items, const std::vector<std::int16_t> &marks,
                     const std::vector<std::int16_t> &candidates,
                     const std::vector<std::int16_t> &verbs) {
        Put(items);
        ClauseState &c = context.clause;
        c.sequenceLength = context.itemCount;
        for (int k = 1; k <= context.itemCount; ++k) {
            c.sequenceItem[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
            c.sequenceValue[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
        }
        c.clauseStart[0] = 1;
        c.clauseCount = static_cast<std::int16_t>(marks.size());
        for (std::size_t m = 0; m < marks.size(); ++m)
            c.clauseStart[m + 1] = marks[m];
        context.walk.verbCandidateCount = static_cast<std::int16_t>(candidates.size());
        for (std::size_t k = 0; k < candidates.size(); ++k)
            context.walk.verbCandidates[k + 1] = candidates[k];
        c.boundaryCount = static_cast<std::int16_t>(verbs.size());
        for (std::size_t k = 0; k < verbs.size(); ++k)
            c.boundary[k] = verbs[k];
    }
};

TEST_F(VerbCandidateTest, TheFirstEntryOfASubClauseBecomesAVerbGroup) {
    SetUpClause({{"x0", "ferme#", {{28, '"'}, {29, 'L'}}}, {"n0", "porte#"}}, {3}, {1}, {});
    PrepareClauseGroups(context);
    const char *code = At(1).code;
    EXPECT_EQ(code[0], 'v');
    EXPECT_EQ(code[2], 'e') << "an 'x' candidate";
    EXPECT_EQ(code[3], 'r');
    EXPECT_EQ(code[28], '"');
    EXPECT_EQ(code[29], 'L');
    ASSERT_EQ(context.clause.boundaryCount, 1);
    EXPECT_EQ(context.clause.boundary[0], 1);
}

TEST_F(VerbCandidateTest, ACandidateAfterItsSubClausesVerbGroupKeepsItsOtherReading) {
    // Entry 2 is the sub-clause's verb group; the 'z' candidate at entry 3 follows it.
    SetUpClause({{"n0", "chat#"}, {"v0", "est#"}, {"zq", "fini#"}}, {4}, {3}, {2});
    PrepareClauseGroups(context);
    EXPECT_EQ(At(3).code[0], 'e');
    EXPECT_EQ(context.clause.boundaryCount, 1);
}

TEST_F(VerbCandidateTest, AnAcceptedParticipleKeepsItsTranslationsAndTakesTheGroupCode) {
    SetUpClause({{"z0", "fini#du#"}, {"n0", "travail#"}}, {3}, {1}, {});
    PrepareClauseGroups(context);
    EXPECT_EQ(At(1).code[0], 'v');
    EXPECT_EQ(At(1).code[3], 'p');
    EXPECT_EQ(Text(1), "fini#du#");
}

TEST_F(VerbCandidateTest, NoMarksNoChange) {
    SetUpClause({{"x0", "ferme#"}}, {}, {1}, {});
    context.clause.clauseCount = 0;
    PrepareClauseGroups(context);
    EXPECT_EQ(At(1).code[0], 'x');
}

TEST(VerbGroupListTest, AnInsertionIntoAFullListLosesTheLastEntry) {
    ClauseState clause;
    for (int k = 0; k < kBoundaryCapacity; ++k)
        AppendVerbGroupEntry(clause, static_cast<std::int16_t>(10 + k));
    AppendVerbGroupEntry(clause, 99);
    ASSERT_EQ(clause.boundaryCount, kBoundaryCapacity) << "an append to a full list is ignored";
    EXPECT_EQ(clause.boundary[kBoundaryCapacity - 1], 10 + kBoundaryCapacity - 1);

    EXPECT_EQ(InsertVerbGroupEntry(clause, 1, 5), 1);
    EXPECT_EQ(clause.boundaryCount, kBoundaryCapacity);
    EXPECT_EQ(clause.boundary[0], 5);
    EXPECT_EQ(clause.boundary[1], 10);
    EXPECT_EQ(clause.boundary[kBoundaryCapacity - 1], 10 + kBoundaryCapacity - 2)
        << "the entry pushed past 30 is gone";
    EXPECT_EQ(clause.boundaryIndex[0], 0) << "nothing written behind the list";

    EXPECT_EQ(InsertVerbGroupEntry(clause, kBoundaryCapacity + 1, 7), 0);
    EXPECT_EQ(InsertVerbGroupEntry(clause, 0, 7), 0);
}

TEST(VerbGroupListTest, AnInsertionPastTheEndAppends) {
    ClauseState clause;
    AppendVerbGroupEntry(clause, 4);
    EXPECT_EQ(InsertVerbGroupEntry(clause, 5, 8), 1);
    ASSERT_EQ(clause.boundaryCount, 2);
    EXPECT_EQ(clause.boundary[1], 8);
}

// A walk that is handed back the same item or an earlier one goes on as the handler says, up to
// the stall limit; past it the walk moves behind the furthest item reached, so that no damaged
// network can hold it for ever.
TEST(WalkProgressTest, HandsBackAreFollowedUntilTheLimitThenTheWalkMovesOn) {
    WalkProgress progress;
    EXPECT_EQ(progress.Next(2), 2);
    EXPECT_EQ(progress.Next(3), 3);
    // Back to an earlier item and forward again: followed.
    EXPECT_EQ(progress.Next(2), 2);
    EXPECT_EQ(progress.Next(3), 3);
    EXPECT_EQ(progress.Next(4), 4);
    // The same item handed back again and again.
    for (int k = 0; k < kWalkStallLimit; ++k)
        ASSERT_EQ(progress.Next(4), 4) << k;
    EXPECT_EQ(progress.Next(4), 5);
    // A new item starts a new count.
    EXPECT_EQ(progress.Next(6), 6);
    for (int k = 0; k < kWalkStallLimit; ++k)
        ASSERT_EQ(progress.Next(3), 3) << k;
    EXPECT_EQ(progress.Next(3), 7);
}

} // namespace sentence_walk_test
} // namespace
} // namespace efxlat::testing
