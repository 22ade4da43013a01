// What the French engines' data-file loaders share: the file name of a direction's data
// file, reading the start of a file, and the prefix table with its group index. An engine
// passes its file class, its record layout, its status for an unsorted table and its error
// text; the tables themselves are the engine's.
#pragma once

#include "feframework/allocation.h"
#include "feframework/strings.h"

#include "formats/prefix_table.h"

#include "tvcommon/data_file.h"

#include "tralvex/engine_api.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace feframework {

// directory + stem + prefix into name, zero-terminated; false when it does not fit.
bool BuildDataFileName(const char *directory, const char *stem, const char *prefix,
                       std::span<char> name);

// Reads up to size bytes from the start of the file through the engine's file class; false
// when it does not open.
template <class File>
bool ReadFileStart(const char *path, std::size_t size, std::vector<std::uint8_t> &bytes) {
    if (path == nullptr || path[0] == 0)
        return false;
    File file;
    if (file.OpenExisting(path, tvcommon::kAccessRead) == 0)
        return false;
    bytes.assign(size, 0);
    const std::int32_t read = file.Read(bytes.data(), static_cast<std::int32_t>(size));
    bytes.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    file.Close();
    return true;
}

// Per record of a table sorted by prefix: a group's first record gets the number of further
// records of its group, each further one (a longer prefix that begins with the one before)
// the distance back to the first, as a negative number. False when the prefixes are not
// strictly ascending.
template <class Record, std::size_t N>
bool BuildPrefixGroups(const std::array<Record, N> &table, std::array<std::int32_t, N> &groups) {
    constexpr int kRecords = static_cast<int>(N);
    groups.fill(0);
    int first = 0;
    for (int i = 1; i < kRecords; ++i) {
        const char *previous = table[static_cast<std::size_t>(i - 1)].prefix;
        const char *current = table[static_cast<std::size_t>(i)].prefix;
        if (CompareStrings(previous, current) >= 0)
            return false;
        const std::size_t previousLength = std::strlen(previous);
        if (std::strlen(current) > previousLength &&
            std::strncmp(current, previous, previousLength) == 0) {
            groups[static_cast<std::size_t>(i)] = first - i;
        } else {
            groups[static_cast<std::size_t>(first)] = i - first - 1;
            first = i;
        }
    }
    groups[static_cast<std::size_t>(first)] = kRecords - first - 1;
    return true;
}

// How an engine reads its prefix table: its file class, record layout, the status of an
// unsorted table and where the error text goes.
struct PrefixTableSteps {
    tvformats::PrefixLayout layout;
    std::int32_t unsortedStatus;
    void (*setErrorText)(const char *message);
};

// Makes the table and its group index and fills them from the file; on a failure the error
// text is set and the status answered (what was made stays for the engine's release).
template <class File, class Record, std::size_t N>
std::int32_t LoadPrefixTable(const char *path, const PrefixTableSteps &steps,
                             std::unique_ptr<std::array<Record, N>> &prefixes,
                             std::unique_ptr<std::array<std::int32_t, N>> &prefixGroups) {
    const auto fail = [&steps](std::int32_t status, const char *message) {
        steps.setErrorText(message);
        return status;
    };
    prefixes = MakeOwned<std::array<Record, N>>();
    if (prefixes == nullptr)
        return fail(kStatusNoMemory, "no mem for pref (g_Spk==NULL)");
    prefixGroups = MakeOwned<std::array<std::int32_t, N>>();
    if (prefixGroups == nullptr) {
        prefixes.reset();
        return fail(kStatusNoMemory, "no mem for pref (g_piPrefGroup==NULL)");
    }
    prefixGroups->fill(0);
    std::vector<std::uint8_t> bytes;
    if (!feframework::ReadFileStart<File>(path, steps.layout.FileSize(), bytes))
        return fail(kStatusCannotOpen, "cannot open pref");
    std::array<Record, N> &table = *prefixes;
    // A length byte past its field is cut to the field.
    const bool whole = tvformats::ReadPrefixRecords(
        bytes, steps.layout, [&](std::size_t k, const tvformats::PrefixFields &fields) {
            tvformats::CopyToZeroTerminated(fields.first, table[k].prefix);
            tvformats::CopyToZeroTerminated(fields.second, table[k].replacement);
        });
    if (!whole)
        return fail(kStatusShortFile, "pref read error");
    // Named whole: an engine's own BuildPrefixGroups, found through its record type, answers
    // a status instead.
    if (!feframework::BuildPrefixGroups(table, *prefixGroups))
        return fail(steps.unsortedStatus, "prefs must be sorted");
    return kStatusLoaded;
}

} // namespace feframework
