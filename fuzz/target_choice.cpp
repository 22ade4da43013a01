// The choice of one fuzz target in its shared harness, from the target's definitions; a
// target defines only what its harness asks.
#include "target_choice.h"

namespace fuzzsupport {

#ifdef FUZZED_STEM
const char *FuzzedStem() {
    return FUZZED_STEM;
}
#endif

#ifdef TVDATA_KIND
int TvdataKind() {
    return TVDATA_KIND;
}
#endif

#ifdef FUZZED_TABLE
int FuzzedTable() {
    return FUZZED_TABLE;
}
#endif

} // namespace fuzzsupport
