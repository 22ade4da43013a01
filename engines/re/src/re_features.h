// The words of a chunk as the syntax rules see them: which readings a word's
// class character allows, where the features of one reading lie in its code,
// turning an ambiguous word into one reading, and the English degrees of
// comparison. Every operation takes a 1-based word number; a number outside
// the chunk's word list is no word (tests answer 0, conversions do nothing).
#pragma once

#include "re_context.h"
#include "re_letter_sets.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/word_list.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace rexlat {

// The same features read from a word's node that the caller holds, for the
// tests that ask several of them of one word (the network conditions).
namespace features {

// The start of the block of a reading in a word, by the word's class letter:
// the first of the class sets (at code positions 0, 7, 8, 11, 15) that holds
// the letter names it, -1 when none does. Each accessor's sets are made one
// table at compile time, so that a look-up is one load.
struct BlockStarts {
    std::array<std::int8_t, 256> start{};
    int operator()(char c) const { return start[static_cast<unsigned char>(c)]; }
};

consteval BlockStarts MakeBlockStarts(std::string_view at0, std::string_view at7,
                                      std::string_view at8, std::string_view at11,
                                      std::string_view at15) {
    BlockStarts table;
    table.start.fill(-1);
    // The later sets first, so that an earlier set that holds the same
    // letter overrides them.
    const auto put = [&table](std::string_view set, int start) {
        for (const char c : set)
            table.start[static_cast<unsigned char>(c)] = static_cast<std::int8_t>(start);
    };
    put(at15, rupair::kFeatureBlock15);
    put(at11, rupair::kFeatureBlock11);
    put(at8, rupair::kFeatureBlock8);
    put(at7, rupair::kFeatureBlock7);
    put(at0, rupair::kCodeClass);
    table.start[0] = -1;
    return table;
}

inline constexpr BlockStarts kNounBlocks =
    MakeBlockStarts(platform::oem866("knuбвжщю"), "", "", platform::oem866("ы"), "");
inline constexpr BlockStarts kAdjectiveBlocks = MakeBlockStarts(
    platform::oem866("[aesvyгзлыэ"), "", "x", platform::oem866("kбщ"), platform::oem866("qп"));
inline constexpr BlockStarts kAdverbBlocks =
    MakeBlockStarts("dl", "", "", platform::oem866("з"), platform::oem866("qгщ"));
inline constexpr BlockStarts kVerbBlocks =
    MakeBlockStarts(platform::oem866("fgiqrvгдпфэ"), platform::oem866("ц"), "x",
                    platform::oem866("3456789yzшю"), "");

inline char ClassLetterOf(const rupair::WordNode &node) {
    return node.codeString[rupair::kCodeClassCharacter];
}

// Byte k of the block that blocks gives for the node's class; 0 for a class
// without one and for a byte outside the code.
inline char FeatureOf(const rupair::WordNode &node, int k, const BlockStarts &blocks) {
    const int start = blocks(ClassLetterOf(node));
    if (start < 0 || k < 0 || start + k >= rupair::kCodeLength)
        return 0;
    return node.codeString[static_cast<std::size_t>(start + k)];
}

inline char AdjectiveFeatureOf(const rupair::WordNode &node, int k) {
    return FeatureOf(node, k, kAdjectiveBlocks);
}

inline char AdverbFeatureOf(const rupair::WordNode &node, int k) {
    return FeatureOf(node, k, kAdverbBlocks);
}

// The code position of byte k of the verb block; the capital mark's for a
// class without one and for a byte outside the code.
inline int VerbFeatureIndex(const rupair::WordNode &node, int k) {
    const int start = kVerbBlocks(ClassLetterOf(node));
    if (start < 0 || k < 0 || start + k >= rupair::kCodeLength)
        return rupair::kCodeCaseMark;
    return start + k;
}

inline char VerbFeatureOf(const rupair::WordNode &node, int k) {
    return node.codeString[static_cast<std::size_t>(VerbFeatureIndex(node, k))];
}

// The class letters of a word that may be a verb.
inline constexpr LetterSet kVerbClasses = MakeLetterSet(platform::oem866("[qvyжлпю").view());

inline bool CanBeVerbClass(char c) {
    return kVerbClasses(c);
}

} // namespace features

char GetNounFeature(TranslationContext &context, std::int16_t word, std::int16_t k);
std::int16_t HasNounReading(TranslationContext &context, std::int16_t word);
char GetNounFeature5(TranslationContext &context, std::int16_t word);
char GetNounFeature7(TranslationContext &context, std::int16_t word);
char GetAdjectiveFeature(TranslationContext &context, std::int16_t word, std::int16_t k);
char GetAdverbFeature(TranslationContext &context, std::int16_t word, std::int16_t k);
// Byte k of the verb block; the capital mark for a class without one. For
// no word, a scratch byte that is zero at every call.
char &GetVerbFeaturePtr(TranslationContext &context, std::int16_t word, std::int16_t k);
std::int16_t CanBeVerb(TranslationContext &context, std::int16_t word);
std::int16_t CanBeAdjective(TranslationContext &context, std::int16_t word);
std::int16_t CanBeAdverb(TranslationContext &context, std::int16_t word);
std::int16_t HasClassA3Reading(TranslationContext &context, std::int16_t word);
std::int16_t TestPosition10Ilwx(TranslationContext &context, std::int16_t word);

void ConvertToNoun(TranslationContext &context, std::int16_t word);
void ConvertToAdjective(TranslationContext &context, std::int16_t word);
void ConvertToVerb(TranslationContext &context, std::int16_t word);
void ConvertToAdverb(TranslationContext &context, std::int16_t *word);
void ConvertToPreposition(TranslationContext &context, std::int16_t word);
void ConvertToPredicateReading(TranslationContext &context, std::int16_t word);
std::int16_t FormAdverbTexts(TranslationContext &context, std::int16_t *word);
void SetOrdinalSuffix(TranslationContext &context, std::int16_t word);
std::int16_t StripDegreeReadings(TranslationContext &context, std::int16_t *word);

// kind 1 comparative, 2 superlative (3 and 4 for ApplyDegree only): 1 when
// the preceding word was joined into this one (*word is then one less).
std::int16_t ApplyDegree(TranslationContext &context, std::int16_t *word, std::int16_t count,
                         std::int16_t kind);
std::int16_t MergeDegreeWord(TranslationContext &context, std::int16_t *word, std::int16_t kind);
void StripMoreOrMuch(TranslationContext &context, std::int16_t word, std::int16_t kind);

} // namespace rexlat
