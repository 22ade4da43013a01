// Stand-ins for the dictionary lookups and node makers of the lexical stage
// until they have their own files: nothing is found, every node is made from
// the entry it is given.
#include "re_recognizers.h"

#include "ersupport/strings.h"
#include "ersupport/word_records.h"

#include <cstring>
#include <memory>
#include <new>

namespace rexlat {

namespace {

constexpr char kFixedTextCode[] = "000000000                     ";
constexpr int kClassCopyPos = 27;
constexpr int kCaseMarkPos = 29;

// In a list of 4, number 5 is inserted, number 3 replaces a node, and number 7 is dropped. The
// list owns a node once it accepts it; a refused or dropped one is freed here.
void PlaceNode(TranslationContext &context, std::unique_ptr<ersupport::WordNode> node,
               std::int16_t number) {
    ersupport::WordList *list = context.words.get();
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

} // namespace

// Both results are zeroed so that a caller does not act on an earlier lookup. The entries and
// indexes stay as they were.
void LookupWordAndPhrase(TranslationContext &, const char *, ersupport::UnpackedEntry &,
                         ersupport::UnpackedPhraseEntry &, std::int16_t *phraseLength,
                         std::int16_t *found, std::int16_t *, std::int16_t *) {
    *phraseLength = 0;
    *found = 0;
}

std::int16_t LookupPhraseContinuation(TranslationContext &, char *) {
    return 0;
}

// Text and mark stay as passed. IsWordKnown sets the mark to blank before its fold, so it finds it
// blank afterwards and answers 0.
void FoldTokenCase(TranslationContext &, char *, std::int16_t *, std::int16_t *found, char *) {
    *found = 0;
}

char ToLowerCyrillic(TranslationContext &, char c) {
    return c;
}

std::int16_t LookupAbbreviation(TranslationContext &, char *, ersupport::UnpackedEntry &) {
    return 0;
}

std::int16_t NormalizeSpellingVariants(TranslationContext &, char *) {
    return 0;
}

// A text "abc" gives the word "abc" and the translation "abc#". Clearing the entry first also
// drops the forms and readings of an earlier word.
void InitFixedTextItem(TranslationContext &context, const char *text) {
    ersupport::UnpackedEntry &entry = context.wordEntry;
    entry = ersupport::UnpackedEntry{};
    ersupport::CopyString(text, entry.word, ersupport::kEntryWordLength);
    std::memcpy(entry.code, kFixedTextCode, erxlat::kCodeLength);
    entry.code[kClassCopyPos] = '0';
    ersupport::ConcatStrings(text, "#", entry.text, erxlat::kItemTextLength);
    entry.paradigms[0] = erxlat::kFixedTextParadigm;
}

void AddWordNode(TranslationContext &context, ersupport::UnpackedEntry entry) {
    // The entry is a copy, so the mark written here does not reach the caller's wordEntry.
    entry.code[kCaseMarkPos] = context.caseMark;
    std::unique_ptr<ersupport::WordNode> node(new (std::nothrow) ersupport::WordNode);
    if (!node)
        return;
    ersupport::FromDictEntry(*node, entry, context.textPos, context.tokenClass);
    ersupport::CopyString(context.tokenSource.data(), node->tokenText.data(),
                          ersupport::kWordTextLength);
    PlaceNode(context, std::move(node), context.wordIndex);
}

void AddMergedWordNode(TranslationContext &context, ersupport::UnpackedEntry entry,
                       ersupport::UnpackedPhraseEntry, std::int16_t *index) {
    // AddWordNode places its node by context.wordIndex, so the index is lent for the call and then
    // put back.
    const std::int16_t saved = context.wordIndex;
    context.wordIndex = *index;
    AddWordNode(context, entry);
    context.wordIndex = saved;
}

} // namespace rexlat
