// The device's ANSI code page and the conversions between its 8-bit text and UTF-16, as the
// system library's GetACP, MultiByteToWideChar and WideCharToMultiByte do them.
//
// The code page is one setting of the device: HKEY_LOCAL_MACHINE "nls", value "DefaultACP"
// (a number); 1251 when the value is absent. Windows-1251 (Cyrillic) and Windows-1252
// (Western) are known; any other number is converted as Windows-1252.
#pragma once

#include "platform/export.h"
#include "platform/win_types.h"

#include <string>
#include <string_view>

namespace platform {

inline constexpr UINT kCodePageCyrillic = 1251;
inline constexpr UINT kCodePageWestern = 1252;
inline constexpr UINT kDefaultAnsiCodePage = kCodePageCyrillic;

// The device's ANSI code page.
TV_EXPORT UINT GetACP();
// Stores the setting (HKEY_LOCAL_MACHINE "nls" / "DefaultACP"); false when it cannot be saved.
TV_EXPORT bool SetDeviceAnsiCodePage(UINT codePage);

// Each byte to its character. A byte the code page leaves unassigned becomes the control
// character of the same number, so no byte is lost.
TV_EXPORT std::u16string MultiByteToWideChar(UINT codePage, std::string_view bytes);
// Each character to its byte; a character the code page lacks becomes '?'.
TV_EXPORT std::string WideCharToMultiByte(UINT codePage, std::u16string_view text);

} // namespace platform
