/*
 * Describes the Russian-English direction as plain data, from which the RuEnTranslation fixture
 * builds its DirectionDevice.
 */
#include "direction_device.h"

namespace enru {

// Builds a new value on each call, so no test shares its setup with another.
DirectionSetup RuEnSetup() {
    return DirectionSetup{"RE",
                          "00010002",
                          "Russian-English",
                          "tvruen",
                          {{REXLAT32_PATH, "REXLAT32.so"}, {REGENMOD_PATH, "REGENMOD.so"}},
                          RU_EN_BUILT_DIR,
                          {"GENDICT.RE", "FLEX.RE", "PREFIX.RE", "TREE.RE", "LEXADJ.RE",
                           "LEXVERB.RE", "grammar.re", "USERDICT.RE"}};
}

} // namespace enru
