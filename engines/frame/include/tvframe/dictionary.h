// Whether the process's VOCAB32 serves a dictionary handle: MainInit and
// NewContext of every engine refuse a handle it does not.
#pragma once

#include <cstdint>

namespace tvframe {

// True when VOCAB32 has the dictionary set behind the handle open (it names
// the set's general dictionary).
bool VocabServesDictionary(std::intptr_t dictionaryHandle);

} // namespace tvframe
