// FEXLAT32, the French-to-English engine library: what it adds to the interface every engine
// shares (tralvex/engine_api.h).
//
// The text is code page 850 both ways. MainInit takes the handle of a dictionary set that
// the process's VOCAB32 has open, a data directory and the direction prefix; a handle VOCAB32
// does not know gives kStatusNoDictionary. Until a MainInit has succeeded (and after the last
// MainDone) Translate, XTranslate, IsInDict, Transliteration, GetBases and GetBasesEx answer
// kResultRefused and call no host.
//
// A request length of 32768 or more (negative as a signed 16-bit value) is read as text up
// to its first zero byte, at most 32747 characters.
#pragma once

#include "tralvex/engine_api.h"

#include <cstdint>

// In a namespace of its own, so that a host driving several engines can include all their
// headers.
namespace fexlat32 {

// Option bits of CB_GET_OPTIONS besides kOptionMarkedAlternatives.
// Unknown words are transliterated before the host is asked for them.
inline constexpr std::int32_t kOptionTransliterateUnknown = 8;
// Repeated alternatives and their shared first words are kept, and the first word of every
// alternative of a sentence start is capitalised.
inline constexpr std::int32_t kOptionKeepRepeatedAlternatives = 16;

// MainInit: the "PREFIX." table is not in order.
inline constexpr std::int32_t kStatusPrefixUnsorted = -30;

// Characters of a Transliteration destination: a length byte and at most 255 characters.
inline constexpr int kTransliterationSize = 256;

} // namespace fexlat32
