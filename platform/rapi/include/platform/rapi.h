// The desktop's link to the device: the calls of the device's remote interface, spoken to a
// device root instead of a handheld on a cable.
//
// The device is the device root of the desktop program (DeviceRoot(), from
// TRALVEX_DEVICE_ROOT; it may lie on removable storage). Connecting succeeds when the root is
// a writable folder or can be made one; the device's standard folders are then made as a
// handheld has them. Files and folders are the device's file system below that root, the
// registry is the root's own store (RegConnectDeviceRoot), and shortcuts are the device's
// shortcut files. Every call stores its failure for CeGetLastError, per thread.
//
// A file created for writing is written under a temporary name in its folder and renamed
// into place when its handle closes, so a program on the device that has the old file open
// or loaded keeps its copy intact, and an interrupted copy never leaves half a file.
#pragma once

#include "platform/device_files.h"
#include "platform/event.h"
#include "platform/export.h"
#include "platform/registry.h"
#include "platform/win_types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform::rapi {

using HRESULT = std::int32_t;
using HANDLE = void *;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);

inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(~std::uintptr_t{0});

// CeRapiInitEx: heRapiInit is set when the connection attempt ends; hrRapiInit holds its
// result then.
struct RAPIINIT {
    DWORD cbSize = sizeof(RAPIINIT);
    platform::Event heRapiInit{true};
    HRESULT hrRapiInit = E_UNEXPECTED;
};

// Starts connecting in the background and returns at once (S_OK when the attempt started).
TV_EXPORT HRESULT CeRapiInitEx(RAPIINIT *init);
// Ends the connection (also one still being made).
TV_EXPORT HRESULT CeRapiUninit();
TV_EXPORT bool CeRapiConnected();

struct CEOSVERSIONINFO {
    DWORD dwOSVersionInfoSize = sizeof(CEOSVERSIONINFO);
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
};
struct SYSTEM_INFO {
    DWORD dwProcessorType = 0;
    DWORD dwNumberOfProcessors = 0;
    DWORD dwPageSize = 0;
};
struct STORE_INFORMATION {
    DWORD dwStoreSize = 0;
    DWORD dwFreeSize = 0;
};
inline constexpr DWORD PROCESSOR_STRONGARM = 2577;
inline constexpr DWORD PROCESSOR_HITACHI_SH3 = 10003;
inline constexpr DWORD PROCESSOR_MIPS_R4000 = 4000;
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;

TV_EXPORT BOOL CeGetVersionEx(CEOSVERSIONINFO *info);
TV_EXPORT void CeGetSystemInfo(SYSTEM_INFO *info);
TV_EXPORT int CeGetSystemMetrics(int index);
// The object store: its size and free bytes (the free space of the root's file system,
// capped at 4 GB - 1).
TV_EXPORT BOOL CeGetStoreInformation(STORE_INFORMATION *info);

// The facts the device reports. The link's device is a 3.00 handheld with an ARM processor
// and a portrait screen of 240 x 320; tests give other devices.
struct DeviceFacts {
    DWORD majorVersion = 3;
    DWORD minorVersion = 0;
    DWORD processorType = PROCESSOR_STRONGARM;
    int screenWidth = 240;
    int screenHeight = 320;
};
TV_EXPORT void SetDeviceFacts(const DeviceFacts &facts);
TV_EXPORT DeviceFacts GetDeviceFactsSetting();

// Replaces the connection attempt (tests make it fail or hang); null restores the real one.
// The function runs on the attempt's own thread.
TV_EXPORT void SetConnectAttemptForTesting(std::function<HRESULT()> attempt);

// Files and folders. Paths are device paths.
inline constexpr DWORD GENERIC_READ = 0x80000000u;
inline constexpr DWORD GENERIC_WRITE = 0x40000000u;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;

TV_EXPORT DWORD CeGetLastError();
// One level: ERROR_PATH_NOT_FOUND (3) when the parent folder does not exist.
TV_EXPORT BOOL CeCreateDirectory(const char16_t *path, void *security);
TV_EXPORT BOOL CeRemoveDirectory(const char16_t *path);
TV_EXPORT BOOL CeDeleteFile(const char16_t *path);
TV_EXPORT DWORD CeGetFileAttributes(const char16_t *path);
// GENERIC_WRITE with CREATE_ALWAYS writes a new file (under a temporary name until closed);
// GENERIC_READ with OPEN_EXISTING reads one.
TV_EXPORT HANDLE CeCreateFile(const char16_t *path, DWORD access, DWORD share, void *security,
                              DWORD creation, DWORD flags, HANDLE templateFile);
TV_EXPORT BOOL CeWriteFile(HANDLE file, const void *data, DWORD count, DWORD *written,
                           void *overlapped);
TV_EXPORT BOOL CeReadFile(HANDLE file, void *buffer, DWORD count, DWORD *read, void *overlapped);
// Closes the file; a written file is renamed into place now. FALSE when that fails (the
// old file, if any, is then unchanged).
TV_EXPORT BOOL CeCloseHandle(HANDLE file);

// Copies a device file to another device name (written into place as CeCreateFile does);
// failIfExists refuses an existing target with ERROR_ALREADY_EXISTS.
TV_EXPORT BOOL CeCopyFile(const char16_t *existing, const char16_t *target, BOOL failIfExists);
// Renames a device file; an existing target is replaced in one step.
TV_EXPORT BOOL CeMoveFile(const char16_t *existing, const char16_t *target);

// Shortcut files: the text "<length>#<target>", where the target is usually a quoted
// program path.
TV_EXPORT BOOL CeSHCreateShortcut(const char16_t *shortcut, const char16_t *target);
// The target of a shortcut file; false when it is missing or not a shortcut.
TV_EXPORT bool ReadShortcutTarget(std::u16string_view shortcut, std::u16string &target);

// The device's registry. HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE name the device's roots.
TV_EXPORT LONG CeRegOpenKeyEx(HKEY key, const char16_t *subKey, DWORD options, REGSAM sam,
                              HKEY *result);
TV_EXPORT LONG CeRegCreateKeyEx(HKEY key, const char16_t *subKey, DWORD reserved,
                                const char16_t *keyClass, DWORD options, REGSAM sam, void *security,
                                HKEY *result, DWORD *disposition);
TV_EXPORT LONG CeRegQueryValueEx(HKEY key, const char16_t *valueName, DWORD *reserved, DWORD *type,
                                 BYTE *data, DWORD *size);
TV_EXPORT LONG CeRegSetValueEx(HKEY key, const char16_t *valueName, DWORD reserved, DWORD type,
                               const BYTE *data, DWORD size);
TV_EXPORT LONG CeRegDeleteValue(HKEY key, const char16_t *valueName);
TV_EXPORT LONG CeRegDeleteKey(HKEY key, const char16_t *subKey);
TV_EXPORT LONG CeRegEnumKeyEx(HKEY key, DWORD index, char16_t *name, DWORD *nameChars,
                              DWORD *reserved, char16_t *keyClass, DWORD *keyClassChars,
                              void *lastWriteTime);
TV_EXPORT LONG CeRegEnumValue(HKEY key, DWORD index, char16_t *name, DWORD *nameChars,
                              DWORD *reserved, DWORD *type, BYTE *data, DWORD *dataSize);
TV_EXPORT LONG CeRegCloseKey(HKEY key);

} // namespace platform::rapi
