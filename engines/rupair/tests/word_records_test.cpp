/*
 * Checks the conversions between packed dictionary records, unpacked entries, word nodes and the
 * sentence item array, plus the quote lookups. Most node tests build an entry with Entry, turn it
 * into a node with FromDictEntry, then read the node back through Readings or through the reverse
 * conversions. Entry gives every pair slot its own numbers, so an expected string shows which slot
 * each text part received. The record tests instead fill raw bytes with lengths larger than the
 * fields, to pin down where the text is cut.
 */
#include "rupair/quotes.h"
#include "rupair/word_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using rupair::UnpackedEntry;
using rupair::UnpackedPhraseEntry;
using rupair::WordList;
using rupair::WordNode;

// Slot k holds paradigm 100 + k and form k + 1, so "cur/102/3" in a result means the third slot
// was used. The strings are copied without a bounds check, so callers must keep them within the
// entry's fields.
UnpackedEntry Entry(const char *word, const char *text, const char *code = "n") {
    UnpackedEntry entry{};
    std::strcpy(entry.word, word);
    // The code field is padded with blanks to its full length; the copy after it brings no
    // terminator, so the padding stays behind the code.
    std::memset(entry.code, ' ', rupair::kCodeLength);
    std::memcpy(entry.code, code, std::strlen(code));
    std::strcpy(entry.text, text);
    for (int k = 0; k < rupair::kItemPairs; ++k) {
        entry.paradigms[k] = static_cast<std::int16_t>(100 + k);
        entry.forms[k] = static_cast<std::int16_t>(k + 1);
    }
    return entry;
}

// The node's readings written as "text/paradigm/form" parts, "|" between readings.
std::string Readings(const rupair::WordNodeBase &node) {
    std::string out;
    for (int r = 0; r < node.GetCount(); ++r) {
        if (r > 0)
            out += "|";
        const rupair::WordReading *reading = node.Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v) {
            const rupair::ReadingVariant *variant = reading->Variant(v);
            out += (v > 0 ? " " : "") + std::string(variant->text.data()) + "/" +
                   std::to_string(variant->paradigm) + "/" + std::to_string(variant->form);
        }
    }
    return out;
}

// '&' separates variants within one reading and '#' ends a reading, while the pair index runs on
// across both: in "big&dog#cur" cur takes the third pair. A final '#' adds no empty reading, and
// trailing blanks are dropped from word and text.
TEST(FromDictEntry, SplitsTheTextIntoReadingsWithTheirPairs) {
    struct Case {
        const char *text;
        const char *readings;
    };
    const Case cases[] = {
        {"hound#cur#", "hound/100/1|cur/101/2"},
        {"big&dog#cur", "big/100/1 dog/101/2|cur/102/3"},
        {"dog   ", "dog/100/1"},
        {"", ""},
        // Parts past the tenth keep the tenth pair.
        {"a#b#c#d#e#f#g#h#i#j#k#", "a/100/1|b/101/2|c/102/3|d/103/4|e/104/5|f/105/6|g/106/7|"
                                   "h/107/8|i/108/9|j/109/10|k/109/10"},
    };
    for (const Case &c : cases) {
        UnpackedEntry entry = Entry("dog  ", c.text);
        WordNode node;
        rupair::FromDictEntry(node, entry, 12, 'S');
        EXPECT_EQ(Readings(node), c.readings) << c.text;
        EXPECT_STREQ(node.englishForm.data(), "dog");
        EXPECT_EQ(node.codeString[0], 'n');
        EXPECT_EQ(node.endPosition, 12);
        // The 'S' passed in is stored as 'W', whereas the refill test below sees 'H' kept.
        EXPECT_EQ(node.tokenClass, 'W');
        EXPECT_EQ(node.tokenText[0], 0);
    }
}

TEST(FromDictEntry, RefillingANodeReplacesItsReadings) {
    WordNode node;
    UnpackedEntry first = Entry("cat", "kot#koshka#");
    rupair::FromDictEntry(node, first, 3, 'W');
    UnpackedEntry second = Entry("dog", "pes#");
    rupair::FromDictEntry(node, second, 7, 'H');
    // A single reading with the first pair shows that neither the old readings nor the pair index
    // carry over from the first fill.
    EXPECT_EQ(Readings(node), "pes/100/1");
    EXPECT_EQ(node.tokenClass, 'H');
}

TEST(WordNodeRecords, NodeToEntryJoinsTheReadingsAndTheirPairs) {
    UnpackedEntry entry = Entry("dog", "big&dog#cur#");
    WordNode node;
    rupair::FromDictEntry(node, entry, 4, 'W');
    UnpackedEntry back{};
    rupair::WordNodeToDictEntry(node, back);
    EXPECT_STREQ(back.word, "dog");
    EXPECT_STREQ(back.text, "big&dog#cur#");
    EXPECT_EQ(std::string(back.code, rupair::kCodeLength), std::string(entry.code, 30));
    EXPECT_EQ(back.paradigms[2], 102);
    EXPECT_EQ(back.forms[2], 3);
    // The source entry had 103 here; the node keeps pairs only for its three parts, so the fourth
    // slot stays zero.
    EXPECT_EQ(back.paradigms[3], 0);

    UnpackedPhraseEntry phrase{};
    rupair::WordNodeToPhraseEntry(node, phrase);
    EXPECT_STREQ(phrase.phrase, "dog");
    EXPECT_EQ(phrase.fullLength, 3);
    EXPECT_STREQ(phrase.text, "big&dog#cur#");
}

// The first three readings hold nine parts. "j&k" would make eleven, so it is left out whole, and
// joining stops there: "l" is not taken either, though it alone would fit as the tenth.
TEST(WordNodeRecords, JoinedTextsStopBeforeTheEleventhPart) {
    UnpackedEntry entry = Entry("w", "a&b&c#d&e&f#g&h&i#j&k#l#");
    WordNode node;
    rupair::FromDictEntry(node, entry, 1, 'W');
    char text[rupair::kItemTextLength + 1];
    rupair::JoinReadingTexts(node, text);
    EXPECT_STREQ(text, "a&b&c#d&e&f#g&h&i#");
}

TEST(FillSentenceItems, CopiesAtMostTheItemArrayAndMarksTheEnd) {
    for (const int words : {0, 2, rupair::kMaxItems, 300}) {
        auto items = std::make_unique<rupair::SentenceItemArray>();
        // The 'q' fill makes items that were never written recognisable afterwards.
        for (rupair::SentenceItem &item : *items)
            std::memset(item.code, 'q', sizeof item.code);
        WordList list;
        list.sentenceItems = items->data();
        for (int i = 1; i <= words; ++i) {
            auto *node = new WordNode;
            UnpackedEntry entry = Entry("w", i % 2 == 0 ? "even#" : "odd&one#", "a");
            // The end position is twice the index, which is why item 2 is expected at position 4.
            rupair::FromDictEntry(*node, entry, static_cast<std::int16_t>(i * 2), 'W');
            ASSERT_EQ(list.InsertItem(static_cast<std::int16_t>(i), node), 1);
        }
        std::int16_t count = -1;
        rupair::FillSentenceItems(list, count);
        // The count reports the words in the list, even when fewer were copied.
        EXPECT_EQ(count, words);
        const int filled = std::min(words, rupair::kMaxItems);
        if (filled >= 2) {
            EXPECT_STREQ((*items)[1].text, "odd&one#");
            EXPECT_EQ((*items)[1].paradigms[1], 101);
            EXPECT_EQ((*items)[2].position, 4);
            EXPECT_STREQ((*items)[filled].text, filled % 2 == 0 ? "even#" : "odd&one#");
            EXPECT_EQ((*items)[filled].code[0], 'a');
            EXPECT_EQ((*items)[filled].codeEnd, 0);
        }
        // The end mark is a zero first code byte in the item after the last copied one; for an
        // empty list that is item 1.
        EXPECT_EQ((*items)[filled + 1].code[0], 0) << words;
        // Nothing past the item after the last copied one is touched.
        if (filled + 2 < rupair::kItemCapacity) {
            EXPECT_EQ((*items)[filled + 2].code[0], 'q');
        }
        // Items are numbered from 1 like the list, so item 0 keeps its fill.
        EXPECT_EQ((*items)[0].code[0], 'q');
    }
}

TEST(FillSentenceItems, WithoutAnItemArrayOnlyCounts) {
    WordList list;
    list.InsertItem(1, new WordNode);
    std::int16_t count = 0;
    rupair::FillSentenceItems(list, count);
    EXPECT_EQ(count, 1);
}

TEST(UnpackDictEntry, CutsLengthsToTheirFields) {
    DictEntry raw{};
    raw.wordLength = 200;
    std::memset(raw.word, 'w', sizeof raw.word);
    // The two bytes differ, so reading them in the wrong order would give 0x0201.
    vocab32::StoreRecordU16(raw.reserved + 1, 0x0102);
    std::memset(raw.codeString, 'v', sizeof raw.codeString);
    vocab32::StoreRecordU16(raw.pairs, 501);
    // The form follows its paradigm by two bytes and is read as signed: 0xFFFE becomes -2.
    vocab32::StoreRecordU16(raw.pairs + 2, 0xFFFE);
    raw.textLength = 3;
    std::memcpy(raw.text, "go#", 3);
    UnpackedEntry entry{};
    rupair::UnpackDictEntry(raw, entry);
    EXPECT_EQ(std::string(entry.word), std::string(40, 'w'));
    EXPECT_EQ(entry.extra, 0x0102);
    EXPECT_EQ(std::string(entry.code), std::string(30, 'v'));
    EXPECT_EQ(entry.paradigms[0], 501);
    EXPECT_EQ(entry.forms[0], -2);
    EXPECT_STREQ(entry.text, "go#");

    DictPhraseEntry rawPhrase{};
    rawPhrase.phraseLength = 255;
    std::memset(rawPhrase.phrase, 'p', sizeof rawPhrase.phrase);
    vocab32::StoreRecordU16(rawPhrase.fullLength, 70);
    rawPhrase.textLength = 255;
    std::memset(rawPhrase.text, 't', sizeof rawPhrase.text);
    UnpackedPhraseEntry phrase{};
    rupair::UnpackDictPhraseEntry(rawPhrase, phrase);
    EXPECT_EQ(std::string(phrase.phrase), std::string(53, 'p'));
    // The full length is passed on as stored, independent of the phrase being cut to 53
    // characters.
    EXPECT_EQ(phrase.fullLength, 70);
    EXPECT_EQ(std::string(phrase.text), std::string(86, 't'));
}

TEST(Quotes, ClosingPartnersOfOpeningQuotesOnly) {
    struct Case {
        unsigned char c;
        // "No partner" is the digit character '0', not the value zero; even a zero input byte
        // answers '0'.
        int closing;
        // Set for opening and closing quotes alike, so 0xC4 has the flag but no partner.
        std::int16_t cp866Quote;
    };
    const Case cases[] = {
        {'\'', '\'', 0},
        {'"', '"', 0},
        {'*', '*', 0},
        {'+', '+', 0},
        {'(', ')', 0},
        {'[', ']', 0},
        {'{', '}', 0},
        {'<', '>', 0},
        {0xB4, 0xC4, 1},
        {0xC3, 0xC4, 1},
        {0xB2, 0xC2, 1},
        {0xC1, 0xC2, 1},
        {0xDB, 0xFB, 1},
        {0xBB, 0xCB, 1},
        // Closing characters and others have no partner.
        {')', '0', 0},
        {']', '0', 0},
        {'>', '0', 0},
        {0xC4, '0', 1},
        {0xC2, '0', 1},
        {0xFB, '0', 1},
        {0xCB, '0', 1},
        {'a', '0', 0},
        {0, '0', 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(rupair::GetClosingQuote(c.c), c.closing) << int(c.c);
        EXPECT_EQ(rupair::IsCp866QuoteChar(c.c), c.cp866Quote) << int(c.c);
    }
}

} // namespace
