// The nodes of the lexical stage: the fixed-text entry every token starts
// from, and the node of an entry (or of a word joined with its phrase) put at
// a word number of the chunk's list.
#include "re_recognizers.h"

#include "ersupport/strings.h"
#include "ersupport/word_records.h"

#include <cstring>
#include <memory>
#include <new>

namespace rexlat {

namespace {

constexpr char kFixedTextCode[] = "000000000                     ";
static_assert(sizeof(kFixedTextCode) == erxlat::kCodeLength + 1);
constexpr int kClassCopyPos = 27;
constexpr int kCaseMarkPos = 29;

void PlaceNode(TranslationContext &context, std::unique_ptr<ersupport::WordNode> node,
               std::int16_t number) {
    if (ersupport::WordList *list = context.words.get())
        list->PlaceNode(std::move(node), number);
}

void PutNode(TranslationContext &context, ersupport::UnpackedEntry &entry, const char *tokenText,
             std::int16_t number) {
    entry.code[kCaseMarkPos] = context.caseMark;
    std::unique_ptr<ersupport::WordNode> node(new (std::nothrow) ersupport::WordNode);
    if (!node)
        return;
    ersupport::FromDictEntry(*node, entry, context.textPos, context.tokenClass);
    ersupport::CopyString(tokenText, node->tokenText.data(), ersupport::kWordTextLength);
    PlaceNode(context, std::move(node), number);
}

} // namespace

void InitFixedTextItem(TranslationContext &context, const char *text) {
    ersupport::UnpackedEntry &entry = context.wordEntry;
    ersupport::CopyString(text, entry.word, ersupport::kEntryWordLength);
    std::memcpy(entry.code, kFixedTextCode, erxlat::kCodeLength);
    entry.code[kClassCopyPos] = '0';
    ersupport::ConcatStrings(text, "#", entry.text, erxlat::kItemTextLength);
    for (int k = 0; k < erxlat::kItemPairs; ++k) {
        entry.paradigms[k] = 0;
        entry.forms[k] = 0;
    }
    entry.paradigms[0] = erxlat::kFixedTextParadigm;
}

void AddWordNode(TranslationContext &context, ersupport::UnpackedEntry entry) {
    PutNode(context, entry, context.tokenSource.data(), context.wordIndex);
}

void AddMergedWordNode(TranslationContext &context, ersupport::UnpackedEntry entry,
                       ersupport::UnpackedPhraseEntry phrase, std::int16_t *index) {
    char head[ersupport::kEntryWordLength + 2];
    char tail[ersupport::kPhraseWordLength + 1];
    ersupport::CopyString(entry.word, head, ersupport::kEntryWordLength);
    ersupport::CopyString(phrase.phrase, tail, ersupport::kPhraseWordLength);
    ersupport::TrimTrailingBlanks(head);
    ersupport::TrimTrailingBlanks(tail);
    char joined[ersupport::kEntryWordLength + 2];
    ersupport::ConcatStrings(head, " ", joined, ersupport::kEntryWordLength);
    ersupport::ConcatStrings(joined, tail, joined, ersupport::kEntryWordLength);
    ersupport::UnpackedEntry merged = entry;
    ersupport::CopyString(joined, merged.word, ersupport::kEntryWordLength);
    std::memcpy(merged.code, phrase.code, erxlat::kCodeLength);
    ersupport::CopyString(phrase.text, merged.text, erxlat::kItemTextLength);
    for (int k = 0; k < erxlat::kItemPairs; ++k) {
        merged.paradigms[k] = phrase.paradigms[k];
        merged.forms[k] = phrase.forms[k];
    }
    PutNode(context, merged, joined, *index);
}

} // namespace rexlat
