// The engine frame holds the in-text host tags; the engine names them as its own.
#pragma once

#include "tvframe/host_tag.h"

namespace erxlat {
using tvframe::MakeHostTag;
using tvframe::ParseHostTag;
} // namespace erxlat
