// The nodes of the lexical stage: the fixed-text entry every token starts
// from, and the node of an entry (or of a word joined with its phrase) put at
// a word number of the chunk's list.
#include "re_recognizers.h"

#include "rupair/code_positions.h"
#include "rupair/strings.h"
#include "rupair/word_records.h"

#include <cstring>
#include <memory>
#include <new>

namespace rexlat {

namespace {

constexpr char kFixedTextCode[] = "000000000                     ";
static_assert(sizeof(kFixedTextCode) == rupair::kCodeLength + 1);
constexpr int kClassCopyPos = rupair::kCodeClassCharacter;
constexpr int kCaseMarkPos = rupair::kCodeCaseMark;

// The unique_ptr parameter takes ownership from the caller. With a word list the node moves into
// it; without one the node is destroyed when this function returns, so nothing leaks.
void PlaceNode(TranslationContext &context, std::unique_ptr<rupair::WordNode> node,
               std::int16_t number) {
    if (rupair::WordList *list = context.words.get())
        list->PlaceNode(std::move(node), number);
}

void PutNode(TranslationContext &context, rupair::UnpackedEntry &entry, const char *tokenText,
             std::int16_t number) {
    // This writes into the entry passed in by reference. Both callers hand over a copy of their
    // own, so the case mark never reaches the entry their caller holds.
    entry.code[kCaseMarkPos] = context.lexical.caseMark;
    // When memory runs out the nothrow form gives null and the word is left out of the list; the
    // void return tells the caller nothing about it.
    std::unique_ptr<rupair::WordNode> node(new (std::nothrow) rupair::WordNode);
    if (!node)
        return;
    rupair::FromDictEntry(*node, entry, context.lexical.textPos, context.lexical.tokenClass);
    rupair::CopyString(tokenText, node->tokenText.data(), rupair::kWordTextLength);
    PlaceNode(context, std::move(node), number);
}

} // namespace

// Fills the context's wordEntry in place. A text "abc" gives the word "abc" and the translation
// text "abc#", with pair 0 alone carrying the fixed-text paradigm.
void InitFixedTextItem(TranslationContext &context, const char *text) {
    rupair::UnpackedEntry &entry = context.lexical.wordEntry;
    rupair::CopyString(text, entry.word, rupair::kEntryWordLength);
    std::memcpy(entry.code, kFixedTextCode, rupair::kCodeLength);
    entry.code[kClassCopyPos] = '0';
    rupair::ConcatStrings(text, "#", entry.text, rupair::kItemTextLength);
    // The entry lives in the context between tokens, so pairs left by an earlier word must be
    // cleared before pair 0 is set.
    for (int k = 0; k < rupair::kItemPairs; ++k) {
        entry.paradigms[k] = 0;
        entry.forms[k] = 0;
    }
    entry.paradigms[0] = rupair::kFixedTextParadigm;
}

void AddWordNode(TranslationContext &context, rupair::UnpackedEntry entry) {
    PutNode(context, entry, context.lexical.tokenSource.data(), context.wordIndex);
}

// The merged entry starts as a copy of the word's entry, then takes its code, text and
// paradigm/form pairs from the phrase. Its word is both texts without trailing blanks, one blank
// between them: "ab  " and "cd " give "ab cd".
void AddMergedWordNode(TranslationContext &context, rupair::UnpackedEntry entry,
                       rupair::UnpackedPhraseEntry phrase, std::int16_t *index) {
    char head[rupair::kEntryWordLength + 2];
    char tail[rupair::kPhraseWordLength + 1];
    rupair::CopyString(entry.word, head, rupair::kEntryWordLength);
    rupair::CopyString(phrase.phrase, tail, rupair::kPhraseWordLength);
    rupair::TrimTrailingBlanks(head);
    rupair::TrimTrailingBlanks(tail);
    char joined[rupair::kEntryWordLength + 2];
    rupair::ConcatStrings(head, " ", joined, rupair::kEntryWordLength);
    rupair::ConcatStrings(joined, tail, joined, rupair::kEntryWordLength);
    rupair::UnpackedEntry merged = entry;
    rupair::CopyString(joined, merged.word, rupair::kEntryWordLength);
    std::memcpy(merged.code, phrase.code, rupair::kCodeLength);
    rupair::CopyString(phrase.text, merged.text, rupair::kItemTextLength);
    for (int k = 0; k < rupair::kItemPairs; ++k) {
        merged.paradigms[k] = phrase.paradigms[k];
        merged.forms[k] = phrase.forms[k];
    }
    // The joined text also serves as the node's token text, in place of the token source. The
    // index is only read, so the caller's number stays as it was.
    PutNode(context, merged, joined, *index);
}

} // namespace rexlat
