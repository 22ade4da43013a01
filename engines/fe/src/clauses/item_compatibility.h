// Whether two items of the chunk can belong together: insertion-mark characters, person,
// number and gender agreement, the agreement of a verb with another item, whether an item can
// take the role of another item's group, and the semantic kinds of two items. Items are
// 1-based positions; every test answers 1 (compatible) or 0 and changes nothing that outlives
// it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The insertion-mark characters by byte: the test runs in the innermost loops of the rules.
inline constexpr std::array<bool, 256> kBracketOrQuoteChars = [] {
    std::array<bool, 256> table{};
    for (const char c : std::string_view("{}()<>[]+-*/\""))
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

// 1 for one of { } ( ) < > [ ] + - * / and the double quote (the low byte is tested).
inline std::int16_t IsBracketOrQuoteChar(const TranslationContext &, int character) {
    return kBracketOrQuoteChars[static_cast<unsigned char>(character & 0xFF)] ? 1 : 0;
}
std::int16_t ArePersonsCompatible(TranslationContext &context, std::int16_t a, std::int16_t b);
// A blank inflection character reads each item's own code[3]; another character is read in
// its place for items of a verb-form class.
std::int16_t AreNumbersCompatible(TranslationContext &context, std::int16_t a, std::int16_t b,
                                  unsigned char inflection);
std::int16_t AreGendersCompatible(TranslationContext &context, std::int16_t a, std::int16_t b);
std::int16_t AreItemsInAgreement(TranslationContext &context, std::int16_t a, std::int16_t b);
std::int16_t CanShareRole(TranslationContext &context, std::int16_t x, std::int16_t y);
std::int16_t AreSemanticallyCompatible(TranslationContext &context, std::int16_t a, std::int16_t b);

// The class letters of verb forms: v, 0xEF, 0xEE, 0xA3, g, y, b.
inline constexpr char kVerbFormClasses[] = "v\xEF\xEE\xA3gyb";

} // namespace clauses
} // namespace fexlat
