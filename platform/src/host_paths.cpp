#include "host_paths.h"

#include "platform/device_root.h"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

fs::path RunningProgramFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

bool IsWithinDeviceRoot(const fs::path &file) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(file, ec);
    const fs::path root = fs::weakly_canonical(DeviceRoot(), ec);
    auto p = real.begin();
    for (auto r = root.begin(); r != root.end(); ++r) {
        if (r->empty()) {
            continue;
        }
        if (p == real.end() || *p != *r) {
            return false;
        }
        ++p;
    }
    return true;
}

} // namespace platform
