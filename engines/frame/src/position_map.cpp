/*
 * Ties characters to their source offsets, groups them into word spans, and pairs those spans with
 * stretches of target text. SetCharSpan fills the character entries, AddWordSpan turns a range of
 * them into a span known by its handle, and AddTargetSpan records a pair for GetPair. Between
 * sentences, SetCarry names the character entries to keep and MoveCarriedSpans brings them to the
 * front. ResetSentence drops spans and pairs, after which earlier handles no longer name their
 * spans.
 */
#include "tvframe/position_map.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tvframe {

PositionMap::PositionMap(std::int32_t chars, std::int32_t spans_, std::int32_t pairs)
    : charCapacity(std::max(chars, 0)), spanCapacity(std::max(spans_, 0)),
      pairCapacity(std::max(pairs, 0)) {
    try {
        charStart.assign(charCapacity, -1);
        charEnd.assign(charCapacity, -1);
        spans.assign(spanCapacity, SourceSpan{0, 0});
        pairSources.assign(pairCapacity, SourceSpan{0, 0});
        pairTargets.assign(pairCapacity, SourceSpan{0, 0});
        valid = 1;
    } catch (const std::bad_alloc &) {
        // One failed array gives up all of them. The capacities become 0, so the bounds checks
        // then refuse every index instead of reaching into an empty array.
        FreeArrays();
    }
}

void PositionMap::FreeArrays() {
    valid = 0;
    charStart = {};
    charEnd = {};
    spans = {};
    pairSources = {};
    pairTargets = {};
    charCapacity = spanCapacity = pairCapacity = 0;
}

void PositionMap::Reset() {
    // A carry of length 0 makes the move below clear every character entry; spans and pairs are
    // left to ResetSentence.
    SetCarry(0, 0);
    MoveCarriedSpans();
}

void PositionMap::ResetSentence() {
    charHigh = 0;
    spanCount = 0;
    pairCount = 0;
}

void PositionMap::SetCarry(std::int32_t start, std::int32_t length) {
    carryStart = start;
    carryLength = length;
}

void PositionMap::MoveCarriedSpans() {
    // Only entries inside the map are carried, whatever the cutter reported.
    std::int32_t start = std::clamp(carryStart, 0, charCapacity);
    std::int32_t length = std::clamp(carryLength, 0, charCapacity - start);
    if (length > 0 && start > 0) {
        // The ranges may overlap, hence memmove. Carrying 3 entries from 5 puts entries 5 to 7 at
        // 0 to 2, and everything from 3 on is then set to -1.
        std::memmove(charStart.data(), charStart.data() + start, length * sizeof(std::int32_t));
        std::memmove(charEnd.data(), charEnd.data() + start, length * sizeof(std::int32_t));
    }
    std::fill(charStart.begin() + length, charStart.end(), -1);
    std::fill(charEnd.begin() + length, charEnd.end(), -1);
    charHigh = length;
}

void PositionMap::SetCharSpan(std::int32_t index, std::int32_t start, std::int32_t end) {
    if (index < 0 || index >= charCapacity)
        return;
    charStart[index] = start;
    // The end is inclusive; one that lies before the start is raised to it, giving a single
    // character.
    charEnd[index] = end < start ? start : end;
    charHigh = std::max(charHigh, index);
}

void PositionMap::InsertBlank(std::int32_t index) {
    if (index < 0 || index >= charCapacity)
        return;
    const auto shift = [&](std::vector<std::int32_t> &entries) {
        // Entries from index on move up by one and the last falls off the end. The new entry is
        // -1, having no source of its own.
        std::copy_backward(entries.begin() + index, entries.end() - 1, entries.end());
        entries[index] = -1;
    };
    shift(charStart);
    shift(charEnd);
    if (charHigh >= index)
        charHigh = std::min(charHigh + 1, charCapacity - 1);
}

std::int32_t PositionMap::CharStart(std::int32_t index) const {
    return index >= 0 && index < charCapacity ? charStart[index] : -1;
}

std::int32_t PositionMap::CharEnd(std::int32_t index) const {
    return index >= 0 && index < charCapacity ? charEnd[index] : -1;
}

std::int32_t PositionMap::AddWordSpan(std::int32_t first, std::int32_t last) {
    if (spanCount >= spanCapacity)
        return kNoSpan;
    // A rule may move a word's end past the map; only entries inside it are read.
    first = std::max(first, 0);
    last = std::min(last, charCapacity - 1);
    // Entries without a source are trimmed from both ends: starts and ends of -1, 20, 21, -1 give
    // a span at 20 with length 2. Entries of -1 in the middle do not matter, since only the outer
    // two are used.
    while (first < charCapacity && charStart[first] == -1)
        ++first;
    while (last >= 0 && charEnd[last] == -1)
        --last;
    if (first >= charCapacity || last < 0 || first > last)
        return kNoSpan;
    return AppendSpan(SourceSpan{charStart[first], charEnd[last] - charStart[first] + 1});
}

std::int32_t PositionMap::AppendSpan(SourceSpan span) {
    if (spanCount >= spanCapacity)
        return kNoSpan;
    spans[spanCount] = span;
    // A handle is the span's index plus kFirstSpanHandle, so Span can refuse smaller values as no
    // handle.
    return kFirstSpanHandle + spanCount++;
}

const SourceSpan *PositionMap::Span(std::int32_t handle) const {
    if (handle < kFirstSpanHandle || handle - kFirstSpanHandle >= spanCount)
        return nullptr;
    return &spans[handle - kFirstSpanHandle];
}

void PositionMap::JoinWordSpans(std::int32_t handleA, std::int32_t handleB) {
    const SourceSpan *b = Span(handleB);
    if (Span(handleA) == nullptr || b == nullptr)
        return;
    SourceSpan &a = spans[handleA - kFirstSpanHandle];
    // The first span is stretched to the second's end, gap included: 10 with length 3 joined to 15
    // with length 4 gives length 9. A second span that starts earlier changes nothing.
    if (b->start >= a.start)
        a.length = b->start + b->length - a.start;
}

int PositionMap::AddTargetSpan(std::int32_t targetStart, std::int32_t targetEnd,
                               std::int32_t handle) {
    const SourceSpan *source = Span(handle);
    if (source == nullptr || pairCount >= pairCapacity)
        return 0;
    // The source span is copied, so a later JoinWordSpans does not alter a pair already recorded.
    pairSources[pairCount] = *source;
    // The target end is exclusive: 5 to 9 is stored as length 4.
    pairTargets[pairCount] = SourceSpan{targetStart, targetEnd - targetStart};
    ++pairCount;
    return 1;
}

AlignmentPair PositionMap::GetPair(std::int32_t index) const {
    if (index < 0 || index >= pairCount)
        return AlignmentPair{0, 0, 0, 0};
    return AlignmentPair{pairSources[index].start, pairSources[index].length,
                         pairTargets[index].start, pairTargets[index].length};
}

// End positions are exclusive and each word starts where the one before it ended. Ends 3, 3, 7
// give the first two words one shared handle for characters 0 to 2, and the third its own for 3 to
// 6.
void MapWordsToSource(PositionMap &map, std::span<const std::int16_t> endPositions,
                      std::span<std::int32_t> handles) {
    std::int32_t previous = 0;
    std::int32_t handle = 0;
    const std::size_t count = std::min(endPositions.size(), handles.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t end = endPositions[i];
        if (end != previous) {
            handle = map.AddWordSpan(previous, end - 1);
            // A word without a span gets handle 0, and so do the words that repeat its end; the
            // next word still starts from that end.
            if (handle == kNoSpan)
                handle = 0;
            previous = end;
        }
        handles[i] = handle;
    }
}

} // namespace tvframe
