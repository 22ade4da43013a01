// The pair's side of the host protocol that takes no engine state: a word
// handed to the host for an entry record of its own, and the chunk's
// alignment pairs. The engines gate these calls by their query flag first.
#pragma once

#include "rupair/dict_entry.h"
#include "rupair/position_map.h"

#include "tralvex/engine_api.h"

#include <cstdint>

namespace rupair {

inline constexpr int kHostWordLength = 40;
// Bytes of the entry record a host fills for a word.
inline constexpr int kHostEntrySize = 216;

// Sends the word (cut to 40, length-prefixed) with code 0 or 2 and a blank
// entry record; 1 with the entry unpacked when the host answered non-zero, 0
// when it answered 0 or there is no callback.
int HostLookupWord(HostCallback callback, TranslateRequest *request, int code, const char *word,
                   UnpackedEntry &entry);

// Reads the host's 216-byte entry record into an unpacked entry; lengths
// beyond the record's capacities are cut to them.
void UnpackHostEntry(const unsigned char *record, UnpackedEntry &entry);

// Sends the map's pairs as CB_ALIGNMENT, four int32 a pair (source first,
// source last, target first and last shifted by outputOffset).
void SendAlignment(const rupair::PositionMap &map, HostCallback callback, TranslateRequest *request,
                   std::int32_t outputOffset);

} // namespace rupair
