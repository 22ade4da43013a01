// A direction for the homograph walk's tests, built with the data builder on
// the lexicon's inflection table (h15 = 10, h16 = 60, h17 = 100, h5 = 40):
//   keep ... in mind      a phrase whose gap of up to three words must hold
//                         a noun group and that must end a group
//                         (code position 14 'a'): "помнить"
//   take ... into account the same gap without the end rule: "учитывать"
//   room (11 комнат-а), foot (12 фут), mig, dimensional: hyphenated tokens
//   and/or, word/, /word: slash compounds
#pragma once

#include "er_fixtures.h"

namespace erxlat::testing {

extern const char kPhraseLexicon[];

// Builds "PREFIX.", "GRAMMAR.", the lexicon's "FLEX." and the general dictionary.
void WritePhraseDirection(FixtureFolder &folder);

} // namespace erxlat::testing
