/*
 * Fills the one shared DataTables object from the direction's data files and frees the parts of it
 * held on the heap. LoadDataFiles builds each file name and runs the loaders in a fixed order,
 * stopping at the first that does not answer kStatusLoaded. The grammar and inflection loaders
 * read the file into a local buffer, decode it into the shared tables and, on failure, leave a
 * message with the status.
 */
#include "data_files.h"

#include "ef_library.h"
#include "lexical/names_rules.h"

#include "efxlat32/efxlat32.h"

#include "feframework/allocation.h"
#include "feframework/data_files.h"
#include "feframework/strings.h"
#include "feframework/utility_classes.h"

#include "tralvex/engine_api.h"

#include <cstring>
#include <vector>

namespace efxlat {

namespace {

// Reads up to size bytes from the start of the file; false when it does not open.
constexpr auto ReadFileStart = &feframework::ReadFileStart<feframework::EnglishFrenchDataFile>;

std::int32_t Fail(std::int32_t status, const char *message) {
    SetErrorText(message);
    return status;
}

} // namespace

DataTables &Tables() {
    // Constructed on the first call. The language guards that construction against concurrent
    // callers, but not the writes the loaders make afterwards.
    static DataTables tables;
    return tables;
}

std::int32_t BuildPrefixGroups(const PrefixTable &table, PrefixGroups &groups) {
    return feframework::BuildPrefixGroups(table, groups) ? kStatusLoaded
                                                         : efxlat32::kStatusPrefixUnsorted;
}

std::int32_t LoadPrefixTable(const char *path) {
    DataTables &tables = Tables();
    return feframework::LoadPrefixTable<feframework::EnglishFrenchDataFile>(
        path, {tvformats::kEfPrefixLayout, efxlat32::kStatusPrefixUnsorted, &SetErrorText},
        tables.prefixes, tables.prefixGroups);
}

std::int32_t LoadGrammarTables(const char *path) {
    std::vector<std::uint8_t> bytes;
    // A file that opens but is too short passes this test and is caught by the decoding step,
    // which is why the two failures have different codes.
    if (!ReadFileStart(path, tvformats::kEfGrammarFileSize, bytes))
        return Fail(kStatusCannotOpen, "grammar not found");
    DataTables &tables = Tables();
    // The spans refer to the arrays inside the shared tables, so the nodes are decoded in place,
    // the verb-group network listed first.
    const std::span<tvformats::NetworkNode> networks[] = {tables.verbGroup, tables.secondNetwork};
    if (!tvformats::ReadNetworkFile(bytes, networks, tvformats::NodeFields::kLowBytes))
        return Fail(kStatusShortFile, "grammar read error");
    return kStatusLoaded;
}

std::int32_t LoadFlexTables(const char *path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileStart(path, tvformats::kFlexHeadSize, bytes))
        return Fail(kStatusCannotOpen, "flex not found");
    DataTables &tables = Tables();
    if (!tvformats::ReadFlexHead(bytes, tables.flexHead))
        return Fail(kStatusShortFile, "flex read error");
    // Three triples of header words are taken, each in the order noun, adjective, verb: paradigm
    // counts, form counts and bases.
    const auto &b = tables.flexHead.bounds;
    FlexBounds &bounds = tables.bounds;
    bounds.nounParadigmCount = b[3];
    bounds.adjectiveParadigmCount = b[4];
    bounds.verbParadigmCount = b[5];
    bounds.nounFormCount = b[9];
    bounds.adjectiveFormCount = b[10];
    bounds.verbFormCount = b[11];
    bounds.nounBase = b[15];
    bounds.adjectiveBase = b[16];
    bounds.verbBase = b[17];
    // One past the last verb paradigm: a base of 300 with 120 paradigms gives 420. The sum is
    // computed as int and narrowed back to 16 bits.
    bounds.verbEnd = static_cast<std::int16_t>(b[17] + b[5]);
    return kStatusLoaded;
}

std::int32_t LoadDataFiles(const char *directory, const char *prefix) {
    if (directory == nullptr)
        directory = "";
    if (prefix == nullptr)
        prefix = "";
    using Loader = std::int32_t (*)(const char *);
    struct Step {
        const char *stem;
        Loader load;
    };
    // The prefix lands behind the stem's dot and so acts as the extension: with "EF" the second
    // step asks for "GRAMMAR.EF".
    static constexpr Step kSteps[] = {
        {"PREFIX.", LoadPrefixTable},
        {"GRAMMAR.", LoadGrammarTables},
        {"FLEX.", LoadFlexTables},
        {"NAMES.", LoadNamesFile},
    };
    for (const Step &step : kSteps) {
        std::array<char, kFileNameBufferSize> name{};
        if (!BuildDataFileName(directory, step.stem, prefix, name))
            name[0] = 0;
        const std::int32_t status = step.load(name.data());
        // Nothing here undoes the earlier steps when a later one fails.
        if (status != kStatusLoaded)
            return status;
    }
    return kStatusLoaded;
}

// The networks and the inflection header live inside the static object and keep their contents. No
// context may still be using the prefix table when this runs.
void ReleaseGlobalTables() {
    Tables().prefixes.reset();
    Tables().prefixGroups.reset();
    ReleaseNamesRules();
}

} // namespace efxlat
