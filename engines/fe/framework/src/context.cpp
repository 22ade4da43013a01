/*
 * Builds and releases the buffers and helper objects that a context owns, and keeps a countdown
 * that can make one chosen allocation fail on purpose.
 */
#include "feframework/context.h"
#include "feframework/allocation.h"

namespace feframework {

namespace {

int &RefusalCountdown() {
    static int countdown = 0;
    return countdown;
}

} // namespace

// Counts down only while armed: after RefuseAllocation(3) the third call returns true, and later
// calls return false until it is armed again.
bool AllocationRefused() {
    int &countdown = RefusalCountdown();
    return countdown > 0 && --countdown == 0;
}

void RefuseAllocation(int n) {
    RefusalCountdown() = n;
}

// Stops at the first failure and leaves the parts made so far in the context, where FreeParts
// releases them.
bool AllocateParts(ContextBase &context) {
    context.inputCopy.reset();
    context.owner = MakeOwned<ContextOwner>(&context);
    if (context.owner == nullptr)
        return false;
    context.sentenceText = MakeOwnedArray<unsigned char>(kSentenceBufferSize);
    if (context.sentenceText == nullptr)
        return false;
    context.itemArea = MakeOwnedArray<SentenceItemRecord>(kItemSlots);
    if (context.itemArea == nullptr)
        return false;
    context.lexical = LexicalWork{};
    context.basesQueryFlag = 0;
    context.positionMap =
        MakeOwned<PositionMap>(kSentenceBufferSize, tvframe::kMapSpans, tvframe::kMapPairs);
    return context.positionMap != nullptr && context.positionMap->IsReady() != 0;
}

void FreeParts(ContextBase &context) {
    context.inputCopy.reset();
    context.owner.reset();
    context.itemArea.reset();
    context.sentenceText.reset();
    context.positionMap.reset();
}

} // namespace feframework
