/*
 * Turns UTF-16 text into a small one-font RTF document made of ASCII bytes, which ReadRtf can read
 * back.
 */
#include "platform/ui/rtf.h"

#include <cstdint>

namespace platform::ui {

namespace {

constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Tahoma;}}\r\n"
    "\\uc1\\pard\\plain\\f0 ";
constexpr std::string_view kFooter = "}\r\n";

} // namespace

std::string WriteRtf(std::u16string_view text) {
    std::string rtf(kHeader);
    rtf.reserve(kHeader.size() + text.size() + kFooter.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        if (ch == u'\r' || ch == u'\n') {
            // Takes CR LF as one break, so it doesn't become two paragraphs.
            if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            rtf += "\\par\r\n";
        } else if (ch == u'\t') {
            rtf += "\\tab ";
        } else if (ch == u'\\' || ch == u'{' || ch == u'}') {
            rtf += '\\';
            rtf += static_cast<char>(ch);
        } else if (ch >= 0x20 && ch < 0x7F) {
            rtf += static_cast<char>(ch);
        } else {
            // \uN takes a signed 16-bit number.
            rtf += "\\u";
            rtf += std::to_string(static_cast<std::int16_t>(ch));
            rtf += '?';
        }
    }
    rtf += kFooter;
    return rtf;
}

} // namespace platform::ui
