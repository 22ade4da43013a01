// The data of the inflection tests: the sample dictionary set with one conjugation row (the
// -er verbs, row 3), an ending tree of its endings and a few entries added (the verb stems
// parl and port with a verb phrase, the pronouns of the contracted relatives, jusqu'à), built
// with the data builder into a fixture folder.
#pragma once

#include "fe_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {

// Row 3, the -er verbs: the infinitive, the present, the imperfect, the simple past, the
// future, the participles. Slot s has the code 'a' + s - 1 ('1' and '2' for 27 and 28).
inline constexpr const char *kErRow =
    "er e es e ons ez ent ais ais ait ions iez aient ai as a âmes âtes "
    "èrent erai eras era é ée és ées ant erons";
inline constexpr const char *kCodes = "abcdefghijklmnopqrstuvwxyz12";

// The codes of a verb stem of row 3: class v, the row at position 17.
inline std::string VerbCode() {
    std::string code = "v0";
    for (int k = 2; k < 17; ++k)
        code += "\\x20";
    return code + "03";
}

// «lequel» and «lesquels», which the contracted relatives are read with, are the sample's own.
inline std::string AddedWords() {
    return "entry parl\n  code " + VerbCode() +
           "\n  group\n    tr 101 1 speak\n"
           "  phrase de\n    code v0\\x2003\n    group\n      tr 101 1 speak about\nend\n"
           "entry port\n  code " +
           VerbCode() +
           "\n  group\n    tr 101 1 carry\nend\n"
           "entry ledit\n  code d00a\n  group\n    tr 32000 0 the said\nend\n"
           "entry jusqu'à\n  code p000\n  group\n    tr 32000 0 up to\nend\n";
}

inline constexpr const char *kTree =
    "encoding oem850\nending\nending e\nending es\nending s\nending ons\n"
    "ending ez\nending ent\nending er\nending ais\nending ait\n"
    "ending aient\nending é\nending ée\n"
    // The longest ending an ending holds, and one longer.
    "ending bcdefghijk\nending abcdefghijk\n";

// The dictionary source without the entry of the headword: the fixture enters the stem
// «parl» with its own row and phrase in place of the sample's.
inline std::string WithoutEntry(std::string source, const std::string &headword) {
    const std::string head = "\nentry " + headword + "\n";
    const std::size_t at = source.find(head);
    if (at == std::string::npos)
        return source;
    const std::size_t end = source.find("\nend\n", at + 1);
    if (end != std::string::npos)
        source.erase(at, end + 4 - at);
    return source;
}

// Writes the files of the fixture over the sample's in the folder.
inline void WriteInflectionFixture(FixtureFolder &data) {
    std::string flex = SampleSource("FLEX.");
    const std::string missing = "paradigm 3 missing";
    ASSERT_NE(flex.find(missing), std::string::npos);
    flex.replace(flex.find(missing), missing.size(), std::string("paradigm 3: ") + kErRow);
    data.WriteFileFrom("FLEX.", flex);
    data.WriteFileFrom("FLET.", std::string("encoding oem850\nrow 3 ") + kCodes + "\n");
    data.WriteFileFrom("TREE.", kTree);
    data.WriteFileFrom("GENDICT.", WithoutEntry(SampleSource("GENDICT."), "parl") + AddedWords());
}

} // namespace fexlat::testing
