/*
 * Keeps a record beside each source span and each target alignment of the underlying position map.
 * A span's record is found at its id minus kFirstSpanHandle, and the records are chained through
 * next and prev ids, so that callers can ask whether the neighbours of a span were dropped. An
 * alignment takes a copy of the span's record, which later changes to the span do not reach.
 * RegisterTermSpans has to run before BindSentenceItems, which passes the span ids of the Terms on
 * to the sentence items.
 */
#include "feframework/position_map.h"

#include "feframework/context.h"
#include "feframework/word_items.h"

#include <algorithm>
#include <new>

namespace feframework {

namespace {

using tvframe::kFirstSpanHandle;

// The paradigm and form-code slots of a 160-byte sentence item (ten little-endian 16-bit
// values each); the item keeps its span id in the tenth paradigm slot.
constexpr int kItemParadigmsOffset = 120;
constexpr int kItemFormCodesOffset = 140;
constexpr int kSpanSlot = 9;

std::int16_t ReadSlot(const SentenceItemRecord &item, int offset, int slot) {
    const unsigned char *p = item.bytes + offset + 2 * slot;
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

void WriteSlot(SentenceItemRecord &item, int offset, int slot, std::int32_t value) {
    unsigned char *p = item.bytes + offset + 2 * slot;
    const auto v = static_cast<std::uint16_t>(value);
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>(v >> 8);
}

} // namespace

PositionMap::PositionMap(std::int32_t chars, std::int32_t spanSlots, std::int32_t alignments)
    : tvframe::PositionMap(chars, spanSlots, alignments) {
    if (!IsValid())
        return;
    try {
        // The arrays get their full capacity at once and ready is set last, so a failed allocation
        // leaves them empty without setting it.
        records.assign(static_cast<std::size_t>(SpanCapacity()), SpanRecord{});
        alignSource.assign(static_cast<std::size_t>(PairCapacity()), SpanRecord{});
        alignValue.assign(static_cast<std::size_t>(PairCapacity()), 0);
        ready = 1;
    } catch (const std::bad_alloc &) {
        records = {};
        alignSource = {};
        alignValue = {};
    }
}

SpanRecord *PositionMap::RecordFor(std::int32_t spanId) {
    return Span(spanId) == nullptr ? nullptr : &records[spanId - kFirstSpanHandle];
}

const SpanRecord *PositionMap::Record(std::int32_t spanId) const {
    return Span(spanId) == nullptr ? nullptr : &records[spanId - kFirstSpanHandle];
}

void PositionMap::ChainAfter(std::int32_t previousId, std::int32_t spanId) {
    SpanRecord *previous = RecordFor(previousId);
    SpanRecord *span = RecordFor(spanId);
    if (previous == nullptr || span == nullptr)
        return;
    // The old previous->next is needed until the end: with B put between A and C, it leads to C,
    // whose prev must become B.
    span->next = previous->next;
    span->prev = previousId;
    if (SpanRecord *oldNext = RecordFor(previous->next))
        oldNext->prev = spanId;
    previous->next = spanId;
}

std::int32_t PositionMap::AddSourceSpan(std::int32_t first, std::int32_t last) {
    if (!ready)
        return tvframe::kNoSpan;
    const std::int32_t id = AddWordSpan(first, last);
    if (id == tvframe::kNoSpan)
        return id;
    records[id - kFirstSpanHandle] = SpanRecord{};
    if (id > kFirstSpanHandle)
        ChainAfter(id - 1, id);
    return id;
}

void PositionMap::AbsorbSpanAfter(std::int32_t keptId, std::int32_t absorbedId) {
    // Marked before the returns below, so the span counts as dropped for ChainDropped even where
    // the kept span does not grow.
    if (SpanRecord *absorbed = RecordFor(absorbedId))
        absorbed->state = kSpanAbsorbed;
    // The kept span only grows: a span absorbed after one it already reaches over (the «à» of
    // «mon chat à moi» once «moi» is absorbed) leaves its end where it is.
    const tvframe::SourceSpan *a = Span(absorbedId);
    const tvframe::SourceSpan *kept = Span(keptId);
    if (a == nullptr || kept == nullptr || a->start + a->length <= kept->start + kept->length)
        return;
    JoinWordSpans(keptId, absorbedId);
}

void PositionMap::AbsorbSpanBefore(std::int32_t absorbedId, std::int32_t keptId) {
    if (SpanRecord *absorbed = RecordFor(absorbedId))
        absorbed->state = kSpanAbsorbed;
    const tvframe::SourceSpan *a = Span(absorbedId);
    if (a == nullptr || Span(keptId) == nullptr)
        return;
    tvframe::SourceSpan &kept = SpanAt(keptId - kFirstSpanHandle);
    // The end stays put while the start moves back: kept at 10 with length 4 and absorbed at 6
    // gives start 6, length 8. The length is set first because it needs the old start.
    if (kept.start >= a->start) {
        kept.length += kept.start - a->start;
        kept.start = a->start;
    }
}

int PositionMap::AddAlignment(std::int32_t targetFirst, std::int32_t targetEnd, std::int32_t spanId,
                              std::int32_t value, std::int16_t tag) {
    const SpanRecord *record = Record(spanId);
    // Taken before AddTargetSpan, which adds the pair: the old count is the new pair's index.
    const std::int32_t n = GetPairCount();
    if (record == nullptr || AddTargetSpan(targetFirst, targetEnd, spanId) == 0)
        return 0;
    alignSource[n] = *record;
    alignSource[n].entryTag = tag;
    alignValue[n] = value;
    return 1;
}

// Moves the target ranges after the text at position has changed from oldLength to newLength. With
// position 5 and lengths 3 and 1, the ranges 4-10 and 10-13 become 4-8 and 8-11.
int PositionMap::ShiftTargets(std::int32_t position, std::int32_t oldLength,
                              std::int32_t newLength) {
    const std::int32_t count = GetPairCount();
    if (count == 0 || oldLength == newLength)
        return 1;
    const auto end = [this](std::int32_t i) {
        const tvframe::SourceSpan &t = PairTargetAt(i);
        return t.start + t.length;
    };
    if (position >= end(count - 1) + 1)
        return 1;
    const std::int32_t d = newLength - oldLength;
    // The first entry whose range ends after the position; the ranges follow the output.
    std::int32_t lo = 0;
    std::int32_t hi = count;
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        if (end(mid) > position)
            hi = mid;
        else
            lo = mid + 1;
    }
    // A boundary inside the removed text would land before position, so it is held there: with
    // position 5 and a change of -2, boundary 6 becomes 5, not 4.
    const auto moved = [&](std::int32_t boundary) { return std::max(boundary + d, position); };
    for (std::int32_t i = lo; i < count; ++i) {
        tvframe::SourceSpan &t = PairTargetAt(i);
        const std::int32_t oldEnd = t.start + t.length;
        // The range that holds the position keeps its first position.
        if (i != lo || position < t.start)
            t.start = moved(t.start);
        t.length = moved(oldEnd) - t.start;
    }
    return 1;
}

void PositionMap::TagSpan(std::int32_t spanId, std::int16_t tag) {
    if (SpanRecord *record = RecordFor(spanId))
        record->tag = tag;
}

void PositionMap::MarkSpan(std::int32_t spanId) {
    if (SpanRecord *record = RecordFor(spanId))
        record->flags |= kSpanMarkFlag;
}

std::int32_t PositionMap::AddEmptySpan() {
    const std::int32_t count = SpanCount();
    if (!ready || count >= SpanCapacity())
        return 0;
    // The empty span takes the last span's record, links included, so a chain walk from it goes on
    // as from that span; no neighbour is made to point to it.
    const SpanRecord copy = count > 0 ? records[count - 1] : SpanRecord{};
    const std::int32_t id = AppendSpan(tvframe::SourceSpan{0, 0});
    records[id - kFirstSpanHandle] = copy;
    records[id - kFirstSpanHandle].tag = kSpanTagEmpty;
    return id;
}

// Cuts the end off a span and makes it a span of its own, next in the chain. Length -1 means
// everything from offset on: start 10, length 7, offset 3 leaves 10 with length 3 and adds 13 with
// length 4. With another length the offset is not used. A cut that would leave either side empty
// is refused.
std::int32_t PositionMap::SplitSpan(std::int32_t spanId, std::int32_t offset, std::int32_t length) {
    const tvframe::SourceSpan *span = Span(spanId);
    if (!ready || span == nullptr)
        return tvframe::kNoSpan;
    const tvframe::SourceSpan whole = *span;
    const std::int32_t cut = length == -1 ? whole.length - offset : length;
    if (cut <= 0 || cut >= whole.length)
        return tvframe::kNoSpan;
    const std::int32_t id = AppendSpan(tvframe::SourceSpan{whole.start + whole.length - cut, cut});
    if (id == tvframe::kNoSpan)
        return id;
    SpanAt(spanId - kFirstSpanHandle).length = whole.length - cut;
    SpanRecord &record = records[id - kFirstSpanHandle];
    record = SpanRecord{};
    record.tag = records[spanId - kFirstSpanHandle].tag;
    ChainAfter(spanId, id);
    return id;
}

// The first match wins, so a position where one character ends and the next starts is reported as
// the earlier one's end, with whichEnd 1. Without a match both outputs are left as they were.
int PositionMap::FindCharIndex(std::int32_t position, std::int32_t &index,
                               std::int32_t &whichEnd) const {
    for (std::int32_t i = 0; i <= CharHigh() && i < CharCapacity(); ++i) {
        if (CharStart(i) == position || CharEnd(i) == position) {
            index = i;
            whichEnd = CharStart(i) == position ? 0 : 1;
            return 1;
        }
    }
    return 0;
}

// A value from kFirstSpanHandle up is taken as a span id already; a lower one is a list position
// counted from 1, and 0 comes back when no Term stands there.
std::int32_t PositionMap::SpanIndexOf(std::int32_t value, const LexColl &list) {
    if (value >= kFirstSpanHandle)
        return value;
    const Term *term = value >= 1 && value <= list.GetCount()
                           ? list.TermAt(static_cast<std::int16_t>(value))
                           : nullptr;
    return term == nullptr ? 0 : term->spanId;
}

std::int32_t PositionMap::SpanIndexOf(std::int32_t value, const SentenceItemRecord *items,
                                      std::int32_t itemCount) {
    if (value >= kFirstSpanHandle)
        return value;
    if (items == nullptr || value < 1 || value > std::min(itemCount, kItemSlots - 1))
        return 0;
    return ReadSlot(items[value], kItemParadigmsOffset, kSpanSlot);
}

// Returns 1 when, in the direction of step, nothing but absorbed spans lies before the next span
// in use or the end of the chain; a direct neighbour in use also gives 1. Another state, an
// unknown span or a walk longer than the span count gives 0.
int PositionMap::ChainDropped(std::int32_t spanId, std::int32_t SpanRecord::*step) const {
    const SpanRecord *record = Record(spanId);
    if (record == nullptr)
        return 0;
    // The chain holds at most one record per span: a damaged one ends the walk.
    for (std::int32_t walked = 0; walked <= SpanCount(); ++walked) {
        record = Record(record->*step);
        if (record == nullptr || record->state == kSpanInUse)
            return 1;
        if (record->state != kSpanAbsorbed)
            return 0;
    }
    return 0;
}

int PositionMap::NextSpansDropped(std::int32_t spanId) const {
    return ChainDropped(spanId, &SpanRecord::next);
}

int PositionMap::PrevSpansDropped(std::int32_t spanId) const {
    return ChainDropped(spanId, &SpanRecord::prev);
}

std::int16_t PositionMap::AlignmentSpanTag(std::int32_t index) const {
    return index >= 0 && index < GetPairCount() ? alignSource[index].tag : 0;
}

std::int16_t PositionMap::AlignmentTag(std::int32_t index) const {
    return index >= 0 && index < GetPairCount() ? alignSource[index].entryTag : 0;
}

std::int32_t PositionMap::AlignmentValue(std::int32_t index) const {
    return index >= 0 && index < GetPairCount() ? alignValue[index] : 0;
}

// Terms with the same sourcePos in a row share one span, and a new sourcePos closes the stretch
// since the previous one: positions 5, 5, 9 give span 0-4 for the first two Terms and 5-8 for the
// third. Where no span can be made, the Term gets 0.
void RegisterTermSpans(PositionMap &map, const LexColl *list) {
    if (list == nullptr)
        return;
    std::int32_t previous = 0;
    std::int32_t current = 0;
    for (std::int16_t i = 1; i <= list->GetCount(); ++i) {
        Term *term = list->TermAt(i);
        if (term == nullptr)
            continue;
        if (term->sourcePos != previous) {
            current = map.AddSourceSpan(previous, term->sourcePos - 1);
            if (current == tvframe::kNoSpan)
                current = 0;
        }
        term->spanId = current;
        previous = term->sourcePos;
    }
}

void BindSentenceItems(PositionMap &map, const LexColl *list, SentenceItemRecord *items,
                       std::int32_t count) {
    if (list == nullptr || items == nullptr)
        return;
    const std::int32_t n = std::min<std::int32_t>(count, kItemSlots - 1);
    for (std::int32_t i = 1; i <= n; ++i) {
        const Term *term =
            i <= list->GetCount() ? list->TermAt(static_cast<std::int16_t>(i)) : nullptr;
        // A Term made after the spans were given has none; its item keeps its slot free.
        const std::int32_t s = term == nullptr ? 0 : std::max(term->spanId, 0);
        if (term != nullptr)
            map.TagSpan(s, term->dictIndex);
        SentenceItemRecord &item = items[i];
        // The span id goes in when the ninth and tenth slots are both 0, so paradigms already
        // there are not overwritten; WordFormFromLookup likewise requires a ninth slot of 0 before
        // it takes the tenth as a span id.
        if (ReadSlot(item, kItemParadigmsOffset, kSpanSlot - 1) == 0 &&
            ReadSlot(item, kItemParadigmsOffset, kSpanSlot) == 0) {
            WriteSlot(item, kItemParadigmsOffset, kSpanSlot, s);
            WriteSlot(item, kItemFormCodesOffset, kSpanSlot, 0);
        }
    }
}

} // namespace feframework
