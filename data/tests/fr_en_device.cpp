/*
 * Describes the French-English direction, its engine library and its data files, for the
 * DirectionDevice that the sentence tests translate through.
 */
#include "direction_device.h"

namespace enru {

DirectionSetup FrEnSetup() {
    // Values bind by position, so their order must follow DirectionSetup.
    return DirectionSetup{"FE",
                          "00010008",
                          "French-English",
                          "tvfren",
                          {{FEXLAT32_PATH, "FEXLAT32.so"}},
                          FR_EN_BUILT_DIR,
                          {"GENDICT.FE", "FLEX.FE", "PREFIX.FE", "TREE.FE", "FLET.FE", "LEXNOUN.FE",
                           "LEXADJ.FE", "LEXVERB.FE", "USERDICT.FE"}};
}

} // namespace enru
