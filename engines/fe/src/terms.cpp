#include "terms.h"

#include "fe_context.h"

#include "feframework/strings.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace fexlat {

namespace {

using feframework::LexColl;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using feframework::WordForm;

constexpr std::int16_t kSpanIdLow = 10000;
constexpr std::int16_t kSpanIdHigh = 31999;
constexpr int kMostItems = 249;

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

// The flat text split into variants: '&' ends a part, '#' a part and its variant; part k
// takes slot k (parts beyond the tenth have no slot and take 0, 0).
void SplitTranslation(WordForm &form, const char *flat, const std::int16_t *paradigms,
                      const std::int16_t *formCodes) {
    char text[kTranslationLength + 1];
    CopyCut(text, flat);
    feframework::TrimTrailingBlanks(text);
    const int n = static_cast<int>(std::strlen(text));
    if (n == 0)
        return;
    char buffer[feframework::kText86 + 1] = {};
    int used = 0;
    int k = 0;
    auto variant = std::unique_ptr<TranslationVariant>(new (std::nothrow) TranslationVariant);
    for (int i = 0; i < n && variant != nullptr; ++i) {
        const char c = text[i];
        const bool separator = c == '#' || c == '&';
        const bool last = i == n - 1;
        if (!separator && used < feframework::kText86)
            buffer[used++] = c;
        if (!separator && !last)
            continue;
        buffer[used] = 0;
        const std::int16_t paradigm = k < kPairs ? paradigms[k] : 0;
        const std::int16_t formCode = k < kPairs ? formCodes[k] : 0;
        variant->AppendPart(buffer, paradigm, formCode);
        used = 0;
        ++k;
        if (c == '#' || last) {
            if (form.Add(variant.get()) >= 0)
                variant.release();
            if (!last)
                variant.reset(new (std::nothrow) TranslationVariant);
        }
    }
}

// The capital mark and the hyphen or slash of the token go into the record's codes before
// its Term is made.
void PrepareCodes(const TranslationContext &context, LookupRecord &record) {
    const char mark = context.lexical.capitalMark;
    if (mark != ' ' && mark != 0)
        record.Codes[29] = mark;
    if (std::strchr(record.Text, '-') != nullptr && record.Codes[27] == ' ')
        record.Codes[27] = '-';
    if (std::strchr(record.Text, '/') != nullptr && record.Codes[27] == ' ')
        record.Codes[27] = '/';
}

// The Term goes to position p: appended at count + 1, else in place of the Term there.
int PutTerm(TranslationContext &context, std::unique_ptr<Term> term, std::int16_t p) {
    if (term == nullptr || context.lexColl == nullptr || p < 1)
        return 0;
    if (context.lexColl->SetAt(static_cast<std::int16_t>(p - 1), term.get()) == 0)
        return 0;
    term.release();
    return 1;
}

std::unique_ptr<Term> MakeTerm(const TranslationContext &context, const LookupRecord &record,
                               std::int16_t sourcePos) {
    auto term = std::unique_ptr<Term>(new (std::nothrow) Term);
    if (term == nullptr)
        return nullptr;
    WordFormFromLookup(*term, record);
    term->sourcePos = sourcePos;
    term->tokenKind = context.lexical.tokenKind;
    term->cutKind = context.lexical.tokenKind;
    term->phraseFlag = context.lookup.phraseFlag;
    CopyCut(term->baseForm, context.lexical.baseForm.data());
    CopyCut(term->baseForm2, context.lexical.baseForm2.data());
    return term;
}

// The part's text followed by '&', cut at 86 characters.
void AppendPartText(const VariantPart &part, char (&out)[kTranslationLength + 1]) {
    feframework::AppendText86(out, part.text);
    feframework::AppendText86(out, "&");
}

void VariantToText(const TranslationVariant &variant, char (&out)[kTranslationLength + 1]) {
    out[0] = 0;
    for (std::int16_t j = 0; j < variant.Count(); ++j)
        AppendPartText(*variant.Part(j), out);
    const std::size_t n = std::strlen(out);
    if (n > 0)
        out[n - 1] = '#';
}

} // namespace

void WordFormFromLookup(WordForm &form, const LookupRecord &record) {
    form.spanId = record.Paradigms[8] == 0 && record.Paradigms[9] >= kSpanIdLow &&
                          record.Paradigms[9] <= kSpanIdHigh
                      ? record.Paradigms[9]
                      : feframework::kNoSpanId;
    form.dictIndex = record.DictIndex;
    char text[kLookupTextLength + 1];
    CopyCut(text, record.Text);
    feframework::TrimTrailingBlanks(text);
    CopyCut(form.text, text);
    std::memcpy(form.codes.data(), record.Codes, feframework::kCodeAreaSize);
    SplitTranslation(form, record.Translation, record.Paradigms, record.FormCodes);
}

int AddTermFromLookup(TranslationContext &context, LookupRecord record, std::int16_t p) {
    return AddTermFromLookupAt(context, record, p, context.lexical.sentencePos);
}

int AddTermFromLookupAt(TranslationContext &context, LookupRecord record, std::int16_t p,
                        std::int16_t s) {
    PrepareCodes(context, record);
    return PutTerm(context, MakeTerm(context, record, s), p);
}

int AddTermFromLookupPair(TranslationContext &context, LookupRecord first,
                          const ExtendedLookupRecord &unit, std::int16_t p) {
    char firstText[kLookupTextLength + 2];
    CopyCut(firstText, first.Text);
    feframework::TrimTrailingBlanks(firstText);
    std::strcat(firstText, " ");
    firstText[kLookupTextLength] = 0;
    char phrase[kPhraseTextLength + 1];
    CopyCut(phrase, unit.PhraseText);
    feframework::TrimTrailingBlanks(phrase);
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
    PrepareCodes(context, first);
    std::unique_ptr<Term> term = MakeTerm(context, first, context.lexical.sentencePos);
    if (term == nullptr)
        return 0;
    const char *base = context.lexical.baseForm.data();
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

void JoinVariantTexts(const Term &term, char (&out)[kTranslationLength + 1]) {
    out[0] = 0;
    int parts = 0;
    for (std::int16_t i = 0; i < term.Count(); ++i) {
        const TranslationVariant &variant = *term.Variant(i);
        parts += variant.Count();
        if (parts > kPairs)
            break;
        char text[kTranslationLength + 1];
        VariantToText(variant, text);
        feframework::AppendText86(out, text);
    }
}

void TermToLookupRecord(const Term &term, LookupRecord &record) {
    record.DictIndex = term.dictIndex;
    std::fill(std::begin(record.Paradigms), std::end(record.Paradigms), 0);
    std::fill(std::begin(record.FormCodes), std::end(record.FormCodes), 0);
    JoinVariantTexts(term, record.Translation);
    std::memset(record.Text, 0, sizeof record.Text);
    CopyCut(record.Text, term.text.data());
    std::memcpy(record.Codes, term.codes.data(), feframework::kCodeAreaSize);
    int slot = 0;
    for (std::int16_t i = 0; i < term.Count() && slot < kPairs; ++i) {
        const TranslationVariant &variant = *term.Variant(i);
        for (std::int16_t j = 0; j < variant.Count() && slot < kPairs; ++j, ++slot) {
            record.Paradigms[slot] = variant.Part(j)->paradigm;
            record.FormCodes[slot] = variant.Part(j)->formCode;
        }
    }
    if (term.spanId > 0 && record.Paradigms[8] == 0)
        record.Paradigms[9] = static_cast<std::int16_t>(term.spanId);
}

void FillSentenceItems(LexColl &list, std::int16_t &itemCount) {
    itemCount = 0;
    auto *items = static_cast<feframework::SentenceItemRecord *>(list.itemArea);
    if (items == nullptr)
        return;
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

} // namespace fexlat
