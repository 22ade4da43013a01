// Entries of the system library that programs bind by name.
#include "platform/export.h"
#include "platform/system_info.h"

extern "C" TV_EXPORT platform::BOOL GetDiskFreeSpaceExW(const char16_t *folder,
                                                        std::uint64_t *freeBytesAvailable,
                                                        std::uint64_t *totalBytes,
                                                        std::uint64_t *totalFreeBytes) {
    return platform::GetDiskFreeSpaceEx(folder, freeBytesAvailable, totalBytes, totalFreeBytes);
}
