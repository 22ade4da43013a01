/*
 * Turns dictionary records into word nodes and puts them into the context's word list under a
 * given number. The add functions take the entry by value, so the marks MakeNode writes into it
 * stay out of the caller's record. Case mark, token class and phrase flag come from the lexical
 * state, which must therefore still describe this token. InflectAllVariants later replaces the
 * stems in a placed node by written forms. ItemsToWordList starts from the sentence items instead
 * and builds a separate list. Running out of memory adds no node, or gives a null list.
 */
#include "word_nodes.h"
#include "code_positions.h"

#include "lexical_stage.h"
#include "word_forms.h"

#include "rupair/strings.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace erxlat {

namespace {

constexpr std::int16_t kRecordNodeCapacity = 1;
constexpr std::int16_t kRecordNodeGrowth = 2;

// A second class already in the record is kept, since only a blank is overwritten. The hyphen is
// tested first, so a word with both signs, such as "and/or-type", gets '-' and the slash test then
// finds no blank.
void MarkCompoundWord(UnpackedEntry &entry, char caseMark) {
    entry.code[kCodeCaseMark] = caseMark;
    if (std::strchr(entry.word, '-') != nullptr && entry.code[kCodeSecondClass] == ' ')
        entry.code[kCodeSecondClass] = '-';
    if (std::strchr(entry.word, '/') != nullptr && entry.code[kCodeSecondClass] == ' ')
        entry.code[kCodeSecondClass] = '/';
}

// Takes ownership: when the context has no word list, the node is freed here on return.
void PlaceNode(TranslationContext &context, std::unique_ptr<rupair::WordNode> node,
               std::int16_t number) {
    if (rupair::WordList *list = context.wordList.get())
        list->PlaceNode(std::move(node), number);
}

std::unique_ptr<rupair::WordNode> MakeNode(TranslationContext &context, UnpackedEntry &entry,
                                           std::int16_t endPosition) {
    // The marks go into the entry first because FromDictEntry builds the node from it.
    MarkCompoundWord(entry, context.lexical.caseMark);
    std::unique_ptr<rupair::WordNode> node(new (std::nothrow) rupair::WordNode);
    if (!node)
        return nullptr;
    FromDictEntry(*node, entry, endPosition, context.lexical.tokenClassLetter);
    node->phraseFlag = context.lexical.phraseFlag;
    node->tokenClassRaw = context.lexical.tokenClassLetter;
    return node;
}

// A new node (capacity 1, growth 2) filled the same way; null without memory.
rupair::WordNodeBase *FromEntryRecord(UnpackedEntry &entry) {
    auto *node = new (std::nothrow) rupair::WordNodeBase(kRecordNodeCapacity, kRecordNodeGrowth);
    if (node != nullptr)
        rupair::FillNodeFromEntry(*node, entry);
    return node;
}

} // namespace

void AddWordNodeAt(TranslationContext &context, UnpackedEntry entry, std::int16_t number,
                   std::int16_t endPosition) {
    std::unique_ptr<rupair::WordNode> node = MakeNode(context, entry, endPosition);
    if (!node)
        return;
    node->tokenText.fill(0);
    rupair::CopyString(context.lexical.surfaceText.data(), node->tokenText.data(),
                       rupair::kWordTextLength);
    PlaceNode(context, std::move(node), number);
}

void AddWordNode(TranslationContext &context, UnpackedEntry entry, std::int16_t number) {
    AddWordNodeAt(context, entry, number, context.lexical.scanPosition);
}

// The node carries the English of both parts but the codes, translation, paradigms and forms of
// the phrase alone: "look" with the phrase "after" becomes the word "look after", read as the
// phrase entry says.
void AddMergedWordNode(TranslationContext &context, UnpackedEntry entry, UnpackedPhraseEntry phrase,
                       std::int16_t number) {
    rupair::TrimTrailingBlanks(entry.word);
    rupair::TrimTrailingBlanks(phrase.phrase);
    char merged[kLookupTextLength + 1];
    rupair::ConcatStrings(entry.word, " ", merged, kLookupTextLength);
    rupair::ConcatStrings(merged, phrase.phrase, merged, kLookupTextLength);
    rupair::CopyString(merged, entry.word, kEntryWordLength);
    std::memcpy(entry.text, phrase.text, sizeof entry.text);
    std::memcpy(entry.code, phrase.code, kCodeLength);
    std::memcpy(entry.paradigms, phrase.paradigms, sizeof entry.paradigms);
    std::memcpy(entry.forms, phrase.forms, sizeof entry.forms);
    std::unique_ptr<rupair::WordNode> node = MakeNode(context, entry, context.lexical.scanPosition);
    if (!node)
        return;
    // The token text is the joined English form here, not the surface text that AddWordNodeAt
    // uses.
    node->tokenText = node->englishForm;
    PlaceNode(context, std::move(node), number);
}

void CopyDictEntry(const UnpackedEntry &source, UnpackedEntry &target) {
    target = source;
}

void InflectAllVariants(TranslationContext &context, std::int16_t number) {
    rupair::WordNode *node = context.wordList ? context.wordList->Node(number) : nullptr;
    if (node == nullptr)
        return;
    for (int r = 0; r < node->GetCount(); ++r) {
        rupair::WordReading *reading = node->Reading(r);
        for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
            rupair::ReadingVariant *variant = reading->Variant(v);
            if (variant == nullptr || variant->paradigm == kFixedTextParadigm)
                continue;
            char form[kWordFormLength + 1];
            GenerateWordForm(context, variant->text.data(), variant->paradigm, variant->form, form);
            rupair::CopyString(form, variant->text.data(), kItemTextLength);
            // Marking the variant as fixed text makes the pass repeatable: a second run skips it
            // instead of inflecting a finished word again.
            variant->paradigm = kFixedTextParadigm;
            variant->form = 0;
        }
    }
}

rupair::WordList *ItemsToWordList(TranslationContext &context, std::int16_t count) {
    std::unique_ptr<rupair::WordList> list(new (std::nothrow) rupair::WordList);
    if (!list)
        return nullptr;
    list->sentenceItems = context.itemArray ? context.itemArray->data() : nullptr;
    // Item 0 is not copied, and a larger count is cut to kItemCapacity - 1; zero or a negative
    // count gives an empty list.
    const int last = std::clamp<int>(count, 0, kItemCapacity - 1);
    for (int i = 1; i <= last; ++i) {
        const SentenceItem &item = context.Items()[i];
        UnpackedEntry entry{};
        std::strcpy(entry.word, "*");
        std::memcpy(entry.code, item.code, kCodeLength);
        rupair::CopyString(item.text, entry.text, kItemTextLength);
        std::memcpy(entry.paradigms, item.paradigms, sizeof entry.paradigms);
        std::memcpy(entry.forms, item.forms, sizeof entry.forms);
        std::unique_ptr<rupair::WordNodeBase> base(FromEntryRecord(entry));
        std::unique_ptr<rupair::WordNode> node(new (std::nothrow) rupair::WordNode);
        if (!base || !node)
            return nullptr;
        static_cast<rupair::WordNodeBase &>(*node).CopyFrom(*base);
        if (list->InsertItem(list->GetCount() + 1, node.get()) == 0)
            return nullptr;
        // The list takes the node over once InsertItem has succeeded; until then the unique_ptr
        // frees it on the error return.
        node.release();
    }
    return list.release();
}

} // namespace erxlat
