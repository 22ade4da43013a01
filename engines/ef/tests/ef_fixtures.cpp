/*
 * Ties each data file of the direction to its sample source and the function that builds it, as
 * one set shared by the fixture folders and SampleSource.
 */
#include "ef_fixtures.h"

#include "tvdata/ef_tables.h"
#include "tvdata/flex.h"

namespace efxlat::testing {

namespace {

constexpr feframework::testing::SampleFile kFiles[] = {
    {"GENDICT.", "gendict.txt", feframework::testing::BuildDictionary},
    {"FLEX.", "flex.txt", tvdata::BuildFlexFromText},
    {"PREFIX.", "prefix.txt", tvdata::BuildEfPrefixFromText},
    {"GRAMMAR.", "grammar.txt", tvdata::BuildEfGrammarFromText},
    {"NAMES.", "names.txt", tvdata::BuildEfNamesFromText},
};

} // namespace

const feframework::testing::SampleSet &SampleFiles() {
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static const feframework::testing::SampleSet set{kDirectionPrefix, EF_SAMPLE_DIR, "efxlat32",
                                                     kFiles};
    return set;
}

} // namespace efxlat::testing
