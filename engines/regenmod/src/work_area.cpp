#include "work_area.h"

#include "module_messages.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace regenmod {

namespace {

constexpr char kBlank = ' ';

void BlankCode(std::array<char, kSlotCodeSize> &code) {
    code[0] = static_cast<char>(erxlat::kCodeLength);
    std::memset(code.data() + 1, kBlank, erxlat::kCodeLength);
}

void CopyIn(SynthesisWorkArea &area, const ersupport::SentenceItem *items, int count) {
    std::memset(area.codes[0].data(), 0, kSlotCodeSize);
    std::memset(area.texts[0].data(), 0, kSlotTextSize - 1);
    for (int i = 1; i <= count; ++i) {
        const ersupport::SentenceItem &item = items[i];
        area.positions[i] = item.position;
        area.codes[i][0] = static_cast<char>(erxlat::kCodeLength);
        std::memcpy(area.codes[i].data() + 1, item.code, erxlat::kCodeLength);
        // The item's text ends at its NUL or at its field's end.
        const std::size_t length = strnlen(item.text, erxlat::kItemTextLength);
        std::memcpy(area.texts[i].data(), item.text, length);
        area.texts[i][length] = 0;
        for (int j = 1; j <= erxlat::kItemPairs; ++j) {
            area.pairs[i][j].paradigm = item.paradigms[j - 1];
            area.pairs[i][j].form = item.forms[j - 1];
        }
    }
    for (int slot = count + 1; slot <= kLastWorkSlot; ++slot) {
        BlankCode(area.codes[slot]);
        area.positions[slot] = 0;
        area.texts[slot][0] = 0;
        for (int j = 1; j < kSlotTriples; ++j) {
            area.pairs[slot][j].paradigm = 0;
            area.pairs[slot][j].form = 0;
        }
    }
    BlankCode(area.codes[0]);
}

void CopyBack(const SynthesisWorkArea &area, ersupport::SentenceItem *items, int count) {
    for (int i = 1; i <= count; ++i) {
        ersupport::SentenceItem &item = items[i];
        item.position = area.positions[i];
        std::memcpy(item.code, area.codes[i].data() + 1, erxlat::kCodeLength);
        item.codeEnd = 0;
        std::memset(item.text, 0, erxlat::kItemTextLength);
        const std::size_t length = strnlen(area.texts[i].data(), erxlat::kItemTextLength);
        std::memcpy(item.text, area.texts[i].data(), length);
        item.text[length] = 0;
        for (int j = 1; j <= erxlat::kItemPairs; ++j) {
            item.paradigms[j - 1] = area.pairs[i][j].paradigm;
            item.forms[j - 1] = area.pairs[i][j].form;
        }
    }
}

} // namespace

void RunSynthesis(SynthesisContext &context) {
    context.sentenceStart = 1;
    context.orderLength = 0;
    context.verbGroupMarkCount = 0;
    context.orderItems[0] = static_cast<std::int16_t>(context.sentenceStart - 1);
    std::memset(context.orderCodes[0].data(), '0', kOrderCodeSize);
    context.orderCodes[0][0] = 0;
}

void XsintRe(SynthesisContext &context, std::int16_t *count, ersupport::SentenceItem *items) {
    if (count == nullptr || items == nullptr)
        return;
    // The work area has 250 item slots and the caller's array room for the
    // item after the last: a larger count is cut to what both can take.
    const int n = std::clamp<int>(*count, 0, kMaxChunkItems);
    std::unique_ptr<SynthesisWorkArea> area(new (std::nothrow) SynthesisWorkArea);
    if (!area) {
        ShowModuleBox("No memory", kModuleLabel);
        return;
    }
    context.itemCount = static_cast<std::int16_t>(n);
    context.items = items;
    context.workArea = area.get();
    for (int k = 0; k < kOrderEntries - 1; ++k)
        context.orderCodes[k].fill(0);
    CopyIn(*area, items, n);
    context.clearedEachCall = 0;
    context.clause = ClauseWalkState{};
    context.firstItem = 1;
    context.afterLastItem = static_cast<std::int16_t>(n + 1);
    RunSynthesis(context);
    const int back = std::clamp<int>(context.itemCount, 0, kMaxChunkItems);
    CopyBack(*area, items, back);
    *count = static_cast<std::int16_t>(back);
    items[back + 1].code[0] = kBlank;
    items[back + 1].codeEnd = 0;
    context.workArea = nullptr;
    context.items = nullptr;
}

} // namespace regenmod
