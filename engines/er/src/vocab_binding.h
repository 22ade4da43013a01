// The VOCAB32 entries the engine calls: the extended lookup for every token,
// the plain lookup for base forms, the ending of a Russian word form, and the
// name query that tells whether a dictionary handle is one of VOCAB32's open
// sets.
//
// The engine links VOCAB32, so these are the very functions of the one
// VOCAB32 in the process: a handle the host got from its InitDictionary means
// the same here. The entries sit in a table so that the engine's own tests
// can put a small dictionary of their own in their place.
#pragma once

#include "vocab32/vocab32.h"

#include <cstdint>

namespace erxlat {

using DictNameExProc = decltype(&::GetDictNameEx);

struct VocabFunctions {
    ::DHReadExtProc readExt = &::DHReadExt;
    ::DHReadFNProc readFn = &::DHReadFN;
    ::DFLEXProc flex = &::DFLEX;
    DictNameExProc dictNameEx = &::GetDictNameEx;
};

// The entries every context uses. An entry left null answers "not found"
// (lookups) or an empty ending (word forms).
const VocabFunctions &Vocab();

// Replaces the entries (tests install a dictionary of their own); answers
// the previous ones.
VocabFunctions SetVocabFunctions(const VocabFunctions &functions);

// True when every entry is there and VOCAB32 knows the handle as an open
// dictionary set: the general dictionary of a live set always has a name.
bool ServesDictionary(std::intptr_t dictionaryHandle);

} // namespace erxlat
