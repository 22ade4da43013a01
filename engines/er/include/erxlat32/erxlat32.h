// ERXLAT32, the English-to-Russian engine library: what it adds to the
// interface every engine shares (tralvex/engine_api.h).
//
// The text is code page 866 both ways. MainInit takes the handle of a
// dictionary set that the process's VOCAB32 has open (the engine links the
// same VOCAB32 and looks every word up through it); a handle VOCAB32 does
// not know gives kStatusNoDictionary and the library serves nothing.
//
// Several hosts in one process share the library's one default context,
// which Translate, IsInDict, GetBases and Transliteration work on:
//   - a host whose MainInit passes the handle the library already serves is
//     counted and shares the context; the library serves until the last of
//     them has called MainDone;
//   - a host that passes a different handle while another host is served
//     gets kStatusDictionaryInUse and nothing changes for the host already
//     served. Such a host treats the library as not initialised (it calls
//     no MainDone) and translates on its own dictionary with NewContext
//     (its handle), XTranslate and DeleteContext, or calls MainInit again
//     once the first host's MainDone has ended the service.
//
// Request length: the whole request is translated, up to the 65535 bytes its
// 16-bit length can name. The engine's positions inside one chunk stay
// within 16 bits; source and target positions reported through CB_ALIGNMENT
// are 32-bit offsets into the whole request text and the whole output, so a
// request longer than 32767 bytes is translated in full and its position map
// stays exact.
#pragma once

#include "tralvex/engine_api.h"

#include <cstdint>

extern "C" {

// Option bit: write the brackets and commas between alternatives as "{*", ";", "*}".
inline constexpr std::int32_t kOptionMarkedAlternatives = 4;

// MainInit: another host is served on a different dictionary handle.
inline constexpr std::int32_t kStatusDictionaryInUse = -24;

// Size of the CB_LOOKUP_PHRASE / CB_LOOKUP_UNKNOWN entry record the engine provides.
inline constexpr int kHostEntrySize = 216;

// Answer of Translate, XTranslate, IsInDict and GetBases when the library is
// not initialised or the arguments cannot be used (a null request, or a
// request with a length but no text).
inline constexpr std::int32_t kResultRefused = -1;

} // extern "C"
