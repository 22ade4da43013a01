// The level rules of the subject side on levels built here, on the sample's inflection table:
// the predicate agrees with a pronoun subject and with coordinated subjects, the subject list
// of a level, an impersonal "it" as «il», «ce» or «cela», a predicate whose verb item cannot
// be found, and a passive clause made active.
#include "context_fixture.h"
#include "item_builder.h"

#include "clause/clause_access.h"
#include "clause/level_rules.h"
#include "lexical/lexical_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace level_rules_test {

constexpr std::int16_t kVenir = 291;

class LevelRulesTest : public EfContextTest {
protected:
    // Each item its own group, literal; the verb groups are the items listed; the level's
    // subject is the group given.
    void Put(const std::vector<BuiltItem> &items, const std::vector<int> &verbGroups, int subject) {
        ClauseState &c = PutItemsOneGroupEach(*context, items);
        c.boundaryCount = static_cast<std::int16_t>(verbGroups.size());
        for (std::size_t v = 0; v < verbGroups.size(); ++v)
            c.boundary[v] = static_cast<std::int16_t>(verbGroups[v]);
        c.boundaryIndex[0] = static_cast<std::int16_t>(verbGroups.size());
        c.spanCounter = 0;
        context->transfer.currentSubClause = 1;
        SubClauseLevel &level = context->transfer.levels[1];
        level = SubClauseLevel{};
        level.firstGroup = 1;
        level.lastGroup = static_cast<std::int16_t>(context->itemCount);
        level.subjectGroup = static_cast<std::int16_t>(subject);
    }
    // The code of item k begins with the text (blanks kept).
    void Code(int k, const char *code) { std::memcpy(At(k).code, code, std::strlen(code)); }
    void Pair(int k, std::int16_t paradigm, std::int16_t slot) {
        At(k).paradigms[0] = paradigm;
        At(k).formCodes[0] = slot;
    }
    // The French form of item k's first part.
    std::string Form(int k) {
        std::string stem = At(k).text;
        stem = stem.substr(0, stem.find_first_of("#&"));
        char out[feframework::kText86 + 1] = {};
        BuildEnglishWordForm(*context, stem.c_str(), At(k).paradigms[0], At(k).formCodes[0], out,
                             0);
        return out;
    }
    SubClauseLevel &Row() { return context->transfer.levels[1]; }
    SentenceItem &At(int k) { return (*context->sentenceItems)[static_cast<std::size_t>(k)]; }
};

// "... will come.": the future's last form (23) takes the subject's person and number.
TEST_F(LevelRulesTest, ThePredicateAgreesWithAPronounSubject) {
    struct Case {
        const char *pronoun;
        const char *code;
        const char *verb;
        char person;
        char number;
    };
    const std::vector<Case> cases = {
        {"je", "m00e1rp", "viendrai", '1', 'e'},      {"il", "m00e3rp   m", "viendra", '3', 'e'},
        {"elle", "m00e3rp   f", "viendra", '3', 'e'}, {"nous", "m00m1rp", "viendrons", '1', 'm'},
        {"vous", "m00m2rp", "viendrez", '2', 'm'},    {"ils", "m00m3rp   m", "viendront", '3', 'm'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pronoun);
        Put({{"m0", std::string(c.pronoun) + "#"}, {"vp", "v#"}, {".0", ".#"}}, {2}, 1);
        Code(1, c.code);
        Code(2, "vpe30000000");
        Pair(2, kVenir, 23);
        ApplyLevelRules(*context, 1, 1, 3);
        EXPECT_EQ(Form(2), c.verb);
        EXPECT_EQ(Row().subjectPerson, c.person);
        EXPECT_EQ(Row().subjectNumber, c.number);
    }
}

// Coordinated subjects: the predicate is plural, in the first person when one of them is
// "I" or "we", else in the second when one is "you"; each pronoun takes its slot 4.
TEST_F(LevelRulesTest, CoordinatedSubjectsMakeThePredicatePlural) {
    struct Case {
        const char *name;
        const char *firstCode;
        const char *secondCode;
        const char *verb;
    };
    const std::vector<Case> cases = {
        {"you and I", "m00m2rp", "m00e1rp", "venons"},
        {"I and you", "m00e1rp", "m00m2rp", "venons"},
        {"you and he", "m00m2rp", "m00e3rp   m", "venez"},
        {"he and she", "m00e3rp   m", "m00e3rp   f", "viennent"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"m0", "a#"}, {"c0", "et#"}, {"m0", "b#"}, {"vp", "v#"}, {".0", ".#"}}, {4}, 1);
        Code(1, c.firstCode);
        Code(2, "c000e");
        Code(3, c.secondCode);
        Code(4, "vpe30000000");
        Pair(4, kVenir, 3);
        ApplyLevelRules(*context, 1, 3, 5);
        EXPECT_EQ(Row().subjectCount, 2);
        EXPECT_EQ(Form(4), c.verb);
        EXPECT_EQ(Row().subjectNumber, 'm');
        EXPECT_EQ(At(1).formCodes[0], 4);
        EXPECT_EQ(At(3).formCodes[0], 4);
    }
}

// The subject list: subjects joined by "and" (with commas before the last), not by a comma
// alone; a noun joined before the subject counts unless a preposition stands before it.
TEST_F(LevelRulesTest, TheSubjectListFollowsTheAndJoints) {
    struct Case {
        const char *name;
        std::vector<const char *> classes; // class and sub-class of each group
        int subject;
        int last;
        std::vector<int> list;
    };
    const std::vector<Case> cases = {
        {"A and B", {"n0", "cA", "n0", "vp"}, 1, 3, {1, 3}},
        {"A, B and C", {"n0", ",0", "n0", ",0", "cA", "n0", "vp"}, 1, 6, {1, 3, 6}},
        {"A, B and C without the last comma",
         {"n0", ",0", "n0", "cA", "n0", "vp"},
         1,
         5,
         {1, 3, 5}},
        {"A, B: a comma alone", {"n0", ",0", "n0", "vp"}, 1, 3, {1}},
        {"A and then a verb", {"n0", "cA", "vp"}, 1, 3, {1}},
        {"the subject after its partner", {"n0", "cA", "n0", "vp"}, 3, 3, {1, 3}},
        {"behind a preposition", {"p0", "n0", "cA", "n0", "vp"}, 4, 4, {4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BuiltItem> items;
        for (const char *k : c.classes) {
            const bool andJoint = k[1] == 'A';
            items.push_back({andJoint ? "c0" : k, "x#",
                             andJoint ? std::vector<std::pair<int, char>>{{4, 'e'}}
                                      : std::vector<std::pair<int, char>>{}});
        }
        Put(items, {}, c.subject);
        const std::int16_t first = 1;
        const std::int16_t last = static_cast<std::int16_t>(c.last);
        CollectSubjectList(*context, &first, &last);
        std::vector<int> got;
        for (int k = 0; k < Row().subjectCount; ++k)
            got.push_back(Row().subjectList[static_cast<std::size_t>(k)]);
        EXPECT_EQ(got, c.list);
    }
}

// "it" as the subject: «il» for a weather verb, «ce» before an adjective, "to" and an
// infinitive, «cela» before an adjective otherwise; the earlier alternatives of the pronoun's
// text stay in front.
TEST_F(LevelRulesTest, AnImpersonalSubject) {
    struct Case {
        const char *name;
        const char *subjectText;
        const char *verbCode;
        std::vector<BuiltItem> after; // the groups after the predicate
        const char *subject;
    };
    const std::vector<Case> cases = {
        {"it rains", "il#", "vpe30000000000000a", {{".0", ".#"}}, "il#"},
        {"it is important to leave",
         "il#",
         "vpe3000000000r",
         {{"a0", "important#"},
          {"p0", "de#", {{4, 'h'}}},
          {"d0", "@#"},
          {"i0", "partir#"},
          {".0", ".#"}},
         "ce#"},
        {"it is important", "il#", "vpe3000000000r", {{"a0", "important#"}, {".0", ".#"}}, "cela#"},
        {"alternatives before «cela»",
         "il#cela#",
         "vpe3000000000r",
         {{"a0", "important#"},
          {"p0", "de#", {{4, 'h'}}},
          {"d0", "@#"},
          {"i0", "partir#"},
          {".0", ".#"}},
         "il#ce#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BuiltItem> items = {{"m3", c.subjectText}, {"vp", "x#"}};
        items.insert(items.end(), c.after.begin(), c.after.end());
        Put(items, {2}, 1);
        Code(1, "m30e3rp   m");
        Code(2, c.verbCode);
        ApplyLevelRules(*context, 1, 1, context->itemCount);
        EXPECT_STREQ(At(1).text, c.subject);
    }
}

// A predicate whose head is no plain verb and a sentence without any verb, infinitive or
// participle: the search for the verb item ends after one round and the rules run on.
TEST_F(LevelRulesTest, NoVerbItemAnywhere) {
    Put({{"m3", "il#"}, {"xp", "x#"}, {"a0", "important#"}, {".0", ".#"}}, {2}, 1);
    Code(1, "m30e3rp   m");
    Code(2, "xpe3000000000r");
    At(2).code[194] = 'x';
    ApplyLevelRules(*context, 1, 1, 4);
    EXPECT_STREQ(At(1).text, "cela#");
}

// "I see the dogs which sleep.": a relative word that is its level's subject and has no number
// of its own takes its antecedent's, so the predicate agrees with the noun before it; a
// relative word that carries its number keeps it.
TEST_F(LevelRulesTest, ARelativeSubjectTakesItsAntecedentsNumber) {
    struct Case {
        const char *name;
        const char *nounCode;
        const char *relativeCode;
        const char *verb;
        char number;
    };
    const std::vector<Case> cases = {
        {"plural antecedent", "n00m000000m", "jj00000000 ", "viennent", 'm'},
        {"singular antecedent", "n00e000000m", "jj00000000 ", "vient", 'e'},
        {"a number of its own", "n00m000000m", "jj0e300000m", "vient", 'e'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{"n0", "chien#"}, {"jj", "qui#"}, {"vp", "v#"}, {".0", ".#"}}, {3}, 2);
        Row().firstGroup = 2;
        Code(1, c.nounCode);
        Code(2, c.relativeCode);
        Code(3, "vpe30000000");
        Pair(3, kVenir, 3);
        ApplyLevelRules(*context, 2, 2, 4);
        EXPECT_EQ(Form(3), c.verb);
        EXPECT_EQ(At(2).code[3], c.number);
    }
}

// A passive predicate (a voice mark outside "0axr" at position 5 of its code) makes the
// clause active: "by" and its noun become the subject and the old subject the object, the
// preposition emptied; without an agent an empty item after the predicate becomes «on», put
// before it, and the old subject goes behind the predicate.
TEST_F(LevelRulesTest, APassiveClauseBecomesActive) {
    const std::string built = "b\xE2ti#";
    // "The bridge was built by John.": John, the emptied preposition, the predicate, the bridge.
    Put({{"n0", "pont#"}, {"vp", built}, {"p0", "par#", {{4, 'd'}}}, {"n0", "John#"}, {".0", ".#"}},
        {2}, 1);
    Code(1, "n00e000000m");
    Code(2, "vpe30p00000");
    ApplyLevelRules(*context, 1, 1, 5);
    EXPECT_NE(std::string(At(1).text).find("John#"), std::string::npos) << At(1).text;
    EXPECT_STREQ(At(2).text, "#");
    EXPECT_EQ(std::string(At(2).code, 9), "d00000000");
    EXPECT_EQ(At(3).text, built);
    EXPECT_STREQ(At(4).text, "pont#");

    // "The bridge was built.": the empty item after the predicate is the subject «on», put
    // before the predicate, which becomes active; the bridge is its object.
    Put({{"n0", "pont#"}, {"vp", built}, {"d0", "@#"}, {".0", ".#"}}, {2}, 1);
    Code(1, "n00e000000m");
    Code(2, "vpe30p00000");
    ApplyLevelRules(*context, 1, 1, 4);
    EXPECT_STREQ(At(1).text, "on#");
    EXPECT_EQ(std::string(At(1).code, 7), "m00e3rp");
    EXPECT_EQ(At(2).text, built);
    EXPECT_EQ(At(2).code[5], '0');
    EXPECT_EQ(At(2).code[22], 'p');
    EXPECT_STREQ(At(3).text, "pont#");
}

} // namespace level_rules_test
} // namespace
} // namespace efxlat::testing
