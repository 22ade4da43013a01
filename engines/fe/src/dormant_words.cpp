// The dormant word functions (see the header).
#include "dormant_words.h"

#include "fe_context.h"
#include "names_table.h"

#include "feframework/cstrng.h"
#include "vocab32/text_routines.h"

#include <cstring>
#include <string>
#include <vector>

namespace fexlat {

bool NameAttributesOf(const TranslationContext &context, std::int16_t p,
                      std::array<std::int32_t, 5> &attributes, std::int32_t &flags) {
    attributes = {};
    flags = 0;
    const feframework::Term *term =
        context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
    if (term == nullptr)
        return false;
    attributes = term->nameInfo;
    flags = term->nameFlags;
    return true;
}

int IsRomanNumeral(const TranslationContext &context, const char *text) {
    if (text == nullptr || text[0] == 0)
        return 0;
    static constexpr const char *kPronoun[] = {"ill", "Ill", "ILL", "IL", "il", "Il"};
    for (const char *word : kPronoun)
        if (std::strcmp(context.lexical.wordText.data(), word) == 0)
            return 0;
    for (const char *c = text; *c != 0; ++c)
        if (std::strchr("IVXL", *c) == nullptr)
            return 0;
    return 1;
}

int ReplaceAllInBuffer(char *buffer, int size, const char *search, const char *replacement) {
    if (buffer == nullptr || size < 1 || search == nullptr || search[0] == 0 ||
        replacement == nullptr)
        return 0;
    const std::size_t capacity = static_cast<std::size_t>(size);
    const std::size_t n = std::strlen(search);
    const std::size_t m = std::strlen(replacement);
    std::size_t length = strnlen(buffer, capacity);
    if (length == capacity)
        return 0; // no terminator inside the buffer
    int replaced = 0;
    std::size_t from = 0;
    while (from <= length) {
        char *found = std::strstr(buffer + from, search);
        if (found == nullptr)
            break;
        const auto at = static_cast<std::size_t>(found - buffer);
        if (length - n + m + 1 > capacity)
            break;
        std::memmove(buffer + at + m, buffer + at + n, length - at - n + 1);
        std::memcpy(buffer + at, replacement, m);
        length = length - n + m;
        from = at + m;
        ++replaced;
    }
    return replaced;
}

namespace {

// Flag bits of the names walk.
constexpr std::int32_t kNameFound = 0x1;
constexpr std::int32_t kNameSpelledOtherwise = 0x2;
constexpr std::int32_t kNamePart = 0x4;
constexpr std::int32_t kNameLast = 0x20;
constexpr std::int32_t kNamesWalked = std::int32_t(0x80000000u);
constexpr int kLongestName = 6;

feframework::Term *TermAt(TranslationContext &context, std::int16_t p) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(p);
}

std::int16_t Words(const TranslationContext &context) {
    return context.lexColl == nullptr ? std::int16_t{0} : context.lexColl->GetCount();
}

} // namespace

int CountCompanySuffixes(TranslationContext &context) {
    if (context.itemCount != 1)
        return 0;
    static constexpr const char *kSuffixes[] = {"LTD", "GMBH", "INC", "AG", "E V", "MBH"};
    int found = 0;
    for (std::int16_t p = 1; p <= Words(context); ++p) {
        feframework::CStrng base =
            feframework::CStrng::FromText(TermAt(context, p)->baseForm.data());
        base.MakeUpper(0);
        for (const char *suffix : kSuffixes)
            if (base.EqualsText(suffix))
                ++found;
    }
    return found;
}

int MarkNamesFromTable(TranslationContext &context) {
    const NamesTable *table = TheNamesTable();
    const std::int16_t count = Words(context);
    int found = 0;
    for (std::int16_t p = 1; table != nullptr && p <= count;) {
        if (TermAt(context, p)->nameFlags != 0)
            break;
        int taken = 0;
        for (int n = std::min<int>(kLongestName, count - p + 1); n >= 1 && taken == 0; --n) {
            std::string joined;
            for (int k = 0; k < n; ++k)
                joined +=
                    (k > 0 ? " " : "") +
                    std::string(TermAt(context, static_cast<std::int16_t>(p + k))->baseForm.data());
            const int entry = table->Find(joined.c_str());
            if (entry == 0)
                continue;
            const NameEntry &name = table->Entry(entry);
            for (int k = 0; k < n; ++k) {
                feframework::Term *term = TermAt(context, static_cast<std::int16_t>(p + k));
                term->nameInfo = name.attributes;
                term->nameFlags |= kNameFound | kNamePart;
                if (k == n - 1)
                    term->nameFlags |= kNameLast;
                if (!name.name.EqualsText(joined.c_str()))
                    term->nameFlags |= kNameSpelledOtherwise;
            }
            taken = n;
            ++found;
        }
        p = static_cast<std::int16_t>(p + (taken > 0 ? taken : 1));
    }
    for (std::int16_t p = std::max<std::int16_t>(context.itemCount, 1); p <= count; ++p)
        TermAt(context, p)->nameFlags |= kNamesWalked;
    return found;
}

int MergeWords(TranslationContext &context, std::int16_t a, std::int16_t n, std::int16_t b,
               bool allParts) {
    const std::int16_t count = Words(context);
    if (n < 1 || a < 1 || a + n - 1 > count || b < 0 || (b > 0 && (b < a || b > a + n - 1)))
        return 0;
    feframework::Term *first = TermAt(context, a);
    if (!allParts) {
        // The first word keeps its first part alone.
        const feframework::VariantPart *part = first->GetVariantPart(0, 0);
        if (part != nullptr) {
            const feframework::VariantPart kept = *part;
            first->SetSingleVariant(kept.paradigm, kept.formCode, kept.text);
        }
    }
    for (std::int16_t k = 1; k < n; ++k) {
        const feframework::Term *next = TermAt(context, static_cast<std::int16_t>(a + k));
        const feframework::TranslationVariant *variant = next->Variant(0);
        const std::int16_t parts = variant == nullptr ? 0 : (allParts ? variant->GetCount() : 1);
        for (std::int16_t j = 0; j < parts && j < variant->GetCount(); ++j) {
            const feframework::VariantPart *part = variant->Part(j);
            first->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 1);
        }
    }
    char text[feframework::kWordTextLength + 1] = {};
    if (b > 0)
        vocab32::CopyStringMax(TermAt(context, b)->text.data(), text, feframework::kWordTextLength);
    for (std::int16_t k = 1; k < n; ++k)
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(a + 1));
    if (b > 0)
        std::memcpy(first->text.data(), text, sizeof text);
    return 1;
}

} // namespace fexlat
