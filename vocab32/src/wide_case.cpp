/*
 * Maps one UTF-16 unit to upper or lower case through a C.UTF-8 locale created on first use;
 * without that locale only ASCII is mapped.
 */
#include "vocab32/wide_case.h"

#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace vocab32 {

namespace {

locale_t CaseLocale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

} // namespace

char16_t MapWideCase(char16_t c, bool upper) {
    // Half of a surrogate pair has no case of its own.
    if (c >= 0xD800 && c <= 0xDFFF) {
        return c;
    }
    wint_t mapped = c;
    if (const locale_t locale = CaseLocale(); locale != static_cast<locale_t>(0)) {
        mapped = upper ? towupper_l(c, locale) : towlower_l(c, locale);
    } else if (c < 0x80) {
        mapped = upper ? std::towupper(c) : std::towlower(c);
    }
    return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : c;
}

} // namespace vocab32
