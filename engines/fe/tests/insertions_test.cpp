// Clause membership, bracket, quote and dash insertions and comma parity on hand-analysed
// segments. Punctuation items carry their character as class letter.
#include "clause_builder.h"

#include "clauses/clause_items.h"
#include "syntax/coordination.h"
#include "syntax/insertions.h"

#include <vector>

namespace fexlat::testing {
namespace {

class InsertionsTest : public ClauseTest {
protected:
    // Items from their class letters, one group each, the passes done.
    void Letters(const std::string &classes) {
        Items({});
        for (char c : classes) {
            auto term = std::make_unique<feframework::Term>();
            std::memcpy(term->codes.data(), Code0(std::string(1, c) + "0").data(), 30);
            term->tokenKind = 'W';
            AddVariants(*term, "L:0:w");
            ASSERT_GE(context->lexColl->Add(term.get()), 0);
            term.release();
        }
        clauses::PrepareChunkWorkspace(*context);
        clauses::PrepareSegmentWorkspace(*context, 1);
        OneItemGroups();
        context->token.preSyntaxDone = 1;
        W().segmentEnd = static_cast<std::int16_t>(Count());
        W().lastItem = static_cast<std::int16_t>(Count());
        W().firstItem = 1;
    }

    // A new item of the class letter, for the word list to take.
    static feframework::Term *LetterTerm(char c) {
        auto term = std::make_unique<feframework::Term>();
        std::memcpy(term->codes.data(), Code0(std::string(1, c) + "0").data(), 30);
        term->tokenKind = 'W';
        AddVariants(*term, "L:0:w");
        return term.release();
    }

    // The word list changed under the table: one group per item again, one clause over all.
    void Regroup() {
        OneItemGroups();
        const auto n = static_cast<std::int16_t>(Count());
        Boundaries({1, n});
        W().segmentEnd = n;
        W().lastItem = n;
    }

    // For every item: its insertion's start and end, whether it lies in one, and whether it
    // shares one with the last item.
    std::vector<int> BracketAnswers() {
        std::vector<int> answers;
        const auto last = static_cast<std::int16_t>(Count());
        for (std::int16_t x = 1; x <= last; ++x) {
            answers.push_back(FindParentheticalStart(*context, x, 0, 0));
            answers.push_back(FindParentheticalEnd(*context, x, 0, 0));
            answers.push_back(IsInParenthetical(*context, x, 0, 0));
            answers.push_back(AreInSameParenthetical(*context, x, last, 0, 0, 0));
        }
        return answers;
    }
};

TEST_F(InsertionsTest, AnItemOnABoundaryBelongsToTheClauseThatEndsThere) {
    Items({{"n0"}, {"v0"}, {"n0"}, {"v0"}, {"n0"}, {"v0"}});
    Groups({{1, 2}, {3, 3}, {4, 5}, {6, 6}});
    Boundaries({1, 3, 6});
    // Item 1's group ends on 2; items 4 and 5 on 5; item 3 is the first clause's end.
    const int want[] = {0, 1, 1, 1, 2, 2, 2};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(ClauseOfItem(*context, static_cast<std::int16_t>(i)), want[i]) << i;
    // The cache never outlives the boundaries: item 5 now lies in no clause, item 3 in the
    // second.
    Boundaries({1, 2, 4});
    EXPECT_EQ(ClauseOfItem(*context, 5), 0);
    EXPECT_EQ(ClauseOfItem(*context, 3), 2);
    // One boundary, or an item outside every group or the chunk: no clause, nothing read.
    Boundaries({1});
    EXPECT_EQ(ClauseOfItem(*context, 2), 0);
    Boundaries({1, 6});
    EXPECT_EQ(ClauseOfItem(*context, 0), 0);
    EXPECT_EQ(ClauseOfItem(*context, -3), 0);
    EXPECT_EQ(ClauseOfItem(*context, 400), 0);
}

TEST_F(InsertionsTest, BracketsQuotesAndDashesDelimitTheirInsertion) {
    // n ( n n ) v - n - n
    Letters("n(nn)v-n-n");
    Boundaries({1, 10});
    struct Case {
        int item;
        int start;
        int end;
        int inside;
    };
    // The searches run on past a closed pair: item 1 finds the first dash as an end, but
    // without a start it lies in no insertion.
    const Case cases[] = {
        {1, -1, 7, 0}, {2, 2, 5, 1}, {3, 2, 5, 1}, {4, 2, 5, 1}, {5, 2, 5, 1},
        {6, -1, 7, 0}, {7, 7, 7, 1}, {8, 7, 9, 1}, {9, 9, 9, 1}, {10, 9, -1, 0},
    };
    for (const Case &c : cases) {
        const auto x = static_cast<std::int16_t>(c.item);
        EXPECT_EQ(FindParentheticalStart(*context, x, 0, 0), c.start) << c.item;
        EXPECT_EQ(FindParentheticalEnd(*context, x, 0, 0), c.end) << c.item;
        EXPECT_EQ(IsInParenthetical(*context, x, 0, 0), c.inside) << c.item;
    }
    // A nested pair is stepped over: n ( n ( n ) n ) n.
    Letters("n(n(n)n)n");
    Boundaries({1, 9});
    EXPECT_EQ(FindParentheticalStart(*context, 7, 0, 0), 2);
    EXPECT_EQ(FindParentheticalEnd(*context, 3, 0, 0), 8);
    EXPECT_EQ(IsInParenthetical(*context, 9, 0, 0), 0);
}

TEST_F(InsertionsTest, TheScansReadTheItemsAsTheyStandAfterAnInsertionOrAMove) {
    // Asked first on n n n n n, so that every per-item cache holds that layout.
    Letters("nnnnn");
    Boundaries({1, 5});
    EXPECT_EQ(IsInParenthetical(*context, 3, 0, 0), 0);
    EXPECT_EQ(FindParentheticalEnd(*context, 1, 0, 0), -1);

    // Brackets inserted into the word list: n ( n n ) n n, as a fresh scan of that text sees it.
    ASSERT_EQ(context->lexColl->InsertAt(1, LetterTerm('(')), 1);
    ASSERT_EQ(context->lexColl->InsertAt(4, LetterTerm(')')), 1);
    Regroup();
    const std::vector<int> inserted = BracketAnswers();
    EXPECT_EQ(IsInParenthetical(*context, 3, 0, 0), 1);
    Letters("n(nn)nn");
    Boundaries({1, 7});
    EXPECT_EQ(inserted, BracketAnswers());

    // The closing bracket moved to the end: n ( n n n n ).
    ASSERT_EQ(context->lexColl->MoveItem(4, 7), 1);
    Regroup();
    const std::vector<int> moved = BracketAnswers();
    EXPECT_EQ(FindParentheticalEnd(*context, 5, 0, 0), 7);
    Letters("n(nnnn)");
    Boundaries({1, 7});
    EXPECT_EQ(moved, BracketAnswers());

    // A quote mark written into code[19] of a word between two queries: n n n n n with item 2
    // marked now bounds the searches from both sides.
    Letters("nnnnn");
    Boundaries({1, 5});
    EXPECT_EQ(FindParentheticalStart(*context, 4, 0, 0), -1);
    SetCodeOf(2, 19, '"');
    EXPECT_EQ(FindParentheticalStart(*context, 4, 0, 0), 2);
    EXPECT_EQ(FindParentheticalEnd(*context, 1, 0, 0), 2);
}

TEST_F(InsertionsTest, NothingIsAnInsertionBeforeThePassesHaveRun) {
    Letters("n(n)n");
    Boundaries({1, 5});
    EXPECT_EQ(IsInParenthetical(*context, 3, 0, 0), 1);
    context->token.preSyntaxDone = 0;
    EXPECT_EQ(IsInParenthetical(*context, 3, 0, 0), 0);
    EXPECT_EQ(IsInParenthetical(*context, 2, 0, 0), 0);
}

TEST_F(InsertionsTest, AQuotedGroupIsItsOwnInsertion) {
    Items({{"n0"}, {"n0"}, {Code0("n0", {{28, '"'}})}, {"v0"}});
    Groups({{1, 1}, {2, 3}, {4, 4}});
    Boundaries({1, 4});
    context->token.preSyntaxDone = 1;
    EXPECT_EQ(FindParentheticalStart(*context, 3, 0, 0), 2);
    EXPECT_EQ(FindParentheticalEnd(*context, 2, 0, 0), 3);
    EXPECT_EQ(IsInParenthetical(*context, 2, 0, 0), 1);
    EXPECT_EQ(IsInParenthetical(*context, 4, 0, 0), 0);
}

TEST_F(InsertionsTest, CommaParityCountsTheGroupsThatEndInAComma) {
    Letters("n,n,n,n");
    struct Case {
        int a;
        int b;
        int odd;
    };
    const Case cases[] = {{1, 3, 1}, {3, 1, 1}, {1, 5, 0}, {2, 2, 1}, {3, 3, 0}, {1, 7, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(HasOddCommasBetween(*context, static_cast<std::int16_t>(c.a),
                                      static_cast<std::int16_t>(c.b)),
                  c.odd)
            << c.a << "," << c.b;
    // An item outside every group counts no comma.
    EXPECT_EQ(HasOddCommasBetween(*context, 1, 40), 0);
}

TEST_F(InsertionsTest, CommasBetweenConjunctsAreSteppedOverWithTheCoordinationFlag) {
    // x , n , n et n , v: the nouns are conjuncts of x, the verb is not.
    Letters("n,n,ncn,v");
    Boundaries({1, 9});
    for (std::int16_t a : {3, 5, 7}) {
        EXPECT_EQ(CanCoordinate(*context, 1, a), 1) << a;
        EXPECT_EQ(CanCoordinate(*context, a, 9), 0) << a;
    }
    EXPECT_EQ(FindRightComma(*context, 1, 1, 0, 0), 8);
    EXPECT_EQ(FindRightComma(*context, 1, 0, 0, 0), 2);
    EXPECT_EQ(FindLeftComma(*context, 7, 0, 0, 0), 4);
    EXPECT_EQ(FindLeftComma(*context, 7, 1, 0, 0), 1);
    // Without the flag item 3 lies between two commas; with it the stretch runs on.
    EXPECT_EQ(IsBetweenCommas(*context, 3, 0, 0, 0), 1);
    EXPECT_EQ(IsBetweenCommas(*context, 3, 1, 0, 0), 0);
    EXPECT_EQ(IsBetweenCommas(*context, 1, 0, 0, 0), 0);
}

TEST_F(InsertionsTest, TheInsertionOfAnItemIsItsBracketsElseWithTheFlagItsCommas) {
    // n ( n n ) v , n , v
    Letters("n(nn)v,n,v");
    Boundaries({1, 10});
    struct Case {
        int item;
        int commas;
        int start;
        int end;
    };
    const Case cases[] = {
        {3, 0, 2, 5},   {3, 1, 2, 5},   // in brackets, whatever the flag
        {2, 0, 2, 5},                   // the bracket delimits its insertion
        {8, 0, -1, -1}, {8, 1, 7, 9},   // between commas only with the flag
        {1, 1, -1, -1}, {6, 1, -1, -1}, // in neither
    };
    for (const Case &c : cases) {
        const auto x = static_cast<std::int16_t>(c.item);
        const auto f = static_cast<std::int16_t>(c.commas);
        EXPECT_EQ(FindInsertionStart(*context, x, 0, 0, f), c.start) << c.item << "," << c.commas;
        EXPECT_EQ(FindInsertionEnd(*context, x, 0, 0, f), c.end) << c.item << "," << c.commas;
    }
    // Before the pre-syntactic passes no item is in a bracket insertion.
    context->token.preSyntaxDone = 0;
    EXPECT_EQ(FindInsertionStart(*context, 3, 0, 0, 0), -1);
}

TEST_F(InsertionsTest, ACommaSearchStopsAtTheRangeAndTheSegmentEnds) {
    Letters("nnvn");
    Boundaries({1, 4});
    // No comma before the item: the start of the group before the range, group 1's when the
    // range starts there, none when that group ends after the segment start.
    EXPECT_EQ(FindLeftComma(*context, 3, 1, 0, 0), 1);
    EXPECT_EQ(FindLeftComma(*context, 3, 1, 3, 0), -1);
    Boundaries({2, 4});
    EXPECT_EQ(FindLeftComma(*context, 3, 1, 3, 0), 2);
    EXPECT_EQ(FindRightComma(*context, 1, 1, 0, 0), -1);
    EXPECT_EQ(FindRightComma(*context, 1, 1, 0, 40), -1);
    // The sentence end closes a stretch; an item outside every group has none.
    Letters("nv.");
    Boundaries({1, 3});
    EXPECT_EQ(FindRightComma(*context, 1, 1, 0, 0), 3);
    EXPECT_EQ(FindRightComma(*context, 30, 1, 0, 0), -1);
    EXPECT_EQ(FindLeftComma(*context, 30, 1, 0, 0), -1);
}

TEST_F(InsertionsTest, ItemsAtOneInsertionLevel) {
    struct Case {
        const char *letters;
        int a;
        int b;
        int commas;
        int same;
    };
    const Case cases[] = {
        {"n(n)n", 1, 3, 0, 0},
        {"n(n)n", 3, 1, 0, 0},
        {"n(n)n", 3, 2, 0, 1},
        {"n(n)n", 1, 5, 0, 1},
        {"n(nn)n", 3, 4, 0, 1},
        {"n-n-n(n)", 3, 7, 0, 0},
        // An odd comma count between the two: not at one level with the comma flag.
        {"n,v", 1, 3, 1, 0},
        {"n,v", 1, 3, 0, 1},
        // Two nouns on either side of a comma are conjuncts of one enumeration, at one level;
        // the verb after the comma that closes it is not.
        {"n,n,v", 1, 3, 1, 1},
        {"n,n,v", 1, 5, 1, 0},
        {"n,n,v", 3, 5, 1, 0},
    };
    for (const Case &c : cases) {
        Letters(c.letters);
        Boundaries({1, static_cast<int>(std::strlen(c.letters))});
        EXPECT_EQ(AreInSameParenthetical(*context, static_cast<std::int16_t>(c.a),
                                         static_cast<std::int16_t>(c.b), 0, 0,
                                         static_cast<std::int16_t>(c.commas)),
                  c.same)
            << c.letters << " " << c.a << "," << c.b << " commas " << c.commas;
    }
    // Before the passes have run nothing is an insertion.
    Letters("n(n)n");
    Boundaries({1, 5});
    context->token.preSyntaxDone = 0;
    EXPECT_EQ(AreInSameParenthetical(*context, 1, 3, 0, 0, 0), 1);
}

// AreInSameParenthetical as its searches give it, one after the other: the reference for
// the one-scan answer the function gives where no bracket or quote stands near the pair.
std::int16_t SameLevelBySearches(TranslationContext &context, std::int16_t a, std::int16_t b,
                                 std::int16_t first, std::int16_t last, std::int16_t commas) {
    const auto &w = context.clauses;
    const auto boundary = [&](int i) {
        return i >= 0 && i < w.boundaryCount ? w.boundaries[static_cast<std::size_t>(i)]
                                             : std::int16_t{0};
    };
    const auto quoted = [&](std::int16_t x) {
        const unsigned char c28 = clauses::Code(context, x, 28);
        return clauses::Code(context, x, 19) == '~' || c28 == '"' || c28 == '(';
    };
    const std::int16_t ca = ClauseOfItem(context, a);
    const std::int16_t cb = ClauseOfItem(context, b);
    const bool inClauses = ca != 0 && cb != 0;
    if (first == 0)
        first = inClauses ? boundary((ca < cb ? ca : cb) - 1) : boundary(0);
    if (last == 0)
        last = inClauses ? boundary(ca < cb ? cb : ca) : w.lastItem;
    std::int16_t result = 1;
    if (IsInParenthetical(context, a, first, last) != 0) {
        if (IsInParenthetical(context, b, first, last) == 0) {
            result = 0;
        } else {
            const std::int16_t startA = FindParentheticalStart(context, a, first, last);
            const std::int16_t endA = FindParentheticalEnd(context, a, first, last);
            const std::int16_t startB = FindParentheticalStart(context, b, first, last);
            const std::int16_t endB = FindParentheticalEnd(context, b, first, last);
            if ((startA != startB && b != endA) || (endA != endB && b != startA))
                result = 0;
        }
        if (quoted(a))
            result = 1;
    } else if (IsInParenthetical(context, b, first, last) != 0) {
        result = quoted(b) ? 1 : 0;
    }
    if (commas == 0 || result == 0)
        return result;
    const std::int16_t lo = a < b ? a : b;
    const std::int16_t hi = a < b ? b : a;
    const bool odd = HasOddCommasBetween(context, lo, hi) != 0;
    const std::int16_t leftOfLo = FindLeftComma(context, lo, 1, 0, 0);
    const std::int16_t rightOfHi = FindRightComma(context, hi, 1, 0, 0);
    if (leftOfLo != -1 && rightOfHi != -1 && leftOfLo < lo && rightOfHi > hi && !odd)
        return 1;
    const std::int16_t leftOfHi = FindLeftComma(context, hi, 1, 0, 0);
    const std::int16_t rightOfLo = FindRightComma(context, lo, 1, 0, 0);
    if (leftOfHi == -1 || rightOfLo == -1)
        return odd ? 0 : 1;
    if (leftOfHi == rightOfLo)
        return 0;
    const auto split = [&](std::int16_t coordinate) {
        const std::int16_t right = FindRightComma(context, lo, coordinate, first, last);
        const std::int16_t left = FindLeftComma(context, hi, coordinate, first, last);
        return right != -1 && right >= left && ((left != -1 && left > lo) || right < hi);
    };
    return split(1) && split(0) ? 0 : 1;
}

TEST_F(InsertionsTest, TheOneScanAnswerIsTheAnswerOfTheBracketSearches) {
    struct Case {
        const char *letters;
        int cut; // a clause boundary inside the segment, 0 for one clause
    };
    // Plain stretches, brackets, quotes and dashes before, between and after the pairs, an
    // unclosed and an unopened bracket, and more than one clause.
    const Case cases[] = {
        {"nnvnn.", 0},     {"nnvnn.", 3},      {"n(n)nvn.", 0}, {"n(n)nvn.", 4},
        {"nv\"nn\"n.", 0}, {"nn,nv,n.", 0},    {"n-n-nv", 0},   {"nv(nn", 0},
        {"n)nvn", 0},      {"nvn(n(n)n)n", 0}, {"nvnn[n]", 3},  {"<nv>nn", 0},
    };
    for (const Case &c : cases) {
        Letters(c.letters);
        const auto n = static_cast<std::int16_t>(Count());
        if (c.cut > 0)
            Boundaries({1, c.cut, n});
        else
            Boundaries({1, n});
        const std::int16_t ranges[][2] = {{0, 0}, {1, n}, {2, static_cast<std::int16_t>(n - 1)}};
        for (std::int16_t a = 1; a <= n; ++a)
            for (std::int16_t b = 1; b <= n; ++b)
                for (const auto &range : ranges)
                    for (const std::int16_t commas : {std::int16_t{0}, std::int16_t{1}})
                        EXPECT_EQ(
                            AreInSameParenthetical(*context, a, b, range[0], range[1], commas),
                            SameLevelBySearches(*context, a, b, range[0], range[1], commas))
                            << c.letters << " " << a << "," << b << " range " << range[0] << "-"
                            << range[1] << " commas " << commas;
    }
    // A quoted group: its items are their own insertion, the others outside it.
    Items({{"n0"}, {"n0"}, {Code0("n0", {{28, '"'}})}, {"v0"}, {"n0"}});
    Groups({{1, 1}, {2, 3}, {4, 4}, {5, 5}});
    Boundaries({1, 5});
    context->token.preSyntaxDone = 1;
    for (std::int16_t a = 1; a <= 5; ++a)
        for (std::int16_t b = 1; b <= 5; ++b)
            EXPECT_EQ(AreInSameParenthetical(*context, a, b, 0, 0, 0),
                      SameLevelBySearches(*context, a, b, 0, 0, 0))
                << "quoted group " << a << "," << b;
}

// The comma level from one scan where no comma stands near the pair, against the comma
// searches: stops of each kind on either side of the pair and between, one clause or more,
// a range given or taken from the clauses, and commas that leave the answer to the searches.
TEST_F(InsertionsTest, TheCommaLevelWithoutCommasIsTheAnswerOfTheCommaSearches) {
    struct Case {
        const char *letters;
        std::vector<int> boundaries; // inner clause boundaries
    };
    const Case cases[] = {
        {"nvnn.", {}},          {"nvn;nvn.", {}},
        {"nvn:nvn?", {}},       {"nv;n:nv!", {}},
        {"n.nvn.", {}},         {"nvn;nvn.", {4}},
        {"nvnnvnnv", {3, 6}},   {";nvn;", {}},
        {"nv?n;v:n", {2, 5}},   {"nvn,nvn.", {}},
        {"nv;n,nv.", {4}},      {"n,v;n:vn,", {}},
        {"nvnnnnvvn;n.", {8}},  {":nv", {}},
        {"nvn", {1}},           {"n;nvnvnv", {4}},
        {"n;nvn.nv;n", {3, 6}}, {"nv;nvnv.n;", {5, 9}},
    };
    for (const Case &c : cases) {
        Letters(c.letters);
        const auto n = static_cast<std::int16_t>(Count());
        auto &w = W();
        w.boundaryCount = 0;
        w.boundaries[static_cast<std::size_t>(w.boundaryCount++)] = 1;
        for (const int b : c.boundaries)
            w.boundaries[static_cast<std::size_t>(w.boundaryCount++)] =
                static_cast<std::int16_t>(b);
        w.boundaries[static_cast<std::size_t>(w.boundaryCount++)] = n;
        const std::int16_t ranges[][2] = {
            {0, 0}, {1, n}, {2, static_cast<std::int16_t>(n - 1)}, {3, 0}, {0, 3}};
        for (std::int16_t a = 1; a <= n; ++a)
            for (std::int16_t b = 1; b <= n; ++b)
                for (const auto &range : ranges)
                    EXPECT_EQ(AreInSameParenthetical(*context, a, b, range[0], range[1], 1),
                              SameLevelBySearches(*context, a, b, range[0], range[1], 1))
                        << c.letters << " " << a << "," << b << " range " << range[0] << "-"
                        << range[1];
    }
    // Items of more than one group each, and groups past the segment's end.
    Items({{"n0"}, {"n0"}, {"v0"}, {";0"}, {"n0"}, {"n0"}, {"v0"}, {".0"}, {"n0"}, {"v0"}});
    Groups({{1, 2}, {3, 3}, {4, 4}, {5, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}});
    Boundaries({1, 4, 8});
    context->token.preSyntaxDone = 1;
    W().segmentEnd = 8;
    W().lastItem = 8;
    for (std::int16_t a = 1; a <= 10; ++a)
        for (std::int16_t b = 1; b <= 10; ++b)
            EXPECT_EQ(AreInSameParenthetical(*context, a, b, 0, 0, 1),
                      SameLevelBySearches(*context, a, b, 0, 0, 1))
                << "wide groups " << a << "," << b;
}

// The insertion start and end of an item from the bracket and comma searches, as the range of
// its clause gives them.
std::int16_t InsertionBySearches(TranslationContext &context, std::int16_t item, std::int16_t first,
                                 std::int16_t last, std::int16_t commas, bool end) {
    const auto &w = context.clauses;
    const auto boundary = [&](int i) {
        return i >= 0 && i < w.boundaryCount ? w.boundaries[static_cast<std::size_t>(i)]
                                             : std::int16_t{0};
    };
    const std::int16_t c = ClauseOfItem(context, item);
    if (first == 0)
        first = c > 0 ? boundary(c - 1) : boundary(0);
    if (last == 0)
        last = c > 0 ? boundary(c) : w.lastItem;
    if (IsInParenthetical(context, item, first, last) != 0)
        return end ? FindParentheticalEnd(context, item, first, last)
                   : FindParentheticalStart(context, item, first, last);
    if (commas != 0 && IsBetweenCommas(context, item, 1, first, last) != 0)
        return end ? FindRightComma(context, item, 1, first, last)
                   : FindLeftComma(context, item, 1, first, last);
    return -1;
}

// The insertion searches answer "none" from one scan for an item in plain text; everywhere
// the answer is that of the bracket and comma searches: brackets, quotes, dashes and commas
// before, around and after the item, stops, more than one clause, ranges given or taken from
// the clause, with and without commas, and items that lie in no group.
TEST_F(InsertionsTest, TheInsertionEndsAreThoseOfTheSearches) {
    struct Case {
        const char *letters;
        int cut; // an inner clause boundary, 0 for one clause
    };
    const Case cases[] = {
        {"nnvnn.", 0},     {"nnvnn.", 3},      {"n(n)nvn.", 0}, {"n(n)nvn.", 4},
        {"nv\"nn\"n.", 0}, {"nn,nv,n.", 0},    {"n-n-nv", 0},   {"nv(nn", 0},
        {"n)nvn", 0},      {"nvn(n(n)n)n", 0}, {"nvnn[n]", 3},  {"<nv>nn", 0},
        {"nv,nn;n,v.", 5}, {"n,v", 0},         {"nvn;n,", 2},   {",nvn.", 0},
    };
    for (const Case &c : cases) {
        Letters(c.letters);
        const auto n = static_cast<std::int16_t>(Count());
        if (c.cut > 0)
            Boundaries({1, c.cut, n});
        else
            Boundaries({1, n});
        const std::int16_t ranges[][2] = {
            {0, 0}, {1, n}, {2, static_cast<std::int16_t>(n - 1)}, {3, 0}, {0, 3}};
        for (std::int16_t x = 1; x <= n; ++x)
            for (const auto &range : ranges)
                for (const std::int16_t commas : {std::int16_t{0}, std::int16_t{1}}) {
                    EXPECT_EQ(FindInsertionStart(*context, x, range[0], range[1], commas),
                              InsertionBySearches(*context, x, range[0], range[1], commas, false))
                        << c.letters << " start of " << x << " range " << range[0] << "-"
                        << range[1] << " commas " << commas;
                    EXPECT_EQ(FindInsertionEnd(*context, x, range[0], range[1], commas),
                              InsertionBySearches(*context, x, range[0], range[1], commas, true))
                        << c.letters << " end of " << x << " range " << range[0] << "-" << range[1]
                        << " commas " << commas;
                }
    }
    // A quoted group of two items, and items past the table's last group.
    Items({{"n0"}, {"n0"}, {Code0("n0", {{28, '"'}})}, {"v0"}, {"n0"}, {"n0"}});
    Groups({{1, 1}, {2, 3}, {4, 4}, {5, 5}});
    Boundaries({1, 5});
    context->token.preSyntaxDone = 1;
    W().segmentEnd = 5;
    W().lastItem = 5;
    for (std::int16_t x = 1; x <= 6; ++x)
        for (const std::int16_t commas : {std::int16_t{0}, std::int16_t{1}}) {
            EXPECT_EQ(FindInsertionStart(*context, x, 0, 0, commas),
                      InsertionBySearches(*context, x, 0, 0, commas, false))
                << "quoted group, start of " << x;
            EXPECT_EQ(FindInsertionEnd(*context, x, 0, 0, commas),
                      InsertionBySearches(*context, x, 0, 0, commas, true))
                << "quoted group, end of " << x;
        }
}

// The level, bracket and insertion tests only read: callers may ask them in either order, skip
// one whose answer no longer matters or ask it only where its answer is needed. Every item's codes
// and variants, the groups, the clause boundaries and the phrase extents stay as they were after
// every question, on segments that take the bracket searches, the comma searches (with coordination
// tests of the nouns and verbs around each comma) and the one-scan answers alike.
TEST_F(InsertionsTest, TheLevelBracketAndInsertionTestsChangeNothing) {
    const char *const segments[] = {
        "nvnn.",       "nn,nv,n.",  "n(n)nvn.",  "nv\"nn\"n.", "n-n-nv",
        "nvn(n(n)n)n", "v,v,nv;n.", "n,an,nv:n", "<nv>n,n",    "nv[n,v]n.",
    };
    const auto state = [&] {
        std::string out;
        for (int p = 1; p <= Count(); ++p)
            out += std::string(TermAt(p).codes.data(), 30) + Variants(p) + "|";
        const auto &g = context->groups;
        for (int i = 0; i < g.count; ++i)
            out += std::to_string(g.starts[static_cast<std::size_t>(i)]) + "-" +
                   std::to_string(g.ends[static_cast<std::size_t>(i)]) + ",";
        const auto &w = W();
        for (int i = 0; i < w.boundaryCount; ++i)
            out += std::to_string(w.boundaries[static_cast<std::size_t>(i)]) + ";";
        for (int p = 1; p <= Count(); ++p)
            out += std::to_string(w.phraseStart[static_cast<std::size_t>(p)]) + ":" +
                   std::to_string(w.phraseEnd[static_cast<std::size_t>(p)]) + " ";
        return out;
    };
    for (const char *letters : segments) {
        Letters(letters);
        const auto n = static_cast<std::int16_t>(Count());
        Boundaries({1, n > 4 ? 4 : 1, n});
        const std::string before = state();
        const std::int16_t ranges[][2] = {{0, 0}, {1, n}, {2, static_cast<std::int16_t>(n - 1)}};
        for (std::int16_t a = 1; a <= n; ++a)
            for (std::int16_t b = 1; b <= n; ++b)
                for (const auto &range : ranges) {
                    for (const std::int16_t commas : {std::int16_t{0}, std::int16_t{1}})
                        AreInSameParenthetical(*context, a, b, range[0], range[1], commas);
                    IsInParenthetical(*context, a, range[0], range[1]);
                    FindParentheticalStart(*context, a, range[0], range[1]);
                    FindParentheticalEnd(*context, a, range[0], range[1]);
                    FindInsertionStart(*context, a, range[0], range[1], 1);
                    FindInsertionEnd(*context, a, range[0], range[1], 1);
                    ASSERT_EQ(state(), before) << letters << " " << a << "," << b;
                }
    }
}

} // namespace
} // namespace fexlat::testing
