// The word list flattened into sentence items: at most 249 items, the class byte 0 behind
// the last, codes and translations within their widths.
#include "frame/sentence_items.h"
#include "frame/terms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace efxlat {
namespace {

// Appends n equal words. Their source positions start at 2, one ahead of the list index, so a test
// can tell which of the two numbers reached the item.
void AddWords(feframework::LexColl &list, int n, const char *translation = "mot#") {
    for (int k = 0; k < n; ++k) {
        feframework::LookupRecord record{};
        std::strcpy(record.Text, "w");
        // Fills the area to its last byte, leaving no zero in it; a zero found later in an item's
        // code was put there by the flattening.
        std::memset(record.Codes, 'n', sizeof record.Codes);
        std::strcpy(record.Translation, translation);
        for (auto &p : record.Paradigms)
            p = 32000;
        std::unique_ptr<Term> term = TermFromLookup(record, static_cast<std::int16_t>(k + 2), 'W');
        ASSERT_EQ(InsertTermAt(list, static_cast<std::int16_t>(list.GetCount() + 1), term), 1);
    }
}

TEST(SentenceItems, TheWordsPast249AreNotCopied) {
    // One word too many, and several.
    for (const int n : {250, 260}) {
        feframework::LexColl list;
        AddWords(list, n);
        auto items = std::make_unique<SentenceItems>();
        (*items)[0].code[0] = 'S';
        // A start value that no count can have, so the check shows that the function sets it.
        std::int16_t count = -1;
        FillSentenceItems(list, *items, count);
        EXPECT_EQ(count, 249);
        EXPECT_EQ((*items)[249].code[0], 'n');
        // The last code byte gives way to a terminator.
        EXPECT_EQ((*items)[249].code[255], 0);
        // Word 249 was added with k = 248, hence 248 + 2.
        EXPECT_EQ((*items)[249].sourcePosition, 250);
        EXPECT_STREQ((*items)[249].text, "mot#");
        EXPECT_EQ((*items)[250].code[0], 0);
        // Item 0 is not part of the list and keeps what it held.
        EXPECT_EQ((*items)[0].code[0], 'S');
    }
}

// The 'x' stands for a class left over from earlier use, which has to be cleared for the end to be
// seen.
TEST(SentenceItems, AnEmptyListEndsAtItemOne) {
    feframework::LexColl list;
    auto items = std::make_unique<SentenceItems>();
    (*items)[1].code[0] = 'x';
    std::int16_t count = -1;
    FillSentenceItems(list, *items, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ((*items)[1].code[0], 0);
}

// The two groups take 2 * 41 = 82 characters. The third, "fini", no longer appears in the text,
// yet its paradigm 1 and form 2 still arrive at index 2, so there can be more pairs than groups.
TEST(SentenceItems, ALongTranslationIsCutAtTheWidthAndKeepsItsPairs) {
    feframework::LexColl list;
    const std::string group = std::string(40, 'a') + "#";
    AddWords(list, 1, (group + group).c_str());
    Term &term = *static_cast<Term *>(list.TermAt(1));
    term.AddPartAt(2, 1, 2, "fini", 1);
    term.spanId = 10003;
    auto items = std::make_unique<SentenceItems>();
    std::int16_t count = 0;
    FillSentenceItems(list, *items, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(std::string((*items)[1].text), group + group);
    EXPECT_EQ((*items)[1].paradigms[2], 1);
    EXPECT_EQ((*items)[1].formCodes[2], 2);
    // The last paradigm place carries the word's span number, not the paradigm of a rendering.
    EXPECT_EQ((*items)[1].paradigms[9], 10003);
}

} // namespace
} // namespace efxlat
