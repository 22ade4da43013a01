#include "code_positions.h"
#include "lexical_loop.h"
#include "tokens.h"
#include "word_nodes.h"

#include <algorithm>

namespace erxlat {

namespace {

void MarkHostTokenPossessive(TranslationContext &context, UnpackedEntry &entry) {
    const unsigned char *text = context.SentenceText();
    const int p = context.lexical.scanPosition;
    // The apostrophe and the 's' lie inside the chunk; the blank after them
    // may be the first blank past its end.
    if (p + 1 >= context.chunk.chunkLength)
        return;
    const unsigned char c = text[p];
    const bool apostrophe = c == '\'' || c == 0xC2;
    if (c != ' ' && apostrophe && (text[p + 1] == 's' || text[p + 1] == 'S') &&
        text[p + 2] == ' ') {
        entry.code[kCodePossessive] = 's';
        context.lexical.scanPosition = static_cast<std::int16_t>(p + 2);
    }
}

} // namespace

void MakeHostTokenNode(TranslationContext &context, int length, UnpackedEntry entry) {
    // A host may claim more than the chunk holds: the token ends with the chunk.
    const int end = std::min<int>(context.lexical.scanPosition + std::max(length, 0),
                                  context.chunk.chunkLength);
    context.lexical.scanPosition = static_cast<std::int16_t>(end);
    UnpackedEntry local = entry;
    MarkHostTokenPossessive(context, local);
    AddWordNode(context, local, context.itemCount);
}

} // namespace erxlat
