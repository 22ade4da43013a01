#include "clauses/transfer_standins.h"

namespace fexlat::clauses {

TransferPassHook &TransferPassStandinHook() {
    static TransferPassHook hook;
    return hook;
}

std::int16_t RenderRelativeOne(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

std::int16_t RenderInfinitiveTo(TranslationContext &, std::int16_t, std::int16_t) {
    return 0;
}

} // namespace fexlat::clauses
