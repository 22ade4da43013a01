// Library-wide state of the engine: its lifecycle on the frame's policy, the default
// context and the error text. The data tables are the data files' own.
#pragma once

#include "ef_context.h"

#include "feframework/library.h"

#include "tvframe/lifecycle.h"

#include <cstdint>

namespace efxlat {

inline constexpr int kErrorTextSize = feframework::kErrorTextSize;

// The library's lifecycle (tvframe/lifecycle.h). Its first host loads the data files and
// makes the default context; a further host on the same handle shares them; the last
// MainDone deletes the default context and releases the tables. A failed first MainInit is
// not counted, so the next one loads again.
tvframe::LibraryLifecycle &Lifecycle();
// The default context while a host is served, else null.
TranslationContext *DefaultContext();

// The text a failed start leaves: ": " and its message. Nothing in the engine reads it.
const char *ErrorText();
// Writes ": " and the message, only when the message is shorter than 253 characters.
void SetErrorText(const char *message);

} // namespace efxlat
