/*
 * Synthesises one chunk of sentence items: XsintRe copies the caller's items into a temporary work
 * area, RunSynthesis rewrites them there, and the result is copied back. The walk takes the item
 * at its position, picks a rule by class letter and pushes items onto the context's order list.
 * That list is started afresh for a sentence and goes to the verb group step when it is closed.
 * SentenceWalk carries the position and the pending question items from rule to rule. RunSynthesis
 * does nothing without a work area, and XsintRe lends the context one just for the length of its
 * call.
 */
#include "work_area.h"

#include "clause_network.h"
#include "driver_rules.h"
#include "item_services.h"
#include "module_messages.h"
#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "synthesis_prepass.h"
#include "verb_group.h"
#include "walk_class_rules.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace regenmod {

namespace {

constexpr char kBlank = ' ';

// Byte 0 holds the length 30 and the letters follow it, so code position p lies at byte p + 1; the
// class, position 0, is byte 1.
void BlankCode(std::array<char, kSlotCodeSize> &code) {
    code[0] = static_cast<char>(rupair::kCodeLength);
    std::memset(code.data() + 1, kBlank, rupair::kCodeLength);
}

// A blank code in every slot, copied over the slots that hold no item.
const std::array<std::array<char, kSlotCodeSize>, kWorkSlots> &BlankCodes() {
    // Built on the first call and kept, so later chunks only copy from it.
    static const auto codes = [] {
        std::array<std::array<char, kSlotCodeSize>, kWorkSlots> blank{};
        for (auto &code : blank) {
            BlankCode(code);
        }
        return blank;
    }();
    return codes;
}

// Items and slots both count from 1; items[0] is not read. The count must already be within
// 0..249.
void CopyIn(SynthesisWorkArea &area, const rupair::SentenceItem *items, int count) {
    std::memset(area.codes[0].data(), 0, kSlotCodeSize);
    std::memset(area.texts[0].data(), 0, kSlotTextSize - 1);
    for (int i = 1; i <= count; ++i) {
        const rupair::SentenceItem &item = items[i];
        area.positions[i] = item.position;
        area.codes[i][0] = static_cast<char>(rupair::kCodeLength);
        std::memcpy(area.codes[i].data() + 1, item.code, rupair::kCodeLength);
        // The item's text ends at its NUL or at its field's end.
        const std::size_t length = strnlen(item.text, rupair::kItemTextLength);
        std::memcpy(area.texts[i].data(), item.text, length);
        area.texts[i][length] = 0;
        // The area counts pairs from 1 and the item from 0, so pair 1 takes paradigms[0] and
        // forms[0].
        for (int j = 1; j <= rupair::kItemPairs; ++j) {
            area.pairs[i][j].paradigm = item.paradigms[j - 1];
            area.pairs[i][j].form = item.forms[j - 1];
        }
    }
    // The slots after the items: blank codes, no position, no text, no
    // pairs. Each field's slots lie one after the other, so they are filled
    // in a few block writes.
    const auto first = static_cast<std::size_t>(std::max(count, 0) + 1);
    // With 3 items, slots 4 to 250 are filled; at the limit of 249, first is 250 and one slot
    // remains. The area is allocated without being cleared, so unfilled slots would hold leftover
    // bytes.
    if (first <= static_cast<std::size_t>(kLastWorkSlot)) {
        const std::array<std::array<char, kSlotCodeSize>, kWorkSlots> &blank = BlankCodes();
        std::copy(blank.begin() + static_cast<std::ptrdiff_t>(first), blank.end(),
                  area.codes.begin() + static_cast<std::ptrdiff_t>(first));
        std::fill(area.positions.begin() + static_cast<std::ptrdiff_t>(first), area.positions.end(),
                  std::int16_t{0});
        // A NUL in byte 0 is enough to make the text empty; the rest of the slot is not cleared.
        for (std::size_t slot = first; slot < area.texts.size(); ++slot) {
            area.texts[slot][0] = 0;
        }
        std::memset(static_cast<void *>(area.pairs[first].data()), 0,
                    (area.pairs.size() - first) * sizeof(area.pairs[0]));
    }
    // Slot 0 ends up blank instead of zeroed, so a look at the item before the first finds a blank
    // class.
    BlankCode(area.codes[0]);
}

void CopyBack(const SynthesisWorkArea &area, rupair::SentenceItem *items, int count) {
    for (int i = 1; i <= count; ++i) {
        rupair::SentenceItem &item = items[i];
        item.position = area.positions[i];
        std::memcpy(item.code, area.codes[i].data() + 1, rupair::kCodeLength);
        item.codeEnd = 0;
        // Zeroing the field first leaves no tail of a longer old text behind a shorter new one. A
        // work text longer than the field is cut at kItemTextLength.
        std::memset(item.text, 0, rupair::kItemTextLength);
        const std::size_t length = strnlen(area.texts[i].data(), rupair::kItemTextLength);
        std::memcpy(item.text, area.texts[i].data(), length);
        item.text[length] = 0;
        for (int j = 1; j <= rupair::kItemPairs; ++j) {
            item.paradigms[j - 1] = area.pairs[i][j].paradigm;
            item.forms[j - 1] = area.pairs[i][j].form;
        }
    }
}

} // namespace

namespace {

// Entry 0 stands for the item just before the sentence, so sentenceStart must be set before this
// is called. Byte 0 of its code, the length, is left alone.
void StartSentenceList(SynthesisContext &context) {
    context.orderLength = 0;
    context.verbGroupMarkCount = 0;
    context.orderItems[0] = static_cast<std::int16_t>(context.sentenceStart - 1);
    std::memset(context.orderCodes[0].data() + 1, '0', kOrderCodeSize - 1);
}

// The end entry after the sentence's items, then its verb groups.
void CloseSentenceList(SynthesisContext &context) {
    // The end entry has item 0 and a code of '0' letters but is not counted: with 5 entries it is
    // entry 6 and orderLength stays 5. It has to stand before the verb group step reads the list.
    const int end = context.orderLength + 1;
    context.orderItems[static_cast<std::size_t>(end)] = 0;
    std::memset(context.orderCodes[static_cast<std::size_t>(end)].data() + 1, '0',
                kOrderCodeSize - 1);
    SynthesizeVerbGroup(context);
}

char ClassOf(const SynthesisContext &context, int item) {
    return CodeAt(context, item, rupair::kCodeClass);
}

// The code handed over is the one in the slot now, so a rule that changes an item's code has to
// run before its push.
void PushAt(SynthesisContext &context, int item) {
    if (IsEditableItem(context, item))
        PushOrderedItem(context, static_cast<std::int16_t>(item),
                        context.workArea->codes[static_cast<std::size_t>(item)].data());
}

void SetFixedText(SynthesisContext &context, int item, const char *text) {
    if (IsEditableItem(context, item))
        SetItemTranslation(context, item, kFixedParadigm, 0, text);
}

// Only '?' turns the pending items into question words; the other marks just drop them. The texts
// are set while the sentence's list is still open.
void EndSentence(SynthesisContext &context, SentenceWalk &walk) {
    const int i = walk.position;
    const bool question = ClassOf(context, i) == '?';
    if (question && walk.howItem != 0)
        SetFixedText(context, walk.howItem, "how");
    if (question && walk.whatItem != 0)
        SetFixedText(context, walk.whatItem, "what");
    // The pending item opens the sentence, so order entry 1 is given the pronoun code as well,
    // with '5' at position 1 in place of that code's own letter.
    if (question && walk.questionItem == context.sentenceStart) {
        SetFixedText(context, walk.questionItem, "what");
        for (int pos = 0; pos < 30; ++pos)
            SetEntryCodeAt(context, 1, pos, kPronounCode[pos]);
        SetEntryCodeAt(context, 1, 1, '5');
    }
    // The closing mark goes into the list before it is closed, so the verb group step sees it as
    // the last entry.
    PushAt(context, i);
    CloseSentenceList(context);
    ++walk.position;
    // Must come before StartSentenceList, which derives entry 0 from it: after a mark at item 7
    // the new start is 8 and entry 0 refers to item 7.
    context.sentenceStart = walk.position;
    walk.continuation = 1;
    walk.questionItem = 0;
    walk.howItem = 0;
    walk.whatItem = 0;
    StartSentenceList(context);
}

// Callers do not advance the walk after this, so the calls made here have to move the position
// past the clause; otherwise the same item would come up again.
void StartClauseWalk(SynthesisContext &context, SentenceWalk &walk) {
    context.caseGovernor = '0';
    context.governorLetter = '0';
    RestructureClauses(context, walk.position);
    ResolveClauseTailPronoun(context, &walk.position);
}

} // namespace

void RunSynthesis(SynthesisContext &context) {
    if (context.workArea == nullptr)
        return;
    SentenceWalk walk;
    context.sentenceStart = 1;
    // The pre-pass's renderings may mark the last order entry: none of an
    // earlier chunk is left for them.
    context.orderLength = 0;
    SynthesisPrePass(context, &walk.questionItem);
    StartSentenceList(context);
    walk.continuation = 1;
    walk.position = 1;
    // Taken once after the pre-pass; the loop does not follow later changes of itemCount.
    const int count = std::clamp<int>(context.itemCount, 0, kMaxChunkItems);
    // A predicative item is taken again under its second reading once; one
    // whose second reading is predicative again is pushed as it stands.
    int redoneItem = 0;
    while (walk.position <= count) {
        const int i = walk.position;
        if (i != redoneItem)
            redoneItem = 0;
        const char c = ClassOf(context, i);
        // This mark at position 7 outranks the class and starts a clause walk. Class 'j' is left
        // out and reaches its own case below.
        if (CodeAt(context, i, 7) == H(platform::oem866("б")[0]) && c != 'j') {
            if (c == 'a' && CodeAt(context, i, 5) == 'q')
                ClauseStartAdjectiveRule(context, walk);
            StartClauseWalk(context, walk);
            continue;
        }
        switch (c) {
        case '!':
        case '.':
        case ':':
        case ';':
        case '?':
            EndSentence(context, walk);
            break;
        case 'c':
            CoordinatorRule(context, walk);
            PushAt(context, i);
            ++walk.position;
            break;
        // Neither a push nor a step follows here, nor for 'p' and the verb classes: those rules
        // must do both themselves.
        case 'd':
            AdverbRule(context, walk);
            break;
        case 'g':
            // The rule gets the position by address and may change it, so the push uses
            // walk.position and not i.
            FixCaseOfG(context, &walk.position);
            PushAt(context, walk.position);
            ++walk.position;
            break;
        case 'i':
            HandleInfinitive(context, &walk.position, &walk.partner, &walk.questionItem,
                             &walk.howItem, &walk.whatItem, &walk.continuation);
            ++walk.position;
            // The next item's markers are resolved now, so the loop meets it under its final
            // class.
            if (ClassOf(context, walk.position) == H(platform::oem866("г")[0]))
                ResolveGroupMarkers(context, walk.position);
            walk.continuation = 1;
            break;
        case 'j':
        case H(platform::oem866("ч")[0]):
            QuestionWordRule(context, walk);
            PushAt(context, i);
            ++walk.position;
            break;
        case 'm':
            PronounRule(context, walk);
            PushAt(context, i);
            ++walk.position;
            break;
        case 'n':
            StartClauseWalk(context, walk);
            break;
        case 'p':
            PrepositionRule(context, walk);
            break;
        case 'v':
        case H(platform::oem866("и")[0]):
        case H(platform::oem866("э")[0]):
            VerbRule(context, walk);
            break;
        case H(platform::oem866("г")[0]):
            // True leaves the item to the loop. On the first pass the markers are resolved and the
            // position stays, so the item is dispatched again by its new class; on the second it
            // is pushed and passed, which keeps the loop from circling on it.
            if (PredicativeRule(context, walk)) {
                if (redoneItem == i) {
                    PushAt(context, i);
                    ++walk.position;
                } else {
                    redoneItem = i;
                    ResolveGroupMarkers(context, i);
                }
            }
            break;
        default:
            PushAt(context, i);
            ++walk.position;
            break;
        }
        // No rule moves the walk back before the chunk.
        if (walk.position < 1)
            walk.position = 1;
    }
    const char last = ClassOf(context, walk.position - 1);
    if (last != '.' && last != ';' && last != ':' && last != '?')
        CloseSentenceList(context);
}

void XsintRe(SynthesisContext &context, std::int16_t *count, rupair::SentenceItem *items) {
    if (count == nullptr || items == nullptr)
        return;
    // The work area has 250 item slots and the caller's array room for the
    // item after the last: a larger count is cut to what both can take.
    const int n = std::clamp<int>(*count, 0, kMaxChunkItems);
    // The area takes about 46 KB: 251 slots of 2 + 31 + 87 + 66 bytes. If it cannot be had, the
    // items, the count and the context are still untouched when the call returns.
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
    context.clause.Restart();
    context.firstItem = 1;
    context.afterLastItem = static_cast<std::int16_t>(n + 1);
    RunSynthesis(context);
    // The clamp keeps back + 1 at 250 or less; that element is written below as a blank end item,
    // so the caller's array must reach one past its last item.
    const int back = std::clamp<int>(context.itemCount, 0, kMaxChunkItems);
    CopyBack(*area, items, back);
    *count = static_cast<std::int16_t>(back);
    items[back + 1].code[rupair::kCodeClass] = kBlank;
    items[back + 1].codeEnd = 0;
    // The area is freed on return, so the context must not keep a pointer to it.
    context.workArea = nullptr;
    context.items = nullptr;
}

} // namespace regenmod
