#include "data_files.h"

#include "rupair/table_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

namespace erxlat {

namespace {

constexpr char kPrefixStem[] = "PREFIX.";
constexpr char kGrammarStem[] = "GRAMMAR.";
constexpr char kFlexStem[] = "FLEX.";

using rupair::FieldToZeroTerminated;
using rupair::ReadInt16;
using rupair::TableFile;

} // namespace

EngineTables &Tables() {
    static EngineTables tables;
    return tables;
}

namespace {

std::int32_t LoadPrefixTable(EngineTables &tables, const char *fileName) {
    FreePrefixTable(tables);
    tables.prefixes.reset(new (std::nothrow) PrefixTable);
    if (!tables.prefixes)
        return kNoMemory;
    TableFile file(fileName);
    if (!file.IsOpen())
        return kCannotOpen;
    if (!file.ReadExact(tables.prefixes->data(), kPrefixFileSize))
        return kShortRead;
    for (PrefixRecord &record : *tables.prefixes) {
        FieldToZeroTerminated(record.english, kPrefixEnglishSize);
        FieldToZeroTerminated(record.russian, kPrefixRussianSize);
    }
    return kLoaded;
}

std::int32_t LoadGrammarTables(EngineTables &tables, const char *fileName) {
    TableFile file(fileName);
    if (!file.IsOpen())
        return kCannotOpen;
    unsigned char header[kGrammarHeaderSize];
    if (!file.ReadExact(header, sizeof header))
        return kShortRead;
    for (std::span<GrammarNode> network :
         {std::span<GrammarNode>(tables.verbGroup), std::span<GrammarNode>(tables.nounGroup)}) {
        for (GrammarNode &node : network) {
            unsigned char raw[kGrammarNodeSize];
            if (!file.ReadExact(raw, sizeof raw))
                return kShortRead;
            node = GrammarNode{ReadInt16(raw), ReadInt16(raw + 2), raw[4], raw[6], raw[8], raw[9]};
        }
    }
    return kLoaded;
}

} // namespace

std::int32_t LoadFlexTables(EngineTables &tables, const char *fileName) {
    return rupair::LoadFlexTables(tables.flex, fileName);
}

void FreePrefixTable(EngineTables &tables) {
    tables.prefixes.reset();
}

std::int32_t LoadDataFiles(EngineTables &tables, const char *directory, const char *prefix) {
    using Loader = std::int32_t (*)(EngineTables &, const char *);
    struct Step {
        const char *stem;
        Loader load;
    };
    constexpr Step kSteps[] = {
        {kPrefixStem, LoadPrefixTable},
        {kGrammarStem, LoadGrammarTables},
        {kFlexStem, LoadFlexTables},
    };
    for (const Step &step : kSteps) {
        std::array<char, kFileNameCapacity + 1> name;
        if (!BuildDataFileName(directory, step.stem, prefix, name))
            return kCannotOpen;
        const std::int32_t status = step.load(tables, name.data());
        if (status != kLoaded)
            return status;
    }
    return kLoaded;
}

} // namespace erxlat
