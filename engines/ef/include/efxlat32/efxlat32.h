// EFXLAT32, the English-French engine library: what it adds to the interface every engine
// shares (tralvex/engine_api.h).
//
// The text is code page 850 both ways. MainInit takes the handle of a dictionary set that
// the process's VOCAB32 has open, a data directory and the direction prefix, and reads
// "PREFIX.", "GRAMMAR.", "FLEX." and "NAMES." of the direction, in that order; a handle
// VOCAB32 does not know gives kStatusNoDictionary. Until a MainInit has succeeded (and after
// the last MainDone) Translate, XTranslate, IsInDict, Transliteration and GetBases answer
// kResultRefused and call no host.
//
// A request length of 32768 or more (negative as a signed 16-bit value) is read as text up
// to its first zero byte, at most 32747 characters.
#pragma once

#include "tralvex/engine_api.h"

#include <cstdint>

// In a namespace of its own, so that a host driving several engines can include all their
// headers.
namespace efxlat32 {

// Option bits of CB_GET_OPTIONS besides kOptionMarkedAlternatives.
// Words the dictionaries do not know pass through the transliteration step, which copies
// them unchanged.
inline constexpr std::int32_t kOptionTransliterateUnknown = 8;
// Repeated alternatives and their shared first words are kept, and every alternative of a
// capitalised word begins with a capital.
inline constexpr std::int32_t kOptionKeepRepeatedAlternatives = 16;

// MainInit: the "PREFIX." table is not in strictly rising order.
inline constexpr std::int32_t kStatusPrefixUnsorted = -30;

// Transliteration copies at most this many characters and a zero byte.
inline constexpr int kTransliterationLimit = 255;

} // namespace efxlat32
