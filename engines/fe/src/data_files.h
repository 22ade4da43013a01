// The data files of the French pair and the library-global tables read from them.
#pragma once

#include <cstdint>

namespace fexlat {

// Reads the direction's data files from the directory; 0, or the first loader's code.
std::int32_t LoadDataFiles(std::intptr_t dictionaryHandle, const char *directory,
                           const char *prefix);
// Frees the tables the data files filled.
void ReleaseGlobalTables();
// The class letter of an English paradigm ('n', 'a', 'v', else '?') and that class's first
// paradigm.
char ParadigmClass(std::int16_t paradigm, std::int16_t &base);

} // namespace fexlat
