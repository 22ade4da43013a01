// Stand-in for the verb network's actions until they have their own file:
// no action records or changes anything, so the verb walk leaves the chunk
// as it was.
#include "re_networks.h"

namespace rexlat {

std::int16_t RunVerbAction(TranslationContext &, std::int16_t, std::int16_t *) {
    return 0;
}

} // namespace rexlat
