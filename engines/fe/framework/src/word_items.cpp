/*
 * Builds, copies and edits a nest of owned objects: a LexColl holds Terms, a Term holds
 * TranslationVariants through its WordForm base, and a variant holds VariantParts. The arrays keep
 * untyped pointers, so each level supplies a DeleteElement that restores the element type. Copying
 * works downwards and makes new variants and parts instead of sharing pointers. A failed
 * allocation of a part or variant shows up as null, false or a skipped entry. The LexColl edit
 * methods take 1-based positions and convert them to the 0-based indexes of the array below.
 */
#include "feframework/word_items.h"

#include "vocab32/text_routines.h"

#include <cstring>
#include <new>

namespace feframework {

namespace {

// Copies at most max characters and a terminator.
template <std::size_t N> void CopyText(std::array<char, N> &target, const char *source) {
    vocab32::CopyStringMax(source, target.data(), static_cast<std::int16_t>(N - 1));
}

} // namespace

VariantPart *NewVariantPart(const char *text, std::int16_t paradigm, std::int16_t formCode) {
    auto *part = new (std::nothrow) VariantPart;
    if (part == nullptr)
        return nullptr;
    part->paradigm = paradigm;
    part->formCode = formCode;
    vocab32::CopyStringMax(text, part->text, kText86);
    return part;
}

VariantPart *NewVariantPartW(const char16_t *text, std::int16_t paradigm, std::int16_t formCode) {
    // The converted string is a temporary that lives until the end of this statement; that is long
    // enough because the part stores its own copy of the text.
    return NewVariantPart(WideToFrench(text).c_str(), paradigm, formCode);
}

TranslationVariant::TranslationVariant(const TranslationVariant &source)
    : CPointerArray(source.Count(), 1) {
    // Null entries are skipped, so later parts can move down: {A, null, B} is copied as {A, B}.
    for (std::int16_t i = 0; i < source.Count(); ++i) {
        const VariantPart *part = source.Part(i);
        if (part != nullptr)
            AppendPart(part->text, part->paradigm, part->formCode);
    }
}

void TranslationVariant::DeleteElement(void *element) {
    delete static_cast<VariantPart *>(element);
}

std::int16_t TranslationVariant::PartParadigm(std::int16_t i) const {
    const VariantPart *part = Part(i);
    return part == nullptr ? std::int16_t{0} : part->paradigm;
}

std::int16_t TranslationVariant::PartFormCode(std::int16_t i) const {
    const VariantPart *part = Part(i);
    return part == nullptr ? std::int16_t{0} : part->formCode;
}

void TranslationVariant::RemovePart(VariantPart *part) {
    if (part != nullptr)
        RemoveAt(IndexOf(part));
}

bool TranslationVariant::AppendPart(const char *text, std::int16_t paradigm,
                                    std::int16_t formCode) {
    VariantPart *part = NewVariantPart(text, paradigm, formCode);
    if (part == nullptr)
        return false;
    // A negative result means the array did not take the part, so it still belongs to this method
    // and must be deleted here.
    if (Add(part) < 0) {
        delete part;
        return false;
    }
    return true;
}

WordForm::WordForm(const WordForm &source) : CPointerArray(source.Count(), 10) {
    CopyText(text, source.text.data());
    codes = source.codes;
    AppendCopiesOf(source);
    spanId = source.spanId;
    dictIndex = source.dictIndex;
}

void WordForm::DeleteElement(void *element) {
    delete static_cast<TranslationVariant *>(element);
}

// Adds to what is already there, which is why Assign empties the Term first. Entries of source
// must not be null, as each is dereferenced.
void WordForm::AppendCopiesOf(const WordForm &source) {
    for (std::int16_t i = 0; i < source.Count(); ++i) {
        auto *copy = new (std::nothrow) TranslationVariant(*source.Variant(i));
        if (copy != nullptr && Add(copy) < 0)
            delete copy;
    }
}

Term::Term(const Term &source) : WordForm(source) {
    tokenKind = source.tokenKind;
    sourcePos = source.sourcePos;
    phraseFlag = source.phraseFlag;
    readingClass = source.readingClass;
}

void Term::Assign(const Term &source) {
    // Without this test, DeleteAll would empty the source before its variants were copied.
    if (&source == this)
        return;
    DeleteAll();
    AppendCopiesOf(source);
    CopyText(baseForm, source.baseForm.data());
    CopyText(baseForm2, source.baseForm2.data());
    tokenKind = source.tokenKind;
    sourcePos = source.sourcePos;
    spanId = source.spanId;
    phraseFlag = source.phraseFlag;
    readingClass = source.readingClass;
    CopyText(text, source.text.data());
    codes = source.codes;
}

void Term::RemoveVariant(TranslationVariant *variant) {
    if (variant != nullptr)
        RemoveAt(IndexOf(variant));
}

int Term::ReplaceVariant(std::int16_t i, TranslationVariant *v) {
    return SetAt(i, v);
}

void LexColl::DeleteElement(void *element) {
    delete static_cast<Term *>(element);
}

// With five terms, position 5 removes index 4, while 0 and 6 return 0.
int LexColl::RemoveTerm(std::int16_t p) {
    if (p < 1 || p > Count())
        return 0;
    // The span of a removed Term stays in the position map; marking it absorbed is the
    // position map's own concern once spans carry states.
    return RemoveAt(static_cast<std::int16_t>(p - 1));
}

int LexColl::SwapTerms(std::int16_t p, std::int16_t q) {
    if (p < 1 || p > Count() || q < 1 || q > Count())
        return 0;
    if (p != q)
        SwapAt(static_cast<std::int16_t>(p - 1), static_cast<std::int16_t>(q - 1));
    return 1;
}

int LexColl::MoveTerm(std::int16_t i, std::int16_t j) {
    // The array move checks both indexes and grows a full array before it moves.
    return MoveItem(static_cast<std::int16_t>(i - 1), static_cast<std::int16_t>(j - 1));
}

// Index 0 is never tested, so a result of 0 means either that only the first code is set or that
// all are blank.
int LastNonBlankCodeIndex(const Term &term) {
    for (int i = 29; i >= 1; --i)
        if (term.codes[static_cast<std::size_t>(i)] != ' ')
            return i;
    return 0;
}

void TrimTrailingBlanks(char *text) {
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
}

// Compares exact char16_t units. For lengths 5 and 2 it compares 4 bytes from unit 3 on. An empty
// suffix matches every text.
int WideEndsWith(vocab32::CWideString text, vocab32::CWideString suffix) {
    const int n = text.Length();
    const int m = suffix.Length();
    if (m > n)
        return 0;
    return std::memcmp(text.Text() + (n - m), suffix.Text(),
                       static_cast<std::size_t>(m) * sizeof(char16_t)) == 0
               ? 1
               : 0;
}

void KeepFirstVariant(const LexColl &list, std::int16_t position, std::int16_t &count) {
    count = 0;
    Term *term = list.TermAt(position);
    if (term == nullptr || term->Count() == 0)
        return;
    // Later variants move down after each removal, so index 1 is always the next to go; three
    // variants take two passes.
    while (term->Count() > 1)
        term->RemoveAt(1);
    count = term->Variant(0)->Count();
}

} // namespace feframework
