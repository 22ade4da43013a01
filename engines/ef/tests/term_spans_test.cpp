// The spans of this engine's words: a Term's own span start, Terms that share a source
// position, words made of inserted blanks only, and the span carried into the items.
#include "frame/term_spans.h"

#include "frame/terms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace efxlat {
namespace {

// A map whose characters 0..n-1 carry the input positions given (-1: an inserted character).
std::unique_ptr<feframework::PositionMap> EfSpanMap(const std::vector<std::int32_t> &positions) {
    auto map = std::make_unique<feframework::PositionMap>(tvframe::kMapChars, tvframe::kMapSpans,
                                                          tvframe::kMapPairs);
    map->Reset();
    map->ResetSentence();
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i] >= 0)
            map->SetCharSpan(static_cast<std::int32_t>(i), positions[i], positions[i]);
    return map;
}

// Appends a Term ending at the normalised position, with its own span start (-1: none).
void EfSpanTerm(feframework::LexColl &list, std::int16_t end, std::int32_t start = -1,
                std::int16_t tag = 7) {
    feframework::LookupRecord record{};
    std::strcpy(record.Text, "w");
    std::memset(record.Codes, ' ', 30);
    std::strcpy(record.Translation, "m#");
    record.Paradigms[0] = 32000;
    record.DictIndex = tag;
    std::unique_ptr<Term> term = TermFromLookup(record, end, 'W');
    ASSERT_NE(term, nullptr);
    term->spanStart = start;
    term->dictIndex = tag;
    ASSERT_EQ(InsertTermAt(list, static_cast<std::int16_t>(list.GetCount() + 1), term), 1);
}

std::int32_t EfSpanOf(const feframework::LexColl &list, std::int16_t i) {
    return list.TermAt(i)->spanId;
}

TEST(EfTermSpans, TermsGetTheSpansOfTheirWords) {
    // "the cat's" normalised as "the cat 's": position 7 is an inserted blank.
    auto map = EfSpanMap({0, 1, 2, -1, 4, 5, 6, -1, 7, 8});
    feframework::LexColl list;
    EfSpanTerm(list, 3);     // "the", 0..2
    EfSpanTerm(list, 7, 4);  // "cat", from its own start
    EfSpanTerm(list, 7);     // a second item of "cat" shares its span
    EfSpanTerm(list, 7, 5);  // a part of "cat" with a start of its own: "at"
    EfSpanTerm(list, 8, 7);  // only the inserted blank: no span
    EfSpanTerm(list, 10, 8); // "'s"
    RegisterTermSpans(*map, list);
    const std::int32_t the = EfSpanOf(list, 1);
    const std::int32_t cat = EfSpanOf(list, 2);
    ASSERT_NE(map->Span(the), nullptr);
    ASSERT_NE(map->Span(cat), nullptr);
    EXPECT_EQ(map->Span(the)->start, 0);
    EXPECT_EQ(map->Span(the)->length, 3);
    EXPECT_EQ(map->Span(cat)->start, 4);
    EXPECT_EQ(map->Span(cat)->length, 3);
    EXPECT_EQ(EfSpanOf(list, 3), cat);
    const tvframe::SourceSpan *at = map->Span(EfSpanOf(list, 4));
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->start, 5);
    EXPECT_EQ(at->length, 2);
    EXPECT_EQ(EfSpanOf(list, 5), 0);
    const tvframe::SourceSpan *s = map->Span(EfSpanOf(list, 6));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->start, 7);
    EXPECT_EQ(s->length, 2);
}

TEST(EfTermSpans, ItemsCarryTheSpanWhenTheirLastPairsAreFree) {
    auto map = EfSpanMap({0, 1, 2, -1, 4, 5, 6});
    feframework::LexColl list;
    EfSpanTerm(list, 3, -1, 11);
    EfSpanTerm(list, 7, 4, 12);
    EfSpanTerm(list, 7, -1, 13);
    RegisterTermSpans(*map, list);
    auto items = std::make_unique<SentenceItems>();
    std::memset(items.get(), 0, sizeof(SentenceItems));
    (*items)[1].formCodes[9] = 5;
    (*items)[2].paradigms[8] = 300; // the ninth pair is in use: both are kept
    (*items)[2].paradigms[9] = 301;
    (*items)[3].paradigms[9] = 555; // the tenth is in use
    BindSentenceItems(*map, list, *items, 3);
    EXPECT_EQ((*items)[1].paradigms[9], EfSpanOf(list, 1));
    EXPECT_EQ((*items)[1].formCodes[9], 0);
    EXPECT_EQ((*items)[2].paradigms[8], 300);
    EXPECT_EQ((*items)[2].paradigms[9], 301);
    EXPECT_EQ((*items)[3].paradigms[9], 555);
    EXPECT_EQ(map->Record(EfSpanOf(list, 1))->tag, 11);
    // The last Term bound to the shared span tags it.
    EXPECT_EQ(map->Record(EfSpanOf(list, 2))->tag, 13);
    // Past the items in use nothing is written.
    EXPECT_EQ((*items)[4].paradigms[9], 0);
}

TEST(EfTermSpans, AListLongerThanTheItemsBindsOnlyTheItems) {
    auto map = EfSpanMap({0});
    feframework::LexColl list;
    EfSpanTerm(list, 1);
    auto items = std::make_unique<SentenceItems>();
    std::memset(items.get(), 0, sizeof(SentenceItems));
    RegisterTermSpans(*map, list);
    BindSentenceItems(*map, list, *items, 0);
    EXPECT_EQ((*items)[1].paradigms[9], 0);
    BindSentenceItems(*map, list, *items, 400); // more items than the list: the list's only
    EXPECT_EQ((*items)[1].paradigms[9], EfSpanOf(list, 1));
}

} // namespace
} // namespace efxlat
