// The prefix tables of the engines ("PREFIX."): fixed records of two length-prefixed text
// fields, no header. The directions differ in the record count and the field widths.
#pragma once

#include "formats/bytes.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tvformats {

struct PrefixLayout {
    int records;
    int firstField;  // bytes, the length byte included
    int secondField; // bytes, the length byte included
    // The engine searches the table by halving: every record has a first string and the
    // records are in rising order of it, bytes compared unsigned.
    bool sorted = false;

    constexpr std::size_t RecordSize() const {
        return static_cast<std::size_t>(firstField + secondField);
    }
    constexpr std::size_t FileSize() const {
        return static_cast<std::size_t>(records) * RecordSize();
    }
    // The longest texts the fields hold.
    constexpr int FirstLength() const { return firstField - 1; }
    constexpr int SecondLength() const { return secondField - 1; }
};

// English prefix and Russian rendering.
inline constexpr PrefixLayout kErPrefixLayout{29, 8, 11};
// Two strings of at most 7 characters.
inline constexpr PrefixLayout kRePrefixLayout{49, 8, 8, true};
// French prefix (at most 7) and English rendering (at most 10), every record in strictly
// rising order of its prefix.
inline constexpr PrefixLayout kFePrefixLayout{35, 8, 11};
// English prefix (at most 7) and French rendering (at most 10), every record in strictly
// rising order of its prefix.
inline constexpr PrefixLayout kEfPrefixLayout{33, 8, 11};

struct PrefixFields {
    std::string_view first;
    std::string_view second;
};

// Record `record` (0-based) of a table whose bytes hold at least layout.FileSize().
PrefixFields GetPrefixRecord(Bytes bytes, const PrefixLayout &layout, int record);
void PutPrefixRecord(std::vector<std::uint8_t> &out, const PrefixLayout &layout,
                     std::string_view first, std::string_view second);

// Hands each record (0-based number, fields) of a table to store: false, nothing handed
// on, when the bytes are shorter than the table.
template <typename Store>
bool ReadPrefixRecords(Bytes bytes, const PrefixLayout &layout, Store store) {
    if (bytes.size() < layout.FileSize())
        return false;
    for (int k = 0; k < layout.records; ++k)
        store(static_cast<std::size_t>(k), GetPrefixRecord(bytes, layout, k));
    return true;
}

// What a reader can check of a table whose bytes hold at least layout.FileSize(): a sorted
// table's length bytes fit their fields and its records are in order (an unsorted table's
// length bytes are cut to their fields when read). Null when the
// table is sound, else what is wrong with it.
const char *PrefixTableDamage(Bytes bytes, const PrefixLayout &layout);

// A field's text as the engines keep it: NUL-terminated in out, cut to fit.
inline void CopyToZeroTerminated(std::string_view text, std::span<char> out) {
    if (out.empty())
        return;
    const std::size_t n = std::min(text.size(), out.size() - 1);
    std::copy_n(text.data(), n, out.data());
    out[n] = 0;
}

} // namespace tvformats
