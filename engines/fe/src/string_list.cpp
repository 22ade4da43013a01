// The string list, the bounded copies and the text reader (see the header).
#include "string_list.h"

#include "platform/file.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace fexlat {

using feframework::CStrng;
using feframework::CStrngReportError;

// Positions count from 1. Callers pass count as the limit to reach an existing entry and count + 1
// to insert, where one place past the end is allowed. A bad index is reported here, so callers
// just return their fallback.
bool CStrngList::ValidIndex(int i, int limit) const {
    if (i >= 1 && i <= limit)
        return true;
    CStrngReportError(__LINE__, "Bad Index %d", i);
    return false;
}

// Returns the new entry's position, which is the raised count, or 0 when the insertion failed.
int CStrngList::AddWithValue(const char *text, std::int32_t value) {
    return InsertAtWithValue(count + 1, text, value) != 0 ? count : 0;
}

int CStrngList::InsertAtWithValue(int i, const char *text, std::int32_t value) {
    if (!ValidIndex(i, count + 1))
        return 0;
    // The copy is made before either vector is touched, so a failed allocation here leaves the
    // list as it was. A null text is stored as an empty one.
    std::unique_ptr<CStrng> copy(new (std::nothrow)
                                     CStrng(CStrng::FromText(text == nullptr ? "" : text)));
    if (copy == nullptr)
        return 0;
    try {
        strings.insert(strings.begin() + (i - 1), std::move(copy));
        values.insert(values.begin() + (i - 1), value);
    } catch (const std::bad_alloc &) {
        // strings and values must stay the same length, since one index serves both. If strings
        // grew and values could not, the new string is taken out again; if strings itself failed,
        // the sizes are equal and nothing is undone.
        if (strings.size() > values.size())
            strings.erase(strings.begin() + (i - 1));
        return 0;
    }
    ++count;
    return 1;
}

int CStrngList::RemoveAt(int i) {
    if (!ValidIndex(i, count))
        return 0;
    strings.erase(strings.begin() + (i - 1));
    values.erase(values.begin() + (i - 1));
    --count;
    return 1;
}

void CStrngList::Clear() {
    strings.clear();
    values.clear();
    count = 0;
}

// Linear search that gives the first of several equal entries; 0 means not found, as no position
// is 0.
int CStrngList::IndexOf(const char *text) const {
    for (int k = 1; k <= count; ++k)
        if (strings[static_cast<std::size_t>(k - 1)]->EqualsText(text == nullptr ? "" : text))
            return k;
    return 0;
}

// The reference points into an entry the list owns, so it ends when that entry is removed or the
// list is cleared.
const CStrng &CStrngList::At(int i) const {
    return ValidIndex(i, count) ? *strings[static_cast<std::size_t>(i - 1)] : CStrng::Empty();
}

// A result of 0 can also be a stored value, so it does not prove a bad index.
std::int32_t CStrngList::ValueAt(int i) const {
    return ValidIndex(i, count) ? values[static_cast<std::size_t>(i - 1)] : 0;
}

int CStrngList::Swap(int i, int j) {
    if (!ValidIndex(i, count) || !ValidIndex(j, count))
        return 0;
    std::swap(strings[static_cast<std::size_t>(i - 1)], strings[static_cast<std::size_t>(j - 1)]);
    std::swap(values[static_cast<std::size_t>(i - 1)], values[static_cast<std::size_t>(j - 1)]);
    return 1;
}

int CStrngList::LoadFromBytes(const unsigned char *data, std::size_t size) {
    Clear();
    std::string line;
    const auto flush = [&] {
        Add(line.c_str());
        line.clear();
    };
    for (std::size_t k = 0; k < size; ++k) {
        const auto c = static_cast<char>(data[k]);
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            flush();
            continue;
        }
        // A line that would pass the line length goes on in the next entry.
        if (line.size() == static_cast<std::size_t>(kStringListLineLength))
            flush();
        line += c;
    }
    // Runs even when nothing is pending: "a\nb" gives two entries, "a\n" gives "a" and an empty
    // one.
    flush();
    return count;
}

int CStrngList::LoadFromFile(const char *path) {
    std::vector<unsigned char> bytes;
    if (path == nullptr || platform::ReadWholeFile(path, bytes) != platform::FileStatus::Ok) {
        CStrngReportError(__LINE__, "Cannot open file '%s' for reading",
                          path == nullptr ? "" : path);
        return 0;
    }
    // The old entries are cleared only in this call, so a file that cannot be read leaves the list
    // unchanged.
    return LoadFromBytes(bytes.data(), bytes.size());
}

// Only the texts are written; the values are not saved.
int CStrngList::SaveToFile(const char *path) const {
    std::string text;
    for (const auto &entry : strings) {
        text += entry->Text();
        text += '\n';
    }
    if (path == nullptr || platform::SaveFileAtomically(path, text) != platform::FileStatus::Ok) {
        CStrngReportError(__LINE__, "Cannot create file '%s'", path == nullptr ? "" : path);
        return 0;
    }
    return 1;
}

// All or nothing: with size 8, n = 8 copies 8 bytes and n = 9 copies none and returns 0. memmove
// lets the two ranges overlap.
int CopyIfFits(void *destination, int size, const void *source, int n) {
    if (n < 1 || n > size || destination == nullptr || source == nullptr)
        return 0;
    std::memmove(destination, source, static_cast<std::size_t>(n));
    return n;
}

int CopyBoundedBytes(void *destination, int size, const void *source, int n) {
    return CopyIfFits(destination, size, source, n);
}

// At the end it returns 0 and position stays put; a zero byte in the data returns 0 too but moves
// on.
unsigned char TextReader::Next() {
    if (data == nullptr || position < 0 || position >= size)
        return 0;
    return data[position++];
}

// position == size is valid here because the step back comes first: with size 3 at position 3 it
// returns data[2], the byte Next gave last.
unsigned char TextReader::Previous() {
    if (data == nullptr || position <= 0 || position > size)
        return 0;
    return data[--position];
}

} // namespace fexlat
