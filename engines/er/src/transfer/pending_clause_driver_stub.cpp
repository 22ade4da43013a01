// Stand-in for the verb-form transfer until it exists: the items stay as
// they are.
#include "transfer/pending_clause_driver.h"

namespace erxlat {

int TransferVerbForm(TranslationContext &, int, int, int) {
    return 0;
}

} // namespace erxlat
