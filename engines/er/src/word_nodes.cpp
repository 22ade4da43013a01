#include "word_nodes.h"
#include "code_positions.h"

#include "lexical_stage.h"
#include "word_forms.h"

#include "ersupport/strings.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace erxlat {

namespace {

constexpr std::int16_t kRecordNodeCapacity = 1;
constexpr std::int16_t kRecordNodeGrowth = 2;

void MarkCompoundWord(UnpackedEntry &entry, char caseMark) {
    entry.code[kCodeCaseMark] = caseMark;
    if (std::strchr(entry.word, '-') != nullptr && entry.code[kCodeSecondClass] == ' ')
        entry.code[kCodeSecondClass] = '-';
    if (std::strchr(entry.word, '/') != nullptr && entry.code[kCodeSecondClass] == ' ')
        entry.code[kCodeSecondClass] = '/';
}

void PlaceNode(TranslationContext &context, std::unique_ptr<ersupport::WordNode> node,
               std::int16_t number) {
    if (ersupport::WordList *list = context.wordList.get())
        list->PlaceNode(std::move(node), number);
}

std::unique_ptr<ersupport::WordNode> MakeNode(TranslationContext &context, UnpackedEntry &entry,
                                              std::int16_t endPosition) {
    MarkCompoundWord(entry, context.lexical.caseMark);
    std::unique_ptr<ersupport::WordNode> node(new (std::nothrow) ersupport::WordNode);
    if (!node)
        return nullptr;
    FromDictEntry(*node, entry, endPosition, context.lexical.tokenClassLetter);
    node->phraseFlag = context.lexical.phraseFlag;
    node->tokenClassRaw = context.lexical.tokenClassLetter;
    return node;
}

// A new node (capacity 1, growth 2) filled the same way; null without memory.
ersupport::WordNodeBase *FromEntryRecord(UnpackedEntry &entry) {
    auto *node = new (std::nothrow) ersupport::WordNodeBase(kRecordNodeCapacity, kRecordNodeGrowth);
    if (node != nullptr)
        ersupport::FillNodeFromEntry(*node, entry);
    return node;
}

} // namespace

void AddWordNodeAt(TranslationContext &context, UnpackedEntry entry, std::int16_t number,
                   std::int16_t endPosition) {
    std::unique_ptr<ersupport::WordNode> node = MakeNode(context, entry, endPosition);
    if (!node)
        return;
    node->tokenText.fill(0);
    ersupport::CopyString(context.lexical.surfaceText.data(), node->tokenText.data(),
                          ersupport::kWordTextLength);
    PlaceNode(context, std::move(node), number);
}

void AddWordNode(TranslationContext &context, UnpackedEntry entry, std::int16_t number) {
    AddWordNodeAt(context, entry, number, context.lexical.scanPosition);
}

void AddMergedWordNode(TranslationContext &context, UnpackedEntry entry, UnpackedPhraseEntry phrase,
                       std::int16_t number) {
    ersupport::TrimTrailingBlanks(entry.word);
    ersupport::TrimTrailingBlanks(phrase.phrase);
    char merged[kLookupTextLength + 1];
    ersupport::ConcatStrings(entry.word, " ", merged, kLookupTextLength);
    ersupport::ConcatStrings(merged, phrase.phrase, merged, kLookupTextLength);
    ersupport::CopyString(merged, entry.word, kEntryWordLength);
    std::memcpy(entry.text, phrase.text, sizeof entry.text);
    std::memcpy(entry.code, phrase.code, kCodeLength);
    std::memcpy(entry.paradigms, phrase.paradigms, sizeof entry.paradigms);
    std::memcpy(entry.forms, phrase.forms, sizeof entry.forms);
    std::unique_ptr<ersupport::WordNode> node =
        MakeNode(context, entry, context.lexical.scanPosition);
    if (!node)
        return;
    node->tokenText = node->englishForm;
    PlaceNode(context, std::move(node), number);
}

void CopyDictEntry(const UnpackedEntry &source, UnpackedEntry &target) {
    target = source;
}

void InflectAllVariants(TranslationContext &context, std::int16_t number) {
    ersupport::WordNode *node = context.wordList ? context.wordList->Node(number) : nullptr;
    if (node == nullptr)
        return;
    for (int r = 0; r < node->GetCount(); ++r) {
        ersupport::WordReading *reading = node->Reading(r);
        for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
            ersupport::ReadingVariant *variant = reading->Variant(v);
            if (variant == nullptr || variant->paradigm == kFixedTextParadigm)
                continue;
            char form[kWordFormLength + 1];
            GenerateWordForm(context, variant->text.data(), variant->paradigm, variant->form, form);
            ersupport::CopyString(form, variant->text.data(), kItemTextLength);
            variant->paradigm = kFixedTextParadigm;
            variant->form = 0;
        }
    }
}

ersupport::WordList *ItemsToWordList(TranslationContext &context, std::int16_t count) {
    std::unique_ptr<ersupport::WordList> list(new (std::nothrow) ersupport::WordList);
    if (!list)
        return nullptr;
    list->sentenceItems = context.itemArray ? context.itemArray->data() : nullptr;
    const int last = std::clamp<int>(count, 0, kItemCapacity - 1);
    for (int i = 1; i <= last; ++i) {
        const SentenceItem &item = context.Items()[i];
        UnpackedEntry entry{};
        std::strcpy(entry.word, "*");
        std::memcpy(entry.code, item.code, kCodeLength);
        ersupport::CopyString(item.text, entry.text, kItemTextLength);
        std::memcpy(entry.paradigms, item.paradigms, sizeof entry.paradigms);
        std::memcpy(entry.forms, item.forms, sizeof entry.forms);
        std::unique_ptr<ersupport::WordNodeBase> base(FromEntryRecord(entry));
        std::unique_ptr<ersupport::WordNode> node(new (std::nothrow) ersupport::WordNode);
        if (!base || !node)
            return nullptr;
        static_cast<ersupport::WordNodeBase &>(*node).CopyFrom(*base);
        if (list->InsertItem(list->GetCount() + 1, node.get()) == 0)
            return nullptr;
        node.release();
    }
    return list.release();
}

} // namespace erxlat
