// The three dictionary-library entries the engine calls, bound by ordinal
// when the library is initialised: the extended lookup for every token, the
// plain lookup for base forms and the ending of a Russian word form.
#pragma once

#include "vocab32/vocab32.h"

#include <cstdint>

namespace erxlat {

struct VocabFunctions {
    ::DHReadExtProc readExt = nullptr;
    ::DHReadFNProc readFn = nullptr;
    ::DFLEXProc flex = nullptr;
};

// The bound entries, shared by every context. An entry that is not bound
// answers "not found" (lookups) or an empty ending (word forms).
const VocabFunctions &Vocab();

// Binds the entries from the dictionary library: first the file in the data
// directory, then the one the loader finds by its bare name. Answers 1 when
// all three were found; otherwise the entries stay unbound.
int BindVocabulary(const char *directory);
// Releases the library bound by BindVocabulary.
void UnbindVocabulary();

// Replaces the entries (tests install a dictionary of their own); answers
// the previous ones.
VocabFunctions SetVocabFunctions(const VocabFunctions &functions);

} // namespace erxlat
