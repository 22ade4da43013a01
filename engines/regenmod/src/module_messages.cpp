/*
 * Shows the module's 8-bit messages as wide-text OK boxes; both overloads meet in the pointer
 * form, which widens text and caption first.
 */
#include "module_messages.h"

#include "platform/message_sink.h"

namespace regenmod {

namespace {

constexpr unsigned char kCyrillicFirst = 0xC0;
constexpr char16_t kCyrillicBase = u'\u0410';

std::u16string Widen(const char *text) {
    std::u16string wide;
    for (const char *p = text; p != nullptr && *p != 0; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // Byte 0xE0 lies 0x20 above 0xC0 and so becomes U+0430; ASCII bytes keep their value.
        wide += c >= kCyrillicFirst ? static_cast<char16_t>(kCyrillicBase + (c - kCyrillicFirst))
                                    : static_cast<char16_t>(c);
    }
    return wide;
}

} // namespace

void ShowModuleBox(const char *text, const char *caption) {
    platform::MessageBox(Widen(text), Widen(caption), platform::MB_OK);
}

void ShowModuleBox(const std::string &text, const std::string &caption) {
    ShowModuleBox(text.c_str(), caption.c_str());
}

} // namespace regenmod
