/*
 * Reads and writes a text as a length byte and its characters inside a fixed-width field.
 */
#include "formats/bytes.h"

#include <algorithm>

namespace tvformats {

// The view points into bytes and shares their lifetime; the caller ensures the field lies inside
// them.
std::string_view GetPrefixed(Bytes bytes, std::size_t at, int field) {
    const std::size_t length =
        std::min<std::size_t>(bytes[at], static_cast<std::size_t>(field - 1));
    return {reinterpret_cast<const char *>(bytes.data()) + at + 1, length};
}

void PutPrefixed(std::vector<std::uint8_t> &out, std::string_view text, int field) {
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(field - 1));
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    out.insert(out.end(), static_cast<std::size_t>(field - 1) - length, 0);
}

} // namespace tvformats
