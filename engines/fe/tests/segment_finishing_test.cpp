// The finishing of a segment on hand-built segments: the leading comma, the commas around
// clauses set apart, and the variants tidied so that they stop repeating what they share.
#include "clause_builder.h"

#include "clauses/segment_finishing.h"
#include "clauses/visible_items.h"
#include "clauses/word_order_moves.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using namespace clauses;

namespace segment_finishing_test {

// The written variants with every paradigm as its number, as Variants() shows them.
std::string Numbered(const std::string &written) {
    std::string out;
    for (const std::string &variant : Split(written, '|')) {
        std::string parts;
        for (const std::string &part : Split(variant, ';')) {
            const std::size_t a = part.find(':');
            parts += (parts.empty() ? "" : ";") + std::to_string(ParadigmOf(part.substr(0, a))) +
                     part.substr(a);
        }
        out += (out.empty() ? "" : "|") + parts;
    }
    return out;
}

} // namespace segment_finishing_test

using segment_finishing_test::Numbered;

class SegmentFinishingTest : public ClauseTest {
protected:
    // The segment over all items: boundaries at the first and the last item.
    void Finish() {
        const auto last = static_cast<std::int16_t>(Count());
        Boundaries({1, last});
        W().segmentEnd = last;
        W().lastItem = last;
        FinishSegment(*context, 1, last);
    }
};

TEST_F(SegmentFinishingTest, ALeadingCommaGoes) {
    struct Case {
        const char *name;
        std::vector<ItemLine> items;
        int item;
        const char *expected;
    };
    const Case cases[] = {
        {"a comma alone", {{",", ",", "L:0:,"}, {"n0", "Paul", "L:0:Paul"}, {"."}}, 1, "L:0:@"},
        {"after an empty item",
         {{"d0", "donc", "L:0:@"}, {",", ",", "L:0:,"}, {"n0", "Paul", "L:0:Paul"}, {"."}},
         2,
         "L:0:@"},
        {"commas leading a text", {{"n0", "Paul", "L:0:,,Paul"}, {"."}}, 1, "L:0:Paul"},
        // A comma with another rendering keeps the other.
        {"a comma or a word", {{",", ",", "L:0:,|L:0:and"}, {"."}}, 1, "L:0:and"},
        // Only the first visible item loses its comma.
        {"a later comma", {{"n0", "Paul", "L:0:Paul"}, {",", ",", "L:0:,"}, {"."}}, 2, "L:0:,"},
    };
    for (const Case &c : cases) {
        Items(c.items);
        OneItemGroups();
        Finish();
        EXPECT_EQ(Variants(c.item), Numbered(c.expected)) << c.name;
    }
}

TEST_F(SegmentFinishingTest, SharedLeadingWordsStayOnlyInTheFirstVariant) {
    struct Case {
        const char *name;
        const char *variants;
        const char *expected;
    };
    const Case cases[] = {
        {"a shared first word", "L:0:at once|L:0:at last", "L:0:at once|L:0:last"},
        {"two shared words", "L:0:as far as|L:0:as far away", "L:0:as far as|L:0:away"},
        {"no shared word", "L:0:at once|L:0:right now", "L:0:at once|L:0:right now"},
        // A negation stays whole.
        {"before not", "L:0:do not|L:0:do nothing", "L:0:do not|L:0:do nothing"},
        {"a shared first part", "V:0:give;N:0:book|V:0:give;N:0:present",
         "V:0:give;N:0:book|N:0:present"},
        {"equal variants", "N:0:cat|N:0:cat", "N:0:cat"},
        {"equal texts", "L:0:the cat|L:0:the cat|L:0:a dog", "L:0:the cat|L:0:a dog"},
        {"empty parts", "N:0:cat;L:0:@|N:0:dog", "N:0:cat|N:0:dog"},
        // Literal parts join literal parts, but neither an English word the output still
        // inflects nor a punctuation mark.
        {"literal parts", "L:0:in;L:0:the house", "L:0:in the house"},
        {"before a word", "L:0:to;V:0:eat", "L:0:to;V:0:eat"},
        {"before a comma", "L:0:Monday;L:0:,", "L:0:Monday;L:0:,"},
    };
    for (const Case &c : cases) {
        Items({{"n0", "mot", c.variants}, {"."}});
        OneItemGroups();
        Finish();
        EXPECT_EQ(Variants(1), Numbered(c.expected)) << c.name;
        EXPECT_EQ(Count(), 2) << c.name;
    }
}

TEST_F(SegmentFinishingTest, ASharedLastWordBecomesAnItemOfItsOwn) {
    Items({{"v0", "guette", "V:0:look;N:0:out|V:0:watch;N:0:out"},
           {"n0", "Paul", "L:0:Paul"},
           {".", "."}});
    Groups({{1, 1}, {2, 2}, {3, 3}});
    Finish();
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Words(), "guette guette Paul .");
    EXPECT_EQ(Variants(1), Numbered("V:0:look|V:0:watch"));
    EXPECT_EQ(Variants(2), Numbered("N:0:out"));
    EXPECT_EQ(Variants(3), Numbered("L:0:Paul"));
    // The positions after the new item moved with it.
    EXPECT_EQ(W().segmentEnd, 4);
    EXPECT_EQ(W().lastItem, 4);
}

TEST_F(SegmentFinishingTest, ASharedLastWordWithinTheTextsBecomesAnItem) {
    struct Case {
        const char *variants;
        const char *item;
        const char *split;
    };
    const Case cases[] = {
        {"L:0:look out|L:0:watch out", "L:0:look|L:0:watch", "L:0:out"},
        {"L:0:look out|L:0:keep watch out", "L:0:look|L:0:keep watch", "L:0:out"},
        {"V:0:give up|V:0:throw it up", "V:0:give|V:0:throw it", "V:0:up"},
    };
    for (const Case &c : cases) {
        Items({{"v0", "guette", c.variants}, {".", "."}});
        OneItemGroups();
        Finish();
        ASSERT_EQ(Count(), 3) << c.variants;
        EXPECT_EQ(Variants(1), Numbered(c.item)) << c.variants;
        EXPECT_EQ(Variants(2), Numbered(c.split)) << c.variants;
    }
    // Another paradigm in the other variant: nothing is split.
    Items({{"v0", "guette", "L:0:look out|V:0:watch out"}, {".", "."}});
    OneItemGroups();
    Finish();
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Variants(1), Numbered("L:0:look out|V:0:watch out"));
}

TEST_F(SegmentFinishingTest, ALastWordNotSharedByAllOrABracketStays) {
    const char *const kept[] = {
        "V:0:look;L:0:)|V:0:watch;L:0:)",
        "V:0:look;N:0:out|V:0:watch;N:0:over",
        "V:0:look;N:0:out|V:0:watch;N:1:out",
        "V:0:look;N:0:out|N:0:out",
    };
    for (const char *variants : kept) {
        Items({{"v0", "guette", variants}, {"."}});
        OneItemGroups();
        Finish();
        EXPECT_EQ(Count(), 2) << variants;
        EXPECT_EQ(Variants(1), Numbered(variants)) << variants;
    }
}

TEST_F(SegmentFinishingTest, AFullListKeepsTheSharedLastWordInTheVariants) {
    std::vector<ItemLine> lines(kMaxItemPosition, ItemLine{"n0", "mot", "L:0:word"});
    lines[0] = ItemLine{"v0", "guette", "V:0:look;N:0:out|V:0:watch;N:0:out"};
    lines.back() = ItemLine{"."};
    Items(lines);
    OneItemGroups();
    Finish();
    EXPECT_EQ(Count(), kMaxItemPosition);
    EXPECT_EQ(Variants(1), Numbered("V:0:look;N:0:out|V:0:watch;N:0:out"));
    EXPECT_EQ(W().segmentEnd, kMaxItemPosition);
}

TEST_F(SegmentFinishingTest, TheCommasAroundAClauseSetApartAreSettled) {
    // Paul , dit il , ronfle . with the span marks on the items; a comma item that may also
    // read "and" keeps only its comma when it bounds a span.
    struct Case {
        const char *name;
        std::vector<std::pair<int, char>> marks;
        const char *second;
        const char *fifth;
    };
    const char *const both = "L:0:,|L:0:and";
    const Case cases[] = {
        // A span 3..5: the comma before it and the comma that closes it.
        {"inside", {{3, '`'}, {5, ','}}, "L:0:,", "L:0:,"},
        // A span ending the segment: nothing after it.
        {"at the end", {{3, '`'}, {7, ','}}, "L:0:,", both},
        // One item both starting and ending a span.
        {"one item", {{5, '~'}}, both, "L:0:,"},
        // Back over an item left empty to the comma before it.
        {"after an empty item", {{4, '`'}}, "L:0:,", both},
        // The last visible item before the span is a word: nothing to settle.
        {"after a word", {{4, ','}}, both, both},
        {"none", {}, both, both},
    };
    for (const Case &c : cases) {
        Items({{"n0", "Paul", "L:0:Paul"},
               {",", ",", both},
               {"v0", "dit", c.name == std::string("after an empty item") ? "L:0:@" : "L:0:says"},
               {"m0", "il", "L:0:he"},
               {",", ",", both},
               {"v0", "ronfle", "L:0:snores"},
               {"."}});
        OneItemGroups();
        for (const auto &[item, mark] : c.marks)
            SetCodeOf(item, 20, mark);
        Finish();
        EXPECT_EQ(Variants(2), Numbered(c.second)) << c.name;
        EXPECT_EQ(Variants(5), Numbered(c.fifth)) << c.name;
    }
}

TEST_F(SegmentFinishingTest, AConjunctionBeforeAClauseSetApartBecomesItsComma) {
    // A conjunction that may be rendered as a comma is one when a span follows it; a word with
    // such a rendering is no separator and keeps both.
    const char *const both = "L:0:and|L:0:,";
    for (const char *code : {"c0", "n0"}) {
        Items({{"n0", "Paul", "L:0:Paul"},
               {code, "et", both},
               {"v0", "dit", "L:0:says"},
               {"m0", "il", "L:0:he"},
               {"."}});
        OneItemGroups();
        SetCodeOf(3, 20, '`');
        Finish();
        EXPECT_EQ(Variants(2), Numbered(code == std::string("c0") ? "L:0:," : both)) << code;
    }
}

TEST_F(SegmentFinishingTest, TheWalkBackStopsAtAFullStopOrTheEndOfAnInsertion) {
    // The comma of item 1 lies behind an item that the walk does not pass, even emptied; out
    // of range nothing changes.
    const char *const both = "L:0:,|L:0:and";
    struct Case {
        const char *name;
        ItemLine between;
        int item;
        const char *first;
    };
    const Case cases[] = {
        {"an empty word", {"d0", "donc", "L:0:@"}, 3, "L:0:,"},
        {"a full stop", {".", ".", "L:0:@"}, 3, both},
        {"a closing bracket", {")", ")", "L:0:@"}, 3, both},
        {"item 0", {"d0", "donc", "L:0:@"}, 0, both},
        {"past the count", {"d0", "donc", "L:0:@"}, 4, both},
    };
    for (const Case &c : cases) {
        Items({{",", ",", both}, c.between, {"d0", "alors", "L:0:@"}});
        OneItemGroups();
        AdjustLastVisibleItem(*context, static_cast<std::int16_t>(c.item));
        EXPECT_EQ(Variants(1), Numbered(c.first)) << c.name;
    }
}

} // namespace
} // namespace fexlat::testing
