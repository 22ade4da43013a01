// The names table the engine makes at start-up: names sorted by length and then by name,
// each with five attributes, and an index from a name length to its first entry. No data
// file fills it in this engine, so it stays empty; its serialised forms and its search are
// kept for the name rules. Also the name text hook of those rules.
#pragma once

#include "feframework/cstrng.h"
#include "feframework/dynamic_array.h"

#include <array>
#include <cstdint>
#include <memory>

namespace fexlat {

struct NameEntry {
    feframework::CStrng name;
    std::array<std::int32_t, 5> attributes{};

    // The five attributes (20 bytes, little-endian), then the name serialised: bytes
    // written or read, 0 when the buffer is too small or the record is damaged.
    int Serialize(std::uint8_t *buffer, int size) const;
    int Deserialize(const std::uint8_t *data, int size);
    int SerializedSize() const { return 20 + name.SerializedSize(); }
};

class NamesTable {
public:
    NamesTable();
    NamesTable(const NamesTable &) = delete;
    NamesTable &operator=(const NamesTable &) = delete;

    // The entry index of the name (its case of ASCII letters ignored), 0 when it is not
    // there.
    int Find(const char *name) const;
    int Count() const { return entries.Count(); }
    const NameEntry &Entry(int i) const { return entries.At(i); }
    // Adds an entry in its sorted place and renews the length index; 0 without memory.
    int Add(const char *name, const std::array<std::int32_t, 5> &attributes);

    // A header pair of strings, the number of entries, the number of length-index values,
    // the entries, then the index values: bytes written or read, 0 when the buffer is too
    // small or the data damaged (a count with its top bit set is refused).
    int Serialize(std::uint8_t *buffer, int size) const;
    int Deserialize(const std::uint8_t *data, int size);
    int SerializedSize() const;

    feframework::CStrng header1;
    feframework::CStrng header2;

private:
    void RebuildIndex();

    feframework::CDynamicArray<NameEntry> entries;
    // Element k: the index of the first entry whose name has k characters, 0 for none.
    feframework::CDynamicArray<std::int32_t> lengthIndex;
};

// The engine's table: made empty at MainInit, deleted at MainDone; null while absent.
int ResetNamesTable();
void FreeNamesTable();
NamesTable *TheNamesTable();

// The text a proper name is given as its translation: the name itself.
const char *ConvertNameText(const char *text);

} // namespace fexlat
