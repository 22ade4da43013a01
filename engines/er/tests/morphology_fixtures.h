// A direction for the morphology tests, built with the data builder: English
// words whose stems take endings, abbreviations, a two-word phrase and a
// prefix table, with real Russian paradigms in the inflection table. The
// inflection header has h15 = 0, h16 = 300, h17 = 700 and h5 = 200:
//   11  noun  собак-а, книг-а, мух-а   (the -а nouns)
//   12  noun  радостност-ь              (the -ость nouns of -ness)
//   14  noun  ящик                     (a zero ending)
//   188 noun  1990-ы                   (decades: endings after the plural ы)
//   301 adj.  нов-ый, быстр-ый, сам-ый  (h16 + 1, adverb in -о)
//   302 adj.  больш-ой
//   313 adj.  радост-ный, подоб-ный     (h16 + 13)
//   377..379  the ordinal adjectives    (21-й)
#pragma once

#include "er_fixtures.h"

#include <cstdint>

namespace erxlat::testing {

inline constexpr std::int16_t kMorphNounBase = 0;
inline constexpr std::int16_t kMorphAdjectiveBase = 300;
inline constexpr std::int16_t kMorphVerbBase = 700;
inline constexpr std::int16_t kMorphVerbCount = 200;

// Builds "PREFIX.", "GRAMMAR.", "FLEX." and the general dictionary.
void WriteMorphologyDirection(FixtureFolder &folder);

} // namespace erxlat::testing
