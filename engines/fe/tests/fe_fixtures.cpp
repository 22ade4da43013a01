/*
 * Pairs each data file of the French-English test direction with its sample source and the
 * function that builds it, then hands the table out as one shared set.
 */
#include "fe_fixtures.h"

#include "tvdata/fe_tables.h"
#include "tvdata/flex.h"

namespace fexlat::testing {

namespace {

constexpr feframework::testing::SampleFile kFiles[] = {
    {"GENDICT.", "gendict.txt", feframework::testing::BuildDictionary},
    {"FLEX.", "flex.txt", tvdata::BuildFlexFromText},
    {"PREFIX.", "prefix.txt", tvdata::BuildFePrefixFromText},
    {"TREE.", "tree.txt", tvdata::BuildFeTreeFromText},
    {"FLET.", "flet.txt", tvdata::BuildFeFletFromText},
    {"LEXNOUN.", "lexnoun.txt", tvdata::BuildFeLexNounFromText},
    {"LEXADJ.", "lexadj.txt", tvdata::BuildFeLexAdjFromText},
    {"LEXVERB.", "lexverb.txt", tvdata::BuildFeLexVerbFromText},
};

} // namespace

const feframework::testing::SampleSet &SampleFiles() {
    // A function-local static is built once, on the first call, so callers share one object.
    static const feframework::testing::SampleSet set{kDirectionPrefix, FE_SAMPLE_DIR, "fexlat32",
                                                     kFiles};
    return set;
}

} // namespace fexlat::testing
