// The rest of the French pair's string utilities beside CStrng: a list of strings with a
// value each that reads and writes text files, bounded byte copies, and a character reader
// over a byte block. Errors are reported through CStrng's report ("str_err.log").
#pragma once

#include "feframework/cstrng.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace fexlat {

// Lines longer than this are read as several entries.
inline constexpr int kStringListLineLength = 4095;

// Entries numbered from 1; each owns its copy of the string.
class CStrngList {
public:
    CStrngList() = default;
    CStrngList(const CStrngList &) = delete;
    CStrngList &operator=(const CStrngList &) = delete;
    ~CStrngList() { Clear(); }

    // The new entry's number (the count), or 0 when memory runs out.
    int Add(const char *text) { return AddWithValue(text, 0); }
    int AddWithValue(const char *text, std::int32_t value);
    // Before entry i (i = count + 1 appends): 1, or 0 and "Bad Index".
    int InsertAt(int i, const char *text) { return InsertAtWithValue(i, text, 0); }
    int InsertAtWithValue(int i, const char *text, std::int32_t value);
    int RemoveAt(int i);
    void Clear();
    // The first entry equal to the text, 0 when none.
    int IndexOf(const char *text) const;
    // For a bad index "Bad Index" and the empty string, or 0.
    const feframework::CStrng &At(int i) const;
    std::int32_t ValueAt(int i) const;
    int Swap(int i, int j);
    int Count() const { return count; }

    // The lines of the file (without their line feeds; a carriage return before a line feed
    // dropped; a line longer than 4095 characters split) as the entries, the part after the
    // last line feed included: the number of entries, or 0 and a report when the file cannot
    // be read.
    int LoadFromFile(const char *path);
    // Every entry followed by a line feed, written so that a failed save keeps the old file:
    // 1, or 0 and a report.
    int SaveToFile(const char *path) const;
    // The same reading of bytes already in memory.
    int LoadFromBytes(const unsigned char *data, std::size_t size);

private:
    bool ValidIndex(int i, int limit) const;

    // Entry i at i - 1.
    std::vector<std::unique_ptr<feframework::CStrng>> strings;
    std::vector<std::int32_t> values;
    std::int32_t count = 0;
};

// Copies n bytes when 1 <= n <= size: n, else 0 (nothing copied).
int CopyIfFits(void *destination, int size, const void *source, int n);
int CopyBoundedBytes(void *destination, int size, const void *source, int n);

// Characters of a byte block, read forwards or backwards.
struct TextReader {
    const unsigned char *data = nullptr;
    std::int32_t size = 0;
    std::int32_t position = 0;

    // The character at the position (the position moves on), 0 at the end or before the
    // start.
    unsigned char Next();
    // The character before the position (the position moves back), 0 at the start.
    unsigned char Previous();
};

} // namespace fexlat
