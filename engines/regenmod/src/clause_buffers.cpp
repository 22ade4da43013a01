#include "clause_buffers.h"

#include "work_area.h"

#include <algorithm>

namespace regenmod {

void BufferClauseItem(SynthesisContext &context, std::int16_t &item, ClauseBuffer &buffer) {
    if (buffer.count >= kClauseBufferEntries || buffer.count < 0 || context.workArea == nullptr ||
        item < 0 || item > kLastWorkSlot)
        return;
    const SynthesisWorkArea &area = *context.workArea;
    ClauseBufferEntry &entry = buffer.entries[++buffer.count];
    entry.itemNumber = item;
    std::copy(area.texts[item].begin(), area.texts[item].end(), entry.text.begin());
    entry.text.back() = 0;
    const auto &code = area.codes[item];
    entry.codeTail = {code[28], code[29], code[30]};
    entry.classLetter = code[1];
    entry.featureLetter = entry.classLetter == 'd' ? code[4] : code[6];
    entry.position4Letter = code[5];
    for (int v = 0; v < kSlotTriples; ++v)
        entry.variants[v] = {area.pairs[item][v].spare, area.pairs[item][v].paradigm,
                             area.pairs[item][v].form};
}

void ResetClauseGroup(SynthesisContext &context) {
    ClauseWalkState &s = context.clause;
    s.pendingPrefix[0] = 0;
    s.pendingPreposition[0] = 0;
    s.groupBuffer.count = 0;
    s.invertedBuffer.count = 0;
    s.headCode = ZeroCode();
}

// The write-back is not linked in yet: the buffers keep their entries.
void FlushClauseBuffers(SynthesisContext &) {}

} // namespace regenmod
