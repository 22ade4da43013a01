// A direction for the homograph walk's tests, built with the data builder on
// the lexicon's inflection table (h15 = 10, h16 = 60, h17 = 100, h5 = 40):
//   keep ... in mind      a phrase whose gap of up to three words must hold
//                         a noun group and that must end a group
//                         (code position 14 'a'): "помнить"
//   take ... into account the same gap without the end rule: "учитывать"
//   room (13 комнат-а), foot (12 фут), mig, dimensional: hyphenated tokens
//   and/or, word/, /word: slash compounds
#pragma once

#include "er_fixtures.h"

#include <string>

namespace erxlat::testing {

extern const char kPhraseLexicon[];
// The lexicon's inflection table with a feminine (13) and a masculine (14)
// noun and the numerals one (57), two (59), three (55) and five (56).
std::string PhraseFlexSource();

// Builds "PREFIX.", "GRAMMAR.", the lexicon's "FLEX." and the general dictionary.
void WritePhraseDirection(FixtureFolder &folder);

} // namespace erxlat::testing
