// The clause transfer: the division of a clause into sub-clause levels, what each level's
// rule sets are handed, the opening rules (a comma and "for" that becomes "car", a question
// auxiliary, an imperative in and out of quotes, a relative word before its verb) and the
// clause tables emptied at the end.
#include "item_builder.h"

#include "clause/clause_access.h"
#include "clause/clause_transfer.h"
#include "clause/level_opening.h"
#include "clause/level_run_observer.h"
#include "frame/data_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace clause_transfer_test {

// One run of a level rule set: its kind, groups and level, and the level's subject, link and
// verb group position at that moment. Every run of the clause rules on a level ends with the
// level finish ('F') over the level's groups.
struct RuleRun {
    char kind;
    int first;
    int last;
    int level;
    int subject;
    char link;
    int verbPosition;
    bool operator==(const RuleRun &) const = default;
};

std::ostream &operator<<(std::ostream &out, const RuleRun &r) {
    return out << r.kind << ' ' << r.first << ".." << r.last << " L" << r.level << " s" << r.subject
               << " '" << r.link << "' v" << r.verbPosition;
}

void Record(void *data, const TranslationContext &context, const LevelRun &run) {
    const SubClauseLevel &level = clause_access::Level(context, run.level);
    static_cast<std::vector<RuleRun> *>(data)->push_back({run.kind, run.first, run.last, run.level,
                                                          level.subjectGroup, level.linkKind,
                                                          level.verbGroupPosition});
}

class ClauseTransferTest : public ItemChunkTest {
protected:
    void SetUp() override {
        ItemChunkTest::SetUp();
        Tables().bounds.nounParadigmCount = 59;
        SetLevelRunObserver(&Record, &runs);
    }
    void TearDown() override {
        SetLevelRunObserver(nullptr, nullptr);
        ItemChunkTest::TearDown();
    }
    // Each item its own group; the verb groups are the groups of class 'v'.
    void Groups(const std::vector<BuiltItem> &items) {
        PutOneClauseOneGroupEach(context, items);
        runs.clear();
    }
    void Transfer() { TransferClause(context, context.itemCount, 0); }
    std::vector<RuleRun> Of(char kind) const {
        std::vector<RuleRun> out;
        for (const RuleRun &r : runs)
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }
    std::vector<RuleRun> runs;
};

BuiltItem Pronoun(const char *text) {
    return {"m0", text, {{5, 'r'}}};
}

TEST_F(ClauseTransferTest, OneVerbGroupIsOneLevelWithItsSubject) {
    Groups({Pronoun("il#"), {"v0", "est#"}, {"a0", "vieux#"}});
    Transfer();
    EXPECT_EQ(Of('F'), (std::vector<RuleRun>{{'F', 1, 3, 1, 1, ' ', 2}}));
    EXPECT_EQ(context.clause.groupCount, 0);
    EXPECT_EQ(context.clause.boundaryCount, 0);
    EXPECT_EQ(context.clause.sequenceLength, 0);
    EXPECT_EQ(context.clause.clauseCount, 0);
    EXPECT_EQ(context.transfer.watchedCount, 0);
}

// "The man who sleeps is old": the relative word opens level 2 as its own subject.
TEST_F(ClauseTransferTest, ARelativeWordBeforeAVerbOpensAnEmbeddedLevel) {
    Groups({{"n0", "homme#"}, {"jr", "qui#"}, {"v0", "dort#"}, {"v0", "est#"}, {"a0", "vieux#"}});
    Transfer();
    EXPECT_EQ(Of('F'),
              (std::vector<RuleRun>{{'F', 2, 3, 2, 2, 'k', 3}, {'F', 1, 5, 1, 1, ' ', 4}}));
}

// "the man who sleeps": the relative clause takes the last verb group; the groups before it
// go to the level rules and the level finish.
TEST_F(ClauseTransferTest, ATrailingLevelBeforeAnEmbeddedClause) {
    Groups({{"n0", "homme#"}, {"jr", "qui#"}, {"v0", "dort#"}});
    Transfer();
    EXPECT_EQ(runs, (std::vector<RuleRun>{{'L', 2, 2, 2, 2, 'k', 3},
                                          {'V', 3, 3, 2, 2, 'k', 3},
                                          {'F', 2, 3, 2, 2, 'k', 3},
                                          {'L', 1, 1, 1, 0, ' ', 3},
                                          {'F', 1, 1, 1, 0, ' ', 3}}));
}

TEST_F(ClauseTransferTest, CommaAndForBecomeASecondClauseWithCar) {
    Groups({Pronoun("il#"),
            {"v0", "est#"},
            {",0", ",#"},
            {"p0", "pour#", {{4, 't'}}},
            Pronoun("il#"),
            {"v0", "est#"},
            {".0", ".#"}});
    Transfer();
    EXPECT_STREQ(At(4).text, "car#");
    EXPECT_EQ(At(4).code[0], 'j');
    EXPECT_EQ(Of('F'),
              (std::vector<RuleRun>{{'F', 1, 3, 1, 1, ' ', 2}, {'F', 4, 7, 1, 5, 'j', 6}}));

    // With one verb group the preposition stays.
    Groups({{",0", ",#"}, {"p0", "pour#", {{4, 't'}}}, Pronoun("lui#"), {"v0", "est#"}});
    Transfer();
    EXPECT_STREQ(At(2).text, "pour#");
    EXPECT_EQ(At(2).code[0], 'p');
}

// Two clauses after a comma without a link word: level 1 closes after the comma, and the
// second clause takes level 1 with the next verb group, with the pronoun after the comma as its
// subject. A verb after the comma that is no coordinated predicate (position 3 'p') closes
// level 1 at the comma; without a subject it is read as an imperative.
TEST_F(ClauseTransferTest, TheNextSubClauseMovesDownToLevelOne) {
    Groups({Pronoun("il#"),
            {"v0", "est#"},
            {",0", ",#"},
            Pronoun("il#"),
            {"v0", "est#"},
            {".0", ".#"}});
    Transfer();
    EXPECT_EQ(Of('F'),
              (std::vector<RuleRun>{{'F', 1, 3, 1, 1, ' ', 2}, {'F', 4, 6, 1, 4, ' ', 5}}));

    Groups(
        {Pronoun("il#"), {"v0", "est#"}, {",0", ",#"}, {"v0", "viens#", {{3, 'p'}}}, {".0", ".#"}});
    Transfer();
    EXPECT_EQ(Of('F'),
              (std::vector<RuleRun>{{'F', 1, 2, 1, 1, ' ', 2}, {'F', 4, 5, 1, 0, ' ', 4}}));
    ASSERT_EQ(Of('I').size(), 1u);
    EXPECT_EQ(Of('I')[0].first, 2) << "the second verb group";
    EXPECT_EQ(Of('I')[0].last, 4);

    // Without that mark the verb after the comma is a second predicate of the level.
    Groups({Pronoun("il#"), {"v0", "est#"}, {",0", ",#"}, {"v0", "vient#"}, {".0", ".#"}});
    Transfer();
    EXPECT_EQ(Of('F'), (std::vector<RuleRun>{{'F', 1, 5, 1, 1, ' ', 4}}));
}

TEST_F(ClauseTransferTest, AQuestionAuxiliaryGoesSilentAndTheNextVerbLeads) {
    Groups({{"v0", "does#", {{7, 'x'}, {14, 'e'}}}, {"m0", "il#"}, {"v0", "dort#"}, {"?0", "?#"}});
    Transfer();
    EXPECT_EQ(std::string(At(1).code, 7), "d000000");
    EXPECT_EQ(At(1).code[7], 'e') << "the auxiliary's position 14";
    EXPECT_EQ(At(1).code[8], ' ');
    EXPECT_STREQ(At(1).text, "@#");
    EXPECT_EQ(At(1).paradigms[0], 32000);
    EXPECT_EQ(At(2).code[5], 'm');
    ASSERT_EQ(Of('F').size(), 1u);
    EXPECT_EQ(Of('F')[0].verbPosition, 3);
    EXPECT_TRUE(Of('I').empty());

    // Without the question mark the verb opens an imperative.
    Groups({{"v0", "does#", {{7, 'x'}}}, {"m0", "il#"}, {"v0", "dort#"}, {".0", ".#"}});
    Transfer();
    EXPECT_STREQ(At(1).text, "does#");
    EXPECT_FALSE(Of('I').empty());
}

TEST_F(ClauseTransferTest, AVerbFirstIsImperativeOutsideQuotesOnly) {
    Groups({{"v0", "viens#"}, {"d0", "ici#"}, {".0", ".#"}});
    Transfer();
    EXPECT_EQ(Of('I').size(), 1u) << "imperative";

    Groups({{",0", ",#"}, {"\"0", "\"#"}, {"v0", "viens#"}, {"d0", "ici#"}});
    Transfer();
    EXPECT_TRUE(Of('I').empty()) << "inside quotes";
    EXPECT_EQ(Of('F').size(), 1u);
    EXPECT_EQ(Of('F')[0].first, 3) << "the level begins after the quote";
}

// A plain form joined by a conjunction or a comma to an imperative is an imperative of its
// own, in the imperative's level; a verb with a tense or a participle there is not read so.
TEST_F(ClauseTransferTest, AVerbJoinedToAnImperativeIsAnImperativeToo) {
    for (const char *separator : {"c0", ",0"}) {
        Groups({{"v0", "dors#", {{10, '\xE9'}}},
                {separator, "et#"},
                {"v0", "mange#", {{10, '\xE9'}}},
                {".0", ".#"}});
        Transfer();
        ASSERT_EQ(Of('I').size(), 2u) << separator;
        EXPECT_EQ(Of('I')[1].first, 2) << "the second verb group";
        EXPECT_EQ(Of('I')[1].last, 3);
        ASSERT_EQ(Of('F').size(), 1u) << "one level";
        EXPECT_EQ(Of('F')[0].first, 1);
        EXPECT_EQ(Of('F')[0].last, 4);
    }
    // Three of them ("Sleep, eat and go!").
    Groups({{"v0", "dors#", {{10, '\xE9'}}},
            {",0", ",#"},
            {"v0", "mange#", {{10, '\xE9'}}},
            {"c0", "et#"},
            {"v0", "va#", {{10, '\xE9'}}},
            {"!0", "!#"}});
    Transfer();
    ASSERT_EQ(Of('I').size(), 3u);
    EXPECT_EQ(Of('I')[2].first, 3);
    EXPECT_EQ(Of('I')[2].last, 5);

    for (const std::pair<int, char> &code : {std::pair<int, char>{4, 'p'}, {6, 'g'}}) {
        Groups({{"v0", "dors#", {{10, '\xE9'}}},
                {"c0", "et#"},
                {"v0", "mange#", {{10, '\xE9'}, code}},
                {".0", ".#"}});
        Transfer();
        EXPECT_EQ(Of('I').size(), 1u) << code.first;
    }
}

// "They did not sleep and eat.": a plain form joined to the participle of a past's do-support
// is a participle of its own («Ils n'ont pas dormi et mangé.», not the feminine «mangée» that
// three slots off the infinitive would give); joined to a present after a singular
// do-support it goes from the plural to the singular («Il ne dort pas et mange.»).
TEST_F(ClauseTransferTest, APlainFormJoinedAfterDoSupportTakesThePartnersForm) {
    struct Case {
        const char *name;
        std::vector<std::pair<std::int16_t, std::int16_t>> partner;
        std::int16_t joinedBefore;
        std::int16_t joinedAfter;
    };
    const Case cases[] = {
        {"past", {{241, 3}, {145, 36}}, 41, 36},
        {"present", {{145, 3}}, 6, 3},
        {"past with a plural present joined", {{241, 3}, {145, 36}}, 6, 3},
    };
    for (const Case &c : cases) {
        Groups({Pronoun("ils#"),
                {"v0", "dor#", {{2, 'e'}, {24, 'd'}}},
                {"c0", "et#"},
                {"v0", "mang#", {{10, '\xE9'}}},
                {".0", ".#"}});
        for (std::size_t k = 0; k < c.partner.size(); ++k) {
            At(2).paradigms[k] = c.partner[k].first;
            At(2).formCodes[k] = c.partner[k].second;
        }
        At(4).paradigms[0] = 144;
        At(4).formCodes[0] = c.joinedBefore;
        Transfer();
        EXPECT_EQ(At(4).formCodes[0], c.joinedAfter) << c.name;
        EXPECT_EQ(At(4).code[24], 'd') << c.name;
    }
}

TEST_F(ClauseTransferTest, ClausesWithoutVerbGroups) {
    Groups({{"n0", "chat#"}, {"p0", "dans#"}, {"n0", "maison#"}});
    Transfer();
    EXPECT_EQ(runs, (std::vector<RuleRun>{{'L', 1, 3, 1, 0, ' ', 0}, {'F', 1, 3, 1, 0, ' ', 0}}));
    EXPECT_EQ(context.clause.spanCounter, -1) << "the verbless path runs with -1";

    Groups({{"ie", "venir#"}, {"d0", "ici#"}});
    Transfer();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].kind, 'I') << "an imperative infinitive";
    EXPECT_EQ(runs[1].kind, 'V');
    EXPECT_EQ(runs[1].first, 1);
    EXPECT_EQ(runs[1].last, 2);
    EXPECT_EQ(runs[2].kind, 'F');

    // An empty clause still empties the tables.
    Groups({});
    Transfer();
    EXPECT_EQ(context.clause.sequenceLength, 0);
}

// "no books": a plural noun after a distributive word takes its singular.
TEST_F(ClauseTransferTest, APluralNounAfterADistributiveWordBecomesSingular) {
    PutItems(context, {{"s0", "aucun#", {{2, 'f'}}}, {"n0", "livre#", {{3, 'm'}}}});
    At(2).paradigms[0] = 32000;
    At(2).paradigms[1] = 1;
    At(2).formCodes[1] = 2;
    At(2).paradigms[2] = 1;
    At(2).formCodes[2] = 2;
    ClauseState &c = context.clause;
    c.groupCount = 1;
    c.groupEnd[0] = 0;
    c.groupEnd[1] = 2;
    c.groupStart[1] = 1;
    c.boundaryCount = 0;
    Transfer();
    EXPECT_EQ(At(2).formCodes[1], 1) << "the first noun part";
    EXPECT_EQ(At(2).formCodes[2], 2) << "only the first";
    EXPECT_EQ(At(2).code[3], 'e');

    // Not after such a word: the plural stays.
    PutItems(context, {{"t0", "les#"}, {"n0", "livre#", {{3, 'm'}}}});
    At(2).paradigms[0] = 1;
    At(2).formCodes[0] = 2;
    c.groupCount = 1;
    c.groupEnd[1] = 2;
    Transfer();
    EXPECT_EQ(At(2).formCodes[0], 2);
    EXPECT_EQ(At(2).code[3], 'm');
}

// A clause embedded in level 3 would need a fourth level: it stays in level 3 and nothing is
// written past the table.
TEST_F(ClauseTransferTest, NoFourthLevelOpens) {
    Groups({{"n0", "homme#"}, {"jr", "qui#"}, {"v0", "dort#"}, {"v0", "est#"}});
    context.transfer.currentSubClause = 3;
    SubClauseLevel &three = context.transfer.levels[3];
    three.firstGroup = 1;
    three.scanFrom = 1;
    three.scanTo = 2;
    three.subjectGroup = 1;
    context.clause.boundaryIndex[2] = 1;
    context.transfer.levels[1].firstGroup = 1;
    const auto before = context.transfer.levels;
    TransferWalk walk;
    walk.i = 1;
    EXPECT_EQ(OpenLevel(context, walk), OpeningOutcome::EndStep);
    EXPECT_EQ(context.transfer.currentSubClause, 3);
    EXPECT_EQ(context.transfer.levels[3].firstGroup, before[3].firstGroup);
    EXPECT_EQ(context.transfer.levels[3].linkKind, before[3].linkKind);
}

} // namespace clause_transfer_test
} // namespace
} // namespace efxlat::testing
