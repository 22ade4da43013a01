// The hyphenated-compound analysis of the lexical stage and the class-pair
// rules it chooses between. All act on the node at itemCount and the
// context's part entries.
#pragma once

#include "translation_context.h"

#include "platform/oem_literal.h"

#include <cstdint>
#include <string_view>

namespace erxlat {

// Paradigm of a reading the compound rules have deleted; the verb forms of a
// participle and a gerund.
inline constexpr std::int16_t kDeletedParadigm = 900;
inline constexpr std::int16_t kParticipleForm = 73;
inline constexpr std::int16_t kGerundForm = 163;

// The measure words after a number ("5-foot-wide") and their Russian phrases.
struct MeasurePhrase {
    const char *english;
    std::string_view russian;
};
inline constexpr auto kWide = platform::oem866("по ширине");
inline constexpr auto kLong = platform::oem866("по длине");
inline constexpr auto kHigh = platform::oem866("по высоте");
inline constexpr auto kDiameter = platform::oem866("в диаметре");
inline constexpr MeasurePhrase kMeasurePhrases[] = {
    {"wide", {kWide.data()}},
    {"long", {kLong.data()}},
    {"high", {kHigh.data()}},
    {"diameter", {kDiameter.data()}},
};

// Word number of the context's list; null outside it.
inline rupair::WordNode *NodeAt(TranslationContext &context, int number) {
    return context.wordList ? context.wordList->Node(number) : nullptr;
}

// Looks word up followed by the chunk's text after scanPosition, so that a
// phrase beginning with it is found; lower-cased once more when nothing was
// found and the text after it does not start with a small letter.
void LookupCompoundPart(TranslationContext &context, const char *word, UnpackedEntry &entry,
                        std::int16_t &length, std::int16_t &found);

// Numeral compounds: twenty-one, three-room, two-dimensional, five-foot-wide.
void ApplyNumeralMeasureRule(TranslationContext &context);

// The class-pair rules of two dictionary elements.
void ApplyNounAdjectiveRule(TranslationContext &context);
void ApplyAdjectivePairRule(TranslationContext &context);
void ApplyNounPairRule(TranslationContext &context);
void ApplyParticipleCompoundRule(TranslationContext &context);
void ApplyClassGCompoundRule(TranslationContext &context);
void ApplyAdverbNounRule(TranslationContext &context);

// The join of two elements that no class-pair rule takes: the first
// element's words, then "- " and the second's; 1 when made.
std::int16_t JoinHyphenDefault(TranslationContext &context);

// 1 when the first reading of word number is a noun of a feminine paradigm.
bool IsFeminineNoun(TranslationContext &context, int number);

} // namespace erxlat
