// REXLAT32, the Russian-to-English engine library: what it adds to the
// interface every engine shares (tralvex/engine_api.h).
//
// The text is code page 866 both ways. MainInit reads the direction's data
// files from the data directory and loads the English synthesis module
// REGENMOD from the same directory ("regenmod.dll"); every context owns one
// synthesis context of that module.
#pragma once

#include "tralvex/engine_api.h"

#include <cstdint>

// In a namespace of their own, so that a host driving both engines of the
// pair can include both headers.
namespace rexlat32 {

// MainInit: REGENMOD could not be loaded from the data directory, or it lacks
// one of the five entries the engine binds.
inline constexpr std::int32_t kStatusNoSynthesisModule = -34;

} // namespace rexlat32
