// The names table (see the header).
#include "names_table.h"

#include "vocab32/text_routines.h"

#include <cstring>
#include <new>
#include <string>

namespace fexlat {

using feframework::CStrng;

namespace {

// The one table lives in this function's static pointer, made on the first call; ResetNamesTable,
// FreeNamesTable and TheNamesTable share it.
std::unique_ptr<NamesTable> &Slot() {
    static std::unique_ptr<NamesTable> table;
    return table;
}

// Writes the low byte first whatever the host's byte order; the cast to unsigned keeps the shifts
// well defined for negative values. 258 becomes 02 01 00 00.
void Put32(std::uint8_t *at, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        at[k] = static_cast<std::uint8_t>(v >> (8 * k));
}

std::int32_t Get32(const std::uint8_t *at) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k)
        v |= static_cast<std::uint32_t>(at[k]) << (8 * k);
    return static_cast<std::int32_t>(v);
}

// The names' order: by length, then by name with the ASCII letters' case ignored.
int Order(const CStrng &a, const char *b) {
    const int lb = static_cast<int>(std::strlen(b));
    // Length decides first, so names of one length stand side by side; Find depends on that to
    // search a single run.
    if (a.Length() != lb)
        return a.Length() < lb ? -1 : 1;
    return vocab32::CompareAsciiNoCase(a.Text(), b);
}

} // namespace

int NameEntry::Serialize(std::uint8_t *buffer, int size) const {
    // The size is checked before the first write, so a buffer that is too small stays untouched.
    if (buffer == nullptr || size < SerializedSize())
        return 0;
    for (int k = 0; k < 5; ++k)
        Put32(buffer + 4 * k, attributes[static_cast<std::size_t>(k)]);
    const int n = name.Serialize(buffer + 20, size - 20);
    return n == 0 ? 0 : 20 + n;
}

int NameEntry::Deserialize(const std::uint8_t *data, int size) {
    if (data == nullptr || size < 20)
        return 0;
    // The attributes are overwritten before the name is read, so a 0 answer can leave the entry
    // partly changed.
    for (int k = 0; k < 5; ++k)
        attributes[static_cast<std::size_t>(k)] = Get32(data + 4 * k);
    const int n = name.Deserialize(data + 20, size - 20);
    return n == 0 ? 0 : 20 + n;
}

NamesTable::NamesTable() = default;

// Narrows the table to the run of names of the right length, then halves that run. Positions count
// from 1, which leaves 0 free to mean not found.
int NamesTable::Find(const char *name) const {
    if (name == nullptr)
        return 0;
    const int k = static_cast<int>(std::strlen(name));
    // The index ends at the longest name's length, so a longer name cannot be present; a 0 element
    // means no name has this length.
    if (k == 0 || k > lengthIndex.Count() || lengthIndex.At(k) == 0)
        return 0;
    int low = lengthIndex.At(k);
    int high = entries.Count();
    // The run ends just before the first entry of the next length in use, or at the last entry
    // when there is none. With name lengths 3, 3, 5 the index is 0, 0, 1, 0, 3, so a search for
    // length 3 covers entries 1 to 2.
    for (int next = k + 1; next <= lengthIndex.Count(); ++next)
        if (lengthIndex.At(next) != 0) {
            high = lengthIndex.At(next) - 1;
            break;
        }
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int order = Order(entries.At(middle).name, name);
        if (order == 0)
            return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return 0;
}

int NamesTable::Add(const char *name, const std::array<std::int32_t, 5> &attributes) {
    if (name == nullptr || name[0] == 0)
        return 0;
    const int n = entries.Count();
    int at = n + 1;
    // Stops at the first entry that sorts behind the new name, so a name equal to an existing one
    // is inserted after it, not refused.
    for (int i = 1; i <= n; ++i)
        if (Order(entries.At(i).name, name) > 0) {
            at = i;
            break;
        }
    if (entries.Resize(n + 1) == 0)
        return 0;
    // Runs from the end down so that no entry is overwritten before it is copied. With n = 3 and
    // at = 2, entry 3 goes to 4 and 2 to 3, then 2 is filled.
    for (int i = n; i >= at; --i) {
        entries.At(i + 1).name = entries.At(i).name;
        entries.At(i + 1).attributes = entries.At(i).attributes;
    }
    entries.At(at).name = CStrng::FromText(name);
    entries.At(at).attributes = attributes;
    // The insertion moves the later entries up by one, so the first positions held in the index no
    // longer fit.
    RebuildIndex();
    return 1;
}

void NamesTable::RebuildIndex() {
    int longest = 0;
    for (int i = 1; i <= entries.Count(); ++i)
        longest = std::max(longest, entries.At(i).name.Length());
    if (lengthIndex.Resize(longest) == 0 && longest > 0)
        return;
    for (int k = 1; k <= longest; ++k)
        lengthIndex.At(k) = 0;
    // Going backwards, the last write for a length comes from its first entry. Lengths 2, 2, 4
    // give the index 0, 1, 0, 3.
    for (int i = entries.Count(); i >= 1; --i)
        lengthIndex.At(entries.At(i).name.Length()) = i;
}

int NamesTable::SerializedSize() const {
    int n = header1.SerializedSize() + header2.SerializedSize() + 8 + 4 * lengthIndex.Count();
    for (int i = 1; i <= entries.Count(); ++i)
        n += entries.At(i).SerializedSize();
    return n;
}

int NamesTable::Serialize(std::uint8_t *buffer, int size) const {
    if (buffer == nullptr || size < SerializedSize())
        return 0;
    int at = header1.Serialize(buffer, size);
    if (at == 0)
        return 0;
    const int second = header2.Serialize(buffer + at, size - at);
    if (second == 0)
        return 0;
    at += second;
    Put32(buffer + at, entries.Count());
    Put32(buffer + at + 4, lengthIndex.Count());
    at += 8;
    for (int i = 1; i <= entries.Count(); ++i) {
        const int n = entries.At(i).Serialize(buffer + at, size - at);
        if (n == 0)
            return 0;
        at += n;
    }
    for (int k = 1; k <= lengthIndex.Count(); ++k, at += 4)
        Put32(buffer + at, lengthIndex.At(k));
    return at;
}

int NamesTable::Deserialize(const std::uint8_t *data, int size) {
    if (data == nullptr || size < 0)
        return 0;
    int at = header1.Deserialize(data, size);
    if (at == 0)
        return 0;
    const int second = header2.Deserialize(data + at, size - at);
    if (second == 0 || size - (at + second) < 8)
        return 0;
    at += second;
    const std::int32_t entryCount = Get32(data + at);
    const std::int32_t indexCount = Get32(data + at + 4);
    at += 8;
    // Every entry takes at least 24 bytes and every index value 4: counts the data cannot
    // hold are damage, as is a count with its top bit set.
    if (entryCount < 0 || indexCount < 0 || entryCount > (size - at) / 24 ||
        indexCount > (size - at) / 4)
        return 0;
    // A 0 from Resize counts as failure only when elements were asked for, so an empty table still
    // loads.
    if (entries.Resize(entryCount) == 0 && entryCount > 0)
        return 0;
    for (int i = 1; i <= entryCount; ++i) {
        const int n = entries.At(i).Deserialize(data + at, size - at);
        if (n == 0)
            return 0;
        at += n;
    }
    // Names vary in size, so the room for the index is checked again once the entries' true size
    // is known.
    if (size - at < 4 * indexCount)
        return 0;
    if (lengthIndex.Resize(indexCount) == 0 && indexCount > 0)
        return 0;
    for (int k = 1; k <= indexCount; ++k, at += 4) {
        const std::int32_t first = Get32(data + at);
        // An index value names an entry or none.
        if (first < 0 || first > entryCount)
            return 0;
        lengthIndex.At(k) = first;
    }
    return at;
}

int ResetNamesTable() {
    // The new table is made before the old one is deleted. Pointers got earlier from TheNamesTable
    // become invalid, and without memory the slot is left null.
    Slot().reset(new (std::nothrow) NamesTable);
    return 0;
}

void FreeNamesTable() {
    Slot().reset();
}

// The slot keeps ownership: callers must not delete the pointer or hold it across a reset or free.
NamesTable *TheNamesTable() {
    return Slot().get();
}

const char *ConvertNameText(const char *text) {
    return text;
}

} // namespace fexlat
