/*
 * Answers the device's system queries for version, memory, store size and free space with figures
 * from the host. The public functions check their pointers and pass the request to the current
 * SystemInfoProvider: the one installed through SetSystemInfoProvider, or a built-in default. The
 * default reports a fixed version, reads memory from sysinfo, and takes disk figures from the file
 * system under the device root or under a mapped device folder. The installed pointer is the state
 * shared by these calls.
 */
#include "platform/system_info.h"

#include "platform/device_root.h"
#include "platform/last_error.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <atomic>
#include <filesystem>

namespace platform {

namespace {

constexpr DWORD kVersionMajor = 3;
constexpr DWORD kVersionMinor = 0;
constexpr DWORD kVersionBuild = 0;
constexpr DWORD kPlatformCe = 3;

// The file system that holds the host folder.
bool HostDiskSpace(const std::filesystem::path &folder, DiskSpace &space) {
    struct statvfs figures {};
    if (::statvfs(folder.c_str(), &figures) != 0)
        return false;
    // The block counts are in units of f_frsize; f_bsize stands in when that is zero. With 1000
    // blocks of 4096 bytes the total is 4096000. Widening comes first, so the product is computed
    // in 64 bits.
    const std::uint64_t unit = figures.f_frsize != 0 ? figures.f_frsize : figures.f_bsize;
    space.totalBytes = static_cast<std::uint64_t>(figures.f_blocks) * unit;
    // f_bfree includes blocks reserved for privileged users, while f_bavail below counts what an
    // ordinary process can use.
    space.totalFreeBytes = static_cast<std::uint64_t>(figures.f_bfree) * unit;
    space.freeBytesAvailable = static_cast<std::uint64_t>(figures.f_bavail) * unit;
    return true;
}

// Built on first use, so it is ready even for a call made during static initialisation.
SystemInfoProvider &DefaultProvider() {
    static SystemInfoProvider provider;
    return provider;
}

// Not owned: an installed provider must stay alive until it has been replaced and calls already
// using it have returned.
std::atomic<SystemInfoProvider *> installed{nullptr};

SystemInfoProvider &Provider() {
    SystemInfoProvider *provider = installed.load();
    return provider != nullptr ? *provider : DefaultProvider();
}

} // namespace

SystemInfoProvider::~SystemInfoProvider() = default;

// Sets these four fields only; the others keep what the caller put there.
bool SystemInfoProvider::Version(OSVERSIONINFO &info) {
    info.dwMajorVersion = kVersionMajor;
    info.dwMinorVersion = kVersionMinor;
    info.dwBuildNumber = kVersionBuild;
    info.dwPlatformId = kPlatformCe;
    return true;
}

// When sysinfo fails, status is left as it was.
void SystemInfoProvider::Memory(MEMORYSTATUS &status) {
    struct sysinfo figures {};
    if (::sysinfo(&figures) != 0)
        return;
    const std::uint64_t unit = figures.mem_unit != 0 ? figures.mem_unit : 1;
    const std::uint64_t total = static_cast<std::uint64_t>(figures.totalram) * unit;
    const std::uint64_t free = static_cast<std::uint64_t>(figures.freeram) * unit;
    status.dwTotalPhys = total;
    status.dwAvailPhys = free;
    // The load is the used share in whole percent, rounded down: 8 GiB in total with 2 GiB free
    // gives 75. The test for zero avoids a division by zero.
    status.dwMemoryLoad = total != 0 ? static_cast<DWORD>((total - free) * 100 / total) : 0;
}

bool SystemInfoProvider::Store(STORE_INFORMATION &info) {
    DiskSpace space;
    if (!HostDiskSpace(DeviceRoot(), space))
        return false;
    info.dwStoreSize = space.totalBytes;
    info.dwFreeSize = space.totalFreeBytes;
    return true;
}

bool SystemInfoProvider::FreeSpace(std::u16string_view deviceFolder, DiskSpace &space) {
    const MappedPath mapped = MapDevicePath(deviceFolder);
    std::error_code error;
    // The error_code overload returns false for a missing folder instead of throwing. A path to a
    // plain file is refused too.
    if (!mapped.ok() || !std::filesystem::is_directory(mapped.hostPath, error))
        return false;
    return HostDiskSpace(mapped.hostPath, space);
}

// Returns the provider installed before, null if it was the default, so a caller can put it back.
// Passing null returns to the default.
SystemInfoProvider *SetSystemInfoProvider(SystemInfoProvider *provider) noexcept {
    return installed.exchange(provider);
}

BOOL GetVersionEx(OSVERSIONINFO *info) {
    if (info == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return Provider().Version(*info) ? TRUE : FALSE;
}

void GlobalMemoryStatus(MEMORYSTATUS *status) {
    if (status != nullptr)
        Provider().Memory(*status);
}

BOOL GetStoreInformation(STORE_INFORMATION *info) {
    if (info == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return Provider().Store(*info) ? TRUE : FALSE;
}

BOOL GetDiskFreeSpaceEx(const char16_t *folder, std::uint64_t *freeBytesAvailable,
                        std::uint64_t *totalBytes, std::uint64_t *totalFreeBytes) {
    if (folder == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The provider fills a local, so the caller's variables are written only on success. Each of
    // the three may be null when not wanted.
    DiskSpace space;
    if (!Provider().FreeSpace(std::u16string_view(folder), space)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    if (freeBytesAvailable != nullptr)
        *freeBytesAvailable = space.freeBytesAvailable;
    if (totalBytes != nullptr)
        *totalBytes = space.totalBytes;
    if (totalFreeBytes != nullptr)
        *totalFreeBytes = space.totalFreeBytes;
    return TRUE;
}

} // namespace platform
