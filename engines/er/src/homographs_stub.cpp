// Stand-in for homograph resolution until it exists: every reading stays.
#include "lexical_stage.h"

namespace erxlat {

void ResolveHomographs(TranslationContext &) {}

} // namespace erxlat
