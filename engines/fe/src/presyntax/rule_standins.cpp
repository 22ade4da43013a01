// Stand-ins for the syntax rule library's queries (see the header).
#include "rule_standins.h"

namespace fexlat {

int IsPronounAfterPreposition(TranslationContext &, std::int16_t) {
    return 0;
}

int CanBePrepositionalObject(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

} // namespace fexlat
