// Until the modal and tense choice is linked in, a verb group keeps the
// words and codes the walk gave it.
#include "modal_tense.h"

namespace regenmod {

void ChooseModalAndTense(SynthesisContext &, ModalTenseCall) {}

} // namespace regenmod
