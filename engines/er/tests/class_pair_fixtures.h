// A direction for the compounds of two dictionary words, built with the data
// builder on an inflection table with h15 = 10, h16 = 60, h17 = 100 and
// h5 = 40: nouns of a masculine (14) and a feminine (13) paradigm, an
// adjective paradigm (63) whose form 30 is the stem form "-о", and elements
// coded for each class-pair rule (water-resistant, dark-red, price-list,
// man-made, water-tight, near-war).
#pragma once

#include "er_fixtures.h"

#include <string>

namespace erxlat::testing {

extern const char kClassPairLexicon[];
std::string ClassPairFlexSource();

// Builds "PREFIX.", "GRAMMAR.", the lexicon's "FLEX." and the general dictionary.
void WriteClassPairDirection(FixtureFolder &folder);

} // namespace erxlat::testing
