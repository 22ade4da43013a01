// Lookups of a few words through every reading export of VOCAB32, as the
// engines make them; shared by the dictionary and inflection-table targets.
#pragma once

#include "vocab32/vocab32.h"

namespace fuzzsupport {

// DHReadFN, DHReadExt in every mode (with and without the whole-word bit),
// DFLEX over the first paradigms and forms and at the edges, the bases and
// the gender codes.
void LookUpEverything(DictHandle set);

} // namespace fuzzsupport
