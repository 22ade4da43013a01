#include "feframework/utility_classes.h"

#include "alphakit/alphakit.h"
#include "platform/device_root.h"
#include "vocab32/text_routines.h"

#include <cstring>
#include <string_view>

namespace feframework {

bool CDataFile::HostPathOf(const char *name, std::string &hostPath) const {
    const std::size_t length = std::strlen(name);
    // A zero-filled buffer one character longer than the name: the conversion writes no
    // terminator.
    std::u16string wide(length + 1, u'\0');
    StrAnsiToUnicodeBuff2(vocab32::kFrenchTextLanguage, name, wide.data(),
                          static_cast<std::uint32_t>(length));
    // A device path maps into the device root; any other path is the host's own.
    const platform::MappedPath mapped =
        platform::ResolvePath(std::u16string_view(wide.data(), length));
    if (!mapped.ok())
        return false;
    hostPath = mapped.hostPath.string();
    return true;
}

} // namespace feframework
