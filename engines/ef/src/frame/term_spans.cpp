/*
 * Ties each Term to a stretch of source text and passes that link on to the flattened items.
 * RegisterTermSpans has to run first, as BindSentenceItems reads the span ids it stores.
 */
#include "frame/term_spans.h"

#include "frame/terms.h"

#include <algorithm>

namespace efxlat {

void RegisterTermSpans(feframework::PositionMap &map, feframework::LexColl &list) {
    std::int32_t endSoFar = 0;
    std::int32_t current = 0;
    for (std::int16_t i = 1; i <= list.GetCount(); ++i) {
        auto *term = static_cast<Term *>(list.TermAt(i));
        if (term == nullptr)
            continue;
        const std::int32_t end = term->sourcePos;
        const std::int32_t start = term->spanStart != -1 ? term->spanStart : endSoFar;
        if (start != end) {
            // The end is exclusive in a Term but inclusive in the map: words so far ending at 5
            // and a source position of 9 give the span 5 to 8.
            current = map.AddSourceSpan(start, end - 1);
            if (current == tvframe::kNoSpan)
                current = 0;
        }
        term->spanId = current;
        // The maximum keeps a Term with an earlier source position from pulling the next start
        // backwards.
        endSoFar = std::max(endSoFar, end);
    }
}

void BindSentenceItems(feframework::PositionMap &map, const feframework::LexColl &list,
                       SentenceItems &items, std::int16_t count) {
    const std::int16_t n = std::min<std::int16_t>(count, kSentenceItemSlots - 1);
    for (std::int16_t i = 1; i <= n; ++i) {
        const feframework::Term *term = list.TermAt(i);
        if (term == nullptr)
            continue;
        const std::int32_t handle = std::max(term->spanId, 0);
        if (map.Record(handle) != nullptr)
            map.TagSpan(handle, term->dictIndex);
        SentenceItem &item = items[static_cast<std::size_t>(i)];
        // A nonzero number in either place may belong to a translation part, so it is left alone.
        if (item.paradigms[8] == 0 && item.paradigms[9] == 0) {
            item.paradigms[9] = static_cast<std::int16_t>(handle);
            item.formCodes[9] = 0;
        }
    }
}

} // namespace efxlat
