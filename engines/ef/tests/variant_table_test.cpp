// This engine's variant table: its marker and quote characters, the literal and backslash
// rules of the item's code, storing back, the part and group edits, and the moves between a
// table and a Term of the word list.
#include "frame/variant_table.h"

#include "feframework_testing/variant_parts_text.h"

#include "frame/terms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

namespace efxlat {
namespace {

using feframework::testing::VariantPartsText;

using feframework::kLiteralParadigm;
using feframework::VariantTable;

struct EfVtSlots {
    std::array<std::int16_t, 10> paradigms{};
    std::array<std::int16_t, 10> forms{};
};

// A code string of class 'n' with the given position 27 and 28 (blank otherwise).
std::array<char, feframework::kCodeAreaSize> EfVtCode(char at27 = ' ', char at28 = 0,
                                                      char klass = 'n') {
    std::array<char, feframework::kCodeAreaSize> code{};
    std::memset(code.data(), ' ', 30);
    code[0] = klass;
    code[1] = 'm';
    code[27] = at27;
    code[28] = at28;
    return code;
}

// Loads the text as an item of that code would: paradigms as given, form codes 1, 2, ...
// (0 for a literal).
VariantTable EfVtLoad(const char *text, std::initializer_list<std::int16_t> paradigms,
                      int *result = nullptr, char at27 = ' ', char at28 = 0) {
    EfVtSlots slots;
    int k = 0;
    for (std::int16_t p : paradigms)
        slots.paradigms[static_cast<std::size_t>(k++)] = p;
    for (std::size_t j = 0; j < 10; ++j)
        slots.forms[j] =
            slots.paradigms[j] == kLiteralParadigm ? 0 : static_cast<std::int16_t>(j + 1);
    VariantTable table = NewVariantTable();
    const auto code = EfVtCode(at27, at28);
    const int r = efxlat::LoadVariantTable(table, code.data(), text, slots.paradigms.data(),
                                           slots.forms.data());
    if (result != nullptr)
        *result = r;
    return table;
}

std::string EfVtStored(const VariantTable &t, int *result = nullptr, EfVtSlots *slots = nullptr) {
    EfVtSlots local;
    EfVtSlots &s = slots != nullptr ? *slots : local;
    char text[87];
    std::memset(text, '?', sizeof text);
    text[86] = '\0';
    const int r = t.Store(text, s.paradigms.data(), s.forms.data());
    if (result != nullptr)
        *result = r;
    return text;
}

TEST(EfVariantTable, ParsesLeadingCharactersWithThisEnginesSets) {
    struct Case {
        const char *text;
        std::initializer_list<std::int16_t> paradigms;
        char at27;
        char at28;
        int result;
        const char *parts;
        int leadingQuotes;
    };
    const Case cases[] = {
        // '+' is a marker here, never a quote.
        {"+chat&noir#", {120, 130}, ' ', 0, 1, "chat&noir{+}#", 0},
        // A lone character of a literal stays text, also behind a quote.
        {"+#", {kLiteralParadigm}, ' ', 0, 1, "+#", 0},
        {"'+#", {kLiteralParadigm}, ' ', 0, 1, "+{'}#", 1},
        // Five leading characters at most; the sixth stays in the text.
        {"!%+~$=chat#", {120}, ' ', 0, 1, "=chat{!%+~$}#", 0},
        // Quotes split off only for an item quoted by '"', '(' or nothing.
        {"\"!chat#", {120}, ' ', '"', 1, "chat{\"!}#", 1},
        {"\"!chat#", {120}, ' ', '*', 1, "\"!chat#", 0},
        // '0' leads a group only with the backslash rule, and then once.
        {"00chat#", {120}, ' ', 0, 1, "00chat#", 0},
        {"00chat#0chien#", {120, 120}, '\\', 0, 1, "0chat{0}#chien{0}#", 0},
        {"!chat#", {120}, '\\', 0, 1, "!chat#", 0},
        // The literal rules of position 27: no markers split off.
        {"!chat#", {120}, 'N', 0, 1, "!chat#", 0},
        {"!chat#", {120}, '0', 0, 1, "!chat#", 0},
        // A last group without its '#' is closed, result 0.
        {"chat&chien", {120, 120}, ' ', 0, 0, "chat&chien#", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        int result = -1;
        const VariantTable t = EfVtLoad(c.text, c.paradigms, &result, c.at27, c.at28);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(VariantPartsText(t), c.parts);
        EXPECT_EQ(t.leadingCount, c.leadingQuotes);
    }
}

TEST(EfVariantTable, LiteralRulesOfTheCodeString) {
    struct Case {
        char klass;
        char second;
        char at27;
        const char *text;
        int literal;
        int backslash;
    };
    const char e9 = static_cast<char>(0xE9);
    const Case cases[] = {
        {'n', 'm', ' ', "!chat#", 0, 0},  {'n', 'm', 'N', "!chat#", 1, 0},
        {'n', 'm', '0', "!chat#", 1, 0},  {'0', '0', ' ', "!chat#", 1, 0},
        {'.', 'm', e9, "!chat#", 1, 0},   {e9, 'm', e9, "!chat#", 1, 0},
        {'n', 'm', e9, "!chat#", 0, 0},   {'n', 'm', ' ', "$chat#", 1, 0},
        {'n', 'm', '\\', "!chat#", 0, 1},
    };
    for (const Case &c : cases) {
        auto code = EfVtCode(c.at27, 0, c.klass);
        code[1] = c.second;
        const std::int16_t paradigms[10] = {120};
        const std::int16_t forms[10] = {1};
        VariantTable t = NewVariantTable();
        t.literalFlag = 1; // cleared by the load unless a rule sets it
        t.backslashFlag = 1;
        efxlat::LoadVariantTable(t, code.data(), c.text, paradigms, forms);
        EXPECT_EQ(t.literalFlag, c.literal) << c.klass << c.at27;
        EXPECT_EQ(t.backslashFlag, c.backslash) << c.klass << c.at27;
    }
}

TEST(EfVariantTable, PlaceholderAndSpanStoreBack) {
    VariantTable placeholder = EfVtLoad("@#", {kLiteralParadigm});
    EXPECT_EQ(placeholder.PartCount(), 0);
    EXPECT_EQ(placeholder.emptyFlag, 1);
    EfVtSlots slots;
    EXPECT_EQ(EfVtStored(placeholder, nullptr, &slots), "@#");
    EXPECT_EQ(slots.paradigms[0], kLiteralParadigm);

    VariantTable none = EfVtLoad("#", {kLiteralParadigm});
    EXPECT_EQ(none.emptyFlag, 0);
    EXPECT_EQ(EfVtStored(none), "#");

    // A span identifier in pair 9 comes back there, the markers in front of their group.
    VariantTable span = EfVtLoad("+le&chat#chien#", {100, 120, 120, 0, 0, 0, 0, 0, 0, 12345});
    EXPECT_EQ(span.spanId, 12345);
    int result = 0;
    EXPECT_EQ(EfVtStored(span, &result, &slots), "+le&chat#chien#");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(slots.paradigms[1], 120);
    EXPECT_EQ(slots.paradigms[9], 12345);
}

TEST(EfVariantTable, StoringPast86CharactersRefusesAndKeepsTheOldText) {
    const std::string word(40, 'a');
    const std::string text3 = word + "&" + word + "#" + word + "#";
    const VariantTable t = EfVtLoad(text3.c_str(), {120, 120, 120});
    ASSERT_EQ(t.PartCount(), 3);
    char text[87] = "old#";
    std::int16_t paradigms[10] = {7};
    std::int16_t forms[10] = {8};
    EXPECT_EQ(t.Store(text, paradigms, forms), 0);
    EXPECT_STREQ(text, "old#");
    EXPECT_EQ(paradigms[0], 7);
}

TEST(EfVariantTable, PartAndGroupEdits) {
    // A full table takes no part and stays as it was.
    VariantTable full = EfVtLoad("a#b#c#d#e#f#g#h#i#j#", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_EQ(full.PartCount(), 10);
    const std::string before = VariantPartsText(full);
    EXPECT_EQ(full.InsertPart(3, "x", 120, 1, false), 0);
    EXPECT_EQ(full.InsertAfterGroup(0, "x", 120, 1), 0);
    EXPECT_EQ(VariantPartsText(full), before);
    // Indexes outside 0..9 read as empty parts and write nothing.
    EXPECT_EQ(full.RemovePart(10), 0);
    EXPECT_EQ(full.NextGroup(-1), -1);
    EXPECT_EQ(full.HasMarker(12, '+'), 0);
    EXPECT_EQ(full.NextGroup(9), -1);

    VariantTable one = EfVtLoad("+le&chat#", {100, 120});
    EXPECT_EQ(one.DeleteGroup(0), 0);
    EXPECT_EQ(one.KeepOnlyGroup(0), 1);
    EXPECT_EQ(VariantPartsText(one), "le&chat{+}#");
    EXPECT_EQ(one.HasMarker(0, '+'), 1);
    EXPECT_EQ(one.AddMarker(0, '!', false), 1);
    EXPECT_EQ(one.RemoveMarker(1, '+'), 1);
    EXPECT_EQ(VariantPartsText(one), "le&chat{!}#");
    // Removing a group's last part hands its end and markers to the part before.
    EXPECT_EQ(one.RemovePart(1), 1);
    EXPECT_EQ(VariantPartsText(one), "le{!}#");

    VariantTable three = EfVtLoad("le&chat#+chien#=loup#", {100, 120, 120, 120});
    EXPECT_EQ(three.NextGroup(0), 2);
    EXPECT_EQ(three.KeepOnlyGroup(2), 1);
    EXPECT_EQ(VariantPartsText(three), "chien{+}#");

    VariantTable last = EfVtLoad("le&chat#chien#", {100, 120, 120});
    EXPECT_EQ(last.KeepOnlyGroup(2), 0); // no group followed the kept one
    EXPECT_EQ(VariantPartsText(last), "chien#");

    VariantTable two = EfVtLoad("le&chat#chien#", {100, 120, 120});
    EXPECT_EQ(two.DeleteGroup(0), 1);
    EXPECT_EQ(VariantPartsText(two), "chien#");
    EXPECT_EQ(two.InsertAfterGroup(0, "noir", 130, 1), 1);
    EXPECT_EQ(VariantPartsText(two), "chien&noir#");
}

TEST(EfVariantTable, LoadsFromAnItemAndMovesToAndFromATerm) {
    SentenceItem item{};
    const auto code = EfVtCode();
    std::memcpy(item.code, code.data(), code.size());
    std::strcpy(item.text, "+le&chat#chien#");
    const std::int16_t pairs[] = {100, 120, 121};
    std::copy(std::begin(pairs), std::end(pairs), item.paradigms);
    VariantTable fromItem = NewVariantTable();
    EXPECT_EQ(efxlat::LoadVariantTable(fromItem, item), 1);
    EXPECT_EQ(VariantPartsText(fromItem), "le&chat{+}#chien#");

    feframework::LookupRecord record{};
    std::strcpy(record.Text, "cat");
    std::memcpy(record.Codes, code.data(), code.size());
    std::strcpy(record.Translation, "+le&chat#chien#");
    std::copy(std::begin(pairs), std::end(pairs), record.Paradigms);
    feframework::LexColl list;
    std::unique_ptr<Term> term = TermFromLookup(record, 3, 'W');
    ASSERT_NE(term, nullptr);
    ASSERT_EQ(InsertTermAt(list, 1, term), 1);

    VariantTable table = NewVariantTable();
    EXPECT_EQ(LoadFromTerm(table, list, 2), 0);
    ASSERT_EQ(LoadFromTerm(table, list, 1), 1);
    EXPECT_EQ(VariantPartsText(table), "le&chat{+}#chien#");
    ASSERT_EQ(table.DeleteGroup(2), 1);
    ASSERT_EQ(ToTermVariants(table, list, 1), 1);
    const auto *edited = static_cast<const Term *>(list.TermAt(1));
    EXPECT_EQ(edited->dictIndex, kReplacedTag);
    ASSERT_EQ(edited->Count(), 1);
    ASSERT_EQ(edited->Variant(0)->Count(), 2);
    EXPECT_STREQ(edited->Variant(0)->Part(0)->text, "+le");
    EXPECT_EQ(edited->Variant(0)->Part(0)->paradigm, 100);
    EXPECT_STREQ(edited->Variant(0)->Part(1)->text, "chat");

    // An empty table leaves one literal part: "@" for the placeholder.
    VariantTable empty = EfVtLoad("@#", {kLiteralParadigm});
    ASSERT_EQ(ToTermVariants(empty, list, 1), 1);
    ASSERT_EQ(edited->Count(), 1);
    EXPECT_STREQ(edited->Variant(0)->Part(0)->text, "@");
    EXPECT_EQ(edited->Variant(0)->Part(0)->paradigm, kLiteralParadigm);
    EXPECT_EQ(ToTermVariants(empty, list, 0), 0);
}

} // namespace
} // namespace efxlat
