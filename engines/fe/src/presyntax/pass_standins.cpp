// Stand-ins for the passes and queries of other parts of the engine (see the header).
#include "pass_standins.h"

#include "agreement.h"
#include "fe_context.h"
#include "group_table.h"
#include "items.h"
#include "noun_group_automaton.h"
#include "readings.h"

#include <algorithm>

namespace fexlat {

int CanBeFeminine(TranslationContext &context, std::int16_t position, unsigned char letter) {
    return CanBePlural(context, position, letter);
}
int CanBeMasculine(TranslationContext &context, std::int16_t position, unsigned char letter) {
    return CanBeSingular(context, position, letter);
}
void NeutralizeGender(TranslationContext &context, std::int16_t position, unsigned char letter) {
    NeutralizeNumber(context, position, letter);
}

} // namespace fexlat
