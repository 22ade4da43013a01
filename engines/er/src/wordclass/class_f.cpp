// After a negative determiner ('f'): the coordinating conjunctions of the
// next ten items become "и" (neither ... nor) or "а".
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// Looks ahead from a negative determiner and gives the conjunctions after it their Russian text.
// The word right after the determiner decides the reading for the whole window, and the loop does
// not stop at the first match. The determiner itself is neither changed nor committed here.
constexpr auto kAnd = platform::oem866("и ");
constexpr auto kBut = platform::oem866("а");

} // namespace

void HandleClassF(TranslationContext &context, int i) {
    const ItemView v{context, i};
    const int n = ChunkItemCount(context);
    if (i + 2 > n)
        return;
    const int next = i + 1;
    // With i = 3 and n = 9 this visits items 5 to 9; item 4 is the word the conjunctions are
    // judged by.
    for (int k = i + 2; k <= std::min(i + 10, n); ++k) {
        if (v.C(k, kCodeClass) != 'c' || v.C(k, 4) != 'c')
            continue;
        // This case wins over the contrast below, which needs the word after the conjunction to
        // match the one after the determiner.
        if ((v.C(next, kCodeFeature) == '9' && v.C(next, 10) == 'o') ||
            (v.C(next, kCodeClass) == 'd' && v.C(next, 4) == '1')) {
            AppendWordToGroups(context, k, kAnd.data(), kFixedTextParadigm, 0);
        } else if ((In(v.C(next, kCodeClass), "pj") &&
                    v.C(k + 1, kCodeClass) == v.C(next, kCodeClass)) ||
                   (v.C(next, kCodeClass) == 't' && v.C(next, 3) == 'e' &&
                    std::memcmp(ReadItem(context, k + 1).code, ReadItem(context, next).code,
                                kCodeLength) == 0)) {
            v.Fixed(k, kBut.data());
        }
    }
}

} // namespace erxlat
