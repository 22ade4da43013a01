#include "rupair/data_file.h"

#include "rupair/codepage.h"

#include "platform/device_root.h"

#include <array>
#include <string_view>

namespace rupair {

bool CDataFile::HostPathOf(const char *name, std::string &hostPath) const {
    std::array<char16_t, kFileNameBufferLength> wide{};
    if (!WidenCp1251Path(name, wide)) {
        return false;
    }
    // A device path maps into the device root; any other path is the host's own.
    const platform::MappedPath mapped = platform::ResolvePath(std::u16string_view(wide.data()));
    if (!mapped.ok()) {
        return false;
    }
    hostPath = mapped.hostPath.string();
    return true;
}

} // namespace rupair
