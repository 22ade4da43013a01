// Library-wide state of the engine: its lifecycle on the frame's policy, the
// default context, the data tables and the binding of REGENMOD.
#pragma once

#include "re_context.h"

#include "tvframe/lifecycle.h"

#include <cstdint>

namespace rexlat {

// The library's lifecycle (tvframe/lifecycle.h). Its first host loads the
// five data files, binds REGENMOD and makes the default context; a further
// host on the same handle shares all of it; the last MainDone deletes the
// default context and frees the prefix table and REGENMOD.
tvframe::LibraryLifecycle &Lifecycle();

// True while a host is served.
bool LibraryReady();
TranslationContext *DefaultContext();

} // namespace rexlat
