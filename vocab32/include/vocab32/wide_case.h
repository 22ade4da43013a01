// The host's case mapping of UTF-16 units, standing in for the system's.
#pragma once

namespace vocab32 {

// The upper- or lower-case form of one unit; surrogates and units without a
// single-unit mapping stay as they are.
char16_t MapWideCase(char16_t c, bool upper);

} // namespace vocab32
