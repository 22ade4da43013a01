/*
 * Keeps one shared hook, empty until a caller assigns it through the returned reference.
 */
#include "clauses/transfer_standins.h"

namespace fexlat::clauses {

TransferPassHook &TransferPassStandinHook() {
    static TransferPassHook hook;
    return hook;
}

} // namespace fexlat::clauses
