/*
 * Supplies the strings and file names from which the tests' DirectionDevice sets up the
 * English-French engine with its data.
 */
#include "direction_device.h"

namespace enru {

DirectionSetup EnFrSetup() {
    return DirectionSetup{
        "EF",
        "00080001",
        "English-French",
        "tvenfr",
        {{EFXLAT32_PATH, "EFXLAT32.so"}},
        EN_FR_BUILT_DIR,
        {"GENDICT.EF", "FLEX.EF", "PREFIX.EF", "GRAMMAR.EF", "NAMES.EF", "USERDICT.EF"}};
}

} // namespace enru
