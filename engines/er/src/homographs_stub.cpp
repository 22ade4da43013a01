// Stand-in for homograph resolution and the dictionary query until they
// exist: every reading stays and no word counts as known.
#include "lexical_stage.h"

namespace erxlat {

void ResolveHomographs(TranslationContext &) {}

int IsWordKnown(TranslationContext &, const char *) {
    return 0;
}

} // namespace erxlat
