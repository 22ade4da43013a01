// Stand-in for JoinHyphenPair, built by the hyphen-pair rule: until it is
// linked here no pair case applies and nothing changes, so the compound goes
// on to its class-pair rules.
#include "pending_homograph_walk.h"

namespace erxlat {

std::int16_t JoinHyphenPair(TranslationContext &) {
    return 0;
}

} // namespace erxlat
