// Library-wide state of the engine: how many hosts have initialised it, its
// default context and its data tables.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

// Loads the data tables and makes the default context; 0, or
// kStatusNoDictionary when VOCAB32 does not know the handle, or the first
// loader status, or 40 when the context cannot be made, or
// kStatusDictionaryInUse when another host is served on a different
// dictionary handle. Every successful call counts one host; a repeated call
// on the same handle reloads the tables and keeps the default context.
std::int32_t LibraryInit(std::intptr_t dictionaryHandle, const char *directory, const char *prefix);
// Ends one host's use; the last one frees the default context and the tables.
void LibraryDone();
// Hosts currently initialised.
int LibraryInitCount();
// The default context, null while the library is not initialised.
TranslationContext *DefaultContext();

} // namespace erxlat
