// Stand-in for the English verb-group transfer until it has its own file: a
// group that stands keeps its Russian words and their readings as they are.
#include "re_verb_groups.h"

namespace rexlat {

void TransferEnglishVerbGroup(TranslationContext &, std::int16_t *) {}

} // namespace rexlat
