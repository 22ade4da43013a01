// Stand-ins for the rule library's services (see the header).
#include "rule_library_standins.h"

namespace fexlat {

int RenderVerbObjectLink(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

} // namespace fexlat
