// The working values of one clause-tail walk, shared by its noun,
// infinitive and adjective rules and its clause end.
#pragma once

#include "transfer/pronoun_group.h"

#include <cstdint>

namespace erxlat {

struct TranslationContext;

struct TailWalk {
    char *verbCode;
    std::int16_t verbGroup;
    int lastGroup;
    int clauseEndItem;
    // The group being walked; a rule may step it back or forward.
    std::int16_t g = 0;
    std::int16_t roleValue = 0;
    std::int16_t pendingRoleValue = 0;
    std::int16_t carriedFormBase = 0;
    char prepositionText[kPrepTextLength + 1] = {};
    bool ended = false;
};

// Verb code position p as a byte.
inline unsigned char V(const TailWalk &w, int p) {
    return static_cast<unsigned char>(w.verbCode[p]);
}

void TransferTailInfinitive(TranslationContext &context, TailWalk &walk);
void TransferTailAdjective(TranslationContext &context, TailWalk &walk);
void FinishClauseTail(TranslationContext &context, TailWalk &walk);

} // namespace erxlat
