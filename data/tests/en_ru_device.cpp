/*
 * Supplies the English-Russian setup: engine library, built directory and data file names, in the
 * same field order as the English-French one but without a NAMES file.
 */
#include "direction_device.h"

namespace enru {

DirectionSetup EnRuSetup() {
    return DirectionSetup{"ER",
                          "00020001",
                          "English-Russian",
                          "tvenru",
                          {{ERXLAT32_PATH, "ERXLAT32.so"}},
                          EN_RU_BUILT_DIR,
                          {"GENDICT.ER", "FLEX.ER", "PREFIX.ER", "GRAMMAR.ER", "USERDICT.ER"}};
}

} // namespace enru
