// Small helpers of the clause network's actions over work-area slots: codes
// handed on as 31-byte codes, slot texts read and written within bounds, and
// set tests on code letters. A slot outside 0..250 reads as blank (an empty
// text) and is never written; slot 0 is never written either.
#pragma once

#include "clause_state.h"
#include "item_services.h"
#include "synthesis_context.h"
#include "work_area.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace regenmod {

// A walk code as the 31-byte code the order list and the article choice take.
inline std::array<char, kOrderCodeSize> Code31(const ClauseCode30 &code) {
    std::array<char, kOrderCodeSize> out{};
    out[0] = 30;
    std::memcpy(out.data() + 1, code.data(), code.size());
    return out;
}

// The 30 code positions of slot k; thirty blanks outside 0..250.
inline ClauseCode30 SlotCode30(const SynthesisContext &context, int k) {
    ClauseCode30 code;
    code.fill(' ');
    if (context.workArea != nullptr && k >= 0 && k <= kLastWorkSlot)
        std::memcpy(code.data(), context.workArea->codes[k].data() + 1, code.size());
    return code;
}

// The 31-byte code of slot k, or a blank one outside 0..250 (a copy, so that
// a service that writes into it cannot reach past the work area).
inline std::array<char, kSlotCodeSize> SlotCode31(const SynthesisContext &context, int k) {
    std::array<char, kSlotCodeSize> code;
    code.fill(' ');
    code[0] = 30;
    if (context.workArea != nullptr && k >= 0 && k <= kLastWorkSlot)
        code = context.workArea->codes[k];
    return code;
}

// The text of slot k, "" outside 0..250.
inline const char *SlotText(const SynthesisContext &context, int k) {
    if (context.workArea == nullptr || k < 0 || k > kLastWorkSlot)
        return "";
    return context.workArea->texts[k].data();
}

// The writable text of an editable slot (1..250), else an empty span.
inline std::span<char> EditableText(SynthesisContext &context, int k) {
    if (!IsEditableItem(context, k))
        return {};
    return context.workArea->texts[k];
}

// Sets the text of an editable slot, cut at 86 characters.
inline void SetSlotTextCut(SynthesisContext &context, int k, const std::string &text) {
    std::span<char> target = EditableText(context, k);
    if (target.empty())
        return;
    const std::size_t n = std::min(text.size(), target.size() - 1);
    std::memcpy(target.data(), text.data(), n);
    target[n] = 0;
}

// The capital mark (position 29) of an editable slot, else a scratch byte.
inline char *CapitalMarkPtr(SynthesisContext &context, int k, char &scratch) {
    if (!IsEditableItem(context, k))
        return &scratch;
    return &context.workArea->codes[k][30];
}

// Code position pos of an editable slot as a writable byte, else scratch
// (which holds the blank a slot outside the work area reads as).
inline char *SlotCodePtr(SynthesisContext &context, int k, int pos, char &scratch) {
    scratch = ' ';
    if (!IsEditableItem(context, k) || pos < 0 || pos >= 30)
        return &scratch;
    return &context.workArea->codes[k][pos + 1];
}

// The variant-1 paradigm of slot k, 0 outside the work area.
inline std::int16_t FirstParadigm(const SynthesisContext &context, int k) {
    if (context.workArea == nullptr || k < 0 || k > kLastWorkSlot)
        return 0;
    return context.workArea->pairs[k][1].paradigm;
}

// A set test on a code letter: the zero character is in every set.
inline bool InSet(char c, const char *set) {
    return CharInSet(c, set) != 0;
}

// Order entry number orderLength, when there is one.
inline bool HasLastEntry(const SynthesisContext &context) {
    return context.orderLength >= 1 && context.orderLength < kOrderEntries;
}

} // namespace regenmod
