// The English-Russian direction of the engine host: the sample data of
// data/en-ru built into the folder under the prefix "FZ".
#include "engine_host.h"

#include "fuzz_support.h"

#include <string>

namespace fuzzsupport {

namespace {
constexpr char kPrefix[] = "FZ";
} // namespace

const char *DirectionPrefix() {
    return kPrefix;
}

const char *SampleSentences() {
    return "The antihero re-reads un-tied books. Over the big city, a dog runs to the house; "
           "every day the cat sees water.";
}

void LayOutDirection() {
    BuildSample("prefix.txt", "er-prefix", std::string("PREFIX.") + kPrefix);
    BuildSample("grammar.txt", "er-grammar", std::string("GRAMMAR.") + kPrefix);
    BuildSample("flex.txt", "flex", std::string("FLEX.") + kPrefix);
    BuildSample("gendict.txt", "dict", std::string("GENDICT.") + kPrefix);
}

} // namespace fuzzsupport
