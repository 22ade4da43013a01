// The four VOCAB32 entries the translator calls: opening and closing a direction's
// dictionary set and its user dictionaries.
//
// The translator reaches them through one table of entry addresses, which the program fills
// from the VOCAB32 library with BindDictionaryLibrary (by ordinal: 1, 2, 4, 30) and tests fill
// with fakes. Until the table is filled, InitDictionary is missing and no direction can be
// acquired.
#pragma once

#include "platform/win_types.h"
#include "vocab32/vocab32.h"

#include <cstdint>

namespace translator {

// A dictionary set's handle, pointer-sized; 0, 0xFFFF and -1 are failures.
using DictionaryHandle = ::DictHandle;
// The callback given to SetUserDictionaryOpen; the library keeps it and never calls it.
using UserDictionaryCallback = ::UserDictionaryCallback;

using InitDictionaryProc = ::InitDictionaryProc;
using DoneDictionaryProc = ::DoneDictionaryProc;
using DoneUserDictionaryProc = ::DoneUserDictionaryProc;
using SetUserDictionaryOpenProc = ::SetUserDictionaryOpenProc;

struct DictionaryApi {
    InitDictionaryProc InitDictionary = nullptr;
    DoneDictionaryProc DoneDictionary = nullptr;
    DoneUserDictionaryProc DoneUserDictionary = nullptr;
    SetUserDictionaryOpenProc SetUserDictionaryOpen = nullptr;
};

// The ordinals VOCAB32 exports these entries by.
inline constexpr unsigned kOrdinalInitDictionary = ::kOrdinalInitDictionary;
inline constexpr unsigned kOrdinalDoneDictionary = ::kOrdinalDoneDictionary;
inline constexpr unsigned kOrdinalDoneUserDictionary = ::kOrdinalDoneUserDictionary;
inline constexpr unsigned kOrdinalSetUserDictionaryOpen = ::kOrdinalSetUserDictionaryOpen;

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
