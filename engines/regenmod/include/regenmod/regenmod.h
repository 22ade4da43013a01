// REGENMOD, the English synthesis module of the Russian-English engine: the
// entry points REXLAT32 binds by name after loading the module from its data
// directory.
//
// Calling order: XSINT_LINK (data directory) once; NewContext (dictionary
// handle) for each translation context; XSINT_PAS (context, item count,
// items) once per chunk; DeleteContext (context); XSINT_DONE at shut-down.
// The items are the engine's 160-byte sentence items, item 0 a sentinel,
// items 1..count the chunk; item count + 1 must exist.
#pragma once

#include <cstdint>

extern "C" {

// 0 when the module's tables are loaded, else the status of the load that
// failed (kStatusCannotOpen, kStatusShortFile, kStatusNoMemory).
typedef std::int32_t (*XsintLinkProc)(const char *directory);
typedef std::intptr_t (*XsintDoneProc)(std::intptr_t value);
typedef void *(*SynthesisNewContextProc)(std::intptr_t dictionaryHandle);
typedef void (*SynthesisDeleteContextProc)(void *context);
typedef std::int32_t (*XsintPasProc)(void *context, std::int16_t *count, void *items);
typedef std::intptr_t (*SetWinFunProc)(std::intptr_t value, void *function);

} // extern "C"

namespace regenmod {

// The entries REXLAT32 binds, in the order it looks them up.
inline constexpr const char *kLinkEntry = "XSINT_LINK";
inline constexpr const char *kDoneEntry = "XSINT_DONE";
inline constexpr const char *kNewContextEntry = "NewContext";
inline constexpr const char *kDeleteContextEntry = "DeleteContext";
inline constexpr const char *kPassEntry = "XSINT_PAS";

// The file name of the module in the data directory.
inline constexpr const char *kModuleFileName = "regenmod.dll";

} // namespace regenmod
