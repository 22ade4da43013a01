// Clause spans and subject-verb pairs on hand-analysed segments.
#include "clause_builder.h"

#include "syntax/clause_spans.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

class ClauseSpansTest : public ClauseTest {};

TEST_F(ClauseSpansTest, TheHeadGroupFollowsLeadingPunctuation) {
    Items({{","}, {"d0"}, {"v0"}});
    OneItemGroups();
    EXPECT_EQ(FindClauseHeadGroup(*context, 1, 3), 3);
    // No verb and no subject: the first content group, or the group it depends on.
    Items({{","}, {"d0"}, {"a0"}});
    OneItemGroups();
    EXPECT_EQ(FindClauseHeadGroup(*context, 1, 3), 2);
    // The adverb stands in the adjective's phrase: the adjective's group.
    Phrase(3, 2, 3);
    EXPECT_EQ(FindClauseHeadGroup(*context, 1, 3), 3);
    // Only punctuation: none.
    Items({{","}, {"."}});
    OneItemGroups();
    EXPECT_EQ(FindClauseHeadGroup(*context, 1, 2), 0);
}

TEST_F(ClauseSpansTest, DetachedAttributes) {
    // "Fatigué, ...": a participle heading its span is detached without commas.
    Items({{"e0"}, {","}});
    OneItemGroups();
    Boundaries({1, 2});
    EXPECT_EQ(FindDetachedAttribute(*context, 1, 2), 1);
    // ", chat noir ,": a noun needs a comma and an agreeing adjective after it.
    struct Case {
        const char *name;
        char adjective; // code[3] of the adjective
        bool commas;
        int answer;
    };
    const Case cases[] = {
        {"agreeing adjective", 'a', true, 3},
        {"feminine adjective", 'b', true, 0},
        {"plural adjective", 'c', true, 0},
        {"no commas", 'a', false, 0},
    };
    for (const Case &c : cases) {
        const std::string edge = c.commas ? "," : "d0";
        Items({{edge}, {Code0("n0", {{3, 'a'}})}, {Code0("a0", {{3, c.adjective}})}, {edge}});
        OneItemGroups();
        Boundaries({1, 4});
        EXPECT_EQ(FindDetachedAttribute(*context, 1, 4), c.answer) << c.name;
    }
}

TEST_F(ClauseSpansTest, AHyphenInvertedPronounOpensASubjectVerbSpan) {
    // ", dit-il ." : the pronoun after the verb with '-' at code[9].
    Items({{","}, {"v0"}, {Code0("m0", {{5, 'a'}, {9, '-'}})}, {"."}});
    OneItemGroups();
    Boundaries({1, 4});
    EXPECT_EQ(StartsWithSubjectAndVerb(*context, 1, 4), 1);
    // Without the hyphen the span must form a clause (its test answers no here).
    SetCodeOf(3, 9, ' ');
    EXPECT_EQ(StartsWithSubjectAndVerb(*context, 1, 4), 0);
    // More than five groups after the start are never looked at.
    Items({{","},
           {"v0"},
           {Code0("m0", {{5, 'a'}, {9, '-'}})},
           {"d0"},
           {"d0"},
           {"d0"},
           {"d0"},
           {"."}});
    OneItemGroups();
    Boundaries({1, 8});
    EXPECT_EQ(StartsWithSubjectAndVerb(*context, 1, 6), 1);
    EXPECT_EQ(StartsWithSubjectAndVerb(*context, 1, 7), 0);
}

TEST_F(ClauseSpansTest, ASpanFormsAClauseWithASubjectAndItsVerb) {
    const std::string et = Code0("c0", {{4, 'i'}});
    const std::string singular = Code0("n0", {{3, 'a'}});
    const std::string plural = Code0("v0", {{3, 'v'}});
    struct Case {
        const char *name;
        std::vector<std::string> items;
        int answer;
    };
    const Case cases[] = {
        {"a noun and its verb", {"n0", "v0"}, 1},
        {"no verb", {"n0", "n0"}, 0},
        {"the only content is the last item", {",", "v0"}, 0},
        {"que, a subject and its verb", {"j0", "n0", "v0"}, 1},
        {"que and an inverted subject", {"j0", "v0", "n0"}, 1},
        {"a verb before a noun, unopened", {"v0", "n0"}, 0},
        {"a singular subject of a plural verb", {singular, plural}, 0},
        {"two coordinated singular subjects of a plural verb", {singular, et, singular, plural}, 1},
        {"a second verb that cannot be coordinated", {"v0", Code0("v0", {{17, '-'}}), "n0"}, 0},
    };
    for (const Case &c : cases) {
        Items({});
        for (const std::string &code : c.items) {
            auto term = std::make_unique<feframework::Term>();
            std::memcpy(term->codes.data(), Code0(code).data(), 30);
            std::strcpy(term->text.data(), "mot");
            ASSERT_GE(context->lexColl->Add(term.get()), 0);
            term.release();
        }
        clauses::PrepareChunkWorkspace(*context);
        clauses::PrepareSegmentWorkspace(*context, 1);
        OneItemGroups();
        const auto last = static_cast<std::int16_t>(c.items.size());
        Boundaries({1, last});
        W().segmentEnd = last;
        EXPECT_EQ(SpanFormsClause(*context, 1, last), c.answer) << c.name;
        // A span that reaches past the word list is none.
        EXPECT_EQ(SpanFormsClause(*context, 1, static_cast<std::int16_t>(last + 1)), 0) << c.name;
    }
}

TEST_F(ClauseSpansTest, MarkedVerbGroupsInARange) {
    Items({{"n0"}, {Code0("v0", {{2, 'i'}, {3, 'q'}})}});
    OneItemGroups();
    EXPECT_EQ(FindVerbGroupInRange(*context, 1, 2), 2);
    EXPECT_EQ(FindVerbGroupInRange(*context, 1, 3), 0);
    SetCodeOf(2, 2, ' ');
    EXPECT_EQ(FindVerbGroupInRange(*context, 1, 2), 0);
    // An independent participle (it cannot agree with the masculine singular noun before
    // it); one that depends on the noun it agrees with is not.
    Items({{Code0("n0", {{3, 'a'}})}, {Code0("e0", {{3, 'd'}})}});
    OneItemGroups();
    EXPECT_EQ(FindVerbGroupInRange(*context, 1, 2), 2);
    Items({{Code0("n0", {{3, 'd'}})}, {Code0("e0", {{3, 'd'}})}});
    OneItemGroups();
    EXPECT_EQ(FindVerbGroupInRange(*context, 1, 2), 0);
}

TEST_F(ClauseSpansTest, InvertedSubjects) {
    struct Case {
        const char *name;
        std::string verb;
        char person; // the pronoun's code[3]: a first, c third person
        char pronounCase;
        int answer;
    };
    const Case cases[] = {
        {"an infinitive of no person, third person", "b0", 'c', 'b', 1},
        {"an infinitive of no person, first person", "b0", 'a', 'b', 0},
        {"a third-person infinitive, third person", Code0("b0", {{3, '0'}, {20, '3'}}), 'c', 'b',
         1},
        {"a third-person infinitive, first person", Code0("b0", {{3, '0'}, {20, '3'}}), 'a', 'b',
         0},
        {"a finite verb, case b", "v0", 'c', 'b', 1},
        {"a finite verb, case a", "v0", 'c', 'a', 0},
    };
    for (const Case &c : cases) {
        Items({{c.verb}, {Code0("m0", {{3, c.person}, {5, c.pronounCase}, {9, '-'}})}});
        OneItemGroups();
        EXPECT_EQ(CanBeInvertedSubject(*context, 1, 2), c.answer) << c.name;
    }
    // Neither a pronoun kind nor a hyphen: never.
    Items({{"v0"}, {Code0("m0", {{3, 'c'}, {5, 'b'}})}});
    OneItemGroups();
    EXPECT_EQ(CanBeInvertedSubject(*context, 1, 2), 0);
}

} // namespace
} // namespace fexlat::testing
