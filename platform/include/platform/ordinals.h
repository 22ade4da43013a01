// Binding by ordinal.
//
// A library whose entry points other code binds by number exports, besides the
// entry points themselves, one table named TvOrdinalTable: rows of ordinal,
// name and address, ended by a row whose ordinal is 0. The loader's
// GetProcAddress(module, ordinal) reads that table of the given module.
#pragma once

#include "platform/export.h"

#include <cstdint>

namespace platform {

struct OrdinalEntry {
    std::uint16_t ordinal; // 1-based; 0 ends the table
    const char *name;      // the entry's exported name
    void *proc;            // the entry's address
};

inline constexpr const char *kOrdinalTableSymbol = "TvOrdinalTable";

} // namespace platform

// Defines the exported table of a library:
//   TV_ORDINAL_TABLE { TV_ORDINAL(1, IsNumeric), ..., };
#define TV_ORDINAL(n, fn)                                                                          \
    ::platform::OrdinalEntry {                                                                     \
        (n), #fn, reinterpret_cast<void *>(&fn)                                                    \
    }
#define TV_ORDINAL_TABLE                                                                           \
    extern "C" TV_EXPORT const ::platform::OrdinalEntry TvOrdinalTable[];                          \
    extern "C" TV_EXPORT const ::platform::OrdinalEntry TvOrdinalTable[] =
#define TV_ORDINAL_END                                                                             \
    ::platform::OrdinalEntry {                                                                     \
        0, nullptr, nullptr                                                                        \
    }
