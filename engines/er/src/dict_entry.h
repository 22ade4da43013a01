// Moved to the support library, which the Russian pair shares.
#pragma once

#include "rupair/dict_entry.h"

namespace erxlat {

using rupair::kEntryWordLength;
using rupair::kPhraseWordLength;
using rupair::UnpackedEntry;
using rupair::UnpackedPhraseEntry;

} // namespace erxlat
