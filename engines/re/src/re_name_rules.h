// Per-word rules for names and labels: capitalised words and quoted titles
// kept as untranslated names, and short labels (a digit, a letter, '#' or
// '&' with a digit) attached to the noun before them. Each works on the word
// at wordIndex and answers 1 when it took the word, 0 (nothing changed) when
// its conditions fail. No step of the driver runs them.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

std::int16_t KeepCapitalisedWordAsName(TranslationContext &context);
std::int16_t KeepNameAfterNamingVerb(TranslationContext &context);
std::int16_t ApplyNameRunRules(TranslationContext &context);
std::int16_t KeepTitleAfterNamingVerb(TranslationContext &context);
std::int16_t AttachLabelToNoun(TranslationContext &context);

} // namespace rexlat
