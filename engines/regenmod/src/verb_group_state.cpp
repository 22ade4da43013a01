/*
 * Small helpers that test codes and edit item texts in a SynthesisContext. The prefix helpers
 * differ in level: one takes an item and joins raw characters, the other takes an order entry and
 * works on its first item.
 */
#include "verb_group_state.h"

#include "agreement_tables.h"
#include "module_tables.h"
#include "order_services.h"
#include "rupair/code_positions.h"

#include <cstring>
#include <string>

namespace regenmod {

bool IsTimeNoun(char c) {
    return CharInSet(c, platform::oem866("aбъ1югd2ry").data()) != 0;
}

// The letter c is paired with a fixed '0' and compared with the entry's kCodeFeature and third
// code positions.
bool EntryAgrees(const SynthesisContext &context, int k, char c, int mode) {
    return CodeLettersAgree(c, '0', EntryPos(context, k, rupair::kCodeFeature),
                            EntryPos(context, k, 3), mode) != 0;
}

int ReplaceItemText(SynthesisContext &context, int item, const char *text) {
    const std::span<char> target = ItemText(context, item);
    if (target.empty() || text == nullptr)
        return 0;
    const std::size_t n = std::strlen(text);
    // An overlong text is refused whole, never cut, so a 0 return leaves the item unchanged.
    if (n > static_cast<std::size_t>(kMaxTextLength))
        return 0;
    // The extra byte carries the terminating zero.
    std::memcpy(target.data(), text, n + 1);
    return 1;
}

int PrefixRawText(SynthesisContext &context, int item, const char *prefix) {
    if (!IsEditableItem(context, item) || prefix == nullptr)
        return 0;
    const std::string joined = std::string(prefix) + ItemTextOr(context, item);
    return ReplaceItemText(context, item, joined.c_str());
}

void PrefixWordToEntry(SynthesisContext &context, int k, const char *word) {
    const int item = FirstItemOf(context, k);
    const std::span<char> text = ItemText(context, item);
    if (text.empty())
        return;
    PrefixWordToItem(word, text, CapitalMarkOf(context, item));
}

void SetFixedText(SynthesisContext &context, int item, const char *text) {
    SetItemTranslation(context, item, kFixedParadigm, 0, text);
}

std::int16_t FlexBound(int base) {
    return Tables().flex.Bound(base);
}

} // namespace regenmod
