// Terms from lookup records, Terms written back into records, and the sentence items.
#include "lexical_fixture.h"

#include "terms.h"

#include "term_literals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

namespace terms_test {

using feframework::testing::MakeTerm;
using feframework::testing::Variants;

// Builds a dictionary record for the tests. The first thirty codes are blanks and the rest stay
// zero. Slots nine and ten hold 108 and 109, and the non-zero ninth slot keeps the tenth from
// being read as a span id. Text and translation are copied with strcpy, so both must fit their
// fields with the terminator.
LookupRecord Record(const char *text, const char *translation) {
    LookupRecord record{};
    std::strcpy(record.Text, text);
    std::memset(record.Codes, ' ', 30);
    std::strcpy(record.Translation, translation);
    // Each slot gets its own number, 100 for the first, 101 for the second, so a variant string
    // such as "102:0:C" shows which slot the part drew from.
    for (int k = 0; k < kPairs; ++k)
        record.Paradigms[k] = static_cast<std::int16_t>(100 + k);
    // The braces above leave 0 here, which other tests use as a real index value, so -1 is written
    // explicitly.
    record.DictIndex = -1;
    return record;
}

class Terms : public LexicalTest {
protected:
    // Each test starts on an empty chunk, so the first Term it adds goes to position 1.
    void SetUp() override {
        LexicalTest::SetUp();
        Chunk("");
    }
};

// "&" separates the parts of a variant and "#" closes the variant. Paradigm slots are handed out
// across the whole translation and do not restart with a variant: in "A&B#C#" the parts A and B
// take 100 and 101, and C, alone in the second variant, takes 102.
TEST_F(Terms, TheFlatTranslationSplitsIntoVariantsOfParts) {
    struct Case {
        const char *translation;
        const char *variants;
    };
    // The edge cases differ in what an empty piece gives. A lone "#" closes a variant with one
    // empty part, while an empty or blank translation gives no variant at all. Between two "&" the
    // empty part is kept and uses up slot 101, so C gets 102; after a last "&" no empty part is
    // added. The closing "#" may be missing.
    const Case kCases[] = {
        {"A&B#", "100:0:A,101:0:B"},
        {"#", "100:0:"},
        {"@#", "100:0:@"},
        {"", ""},
        {"   ", ""},
        {"A&B#C#", "100:0:A,101:0:B;102:0:C"},
        {"A&&C", "100:0:A,101:0:,102:0:C"},
        {"A&", "100:0:A"},
    };
    for (const Case &c : kCases) {
        feframework::WordForm form;
        // The blanks after "mot" are padding, and the form's text must come out without them.
        WordFormFromLookup(form, Record("mot   ", c.translation));
        EXPECT_EQ(Variants(form), c.variants) << c.translation;
        EXPECT_STREQ(form.text.data(), "mot");
    }
}

TEST_F(Terms, ASpanIdTravelsInTheTenthSlot) {
    struct Case {
        std::int16_t ninth, tenth;
        std::int32_t spanId;
    };
    // The tenth slot counts as a span id when the ninth is 0 and the value lies in the id range:
    // 10005 and 31999 are taken, 9999 and 32000 are not. A ninth slot of 1 means the slots are in
    // use for paradigms, so even 10005 gives -1.
    const Case kCases[] = {
        {0, 10005, 10005}, {0, 31999, 31999}, {0, 32000, -1}, {0, 9999, -1}, {1, 10005, -1}};
    for (const Case &c : kCases) {
        LookupRecord record = Record("mot", "a#");
        record.Paradigms[8] = c.ninth;
        record.Paradigms[9] = c.tenth;
        feframework::WordForm form;
        WordFormFromLookup(form, record);
        EXPECT_EQ(form.spanId, c.spanId) << c.ninth << " " << c.tenth;
    }
}

TEST_F(Terms, ATermWritesAtMostTenPartsIntoItsRecord) {
    // In this notation a part is paradigm:form:text, a comma separates parts and a semicolon
    // separates variants. Here the variants have four, four and three parts.
    auto term = MakeTerm("1:1:a,2:1:b,3:1:c,4:1:d;5:1:e,6:1:f,7:1:g,8:1:h;9:1:i,10:1:j,11:1:k");
    term->spanId = 10007;
    LookupRecord record{};
    TermToLookupRecord(*term, record);
    // Variants are written whole or not at all. The first two make eight parts; the third would
    // bring the total to eleven, past ten, so its text is left out.
    EXPECT_STREQ(record.Translation, "a&b&c&d#e&f&g&h#");
    // The paradigm slots are filled part by part, without regard to the dropped text, so slots
    // nine and ten hold 9 and 10 from the third variant. That also leaves no room for the span id
    // 10007.
    for (int k = 0; k < kPairs; ++k)
        EXPECT_EQ(record.Paradigms[k], k + 1) << k;
    EXPECT_STREQ(record.Text, "mot");

    // With a single part the tenth slot is free and carries the span id. The record is the one
    // used above, so the 10 left there must be overwritten.
    auto spanned = MakeTerm("1:1:a");
    spanned->spanId = 10007;
    TermToLookupRecord(*spanned, record);
    EXPECT_EQ(record.Paradigms[9], 10007);
}

// Positions count from 1. A position within the list replaces that Term, the one just after the
// end appends, and anything else returns 0 and changes nothing: with two Terms, 4 and 0 are both
// refused.
TEST_F(Terms, AnAddedTermIsAppendedOrReplacesTheOneAtItsPosition) {
    EXPECT_EQ(AddTermFromLookup(*context, Record("un", "a#"), 1), 1);
    EXPECT_EQ(AddTermFromLookup(*context, Record("deux", "b#"), 2), 1);
    EXPECT_EQ(AddTermFromLookup(*context, Record("trois", "c#"), 1), 1);
    EXPECT_EQ(AddTermFromLookup(*context, Record("quatre", "d#"), 4), 0);
    EXPECT_EQ(AddTermFromLookup(*context, Record("zero", "d#"), 0), 0);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Text(1), "trois");
    EXPECT_EQ(Text(2), "deux");
}

// The record's first thirty codes are blank, so both marks must come from the adding itself:
// codes[29] from the context's capital mark, codes[27] from the hyphen in the word.
TEST_F(Terms, TheCapitalMarkAndAHyphenGoIntoTheCodes) {
    context->lexical.capitalMark = 'L';
    ASSERT_EQ(AddTermFromLookup(*context, Record("peut-être", "maybe#"), 1), 1);
    EXPECT_EQ(Item(1).codes[29], 'L');
    EXPECT_EQ(Item(1).codes[27], '-');
}

// The Term takes its translation, paradigms and forms from the phrase record; the word's own "x#"
// is dropped. The phrase record's slots are zero, hence "0:0".
TEST_F(Terms, APairTermTakesThePhraseText) {
    ExtendedLookupRecord unit{};
    std::memset(unit.Codes, ' ', 30);
    std::strcpy(unit.Translation, "thank you very much#");
    struct Case {
        const char *phrase;
        const char *text;
    };
    // A phrase text without the word gets the trimmed word and a blank in front; one that already
    // has it is taken as it stands, so "merci" is not doubled.
    const Case kCases[] = {{"beaucoup", "merci beaucoup"}, {"merci beaucoup", "merci beaucoup"}};
    for (const Case &c : kCases) {
        std::strcpy(unit.PhraseText, c.phrase);
        // Position 1 is used both times: the first round appends the Term and the second replaces
        // it.
        ASSERT_EQ(AddTermFromLookupPair(*context, Record("merci     ", "x#"), unit, 1), 1);
        EXPECT_EQ(Text(1), c.text) << c.phrase;
        EXPECT_EQ(Variants(Item(1)), "0:0:thank you very much");
    }
}

TEST_F(Terms, TheSentenceItemsOfTheList) {
    // Starting from -1 shows that the 0 is written by the call even when the list is empty.
    std::int16_t count = -1;
    FillSentenceItems(*context->lexColl, count);
    EXPECT_EQ(count, 0);
    const auto *items = context->itemArea.get();
    EXPECT_EQ(items[1].bytes[2], 0) << "the class byte of item 1";

    LookupRecord record = Record("chat", "cat&s#");
    record.Codes[0] = 'n';
    context->lexical.sentencePos = 4;
    ASSERT_EQ(AddTermFromLookup(*context, record, 1), 1);
    FillSentenceItems(*context->lexColl, count);
    ASSERT_EQ(count, 1);
    // The area is raw bytes, so the item is copied into a typed object instead of being read
    // through a cast pointer.
    SentenceItem item;
    std::memcpy(&item, items[1].bytes, sizeof item);
    EXPECT_EQ(item.position, 4);
    EXPECT_EQ(item.code[0], 'n');
    // The item's text is the translation, with its separators put back, and not the source word
    // "chat".
    EXPECT_STREQ(item.text, "cat&s#");
    EXPECT_EQ(item.paradigms[1], 101);
    // The item after the last one has a zero class byte, which ends the list for a reader that has
    // no count.
    EXPECT_EQ(items[2].bytes[2], 0);
}

TEST_F(Terms, AtMost249TermsBecomeItems) {
    // Each position is one past the current end, so every call appends.
    for (std::int16_t p = 1; p <= 250; ++p)
        ASSERT_EQ(AddTermFromLookup(*context, Record("a", "a#"), p), 1);
    std::int16_t count = 0;
    FillSentenceItems(*context->lexColl, count);
    EXPECT_EQ(count, 249);
    // Item 250 is kept free for the zero class byte, which is why the 250th Term does not become
    // an item.
    EXPECT_EQ(context->itemArea[250].bytes[2], 0);
}

TEST_F(Terms, ItemAndPhraseRecordsGiveANewWordForm) {
    // The record's own span id and dictionary index are not taken: the form is as new.
    LookupRecord word = Record("chat   ", "cat&s#feline#");
    // A zero ninth slot with 10005 in the tenth is what WordFormFromLookup reads as a span id, so
    // the kNoSpanId check below has something to rule out.
    word.Paradigms[8] = 0;
    word.Paradigms[9] = 10005;
    ExtendedLookupRecord phrase{};
    const std::string longPhrase(53, 'p');
    std::strcpy(phrase.PhraseText, longPhrase.c_str());
    std::memcpy(phrase.Codes, word.Codes, sizeof phrase.Codes);
    phrase.Codes[0] = 'n';
    std::strcpy(phrase.Translation, "a&b#");
    // Only the first slot is filled, so the second part, b, comes out with paradigm 0 and form 0.
    phrase.Paradigms[0] = 51;
    phrase.FormCodes[0] = 2;
    phrase.DictIndex = 0;
    struct Case {
        const char *what;
        std::unique_ptr<feframework::WordForm> form;
        const char *text;
        const char *variants;
        char code0;
    };
    const Case kCases[] = {
        {"item record", WordFormFromItemRecord(word), "chat", "100:0:cat,101:0:s;102:0:feline",
         ' '},
        {"phrase record", WordFormFromAltRecord(phrase), "pppppppppppppppppppppppppppppppppppppppp",
         "51:2:a,0:0:b", 'n'},
    };
    // The cases own their forms through unique_ptr and cannot be copied, so the loop must bind by
    // reference.
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.form, nullptr);
        EXPECT_STREQ(c.form->text.data(), c.text) << "trimmed and cut to 40";
        EXPECT_EQ(Variants(*c.form), c.variants);
        EXPECT_EQ(c.form->codes[0], c.code0);
        EXPECT_EQ(c.form->spanId, feframework::kNoSpanId);
        EXPECT_EQ(c.form->dictIndex, feframework::kDictIndexNone);
    }
    // A translation that fills its field without a terminator is read to its 86th character.
    std::memset(phrase.Translation, 'x', sizeof phrase.Translation);
    // The "#" at index 3 closes a first variant of three characters. It and they use four of the
    // 86 characters read, which leaves 82 for the second variant.
    phrase.Translation[3] = '#';
    std::memset(phrase.PhraseText, 'q', sizeof phrase.PhraseText);
    const auto form = WordFormFromAltRecord(phrase);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Variants(*form), "51:2:xxx;0:0:" + std::string(82, 'x'));
    EXPECT_EQ(std::string(form->text.data()), std::string(40, 'q'));
}

TEST_F(Terms, ASentenceItemBecomesATermAndATermAnItem) {
    LookupRecord record = Record("chat", "cat&s#feline#");
    record.Codes[0] = 'n';
    record.Codes[35] = 'z'; // past what an item carries
    record.FormCodes[0] = 3;
    context->lexical.sentencePos = 4;
    ASSERT_EQ(AddTermFromLookup(*context, record, 1), 1);
    // The span id is set on the Term directly, because the 108 in the record's ninth slot keeps
    // the tenth from being read as one.
    context->lexColl->TermAt(1)->spanId = 10009;

    SentenceItem item{};
    item.position = 77;
    EXPECT_EQ(TermToSentenceItem(*context, 2, item), 0) << "no Term there";
    EXPECT_EQ(item.code[0], 0) << "the item is left alone";
    ASSERT_EQ(TermToSentenceItem(*context, 1, item), 1);
    EXPECT_EQ(item.position, 77) << "the position is not written";
    EXPECT_EQ(item.code[0], 'n');
    EXPECT_STREQ(item.text, "cat&s#feline#");
    EXPECT_EQ(item.paradigms[0], 100);
    EXPECT_EQ(item.forms[0], 3);
    EXPECT_EQ(item.paradigms[2], 102);
    // The record had 103 in this slot, but the translation has three parts, so a fourth paradigm
    // never reached the Term and the slot is zero.
    EXPECT_EQ(item.paradigms[3], 0);
    EXPECT_EQ(item.paradigms[9], 10009) << "the span id travels in the tenth slot";

    // And back: the item's codes begin the Term's, which has no text and no dictionary.
    context->lexical.capitalMark = 'C';
    context->lexical.sentencePos = 6;
    ASSERT_EQ(AddTermFromSentenceItem(*context, 2, item), 1);
    const feframework::Term &term = Item(2);
    EXPECT_STREQ(term.text.data(), "");
    EXPECT_EQ(Variants(term), "100:3:cat,101:0:s;102:0:feline");
    EXPECT_EQ(term.codes[0], 'n');
    EXPECT_EQ(term.codes[29], 'C') << "the codes are prepared as for a looked-up word";
    EXPECT_EQ(term.codes[35], 0);
    EXPECT_EQ(term.dictIndex, feframework::kDictIndexNone);
    EXPECT_EQ(term.spanId, 10009);
    EXPECT_EQ(term.sourcePos, 6);
    // The list has two Terms, so 3 would append and 4 is refused.
    EXPECT_EQ(AddTermFromSentenceItem(*context, 4, item), 0) << "past the end";
    ASSERT_EQ(AddTermFromSentenceItem(*context, 1, item), 1) << "in place of the first";
    EXPECT_EQ(Count(), 2);
}

TEST_F(Terms, ATermInThePhraseRecordForm) {
    auto term = MakeTerm("1:1:a,2:1:b,3:1:c,4:1:d;5:1:e,6:1:f,7:1:g,8:1:h;9:1:i,10:1:j,11:1:k",
                         "chemin de fer");
    term->spanId = 10007;
    term->dictIndex = 0;
    term->codes[40] = 'q';
    ExtendedLookupRecord record{};
    // The old text is longer than the new one, so a missing terminator or a stale length would
    // show.
    std::strcpy(record.PhraseText, "a longer phrase text than the new one");
    std::fill(std::begin(record.FormCodes), std::end(record.FormCodes), 9);
    record.DictIndex = -1;
    TermToLookupRecordEx(*term, record);
    EXPECT_STREQ(record.PhraseText, "chemin de fer");
    EXPECT_EQ(record.PhraseLength, 13);
    EXPECT_STREQ(record.Translation, "a&b&c&d#e&f&g&h#") << "whole variants up to ten parts";
    for (int k = 0; k < kPairs; ++k) {
        EXPECT_EQ(record.Paradigms[k], k + 1) << k;
        EXPECT_EQ(record.FormCodes[k], 1) << k;
    }
    EXPECT_EQ(record.Codes[40], 'q') << "all the codes";
    EXPECT_EQ(record.DictIndex, -1) << "no dictionary index";

    // No span id either, and the slots no part reaches are cleared.
    auto short1 = MakeTerm("51:2:cat", "chat");
    // The first call left every slot filled, so the zeros checked below, the tenth slot included,
    // must come from this second call.
    short1->spanId = 10007;
    TermToLookupRecordEx(*short1, record);
    EXPECT_STREQ(record.PhraseText, "chat");
    EXPECT_EQ(record.PhraseLength, 4);
    EXPECT_EQ(record.Paradigms[0], 51);
    EXPECT_EQ(record.FormCodes[0], 2);
    for (int k = 1; k < kPairs; ++k) {
        EXPECT_EQ(record.Paradigms[k], 0) << k;
        EXPECT_EQ(record.FormCodes[k], 0) << k;
    }
}

TEST_F(Terms, TheWordListIsRebuiltFromTheSentenceItems) {
    const char *kTranslations[] = {"the#", "cat&s#feline#", "sleep&s#"};
    for (std::int16_t p = 1; p <= 3; ++p) {
        LookupRecord record = Record("mot", kTranslations[p - 1]);
        // The three Terms get the codes b, c and d, so an item read from the wrong place shows.
        record.Codes[0] = static_cast<char>('a' + p);
        record.Codes[31] = 'z';
        ASSERT_EQ(AddTermFromLookup(*context, record, p), 1);
    }
    std::int16_t count = 0;
    FillSentenceItems(*context->lexColl, count);
    ASSERT_EQ(count, 3);
    struct Case {
        std::int16_t n;
        std::int16_t terms;
    };
    // The area holds items 1 to 250; past that nothing is read.
    const Case kCases[] = {{3, 3}, {2, 2}, {0, 0}, {-5, 0}, {250, 250}, {300, 250}};
    // The requested number is held to 0 to 250 but not compared with the three filled items: 250
    // gives 250 Terms, most of them from empty items.
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.n);
        const auto list = RebuildLexColl(*context, c.n);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), c.terms);
        EXPECT_EQ(list->itemArea, nullptr);
        EXPECT_EQ(list->positionMap, nullptr);
        // Past position 3 there is no Term in the context's list to compare with.
        for (std::int16_t p = 1; p <= std::min<std::int16_t>(c.terms, 3); ++p) {
            const feframework::Term &term = *list->TermAt(p);
            EXPECT_STREQ(term.text.data(), "*");
            // Item reads the context's own list, which must therefore still hold its Terms after
            // the rebuild.
            EXPECT_EQ(Variants(term), Variants(Item(p))) << p;
            EXPECT_EQ(term.codes[0], 'a' + p);
            EXPECT_EQ(term.codes[31], 0) << "an item carries the codes 0 to 30";
            EXPECT_EQ(term.dictIndex, feframework::kDictIndexNone);
            EXPECT_EQ(term.spanId, feframework::kNoSpanId);
            EXPECT_EQ(term.sourcePos, 0);
            EXPECT_EQ(term.phraseFlag, 0);
        }
    }
}

} // namespace terms_test
} // namespace
} // namespace fexlat::testing
