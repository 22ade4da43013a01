#include "feframework/term_records.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace feframework {

namespace {

template <std::size_t N> void CopyCut(std::array<char, N> &out, const char *text) {
    std::size_t n = std::min(std::strlen(text), N - 1);
    std::memcpy(out.data(), text, n);
    out[n] = 0;
}

// The part's text followed by '&', cut at 86 characters.
void AppendPartText(const VariantPart &part, char (&out)[kTranslationLength + 1]) {
    AppendText86(out, part.text);
    AppendText86(out, "&");
}

} // namespace

// The flat text split into variants: '&' ends a part, '#' a part and its variant; part k
// takes slot k (parts beyond the tenth have no slot and take 0, 0).
void SplitTranslation(WordForm &form, const char *flat, const std::int16_t *paradigms,
                      const std::int16_t *formCodes) {
    // The flat text is read up to its terminator or its 86th character, whichever comes first.
    char text[kTranslationLength + 1] = {};
    std::memcpy(text, flat, strnlen(flat, kTranslationLength));
    TrimTrailingBlanks(text);
    const int n = static_cast<int>(std::strlen(text));
    if (n == 0)
        return;
    char buffer[kText86 + 1] = {};
    int used = 0;
    int k = 0;
    auto variant = std::unique_ptr<TranslationVariant>(new (std::nothrow) TranslationVariant);
    for (int i = 0; i < n && variant != nullptr; ++i) {
        const char c = text[i];
        const bool separator = c == '#' || c == '&';
        const bool last = i == n - 1;
        if (!separator && used < kText86)
            buffer[used++] = c;
        if (!separator && !last)
            continue;
        buffer[used] = 0;
        const std::int16_t paradigm = k < kRecordPairs ? paradigms[k] : 0;
        const std::int16_t formCode = k < kRecordPairs ? formCodes[k] : 0;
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

// The text (trailing blanks trimmed, cut to 40 characters), all the codes and the variants of
// a flat record.
void FillFromRecord(WordForm &form, const char *recordText, std::size_t textCapacity,
                    const char *codes, const char *translation, const std::int16_t *paradigms,
                    const std::int16_t *formCodes) {
    // The record's text without its trailing blanks, cut to the form's text, read in place.
    std::size_t n = strnlen(recordText, std::min<std::size_t>(textCapacity, kLookupTextLength));
    while (n > 0 && recordText[n - 1] == ' ')
        --n;
    n = std::min(n, form.text.size() - 1);
    std::memcpy(form.text.data(), recordText, n);
    form.text[n] = 0;
    std::memcpy(form.codes.data(), codes, kCodeAreaSize);
    SplitTranslation(form, translation, paradigms, formCodes);
}

// The paradigm and form code of every part of every variant in order, into slots 0 to 9;
// the slots no part reaches are 0.
void CollectPartCodes(const Term &term, std::int16_t (&paradigms)[kRecordPairs],
                      std::int16_t (&formCodes)[kRecordPairs]) {
    std::fill(std::begin(paradigms), std::end(paradigms), 0);
    std::fill(std::begin(formCodes), std::end(formCodes), 0);
    int slot = 0;
    for (std::int16_t i = 0; i < term.Count() && slot < kRecordPairs; ++i) {
        const TranslationVariant &variant = *term.Variant(i);
        for (std::int16_t j = 0; j < variant.Count() && slot < kRecordPairs; ++j, ++slot) {
            paradigms[slot] = variant.Part(j)->paradigm;
            formCodes[slot] = variant.Part(j)->formCode;
        }
    }
}

void VariantToText(const TranslationVariant &variant, char (&out)[kTranslationLength + 1]) {
    out[0] = 0;
    for (std::int16_t j = 0; j < variant.Count(); ++j)
        AppendPartText(*variant.Part(j), out);
    const std::size_t n = std::strlen(out);
    if (n > 0)
        out[n - 1] = '#';
}

void WordFormFromLookup(WordForm &form, const LookupRecord &record) {
    form.spanId = record.Paradigms[8] == 0 && record.Paradigms[9] >= kSpanIdLow &&
                          record.Paradigms[9] <= kSpanIdHigh
                      ? record.Paradigms[9]
                      : kNoSpanId;
    form.dictIndex = record.DictIndex;
    FillFromRecord(form, record.Text, sizeof record.Text, record.Codes, record.Translation,
                   record.Paradigms, record.FormCodes);
}

} // namespace feframework
