/*
 * Checks PositionMap, which ties character indices to source positions, groups characters into
 * word spans known by handles, and pairs those spans with target ranges. The tests follow that
 * order: characters get positions first, AddWordSpan builds a span from them, and joins and target
 * pairs then refer to the span by its handle. MapWordsToSource is tested last, as it makes the
 * spans for a whole list of words. Refused calls matter as much as accepted ones: they must leave
 * counts, spans and later handles as they were.
 */
#include "tvframe/position_map.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tvframe {
namespace {

// A map whose characters 0..n-1 carry the source positions given (-1 none).
PositionMap MapWith(const std::vector<std::int32_t> &starts) {
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    map.Reset();
    map.ResetSentence();
    for (std::size_t i = 0; i < starts.size(); ++i)
        if (starts[i] >= 0)
            map.SetCharSpan(static_cast<std::int32_t>(i), starts[i], starts[i]);
    return map;
}

TEST(PositionMap, NewMapIsValidAndEmpty) {
    PositionMap map(kMapChars, kMapSpans, kMapPairs);
    ASSERT_TRUE(map.IsValid());
    map.Reset();
    EXPECT_EQ(map.CharStart(0), -1);
    EXPECT_EQ(map.CharStart(999), -1);
    EXPECT_EQ(map.GetPairCount(), 0);
    EXPECT_EQ(map.CharStart(1000), -1) << "outside the map reads as no position";
}

TEST(PositionMap, CharSpanEndIsNeverBelowItsStart) {
    PositionMap map = MapWith({});
    map.SetCharSpan(4, 10, 12);
    // An end of 3 below the start of 20 is raised to the start, so the character covers one
    // position.
    map.SetCharSpan(5, 20, 3);
    EXPECT_EQ(map.CharEnd(4), 12);
    EXPECT_EQ(map.CharEnd(5), 20);
    EXPECT_EQ(map.CharHigh(), 5);
    // Indices on either side of the map are ignored and must not move CharHigh.
    map.SetCharSpan(1000, 1, 1);
    map.SetCharSpan(-1, 1, 1);
    EXPECT_EQ(map.CharHigh(), 5);
}

TEST(PositionMap, WordSpanSkipsCharactersWithoutPositions) {
    // " ab" with the blank made by normalisation.
    PositionMap map = MapWith({-1, 7, 8, -1});
    // Only characters 1 and 2 have positions, so the span runs from 7 to 8: length 8 - 7 + 1 = 2.
    const std::int32_t handle = map.AddWordSpan(0, 3);
    ASSERT_EQ(handle, kFirstSpanHandle);
    EXPECT_EQ(map.Span(handle)->start, 7);
    EXPECT_EQ(map.Span(handle)->length, 2);
    EXPECT_EQ(map.AddWordSpan(3, 3), kNoSpan);
    // A range whose first character lies after its last makes no span.
    EXPECT_EQ(map.AddWordSpan(2, 1), kNoSpan);
}

TEST(PositionMap, WordSpanAtTheEndOfAFullChunkReadsOnlyInsideTheMap) {
    std::vector<std::int32_t> starts(kMapChars);
    for (int i = 0; i < kMapChars; ++i)
        starts[i] = 100 + i;
    PositionMap map = MapWith(starts);
    // The last index is cut to the map's end: characters 995 to 999 remain, at positions 1095 to
    // 1099.
    const std::int32_t handle = map.AddWordSpan(995, 1200);
    ASSERT_NE(handle, kNoSpan);
    EXPECT_EQ(map.Span(handle)->start, 1095);
    EXPECT_EQ(map.Span(handle)->length, 5);
}

TEST(PositionMap, SpansBeyondCapacityGetNoHandle) {
    PositionMap map = MapWith({0, 1, 2});
    // Equal ranges are not merged; each call takes a new slot and the next handle in sequence.
    for (int i = 0; i < kMapSpans; ++i)
        ASSERT_EQ(map.AddWordSpan(0, 0), kFirstSpanHandle + i);
    EXPECT_EQ(map.AddWordSpan(0, 0), kNoSpan);
}

TEST(PositionMap, JoinExtendsTheFirstSpanOnlyForValidHandles) {
    PositionMap map = MapWith({0, 1, -1, 3, 4});
    const std::int32_t a = map.AddWordSpan(0, 1);
    const std::int32_t b = map.AddWordSpan(3, 4);
    struct JoinCase {
        std::int32_t first, second, expectedLength;
    };
    constexpr JoinCase kCases[] = {
        {9999, kFirstSpanHandle + 1, 2},             // below the handles
        {kFirstSpanHandle, kFirstSpanHandle + 5, 2}, // beyond the spans made
        {kFirstSpanHandle + 1, kFirstSpanHandle, 2}, // second starts before the first
    };
    // The refused joins run first because each expects both spans still at their original length
    // of 2.
    for (const JoinCase &c : kCases) {
        map.JoinWordSpans(c.first, c.second);
        EXPECT_EQ(map.Span(a)->length, c.expectedLength);
        EXPECT_EQ(map.Span(b)->length, 2);
    }
    // The joined span covers the gap between the words too: positions 0 to 4, hence length 5.
    map.JoinWordSpans(a, b);
    EXPECT_EQ(map.Span(a)->start, 0);
    EXPECT_EQ(map.Span(a)->length, 5);
}

TEST(PositionMap, TargetSpansPairWithTheirWordSpan) {
    PositionMap map = MapWith({5, 6, 7});
    const std::int32_t handle = map.AddWordSpan(0, 2);
    // The target end is exclusive (14 - 10 = 4), while the word span's character range is
    // inclusive (5 to 7 gives 3).
    EXPECT_EQ(map.AddTargetSpan(10, 14, handle), 1);
    EXPECT_EQ(map.AddTargetSpan(10, 14, 0), 0);
    EXPECT_EQ(map.AddTargetSpan(10, 14, handle + 1), 0);
    ASSERT_EQ(map.GetPairCount(), 1);
    const AlignmentPair pair = map.GetPair(0);
    EXPECT_EQ(pair.sourceStart, 5);
    EXPECT_EQ(pair.sourceLength, 3);
    EXPECT_EQ(pair.targetStart, 10);
    EXPECT_EQ(pair.targetLength, 4);
    // Starts at 1 because one pair is already stored; the two refused calls used no slot.
    for (int i = 1; i < kMapPairs; ++i)
        ASSERT_EQ(map.AddTargetSpan(0, 1, handle), 1);
    EXPECT_EQ(map.AddTargetSpan(0, 1, handle), 0);
    EXPECT_EQ(map.GetPairCount(), kMapPairs);
}

TEST(PositionMap, CarriedCharactersMoveToTheFront) {
    PositionMap map = MapWith({0, 1, 2, 3, 4, 5});
    map.SetCarry(4, 2);
    map.MoveCarriedSpans();
    EXPECT_EQ(map.CharStart(0), 4);
    EXPECT_EQ(map.CharStart(1), 5);
    EXPECT_EQ(map.CharStart(2), -1);
    EXPECT_EQ(map.CharStart(4), -1);
    // After a move CharHigh is the number of characters moved, one past the last filled index.
    EXPECT_EQ(map.CharHigh(), 2);
    // A carry reported past the map moves only what lies inside it.
    map.SetCarry(990, 50);
    map.MoveCarriedSpans();
    EXPECT_EQ(map.CharHigh(), 10);
}

TEST(MapWordsToSource, WordsWithoutNewCharactersShareTheHandle) {
    // "ab cd": positions 0,1 and 3,4; blanks have no position.
    PositionMap map = MapWith({0, 1, -1, 3, 4});
    // Each value is the exclusive end of a word, which starts where the previous one ended: 0-1,
    // nothing, then 2-4.
    const std::array<std::int16_t, 3> ends = {2, 2, 5};
    std::array<std::int32_t, 3> handles{};
    MapWordsToSource(map, ends, handles);
    EXPECT_EQ(handles[0], kFirstSpanHandle);
    EXPECT_EQ(handles[1], kFirstSpanHandle);
    EXPECT_EQ(handles[2], kFirstSpanHandle + 1);
    EXPECT_EQ(map.Span(handles[2])->start, 3);
    EXPECT_EQ(map.Span(handles[2])->length, 2);
}

TEST(MapWordsToSource, WordWithoutSpanGetsHandleZero) {
    PositionMap map = MapWith({-1, -1, 2});
    const std::array<std::int16_t, 2> ends = {2, 3};
    std::array<std::int32_t, 2> handles{};
    MapWordsToSource(map, ends, handles);
    // The word without positions uses up no handle, so the next word still gets the first one.
    EXPECT_EQ(handles[0], 0);
    EXPECT_EQ(handles[1], kFirstSpanHandle);
}

} // namespace
} // namespace tvframe
