// This engine's Terms: made from lookup records, put into the word list, copied with their
// span start, and their renderings joined, selected by markers and extended with parts.
#include "frame/terms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace efxlat {
namespace {

using feframework::LookupRecord;

// Value-initialisation leaves the pairs beyond the given list at 0. Nothing here checks lengths,
// so the two texts and the list must fit the record's arrays.
LookupRecord RecordOf(const char *headword, const char *translation,
                      std::vector<std::int16_t> paradigms = {}) {
    LookupRecord record{};
    std::strcpy(record.Text, headword);
    std::memset(record.Codes, '0', 30);
    std::strcpy(record.Translation, translation);
    for (std::size_t k = 0; k < paradigms.size(); ++k) {
        record.Paradigms[k] = paradigms[k];
        record.FormCodes[k] = 1;
    }
    record.DictIndex = -1;
    return record;
}

// The renderings of a Term as "part&part#part#".
std::string Renderings(const Term &term) {
    std::string out;
    for (std::int16_t i = 0; i < term.Count(); ++i) {
        const auto &variant = *term.Variant(i);
        // A '#' follows the last part of a rendering and '&' the parts before it, so a rendering
        // without parts adds nothing to the text.
        for (std::int16_t j = 0; j < variant.Count(); ++j)
            out += std::string(variant.Part(j)->text) + (j + 1 == variant.Count() ? "#" : "&");
    }
    return out;
}

// Ten pairs with the same paradigm let a test vary the text without matching pairs to parts.
std::unique_ptr<Term> TermOf(const char *translation, std::int16_t paradigm = 32000) {
    return TermFromLookup(RecordOf("word", translation, std::vector<std::int16_t>(10, paradigm)), 5,
                          'W');
}

TEST(EfTerms, TermFromLookupSetsTheFieldsOfANewWord) {
    struct Case {
        char kind;
        char expected;
    };
    // P, R and S are folded into 'W', while H, Z and '0' come through unchanged.
    for (const Case c : {Case{'P', 'W'}, Case{'R', 'W'}, Case{'S', 'W'}, Case{'H', 'H'},
                         Case{'Z', 'Z'}, Case{'0', '0'}}) {
        LookupRecord record = RecordOf("cat", "chat&noir#chien#", {1, 61, 1});
        const std::unique_ptr<Term> term = TermFromLookup(record, 12, c.kind);
        ASSERT_NE(term, nullptr);
        EXPECT_EQ(term->tokenKind, c.expected);
        EXPECT_EQ(term->sourcePos, 12);
        EXPECT_EQ(term->spanStart, -1);
        EXPECT_EQ(term->spanId, -1);
        EXPECT_EQ(term->cutKind, ' ');
        EXPECT_EQ(term->nameInfo[3], 32000);
        EXPECT_EQ(term->nameInfo[4], 1);
        EXPECT_STREQ(term->text.data(), "cat");
        EXPECT_EQ(Renderings(*term), "chat&noir#chien#");
        // The pairs 1, 61, 1 line up with chat, noir and chien in text order, so noir, the second
        // part of the first rendering, gets 61.
        EXPECT_EQ(term->GetVariantPart(0, 1)->paradigm, 61);
        EXPECT_EQ(term->GetVariantPart(1, 0)->paradigm, 1);
    }
    LookupRecord spanned = RecordOf("cat", "chat#", {1});
    // The tenth pair is where a record carries a span identifier. In the records above it was 0
    // and spanId came out as -1.
    spanned.Paradigms[9] = 10004;
    EXPECT_EQ(TermFromLookup(spanned, 1, 'W')->spanId, 10004);
}

TEST(EfTerms, InsertTermAtPutsTheTermBeforeThePosition) {
    feframework::LexColl list;
    for (const char *w : {"a", "b"}) {
        std::unique_ptr<Term> term = TermFromLookup(RecordOf(w, "x#"), 1, 'W');
        // Positions count from 1 and one past the last is accepted, so GetCount() + 1 appends.
        ASSERT_EQ(InsertTermAt(list, static_cast<std::int16_t>(list.GetCount() + 1), term), 1);
    }
    std::unique_ptr<Term> first = TermFromLookup(RecordOf("first", "x#"), 1, 'W');
    ASSERT_EQ(InsertTermAt(list, 1, first), 1);
    // On success the list takes the Term over and the caller's pointer is left null, so it must
    // not be used afterwards.
    EXPECT_EQ(first, nullptr);
    // With three Terms in the list, position 4 would still append and 5 is the first one too far.
    // A refusal returns 0 and leaves the Term with the caller.
    for (const std::int16_t bad : {0, 5, -1}) {
        std::unique_ptr<Term> term = TermFromLookup(RecordOf("no", "x#"), 1, 'W');
        EXPECT_EQ(InsertTermAt(list, bad, term), 0);
        EXPECT_NE(term, nullptr);
    }
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_STREQ(list.TermAt(1)->text.data(), "first");
    EXPECT_STREQ(list.TermAt(3)->text.data(), "b");
}

TEST(EfTerms, ACopyKeepsTheSpanStart) {
    std::unique_ptr<Term> term = TermOf("chat#");
    term->spanStart = 17;
    term->spanId = 10002;
    // Copy construction and Assign are checked separately, because spanStart has to survive both.
    const Term copy(*term);
    EXPECT_EQ(copy.spanStart, 17);
    EXPECT_EQ(copy.spanId, 10002);
    EXPECT_EQ(Renderings(copy), "chat#");
    Term other;
    other.Assign(*term);
    EXPECT_EQ(other.spanStart, 17);
}

TEST(EfTerms, JoinVariantTextsStopsAtTheFirstRenderingThatDoesNotFit) {
    const std::string a(40, 'a');
    const std::string b(40, 'b');
    const std::string c(10, 'c');
    std::unique_ptr<Term> term = TermOf((a + "#").c_str());
    // Index 1 equals the number of renderings so far, so the part opens a new rendering instead of
    // joining an existing one.
    term->AddPartAt(1, 32000, 0, b, 1);
    term->AddPartAt(2, 32000, 0, c, 1);
    ASSERT_EQ(term->Count(), 3);
    char out[87];
    term->JoinVariantTexts(out);
    // a# and b# take 41 characters each, 82 together. c# would bring that to 93, beyond the 86
    // that out holds besides its zero, so it is left out whole.
    EXPECT_EQ(std::string(out), a + "#" + b + "#");
    // Ten parts fit, the eleventh does not.
    std::unique_ptr<Term> parts = TermOf("a&b&c&d&e#f&g&h&i#j#k#");
    parts->JoinVariantTexts(out);
    // a to e are five parts, f to i four more and j the tenth, so the output ends before k.
    EXPECT_STREQ(out, "a&b&c&d&e#f&g&h&i#j#");
}

TEST(EfTerms, SetSingleVariantReplacesEveryRendering) {
    std::unique_ptr<Term> term = TermOf("un#deux#trois#");
    // The result is 0 although the replacement takes place, so it must not be read as a failure.
    EXPECT_EQ(term->SetSingleVariant(32000, 0, "seul"), 0);
    EXPECT_EQ(Renderings(*term), "seul#");
    EXPECT_EQ(term->dictIndex, kReplacedTag);
}

TEST(EfTerms, DropVariantsWithMarkerKeepsTheLastRendering) {
    std::unique_ptr<Term> term = TermOf("!un#deux#");
    EXPECT_EQ(term->DropVariantsWithMarker("!"), 1);
    EXPECT_EQ(Renderings(*term), "deux#");
    std::unique_ptr<Term> marked = TermOf("!un#!deux#");
    // Both renderings carry the marker, yet only one is dropped, so the Term is not left without a
    // rendering.
    EXPECT_EQ(marked->DropVariantsWithMarker("!"), 1);
    // The one left loses its leading marker.
    EXPECT_EQ(Renderings(*marked), "un#");
    std::unique_ptr<Term> alone = TermOf("!seul#");
    // Nothing is dropped from a single rendering, but its marker is still taken off: a result of 0
    // does not mean an unchanged Term.
    EXPECT_EQ(alone->DropVariantsWithMarker("!"), 0);
    EXPECT_EQ(Renderings(*alone), "seul#");
}

TEST(EfTerms, KeepVariantsWithMarkerKeepsWholeRenderings) {
    std::unique_ptr<Term> term = TermOf("un#!deux&mots#trois#");
    // The marker on the first part selects the whole rendering, so mots stays with deux. The
    // marker itself is removed.
    EXPECT_EQ(term->KeepVariantsWithMarker("!"), 1);
    EXPECT_EQ(Renderings(*term), "deux&mots#");
    std::unique_ptr<Term> none = TermOf("%un#deux#");
    // Without a match among several renderings the Term stays as it was, including the '%'.
    EXPECT_EQ(none->KeepVariantsWithMarker("!"), 0);
    EXPECT_EQ(Renderings(*none), "%un#deux#");
    std::unique_ptr<Term> lone = TermOf("%un#");
    // A lone rendering also stays without a match, but here it loses its leading '%'.
    EXPECT_EQ(lone->KeepVariantsWithMarker("!"), 0);
    EXPECT_EQ(Renderings(*lone), "un#");
    std::unique_ptr<Term> own = TermOf("word#");
    // The text begins with the character asked for, but a letter of the word itself is not
    // stripped as a marker.
    EXPECT_EQ(own->KeepVariantsWithMarker("w"), 0);
    EXPECT_EQ(Renderings(*own), "word#");
}

TEST(EfTerms, AddingAtTheFrontKeepsAQuotedWordsMarkerFirst) {
    struct Case {
        char quoted;
        int atEnd;
        const char *expected;
    };
    const Case cases[] = {
        {'"', 0, "!le&chat#le&chien#"},
        {'0', 0, "le&!chat#le&chien#"},
        {'0', 1, "!chat&noir#chien&noir#"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<Term> term = TermOf("!chat#chien#");
        // RecordOf has put '0' here, so the character must be set before the part is added. With
        // '"' the marker moves from chat to the new le; with '0' it stays on chat, behind le.
        term->codes[kCodeQuoted] = c.quoted;
        term->AddPartToAllVariants(32000, 0, c.atEnd ? "noir" : "le", c.atEnd);
        EXPECT_EQ(Renderings(*term), c.expected) << c.quoted << c.atEnd;
    }
    // AddPartAt keeps the marks whatever position 28 holds.
    std::unique_ptr<Term> one = TermOf("!chat#chien#");
    one->AddPartAt(0, 32000, 0, "le", 0);
    EXPECT_EQ(Renderings(*one), "!le&chat#chien#");
    one->AddPartAt(2, 1, 1, "nouveau", 1);
    EXPECT_EQ(Renderings(*one), "!le&chat#chien#nouveau#");
}

TEST(EfTerms, APlaceholderTakesTheNewPartAsItsOnlyOne) {
    std::unique_ptr<Term> empty = TermOf("@#");
    // The new part takes the place of '@' instead of standing beside it.
    empty->AddPartToAllVariants(1, 1, "chat", 0);
    EXPECT_EQ(Renderings(*empty), "chat#");
    std::unique_ptr<Term> marked = TermOf("!@#");
    // The marker in front of '@' outlives it and passes to the new part, even when that is added
    // at the end.
    marked->AddPartToAllVariants(1, 1, "chat", 1);
    EXPECT_EQ(Renderings(*marked), "!chat#");
    std::unique_ptr<Term> term = TermOf("chat#");
    term->AddPartToAllVariants(32000, 0, "@", 1);
    EXPECT_EQ(Renderings(*term), "chat#");
}

} // namespace
} // namespace efxlat
