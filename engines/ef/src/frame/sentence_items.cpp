/*
 * Flattens the chunk's Terms into fixed-size item records. Each Term passes through a temporary
 * lookup record, so that its joined text and its code pairs come from the same conversion.
 */
#include "sentence_items.h"

#include "terms.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

void FillSentenceItems(const feframework::LexColl &list, SentenceItems &items,
                       std::int16_t &count) {
    std::int16_t j = 1;
    for (; j <= list.GetCount() && j <= kMostFilledItems; ++j) {
        const auto *term = static_cast<const Term *>(list.TermAt(j));
        feframework::LookupRecord record{};
        TermToLookupRecord(*term, record);
        SentenceItem &item = items[static_cast<std::size_t>(j)];
        std::memcpy(item.code, record.Codes, sizeof item.code);
        item.code[feframework::kCodeAreaSize - 1] = 0;
        const std::size_t n = strnlen(record.Translation, feframework::kTranslationLength);
        std::memcpy(item.text, record.Translation, n);
        item.text[n] = 0;
        std::copy(std::begin(record.Paradigms), std::end(record.Paradigms), item.paradigms);
        std::copy(std::begin(record.FormCodes), std::end(record.FormCodes), item.formCodes);
        item.sourcePosition = term->sourcePos;
    }
    // After the loop j is one past the last filled item: 3 Terms leave j at 4 and count at 3. At
    // the cap of 249, j is 250, the last slot.
    items[static_cast<std::size_t>(j)].code[0] = 0;
    count = static_cast<std::int16_t>(j - 1);
}

} // namespace efxlat
