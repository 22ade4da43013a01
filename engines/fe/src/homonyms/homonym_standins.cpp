#include "homonyms/homonym_standins.h"

#include "presyntax/items.h"
#include "readings.h"

namespace fexlat {

int HandleLocution(TranslationContext &, std::int16_t &) {
    return 0;
}
int ApplyLateLexicalRule(TranslationContext &, std::int16_t) {
    return 0;
}

} // namespace fexlat
