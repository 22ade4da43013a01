#include "plural_s.h"

#include "agreement.h"
#include "fe_context.h"
#include "readings.h"

#include "platform/oem_literal.h"

#include <span>
#include <string_view>

namespace fexlat {

namespace {

template <std::size_t N> constexpr unsigned char Oem(const char (&utf8Letter)[N]) {
    return platform::detail::ConvertToOem(utf8Letter, platform::kCp850High)[0];
}

// The participle form of a v reading that takes a plural 's', and its plural.
constexpr unsigned char kVerbSingularForm = Oem("¡");
constexpr unsigned char kVerbPluralForm = Oem("ó");

struct PluralPair {
    unsigned char singular;
    unsigned char plural;
};

constexpr PluralPair kGenderNumberPlurals[] = {{'a', 'c'}, {'b', 'd'}, {'m', 'n'}, {'w', 'y'}};
constexpr PluralPair kPronounPlurals[] = {{'a', 'd'}, {'m', 'd'}, {'b', 'e'}, {'n', 'e'},
                                          {'c', 'f'}, {'o', 's'}, {'t', 'u'}};
constexpr PluralPair kVerbPlurals[] = {{kVerbSingularForm, kVerbPluralForm}};

struct ClassPlurals {
    unsigned char classLetter;
    std::span<const PluralPair> pairs;
};

constexpr ClassPlurals kClassPlurals[] = {
    {'n', kGenderNumberPlurals}, {'a', kGenderNumberPlurals}, {'s', kGenderNumberPlurals},
    {'e', kGenderNumberPlurals}, {'m', kPronounPlurals},      {'v', kVerbPlurals},
};

feframework::Term *TermOf(TranslationContext &context, std::int16_t position) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(position);
}

} // namespace

std::int16_t CanTakePluralS(TranslationContext &context, std::int16_t position) {
    if (TermOf(context, position) == nullptr)
        return 0;
    constexpr Reading kReadings[] = {Reading::N, Reading::A, Reading::S, Reading::E, Reading::M};
    for (Reading reading : kReadings)
        if (HasReading(context, position, reading) != 0 &&
            CanBePlural(context, position, static_cast<unsigned char>(reading)) == 0)
            return 1;
    return HasReadingV(context, position) != 0 &&
                   ReadingFeatureV0(context, position) == kVerbSingularForm
               ? 1
               : 0;
}

void SetPluralFeature(TranslationContext &context, std::int16_t position, std::int16_t codeIndex,
                      unsigned char classLetter) {
    feframework::Term *term = TermOf(context, position);
    if (term == nullptr || codeIndex < 1 || codeIndex > 29)
        return;
    auto &c = reinterpret_cast<unsigned char &>(term->codes[static_cast<std::size_t>(codeIndex)]);
    for (const ClassPlurals &row : kClassPlurals) {
        if (row.classLetter != classLetter)
            continue;
        for (const PluralPair &pair : row.pairs) {
            if (pair.singular == c) {
                c = pair.plural;
                return;
            }
        }
        return;
    }
}

} // namespace fexlat
