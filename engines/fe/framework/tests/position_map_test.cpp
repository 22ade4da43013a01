// The French position map: spans with their tags, chain and absorbed state, the alignment
// entries, the shift of the output ranges, and the two passes of the driver.
#include "feframework/position_map.h"

#include "feframework/context.h"
#include "feframework/word_items.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace feframework::testing {
namespace {

using tvframe::kMapChars;
using tvframe::kMapPairs;
using tvframe::kMapSpans;

// A map whose characters 0..n-1 carry the input positions given (-1 none).
std::unique_ptr<PositionMap> MapWith(const std::vector<std::int32_t> &positions) {
    // Both resets run before the first character is set. A position of -1 is skipped, which leaves
    // that character as the resets made it.
    auto map = std::make_unique<PositionMap>(kMapChars, kMapSpans, kMapPairs);
    map->Reset();
    map->ResetSentence();
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i] >= 0)
            map->SetCharSpan(static_cast<std::int32_t>(i), positions[i], positions[i]);
    return map;
}

// "le chat dort" as normalised characters 0..11 from input positions 0..11.
std::unique_ptr<PositionMap> Sentence() {
    // Characters 2 and 7 are the blanks. Elsewhere the character index equals the input position,
    // so the expected spans below can be read in either count.
    return MapWith({0, 1, -1, 3, 4, 5, 6, -1, 8, 9, 10, 11});
}

// Start and length count input positions, not characters. The defaulted comparison lets a whole
// span be checked in one expectation.
struct SpanShape {
    std::int32_t start, length;
    bool operator==(const SpanShape &) const = default;
};

// An id without a span gives -99 for both members, a shape no case expects, so a missing span
// shows up as a failed comparison instead of a null access.
SpanShape Shape(const PositionMap &map, std::int32_t id) {
    const tvframe::SourceSpan *span = map.Span(id);
    return span == nullptr ? SpanShape{-99, -99} : SpanShape{span->start, span->length};
}

TEST(PositionMap, SourceSpansAreChainedInTextOrder) {
    auto map = Sentence();
    ASSERT_EQ(map->IsReady(), 1);
    const std::int32_t le = map->AddSourceSpan(0, 2);
    // Both bounds are character indexes and both are included: 2..7 takes a blank, "chat" and a
    // blank, and the span runs from position 3 to 6, so its length is 4.
    const std::int32_t chat = map->AddSourceSpan(2, 7);
    const std::int32_t dort = map->AddSourceSpan(7, 11);
    // Ids are handed out in order of creation from 10000. That leaves 0 free to mean "no
    // neighbour" in prev and next.
    EXPECT_EQ(le, 10000);
    EXPECT_EQ(chat, 10001);
    EXPECT_EQ(dort, 10002);
    EXPECT_EQ(Shape(*map, le), (SpanShape{0, 2}));
    EXPECT_EQ(Shape(*map, chat), (SpanShape{3, 4})) << "the blanks at both ends are passed over";
    const SpanRecord &first = *map->Record(le);
    EXPECT_EQ(first.tag, kSpanTagReset);
    EXPECT_EQ(first.state, kSpanInUse);
    EXPECT_EQ(first.prev, 0);
    EXPECT_EQ(first.next, chat);
    EXPECT_EQ(map->Record(chat)->prev, le);
    EXPECT_EQ(map->Record(chat)->next, dort);
    EXPECT_EQ(map->Record(dort)->next, 0);
}

TEST(PositionMap, SpansThatCannotBeMade) {
    struct Case {
        const char *what;
        std::int32_t first, last;
    };
    const Case kCases[] = {
        {"only characters without an input position", 2, 2},
        {"first after last", 5, 3},
        {"a range past the characters in use", 20, 30},
        {"a negative range", -5, -1},
    };
    for (const Case &c : kCases) {
        // With a fresh map for each case, 10000 is the first id it would hand out, so the null
        // record shows that a refused span leaves nothing behind.
        auto map = Sentence();
        EXPECT_EQ(map->AddSourceSpan(c.first, c.last), -1) << c.what;
        EXPECT_EQ(map->Record(10000), nullptr) << c.what;
    }
    auto full = Sentence();
    // The same characters may be spanned again and again; each call takes a new id until the 250
    // places, 10000 to 10249, are used up.
    for (int i = 0; i < kMapSpans; ++i)
        ASSERT_EQ(full->AddSourceSpan(0, 1), 10000 + i);
    EXPECT_EQ(full->AddSourceSpan(0, 1), -1) << "the 251st span";
    // A full map is reported differently by the two calls: -1 for a source span, 0 for an empty
    // one. A caller has to test for the right value.
    EXPECT_EQ(full->AddEmptySpan(), 0);
}

TEST(PositionMap, AbsorbingJoinsTheSpansOfTwoWords) {
    struct Case {
        const char *what;
        bool after; // AbsorbSpanAfter(kept, absorbed), else AbsorbSpanBefore(absorbed, kept)
        int kept, absorbed;
        SpanShape keptAfter;
    };
    // Spans 0 "le" (0,2), 1 "chat" (3,4), 2 "dort" (8,4).
    const Case kCases[] = {
        {"a later span joins the kept one", true, 0, 1, {0, 7}},
        {"over a span between them", true, 0, 2, {0, 12}},
        {"a span before the kept one is only marked absorbed (After)", true, 1, 0, {3, 4}},
        {"an earlier span joins the kept one (Before)", false, 2, 1, {3, 9}},
        {"a span after the kept one is only marked absorbed (Before)", false, 0, 2, {0, 2}},
    };
    for (const Case &c : kCases) {
        auto map = Sentence();
        const std::int32_t ids[] = {map->AddSourceSpan(0, 2), map->AddSourceSpan(2, 7),
                                    map->AddSourceSpan(7, 11)};
        // The two calls take their arguments in opposite order: After names the kept span first,
        // Before names it last. The kept span is stretched to the far edge of the absorbed one:
        // "le" at 0 joined with "dort" ending at 12 gives length 12, and "dort" joined backwards
        // with "chat" at 3 gives start 3 and length 9.
        if (c.after)
            map->AbsorbSpanAfter(ids[c.kept], ids[c.absorbed]);
        else
            map->AbsorbSpanBefore(ids[c.absorbed], ids[c.kept]);
        EXPECT_EQ(Shape(*map, ids[c.kept]), c.keptAfter) << c.what;
        EXPECT_EQ(map->Record(ids[c.absorbed])->state, kSpanAbsorbed) << c.what;
        EXPECT_EQ(map->Record(ids[c.kept])->state, kSpanInUse) << c.what;
    }
    // A span absorbed after one the kept span already reaches over leaves it as long as it is.
    {
        auto map = Sentence();
        const std::int32_t ids[] = {map->AddSourceSpan(0, 2), map->AddSourceSpan(2, 7),
                                    map->AddSourceSpan(7, 11)};
        // This join already takes "le" up to 12. "chat" ends at 7, so taking its end in the next
        // call would shorten the span to 7.
        map->AbsorbSpanAfter(ids[0], ids[2]);
        map->AbsorbSpanAfter(ids[0], ids[1]);
        EXPECT_EQ(Shape(*map, ids[0]), (SpanShape{0, 12}));
        EXPECT_EQ(map->Record(ids[1])->state, kSpanAbsorbed);
    }
    // Ids that name no span are ignored.
    auto map = Sentence();
    const std::int32_t le = map->AddSourceSpan(0, 2);
    // The ids sit around the edges: 9999 is just below the first, 10250 just above the last, and
    // 10001 is in range but not yet in use.
    for (const std::int32_t bad : {0, 9999, 10001, 10250, -1}) {
        map->AbsorbSpanAfter(le, bad);
        map->AbsorbSpanBefore(bad, le);
        // Here the bad id is the one to keep and "le" the one to absorb. The shape of "le" stays,
        // but its state changes all the same.
        map->AbsorbSpanAfter(bad, le);
        EXPECT_EQ(Shape(*map, le), (SpanShape{0, 2})) << bad;
    }
    EXPECT_EQ(map->Record(le)->state, kSpanAbsorbed) << "absorbed into a span that is missing";
}

TEST(PositionMap, AlignmentEntriesCopyTheirSpanAndStopAt250) {
    auto map = Sentence();
    const std::int32_t le = map->AddSourceSpan(0, 2);
    map->TagSpan(le, 3);
    // The output range is given as first and end, with the end left out: 0 and 3 give start 0 and
    // length 3. The input range comes from the span, and the last two arguments come back as the
    // entry's value and tag.
    EXPECT_EQ(map->AddAlignment(0, 3, le, 77, 5), 1);
    EXPECT_EQ(map->AddAlignment(0, 3, 10001, 0, 0), 0) << "no span in use";
    EXPECT_EQ(map->AddAlignment(0, 3, 42, 0, 0), 0) << "no span id";
    ASSERT_EQ(map->GetPairCount(), 1);
    const tvframe::AlignmentPair pair = map->GetPair(0);
    EXPECT_EQ(pair.sourceStart, 0);
    EXPECT_EQ(pair.sourceLength, 2);
    EXPECT_EQ(pair.targetStart, 0);
    EXPECT_EQ(pair.targetLength, 3);
    EXPECT_EQ(map->AlignmentSpanTag(0), 3);
    EXPECT_EQ(map->AlignmentTag(0), 5);
    EXPECT_EQ(map->AlignmentValue(0), 77);
    // A later join does not change the copy the entry keeps.
    map->AddSourceSpan(2, 7);
    // The join stretches "le" from length 2 to 7, while the entry made earlier still says 2. Joins
    // meant to show in the alignment therefore have to come before AddAlignment.
    map->AbsorbSpanAfter(le, 10001);
    EXPECT_EQ(map->GetPair(0).sourceLength, 2);

    // Starts at 1 because one entry exists already; the two refused calls above took no place.
    for (int i = 1; i < kMapPairs; ++i)
        ASSERT_EQ(map->AddAlignment(i, i + 1, le, i, static_cast<std::int16_t>(i)), 1);
    EXPECT_EQ(map->AddAlignment(300, 301, le, 0, 0), 0) << "the 251st entry";
    EXPECT_EQ(map->GetPairCount(), kMapPairs);
    EXPECT_EQ(map->GetPair(kMapPairs - 1).targetStart, kMapPairs - 1);
}

TEST(PositionMap, ShiftTargetsFollowsAnEditOfTheOutput) {
    struct Range {
        std::int32_t first, length;
        bool operator==(const Range &) const = default;
    };
    struct Case {
        const char *what;
        std::int32_t position, oldLength, newLength;
        std::vector<Range> after;
    };
    // Entries: 0..4, 5..7 (first 5, length 3), 8..14, 16..19.
    const std::vector<Range> before = {{0, 5}, {5, 3}, {8, 7}, {16, 4}};
    // In the cut at 6 from 4 characters to 0, everything behind moves back by 4. The range 5..7
    // would end before 6 and is held there, leaving length 1. The range 8..14 would start at 4, is
    // held at 6 and ends at 11, leaving length 5. The last range moves from 16 to 12 and keeps its
    // length.
    const Case kCases[] = {
        {"3 characters at 10 become 5: later ranges move by 2, the one holding 10 grows",
         10,
         3,
         5,
         {{0, 5}, {5, 3}, {8, 9}, {18, 4}}},
        {"an edit at a range's first position grows that range",
         8,
         1,
         3,
         {{0, 5}, {5, 3}, {8, 9}, {18, 4}}},
        {"an edit in the gap before a range moves the range",
         15,
         1,
         3,
         {{0, 5}, {5, 3}, {8, 7}, {18, 4}}},
        {"a shorter text moves them back, never below the position",
         6,
         4,
         0,
         {{0, 5}, {5, 1}, {6, 5}, {12, 4}}},
        {"a long cut squeezes the ranges after it onto the position",
         2,
         20,
         0,
         {{0, 2}, {2, 0}, {2, 0}, {2, 0}}},
        {"the same length changes nothing", 3, 2, 2, before},
        {"a position past the last range's end and one changes nothing", 21, 1, 4, before},
        {"at the last range's end nothing holds it, so nothing moves", 20, 1, 4, before},
    };
    for (const Case &c : kCases) {
        // The shift changes the entries in place, so each case needs its own map with the four
        // ranges added again.
        auto map = Sentence();
        const std::int32_t le = map->AddSourceSpan(0, 2);
        // All entries share one span, since the shift is judged by the output ranges alone.
        for (const Range &r : before)
            ASSERT_EQ(map->AddAlignment(r.first, r.first + r.length, le, 0, 0), 1);
        EXPECT_EQ(map->ShiftTargets(c.position, c.oldLength, c.newLength), 1) << c.what;
        std::vector<Range> after;
        for (std::int32_t i = 0; i < map->GetPairCount(); ++i)
            after.push_back({map->GetPair(i).targetStart, map->GetPair(i).targetLength});
        EXPECT_EQ(after, c.after) << c.what;
    }
    // A map without entries also answers 1, so the result does not tell whether anything moved.
    auto empty = Sentence();
    EXPECT_EQ(empty->ShiftTargets(0, 1, 2), 1);
}

TEST(PositionMap, TheMembersNoStageCalls) {
    auto map = Sentence();
    const std::int32_t le = map->AddSourceSpan(0, 2);
    const std::int32_t chat = map->AddSourceSpan(2, 7);
    map->TagSpan(chat, 4);

    map->MarkSpan(chat);
    // An id that names no span is passed over without harm to the marks of the others.
    map->MarkSpan(12345);
    EXPECT_EQ(map->Record(chat)->flags & kSpanMarkFlag, kSpanMarkFlag);
    EXPECT_EQ(map->Record(le)->flags, 0);

    // "chat" (3..6) cut after its second position, and its last position cut off.
    const std::int32_t at = map->SplitSpan(chat, 2, -1);
    ASSERT_EQ(at, 10002);
    EXPECT_EQ(Shape(*map, chat), (SpanShape{3, 2}));
    EXPECT_EQ(Shape(*map, at), (SpanShape{5, 2}));
    EXPECT_EQ(map->Record(at)->tag, 4);
    EXPECT_EQ(map->Record(chat)->next, at);
    EXPECT_EQ(map->Record(at)->prev, chat);
    // Offset 0 with length 1 keeps the first position, 5, and moves the other, 6, into the new
    // span.
    const std::int32_t t = map->SplitSpan(at, 0, 1);
    EXPECT_EQ(Shape(*map, at), (SpanShape{5, 1}));
    EXPECT_EQ(Shape(*map, t), (SpanShape{6, 1}));
    EXPECT_EQ(map->Record(at)->next, t);
    for (const auto &[offset, length] : std::vector<std::pair<int, int>>{{0, 1}, {1, -1}, {0, 0}})
        EXPECT_EQ(map->SplitSpan(t, offset, length), -1) << "a span of one position stays whole";
    EXPECT_EQ(map->SplitSpan(9999, 0, 1), -1);

    // The refused splits used up no id, so the fifth span made in this map is 10004.
    const std::int32_t empty = map->AddEmptySpan();
    EXPECT_EQ(empty, 10004);
    EXPECT_EQ(Shape(*map, empty), (SpanShape{0, 0}));
    EXPECT_EQ(map->Record(empty)->tag, kSpanTagEmpty);

    // Starting both at -1 shows which calls write them. A lookup that fails leaves the values of
    // the last successful one, so the result has to be tested before they are used.
    std::int32_t index = -1;
    std::int32_t whichEnd = -1;
    EXPECT_EQ(map->FindCharIndex(4, index, whichEnd), 1);
    EXPECT_EQ(index, 4);
    EXPECT_EQ(whichEnd, 0);
    EXPECT_EQ(map->FindCharIndex(7, index, whichEnd), 0) << "the blank's input position";
    EXPECT_EQ(index, 4) << "nothing written";

    // The chain le - chat - at - t: with chat and at absorbed, le's next reaches t.
    map->AbsorbSpanAfter(le, chat);
    map->AbsorbSpanAfter(le, at);
    EXPECT_EQ(map->NextSpansDropped(le), 1);
    // Going back from t crosses the same two absorbed spans. A span with nothing behind it still
    // answers 1; 0 is kept for an id that names no span.
    EXPECT_EQ(map->PrevSpansDropped(t), 1);
    EXPECT_EQ(map->NextSpansDropped(t), 1) << "the end of the chain";
    EXPECT_EQ(map->NextSpansDropped(42), 0);
}

// Appends one Term per source position (the position just after its word).
void AddTermsEndingAt(LexColl &list, std::initializer_list<std::int16_t> ends) {
    // The dictionary number follows from the end position: 2, 7 and 12 give 0, 1 and 2, so each
    // word can be told apart by it later. The list receives the raw pointer, and nothing is
    // deleted here.
    for (const std::int16_t end : ends) {
        Term *term = new Term;
        term->sourcePos = end;
        term->dictIndex = static_cast<std::int16_t>(end / 5);
        list.Add(term);
    }
}

TEST(RegisterTermSpans, EachWordSpansFromTheWordBeforeToItsEnd) {
    // "le chat dort": the Terms end at 2, 7 and 12; a second Term at 7 shares the span.
    auto map = Sentence();
    LexColl list;
    list.positionMap = map.get();
    AddTermsEndingAt(list, {2, 7, 7, 12});
    // A Term covers the characters from the previous end up to one before its own. Ends 2 and 7
    // give characters 2..6; the blank at 2 is passed over, which leaves start 3 and length 4.
    RegisterTermSpans(*map, &list);
    EXPECT_EQ(list.TermAt(1)->spanId, 10000);
    EXPECT_EQ(list.TermAt(2)->spanId, 10001);
    EXPECT_EQ(list.TermAt(3)->spanId, 10001) << "the same source position shares the span";
    EXPECT_EQ(list.TermAt(4)->spanId, 10002);
    EXPECT_EQ(Shape(*map, 10001), (SpanShape{3, 4}));
    EXPECT_EQ(Shape(*map, 10002), (SpanShape{8, 4}));
    // A null list is accepted and must not be read.
    RegisterTermSpans(*map, nullptr);
}

TEST(RegisterTermSpans, AWordWithoutInputPositionsGetsNoSpan) {
    // A Term over the inserted blank alone (characters 2..2) has no span: id 0.
    auto map = Sentence();
    LexColl list;
    AddTermsEndingAt(list, {2, 3, 7});
    RegisterTermSpans(*map, &list);
    EXPECT_EQ(list.TermAt(1)->spanId, 10000);
    EXPECT_EQ(list.TermAt(2)->spanId, 0);
    // The Term without a span took no id, so the next word gets 10001 and not 10002.
    EXPECT_EQ(list.TermAt(3)->spanId, 10001);
}

// Items are raw bytes, so a slot is put together low byte first, whatever the byte order of the
// machine.
std::int16_t Slot(const SentenceItemRecord &item, int offset) {
    return static_cast<std::int16_t>(item.bytes[offset] | (item.bytes[offset + 1] << 8));
}

// Writes in the order Slot reads. The masks keep one byte each, so a negative value also comes
// back unchanged.
void SetSlot(SentenceItemRecord &item, int offset, std::int16_t value) {
    item.bytes[offset] = static_cast<unsigned char>(value & 0xFF);
    item.bytes[offset + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// The ninth and tenth paradigm slots and the tenth form code of a 160-byte item.
constexpr int kNinthParadigm = 120 + 2 * 8;
// Paradigm slots start at byte 120 and form codes at 140, two bytes each. The tenth paradigm is
// therefore at 138 and the tenth form code at 158, the last two bytes of the item.
constexpr int kTenthParadigm = 120 + 2 * 9;
constexpr int kTenthFormCode = 140 + 2 * 9;

TEST(BindSentenceItems, SpansTakeTheDictionaryAndFreeItemsTheSpanId) {
    auto map = Sentence();
    LexColl list;
    AddTermsEndingAt(list, {2, 7, 12}); // dictionaries 0, 1, 2
    // Has to come before BindSentenceItems, which works from the span ids that this call puts in
    // the Terms.
    RegisterTermSpans(*map, &list);
    // The array starts out zeroed, which the checks for 0 below rely on. Items are numbered from 1
    // like the Terms, so items[0] is not used.
    auto items = std::make_unique<SentenceItemRecord[]>(kItemSlots);
    SetSlot(items[1], kTenthFormCode, 9);
    SetSlot(items[2], kNinthParadigm, 32000); // a ninth part
    SetSlot(items[3], kTenthParadigm, 500);   // a tenth part
    SetSlot(items[4], kTenthFormCode, 9);     // no Term 4
    // Item 1 has its ninth and tenth slots free, so the tenth takes span id 10000 and the old form
    // code 9 there is cleared. Items 2 and 3 hold a part in one of those slots and get no id. Item
    // 4 has no Term to take one from.
    BindSentenceItems(*map, &list, items.get(), 4);
    EXPECT_EQ(map->Record(10000)->tag, 0);
    EXPECT_EQ(map->Record(10001)->tag, 1);
    EXPECT_EQ(map->Record(10002)->tag, 2);
    EXPECT_EQ(Slot(items[1], kTenthParadigm), 10000);
    EXPECT_EQ(Slot(items[1], kTenthFormCode), 0);
    EXPECT_EQ(Slot(items[2], kTenthParadigm), 0) << "the ninth slot holds a part";
    EXPECT_EQ(Slot(items[3], kTenthParadigm), 500) << "the tenth slot holds a part";
    EXPECT_EQ(Slot(items[4], kTenthParadigm), 0);
    // A small number is looked up as an item or Term, while 10007 comes back as it is although no
    // such span exists. A number without a Term gives 0, and so does item 251, even when the count
    // passed claims 300.
    EXPECT_EQ(PositionMap::SpanIndexOf(1, items.get(), 4), 10000);
    EXPECT_EQ(PositionMap::SpanIndexOf(2, list), 10001);
    EXPECT_EQ(PositionMap::SpanIndexOf(10007, list), 10007);
    EXPECT_EQ(PositionMap::SpanIndexOf(9, list), 0);
    EXPECT_EQ(PositionMap::SpanIndexOf(251, items.get(), 300), 0);
    // A count past the item area writes only items 1..250.
    BindSentenceItems(*map, &list, items.get(), 1000);
    // With a null list the items have no Terms to bind, and the call must still return normally.
    BindSentenceItems(*map, nullptr, items.get(), 3);
}

} // namespace
} // namespace feframework::testing
