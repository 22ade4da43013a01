// How a French engine sends a chunk it has assembled: first its position map (CB_ALIGNMENT),
// then its text (CB_OUTPUT_TEXT).
#pragma once

#include "feframework/position_map.h"

#include "tvframe/host_link.h"

#include <cstdint>

namespace feframework {

// The longest text one CB_OUTPUT_TEXT call carries: the host reads the length as 16 bits.
inline constexpr std::int32_t kOutputPieceLimit = 32767;

// Sends the map's alignment entries whose output range is not empty, four values each (first
// and last source position, first and last output position shifted by outputOffset); while
// the host's callback runs, alignmentTags points at the span tag of each entry sent. Nothing
// is sent when the arrays cannot be made.
void SendChunkAlignment(tvframe::HostLink &link, const PositionMap &map, std::int32_t outputOffset,
                        const std::int16_t *&alignmentTags);
// Sends the text, in pieces of at most 32,767 characters; an empty text is sent once, empty.
void SendChunkText(tvframe::HostLink &link, const unsigned char *text, std::int32_t length);

} // namespace feframework
