/*
 * Hands one finished chunk to the host: its alignment as records through the link's callback, and
 * its text in pieces of at most kOutputPieceLimit bytes. Target positions in the map count from
 * the start of the chunk, so outputOffset shifts them to positions in the whole output.
 */
#include "feframework/chunk_sending.h"

#include "tralvex/engine_api.h"

#include <algorithm>
#include <new>
#include <vector>

namespace feframework {

void SendChunkAlignment(tvframe::HostLink &link, const PositionMap &map, std::int32_t outputOffset,
                        const std::int16_t *&alignmentTags) {
    const std::int32_t count = map.GetPairCount();
    std::vector<AlignmentRecord> records;
    std::vector<std::int16_t> tags;
    try {
        records.reserve(static_cast<std::size_t>(count));
        tags.reserve(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc &) {
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const tvframe::AlignmentPair pair = map.GetPair(i);
        if (pair.targetLength <= 0)
            continue;
        // Both ends are inclusive: a target start of 2 with length 4 and an offset of 100 gives
        // 102 to 105.
        records.push_back(AlignmentRecord{pair.sourceStart,
                                          pair.sourceStart + pair.sourceLength - 1,
                                          pair.targetStart + outputOffset,
                                          pair.targetStart + pair.targetLength - 1 + outputOffset});
        tags.push_back(map.AlignmentSpanTag(i));
    }
    if (link.callback == nullptr)
        return;
    // The tags run parallel to the records and live in a local vector, so the pointer is valid
    // only during the callback and is cleared right after it.
    alignmentTags = tags.data();
    link.callback(link.request, CB_ALIGNMENT, static_cast<std::intptr_t>(4 * records.size()),
                  reinterpret_cast<std::intptr_t>(records.data()));
    alignmentTags = nullptr;
}

void SendChunkText(tvframe::HostLink &link, const unsigned char *text, std::int32_t length) {
    std::int32_t sent = 0;
    // The body runs at least once, so an empty text still produces one call, with length 0.
    do {
        const std::int32_t piece = std::min(length - sent, kOutputPieceLimit);
        tvframe::SendOutputText(link, text == nullptr ? nullptr : text + sent,
                                std::max(piece, std::int32_t{0}));
        sent += std::max(piece, std::int32_t{0});
    } while (sent < length);
}

} // namespace feframework
