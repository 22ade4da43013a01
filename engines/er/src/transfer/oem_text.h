// Short code page 866 texts held by value (the Russian pair's OemText), and the test of a
// code character against such a set.
#pragma once

#include "rupair/oem_text.h"

#include <array>
#include <cstddef>

namespace erxlat {

using rupair::Bytes;
using rupair::kOemTextCapacity;
using rupair::OemText;
using rupair::Ru;
using rupair::RuChar;

// 1 when c (compared as a byte) is one of the characters of set.
inline bool InSet(unsigned char c, const char *set) {
    if (c == 0)
        return false;
    for (const char *s = set; *s != 0; ++s)
        if (static_cast<unsigned char>(*s) == c)
            return true;
    return false;
}
inline bool InSet(unsigned char c, const OemText &set) {
    return InSet(c, set.data());
}

} // namespace erxlat
