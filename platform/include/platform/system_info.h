// The figures the system library reports about the device: the system's version, the program
// memory, the object store and the free space of a storage card.
//
// They all come from one provider, which tests replace. The default provider reports version
// 3.0, this machine's physical memory, the file system that holds the device root as the
// object store, and the file system of a folder inside the device root as that folder's disk
// (the storage card is the folder "\Storage Card" of the root; without that folder there is
// no card).
#pragma once

#include "platform/export.h"
#include "platform/win_types.h"

#include <cstdint>
#include <string_view>

namespace platform {

struct OSVERSIONINFO {
    DWORD dwOSVersionInfoSize = 0; // set by the caller to sizeof(OSVERSIONINFO) on the device
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
    char16_t szCSDVersion[128] = {};
};
// The size field the device's callers set.
inline constexpr DWORD kOsVersionInfoSize = 276;

// Sizes in bytes. The device's fields are 32 bits wide; here they are 64 bits, so that the
// figures of a machine with more than 4 GB are not cut.
struct MEMORYSTATUS {
    DWORD dwLength = 0;
    DWORD dwMemoryLoad = 0;
    std::uint64_t dwTotalPhys = 0;
    std::uint64_t dwAvailPhys = 0;
    std::uint64_t dwTotalPageFile = 0;
    std::uint64_t dwAvailPageFile = 0;
    std::uint64_t dwTotalVirtual = 0;
    std::uint64_t dwAvailVirtual = 0;
};

struct STORE_INFORMATION {
    std::uint64_t dwStoreSize = 0;
    std::uint64_t dwFreeSize = 0;
};

struct DiskSpace {
    std::uint64_t freeBytesAvailable = 0; // to the caller
    std::uint64_t totalBytes = 0;
    std::uint64_t totalFreeBytes = 0;
};

class TV_EXPORT SystemInfoProvider {
public:
    virtual ~SystemInfoProvider();
    // False when the version cannot be told.
    virtual bool Version(OSVERSIONINFO &info);
    virtual void Memory(MEMORYSTATUS &status);
    // False when there is no object store.
    virtual bool Store(STORE_INFORMATION &info);
    // The disk that holds the device folder; false when the folder does not exist.
    virtual bool FreeSpace(std::u16string_view deviceFolder, DiskSpace &space);
};

// Installs the provider for the whole process (null restores the default) and returns the
// one installed before (null for the default). The provider must outlive its installation.
TV_EXPORT SystemInfoProvider *SetSystemInfoProvider(SystemInfoProvider *provider) noexcept;

// The system library's calls, through the provider.
TV_EXPORT BOOL GetVersionEx(OSVERSIONINFO *info);
TV_EXPORT void GlobalMemoryStatus(MEMORYSTATUS *status);
TV_EXPORT BOOL GetStoreInformation(STORE_INFORMATION *info);
TV_EXPORT BOOL GetDiskFreeSpaceEx(const char16_t *folder, std::uint64_t *freeBytesAvailable,
                                  std::uint64_t *totalBytes, std::uint64_t *totalFreeBytes);

// The entry "GetDiskFreeSpaceExW" of the system library "COREDLL.DLL".
using GetDiskFreeSpaceExWFn = BOOL (*)(const char16_t *folder, std::uint64_t *freeBytesAvailable,
                                       std::uint64_t *totalBytes, std::uint64_t *totalFreeBytes);

} // namespace platform
