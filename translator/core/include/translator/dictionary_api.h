// The four VOCAB32 entries the translator calls: opening and closing a direction's
// dictionary set and its user dictionaries.
//
// The translator is linked with VOCAB32 and reaches these entries through one table of entry
// addresses, which holds the linked library's entries from the start. Tests put another
// library's entries in it (BindDictionaryLibrary, by ordinal: 1, 2, 4, 30) or empty it; an
// empty table has no InitDictionary, and then no direction can be acquired.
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

// The entries of the VOCAB32 library the program is linked with.
DictionaryApi LinkedDictionaryApi() noexcept;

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
