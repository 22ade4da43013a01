// Table-lookup loops shared by the string operations.
#pragma once

#include "char_tables.h"

#include <cstddef>
#include <cstdint>

namespace alphakit {

// count bytes of src through one plane of the language's table into dst
// (which may be src); nothing happens when either pointer is null.
char *MapBytes(std::uint32_t language, Plane plane, const char *src, char *dst, std::size_t count);
// The same in place up to the terminator.
char *MapString(std::uint32_t language, Plane plane, char *str);
// Case reversal of count bytes in place, on the Windows or the DOS code page.
char *ReverseBytes(std::uint32_t language, bool oem, char *buf, std::size_t count);

} // namespace alphakit
