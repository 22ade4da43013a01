// The support library of the Russian pair holds this record; the engine names its
// declarations as its own.
#pragma once

#include "rupair/sentence_item.h"

namespace erxlat {
using namespace rupair;
} // namespace erxlat
