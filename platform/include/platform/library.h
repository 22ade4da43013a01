// Loading libraries by name and binding their entries, as the system library does.
//
// LoadLibrary takes a device path ("\Program Files\TRALVEX\ERXLAT32.DLL", mapped through the
// device root), a host path (absolute; used as it is), or a bare file name ("regenmod.dll",
// looked for in the folder of the running program, then in the device's "\Windows"). The file
// name matches case-insensitively inside its folder, and a name ending in ".DLL" stands for
// the shared object built for that deliverable: the name itself, then stem + ".so"
// (ERXLAT32.so), then "lib" + stem + ".so". A name without an extension gets ".DLL".
//
// Libraries are opened with RTLD_NOW | RTLD_LOCAL, so two engines loaded side by side never
// bind each other's entries; GetProcAddress only finds entries the module itself defines,
// never those of a library it depends on. Loading the same file twice gives the same module
// with its count raised; each LoadLibrary needs one FreeLibrary.
#pragma once

#include "platform/export.h"
#include "platform/win_types.h"

#include <string>
#include <string_view>

namespace platform {

// The module, or null with GetLastError() ERROR_MOD_NOT_FOUND (no such file, or a path that
// leaves the device root) or ERROR_BAD_FORMAT (the file is there but cannot be loaded).
TV_EXPORT HMODULE LoadLibrary(std::string_view path);
TV_EXPORT HMODULE LoadLibrary(std::u16string_view path);

// The entry of that name, or null with ERROR_PROC_NOT_FOUND.
TV_EXPORT void *GetProcAddress(HMODULE module, const char *name);
// The entry of that ordinal in the module's TvOrdinalTable (see ordinals.h), or null with
// ERROR_PROC_NOT_FOUND when the module has no table or the table has no such row.
TV_EXPORT void *GetProcAddress(HMODULE module, unsigned ordinal);

// Lowers the module's count and unloads it at zero. FALSE for a null module.
TV_EXPORT BOOL FreeLibrary(HMODULE module);

// The host file a module was loaded from; empty for a null module.
TV_EXPORT std::string GetModuleFileName(HMODULE module);

// The loader's text for the last failure of this thread (for logs; may be empty).
TV_EXPORT std::string LastLoadErrorText();

// Casts an entry to the function type the caller expects.
template <typename Fn> Fn ProcAs(void *proc) noexcept {
    return reinterpret_cast<Fn>(proc);
}

} // namespace platform
