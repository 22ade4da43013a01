// The verb-group preparatory pass that is not built yet: it leaves the chunk as it is.
#include "verb_group_rules.h"

namespace fexlat {

void SplitPasPhrase(TranslationContext &) {}

} // namespace fexlat
