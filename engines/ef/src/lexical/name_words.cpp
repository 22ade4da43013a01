// The name-word tests and helpers (see the header).
#include "lexical/name_words.h"

#include "lexical/lexical_services.h"

#include "feframework/cstrng.h"
#include "vocab32/text_routines.h"

#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

namespace {

// The code page 850 code of the rights sign.
constexpr char kRightsSign[] = "\xB8";

const Term *ItemAt(const TranslationContext &context, std::int16_t k) {
    return TermAt(context, k);
}

bool IsAsciiLower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (feframework::CharToUpper(static_cast<unsigned char>(a[i]), 0) !=
            feframework::CharToUpper(static_cast<unsigned char>(b[i]), 0))
            return false;
    return true;
}

std::string_view BaseOf(const Term &term) {
    return {term.baseForm.data(), strnlen(term.baseForm.data(), term.baseForm.size())};
}

} // namespace

int HasInnerCaseChange(const TranslationContext &, const char *text) {
    const std::size_t n = text == nullptr ? 0 : std::strlen(text);
    if (n < 2)
        return 0;
    if ((text[0] == 'm' || text[0] == 'M') && (text[1] == 'c' || text[1] == 'C'))
        return 0;
    const bool secondLower = IsAsciiLower(static_cast<unsigned char>(text[1]));
    for (std::size_t i = 2; i < n; ++i)
        if (IsAsciiLower(static_cast<unsigned char>(text[i])) != secondLower)
            return 1;
    return 0;
}

int IsNameWordAt(const TranslationContext &context, std::int16_t k) {
    const Term *term = ItemAt(context, k);
    if (term == nullptr)
        return 0;
    const char *code = term->codes.data();
    if (static_cast<unsigned char>(code[5]) == kProperNameMark)
        return 1;
    if (code[kCodeCapitalMark] != 'L')
        return 0;
    const bool unknown = code[0] == '0' && code[1] == '0';
    const bool candidate = code[2] == '&' && code[3] != 'g';
    if (!unknown && !candidate)
        return 0;
    const std::string_view base = BaseOf(*term);
    if (base.size() < 2 || base.find_first_of("+-*/=0123456789") != std::string_view::npos)
        return 0;
    return HasInnerCaseChange(context, std::string(base).c_str()) == 0 ? 1 : 0;
}

int IsRomanNumeralAt(const TranslationContext &context, std::int16_t k) {
    const Term *term = ItemAt(context, k);
    if (term == nullptr)
        return 0;
    const std::string_view base = BaseOf(*term);
    if (base.empty() ||
        (base.size() == 1 && std::string_view("iIxXvVlL").find(base[0]) != std::string_view::npos))
        return 0;
    const std::string_view token(
        context.lexical.wordText.data(),
        strnlen(context.lexical.wordText.data(), context.lexical.wordText.size()));
    for (const char *ill : {"ill", "Ill", "ILL", "IL", "il", "Il"})
        if (token == ill)
            return 0;
    return base.find_first_not_of("IVXL") == std::string_view::npos ? 1 : 0;
}

const char *NameParticle(const char *text) {
    if (text == nullptr)
        return nullptr;
    for (const char *particle : {"von", "de", "du", "al"})
        if (std::strcmp(text, particle) == 0)
            return particle;
    return nullptr;
}

std::int16_t CountListedNames(const TranslationContext &context, std::int16_t k) {
    std::int16_t n = 0;
    for (const Term *term = ItemAt(context, k);
         term != nullptr && static_cast<unsigned char>(term->codes[5]) == kProperNameMark;
         term = ItemAt(context, static_cast<std::int16_t>(k + ++n))) {
    }
    return n;
}

int IsRightsWord(const TranslationContext &context, std::int16_t k) {
    const Term *term = ItemAt(context, k);
    return term != nullptr && SameIgnoringCase(BaseOf(*term), "COPYRIGHT") ? 1 : 0;
}

int IsRightsSign(const TranslationContext &context, std::int16_t k) {
    const Term *term = ItemAt(context, k);
    if (term == nullptr || term->Count() == 0)
        return 0;
    const feframework::TranslationVariant &first = *term->Variant(0);
    std::string joined;
    for (std::int16_t j = 0; j < first.Count(); ++j) {
        if (j > 0)
            joined += ' ';
        joined += first.Part(j)->text;
    }
    return SameIgnoringCase(joined, "(C)") || joined == kRightsSign ? 1 : 0;
}

int RememberName(TranslationContext &context, const char *name, const char *rendering,
                 std::int16_t paradigm, std::int16_t formCode) {
    RememberedNames &names = context.presyntax.rememberedNames;
    if (names.next < 0 || names.next >= kRememberedNameCapacity)
        names.next = 0;
    RememberedName &entry = names.entries[static_cast<std::size_t>(names.next)];
    vocab32::CopyStringMax(name != nullptr ? name : "", entry.name, feframework::kText86);
    vocab32::CopyStringMax(rendering != nullptr ? rendering : "", entry.rendering,
                           feframework::kText86);
    entry.paradigm = paradigm;
    entry.formCode = formCode;
    names.next = (names.next + 1) % kRememberedNameCapacity;
    if (names.count < kRememberedNameCapacity)
        ++names.count;
    return 1;
}

int FindRememberedName(const TranslationContext &context, const char *name, char *rendering,
                       std::int16_t *paradigm, std::int16_t *formCode) {
    const RememberedNames &names = context.presyntax.rememberedNames;
    if (name == nullptr)
        return 0;
    const std::int32_t count =
        names.count < 0 ? 0 : std::min<std::int32_t>(names.count, kRememberedNameCapacity);
    for (std::int32_t i = 0; i < count; ++i) {
        const RememberedName &entry = names.entries[static_cast<std::size_t>(i)];
        if (std::strcmp(entry.name, name) != 0)
            continue;
        std::memcpy(rendering, entry.rendering, sizeof entry.rendering);
        *paradigm = entry.paradigm;
        *formCode = entry.formCode;
        return 1;
    }
    return 0;
}

void CapitaliseTranslations(TranslationContext &context, std::int16_t k) {
    Term *term = TermAt(context, k);
    if (term == nullptr)
        return;
    const char mark = term->codes[kCodeCapitalMark];
    if (mark != 'L' && mark != 'C')
        return;
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        feframework::TranslationVariant &variant = *term->Variant(i);
        for (std::int16_t j = 0; j < variant.Count(); ++j) {
            char *text = variant.Part(j)->text;
            for (char *c = text; *c != 0 && (mark == 'C' || c == text); ++c)
                *c = static_cast<char>(feframework::CharToUpper(static_cast<unsigned char>(*c), 0));
        }
    }
}

void CutPossessiveMark(const TranslationContext &, std::int16_t, const char *text, char *out) {
    vocab32::CopyStringMax(text != nullptr ? text : "", out, feframework::kWordTextLength);
    const std::size_t n = std::strlen(out);
    if (n >= 2 && out[n - 2] == '\'')
        out[n - 2] = 0;
}

std::int32_t NameHook(TranslationContext &, std::int32_t value) {
    return value;
}

} // namespace efxlat
