// Stand-in for the lexical and homograph stages until tokenising and lookup
// exist: every blank-separated token becomes one word with a single
// fixed-text reading, the token itself.
#include "lexical_stage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace erxlat {

void AnalyzeWords(TranslationContext &context) {
    ersupport::WordList *list = context.wordList.get();
    if (list == nullptr)
        return;
    const unsigned char *text = context.SentenceText();
    // For "to be" the first token covers positions 0 and 1 and gets endPosition 2, the place of
    // the blank; the second gets 5, the chunk length.
    for (int i = 0; i < context.chunkLength;) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const int start = i;
        while (i < context.chunkLength && text[i] != ' ')
            ++i;
        char token[kItemTextLength + 1];
        // Only the stored text is cut. The scan has already passed the whole token, so endPosition
        // still counts the characters dropped.
        const int length = std::min(i - start, kItemTextLength);
        std::memcpy(token, text + start, length);
        token[length] = 0;

        std::unique_ptr<ersupport::WordNode> node(new (std::nothrow) ersupport::WordNode);
        if (!node)
            return;
        node->endPosition = static_cast<std::int16_t>(i);
        node->tokenClass = 'W';
        std::memset(node->codeString.data(), ' ', node->codeString.size());
        std::memcpy(node->tokenText.data(), token,
                    std::min<std::size_t>(length, ersupport::kWordTextLength));
        auto *reading = new (std::nothrow) ersupport::WordReading;
        if (reading == nullptr)
            return;
        reading->AppendVariant(ersupport::MakeReadingVariant(token, kFixedTextParadigm, 0));
        node->AppendReading(reading);
        // On failure the unique_ptr still owns the node and frees it with its reading. Only after
        // a successful insert does release leave it to the list; without that the node would be
        // deleted while listed.
        if (list->InsertItem(list->GetCount() + 1, node.get()) == 0)
            return;
        node.release();
    }
}

// Each word already has a single reading, so there is nothing to narrow.
void ResolveHomographs(TranslationContext &) {}

int IsWordKnown(TranslationContext &, const char *) {
    return 0;
}

} // namespace erxlat
