// The handheld system library's basic types, shared by every part of the platform layer.
//
// Handles are opaque pointers, so that a key, a module and a window cannot be mixed up.
#pragma once

#include <cstdint>

namespace platform {

using BYTE = unsigned char;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using BOOL = int;

// Some system headers define these as macros; then the macros serve.
#ifndef TRUE
inline constexpr BOOL TRUE = 1;
#endif
#ifndef FALSE
inline constexpr BOOL FALSE = 0;
#endif

struct HWND__;
using HWND = HWND__ *; // a window; the user-interface layer gives it meaning

struct HINSTANCE__;
using HMODULE = HINSTANCE__ *; // a loaded library
using HINSTANCE = HMODULE;

struct HKEY__;
using HKEY = HKEY__ *; // an open registry key

} // namespace platform
