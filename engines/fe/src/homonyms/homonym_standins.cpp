/*
 * Defines the late lexical rule as a step that answers 0 and changes no Term.
 */
#include "homonyms/homonym_standins.h"

#include "presyntax/items.h"
#include "readings.h"

namespace fexlat {

int ApplyLateLexicalRule(TranslationContext &, std::int16_t) {
    return 0;
}

} // namespace fexlat
