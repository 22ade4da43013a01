/*
 * Builds word lists, nodes, readings and variants, and checks their numbering, growth, deep
 * copying and who owns an item after a call. List items are numbered from 1, readings and variants
 * from 0. MakeNode turns a compact text into a node and Describe turns a node back into text, so a
 * whole tree can be compared as one string. In that text '#' ends a reading, '&' separates
 * variants, and paradigm/form follow the colon.
 */
#include "rupair/word_list.h"

#include "node_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace rupair {
namespace {

using testing::Describe;
using testing::MakeNode;

TEST(WordList, HoldsItsCapacityAndGrowsAtTheLastSlot) {
    WordList list;
    EXPECT_EQ(list.GetCapacity(), kWordListCapacity);
    EXPECT_EQ(list.sentenceItems, nullptr);
    // Stops one short of 250 so that the next insertion fills the last slot. The list grows at
    // that moment to 500, not when item 251 arrives.
    for (int i = 1; i <= 249; ++i) {
        ASSERT_EQ(list.InsertItem(static_cast<std::int16_t>(i), new WordNode), 1);
    }
    EXPECT_EQ(list.GetCapacity(), 250);
    ASSERT_EQ(list.InsertItem(250, new WordNode), 1);
    EXPECT_EQ(list.GetCapacity(), 500);
    EXPECT_NE(list.Node(250), nullptr);
    EXPECT_EQ(list.Node(251), nullptr);
    EXPECT_EQ(list.Node(0), nullptr);
    EXPECT_EQ(list.Node(-1), nullptr);
}

TEST(WordList, NumbersOutsideTheListChangeNothing) {
    WordList list;
    for (int i = 0; i < 3; ++i) {
        // release() gives the node to the list, which takes a raw pointer. Inserting at count + 1
        // appends.
        list.InsertItem(list.GetCount() + 1, MakeNode("w" + std::to_string(i), "x").release());
    }
    // Stays in its unique_ptr through the refused calls: a refusal leaves the node with the
    // caller. It is released only for the call that accepts it.
    auto stray = MakeNode("stray", "s");
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_EQ(list.GetItem(4), nullptr);
    EXPECT_EQ(list.ReplaceItem(5, stray.get()), 0);
    // With three items the highest number accepted is 4, one past the end.
    EXPECT_EQ(list.InsertItem(5, stray.get()), 0);
    EXPECT_EQ(list.InsertItem(0, stray.get()), 0);
    EXPECT_EQ(list.DeleteItem(4), 0);
    EXPECT_EQ(list.DetachItem(0), 0);
    // One valid number is not enough: item 1 must stay in place when its partner does not exist.
    // The loop below confirms the order.
    list.SwapItems(1, 4);
    ASSERT_EQ(list.GetCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(std::string(list.Node(i)->englishForm.data()), "w" + std::to_string(i - 1));
    }
    EXPECT_EQ(list.ReplaceItem(4, stray.release()), 1); // count + 1 appends
    EXPECT_EQ(std::string(list.Node(4)->englishForm.data()), "stray");
    EXPECT_EQ(list.ReplaceItem(1, MakeNode("new", "n").release()), 1);
    EXPECT_EQ(std::string(list.Node(1)->englishForm.data()), "new");
}

// A node is appended one past the end, replaces the node at a number inside
// the list, and is dropped (not leaked: the sanitizer build checks) outside it.
TEST(WordList, PlaceNodeAppendsReplacesOrDrops) {
    WordList list;
    // endPosition serves as a label that tells which node ended up at which number.
    auto node = [](std::int16_t end) {
        auto made = std::make_unique<WordNode>();
        made->endPosition = end;
        return made;
    };
    list.PlaceNode(node(1), 1);
    list.PlaceNode(node(2), 2);
    ASSERT_EQ(list.GetCount(), 2);
    list.PlaceNode(node(7), 1);
    // With two items only number 3 would append, so 4 is dropped, and so is 0.
    list.PlaceNode(node(9), 4);
    list.PlaceNode(node(9), 0);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Node(1)->endPosition, 7);
    EXPECT_EQ(list.Node(2)->endPosition, 2);
}

TEST(WordNode, NewNodeDefaults) {
    WordNode node;
    EXPECT_EQ(node.GetCount(), 0);
    EXPECT_STREQ(node.englishForm.data(), "");
    EXPECT_STREQ(node.tokenText.data(), "");
    EXPECT_EQ(node.phraseFlag, 0);
    // The unset values here are a blank and -1, not zero.
    EXPECT_EQ(node.tokenClassRaw, ' ');
    EXPECT_EQ(node.positionHandle, -1);
}

TEST(WordNode, CopyIsDeepAndStartsWithoutTokenText) {
    auto node = MakeNode("get up", "vA:120/3&B:32000/0#mC:7/1036#", "v  p");
    node->tokenClass = 'W';
    node->tokenClassRaw = 'P';
    node->endPosition = 17;
    node->positionHandle = 10004;
    node->phraseFlag = 1;
    // Set, like tokenClassRaw above, to show that CopyFrom does not carry it over: the copy ends
    // with an empty text and a blank.
    std::strcpy(node->tokenText.data(), "Get");

    WordNode copy;
    copy.CopyFrom(*node);
    EXPECT_EQ(Describe(copy), "vA:120/3&B:32000/0#mC:7/1036#");
    EXPECT_STREQ(copy.englishForm.data(), "get up");
    EXPECT_EQ(copy.codeString, node->codeString);
    EXPECT_EQ(copy.tokenClass, 'W');
    EXPECT_EQ(copy.endPosition, 17);
    EXPECT_EQ(copy.GetEndPosition(), 17);
    EXPECT_EQ(copy.positionHandle, 10004);
    EXPECT_EQ(copy.phraseFlag, 1);
    EXPECT_STREQ(copy.tokenText.data(), "");
    EXPECT_EQ(copy.tokenClassRaw, ' ');
    EXPECT_EQ(copy.GetGrowth(), 10);

    // Changes a text and a number in two different readings of the copy. The source must describe
    // itself as before, which it could not if variants were shared.
    copy.Reading(0)->Variant(1)->text[0] = 'Z';
    copy.Reading(1)->Variant(0)->form = 5;
    EXPECT_EQ(Describe(*node), "vA:120/3&B:32000/0#mC:7/1036#");

    // Clearing the target before reading the source would empty the node here. The edits made
    // above must still be present.
    copy.CopyFrom(copy); // copying onto itself keeps the node
    EXPECT_EQ(Describe(copy), "vA:120/3&Z:32000/0#mC:7/5#");
}

TEST(WordNode, CopyOfNodeWithoutReadings) {
    WordNode empty;
    std::strcpy(empty.englishForm.data(), "e");
    WordNode copy;
    copy.CopyFrom(empty);
    EXPECT_EQ(copy.GetCount(), 0);
    EXPECT_STREQ(copy.englishForm.data(), "e");
    EXPECT_EQ(copy.AppendReading(new WordReading), 1); // the copy still grows
}

TEST(WordNode, HoldsTenReadingsOfTenVariants) {
    std::string form;
    for (int r = 0; r < 10; ++r) {
        for (int v = 0; v < 10; ++v) {
            // Numbers the paradigms 1 to 100 without repeats, so a variant in the wrong place
            // shows. Reading 9, variant 9 gets 9 * 10 + 9 + 1 = 100.
            form += (v ? "&" : "") + std::string(1, static_cast<char>('a' + r)) +
                    std::to_string(v) + ":" + std::to_string(r * 10 + v + 1) + "/" +
                    std::to_string(v);
        }
        form += "#";
    }
    auto node = MakeNode("many", form);
    ASSERT_EQ(node->GetCount(), 10);
    WordNode copy;
    copy.CopyFrom(*node);
    EXPECT_EQ(Describe(copy), form);
    EXPECT_EQ(copy.Reading(9)->Variant(9)->paradigm, 100);
    // Ten entries use the numbers 0 to 9, so 10 is already outside. Numbers outside give null.
    EXPECT_EQ(copy.Reading(10), nullptr);
    EXPECT_EQ(copy.Reading(9)->Variant(10), nullptr);
    EXPECT_EQ(copy.Reading(-1), nullptr);
}

TEST(ReadingVariant, TextIsCutAt86) {
    const std::string ninety(90, 't');
    auto *variant = MakeReadingVariant(ninety.c_str(), 1, 2);
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(std::string(variant->text.data()), std::string(86, 't'));
    WordReading reading;
    // The reading takes over the variant, so the test does not delete it.
    reading.AppendVariant(variant);
    WordReading copy;
    copy.CopyFrom(reading);
    EXPECT_EQ(std::strlen(copy.Variant(0)->text.data()), 86u);
    EXPECT_EQ(copy.Variant(0)->paradigm, 1);
    EXPECT_EQ(copy.Variant(0)->form, 2);

    // A null text is accepted and stored as an empty string.
    auto *empty = MakeReadingVariant(nullptr, 0, 0);
    EXPECT_STREQ(empty->text.data(), "");
    reading.AppendVariant(empty);
    EXPECT_EQ(reading.GetCount(), 2);
}

TEST(WordReading, RefusedVariantIsReleasedNotLeaked) {
    WordReading reading;
    // Position 3 does not exist in an empty reading. The test keeps no pointer to the variant, so
    // the refusing call has to release it.
    EXPECT_EQ(reading.InsertVariant(3, MakeReadingVariant("x", 0, 0)), 0);
    EXPECT_EQ(reading.InsertVariant(0, nullptr), 0);
    EXPECT_EQ(reading.GetCount(), 0);
    WordNodeBase node;
    // The same rule one level up: the node refuses the position and must release the reading.
    EXPECT_EQ(node.InsertReading(2, new WordReading), 0);
    EXPECT_EQ(node.GetCount(), 0);
}

TEST(OpenRange, BordersAreOutside) {
    struct Case {
        std::int16_t value, low, high, inside;
    };
    // Both borders are excluded: 5 and 9 are outside (5, 9) while 6 and 8 are inside. Equal or
    // reversed borders contain nothing, and the lowest 16-bit value is outside when it is itself
    // the border.
    const Case cases[] = {
        {5, 5, 9, 0}, {6, 5, 9, 1},   {8, 5, 9, 1},
        {9, 5, 9, 0}, {-3, -5, 0, 1}, {32000, 31999, 32001, 1},
        {0, 0, 0, 0}, {7, 9, 5, 0},   {-32768, -32768, 32767, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsInOpenRange(c.value, c.low, c.high), c.inside)
            << c.value << " in (" << c.low << ", " << c.high << ")";
    }
    EXPECT_EQ(GetDefaultParadigm(), 0);
}

TEST(TokenClass, SuffixMarksFoldToW) {
    // P, R and S become W, while W and the letters of the second row come back unchanged.
    const char folded[][2] = {{'P', 'W'}, {'R', 'W'}, {'S', 'W'}, {'W', 'W'},
                              {'N', 'N'}, {'H', 'H'}, {'Z', 'Z'}, {'G', 'G'}};
    for (const auto &pair : folded) {
        EXPECT_EQ(FoldTokenClass(pair[0]), pair[1]);
    }
}

} // namespace
} // namespace rupair
