// Stand-ins for the lexical stage and the syntax and transfer stage until
// they have their own files: every token becomes a fixed-text word that
// stands for itself, and no word is known to the query.
#include "re_stages.h"

#include "ersupport/chunk_cutter.h"
#include "ersupport/strings.h"
#include "ersupport/word_records.h"

#include <cstring>
#include <memory>
#include <new>

namespace rexlat {

namespace {

constexpr char kFixedTextCode[] = "000000000                     ";
constexpr int kClassCopyPos = 27;
constexpr char kTokenWord = 'W';
constexpr char kMarks[] = ".,;:!?";

// The fixed-text entry of a token: the text for itself, paradigm 32000.
ersupport::UnpackedEntry FixedTextEntry(const char *token) {
    ersupport::UnpackedEntry entry{};
    ersupport::CopyString(token, entry.word, ersupport::kEntryWordLength);
    std::memcpy(entry.code, kFixedTextCode, erxlat::kCodeLength);
    entry.code[kClassCopyPos] = '0';
    entry.code[erxlat::kCodeLength] = 0;
    ersupport::ConcatStrings(token, "#", entry.text, erxlat::kItemTextLength);
    entry.paradigms[0] = erxlat::kFixedTextParadigm;
    return entry;
}

} // namespace

void AnalyzeWords(TranslationContext &context) {
    context.wordIndex = 0;
    const unsigned char *text = context.SentenceText();
    const int length = context.chunk.chunkLength;
    int pos = 0;
    while (pos < length) {
        while (pos < length && text[pos] == ' ')
            ++pos;
        if (pos >= length)
            break;
        if (context.wordIndex == kMaxChunkItems) {
            // The item array is full: the rest goes to the next chunk.
            ersupport::CarryUntakenText(
                context.chunk, context.positions, context.SentenceText(),
                context.hostRequest != nullptr ? context.hostRequest->length : 0, pos);
            break;
        }
        const int start = pos;
        while (pos < length && text[pos] != ' ')
            ++pos;
        char token[kTokenTextSize] = {};
        const int n = std::min(pos - start, kTokenTextSize - 1);
        std::memcpy(token, text + start, n);
        ersupport::UnpackedEntry entry = FixedTextEntry(token);
        // A mark of its own keeps its character as its class, so that the
        // output sets it against the word before.
        if (n == 1 && std::strchr(kMarks, token[0]) != nullptr)
            entry.code[0] = token[0];
        std::unique_ptr<ersupport::WordNode> node(new (std::nothrow) ersupport::WordNode);
        if (!node)
            return;
        ersupport::FromDictEntry(*node, entry, static_cast<std::int16_t>(pos), kTokenWord);
        ersupport::CopyString(token, node->tokenText.data(), ersupport::kWordTextLength);
        if (context.words->InsertItem(context.words->GetCount() + 1, node.get()) == 0)
            return;
        node.release();
        ++context.wordIndex;
    }
}

void AnalyzeAndTransfer(TranslationContext &context) {
    context.wordIndex = static_cast<std::int16_t>(context.words ? context.words->GetCount() : 0);
    context.itemRangeFirst = 1;
    context.itemRangeEnd = static_cast<std::int16_t>(context.wordIndex + 1);
    context.itemRangeSpare = 0;
}

int IsWordKnown(TranslationContext &, const char *) {
    return 0;
}

} // namespace rexlat
