#include "data_files.h"

#include "ef_library.h"
#include "lexical/names_rules.h"

#include "efxlat32/efxlat32.h"

#include "feframework/allocation.h"
#include "feframework/strings.h"
#include "feframework/utility_classes.h"

#include "tralvex/engine_api.h"

#include <cstring>
#include <vector>

namespace efxlat {

namespace {

// Reads up to size bytes from the start of the file; false when it does not open.
bool ReadFileStart(const char *path, std::size_t size, std::vector<std::uint8_t> &bytes) {
    if (path == nullptr || path[0] == 0)
        return false;
    feframework::EnglishFrenchDataFile file;
    if (file.OpenExisting(path, tvcommon::kAccessRead) == 0)
        return false;
    bytes.assign(size, 0);
    const std::int32_t read = file.Read(bytes.data(), static_cast<std::int32_t>(size));
    bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    file.Close();
    return true;
}

std::int32_t Fail(std::int32_t status, const char *message) {
    SetErrorText(message);
    return status;
}

} // namespace

DataTables &Tables() {
    static DataTables tables;
    return tables;
}

std::int32_t BuildPrefixGroups(const PrefixTable &table, PrefixGroups &groups) {
    groups.fill(0);
    int first = 0;
    for (int i = 1; i < kPrefixRecords; ++i) {
        const char *previous = table[static_cast<std::size_t>(i - 1)].prefix;
        const char *current = table[static_cast<std::size_t>(i)].prefix;
        if (feframework::CompareStrings(previous, current) >= 0)
            return efxlat32::kStatusPrefixUnsorted;
        const std::size_t previousLength = std::strlen(previous);
        if (std::strlen(current) > previousLength &&
            std::strncmp(current, previous, previousLength) == 0) {
            groups[static_cast<std::size_t>(i)] = first - i;
        } else {
            groups[static_cast<std::size_t>(first)] = i - first - 1;
            first = i;
        }
    }
    groups[static_cast<std::size_t>(first)] = kPrefixRecords - first - 1;
    return kStatusLoaded;
}

std::int32_t LoadPrefixTable(const char *path) {
    DataTables &tables = Tables();
    tables.prefixes = feframework::MakeOwned<PrefixTable>();
    if (tables.prefixes == nullptr)
        return Fail(kStatusNoMemory, "no mem for pref (g_Spk==NULL)");
    tables.prefixGroups = feframework::MakeOwned<PrefixGroups>();
    if (tables.prefixGroups == nullptr) {
        tables.prefixes.reset();
        return Fail(kStatusNoMemory, "no mem for pref (g_piPrefGroup==NULL)");
    }
    tables.prefixGroups->fill(0);
    constexpr tvformats::PrefixLayout layout = tvformats::kEfPrefixLayout;
    std::vector<std::uint8_t> bytes;
    if (!ReadFileStart(path, layout.FileSize(), bytes))
        return Fail(kStatusCannotOpen, "cannot open pref");
    PrefixTable &table = *tables.prefixes;
    // A length byte past its field is cut to the field.
    const bool whole = tvformats::ReadPrefixRecords(
        bytes, layout, [&](std::size_t k, const tvformats::PrefixFields &fields) {
            tvformats::CopyToZeroTerminated(fields.first, table[k].prefix);
            tvformats::CopyToZeroTerminated(fields.second, table[k].replacement);
        });
    if (!whole)
        return Fail(kStatusShortFile, "pref read error");
    if (BuildPrefixGroups(table, *tables.prefixGroups) != kStatusLoaded)
        return Fail(efxlat32::kStatusPrefixUnsorted, "prefs must be sorted");
    return kStatusLoaded;
}

std::int32_t LoadGrammarTables(const char *path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileStart(path, tvformats::kEfGrammarFileSize, bytes))
        return Fail(kStatusCannotOpen, "grammar not found");
    DataTables &tables = Tables();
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
    bounds.verbEnd = static_cast<std::int16_t>(b[17] + b[5]);
    return kStatusLoaded;
}

bool BuildDataFileName(const char *directory, const char *stem, const char *prefix,
                       std::span<char> name) {
    const std::size_t d = std::strlen(directory);
    const std::size_t s = std::strlen(stem);
    const std::size_t p = std::strlen(prefix);
    if (d + s + p + 1 > name.size())
        return false;
    std::memcpy(name.data(), directory, d);
    std::memcpy(name.data() + d, stem, s);
    std::memcpy(name.data() + d + s, prefix, p);
    name[d + s + p] = 0;
    return true;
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
        if (status != kStatusLoaded)
            return status;
    }
    return kStatusLoaded;
}

void ReleaseGlobalTables() {
    Tables().prefixes.reset();
    Tables().prefixGroups.reset();
    ReleaseNamesRules();
}

} // namespace efxlat
