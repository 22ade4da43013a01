#include "clause_actions.h"

#include "case_resolution.h"

#include <cstring>

namespace regenmod {

ClauseActionResult RunClauseAction(SynthesisContext &, std::int16_t &, int) {
    return ClauseActionResult::kContinue;
}

char TakeArticleMark(const SynthesisContext &context, int item) {
    const char cls = SlotCodeAt(context, item, 0);
    const char mark = SlotCodeAt(context, item, 4);
    const bool adjectiveLike =
        cls == 'a' || cls == 'e' || cls == 's' ||
        (cls == 'm' && SlotCodeAt(context, item, 7) == static_cast<char>(0xA1));
    if (adjectiveLike && mark != 0 && std::strchr("tzabq", mark) != nullptr)
        return mark;
    if (SlotCodeAt(context, item, 5) == 'h' || cls == 'h' || SlotCodeAt(context, item, 10) == 't')
        return 't';
    return '*';
}

char TakeFirstItemMark(const SynthesisContext &context, int item) {
    return SlotCodeAt(context, item, 0) == 'a' && SlotCodeAt(context, item, 5) == 'u' ? 'u' : ' ';
}

} // namespace regenmod
