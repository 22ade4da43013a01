// Governing-group searches on hand-analysed segments.
#include "clause_builder.h"

#include "clauses/clause_items.h"
#include "readings.h"
#include "syntax/complement_searches.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/phrase_extents.h"
#include "syntax/rule_helpers.h"
#include "syntax/word_class_predicates.h"

#include <string>
#include <utility>
#include <vector>

namespace fexlat::testing {
namespace {

class GoverningGroupsTest : public ClauseTest {};

// The verb search for a pronoun with its tests in the order they were first written: the
// insertion level of verb and pronoun before whether the verb's phrase takes the pronoun.
std::int16_t VerbOfPronounLevelFirst(TranslationContext &context, std::int16_t rangeEnd,
                                     std::int16_t rangeStart, std::int16_t p) {
    using clauses::Code;
    using clauses::CodeIn;
    using clauses::EndOfGroup;
    using clauses::GroupOfItem;
    using clauses::StartOfGroup;
    using syntax::Has;
    const std::int16_t last = GroupOfItem(context, rangeEnd);
    const bool pronoun = HasReadingM(context, p) != 0;
    const bool tied = Code(context, p, 23) == '+';
    for (std::int16_t g = GroupOfItem(context, rangeStart); g >= 1 && g <= last; ++g) {
        const std::int16_t v = EndOfGroup(context, g);
        if (v == p || !CodeIn(context, v, 0,
                              "\xA3v\xEE\xEF"
                              "yegb"))
            continue;
        const std::int16_t f = FindPhraseEnd(context, v, rangeEnd);
        const std::int16_t start = StartOfGroup(context, g);
        if (pronoun && tied && p >= start)
            continue;
        if (Has(context, p, Reading::D) && tied && v >= p)
            continue;
        const std::int16_t ps = syntax::PhraseStart(context, v);
        if (AreInSameParenthetical(context, v, p, rangeStart, rangeEnd, 1) == 0 &&
            !(p < start && p >= ps))
            continue;
        const bool takes =
            (p >= ps && p <= f) ||
            (p < ps && (Code(context, p, 0) == 'o' ||
                        IsRelativeGroup(context, GroupOfItem(context, p)) != 0)) ||
            (p > f && IsQueItem(context, p) != 0 && FindPrecedingVerbGroup(context, v, p) == g);
        if (!takes)
            continue;
        if (!Has(context, p, Reading::P) && p >= start && CodeIn(context, v, 18, "bB")) {
            const std::int16_t r = FindInfinitiveComplement(context, v, rangeEnd);
            const std::int16_t w = r > 0 ? FindGroupVerb(context, r) : std::int16_t{-1};
            const std::int16_t re = r > 0 ? EndOfGroup(context, r) : std::int16_t{0};
            if (r > 0 && w > 0 && CodeIn(context, w, 1, "Yz") &&
                !CodeIn(context, v, 5, "678bcdfq0") && !CodeIn(context, re, 2, "OV") &&
                ((p == start && pronoun) || p >= re))
                return r;
        }
        return g;
    }
    return 0;
}

TEST_F(GoverningGroupsTest, EnclosingPhraseGroups) {
    // The only group of the segment is enclosed by nothing.
    Items({{"n0"}});
    OneItemGroups();
    EXPECT_EQ(FindEnclosingPhraseGroup(*context, 1), 0);
    EXPECT_EQ(FindOutermostPhraseGroup(*context, 1), 1);
    // "mange le pain": the verb's phrase holds the object's group.
    Items({{"v0"}, {"t0"}, {"n0"}});
    Groups({{1, 1}, {2, 3}});
    EXPECT_EQ(FindEnclosingPhraseGroup(*context, 3), 0);
    Phrase(1, 1, 3);
    EXPECT_EQ(FindEnclosingPhraseGroup(*context, 3), 1);
    EXPECT_EQ(FindOutermostPhraseGroup(*context, 3), 1);
    // A later head whose phrase starts at or before the group comes first.
    Items({{"v0"}, {"n0"}, {"v0"}});
    OneItemGroups();
    Phrase(1, 1, 2);
    Phrase(3, 2, 3);
    EXPECT_EQ(FindEnclosingPhraseGroup(*context, 2), 3);
    EXPECT_EQ(FindEnclosingPhraseGroup(*context, 0), 0);
}

TEST_F(GoverningGroupsTest, DeComplementsOfTheGroupBefore) {
    struct Case {
        const char *name;
        std::string lead;
        std::string noun;
        std::string before;
        int answer;
    };
    const std::string de = Code0("p0", {{4, 'd'}});
    const Case cases[] = {
        {"le livre de Paul", de, "n0", "n0", 1},
        {"a preposition of kind a", Code0("p0", {{4, 'a'}}), "n0", "n0", 0},
        {"a contracted article", Code0("t0", {{4, 'c'}}), "n0", "n0", 1},
        {"an adjective after de", de, "a0", "n0", 0},
        {"after a verb", de, "n0", "v0", 0},
        {"after a pronoun tied by +", de, "n0", Code0("m0", {{23, '+'}}), 0},
        {"after a pronoun", de, "n0", "m0", 1},
    };
    for (const Case &c : cases) {
        Items({{c.before}, {c.lead}, {c.noun}});
        Groups({{1, 1}, {2, 3}});
        EXPECT_EQ(IsNounComplementGroup(*context, 2, 1), c.answer) << c.name;
    }
    // The group before lies before the limit's group, or there is none.
    EXPECT_EQ(IsNounComplementGroup(*context, 2, 2), 0);
    EXPECT_EQ(IsNounComplementGroup(*context, 1, 1), 0);
}

TEST_F(GoverningGroupsTest, TheVerbOfAClitic) {
    // "il le voit": the clitic lies in the verb's phrase.
    Items({{Code0("m0", {{5, 'a'}})}, {Code0("m0", {{5, 'b'}})}, {"v0"}});
    OneItemGroups();
    Boundaries({1, 3});
    Phrase(3, 2, 3);
    EXPECT_EQ(FindVerbOfPronoun(*context, 3, 1, 2), 3);
    // Outside the phrase: no verb takes it.
    Phrase(3, 3, 3);
    EXPECT_EQ(FindVerbOfPronoun(*context, 3, 1, 2), 0);
    // A relative pronoun before the phrase is taken.
    Items({{"n0"}, {"o0"}, {"v0"}});
    OneItemGroups();
    Boundaries({1, 3});
    EXPECT_EQ(FindVerbOfPronoun(*context, 3, 1, 2), 3);
    // The verb itself is no pronoun of its own.
    EXPECT_EQ(FindVerbOfPronoun(*context, 3, 3, 3), 0);
}

TEST_F(GoverningGroupsTest, TheGoverningGroupOfModifiersRolesAndInfinitives) {
    // An adjective after the noun it agrees with; after a noun, "de" and a second noun that it
    // agrees with too, past the second noun to the first, unless the second has a modifier.
    Items({{"n0"}, {"a0"}});
    OneItemGroups();
    EXPECT_EQ(FindGoverningGroup(*context, 2), 1);
    Items({{Code0("n0", {{3, 'a'}})}, {Code0("a0", {{3, 'd'}})}});
    OneItemGroups();
    EXPECT_EQ(FindGoverningGroup(*context, 2), 0);
    const std::string de = Code0("p0", {{4, 'd'}});
    Items({{"n0"}, {de}, {"n0"}, {"a0"}});
    Groups({{1, 1}, {2, 3}, {4, 4}});
    EXPECT_EQ(FindGoverningGroup(*context, 4), 1);
    Items({{"n0"}, {de}, {"a0"}, {"n0"}, {"a0"}});
    Groups({{1, 1}, {2, 4}, {5, 5}});
    EXPECT_EQ(FindGoverningGroup(*context, 5), 2);
    // A direct object marked 'D' depends on the verb whose complement link is marked '!'.
    Items({{Code0("v0", {{17, '!'}})}, {Code0("n0", {{11, 'D'}})}});
    OneItemGroups();
    EXPECT_EQ(FindGoverningGroup(*context, 2), 1);
    SetCodeOf(1, 17, '0');
    EXPECT_EQ(FindGoverningGroup(*context, 2), 0);
    // An infinitive depends on the verb before it ("veut partir"), unless that verb takes no
    // infinitive (code[5] '0').
    Items({{"v0"}, {"b0"}});
    OneItemGroups();
    EXPECT_EQ(FindGoverningGroup(*context, 2), 1);
    SetCodeOf(1, 5, '0');
    EXPECT_EQ(FindGoverningGroup(*context, 2), 0);
    // Neither a modifier nor an infinitive head, and no role mark: the group whose phrase
    // holds it.
    Items({{"v0"}, {"d0"}});
    OneItemGroups();
    EXPECT_EQ(FindGoverningGroup(*context, 2), 0);
    Phrase(1, 1, 2);
    EXPECT_EQ(FindGoverningGroup(*context, 2), FindEnclosingPhraseGroup(*context, 2));
    EXPECT_EQ(FindGoverningGroup(*context, 2), 1);
    // An item in no group.
    context->groups.count = 1;
    EXPECT_EQ(FindGoverningGroup(*context, 2), 0);
}

TEST_F(GoverningGroupsTest, PredicatesAboveAnItem) {
    Items({{"v0"}, {"n0"}, {"a0"}});
    OneItemGroups();
    Fill(W().assignedPredicates, {1});
    EXPECT_EQ(FindGoverningPredicateGroup(*context, 1), 1);
    // The verb's phrase holds the noun and the adjective; the adjective depends on the noun,
    // the noun on the verb.
    Phrase(1, 1, 3);
    EXPECT_EQ(FindGoverningGroup(*context, 3), 2);
    EXPECT_EQ(FindGoverningGroup(*context, 2), 1);
    // The noun's group has no v reading: the climb from the adjective stops there.
    EXPECT_EQ(FindGoverningPredicateGroup(*context, 3), 0);
    EXPECT_EQ(FindGoverningPredicateGroup(*context, 2), 1);
    EXPECT_EQ(FindGoverningPredicateCandidateGroup(*context, 2), 0);
    Fill(W().predicateCandidates, {1});
    EXPECT_EQ(FindGoverningPredicateCandidateGroup(*context, 2), 1);
}

// The search asks whether a verb's phrase takes the pronoun before it compares their
// insertion levels; both tests only read, so every answer is the one of the search that
// compares the levels first. Segments with commas, brackets, quotes and dashes between the
// verbs and pronouns, tied pronouns, a relative, an infinitive after a verb that takes one,
// phrases that reach past the pronoun or stop short of it, one clause or two, and every
// pronoun position and range.
TEST_F(GoverningGroupsTest, TheVerbOfAPronounIsTheOneTheLevelFirstSearchFinds) {
    struct Case {
        const char *letters;
        std::vector<std::pair<int, std::string>> codes;           // item, code string
        std::vector<std::pair<int, std::pair<int, int>>> phrases; // head, (start, end)
        int cut; // an inner clause boundary, 0 for one clause
    };
    const std::string tied = Code0("m0", {{23, '+'}});
    const std::string takesInfinitive = Code0("v0", {{18, 'b'}});
    const Case cases[] = {
        {"mvnvn.", {}, {{2, {1, 3}}, {4, {4, 5}}}, 0},
        {"nmv,mvn.", {}, {{3, {2, 3}}, {6, {5, 7}}}, 0},
        {"m(v)nv.", {}, {{3, {1, 3}}, {6, {5, 6}}}, 0},
        {"nv\"mvn\"n.", {}, {{2, {1, 4}}, {5, {4, 6}}}, 0},
        {"n-mv-vmn", {}, {{4, {3, 4}}, {6, {6, 8}}}, 0},
        {"omvnvm.", {}, {{3, {2, 4}}, {5, {5, 6}}}, 3},
        {"mvbm.", {{2, takesInfinitive}}, {{2, {1, 4}}, {3, {3, 4}}}, 0},
        {"mvmvm", {{1, tied}, {3, tied}}, {{2, {1, 3}}, {4, {3, 5}}}, 0},
        {"nv,m,vn;mv.", {}, {{2, {1, 2}}, {6, {4, 7}}, {10, {9, 10}}}, 7},
        {"m[v(m)v]m", {}, {{3, {1, 5}}, {6, {5, 9}}}, 0},
        {"dvmev", {{1, Code0("d0", {{23, '+'}})}}, {{2, {1, 3}}, {4, {3, 5}}, {5, {5, 5}}}, 0},
        // A relative before verbs inside and outside brackets, quotes and commas.
        {"on(v)v.", {}, {{4, {4, 4}}, {6, {6, 6}}}, 0},
        {"o\"v\"nv", {}, {{3, {3, 3}}, {6, {5, 6}}}, 0},
        {"o,v,v.", {}, {{3, {3, 3}}, {5, {5, 5}}}, 0},
    };
    for (const Case &c : cases) {
        std::vector<ItemLine> lines;
        for (const char *l = c.letters; *l != 0; ++l)
            lines.push_back({std::string(1, *l) + "0"});
        for (const auto &[item, code] : c.codes)
            lines[static_cast<std::size_t>(item - 1)] = {code};
        Items(lines);
        OneItemGroups();
        const auto n = static_cast<int>(lines.size());
        if (c.cut > 0)
            Boundaries({1, c.cut, n});
        else
            Boundaries({1, n});
        context->token.preSyntaxDone = 1;
        W().segmentEnd = static_cast<std::int16_t>(n);
        W().lastItem = static_cast<std::int16_t>(n);
        for (const auto &[head, span] : c.phrases)
            Phrase(head, span.first, span.second);
        const std::pair<int, int> ranges[] = {{n, 1}, {n - 1, 2}, {c.cut > 0 ? c.cut : n, 1}};
        for (int p = 1; p <= n; ++p)
            for (const auto &[rangeEnd, rangeStart] : ranges) {
                const auto e = static_cast<std::int16_t>(rangeEnd);
                const auto s = static_cast<std::int16_t>(rangeStart);
                const auto q = static_cast<std::int16_t>(p);
                EXPECT_EQ(FindVerbOfPronoun(*context, e, s, q),
                          VerbOfPronounLevelFirst(*context, e, s, q))
                    << c.letters << " pronoun " << p << " range " << rangeStart << "-" << rangeEnd;
            }
    }
}

} // namespace
} // namespace fexlat::testing
