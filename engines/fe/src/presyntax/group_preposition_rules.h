// The group-level noun rules: the English of a preposition chosen by the noun group after it
// ("in", "at", "for", "since", "between", "from ... to"), the article that group gets, and
// time nouns without a preposition turned into adverbial items ("at night", "once", "ago").
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// 1 when the table of preposition and noun kinds has an English text for the preposition
// before group g; with flag 0 the text is also written.
int RenderPrepositionByTable(TranslationContext &context, std::int16_t g, int flag);
// Renders the preposition before noun group g and decides the group's article; g is lowered
// when groups before it are deleted.
void RenderPrepositionForGroup(TranslationContext &context, std::int16_t &g);
// The time rules of noun group g that has no preposition before it; g may be lowered.
void ApplyNounGroupTimeRules(TranslationContext &context, std::int16_t &g);
// A preposition before a pronoun keeps its rendering: nothing to do.
void RenderPrepositionBeforePronoun(TranslationContext &context, std::int16_t item,
                                    std::int16_t group);

} // namespace fexlat
