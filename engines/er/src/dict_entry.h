// Moved to the support library, which the Russian pair shares.
#pragma once

#include "ersupport/dict_entry.h"

namespace erxlat {

using ersupport::kEntryWordLength;
using ersupport::kPhraseWordLength;
using ersupport::UnpackedEntry;
using ersupport::UnpackedPhraseEntry;

} // namespace erxlat
