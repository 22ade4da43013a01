// Stand-in until the data files of the pair are read: nothing to load, no tables, no
// paradigm ranges.
#include "data_files.h"

namespace fexlat {

std::int32_t LoadDataFiles(std::intptr_t, const char *, const char *) {
    return 0;
}

void ReleaseGlobalTables() {}

char ParadigmClass(std::int16_t, std::int16_t &base) {
    base = 0;
    return '?';
}

} // namespace fexlat
