// The French pair's position map: the frame's map (characters of the chunk to input
// positions, words to source spans, items to output ranges) with what the French stages keep
// beyond it. Each span has a tag (the dictionary that answered its word), flags, a state (in
// use or absorbed into the span of a word it was joined to) and its place in a chain of the
// spans in text order; each alignment entry keeps its span's tag, a tag of its own and a
// value; and the output ranges follow when assembly edits the text before them.
//
// Span ids are 10000 + the span's index; a value below 10000 names no span, and every
// operation ignores an id outside the spans in use.
#pragma once

#include "tvframe/position_map.h"

#include <cstdint>
#include <vector>

namespace feframework {

class LexColl;
struct SentenceItemRecord;

inline constexpr std::int16_t kSpanTagReset = -2;
inline constexpr std::int16_t kSpanTagEmpty = -3;
inline constexpr std::int32_t kSpanInUse = 0;
inline constexpr std::int32_t kSpanAbsorbed = 2;
inline constexpr std::int32_t kSpanMarkFlag = 1;

// What a span has beyond its first input position and length.
struct SpanRecord {
    std::int16_t tag = kSpanTagReset;
    // In an alignment entry's copy, the tag given with the entry.
    std::int16_t entryTag = 0;
    std::int32_t flags = 0;
    std::int32_t state = kSpanInUse;
    // Span ids of the neighbours in the chain; 0 for none.
    std::int32_t next = 0;
    std::int32_t prev = 0;
};

class PositionMap : public tvframe::PositionMap {
public:
    PositionMap(std::int32_t chars, std::int32_t spanSlots, std::int32_t alignments);

    // 1 when all its storage exists.
    int IsReady() const { return ready; }

    // The carried characters of a cut chunk move to the front; every entry after them is
    // cleared, and the character count is the carried count.
    void ResetForChunk() { MoveCarriedSpans(); }

    // A span over the characters first..last, chained after the last span made; its id, or
    // -1 when the map is full or no character of the range has an input position.
    std::int32_t AddSourceSpan(std::int32_t first, std::int32_t last);
    // Joins two words' spans: the absorbed one is marked so, and the kept one reaches to the
    // absorbed one's end (After: when it starts at or after the kept one) or back to its
    // start (Before: when the kept one starts at or after it).
    void AbsorbSpanAfter(std::int32_t keptId, std::int32_t absorbedId);
    void AbsorbSpanBefore(std::int32_t absorbedId, std::int32_t keptId);
    // Pairs the output range targetFirst..targetEnd-1 with the span; 1 when added, 0 when the
    // id names no span in use or the entries are full.
    int AddAlignment(std::int32_t targetFirst, std::int32_t targetEnd, std::int32_t spanId,
                     std::int32_t value, std::int16_t tag);
    // The output changed at position from oldLength to newLength characters: the ranges from
    // there on move with it (never below position), and the range holding it grows or
    // shrinks. 1.
    int ShiftTargets(std::int32_t position, std::int32_t oldLength, std::int32_t newLength);

    // The span's tag; nothing for an id that names no span in use.
    void TagSpan(std::int32_t spanId, std::int16_t tag);

    // Members no stage calls.
    void MarkSpan(std::int32_t spanId);
    // A span that copies the last one with no input positions and tag -3; 0 when full.
    std::int32_t AddEmptySpan();
    // Cuts the last length positions of the span (all after offset when length is -1) into a
    // new span chained after it; its id, or -1 when the span cannot be cut so.
    std::int32_t SplitSpan(std::int32_t spanId, std::int32_t offset, std::int32_t length);
    // The first character index 0..CharHigh() whose first (whichEnd 0) or last (whichEnd 1)
    // input position is position; 1 when found, else 0 and nothing written.
    int FindCharIndex(std::int32_t position, std::int32_t &index, std::int32_t &whichEnd) const;
    // An item number (below 10000) as the span id of its Term or its item; an id as it is.
    static std::int32_t SpanIndexOf(std::int32_t value, const LexColl &list);
    static std::int32_t SpanIndexOf(std::int32_t value, const SentenceItemRecord *items,
                                    std::int32_t itemCount);
    // 1 when the chain after (before) the span holds only absorbed spans up to its end or up
    // to a span in use; 0 for an id that names no span.
    int NextSpansDropped(std::int32_t spanId) const;
    int PrevSpansDropped(std::int32_t spanId) const;

    // The span's record, null for an id that names no span in use.
    const SpanRecord *Record(std::int32_t spanId) const;
    // Of alignment entry i (0-based): its span's tag, its own tag and its value; 0 outside
    // the entries.
    std::int16_t AlignmentSpanTag(std::int32_t index) const;
    std::int16_t AlignmentTag(std::int32_t index) const;
    std::int32_t AlignmentValue(std::int32_t index) const;

private:
    SpanRecord *RecordFor(std::int32_t spanId);
    // Puts the span into the chain directly after the span before it.
    void ChainAfter(std::int32_t previousId, std::int32_t spanId);
    int ChainDropped(std::int32_t spanId, std::int32_t SpanRecord::*step) const;

    int ready = 0;
    std::vector<SpanRecord> records;
    std::vector<SpanRecord> alignSource;
    std::vector<std::int32_t> alignValue;
};

// Gives every Term of the list its span: from the end of the word before to the end of its
// own (sourcePos). Terms that share a source position share a span; a Term none of whose
// characters has an input position gets 0. Nothing for a null list.
void RegisterTermSpans(PositionMap &map, const LexColl *list);
// For items 1..count: the span of Term i takes its dictIndex as tag, and item i, when its
// ninth and tenth paradigm slots are free, takes the span id in the tenth (form code 0).
void BindSentenceItems(PositionMap &map, const LexColl *list, SentenceItemRecord *items,
                       std::int32_t count);

} // namespace feframework
