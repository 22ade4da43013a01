// English suffix analysis: the ending table and the lookups of a word's
// stem, shared by the lexical loop and the base-form queries.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

// How the stem of an ending is made.
enum class StemRule : std::uint8_t {
    Strip,     // the word without the ending
    StripNess, // without the ending, a final i of the stem becomes y
    SwapZS,    // the whole word, the ending's z and s exchanged
};

struct SuffixRow {
    char mark;
    const char *ending;
    // The word must be longer than this.
    int minLength;
    StemRule rule;
    // The base-form search does not know this ending.
    bool analysisOnly;
};

// The endings in the order they are tried; the first that matches wins.
inline constexpr SuffixRow kSuffixTable[] = {
    {'P', "s'", 2, StemRule::Strip, false},      {'R', "'s", 2, StemRule::Strip, false},
    {'X', "ness", 4, StemRule::StripNess, true}, {'S', "s", 1, StemRule::Strip, false},
    {'C', "r", 1, StemRule::Strip, false},       {'A', "st", 2, StemRule::Strip, false},
    {'D', "ly", 2, StemRule::Strip, false},      {'V', "ze", 2, StemRule::SwapZS, false},
    {'V', "se", 2, StemRule::SwapZS, false},     {'Z', "zed", 3, StemRule::SwapZS, false},
    {'Z', "sed", 3, StemRule::SwapZS, false},    {'G', "zing", 4, StemRule::SwapZS, false},
    {'G', "sing", 4, StemRule::SwapZS, false},   {'L', "like", 4, StemRule::Strip, false},
};

// 1 for the apostrophe characters of English text (0x27 and the byte 0xC2).
bool IsEnglishApostrophe(char c);

// Finds the first ending of the table that word carries (skipping the
// analysis-only ones when asked) and writes its stem (kTokenTextSize bytes).
// The matched row, or null.
const SuffixRow *MatchSuffix(const char *word, char *stem, bool baseForms);

// The look-ahead window of a stem: the sentence buffer from scanPosition up
// to min(chunkLength, scanPosition + 54), appended to text within 255 characters.
void AppendSuffixWindow(const TranslationContext &context, char *text);

// 1 when a dictionary entry may carry the plural or possessive ending of the mark.
std::int16_t AcceptsSuffixReading(TranslationContext &context, char mark,
                                  const UnpackedEntry &entry);

} // namespace erxlat
