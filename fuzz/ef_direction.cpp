// The English-French direction of the engine host: the built data of data/en-fr
// (EN_FR_BUILT_DIR, the files EN_FR_FILES names) copied into the folder.
#include "engine_host.h"

#include "fuzz_support.h"

namespace fuzzsupport {

namespace {
constexpr char kPrefix[] = "EF";
constexpr const char *kFiles[] = {EN_FR_FILES};
} // namespace

const char *DirectionPrefix() {
    return kPrefix;
}

const char *SampleSentences() {
    // The auxiliaries and modals open verb groups, which walk the verb-group network.
    return "The small cat and the red dog speak . It was the end.Next came ; yes ! Mr. Smith "
           "sells the house ( 1,000 horses ) , don't he ? The boys' mouse ... He has not eaten, "
           "she will come and does he sleep ? They can come .";
}

void LayOutDirection() {
    CopyBuiltFiles(EN_FR_BUILT_DIR, kFiles, "English-French");
}

} // namespace fuzzsupport
