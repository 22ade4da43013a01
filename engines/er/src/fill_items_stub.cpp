// Stand-in for the copy from word nodes to items until the node-to-record
// conversions exist: each node's readings are written in the text form
// (variants joined by '&', each reading ended by '#') with their pairs.
#include "lexical_stage.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

void FillSentenceItems(ersupport::WordList &wordList, std::int16_t &count) {
    SentenceItem *items = wordList.sentenceItems;
    const int words = wordList.GetCount();
    count = static_cast<std::int16_t>(words);
    if (items == nullptr)
        return;
    int i = 1;
    for (; i <= words && i <= kMaxItems; ++i) {
        const ersupport::WordNode *node = wordList.Node(i);
        SentenceItem &item = items[i];
        item = SentenceItem{};
        if (node == nullptr)
            continue;
        std::memcpy(item.code, node->codeString.data(), kCodeLength);
        item.position = node->endPosition;
        int length = 0;
        int pair = 0;
        for (int r = 0; r < node->GetCount(); ++r) {
            const ersupport::WordReading *reading = node->Reading(r);
            for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
                const ersupport::ReadingVariant *variant = reading->Variant(v);
                if (variant == nullptr)
                    continue;
                for (const char *c = variant->text.data(); *c != 0 && length < kItemTextLength; ++c)
                    item.text[length++] = *c;
                if (length < kItemTextLength)
                    item.text[length++] = v + 1 < reading->GetCount() ? '&' : '#';
                if (pair < kItemPairs) {
                    item.paradigms[pair] = variant->paradigm;
                    item.forms[pair] = variant->form;
                    ++pair;
                }
            }
        }
        item.text[length] = 0;
    }
    items[std::min(i, kItemCapacity - 1)].code[0] = 0;
}

} // namespace erxlat
