// Binary searches over a prefix table sorted by prefix and its group index (built by
// BuildPrefixGroups): the longest table prefix that begins a word, and a word that is exactly
// a table prefix. Both French engines search their own tables with these.
#pragma once

#include "feframework/strings.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace feframework {

// True when the word begins with the non-empty prefix.
inline bool BeginsWithPrefix(const char *word, const char *prefix) {
    const std::size_t n = std::strlen(prefix);
    return n > 0 && std::strncmp(word, prefix, n) == 0;
}

// The index of the longest table prefix that begins the word, or -1. The search steps from a
// middle record back to its group's first one, and past a whole group when the word sorts
// after it; a group found gives its longest record that begins the word.
template <class Record, std::size_t N>
int LongestPrefixIndex(const std::array<Record, N> &table,
                       const std::array<std::int32_t, N> &groups, const char *word) {
    constexpr int kRecords = static_cast<int>(N);
    const auto group = [&groups](int k) { return groups[static_cast<std::size_t>(k)]; };
    int lo = 0;
    int hi = kRecords - 1;
    while (lo <= hi) {
        const int middle = (lo + hi) / 2;
        const int first = group(middle) < 0 ? middle + group(middle) : middle;
        if (first < 0 || first >= kRecords)
            return -1;
        const int last = first + group(first);
        if (last < first || last >= kRecords)
            return -1;
        const char *prefix = table[static_cast<std::size_t>(first)].prefix;
        if (BeginsWithPrefix(word, prefix)) {
            for (int k = last; k > first; --k) {
                if (BeginsWithPrefix(word, table[static_cast<std::size_t>(k)].prefix))
                    return k;
            }
            return first;
        }
        if (CompareStrings(word, prefix) < 0)
            hi = first - 1;
        else
            lo = last + 1;
    }
    return -1;
}

// 1 when the word is exactly a table prefix; the index holds the last record compared.
template <class Record, std::size_t N>
int FindExactPrefix(const std::array<Record, N> &table, const char *word, std::int16_t *index) {
    int lo = 0;
    int hi = static_cast<int>(N) - 1;
    while (lo <= hi) {
        const int middle = (lo + hi) / 2;
        *index = static_cast<std::int16_t>(middle);
        const int order = CompareStrings(word, table[static_cast<std::size_t>(middle)].prefix);
        if (order == 0)
            return 1;
        if (order < 0)
            hi = middle - 1;
        else
            lo = middle + 1;
    }
    return 0;
}

} // namespace feframework
