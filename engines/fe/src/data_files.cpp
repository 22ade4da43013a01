/*
 * Fills the shared tables behind Tables() from the engine's data files and answers which word
 * class a paradigm number belongs to. LoadDataFiles builds each file name from directory, stem and
 * prefix, runs the loaders in a fixed order and stops at the first status other than
 * kStatusLoaded. A loader reads the start of its file into a byte vector, or hands the path to the
 * shared prefix loader, and decodes it into its own part of the tables. The paradigm tests at the
 * end compare against the bounds that LoadFlexTables stores, so their answers mean something only
 * after it has run.
 */
#include "data_files.h"

#include "fe_library.h"
#include "lookup.h"

#include "feframework/allocation.h"
#include "feframework/data_files.h"
#include "feframework/strings.h"
#include "feframework/utility_classes.h"

#include "tralvex/engine_api.h"

#include <cstring>
#include <vector>

namespace fexlat {

namespace {

// The slot values of the conjugation-ending table, the same in every row.
constexpr std::array<std::int16_t, kFletSlots> kSlotValues = {
    1,   2,   3,   4,  5,  100, 103, 103, 103, 6,   9,   9,   9,  104,
    105, 106, 107, -2, -3, -4,  -1,  100, 162, 162, 181, 181, 20, 3};

constexpr std::int32_t kStatusNotSorted = -30;

// Reads up to size bytes from the start of the file; false when it does not open.
constexpr auto ReadFileStart = &feframework::ReadFileStart<feframework::CDataFile>;

// Records the message and hands the status back, so that a loader can report and leave in one
// return statement.
std::int32_t Fail(std::int32_t status, const char *message) {
    SetErrorText(message);
    return status;
}

struct NetworkMessages {
    const char *notFound;
    const char *readError;
};

// Node numbers start at 1: the file supplies N - 1 nodes, which go to elements 1 to N - 1, and
// element 0 is never written.
template <std::size_t N>
std::int32_t LoadNetwork(const char *path, std::array<tvformats::NetworkNode, N> &nodes,
                         const NetworkMessages &messages) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileStart(path, tvformats::NetworkFileSize(N - 1), bytes))
        return Fail(kStatusCannotOpen, messages.notFound);
    const std::span<tvformats::NetworkNode> networks[] = {std::span(nodes).subspan(1)};
    // A file that opens but is too short gets past ReadFileStart, so missing bytes show up here as
    // a read error.
    if (!tvformats::ReadNetworkFile(bytes, networks, tvformats::NodeFields::kLowBytes))
        return Fail(kStatusShortFile, messages.readError);
    return kStatusLoaded;
}

} // namespace

// constinit makes the compiler reject an initialiser that would run at start-up, so other static
// objects can use the tables whatever the order of initialisation.
constinit DataTables dataTables;

std::int32_t BuildPrefixGroups(const PrefixTable &table, PrefixGroups &groups) {
    return feframework::BuildPrefixGroups(table, groups) ? kStatusLoaded : kStatusNotSorted;
}

std::int32_t LoadPrefixTable(const char *path) {
    DataTables &tables = Tables();
    return feframework::LoadPrefixTable<feframework::CDataFile>(
        path, {tvformats::kFePrefixLayout, kStatusNotSorted, &SetErrorText}, tables.prefixes,
        tables.prefixGroups);
}

std::int32_t LoadTreeTable(const char *path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileStart(path, tvformats::kFeEndingTreeFileSize, bytes))
        return Fail(kStatusCannotOpen, "tree not found");
    // As with the networks, element 0 is skipped and the file's first node lands at index 1.
    if (!tvformats::ReadEndingTree(bytes, std::span(Tables().tree).subspan(1)))
        return Fail(kStatusShortFile, "tree read error");
    return kStatusLoaded;
}

std::int32_t LoadNounGram(const char *path) {
    return LoadNetwork(path, Tables().nounGram, {"grammar not found", "grammar read error"});
}

std::int32_t LoadAdjGram(const char *path) {
    return LoadNetwork(path, Tables().adjGram,
                       {"file not found (LoadAdjGram)", "LoadAdjGram (read error)"});
}

std::int32_t LoadVerbGram(const char *path) {
    return LoadNetwork(path, Tables().verbGram,
                       {"verb gram not found", "LoadVerbGram (read error)"});
}

std::int32_t LoadFletTable(const char *path, std::intptr_t dictionaryHandle) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileStart(path, kFletFileSize, bytes))
        return Fail(kStatusCannotOpen, "flet not found");
    // The cells are filled in file order up to the first byte the file lacks.
    for (int row = 1; row <= kFletRows; ++row) {
        for (int slot = 1; slot <= kFletSlots; ++slot) {
            // Rows and slots count from 1 but the bytes from 0: row 1, slot 1 is byte 0, and row
            // 2, slot 1 is byte kFletSlots.
            const std::size_t at = static_cast<std::size_t>((row - 1) * kFletSlots + slot - 1);
            if (at >= bytes.size())
                return Fail(kStatusShortFile, "flet read error");
            FletCell &cell =
                Tables()
                    .flet[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(slot - 1)];
            cell.code = bytes[at];
            // The file holds one code byte per cell; the ending text is fetched through the
            // dictionary handle, which must therefore be usable before this table is loaded.
            ReadFletText(cell.ending, sizeof cell.ending, static_cast<std::int16_t>(row),
                         static_cast<std::int16_t>(slot), dictionaryHandle);
            cell.slotValue = kSlotValues[static_cast<std::size_t>(slot - 1)];
        }
    }
    return kStatusLoaded;
}

std::int32_t LoadFlexTables(const char *path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileStart(path, tvformats::kFlexHeadSize, bytes))
        return kStatusCannotOpen;
    // The header values count once the header was read whole; the two tables after it must
    // be there too.
    constexpr std::size_t kHeaderSize = 2 * tvformats::kFlexBounds;
    // Leaving here keeps the former bounds and forms untouched, since nothing has been stored yet.
    if (bytes.size() < kHeaderSize)
        return kStatusShortFile;
    DataTables &tables = Tables();
    std::array<std::int16_t, tvformats::kFlexBounds> b{};
    // Each header value takes two bytes, so b[15] comes from bytes 30 and 31.
    for (std::size_t k = 0; k < b.size(); ++k)
        b[k] = tvformats::GetInt16(bytes, 2 * k);
    FlexBounds &bounds = tables.bounds;
    bounds.verbParadigmCount = b[5];
    bounds.nounFormCount = b[9];
    bounds.adjFormCount = b[10];
    bounds.verbFormCount = b[11];
    bounds.fletParadigmLow = b[14];
    bounds.nounBase = b[15];
    bounds.adjBase = b[16];
    bounds.verbBase = b[17];
    // Both last values are inclusive ends: an adjective base of 300 gives 300 to 320, and a verb
    // base of 340 with a count of 50 gives 340 to 390.
    bounds.adjLast = static_cast<std::int16_t>(b[16] + 20);
    bounds.verbLast = static_cast<std::int16_t>(b[17] + b[5]);
    tables.englishForms = feframework::EnglishParadigmRanges::FromHeader(b);
    // The bounds and English forms are already replaced at this point, even when the tables behind
    // the header turn out short.
    return tvformats::ReadFlexHead(bytes, tables.flexHead) ? kStatusLoaded : kStatusShortFile;
}

// A failure leaves the tables loaded by earlier steps in place and the later files unread. Null
// directory or prefix counts as an empty string.
std::int32_t LoadDataFiles(std::intptr_t dictionaryHandle, const char *directory,
                           const char *prefix) {
    if (directory == nullptr)
        directory = "";
    if (prefix == nullptr)
        prefix = "";
    using Loader = std::int32_t (*)(const char *, std::intptr_t);
    // One signature serves all loaders; only the FLET step uses the dictionary handle, and the
    // lambdas drop it for the others.
    struct Step {
        const char *stem;
        Loader load;
    };
    static constexpr Step kSteps[] = {
        {"PREFIX.", [](const char *p, std::intptr_t) { return LoadPrefixTable(p); }},
        {"TREE.", [](const char *p, std::intptr_t) { return LoadTreeTable(p); }},
        {"LEXNOUN.", [](const char *p, std::intptr_t) { return LoadNounGram(p); }},
        {"FLET.", LoadFletTable},
        {"FLEX.", [](const char *p, std::intptr_t) { return LoadFlexTables(p); }},
        {"LEXADJ.", [](const char *p, std::intptr_t) { return LoadAdjGram(p); }},
        {"LEXVERB.", [](const char *p, std::intptr_t) { return LoadVerbGram(p); }},
    };
    for (const Step &step : kSteps) {
        // A name that does not fit its buffer names no file: the loader finds nothing to open.
        std::array<char, kFileNameBufferSize> name{};
        if (!BuildDataFileName(directory, step.stem, prefix, name))
            name[0] = 0;
        const std::int32_t status = step.load(name.data(), dictionaryHandle);
        if (status != kStatusLoaded)
            return status;
    }
    // The names table is made empty; its file is named but not read.
    std::array<char, kFileNameBufferSize> names{};
    BuildDataFileName(directory, "NAMES.", prefix, names);
    return kStatusLoaded;
}

// Only the prefix table and its groups are given up; the other tables keep their contents.
void ReleaseGlobalTables() {
    Tables().prefixes.reset();
    Tables().prefixGroups.reset();
}

// Both ends are included, so the number equal to adjBase passes this test and the adjective test.
int IsNounParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return b.nounBase <= p && p <= b.adjBase ? 1 : 0;
}

int IsAdjectiveParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return b.adjBase <= p && p <= b.adjLast ? 1 : 0;
}

// The range between the ordinary adjectives and the verbs: with adjLast 320 and verbBase 340 it
// covers 321 to 340, and 340 is also a verb paradigm.
int IsSpecialAdjectiveParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return b.adjLast < p && p <= b.verbBase ? 1 : 0;
}

int IsVerbParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return b.verbBase <= p && p <= b.verbLast ? 1 : 0;
}

// The order of the tests settles shared limits. With bases 200, 300 and 340 and adjLast 320,
// paradigm 300 gives 'n' with base 200, 301 gives 'a' with base 300, and 340 gives 'v'. Special
// adjectives such as 330 are not tested for, so they give '?' and base 0, like a number outside
// every range.
char ParadigmClass(std::int16_t paradigm, std::int16_t &base) {
    const FlexBounds &b = Tables().bounds;
    if (IsNounParadigm(paradigm)) {
        base = b.nounBase;
        return 'n';
    }
    if (IsAdjectiveParadigm(paradigm)) {
        base = b.adjBase;
        return 'a';
    }
    if (IsVerbParadigm(paradigm)) {
        base = b.verbBase;
        return 'v';
    }
    base = 0;
    return '?';
}

} // namespace fexlat
