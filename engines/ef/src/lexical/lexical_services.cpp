/*
 * Carries a token into the word list and offers the small text and form helpers around that step.
 * ResetLookupRecord fills the shared word record, a lookup or rule may then change it, and
 * AddTermFromLookup turns it into a Term. The Term also takes state that lies outside the record:
 * capital mark, token kind, phrase flag and base forms come from the context as they stand at that
 * moment. ResetTokenState therefore has to run before each new token, or marks of the last one end
 * up in the next item.
 */
#include "lexical_services.h"

#include "dictionary_access.h"
#include "tokens.h"

#include "frame/data_files.h"

#include "feframework/english_forms.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace efxlat {

namespace {

// Code positions 0 to 25 start as '0' and the rest blank, so the marks at 27 and 29 start blank,
// which AddTermFromLookupAt reads as not yet set.
constexpr int kDefaultZeros = 26;

// Looks at no more than N - 1 characters of the text, and the copy ends with a zero byte even when
// it was cut.
template <std::size_t N> void CopyCut(std::array<char, N> &out, const char *text) {
    const std::size_t n = strnlen(text, N - 1);
    std::memcpy(out.data(), text, n);
    out[n] = 0;
}

// The form builder passes its reader on as a bare pointer; this turns it back into the const
// context that BuildEnglishWordForm had to cast, so the context is only read.
void ReadEnding(void *reader, std::int16_t paradigm, std::int16_t form, char *out,
                std::size_t size) {
    GetFlexText(*static_cast<const TranslationContext *>(reader), out, size, paradigm, form);
}

} // namespace

// The text must not point into the word record itself, whose fields are cleared before they are
// filled.
void ResetLookupRecord(TranslationContext &context, const char *text) {
    feframework::LookupRecord &record = context.dictionary.wordRecord;
    std::memset(record.Text, 0, sizeof record.Text);
    vocab32::CopyStringMax(text, record.Text, feframework::kLookupTextLength);
    record.HostValue = 0;
    std::memset(record.Codes, ' ', sizeof record.Codes);
    std::memset(record.Codes, '0', kDefaultZeros);
    record.Codes[feframework::kCodeAreaSize - 1] = 0;
    std::memset(record.Translation, 0, sizeof record.Translation);
    // One character less than the field holds, which leaves room for the "#" appended next.
    vocab32::CopyStringMax(text, record.Translation, feframework::kTranslationLength - 1);
    std::strcat(record.Translation, "#");
    std::fill(std::begin(record.Paradigms), std::end(record.Paradigms), 0);
    std::fill(std::begin(record.FormCodes), std::end(record.FormCodes), 0);
    record.Paradigms[0] = feframework::kLiteralParadigm;
    record.DictIndex = feframework::kNotFoundIndex;
}

// The cast relies on the list holding this namespace's Term, which is the type AddTermFromLookupAt
// stores.
Term *TermAt(const TranslationContext &context, std::int16_t position) {
    return context.lexColl == nullptr ? nullptr
                                      : static_cast<Term *>(context.lexColl->TermAt(position));
}

int AddTermFromLookup(TranslationContext &context, feframework::LookupRecord record,
                      std::int16_t position) {
    return AddTermFromLookupAt(context, std::move(record), position, context.lexical.sentencePos);
}

// The record comes by value: the marks written into its code here do not reach the caller's
// record.
int AddTermFromLookupAt(TranslationContext &context, feframework::LookupRecord record,
                        std::int16_t position, std::int16_t sourceEnd) {
    const feframework::LexicalWork &work = context.lexical;
    if (context.lexColl == nullptr || position < 1 || position > context.lexColl->GetCount() + 1)
        return 0;
    // A set capital mark wins over the one in the record. A caller that wants the record's own
    // mark kept has to blank work.capitalMark first.
    if (work.capitalMark != ' ' && work.capitalMark != 0)
        record.Codes[kCodeCapitalMark] = work.capitalMark;
    // The hyphen is tested first, so a headword such as "a-b/c" is marked '-'.
    if (record.Codes[kCodeWordMark] == ' ') {
        if (std::strchr(record.Text, '-') != nullptr)
            record.Codes[kCodeWordMark] = '-';
        else if (std::strchr(record.Text, '/') != nullptr)
            record.Codes[kCodeWordMark] = '/';
    }
    std::unique_ptr<Term> term = TermFromLookup(record, sourceEnd, work.tokenKind);
    if (term == nullptr)
        return 0;
    term->phraseFlag = context.dictionary.phraseFlag;
    term->cutKind = work.tokenKind;
    // Taken from the current token and not from the record, so an item made again later gets the
    // base forms that stand in the context then.
    CopyCut(term->baseForm, work.baseForm.data());
    CopyCut(term->baseForm2, work.baseForm2.data());
    // Positions count from 1 here and from 0 in SetAt. If the list refuses the Term, the
    // unique_ptr still owns and frees it; once accepted it belongs to the list and is released.
    if (context.lexColl->SetAt(static_cast<std::int16_t>(position - 1), term.get()) == 0)
        return 0;
    term.release();
    return 1;
}

void ResetTokenState(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    work.capitalMark = ' ';
    context.scan.possessiveMark = ' ';
    context.dictionary.phraseFlag = 0;
    context.scan.quoteKind = 0;
    work.dictIndex = 0;
    work.lookupAnswer = 0;
    context.dictionary.repeatMark = 0;
    work.phraseDictIndex = 0;
    work.baseForm2[0] = 0;
}

std::int16_t SkipBlanks(const TranslationContext &context, std::int16_t position) {
    // A negative start counts as 0, and the buffer size caps the chunk length. A start past the
    // end gives the end, so the result can be smaller than the position passed in.
    const std::int16_t end =
        std::min<std::int16_t>(context.chunk.sentenceLength, feframework::kSentenceBufferSize);
    const unsigned char *text = context.sentenceText.get();
    for (std::int16_t p = std::max<std::int16_t>(position, 0); p < end; ++p) {
        if (text[p] != ' ' && text[p] != '\r' && text[p] != '\n')
            return p;
    }
    return end;
}

// '&' and '#' separate the parts of a translation, so left in a token they would split its text.
// The shared index works while the translation is the token's literal text: "AT&T" with "AT&T#"
// becomes "AT$T" with "AT$T#", and the closing '#' stays because it lies past the token's end.
void MarkReservedChars(TranslationContext &context, char *token) {
    char *translation = context.dictionary.wordRecord.Translation;
    const std::size_t translated = strnlen(translation, feframework::kTranslationLength);
    for (std::size_t k = 0; token[k] != 0; ++k) {
        if (token[k] != '&' && token[k] != '#')
            continue;
        token[k] = '$';
        if (k < translated)
            translation[k] = '$';
    }
}

int IsAmpOrHash(const TranslationContext &, unsigned char c) {
    return c == '&' || c == '#' ? 1 : 0;
}

void ApplyCapitalMark(const TranslationContext &context, char mark, char *text) {
    if (mark != kMarkInitial && mark != kMarkCapitals)
        return;
    bool wordStart = true;
    for (char *c = text; *c != 0; ++c) {
        const auto u = static_cast<unsigned char>(*c);
        if (mark == kMarkCapitals || wordStart)
            *c = static_cast<char>(ToUpperOem(context, u));
        // An apostrophe starts a word too, so under the initial mark "d'accord" becomes
        // "D'Accord".
        wordStart = u == ' ' || u == '"' || IsApostrophe(context, u) != 0;
    }
}

void FreeItemList(TranslationContext &context) {
    context.lexColl.reset();
}

void BuildEnglishWordForm(const TranslationContext &context, const char *stem,
                          std::int16_t paradigm, std::int16_t formCode,
                          char (&out)[feframework::kText86 + 1], int flags) {
    const auto ranges = feframework::EnglishParadigmRanges::FromHeader(
        std::span<const std::int16_t, 18>(Tables().flexHead.bounds.data(), 18));
    feframework::BuildEnglishWordForm(ranges, ReadEnding,
                                      const_cast<TranslationContext *>(&context), stem, paradigm,
                                      formCode, out, flags);
}

int ReplacePrefixWord(const TranslationContext &, char *word) {
    const DataTables &tables = Tables();
    if (tables.prefixes == nullptr)
        return 0;
    for (const PrefixRecord &record : *tables.prefixes) {
        const std::string_view prefix(record.prefix, strnlen(record.prefix, sizeof record.prefix));
        if (prefix.empty() || prefix != word)
            continue;
        // The replacement can be longer than the word, so the caller's buffer must hold
        // kWordTextLength + 1 bytes whatever the word's own length.
        const std::size_t n = std::min<std::size_t>(
            strnlen(record.replacement, sizeof record.replacement), feframework::kWordTextLength);
        std::memcpy(word, record.replacement, n);
        word[n] = 0;
        return 1;
    }
    return 0;
}

// With renderings x, y in a and p+q, r in b, a ends up with x, then yp+q, then r. Term b stays in
// the list unchanged.
void AppendItemTranslation(TranslationContext &context, std::int16_t a, std::int16_t b) {
    Term *target = TermAt(context, a);
    const Term *source = TermAt(context, b);
    // Joining a Term to itself is refused, as the loops would read the renderings they are adding
    // to.
    if (target == nullptr || source == nullptr || target == source || source->Count() == 0)
        return;
    if (target->Count() == 0) {
        target->AppendCopiesOf(*source);
        return;
    }
    feframework::TranslationVariant &last =
        *target->Variant(static_cast<std::int16_t>(target->Count() - 1));
    const feframework::TranslationVariant &first = *source->Variant(0);
    for (std::int16_t j = 0; j < first.Count(); ++j) {
        const feframework::VariantPart &part = *first.Part(j);
        feframework::VariantPart *end = last.Part(static_cast<std::int16_t>(last.Count() - 1));
        // The joined text comes under the paradigm and form code of a's last part; those of b's
        // first part are not carried over.
        if (j == 0 && end != nullptr)
            feframework::AppendText86(end->text, part.text);
        else
            last.AppendPart(part.text, part.paradigm, part.formCode);
    }
    for (std::int16_t i = 1; i < source->Count(); ++i) {
        // The target owns the copy once Add accepts it; a refused copy is deleted here.
        auto *copy = new (std::nothrow) feframework::TranslationVariant(*source->Variant(i));
        if (copy == nullptr || target->Add(copy) < 0)
            delete copy;
    }
}

std::int32_t WriteBaseRecords(const TranslationContext &context, char *buffer,
                              std::int32_t bufferLength) {
    std::int32_t written = 0;
    const auto put = [&](char c) {
        // Bytes that no longer fit are dropped without a sign. A result equal to bufferLength can
        // thus mean that the last record or the closing zero byte is cut off.
        if (written < bufferLength)
            buffer[written++] = c;
    };
    const std::int16_t count = context.lexColl == nullptr ? 0 : context.lexColl->GetCount();
    for (std::int16_t i = 1; i <= count; ++i) {
        const feframework::Term &term = *context.lexColl->TermAt(i);
        for (const char *c = term.text.data(); *c != 0; ++c)
            put(*c);
        put('\n');
        // Zero bytes inside the code become blanks, so that a zero byte only ends a record.
        for (const char c : term.codes)
            put(c == 0 ? ' ' : c);
        put(0);
    }
    put(0);
    return written;
}

} // namespace efxlat
