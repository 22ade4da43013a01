// Library-wide state of the engine: its lifecycle on the frame's policy, its
// default context and its data tables.
#pragma once

#include "translation_context.h"

#include "tvframe/lifecycle.h"

#include <cstdint>

namespace erxlat {

// The library's lifecycle (tvframe/lifecycle.h). Its first host loads the
// tables and makes the default context; a further host on the same handle
// reloads the tables into a fresh set and keeps the context, so that a host
// already served keeps working tables when the reload fails.
tvframe::LibraryLifecycle &Lifecycle();

// MainInit and MainDone through the lifecycle.
std::int32_t LibraryInit(std::intptr_t dictionaryHandle, const char *directory, const char *prefix);
void LibraryDone();
// Hosts currently initialised.
int LibraryInitCount();
// The default context, null while the library is not initialised.
TranslationContext *DefaultContext();

} // namespace erxlat
