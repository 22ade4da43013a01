/*
 * These thin adapters over the platform loader and the dictionary calls reshape arguments and pass
 * them on; they keep no state and check no result.
 */
#include "library_helpers.h"

#include "alphakit/alphakit.h"
#include "platform/library.h"
#include "vocab32/text_routines.h"
#include "vocab32/vocab32.h"

#include <cstring>
#include <string>
#include <string_view>

namespace fexlat {

platform::HMODULE LoadLibraryByName(const char *name) {
    const std::size_t length = std::strlen(name);
    std::u16string wide(length + 1, u'\0');
    StrAnsiToUnicodeBuff2(vocab32::kFrenchTextLanguage, name, wide.data(),
                          static_cast<std::uint32_t>(length));
    // The view leaves out the extra zero element: a name of 8 characters gives a view of 8 over a
    // buffer of 9, whose last element still terminates the text.
    return platform::LoadLibrary(std::u16string_view(wide.data(), length));
}

void *EntryByName(platform::HMODULE module, const char *name) {
    // The platform loader takes entry names as 8-bit text, as the libraries export them.
    return platform::GetProcAddress(module, name);
}

void FlexEnding(const TranslationContext &context, std::uint8_t *out, std::int16_t paradigm,
                std::int16_t form) {
    DFLEX(context.dictHandle, out, paradigm, form);
}

void FlexBases(const TranslationContext &context, std::int16_t *bases) {
    GetFlexBases(context.dictHandle, bases);
}

} // namespace fexlat
