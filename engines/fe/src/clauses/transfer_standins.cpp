#include "clauses/transfer_standins.h"

namespace fexlat::clauses {

TransferPassHook &TransferPassStandinHook() {
    static TransferPassHook hook;
    return hook;
}

void TransferPronounHeads(TranslationContext &context, std::int16_t first, std::int16_t last) {
    if (auto &hook = TransferPassStandinHook())
        hook(context, first, last);
}

void TransferReadingsAndVerbGroups(TranslationContext &, std::int16_t, std::int16_t) {}

void RenderClauseGroups(TranslationContext &, std::int16_t, std::int16_t, std::int16_t) {}

void TransferRelativeOfKindP(TranslationContext &, std::int16_t, std::int16_t) {}

} // namespace fexlat::clauses
