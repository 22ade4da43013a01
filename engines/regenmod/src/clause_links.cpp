#include "clause_links.h"

namespace regenmod {

// Until the module's agreement tables are linked in, nothing agrees and the
// order list is left as it is.
int ClauseAgree(SynthesisContext &, char, char, char, char, std::int16_t) {
    return 0;
}

void ClausePushOrdered(SynthesisContext &, std::int16_t, const char *) {}

} // namespace regenmod
