/*
 * Small text helpers for joining registry and file paths and for converting between bytes and
 * 16-bit units.
 */
#include "translator/registry_key.h"

namespace translator {

// Empty text stays empty, so AppendPath onto an empty path gives "ER" and not "\ER".
void AddTrailingBackslash(std::u16string &text) {
    if (!text.empty() && text.back() != u'\\' && text.back() != u'/')
        text.push_back(u'\\');
}

void AppendPath(std::u16string &path, std::u16string_view name) {
    AddTrailingBackslash(path);
    path += name;
}

std::u16string WidenBytes(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    // Going through unsigned char avoids sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
    for (const char byte : bytes)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(byte)));
    return text;
}

std::string NarrowChars(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    // The high byte is lost, so units above 0xFF do not survive: 0x0416 becomes 0x16.
    for (const char16_t unit : text)
        bytes.push_back(static_cast<char>(unit & 0xFF));
    return bytes;
}

} // namespace translator
