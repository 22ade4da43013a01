// Helpers of the frame that no stage calls: loading a library and looking up its entries by
// 8-bit names through the platform loader, and the dictionary's endings and inflection
// bases on the context's dictionary set.
#pragma once

#include "fe_context.h"

#include "platform/win_types.h"

#include <cstdint>

namespace fexlat {

// The name widened from the Windows code page with ALPHAKIT's French tables.
platform::HMODULE LoadLibraryByName(const char *name);
void *EntryByName(platform::HMODULE module, const char *name);
// DFLEX and GetFlexBases on the context's dictionary set.
void FlexEnding(const TranslationContext &context, std::uint8_t *out, std::int16_t paradigm,
                std::int16_t form);
void FlexBases(const TranslationContext &context, std::int16_t *bases);

} // namespace fexlat
