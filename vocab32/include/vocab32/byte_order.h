// Little-endian numbers of the stored layouts.
#pragma once

#include <cstdint>

namespace vocab32 {

// Joins single bytes, so p needs no alignment: 34 12 gives 0x1234.
inline std::uint16_t LoadU16(const std::uint8_t *p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t LoadU32(const std::uint8_t *p) {
    // Widened first, since a high byte shifted by 24 would overflow int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

} // namespace vocab32
