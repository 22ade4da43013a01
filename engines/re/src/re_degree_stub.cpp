// Stand-in for the degree step of the adjective rules until it has its own
// file: nothing is joined.
#include "re_form_transfer.h"

namespace rexlat {

std::int16_t ApplyDegree(TranslationContext &, std::int16_t *, std::int16_t, std::int16_t) {
    return 0;
}

} // namespace rexlat
