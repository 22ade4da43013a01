// Membership of a code character in a literal set of code characters.
#pragma once

#include "rupair/strings.h"

namespace erxlat {

inline bool In(unsigned char c, const char *set) {
    return rupair::CharPos(c, set) != 0;
}

} // namespace erxlat
