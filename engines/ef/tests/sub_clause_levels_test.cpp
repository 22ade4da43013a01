// The sub-clause levels of the clause transfer: the subject and relative-word search, «dont»
// and the other relatives after a preposition, the imperative, "here is" «voici" and "there
// is" «il y a», and where a level ends after its verb (the que-conjunction of a reported
// clause, a bracketed verb-first level, a conjunction right after the verb). Each item is a
// group of its own; the verb groups are the items of class 'v'.
#include "item_builder.h"

#include "clause/clause_access.h"
#include "clause/clause_transfer.h"
#include "clause/level_rules.h"
#include "clause/level_run_observer.h"
#include "clause/relatives.h"
#include "clause/verb_constructions.h"
#include "frame/data_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace sub_clause_levels_test {

struct Finish {
    int first;
    int last;
    int level;
    int subject;
    char link;
    bool operator==(const Finish &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Finish &f) {
    return out << f.first << ".." << f.last << " L" << f.level << " s" << f.subject << " '"
               << f.link << "'";
}

void Record(void *data, const TranslationContext &context, const LevelRun &run) {
    if (run.kind != 'F')
        return;
    const SubClauseLevel &level = clause_access::Level(context, run.level);
    static_cast<std::vector<Finish> *>(data)->push_back(
        {run.first, run.last, run.level, level.subjectGroup, level.linkKind});
}

constexpr int kVerbBase = 140;

class SubClauseLevelsTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.nounParadigmCount = 59;
        SetLevelRunObserver(&Record, &finished);
    }
    void TearDown() override {
        SetLevelRunObserver(nullptr, nullptr);
        ItemChunkTest::TearDown();
    }
    void Groups(const std::vector<BuiltItem> &items) {
        PutOneClauseOneGroupEach(context, items);
        context.transfer.currentSubClause = 1;
        for (SubClauseLevel &level : context.transfer.levels)
            level = SubClauseLevel{};
        finished.clear();
    }
    void Verb(int k, std::int16_t paradigm, std::int16_t slot) {
        At(k).paradigms[0] = paradigm;
        At(k).formCodes[0] = slot;
    }
    void Transfer() { TransferClause(context, context.itemCount, 0); }
    SubClauseLevel &Level(int L) { return clause_access::Level(context, L); }
    std::vector<Finish> finished;
};

BuiltItem Pronoun(const char *text) {
    return {"m0", text, {{5, 'r'}}};
}
BuiltItem Noun(const char *text) {
    return {"n0", text};
}

// "He said she left.": the verb that governs a clause with «que» (position 16 'g') puts «que»
// before the next clause's subject pronoun, which becomes the subject of the sub-clause that
// begins at it; a plain «que» leaves that clause in the indicative (no que-type link). A verb
// whose clause takes an infinitive construction ('v') gets no conjunction but the que-type link;
// another clause-taking verb ('b') marks the subject as the clause's, and the walk of the
// level's groups puts «que» (joined by the protected blank) before a subject so marked.
TEST_F(SubClauseLevelsTest, AReportedClauseTakesItsQueConjunction) {
    struct Case {
        char letter;
        const char *subjectText;
        char link;
        char subjectMark;
    };
    const Case cases[] = {
        {'g', "que elle#", ' ', '0'},
        {'v', "elle#", '\xA3', '0'},
        {'b',
         "que\x01"
         "elle#",
         ' ', '\xAF'},
    };
    for (const Case &c : cases) {
        Groups({Pronoun("il#"),
                {"v0", "dit#", {{16, c.letter}}},
                Pronoun("elle#"),
                {"v0", "partie#"},
                {".0", ".#"}});
        Transfer();
        EXPECT_STREQ(At(3).text, c.subjectText) << c.letter;
        EXPECT_EQ(At(3).code[2], c.subjectMark) << c.letter;
        EXPECT_EQ(finished, (std::vector<Finish>{{1, 2, 1, 1, ' '}, {3, 5, 1, 3, c.link}}))
            << c.letter;
    }
    // A verb that governs no clause: the pronoun after it still opens the next sub-clause,
    // without a conjunction.
    Groups({Pronoun("il#"), {"v0", "dort#"}, Pronoun("elle#"), {"v0", "part#"}, {".0", ".#"}});
    Transfer();
    EXPECT_STREQ(At(3).text, "elle#");
    EXPECT_EQ(finished, (std::vector<Finish>{{1, 2, 1, 1, ' '}, {3, 5, 1, 3, ' '}}));
}

// A conjunction (sub-class 'j') right after the verb group: with a verb that governs «que» the
// conjunction becomes «que» of class 0xA1, and level 1 closes before it.
TEST_F(SubClauseLevelsTest, AConjunctionRightAfterTheVerbBecomesQue) {
    Groups({Pronoun("il#"),
            {"v0", "dit#", {{16, 'g'}, {194, ' '}}},
            {"jj", "that#"},
            Pronoun("elle#"),
            {"v0", "part#"},
            {".0", ".#"}});
    Transfer();
    EXPECT_STREQ(At(3).text, "que#");
    EXPECT_EQ(At(3).paradigms[0], 32000);
    EXPECT_EQ(At(3).code[1], 'j');
    // The next stretch opens at the recoded «que» (class 0xA1 read as a conjunction).
    EXPECT_EQ(finished, (std::vector<Finish>{{1, 2, 1, 1, ' '}, {3, 6, 1, 4, '\xA1'}}));

    // The construction letter 'v' gives no conjunction; the verb is marked as taking one.
    Groups({Pronoun("il#"),
            {"v0", "veut#", {{16, 'v'}, {194, ' '}}},
            {"jj", "that#"},
            Pronoun("elle#"),
            {"v0", "part#"},
            {".0", ".#"}});
    Transfer();
    EXPECT_STREQ(At(3).text, "that#");
    EXPECT_EQ(At(2).code[16], 't');
}

// A verb-first level after '(' ends after the first ')' behind its verb.
TEST_F(SubClauseLevelsTest, ABracketedImperativeEndsAfterItsBracket) {
    Groups({{"(0", "(#"},
            {"v0", "viens#", {{10, '\xE9'}}},
            Noun("ici#"),
            {")0", ")#"},
            Pronoun("il#"),
            {"v0", "dort#"},
            {".0", ".#"}});
    Verb(2, kVerbBase + 51, 41);
    Transfer();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0], (Finish{2, 4, 1, 0, 'v'}));
    EXPECT_EQ(finished[1].first, 5);
    EXPECT_EQ(At(2).formCodes[0], 5) << "the imperative";
}

// Groups man (1), "whose" (2), dog (3), sleeps (4), is (5), old (6): the relative clause is an
// embedded level that ends before the enclosing level's verb, and the enclosing level finds its
// subject before it.
TEST_F(SubClauseLevelsTest, AnEmbeddedLevelEndsBeforeTheEnclosingVerb) {
    Groups({Noun("homme#"),
            {"j\xA1", "dont#"},
            Noun("chien#"),
            {"v0", "dort#"},
            {"v0", "est#"},
            {"a0", "vieux#"}});
    Transfer();
    EXPECT_EQ(finished, (std::vector<Finish>{{2, 4, 2, 3, 'j'}, {1, 6, 1, 1, ' '}}));
    EXPECT_STREQ(At(2).text, "dont#");
}

TEST_F(SubClauseLevelsTest, TheGroupBeforeTakesItsComplement) {
    struct Case {
        BuiltItem before;
        int attached;
    };
    const Case cases[] = {
        {{"p0", "de#"}, 1},
        {{"(0", "(#"}, 1},
        {{"e0", "vu#", {{17, 'x'}}}, 1},
        {{"e0", "vu#"}, 0},
        {{"a0", "plein#", {{7, 'x'}}}, 1},
        {{"a0", "plein#", {{7, 'x'}, {5, 'h'}}}, 0},
        {{"d1", "tout#"}, 1},
        {{"v0", "voit#", {{18, 't'}}}, 1},
        {{"v0", "voit#", {{18, 't'}, {7, 'x'}}}, 0},
        {{"00", "que#"}, 1},
        {{"m0", "il#"}, 0},
    };
    for (const Case &c : cases) {
        Groups({c.before, Noun("chat#"), {".0", ".#"}});
        EXPECT_EQ(IsAttachedToPrevious(context, 2), c.attached) << c.before.classPair;
    }
    // An adverb between: the verb before it decides.
    Groups({{"v0", "voit#", {{18, 'r'}}}, {"d0", "bien#"}, Noun("chat#")});
    EXPECT_EQ(IsAttachedToPrevious(context, 3), 1);
    EXPECT_EQ(IsAttachedToPrevious(context, 1), 0) << "no group before the first";
}

// The subject search of a level: a noun or subject pronoun, a relative word after a
// preposition (link 'p', «ce qui» before a verb), a relative word that is the subject (link
// 'k', «qui»).
TEST_F(SubClauseLevelsTest, TheSubjectSearchFindsTheLevelsSubject) {
    Groups({Noun("chat#"), {"v0", "dort#"}});
    EXPECT_EQ(FindRelativeAntecedent(context, 1, 1, '1'), 1);
    EXPECT_EQ(Level(1).subjectGroup, 1);

    Groups({{"v0", "voit#"}, {"d0", "bien#"}, Pronoun("il#"), {"v0", "dort#"}});
    EXPECT_EQ(FindRelativeAntecedent(context, 3, 2, '2'), 3);

    // A relative word after a preposition: its code becomes the level's link code.
    Groups({Noun("livre#"), {"p0", "de#"}, {"jr", "quoi#"}, Noun("chat#"), {"v0", "parle#"}});
    EXPECT_EQ(FindRelativeAntecedent(context, 3, 2, '2'), 0);
    EXPECT_EQ(Level(1).linkKind, 'p');
    EXPECT_EQ(std::string(Level(1).linkCode.data(), 2), "jr");

    // "what" after a preposition before a verb is the subject: «ce qui».
    Groups({{"p0", "de#"}, {"jh", "quoi#"}, {"v0", "parle#"}});
    EXPECT_EQ(FindRelativeAntecedent(context, 2, 1, '2'), 2);
    EXPECT_STREQ(At(2).text, "ce qui#");
    EXPECT_EQ(At(2).paradigms[0], 32000);

    // A relative word before the verb, at the lowest group: the subject, «qui».
    Groups({Noun("homme#"), {"jr", "who#"}, {"v0", "dort#"}, {"v0", "est#"}});
    EXPECT_EQ(FindRelativeAntecedent(context, 2, 2, '2'), 2);
    EXPECT_EQ(Level(1).linkKind, 'k');
    EXPECT_STREQ(At(2).text, "qui#");
}

// The search reads no group past the clause's groups, whatever the group table holds there.
TEST_F(SubClauseLevelsTest, TheSubjectSearchStaysInsideTheClause) {
    Groups({{"v0", "dort#"}, {".0", ".#"}, Noun("chat#")});
    context.clause.groupCount = 2;
    EXPECT_EQ(FindRelativeAntecedent(context, 3, 1, '2'), 0);
    EXPECT_EQ(FindRelativeAntecedent(context, 200, 1, '2'), 0);
    EXPECT_EQ(IsAttachedToPrevious(context, 200), 0);
    std::int16_t cursor = 300;
    LinkPrepositionalRelative(context, cursor);
    EXPECT_EQ(cursor, 300);
}

// A relative word after a preposition: «dont» after a noun with position 24 's' ("the book the
// cover of which"), a relative after a noun and "of" (link 'n'), else the preposition opens
// the next level (link 'p').
TEST_F(SubClauseLevelsTest, ARelativeAfterAPrepositionLinksTheNextLevel) {
    Groups({Noun("livre#"),
            Noun("couverture#"),
            {"p0", "de#"},
            {"j\xA1", "laquelle#"},
            {"v0", "est#"}});
    At(2).code[24] = 's';
    std::int16_t cursor = 4;
    LinkPrepositionalRelative(context, cursor);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(Level(2).linkKind, 's');
    EXPECT_EQ(Level(2).subjectGroup, 2);
    EXPECT_STREQ(At(2).text, "dont couverture#");
    EXPECT_STREQ(At(3).text, "#");
    EXPECT_STREQ(At(4).text, "#");

    Groups({Noun("chat#"), {"p0", "de#", {{4, 'h'}}}, {"j\xA1", "lequel#"}, {"v0", "dort#"}});
    cursor = 3;
    LinkPrepositionalRelative(context, cursor);
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(Level(2).linkKind, 'n');
    EXPECT_EQ(At(1).code[11], '+');
    EXPECT_STREQ(At(3).text, "#");

    Groups({Noun("table#"), {"p0", "sur#"}, {"jr", "laquelle#"}, {"v0", "dort#"}});
    cursor = 3;
    LinkPrepositionalRelative(context, cursor);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(Level(2).linkKind, 'p');
    EXPECT_EQ(std::string(Level(2).linkCode.data(), 2), "jr");

    // At level 3 there is no next level to link: only the cursor moves.
    Groups({Noun("table#"), {"p0", "sur#"}, {"jr", "laquelle#"}, {"v0", "dort#"}});
    context.transfer.currentSubClause = 3;
    const SubClauseLevel before = Level(3);
    cursor = 3;
    LinkPrepositionalRelative(context, cursor);
    EXPECT_EQ(cursor, 2);
    EXPECT_EQ(Level(3).linkKind, before.linkKind);
    EXPECT_EQ(NextLevel(context), nullptr);
}

// The imperative: «être» gives «soyez», «avoir» «ayez», another verb its second person plural
// (slot 5); a verb group right before a '.' (not at group 2) is an infinitive (slot 41).
TEST_F(SubClauseLevelsTest, TheImperativeTakesItsForm) {
    struct Case {
        std::int16_t paradigm;
        const char *text;
        std::int16_t slot;
    };
    const Case cases[] = {
        {kVerbBase + 100, "soyez#", 0},
        {kVerbBase + 101, "ayez#", 0},
        {kVerbBase + 3, "vend#", 5},
    };
    for (const Case &c : cases) {
        Groups({{"v0", "vend#", {{10, '\xE9'}}}, {"a0", "calme#"}, {"!0", "!#"}});
        Verb(1, c.paradigm, 41);
        TransferImperative(context, 1, 1);
        EXPECT_STREQ(At(1).text, c.text) << c.paradigm;
        EXPECT_EQ(At(1).formCodes[0], c.slot) << c.paradigm;
        EXPECT_EQ(Level(1).linkKind, 'v');
    }
    Groups({Noun("chat#"), {"c0", "et#"}, {"v0", "mange#", {{10, '\xE9'}}}, {".0", ".#"}});
    Verb(3, kVerbBase + 4, 41);
    TransferImperative(context, 1, 3);
    EXPECT_EQ(At(3).formCodes[0], 41);
    EXPECT_EQ(At(3).code[23], '*');

    // Behind a conjunction or a comma and an imperative the verb is an imperative too («Dormez
    // et mangez.»); behind one made an infinitive it stays an infinitive, and so behind an
    // adverb.
    struct Joined {
        const char *separator;
        std::int16_t firstSlot;
        std::int16_t slot;
        char mark;
    };
    const Joined joined[] = {{"c0", 5, 5, '0'},   {",0", 5, 5, '0'},  {"c0", 1035, 5, '0'},
                             {"c0", 41, 41, '*'}, {"c0", 3, 41, '*'}, {"a0", 5, 41, '*'}};
    for (const Joined &j : joined) {
        Groups({{"v0", "dors#", {{10, '\xE9'}}},
                {j.separator, "et#"},
                {"v0", "mange#", {{10, '\xE9'}}},
                {".0", ".#"}});
        Verb(1, kVerbBase + 3, j.firstSlot);
        Verb(3, kVerbBase + 4, 41);
        TransferImperative(context, 2, 3);
        EXPECT_EQ(At(3).formCodes[0], j.slot) << j.separator << ' ' << j.firstSlot;
        EXPECT_EQ(At(3).code[23], j.mark) << j.separator << ' ' << j.firstSlot;
    }

    // A verb with a tense is no imperative.
    Groups({{"v0", "mange#", {{10, '\xE9'}, {4, 'p'}}}, {".0", ".#"}});
    Verb(1, kVerbBase + 4, 3);
    TransferImperative(context, 1, 1);
    EXPECT_EQ(At(1).formCodes[0], 3);
    EXPECT_EQ(Level(1).linkKind, ' ');
}

// "here is" gives «voici» and an empty verb; "there is" «il», «y» before the verb and the verb
// «avoir».
TEST_F(SubClauseLevelsTest, HereAndThereBeforeTheVerb) {
    Groups({{"d0", "ici#", {{4, 't'}}}, {"v0", "#"}, Noun("livre#")});
    Verb(2, kVerbBase + 100, 3);
    RenderHereThere(context, 1, 2);
    EXPECT_STREQ(At(1).text, "voici#");
    EXPECT_EQ(std::string(At(1).code, 7), "m00e3rp");
    EXPECT_STREQ(At(2).text, "#");
    EXPECT_EQ(At(2).paradigms[0], 32000);

    Groups({{"d0", "l\x85#", {{4, 't'}}}, {"v0", "#"}, Noun("livre#")});
    Verb(2, kVerbBase + 100, 3);
    RenderHereThere(context, 1, 2);
    EXPECT_STREQ(At(1).text, "il#");
    EXPECT_EQ(At(1).paradigms[0], 32000) << "the pronoun is fixed text, as the dictionary's";
    EXPECT_EQ(At(2).code[15], 't');
    EXPECT_EQ(At(2).code[18], 't');
    // «y» before the verb, which is «avoir» in the form it had.
    EXPECT_STREQ(At(2).text, "y&#");
    EXPECT_EQ(At(2).paradigms[0], 32000);
    EXPECT_EQ(At(2).paradigms[1], kVerbBase + 101);
    EXPECT_EQ(At(2).formCodes[1], 3);
}

// Man (1) who (2) sleeps (3) cat (4) that (5) he (6) sees (7) is (8) old (9): the embedded
// level of "who" meets the link word "that" before the next verb group; the part before it is
// closed, and the level restarts at it with the next verb group while the enclosing level takes
// the one after.
TEST_F(SubClauseLevelsTest, AnEmbeddedLevelRestartsAtALinkWordInsideIt) {
    Groups({Noun("homme#"),
            {"jr", "qui#"},
            {"v0", "dort#"},
            Noun("chat#"),
            {"jj", "que#"},
            Pronoun("il#"),
            {"v0", "voit#"},
            {"v0", "est#"},
            {"a0", "vieux#"}});
    Transfer();
    ASSERT_EQ(finished.size(), 3u);
    EXPECT_EQ(finished[0], (Finish{2, 4, 2, 2, 'k'}));
    // The restarted level's subject is the closing's to find; its range and link are set here.
    EXPECT_EQ(finished[1].first, 5);
    EXPECT_EQ(finished[1].last, 7);
    EXPECT_EQ(finished[1].level, 2);
    EXPECT_EQ(finished[1].link, 'j');
    EXPECT_EQ(finished[2], (Finish{1, 9, 1, 1, ' '}));
}

// A verb-group entry that points past the clause's groups: the level ends the rules find stay
// inside the clause, and the table never takes a fourth level.
TEST_F(SubClauseLevelsTest, LevelEndsStayInsideTheClause) {
    Groups({Pronoun("il#"), {"v0", "dit#", {{16, 'g'}}}, Pronoun("elle#"), {".0", ".#"}});
    context.clause.boundary[1] = 90;
    context.clause.boundaryCount = 2;
    Transfer();
    ASSERT_FALSE(finished.empty());
    for (const Finish &f : finished) {
        EXPECT_GE(f.first, 1) << f;
        EXPECT_LE(f.last, 4) << f;
        EXPECT_LE(f.level, 3) << f;
    }
}

TEST_F(SubClauseLevelsTest, TheGroupTestsOfTheLevelRules) {
    struct Case {
        BuiltItem word;
        int takesClause;
    };
    const Case cases[] = {
        {{"v0", "dit#", {{16, 'g'}}}, 1},  {{"i0", "dire#", {{16, 'c'}}}, 1},
        {{"v0", "dort#", {{16, 'a'}}}, 0}, {{"a0", "heureux#", {{5, '\xAF'}}}, 1},
        {{"m0", "ce#", {{6, 'b'}}}, 1},    {{"n0", "chat#", {{16, 'g'}}}, 0},
    };
    for (const Case &c : cases) {
        Groups({c.word, Pronoun("il#")});
        EXPECT_EQ(TakesClauseComplement(context, 1), c.takesClause) << c.word.text;
    }
    // A comma after a clause-taking verb without a number mark.
    Groups({{"v0", "dit#", {{16, 't'}}}, {",0", ",#"}, Pronoun("il#")});
    EXPECT_EQ(TakesClauseComplement(context, 2), 1);
    EXPECT_EQ(TakesClauseComplement(context, 0), 0);

    Groups({Noun("chats#")});
    At(1).code[3] = 'm';
    EXPECT_EQ(NumberFitsVerb(context, 1, "v0m"), 1);
    EXPECT_EQ(NumberFitsVerb(context, 1, "v0e"), 0);
    At(1).code[3] = 'e';
    EXPECT_EQ(NumberFitsVerb(context, 1, "v0e"), 1);
    EXPECT_EQ(NumberFitsVerb(context, 1, "v0m"), 0);

    Groups({Noun("chat#"), {",0", ",#"}, Noun("chien#"), {"c0", "et#"}, Noun("souris#")});
    EXPECT_EQ(HasCommaOrConjunctionFrom(context, 1, 1), 0);
    EXPECT_EQ(HasCommaOrConjunctionFrom(context, 1, 2), 1);
    EXPECT_EQ(HasCommaOrConjunctionFrom(context, 3, 5), 1);
    EXPECT_EQ(HasCommaOrConjunctionFrom(context, 5, 5), 0);

    // The conjunction made of a group opens the next level; at level 3 none is written.
    Groups({Pronoun("il#"), {"v0", "dort#"}, {"0l", "quand#"}, Pronoun("elle#")});
    std::int16_t var = 0;
    MakeGroupConjunction(context, 3, &var);
    EXPECT_EQ(At(3).code[0], 'j');
    EXPECT_EQ(var, 3);
    EXPECT_EQ(Level(2).linkKind, 'j');
    EXPECT_EQ(Level(2).firstGroup, 3);
    Groups({Pronoun("il#"), {"v0", "dort#"}, {"0l", "quand#"}, Pronoun("elle#")});
    context.transfer.currentSubClause = 3;
    MakeGroupConjunction(context, 3, &var);
    EXPECT_EQ(At(3).code[0], 'j');
    EXPECT_EQ(Level(3).firstGroup, 0);
}

// Two verb groups joined by "and": the second is a coordinated predicate of the same level,
// unless it comes with a tense and its own subject after it (positions 4 and 9), which closes
// the level at the conjunction.
TEST_F(SubClauseLevelsTest, ACoordinatedVerbJoinsTheLevel) {
    Groups({Pronoun("il#"), {"v0", "mange#"}, {"cc", "et#"}, {"v0", "dort#"}, {".0", ".#"}});
    Transfer();
    EXPECT_EQ(finished, (std::vector<Finish>{{1, 5, 1, 1, ' '}}));

    Groups({Pronoun("il#"),
            {"v0", "mange#"},
            {"c0", "et#"},
            {"v0", "dort#", {{4, 'p'}, {9, 'a'}}},
            Pronoun("elle#"),
            {".0", ".#"}});
    Transfer();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0], (Finish{1, 2, 1, 1, ' '}));
    EXPECT_EQ(finished[1].first, 3);
}

// "is there": «y» and the verb «avoir» go before the pronoun «il», which the surface pass joins
// to the verb; the verb "is" itself says nothing.
TEST_F(SubClauseLevelsTest, IsThereBecomesYATIl) {
    Groups({{"v0", "#", {{13, 'r'}}}, {"d0", "l\x85#", {{4, 't'}}}, Noun("chat#"), {"?0", "?#"}});
    Verb(1, kVerbBase + 100, 6);
    RenderThereBeInverted(context, 1);
    EXPECT_STREQ(At(1).text, "#");
    EXPECT_EQ(At(1).paradigms[0], 32000);
    EXPECT_EQ(std::string(At(2).code, 15), "m0Ie3rp        ");
    EXPECT_STREQ(At(2).text, "y &il#");
    EXPECT_EQ(At(2).paradigms[0], kVerbBase + 101);
    EXPECT_EQ(At(2).formCodes[0], 3) << "the verb's form 6 read as the third person";
}

// "regret" before a que-clause: «regrett» of the first group, the verb after it marked for
// the que-clause, and with mode 2 the que-type link of the next level.
TEST_F(SubClauseLevelsTest, RegretBeforeAQueClause) {
    Groups({Pronoun("il#"),
            {"v0", "regrets#", {{4, 'p'}}},
            Pronoun("elle#"),
            {"d0", "ne#"},
            {"v0", "part#"},
            {".0", ".#"}});
    // The last verb group begins at its adverb.
    context.clause.groupStart[4] = 4;
    context.clause.groupEnd[4] = 5;
    context.clause.groupStart[5] = 6;
    context.clause.groupEnd[5] = 6;
    context.clause.groupCount = 5;
    context.clause.boundary[1] = 4;
    RenderRegret(context, 2, 1, 2);
    EXPECT_STREQ(At(2).text, "regrett#");
    EXPECT_EQ(At(2).paradigms[0], 141);
    EXPECT_EQ(At(2).formCodes[0], 11) << "form 6, moved on by 5 for position 4 'p'";
    EXPECT_EQ(At(2).code[17], 'g');
    EXPECT_EQ(At(4).code[26], '\x60');
    EXPECT_EQ(At(5).code[26], '2');
    EXPECT_EQ(Level(2).linkKind, '\xA3');

    // A verb already marked by a letter: the item that the letter counts from the group's
    // first item goes silent.
    Groups({Pronoun("il#"), {"v0", "regrets#"}, {"d0", "ne#"}, {"v0", "part#", {{26, 'a'}}}});
    context.clause.groupStart[3] = 3;
    context.clause.groupEnd[3] = 4;
    context.clause.groupCount = 3;
    context.clause.boundary[1] = 3;
    RenderRegret(context, 2, 1, 0);
    EXPECT_STREQ(At(3).text, "#");
    EXPECT_EQ(At(4).code[26], '0');
    EXPECT_EQ(Level(2).linkKind, ' ') << "mode 0 leaves the link";
}

TEST_F(SubClauseLevelsTest, TheQueConjunctionOfAConstructionLetter) {
    struct Case {
        char letter;
        const char *text;
        int set;
    };
    const Case cases[] = {
        {'a', "\x85 ce que#", 1}, {'g', "que#", 1},  {'h', "de ce que#", 1},
        {'i', "pour que#", 1},    {'d', "that#", 0}, {'v', "that#", 0},
    };
    for (const Case &c : cases) {
        Groups({{"jj", "that#"}});
        int set = 0;
        SetQueConjunction(context, 1, 1, c.letter, &set);
        EXPECT_STREQ(At(1).text, c.text) << c.letter;
        EXPECT_EQ(set, c.set) << c.letter;
    }
}

// "For the man who sleeps, give the book!": the relative clause is embedded before the second
// verb and closes before it; the enclosing level has no subject (the noun after the
// preposition is none), so its verb after the comma takes the imperative form (slot 5) and the
// level its link 'v', and it keeps its verb group. With a noun subject before the relative
// clause the verb is no imperative.
TEST_F(SubClauseLevelsTest, AnEmbeddedLevelClosesBeforeAnImperativeWithoutSubject) {
    struct Case {
        const char *name;
        std::vector<BuiltItem> items;
        int verb;
        bool imperative;
    };
    const Case cases[] = {
        {"after a preposition",
         {{"p0", "pour#", {{4, 't'}}},
          Noun("homme#"),
          {"jj", "qui#"},
          {"v0", "dor#"},
          {",0", ",#"},
          {"v0", "donn#", {{10, '\xE9'}}},
          Noun("livre#"),
          {"!0", "!#"}},
         6,
         true},
        {"after a noun subject",
         {Noun("homme#"),
          {"jj", "qui#"},
          {"v0", "dor#"},
          {",0", ",#"},
          {"v0", "donn#", {{10, '\xE9'}}},
          Noun("livre#"),
          {"!0", "!#"}},
         5,
         false},
    };
    for (const Case &c : cases) {
        Groups(c.items);
        Verb(c.verb - 2, kVerbBase + 5, 3);
        Verb(c.verb, kVerbBase + 1, 41);
        Transfer();
        ASSERT_FALSE(finished.empty()) << c.name;
        EXPECT_EQ(finished.back().link == 'v', c.imperative) << c.name;
        EXPECT_EQ(At(c.verb).formCodes[0] == 5, c.imperative) << c.name;
        EXPECT_EQ(At(c.verb).code[0], 'v') << c.name << ": the verb keeps its verb group";
    }
}

} // namespace sub_clause_levels_test
} // namespace
} // namespace efxlat::testing
