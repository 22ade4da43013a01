// Editing a Term's translation variants. Whatever is put in front of a variant, its leading
// reading markers, quotes and brackets stay at the very front of its first part, so that
// the selectors still find them; the empty rendering "@" takes a new word as the whole
// rendering, and adding "@" changes nothing.
#include "feframework/word_items.h"

#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace feframework {

namespace {

constexpr int kMaxLeading = 10;
constexpr char kEmptyRendering[] = "@";

// Leading characters moved off the front of a text, to be put back in front of the
// variant's first part once it is edited.
struct Leading {
    char chars[kMaxLeading + 1] = {};
    int count = 0;
};

bool IsLeading(char c, const char *set) {
    const auto u = static_cast<unsigned char>(c);
    return u != 0 &&
           (CharPos(u, set) != 0 || CharPos(u, kQuoteSet) != 0 || CharPos(u, kBracketSet) != 0);
}

bool Encloses(const char *text, const char *set) {
    const std::size_t n = std::strlen(text);
    return n > 1 && CharPos(static_cast<unsigned char>(text[0]), set) != 0 &&
           CharPos(static_cast<unsigned char>(text[n - 1]), set) != 0;
}

// Moves leading characters of the set from text into the collection while keepGoing(text)
// allows, at most ten.
template <class KeepGoing>
void Collect(char *text, const char *set, Leading &leading, KeepGoing keepGoing) {
    while (leading.count < kMaxLeading && IsLeading(text[0], set) && keepGoing(text)) {
        leading.chars[leading.count++] = text[0];
        std::memmove(text, text + 1, std::strlen(text));
    }
    leading.chars[leading.count] = '\0';
}

// The stop conditions of adding to every variant: a one-character literal, a quoted or a
// bracketed text stays as it is.
auto WholeTextRule(std::int16_t paradigm) {
    return [paradigm](const char *text) {
        if (std::strlen(text) <= 1 && paradigm == kLiteralParadigm)
            return false;
        return !Encloses(text, kQuoteSet) && !Encloses(text, kBracketSet);
    };
}

// Adding to one variant: only a one-character literal stays as it is.
auto OneCharRule(std::int16_t paradigm) {
    return [paradigm](const char *text) {
        return std::strlen(text) > 1 || paradigm != kLiteralParadigm;
    };
}

// text := front + text, cut at 86 characters.
void PutInFront(char *text, const char *front) {
    if (front[0] == '\0')
        return;
    std::string joined = std::string(front) + text;
    vocab32::CopyStringMax(joined.c_str(), text, kText86);
}

bool IsEmptyRendering(const TranslationVariant &variant) {
    const VariantPart *part = variant.Part(0);
    return variant.Count() == 1 && part->paradigm == kLiteralParadigm &&
           std::strcmp(part->text, kEmptyRendering) == 0;
}

bool AddsNothing(const char *text, std::int16_t paradigm) {
    return paradigm == kLiteralParadigm && std::strcmp(text, kEmptyRendering) == 0;
}

// Inserts a new part at index k of the variant; false when memory runs out.
bool InsertPart(TranslationVariant &variant, std::int16_t k, const char *text,
                std::int16_t paradigm, std::int16_t formCode) {
    VariantPart *part = NewVariantPart(text, paradigm, formCode);
    if (part == nullptr)
        return false;
    if (variant.InsertAt(k, part) == 0) {
        delete part;
        return false;
    }
    return true;
}

} // namespace

bool Term::AppendEmptyVariant() {
    auto *variant = new (std::nothrow) TranslationVariant;
    if (variant == nullptr)
        return false;
    if (Add(variant) < 0) {
        delete variant;
        return false;
    }
    return true;
}

bool Term::InsertVariant(std::int16_t at, const char *partText, std::int16_t paradigm,
                         std::int16_t formCode) {
    auto *variant = new (std::nothrow) TranslationVariant;
    if (variant == nullptr)
        return false;
    if (!variant->AppendPart(partText, paradigm, formCode) || InsertAt(at, variant) == 0) {
        delete variant;
        return false;
    }
    return true;
}

int Term::SetSingleVariant(std::int16_t paradigm, std::int16_t formCode, const char *partText) {
    DeleteAll();
    return InsertVariant(0, partText, paradigm, formCode) ? 0 : -1;
}

int Term::SetSingleVariantW(std::int16_t paradigm, std::int16_t formCode,
                            const char16_t *partText) {
    return SetSingleVariant(paradigm, formCode, WideToFrench(partText).c_str());
}

void Term::SetVariantPart(std::int16_t i, std::int16_t j, std::int16_t paradigm,
                          std::int16_t formCode, const char *partText) {
    VariantPart *part = GetVariantPart(i, j);
    if (part == nullptr)
        return;
    vocab32::CopyStringMax(partText, part->text, kText86);
    part->paradigm = paradigm;
    part->formCode = formCode;
}

void Term::AddPartToAllVariants(std::int16_t paradigm, std::int16_t formCode, const char *partText,
                                int flag) {
    if (Count() == 1 && Variant(0)->Count() == 1) {
        const VariantPart &only = *Variant(0)->Part(0);
        if (IsEmptyRendering(*Variant(0))) {
            SetSingleVariant(paradigm, formCode, partText);
            return;
        }
        // One character in front of the empty rendering stays in front of the new word.
        if (only.paradigm == kLiteralParadigm && std::strlen(only.text) == 2 &&
            only.text[1] == '@') {
            const char kept[2] = {only.text[0], '\0'};
            SetSingleVariant(paradigm, formCode, partText);
            PrependToVariant(0, kept);
            return;
        }
    }
    if (AddsNothing(partText, paradigm))
        return;
    // The new text loses its leading characters to the first variant only.
    char added[kText86 + 1] = {};
    vocab32::CopyStringMax(partText, added, kText86);
    for (std::int16_t i = 0; i < Count(); ++i) {
        TranslationVariant &variant = *Variant(i);
        Leading leading;
        if (flag == 1) {
            Collect(added, kMarkerSetPlus, leading, WholeTextRule(paradigm));
            if (!variant.AppendPart(added, paradigm, formCode))
                continue;
        } else {
            if (VariantPart *first = variant.Part(0))
                Collect(first->text, kMarkerSetPlus, leading, WholeTextRule(first->paradigm));
            if (!InsertPart(variant, 0, added, paradigm, formCode))
                continue;
        }
        PutInFront(variant.Part(0)->text, leading.chars);
    }
}

void Term::AddPartToAllVariantsW(std::int16_t paradigm, std::int16_t formCode,
                                 const char16_t *partText, int flag) {
    AddPartToAllVariants(paradigm, formCode, WideToFrench(partText).c_str(), flag);
}

void Term::AddPartAt(std::int16_t i, std::int16_t paradigm, std::int16_t formCode,
                     const char *partText, int flag) {
    if (flag == 1) {
        // Appending is inserting behind the last part (the index is cut to the count).
        InsertPartAt(i, std::numeric_limits<std::int16_t>::max(), paradigm, formCode, partText);
        return;
    }
    InsertPartAt(i, 0, paradigm, formCode, partText);
}

void Term::AddPartAtW(std::int16_t i, std::int16_t paradigm, std::int16_t formCode,
                      const char16_t *partText, int flag) {
    AddPartAt(i, paradigm, formCode, WideToFrench(partText).c_str(), flag);
}

void Term::InsertPartAt(std::int16_t i, std::int16_t k, std::int16_t paradigm,
                        std::int16_t formCode, const char *partText) {
    if (i < 0 || i > Count())
        return;
    if (i < Count() && IsEmptyRendering(*Variant(i))) {
        SetSingleVariant(paradigm, formCode, partText);
        return;
    }
    if (AddsNothing(partText, paradigm))
        return;
    if (i == Count() && !AppendEmptyVariant())
        return;
    TranslationVariant &variant = *Variant(i);
    if (k > variant.Count())
        k = variant.Count();
    char added[kText86 + 1] = {};
    vocab32::CopyStringMax(partText, added, kText86);
    Leading leading;
    if (k != 0) {
        Collect(added, kMarkerSetPlus, leading, OneCharRule(paradigm));
    } else if (VariantPart *first = variant.Part(0)) {
        Collect(first->text, kMarkerSetPlus, leading, OneCharRule(first->paradigm));
    }
    if (!InsertPart(variant, k, added, paradigm, formCode))
        return;
    PutInFront(variant.Part(0)->text, leading.chars);
}

void Term::AddVariant(std::int16_t paradigm, std::int16_t formCode, const char *partText,
                      int flag) {
    InsertVariant(flag == 1 ? Count() : std::int16_t{0}, partText, paradigm, formCode);
}

void Term::PrependToVariant(std::int16_t i, const char *front) {
    if (i < 0 || i > Count())
        return;
    if (i == Count() && !AppendEmptyVariant())
        return;
    TranslationVariant &variant = *Variant(i);
    if (variant.Count() == 0) {
        variant.AppendPart(front, kLiteralParadigm, 0);
        return;
    }
    char *first = variant.Part(0)->text;
    Leading leading;
    Collect(first, kMarkerSetBang, leading, [](const char *) { return true; });
    PutInFront(first, front);
    PutInFront(first, leading.chars);
}

void Term::PrependToAllVariants(const char *front) {
    if (Count() == 0 && !AppendEmptyVariant())
        return;
    for (std::int16_t i = 0; i < Count(); ++i)
        PrependToVariant(i, front);
}

void Term::AddToFormCode(std::int16_t i, std::int16_t delta) {
    if (VariantPart *part = GetVariantPart(0, i))
        part->formCode = static_cast<std::int16_t>(part->formCode + delta);
}

void Term::SetFormCode(std::int16_t i, std::int16_t value) {
    if (VariantPart *part = GetVariantPart(0, i))
        part->formCode = value;
}

void Term::SetPartCodes(std::int16_t i, std::int16_t paradigm, std::int16_t formCode) {
    if (VariantPart *part = GetVariantPart(0, i)) {
        part->paradigm = paradigm;
        part->formCode = formCode;
    }
}

void Term::SetFirstPartFormCodes(std::int16_t code, std::int16_t extra) {
    for (std::int16_t i = 0; i < Count(); ++i) {
        TranslationVariant &variant = *Variant(i);
        if (VariantPart *first = variant.Part(0))
            first->formCode =
                first->formCode < 1000 ? code : static_cast<std::int16_t>(code + 1000);
        if (extra != 0)
            InsertPart(variant, 0, "", 0, extra);
    }
}

} // namespace feframework
