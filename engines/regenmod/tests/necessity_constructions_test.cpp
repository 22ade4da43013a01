// Modal and necessity predicates before an infinitive, and the merge of an
// item into the next one.
#include "order_services.h"

#include "work_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

namespace necessity_constructions_test {

using namespace regenmod;
using regenmod::testing::WorkFixture;

// Each test lays out order entries and their items, runs the resolver from entry 1, then reads
// three results: the changed items in f, the merged code in v, and in out the entry where the
// predicate ended up.
class Necessity : public ::testing::Test {
protected:
    // Entry e for item e with the code positions from 0.
    void Entry(int e, const std::string &positions) {
        // Entry and item numbers are kept equal, so f.Text(e) reads the text of entry e.
        f.context->orderItems[e] = static_cast<std::int16_t>(e);
        auto &code = f.context->orderCodes[e];
        code.fill('0');
        // Byte 0 lies outside the positions: position n is at index n + 1, the same shift that
        // Vpos applies.
        code[0] = 0;
        positions.copy(code.data() + 1, kOrderCodeSize - 1);
        // The length only grows, so an entry can be written a second time without shortening the
        // list.
        if (e > f.context->orderLength)
            f.context->orderLength = static_cast<std::int16_t>(e);
    }
    char Vpos(int n) const { return v[n + 1]; }
    WorkFixture f;
    std::array<char, kOrderCodeSize> v{};
    int out = -1;
};

TEST_F(Necessity, DollarModalBecomesShould) {
    Entry(1, "v0r00$");
    Entry(2, "i000400");
    f.SetItem(1, "must#");
    // One pair belongs to each word joined by '&'. When "to" goes, the pair of "go" has to move
    // from 2 to 1, which the paradigm 305 below proves.
    f.SetItem(2, "to&go#", {{32000, 0}, {305, 1}});
    ResolveModalInfinitive(*f.context, v.data(), &out, 1);
    EXPECT_EQ(f.Text(1), "should#");
    EXPECT_EQ(f.Text(2), "go#");
    EXPECT_EQ(f.Pair(2, 1).paradigm, 305);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(Vpos(0), '\xED');
    EXPECT_EQ(Vpos(17), 'i');
    EXPECT_EQ(Vpos(4), '4') << "the infinitive's feature";
}

TEST_F(Necessity, NegatedNecessityInThePastBecomesWasNecessaryTo) {
    const std::string neg(1, '\xEF');
    // The string is built in pieces because a hex escape takes in every hex digit after it:
    // "\xED0" would be read as one escape. The mark lands on position 13, after one letter and
    // twelve more characters.
    Entry(1, std::string("\xED") + "0p0000000000" + neg);
    Entry(2, "i000000000000" + neg);
    f.SetItem(1, "needed#");
    f.SetItem(2, "one&more&do#");
    ResolveModalInfinitive(*f.context, v.data(), &out, 1);
    EXPECT_EQ(f.Text(1), "was necessary#");
    EXPECT_EQ(f.Text(2), "to&do#");
    // Both codes carried the negation mark at position 13, and both must lose it, in v and in
    // entry 2 (index 14), since the new wording has used it up.
    EXPECT_EQ(Vpos(13), '0');
    EXPECT_EQ(f.context->orderCodes[2][14], '0');
    EXPECT_EQ(Vpos(5), 'u');
    EXPECT_EQ(out, 2);
}

TEST_F(Necessity, NoInfinitiveWithinFourEntriesKeepsThePredicate) {
    Entry(1, "v0r00m0x");
    for (int e = 2; e <= 6; ++e)
        Entry(e, "n");
    // This overwrites the 'n' just written for entry 6. The infinitive is now five entries after
    // the predicate, one past the four that are searched (2 to 5).
    Entry(6, "i");
    f.SetItem(1, "can#");
    ResolveModalInfinitive(*f.context, v.data(), &out, 1);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(f.Text(1), "can#");
    EXPECT_EQ(Vpos(0), 'v');
    EXPECT_EQ(Vpos(7), 'x');
    EXPECT_EQ(Vpos(15), Vpos(4));
}

TEST_F(Necessity, PlainPredicateTakesTheInfinitivesFeatures) {
    Entry(1, "v0r0q0000");
    // Positions 6 to 12 hold 'a' to 'g' and position 14 holds 'h', all different, so a copy that
    // is off by one shows up. The 'z' at position 4 must replace the predicate's own 'q'.
    Entry(2, "i000z0abcdefg0h");
    f.SetItem(1, "begin#");
    f.SetItem(2, "work#");
    ResolveModalInfinitive(*f.context, v.data(), &out, 1);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(Vpos(4), 'z');
    EXPECT_EQ(Vpos(6), 'a');
    EXPECT_EQ(Vpos(12), 'g');
    EXPECT_EQ(Vpos(14), 'h');
    EXPECT_EQ(Vpos(16), '\xEB');
    EXPECT_EQ(f.Text(1), "begin#");
}

TEST_F(Necessity, MergeItemIntoNext) {
    Entry(1, "jxxb");
    Entry(2, "v");
    f.SetItem(1, "up#", {{32000, 0}});
    f.SetItem(2, "give#", {{301, 1}});
    MergeItemIntoNext(*f.context, 1, 2);
    EXPECT_EQ(f.Text(2), "up&give#");
    EXPECT_EQ(f.Pair(2, 1).paradigm, 32000);
    EXPECT_EQ(f.Pair(2, 2).paradigm, 301);
    EXPECT_EQ(f.Text(1), "#");
    // The emptied item stays in the list as class 'd', with the 'x' of position 1 and the 'b' of
    // position 3 reset to '0'.
    EXPECT_EQ(f.context->orderCodes[1][1], 'd');
    EXPECT_EQ(f.context->orderCodes[1][2], '0');
    EXPECT_EQ(f.context->orderCodes[1][4], '0');

    // A joined text over 86 characters leaves both items.
    f.SetItem(1, std::string(50, 'a') + "#");
    // 50 letters, the joining '&' and 40 letters make 91 characters, so the merge has to be
    // refused before either item is touched.
    f.SetItem(2, std::string(40, 'b') + "#");
    MergeItemIntoNext(*f.context, 1, 2);
    EXPECT_EQ(f.Text(1), std::string(50, 'a') + "#");
    EXPECT_EQ(f.Text(2), std::string(40, 'b') + "#");
}

} // namespace necessity_constructions_test
} // namespace
