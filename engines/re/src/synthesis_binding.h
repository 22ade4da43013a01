// The binding of the English synthesis module REGENMOD: loaded from the data
// directory at MainInit, its five entries looked up by name, freed at MainDone.
#pragma once

#include "regenmod/regenmod.h"

#include "platform/win_types.h"

#include <cstdint>

namespace rexlat {

struct SynthesisModule {
    platform::HMODULE module = nullptr;
    XsintLinkProc link = nullptr;
    XsintDoneProc done = nullptr;
    SynthesisNewContextProc newContext = nullptr;
    SynthesisDeleteContextProc deleteContext = nullptr;
    XsintPasProc pass = nullptr;
};

SynthesisModule &Synthesis();

// Loads directory + "regenmod.dll", looks up all five entries, and when all
// are there calls XSINT_LINK (directory). 0; -34 when the module or an
// entry is missing; the module's own load status when it cannot load its
// tables. A module without all its entries stays loaded (its entries
// unbound) until UnbindSynthesisModule.
std::int32_t BindSynthesisModule(const char *directory);
// XSINT_DONE when bound, then the module is freed and every entry forgotten.
void UnbindSynthesisModule();

} // namespace rexlat
