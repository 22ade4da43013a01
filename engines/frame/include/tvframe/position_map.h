// Map from a chunk's normalised characters to their source positions, from
// words to source spans and from items to output ranges. The host receives
// the (source span, output range) pairs with CB_ALIGNMENT. Every engine keeps
// one in its context, with the capacities below.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tvframe {

inline constexpr int kMapChars = 1000;
inline constexpr int kMapSpans = 250;
inline constexpr int kMapPairs = 250;
inline constexpr std::int32_t kFirstSpanHandle = 10000;
inline constexpr std::int32_t kNoSpan = -1;

struct SourceSpan {
    std::int32_t start;
    std::int32_t length;
};

struct AlignmentPair {
    std::int32_t sourceStart;
    std::int32_t sourceLength;
    std::int32_t targetStart;
    std::int32_t targetLength;
};

class PositionMap {
public:
    PositionMap(std::int32_t chars, std::int32_t spans, std::int32_t pairs);

    bool IsValid() const { return valid != 0; }

    // Start of a translation call: no carried characters, every entry -1.
    void Reset();
    // Start of a chunk.
    void ResetSentence();
    void SetCarry(std::int32_t start, std::int32_t length);
    void MoveCarriedSpans();
    void SetCharSpan(std::int32_t index, std::int32_t start, std::int32_t end);
    // A blank went into the chunk's text at index: the entries from there move up one (the
    // last falls off the map) and the blank stands for no input character.
    void InsertBlank(std::int32_t index);

    // A span over buffer positions first..last; its handle, or kNoSpan.
    std::int32_t AddWordSpan(std::int32_t first, std::int32_t last);
    void JoinWordSpans(std::int32_t handleA, std::int32_t handleB);
    // Pairs the output range targetStart..targetEnd-1 with a span; 1 when added.
    int AddTargetSpan(std::int32_t targetStart, std::int32_t targetEnd, std::int32_t handle);

    std::int32_t GetPairCount() const { return pairCount; }
    AlignmentPair GetPair(std::int32_t index) const;

    std::int32_t CharStart(std::int32_t index) const;
    std::int32_t CharEnd(std::int32_t index) const;
    std::int32_t CharHigh() const { return charHigh; }
    const SourceSpan *Span(std::int32_t handle) const;
    std::int32_t CarryStart() const { return carryStart; }

protected:
    // For a map that keeps more about its spans and pairs (the French pair's): the storage as
    // it stands. Span and pair indices are 0-based; callers stay below the counts.
    std::int32_t SpanCount() const { return spanCount; }
    std::int32_t SpanCapacity() const { return spanCapacity; }
    std::int32_t PairCapacity() const { return pairCapacity; }
    std::int32_t CharCapacity() const { return charCapacity; }
    SourceSpan &SpanAt(std::int32_t index) { return spans[index]; }
    SourceSpan &PairTargetAt(std::int32_t index) { return pairTargets[index]; }
    // Appends a span as it is given; its handle, or kNoSpan when the map is full.
    std::int32_t AppendSpan(SourceSpan span);

private:
    void FreeArrays();

    std::int32_t valid = 0;
    std::int32_t charCapacity;
    std::int32_t spanCapacity;
    std::int32_t pairCapacity;
    std::vector<std::int32_t> charStart;
    std::vector<std::int32_t> charEnd;
    std::int32_t charHigh = 0;
    std::vector<SourceSpan> spans;
    std::int32_t spanCount = 0;
    std::vector<SourceSpan> pairSources;
    std::vector<SourceSpan> pairTargets;
    std::int32_t pairCount = 0;
    std::int32_t carryStart = 0;
    std::int32_t carryLength = 0;
};

// Gives every word its span handle from the buffer positions just after each
// word (endPositions[i] for word i + 1). A word that adds no characters shares
// the handle of the word before it; a word without a span gets 0.
void MapWordsToSource(PositionMap &map, std::span<const std::int16_t> endPositions,
                      std::span<std::int32_t> handles);

} // namespace tvframe
