// Until the verb-group synthesis is linked in, a sentence's items keep the
// texts and codes the walk gave them.
#include "verb_group.h"

namespace regenmod {

void SynthesizeVerbGroup(SynthesisContext &) {}

} // namespace regenmod
