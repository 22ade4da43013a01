/*
 * Moves translation data between three shapes: flat lookup records, Terms in the context's word
 * list, and the fixed-size sentence items. On the way in, a record becomes a Term, the current
 * token's lexical state (kind, base forms, capital mark, source position) is stamped on it, and
 * PutTerm hands it to the list. On the way out, a Term is first flattened into a LookupRecord, and
 * the sentence items are filled from that record. The Add functions read context.lexical and
 * context.lookup as they stand, so these must already describe the word being added.
 */
#include "terms.h"

#include "fe_context.h"

#include "feframework/strings.h"
#include "feframework/term_records.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace fexlat {

namespace {

using feframework::CollectPartCodes;
using feframework::FillFromRecord;
using feframework::LexColl;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using feframework::VariantToText;
using feframework::WordForm;

// One less than the last usable slot, so that the closing item with class byte 0 still fits at
// index 250 when 249 items are written.
constexpr int kMostItems = 249;

// Copies at most N - 1 characters and terminates. Bytes after the terminator keep their old
// content, which is why callers that need a clean tail clear the field first.
template <std::size_t N> void CopyCut(char (&out)[N], const char *text) {
    std::size_t n = std::min(std::strlen(text), N - 1);
    std::memcpy(out, text, n);
    out[n] = 0;
}

template <std::size_t N> void CopyCut(std::array<char, N> &out, const char *text) {
    std::size_t n = std::min(std::strlen(text), N - 1);
    std::memcpy(out.data(), text, n);
    out[n] = 0;
}

// The flat record of a sentence item: its 31 code bytes, translation and slots, DictIndex -2.
LookupRecord RecordOfItem(const SentenceItem &item, const char *text) {
    LookupRecord record{};
    CopyCut(record.Text, text);
    std::memcpy(record.Codes, item.code, sizeof item.code);
    // The item's text is read only up to its last byte, terminated or not.
    char translation[kTranslationLength + 1] = {};
    std::memcpy(translation, item.text, kTranslationLength);
    std::memcpy(record.Translation, translation, sizeof translation);
    std::copy(std::begin(item.paradigms), std::end(item.paradigms), record.Paradigms);
    std::copy(std::begin(item.forms), std::end(item.forms), record.FormCodes);
    record.DictIndex = feframework::kDictIndexNone;
    return record;
}

// The capital mark and the hyphen or slash of the token go into the record's codes before
// its Term is made.
void PrepareCodes(const TranslationContext &context, const char *text, char *codes) {
    // The capital mark overwrites codes[29], but codes[27] is written only while it is blank. The
    // hyphen is tested first, so a text such as "a-b/c" gets '-' and the slash test then finds the
    // place taken.
    const char mark = context.lexical.capitalMark;
    if (mark != ' ' && mark != 0)
        codes[29] = mark;
    if (std::strchr(text, '-') != nullptr && codes[27] == ' ')
        codes[27] = '-';
    if (std::strchr(text, '/') != nullptr && codes[27] == ' ')
        codes[27] = '/';
}

void PrepareCodes(const TranslationContext &context, LookupRecord &record) {
    PrepareCodes(context, record.Text, record.Codes);
}

// The Term goes to position p: appended at count + 1, else in place of the Term there.
int PutTerm(TranslationContext &context, std::unique_ptr<Term> term, std::int16_t p) {
    if (term == nullptr || context.lexColl == nullptr || p < 1)
        return 0;
    // SetAt counts from 0 while p counts from 1. The list owns the Term only once SetAt has
    // succeeded; on the early returns the unique_ptr still holds it and deletes it.
    if (context.lexColl->SetAt(static_cast<std::int16_t>(p - 1), term.get()) == 0)
        return 0;
    term.release();
    return 1;
}

std::unique_ptr<Term> MakeTerm(const TranslationContext &context, const LookupRecord &record,
                               std::int16_t sourcePos) {
    auto term = TermFromLookup(record, sourcePos, context.lexical.tokenKind);
    if (term == nullptr)
        return nullptr;
    // cutKind keeps the token kind unmapped, whereas TermFromLookup may have stored 'W' in
    // tokenKind. With kind 'R' the Term has tokenKind 'W' and cutKind 'R'.
    term->cutKind = context.lexical.tokenKind;
    term->phraseFlag = context.lookup.phraseFlag;
    CopyCut(term->baseForm, context.lexical.baseForm.data());
    CopyCut(term->baseForm2, context.lexical.baseForm2.data());
    return term;
}

} // namespace

std::unique_ptr<WordForm> WordFormFromItemRecord(const LookupRecord &record) {
    auto form = std::unique_ptr<WordForm>(new (std::nothrow) WordForm);
    if (form != nullptr)
        FillFromRecord(*form, record.Text, sizeof record.Text, record.Codes, record.Translation,
                       record.Paradigms, record.FormCodes);
    return form;
}

std::unique_ptr<WordForm> WordFormFromAltRecord(const ExtendedLookupRecord &record) {
    auto form = std::unique_ptr<WordForm>(new (std::nothrow) WordForm);
    if (form != nullptr)
        FillFromRecord(*form, record.PhraseText, sizeof record.PhraseText, record.Codes,
                       record.Translation, record.Paradigms, record.FormCodes);
    return form;
}

std::unique_ptr<Term> TermFromLookup(const LookupRecord &record, std::int16_t sourcePos,
                                     char kind) {
    auto term = std::unique_ptr<Term>(new (std::nothrow) Term);
    if (term == nullptr)
        return nullptr;
    WordFormFromLookup(*term, record);
    term->sourcePos = sourcePos;
    term->tokenKind = kind == 'P' || kind == 'R' || kind == 'S' ? 'W' : kind;
    return term;
}

int AddTermFromLookup(TranslationContext &context, const LookupRecord &record, std::int16_t p) {
    return AddTermFromLookupAt(context, record, p, context.lexical.sentencePos);
}

int AddTermFromLookupAt(TranslationContext &context, const LookupRecord &record, std::int16_t p,
                        std::int16_t s) {
    // The Term takes the record's codes as they are; the marks go into its own copy, so the
    // record is read only.
    std::unique_ptr<Term> term = MakeTerm(context, record, s);
    if (term != nullptr)
        PrepareCodes(context, record.Text, term->codes.data());
    // A null Term from a failed allocation is passed on as it is; PutTerm answers it with 0.
    return PutTerm(context, std::move(term), p);
}

// The first word supplies only text; codes, translation, slots and DictIndex come from the unit.
// The record is taken by value because it is rebuilt here as the joined record.
int AddTermFromLookupPair(TranslationContext &context, LookupRecord first,
                          const ExtendedLookupRecord &unit, std::int16_t p) {
    char firstText[kLookupTextLength + 2];
    CopyCut(firstText, first.Text);
    feframework::TrimTrailingBlanks(firstText);
    std::strcat(firstText, " ");
    // For a first word of full length this cuts off the blank just appended, keeping the text
    // within kLookupTextLength.
    firstText[kLookupTextLength] = 0;
    char phrase[kPhraseTextLength + 1];
    CopyCut(phrase, unit.PhraseText);
    feframework::TrimTrailingBlanks(phrase);
    // The phrase may already contain the first word. With "pomme", the phrase "de terre" is joined
    // to "pomme de terre", while "pomme de terre" is kept as it is. The blank in the comparison
    // keeps "pommeau" from counting as a match.
    const bool joined = std::strncmp(phrase, firstText, std::strlen(firstText)) != 0;
    char text[kLookupTextLength + kPhraseTextLength + 2] = {};
    if (joined) {
        std::strcpy(text, firstText);
        std::strcat(text, phrase);
    } else {
        std::strcpy(text, phrase);
    }
    CopyCut(first.Text, text);
    std::memcpy(first.Translation, unit.Translation, sizeof first.Translation);
    std::memcpy(first.Codes, unit.Codes, sizeof first.Codes);
    std::copy(std::begin(unit.Paradigms), std::end(unit.Paradigms), first.Paradigms);
    std::copy(std::begin(unit.FormCodes), std::end(unit.FormCodes), first.FormCodes);
    first.DictIndex = unit.DictIndex;
    // Must follow the copy of the unit's codes, which would otherwise overwrite the marks. The
    // text tested is the joined one, so a hyphen in either part counts.
    PrepareCodes(context, first);
    std::unique_ptr<Term> term = MakeTerm(context, first, context.lexical.sentencePos);
    if (term == nullptr)
        return 0;
    const char *base = context.lexical.baseForm.data();
    // Replaces the base form MakeTerm copied from the context, which covers the first word alone.
    // A joined unit gets that base plus the phrase; without a base, or when the phrase already
    // held the first word, the unit's text serves. baseForm2 stays as MakeTerm set it.
    if (joined && base[0] != 0) {
        char joinedBase[2 * feframework::kWordTextLength + kPhraseTextLength + 3] = {};
        std::strcpy(joinedBase, base);
        std::strcat(joinedBase, " ");
        std::strcat(joinedBase, phrase);
        CopyCut(term->baseForm, joinedBase);
    } else {
        CopyCut(term->baseForm, first.Text);
    }
    return PutTerm(context, std::move(term), p);
}

int AddTermFromSentenceItem(TranslationContext &context, std::int16_t p, const SentenceItem &item) {
    // item.position is not used: the Term's source position is the context's current sentencePos.
    return AddTermFromLookup(context, RecordOfItem(item, ""), p);
}

void JoinVariantTexts(const Term &term, char (&out)[kTranslationLength + 1]) {
    out[0] = 0;
    int parts = 0;
    for (std::int16_t i = 0; i < term.Count(); ++i) {
        const TranslationVariant &variant = *term.Variant(i);
        parts += variant.Count();
        // The count is checked before the variant is written, so a variant goes in whole or not at
        // all. With variants of 4, 5 and 3 parts, the first two give 9 and are written; the third
        // would make 12 and ends the loop, dropping any later variants too.
        if (parts > kPairs)
            break;
        char text[kTranslationLength + 1];
        VariantToText(variant, text);
        feframework::AppendText86(out, text);
    }
}

void TermToLookupRecord(const Term &term, LookupRecord &record) {
    record.DictIndex = term.dictIndex;
    JoinVariantTexts(term, record.Translation);
    std::memset(record.Text, 0, sizeof record.Text);
    CopyCut(record.Text, term.text.data());
    std::memcpy(record.Codes, term.codes.data(), feframework::kCodeAreaSize);
    CollectPartCodes(term, record.Paradigms, record.FormCodes);
    // The span id travels in the last paradigm slot, and only when slot 8 is 0; otherwise slot 9
    // stays as CollectPartCodes left it.
    if (term.spanId > 0 && record.Paradigms[8] == 0)
        record.Paradigms[9] = static_cast<std::int16_t>(term.spanId);
}

void TermToLookupRecordEx(const Term &term, ExtendedLookupRecord &record) {
    JoinVariantTexts(term, record.Translation);
    std::memset(record.PhraseText, 0, sizeof record.PhraseText);
    CopyCut(record.PhraseText, term.text.data());
    // Measured on the uncut text, so it can exceed what PhraseText holds: a 60-character text
    // gives 60 with 53 characters stored.
    record.PhraseLength = static_cast<std::uint16_t>(std::strlen(term.text.data()));
    std::memcpy(record.Codes, term.codes.data(), feframework::kCodeAreaSize);
    CollectPartCodes(term, record.Paradigms, record.FormCodes);
}

int TermToSentenceItem(const TranslationContext &context, std::int16_t position,
                       SentenceItem &item) {
    const Term *term = context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(position);
    if (term == nullptr)
        return 0;
    LookupRecord record{};
    TermToLookupRecord(*term, record);
    // Only the leading code bytes that fit the item are kept; the rest of the Term's code area is
    // lost in this form.
    std::memcpy(item.code, record.Codes, sizeof item.code);
    CopyCut(item.text, record.Translation);
    std::copy(std::begin(record.Paradigms), std::end(record.Paradigms), item.paradigms);
    std::copy(std::begin(record.FormCodes), std::end(record.FormCodes), item.forms);
    return 1;
}

void FillSentenceItems(LexColl &list, std::int16_t &itemCount) {
    itemCount = 0;
    auto *items = static_cast<feframework::SentenceItemRecord *>(list.itemArea);
    if (items == nullptr)
        return;
    // Slot 0 is left alone. Three Terms fill items 1 to 3, item 4 gets class byte 0 and itemCount
    // becomes 3; an empty list closes item 1 and gives 0. Terms beyond kMostItems are not written.
    int j = 1;
    for (; j <= list.GetCount() && j <= kMostItems; ++j) {
        LookupRecord record{};
        TermToLookupRecord(*list.TermAt(static_cast<std::int16_t>(j)), record);
        SentenceItem item{};
        item.position = list.TermAt(static_cast<std::int16_t>(j))->sourcePos;
        std::memcpy(item.code, record.Codes, sizeof item.code);
        CopyCut(item.text, record.Translation);
        std::copy(std::begin(record.Paradigms), std::end(record.Paradigms), item.paradigms);
        std::copy(std::begin(record.FormCodes), std::end(record.FormCodes), item.forms);
        std::memcpy(items[j].bytes, &item, sizeof item);
    }
    // The item after the last has class byte 0.
    items[j].bytes[offsetof(SentenceItem, code)] = 0;
    itemCount = static_cast<std::int16_t>(j - 1);
}

std::unique_ptr<LexColl> RebuildLexColl(const TranslationContext &context, std::int16_t n) {
    auto list = std::unique_ptr<LexColl>(new (std::nothrow) LexColl);
    if (list == nullptr)
        return nullptr;
    const auto *items = context.itemArea.get();
    // Without an item area, or with n below 1, the result is an empty list rather than null.
    const int last = items == nullptr ? 0 : std::min<int>(n, feframework::kItemSlots - 1);
    for (int j = 1; j <= last; ++j) {
        SentenceItem item;
        std::memcpy(&item, items[j].bytes, sizeof item);
        const LookupRecord record = RecordOfItem(item, "*");
        auto term = std::unique_ptr<Term>(new (std::nothrow) Term);
        if (term == nullptr)
            return nullptr;
        // The item's position is not carried over, so sourcePos keeps a new Term's value.
        FillFromRecord(*term, record.Text, sizeof record.Text, record.Codes, record.Translation,
                       record.Paradigms, record.FormCodes);
        // A negative result means the list did not take the Term, which is then still owned and
        // freed here; release comes only after success.
        if (list->Add(term.get()) < 0)
            return nullptr;
        term.release();
    }
    return list;
}

} // namespace fexlat
