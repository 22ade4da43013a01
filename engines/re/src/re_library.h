// Library-wide state of the engine: the default context, the data tables and
// the binding of REGENMOD.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// Loads the five data files, binds REGENMOD and makes the default context.
// A repeated call first releases what the previous one made. 0, the first
// loader code, -34, or 40 when the context cannot be made.
std::int32_t LibraryInit(std::intptr_t dictionaryHandle, const char *directory, const char *prefix);
// Deletes the default context, frees the prefix table and REGENMOD.
void LibraryDone();
// True between a successful LibraryInit and LibraryDone.
bool LibraryReady();
TranslationContext *DefaultContext();

} // namespace rexlat
