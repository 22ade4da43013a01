#include "feframework/utility_classes.h"

#include "alphakit/alphakit.h"
#include "platform/device_root.h"
#include "vocab32/text_routines.h"

#include <cstring>
#include <string_view>

namespace feframework {

namespace {

// The name widened from code page 1252 with the language's tables, mapped into the device
// root when it is a device path.
bool WidenedHostPath(std::uint32_t language, const char *name, std::string &hostPath) {
    const std::size_t length = std::strlen(name);
    // A zero-filled buffer one character longer than the name: the conversion writes no
    // terminator.
    std::u16string wide(length + 1, u'\0');
    StrAnsiToUnicodeBuff2(language, name, wide.data(), static_cast<std::uint32_t>(length));
    // A device path maps into the device root; any other path is the host's own.
    const platform::MappedPath mapped =
        platform::ResolvePath(std::u16string_view(wide.data(), length));
    if (!mapped.ok())
        return false;
    hostPath = mapped.hostPath.string();
    return true;
}

// ALPHAKIT's language 1: English, code page 1252.
constexpr std::uint32_t kEnglishFileNameLanguage = 1;

} // namespace

bool CDataFile::HostPathOf(const char *name, std::string &hostPath) const {
    return WidenedHostPath(vocab32::kFrenchTextLanguage, name, hostPath);
}

bool EnglishFrenchDataFile::HostPathOf(const char *name, std::string &hostPath) const {
    return WidenedHostPath(kEnglishFileNameLanguage, name, hostPath);
}

int EnglishFrenchDataFile::Seek(std::int32_t offset, int origin) {
    if (tvcommon::CDataFile::Seek(offset, origin) != 0)
        return -1;
    return Position();
}

} // namespace feframework
