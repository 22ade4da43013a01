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

constexpr std::int16_t kEntryNodeCapacity = 16;
constexpr std::int16_t kEntryNodeGrowth = 4;
constexpr std::int16_t kRecordNodeCapacity = 1;
constexpr std::int16_t kRecordNodeGrowth = 2;

bool IsSeparator(char c) {
    return c == '#' || c == '&';
}

// Parts past the tenth take the last pair, so that every part keeps a
// paradigm and a form code.
void PairOf(const UnpackedEntry &entry, int k, std::int16_t &paradigm, std::int16_t &form) {
    const int index = std::min(k, kItemPairs - 1);
    paradigm = entry.paradigms[index];
    form = entry.forms[index];
}

void SplitReadings(ersupport::WordNodeBase &node, const UnpackedEntry &entry) {
    const int n = static_cast<int>(std::strlen(entry.text));
    if (n == 0)
        return;
    char part[kItemTextLength + 1];
    int partLength = 0;
    int k = 0;
    auto *open = new (std::nothrow) ersupport::WordReading(1, 1);
    if (open == nullptr)
        return;
    for (int j = 0; j < n; ++j) {
        const char c = entry.text[j];
        const bool last = j == n - 1;
        if (!IsSeparator(c) && !last) {
            if (partLength < kItemTextLength)
                part[partLength++] = c;
            continue;
        }
        if (!IsSeparator(c) && partLength < kItemTextLength)
            part[partLength++] = c;
        part[partLength] = 0;
        std::int16_t paradigm = 0;
        std::int16_t form = 0;
        PairOf(entry, k, paradigm, form);
        open->AppendVariant(ersupport::MakeReadingVariant(part, paradigm, form));
        partLength = 0;
        ++k;
        if (c == '#' || last) {
            node.AppendReading(open);
            open = nullptr;
            if (!last) {
                open = new (std::nothrow) ersupport::WordReading(1, 1);
                if (open == nullptr)
                    return;
            }
        }
    }
    delete open;
}

void FillBase(ersupport::WordNodeBase &node, UnpackedEntry &entry) {
    ersupport::TrimTrailingBlanks(entry.word);
    node.englishForm.fill(0);
    ersupport::CopyString(entry.word, node.englishForm.data(), ersupport::kWordTextLength);
    std::memcpy(node.codeString.data(), entry.code, kCodeLength);
    ersupport::TrimTrailingBlanks(entry.text);
    SplitReadings(node, entry);
}

void MarkCompoundWord(UnpackedEntry &entry, char caseMark) {
    entry.code[kCodeCaseMark] = caseMark;
    if (std::strchr(entry.word, '-') != nullptr && entry.code[kCodeSecondClass] == ' ')
        entry.code[kCodeSecondClass] = '-';
    if (std::strchr(entry.word, '/') != nullptr && entry.code[kCodeSecondClass] == ' ')
        entry.code[kCodeSecondClass] = '/';
}

void PlaceNode(TranslationContext &context, std::unique_ptr<ersupport::WordNode> node,
               std::int16_t number) {
    ersupport::WordList *list = context.wordList.get();
    if (list == nullptr)
        return;
    const int count = list->GetCount();
    if (number == count + 1) {
        if (list->InsertItem(number, node.get()) != 0)
            node.release();
    } else if (number >= 1 && number <= count) {
        ersupport::WordNode *raw = node.release();
        if (list->ReplaceItem(number, raw) == 0)
            delete raw;
    }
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

} // namespace

void FromDictEntry(ersupport::WordNodeBase &node, UnpackedEntry &entry) {
    node.ClearReadings(kEntryNodeCapacity, kEntryNodeGrowth);
    FillBase(node, entry);
}

namespace {

// A new node (capacity 1, growth 2) filled the same way; null without memory.
ersupport::WordNodeBase *FromEntryRecord(UnpackedEntry &entry) {
    auto *node = new (std::nothrow) ersupport::WordNodeBase(kRecordNodeCapacity, kRecordNodeGrowth);
    if (node != nullptr)
        FillBase(*node, entry);
    return node;
}

} // namespace

void FromDictEntry(ersupport::WordNode &node, UnpackedEntry &entry, std::int16_t endPosition,
                   char tokenClass) {
    FromDictEntry(static_cast<ersupport::WordNodeBase &>(node), entry);
    node.endPosition = endPosition;
    node.tokenClass = ersupport::FoldTokenClass(tokenClass);
}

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

namespace {

void BuildReadingText(const ersupport::WordReading &reading, char *out) {
    out[0] = 0;
    for (int v = 0; v < reading.GetCount(); ++v) {
        const ersupport::ReadingVariant *variant = reading.Variant(v);
        if (variant == nullptr)
            continue;
        ersupport::ConcatStrings(out, variant->text.data(), out, kItemTextLength);
        ersupport::ConcatStrings(out, "&", out, kItemTextLength);
    }
    const std::size_t length = std::strlen(out);
    if (length > 0)
        out[length - 1] = '#';
}

} // namespace

void JoinReadingTexts(const ersupport::WordNodeBase &node, char *out) {
    out[0] = 0;
    int total = 0;
    for (int r = 0; r < node.GetCount(); ++r) {
        const ersupport::WordReading *reading = node.Reading(r);
        if (reading == nullptr)
            continue;
        total += reading->GetCount();
        if (total > kItemPairs)
            break;
        char text[kItemTextLength + 1];
        BuildReadingText(*reading, text);
        ersupport::ConcatStrings(out, text, out, kItemTextLength);
    }
}

namespace {

template <typename Record> void WritePairs(const ersupport::WordNodeBase &node, Record &record) {
    int k = 0;
    for (int r = 0; r < node.GetCount() && k < kItemPairs; ++r) {
        const ersupport::WordReading *reading = node.Reading(r);
        for (int v = 0; reading != nullptr && v < reading->GetCount() && k < kItemPairs; ++v) {
            const ersupport::ReadingVariant *variant = reading->Variant(v);
            record.paradigms[k] = variant != nullptr ? variant->paradigm : 0;
            record.forms[k] = variant != nullptr ? variant->form : 0;
            ++k;
        }
    }
}

} // namespace

void WordNodeToDictEntry(const ersupport::WordNodeBase &node, UnpackedEntry &entry) {
    std::fill(std::begin(entry.paradigms), std::end(entry.paradigms), 0);
    std::fill(std::begin(entry.forms), std::end(entry.forms), 0);
    JoinReadingTexts(node, entry.text);
    ersupport::CopyString(node.englishForm.data(), entry.word, kEntryWordLength);
    std::memcpy(entry.code, node.codeString.data(), kCodeLength);
    entry.code[kCodeLength] = 0;
    WritePairs(node, entry);
}

void WordNodeToPhraseEntry(const ersupport::WordNodeBase &node, UnpackedPhraseEntry &phrase) {
    std::fill(std::begin(phrase.paradigms), std::end(phrase.paradigms), 0);
    std::fill(std::begin(phrase.forms), std::end(phrase.forms), 0);
    JoinReadingTexts(node, phrase.text);
    ersupport::CopyString(node.englishForm.data(), phrase.phrase, kPhraseWordLength);
    phrase.fullLength = static_cast<std::int16_t>(std::strlen(node.englishForm.data()));
    std::memcpy(phrase.code, node.codeString.data(), kCodeLength);
    phrase.code[kCodeLength] = 0;
    WritePairs(node, phrase);
}

void FillSentenceItems(ersupport::WordList &wordList, std::int16_t &count) {
    SentenceItem *items = wordList.sentenceItems;
    const int words = wordList.GetCount();
    count = static_cast<std::int16_t>(words);
    if (items == nullptr)
        return;
    int i = 1;
    for (; i <= words && i <= kMaxItems; ++i) {
        SentenceItem &item = items[i];
        item = SentenceItem{};
        const ersupport::WordNode *node = wordList.Node(i);
        if (node == nullptr)
            continue;
        UnpackedEntry entry{};
        WordNodeToDictEntry(*node, entry);
        ersupport::CopyCodeChars(entry.code, item.code, kCodeLength);
        item.codeEnd = 0;
        ersupport::CopyString(entry.text, item.text, kItemTextLength);
        std::memcpy(item.paradigms, entry.paradigms, sizeof item.paradigms);
        std::memcpy(item.forms, entry.forms, sizeof item.forms);
        item.position = node->endPosition;
    }
    items[std::min(i, kItemCapacity - 1)].code[kCodeClass] = 0;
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
