// The four VOCAB32 entries the translator calls: opening and closing a direction's
// dictionary set and its user dictionaries.
//
// The translator reaches them through one table of entry addresses, which the program fills
// from the VOCAB32 library with BindDictionaryLibrary (by ordinal: 1, 2, 4, 30) and tests fill
// with fakes. Until the table is filled, InitDictionary is missing and no direction can be
// acquired.
#pragma once

#include "platform/win_types.h"

#include <cstdint>

namespace translator {

// A dictionary set's handle, pointer-sized; 0, 0xFFFF and -1 are failures.
using DictionaryHandle = std::intptr_t;
// The callback given to SetUserDictionaryOpen; the library keeps it and never calls it.
using UserDictionaryCallback = int (*)();

extern "C" {
typedef DictionaryHandle (*InitDictionaryProc)(const char *directory, const char *prefix);
typedef DictionaryHandle (*DoneDictionaryProc)(DictionaryHandle set);
typedef std::int32_t (*DoneUserDictionaryProc)(DictionaryHandle set, const char *fileName);
typedef std::int32_t (*SetUserDictionaryOpenProc)(DictionaryHandle set, const char *fileName,
                                                  UserDictionaryCallback callback);
}

struct DictionaryApi {
    InitDictionaryProc InitDictionary = nullptr;
    DoneDictionaryProc DoneDictionary = nullptr;
    DoneUserDictionaryProc DoneUserDictionary = nullptr;
    SetUserDictionaryOpenProc SetUserDictionaryOpen = nullptr;
};

// The ordinals VOCAB32 exports these entries by.
inline constexpr unsigned kOrdinalInitDictionary = 1;
inline constexpr unsigned kOrdinalDoneDictionary = 2;
inline constexpr unsigned kOrdinalDoneUserDictionary = 4;
inline constexpr unsigned kOrdinalSetUserDictionaryOpen = 30;

// SetUserDictionaryOpen's answer for a file that opened.
inline constexpr std::int32_t kUserDictionaryOpened = 0;

const DictionaryApi &Dictionary() noexcept;
void SetDictionaryApi(const DictionaryApi &api) noexcept;

// Fills the table from a loaded VOCAB32 module by ordinal; false (and the table left as it
// was) when any of the four is missing.
bool BindDictionaryLibrary(platform::HMODULE module);

// Whether InitDictionary's answer names no set.
constexpr bool IsFailedDictionaryHandle(DictionaryHandle handle) noexcept {
    return handle == 0 || handle == 0xFFFF || handle == -1;
}

} // namespace translator
