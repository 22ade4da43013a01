// Stand-in for form choice and output assembly until word-form synthesis
// exists: each item writes the first alternative of its text unchanged, its
// words separated by blanks, and is paired with its source span.
#include "output_assembly.h"

#include <cstring>
#include <new>

namespace erxlat {

namespace {

// Makes room for extra more characters; false when the buffer cannot grow.
bool Reserve(TranslationContext &context, std::int32_t extra) {
    // The buffer grows in whole blocks and never shrinks here. On failure the old buffer, its
    // capacity and the text already in it stay as they were.
    const std::int32_t needed = context.outputPosition + extra;
    if (needed <= context.outputCapacity)
        return true;
    // Rounds up to whole blocks: one character more than kOutputBlock gives two blocks, exactly
    // kOutputBlock gives one.
    const std::int32_t blocks = (needed + kOutputBlock - 1) / kOutputBlock;
    std::unique_ptr<unsigned char[]> grown(new (std::nothrow) unsigned char[blocks * kOutputBlock]);
    if (!grown)
        return false;
    // With nothing written yet there may be no old buffer to copy from, as on the first call after
    // the reset in AssembleOutput.
    if (context.outputPosition > 0)
        std::memcpy(grown.get(), context.outputBuffer.get(), context.outputPosition);
    context.outputBuffer = std::move(grown);
    context.outputBlocks = blocks;
    context.outputCapacity = blocks * kOutputBlock;
    return true;
}

// Text that finds no room is dropped whole, and outputPosition moves only when the bytes were
// really copied.
void Append(TranslationContext &context, const char *text, std::int32_t length) {
    if (length > 0 && Reserve(context, length)) {
        std::memcpy(context.outputBuffer.get() + context.outputPosition, text, length);
        context.outputPosition += length;
    }
}

void AppendBlanks(TranslationContext &context, std::int32_t count) {
    if (count > 0 && Reserve(context, count)) {
        std::memset(context.outputBuffer.get() + context.outputPosition, ' ', count);
        context.outputPosition += count;
    }
}

} // namespace

void ChooseInflections(TranslationContext &) {}

void AssembleOutput(TranslationContext &context) {
    context.outputBuffer.reset();
    context.outputBlocks = 0;
    context.outputCapacity = 0;
    context.outputPosition = 0;
    Reserve(context, kOutputBlock);
    // A later chunk starts with one blank that parts it from the chunk before. The flag is cleared
    // only after this test, so the first chunk keeps the leading blanks it came with.
    if (context.firstChunkFlag == 0)
        context.leadingBlanks = 1;
    AppendBlanks(context, context.leadingBlanks);
    context.firstChunkFlag = 0;

    SentenceItemArray &items = context.Items();
    // Items count from 1; slot 0 is not written.
    for (int i = 1; i <= context.itemCount && i < kItemCapacity; ++i) {
        SentenceItem &item = items[i];
        const std::int32_t before = context.outputPosition;
        char word[kItemTextLength + 1];
        std::int32_t length = 0;
        // Stops at the first '#', so "a&b#c#" becomes "a b". An item whose text is empty or starts
        // with '#' writes nothing and gets no span.
        for (const char *c = item.text; *c != 0 && *c != '#' && length < kItemTextLength; ++c)
            word[length++] = *c == '&' ? ' ' : *c;
        if (length == 0)
            continue;
        Append(context, word, length);
        AppendBlanks(context, 1);
        // The span normally starts at before, since the previous item left a blank there. Its end
        // is the index of the blank after the word: "ab" written at 0 gives 0 and 2.
        const std::int32_t start =
            before == 0 || context.outputBuffer[before - 1] == ' ' ? before : before - 1;
        context.positionMap.AddTargetSpan(start, context.outputPosition - 1,
                                          item.paradigms[kHandlePair]);
    }
    // Drops the blank after the last item. When no item wrote anything the position equals
    // leadingBlanks, and those blanks stay.
    if (context.outputPosition > context.leadingBlanks)
        --context.outputPosition;
    if (context.endOfTextFlag == 1)
        AppendBlanks(context, context.trailingBlanks);
    context.outputLength = context.outputPosition;
}

} // namespace erxlat
