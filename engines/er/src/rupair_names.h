// The engine names the declarations of the Russian pair's support library
// (sentence items, the chunk state, dictionary entries, the position map's
// span handles) and the engine frame's in-text host tags as its own.
#pragma once

#include "rupair/chunk_state.h"
#include "rupair/dict_entry.h"
#include "rupair/position_map.h"
#include "rupair/sentence_item.h"

#include "tvframe/host_tag.h"

namespace erxlat {
using namespace rupair;
using tvframe::MakeHostTag;
using tvframe::ParseHostTag;
} // namespace erxlat
