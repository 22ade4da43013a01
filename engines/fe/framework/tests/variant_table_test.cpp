// The variant table: parsing a rendering with its slots and storing it back, the markers
// kept apart from the words, and the part and group edits.
#include "feframework/variant_table.h"

#include "feframework/word_items.h"
#include "feframework_testing/variant_parts_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

using feframework::testing::VariantPartsText;

using feframework::kLiteralParadigm;
using feframework::VariantTable;

struct Slots {
    std::array<std::int16_t, 10> paradigms{};
    std::array<std::int16_t, 10> forms{};
};

struct Stored {
    int result = 0;
    std::string text;
    Slots slots;
};

Stored StoreOf(const VariantTable &table) {
    Stored s;
    char text[87];
    std::memset(text, '?', sizeof text);
    text[86] = '\0';
    s.result = table.Store(text, s.slots.paradigms.data(), s.slots.forms.data());
    s.text = text;
    return s;
}

// A table parsed from text with the given paradigms (the rest 0) and form codes 1, 2, ...
VariantTable Parsed(const char *text, std::initializer_list<std::int16_t> paradigms,
                    int *result = nullptr, std::uint8_t quote = 0) {
    Slots slots;
    int k = 0;
    for (std::int16_t p : paradigms)
        slots.paradigms[static_cast<std::size_t>(k++)] = p;
    for (std::size_t j = 0; j < 10; ++j)
        slots.forms[j] =
            slots.paradigms[j] == kLiteralParadigm ? 0 : static_cast<std::int16_t>(j + 1);
    VariantTable table;
    table.quoteByte = quote;
    const int r = table.Parse(text, slots.paradigms.data(), slots.forms.data());
    if (result != nullptr)
        *result = r;
    return table;
}

TEST(VariantTable, ParsesAndStoresBack) {
    struct Case {
        const char *text;
        std::initializer_list<std::int16_t> paradigms;
        std::uint8_t quote;
        int result;
        const char *parts;  // texts with {markers}, '&' or '#'
        const char *stored; // what Store writes back
    };
    const Case cases[] = {
        {"the&car#", {kLiteralParadigm, 120}, 0, 1, "the&car#", "the&car#"},
        {"red#blue#", {130, 130}, 0, 1, "red#blue#", "red#blue#"},
        // The last alternative lacks its '#': kept, its group closed, the result 0.
        {"red#blue", {130, 130}, 0, 0, "red#blue#", "red#blue#"},
        {"a&b", {1, 2}, 0, 0, "a&b#", "a&b#"},
        // '(' is a leading quote while the quote code is '(' and stays a marker of the group.
        {"(see#", {kLiteralParadigm}, '(', 1, "see{(}#", "(see#"},
        // A quote code of another kind leaves quotes in the words but markers still split.
        {"'s#", {kLiteralParadigm, 7}, 'x', 1, "'s#", "'s#"},
        {"-well&done#", {kLiteralParadigm, 5}, 0, 1, "well&done{-}#", "-well&done#"},
        {"+!well#", {kLiteralParadigm}, 0, 1, "well{+!}#", "+!well#"},
        // A repeated marker ends the run and stays with the words.
        {"--x#", {kLiteralParadigm}, 0, 1, "-x{-}#", "--x#"},
        // A literal item keeps its markers in the words.
        {"$#", {kLiteralParadigm}, 0, 1, "$#", "$#"},
    };
    for (const Case &c : cases) {
        int result = -1;
        const VariantTable t = Parsed(c.text, c.paradigms, &result, c.quote);
        EXPECT_EQ(result, c.result) << c.text;
        EXPECT_EQ(VariantPartsText(t), c.parts) << c.text;
        const Stored s = StoreOf(t);
        EXPECT_EQ(s.result, 1) << c.text;
        EXPECT_EQ(s.text, c.stored) << c.text;
    }
}

TEST(VariantTable, EmptyRenderingsAndSpanIds) {
    VariantTable t = Parsed("@#", {kLiteralParadigm});
    EXPECT_EQ(t.emptyFlag, 1);
    EXPECT_EQ(t.PartCount(), 0);
    Stored s = StoreOf(t);
    EXPECT_EQ(s.text, "@#");
    EXPECT_EQ(s.slots.paradigms[0], kLiteralParadigm);
    t = Parsed("#", {kLiteralParadigm});
    EXPECT_EQ(t.emptyFlag, 0);
    EXPECT_EQ(StoreOf(t).text, "#");

    // A span id rides in the tenth slot when the ninth is free, and comes back there.
    Slots slots;
    slots.paradigms = {120, 0, 0, 0, 0, 0, 0, 0, 0, 12345};
    t = VariantTable{};
    ASSERT_EQ(t.Parse("car#", slots.paradigms.data(), slots.forms.data()), 1);
    EXPECT_EQ(t.spanId, 12345);
    s = StoreOf(t);
    EXPECT_EQ(s.slots.paradigms[9], 12345);
    EXPECT_EQ(s.slots.paradigms[0], 120);
    slots.paradigms = {120, 0, 0, 0, 0, 0, 0, 0, 0, 9999};
    ASSERT_EQ(t.Parse("car#", slots.paradigms.data(), slots.forms.data()), 1);
    EXPECT_EQ(t.spanId, 0);
}

TEST(VariantTable, StoreRefusesWhatWouldPassTheItemsText) {
    // 86 characters of words and markers, with their separators past the field: refused,
    // and nothing of the old text or slots is touched.
    VariantTable t = Parsed("a&b#", {1, 2});
    t.SetPartText(0, std::string(42, 'x').c_str(), -1);
    t.SetPartText(1, std::string(42, 'y').c_str(), -1);
    EXPECT_EQ(StoreOf(t).result, 1); // 42 + '&' + 42 + '#' = 86
    t.SetPartText(1, std::string(43, 'y').c_str(), -1);
    const Stored s = StoreOf(t);
    EXPECT_EQ(s.result, 0);
    EXPECT_EQ(s.text, std::string(86, '?'));
    // Many short parts are held to the field as well.
    VariantTable many = Parsed("a&b&c&d&e&f&g&h&i&j#", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (int k = 0; k < 10; ++k)
        many.SetPartText(k, std::string(8, static_cast<char>('a' + k)).c_str(), -1);
    EXPECT_EQ(StoreOf(many).result, 0);
}

TEST(VariantTable, PartEdits) {
    VariantTable t = Parsed("big&red&car#green&car#", {130, 130, 120, 130, 120});
    EXPECT_EQ(t.CountGroups(), 2);
    EXPECT_EQ(t.GroupStart(1), 3);
    EXPECT_EQ(t.GroupStart(2), -1);
    EXPECT_EQ(t.GroupLastPart(1), 2);
    EXPECT_EQ(t.NextGroup(0), 3);
    EXPECT_EQ(t.NextGroup(4), -1);
    EXPECT_EQ(t.GroupLastPart(7), -1);

    ASSERT_EQ(t.AddMarker(0, '!', false), 1);
    EXPECT_EQ(t.HasMarker(1, '!'), 1);
    EXPECT_EQ(t.HasAnyMarker(4, "!?"), 0);
    // Removing a group's last part hands its end and markers to the part before it.
    ASSERT_EQ(t.RemovePart(2), 1);
    EXPECT_EQ(VariantPartsText(t), "big&red{!}#green&car#");
    // A part inserted after a group's last part ends that group and takes its markers.
    ASSERT_EQ(t.InsertPart(1, "auto", 120, 3, true), 1);
    EXPECT_EQ(VariantPartsText(t), "big&red&auto{!}#green&car#");
    ASSERT_EQ(t.InsertAfterGroup(3, "now", kLiteralParadigm, 0), 1);
    EXPECT_EQ(VariantPartsText(t), "big&red&auto{!}#green&car&now#");
    ASSERT_EQ(t.InsertPart(0, "very", kLiteralParadigm, 0, false), 1);
    EXPECT_EQ(VariantPartsText(t), "very&big&red&auto{!}#green&car&now#");
    EXPECT_EQ(t.InsertPartText(2, "dish", -1), 1);
    EXPECT_EQ(t.CutPartText(2, 0, 3), 1);
    EXPECT_EQ(t.PartTextIs(2, "dish", -1), 1);
    EXPECT_EQ(t.PartTextIs(2, "dx", 1), 1);
    EXPECT_EQ(t.RemoveMarker(0, '!'), 1);
    EXPECT_EQ(t.HasMarker(0, '!'), 0);
    EXPECT_EQ(t.RemovePart(10), 0);
    EXPECT_EQ(t.InsertPart(9, "x", 1, 1, true), 0);

    // Ten parts in use: nothing more goes in.
    VariantTable full = Parsed("a&b&c&d&e&f&g&h&i&j#", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(full.InsertPart(0, "x", 1, 1, false), 0);
    // A marker string holds five characters.
    for (char c : std::string("!?:;+"))
        full.AddMarker(0, c, true);
    EXPECT_EQ(full.AddMarker(0, '%', true), 0);
    EXPECT_EQ(full.AddMarker(0, '!', true), 1); // already there
}

TEST(VariantTable, GroupEdits) {
    VariantTable t = Parsed("a&b#c#d&e#", {1, 2, 3, 4, 5});
    VariantTable keep = t;
    keep.KeepOnlyGroup(2);
    EXPECT_EQ(VariantPartsText(keep), "c#");
    keep = t;
    keep.KeepOnlyGroup(1);
    EXPECT_EQ(VariantPartsText(keep), "b#");
    VariantTable one = Parsed("a&b#", {1, 2});
    one.KeepOnlyGroup(1);
    EXPECT_EQ(VariantPartsText(one), "a&b#");
    EXPECT_EQ(one.DeleteGroup(0), 0);
    VariantTable del = t;
    EXPECT_EQ(del.DeleteGroup(3), 1);
    EXPECT_EQ(VariantPartsText(del), "a&b#c#");
    del = t;
    EXPECT_EQ(del.DeleteGroup(1), 1); // from part 1 to its group's end: "a" keeps the group
    EXPECT_EQ(VariantPartsText(del), "a#c#d&e#");
}

TEST(VariantTable, LoadReadsTheItemsQuoteCodeAndLiteralKinds) {
    struct Case {
        const char *what;
        char code0, code1, code27;
        const char *text;
        int literal;
    };
    const Case cases[] = {
        {"a noun", 'n', '1', '0', "-well#", 0},   {"class N", 'n', '1', 'N', "-well#", 1},
        {"00", '0', '0', '0', "-well#", 1},       {"dot", '.', '0', '\xE9', "-well#", 1},
        {"dollar text", 'n', '1', '0', "$5#", 1},
    };
    for (const Case &c : cases) {
        char code[32];
        std::memset(code, '0', sizeof code);
        code[0] = c.code0;
        code[1] = c.code1;
        code[27] = c.code27;
        code[28] = '"';
        Slots slots;
        slots.paradigms[0] = kLiteralParadigm;
        VariantTable t;
        LoadVariantTable(t, code, c.text, slots.paradigms.data(), slots.forms.data());
        EXPECT_EQ(t.literalFlag, c.literal) << c.what;
        EXPECT_EQ(t.quoteByte, '"') << c.what;
        EXPECT_EQ(StoreOf(t).text, c.text) << c.what;
    }
}

} // namespace
