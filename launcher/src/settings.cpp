// The launcher's settings: the translator's profile section "Launcher" and its install folder.
#include "launcher_state.h"
#include "ptlaunch/launcher.h"
#include "ptlaunch/resources.h"

#include "platform/device_root.h"
#include "platform/message_sink.h"
#include "platform/registry.h"

#include <optional>
#include <vector>

namespace ptlaunch {

namespace {

// The install folder is read from this key, while the launcher's own numbers come from the deeper
// section below it.
constexpr char16_t kProductKey[] = u"Software\\Kestrune\\Vidizi TRALVEX";
constexpr char16_t kLauncherSection[] =
    u"Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX\\Launcher";

// Owns one registry key opened for reading under the current user. A key that cannot be opened
// behaves like one without values: Read returns nullopt, so callers need a single failure path.
class Key {
public:
    explicit Key(const char16_t *path) {
        if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, path, 0, platform::KEY_READ,
                                   &key_) != platform::ERROR_SUCCESS) {
            // Null is the mark that Read and the destructor test, so it is set again whatever the
            // failed call left in the handle.
            key_ = nullptr;
        }
    }
    ~Key() {
        if (key_ != nullptr) {
            platform::RegCloseKey(key_);
        }
    }
    // A copy would close the same handle a second time.
    Key(const Key &) = delete;
    Key &operator=(const Key &) = delete;

    // The value's bytes when it has that type.
    std::optional<std::vector<platform::BYTE>> Read(const std::u16string &name,
                                                    platform::DWORD wantedType) const {
        if (key_ == nullptr) {
            return std::nullopt;
        }
        platform::DWORD type = 0;
        platform::DWORD size = 0;
        // With a null buffer this query yields just the type and the size, so a value of another
        // type is refused before memory is taken for it.
        if (platform::RegQueryValueEx(key_, name.c_str(), nullptr, &type, nullptr, &size) !=
                platform::ERROR_SUCCESS ||
            type != wantedType) {
            return std::nullopt;
        }
        std::vector<platform::BYTE> data(size);
        // The type is checked again because the value can change between the two queries. On entry
        // size is the room in the buffer, on return the bytes written.
        if (platform::RegQueryValueEx(key_, name.c_str(), nullptr, &type, data.data(), &size) !=
                platform::ERROR_SUCCESS ||
            type != wantedType) {
            return std::nullopt;
        }
        // Drops the tail when the value became shorter since the first query.
        data.resize(size);
        return data;
    }

private:
    platform::HKEY key_ = nullptr;
};

// The install folder from "Path": text up to its first zero.
std::optional<std::u16string> ReadInstallFolder() {
    const std::optional<std::vector<platform::BYTE>> bytes =
        Key(kProductKey).Read(u"Path", platform::REG_SZ);
    if (!bytes) {
        return std::nullopt;
    }
    std::u16string folder;
    // Bytes are joined in pairs, low byte first: 0x41 0x00 gives u'A'. Testing i + 1 leaves an odd
    // last byte out and copes with an empty value.
    for (std::size_t i = 0; i + 1 < bytes->size(); i += 2) {
        const char16_t unit = static_cast<char16_t>((*bytes)[i] | ((*bytes)[i + 1] << 8));
        if (unit == 0) {
            break;
        }
        folder.push_back(unit);
    }
    return folder;
}

} // namespace

// A missing key or value, another type or a length other than four bytes all give the default.
std::uint32_t ReadLauncherSetting(std::u16string_view name, std::uint32_t defaultValue) {
    const std::optional<std::vector<platform::BYTE>> bytes =
        Key(kLauncherSection).Read(std::u16string(name), platform::REG_DWORD);
    if (!bytes || bytes->size() != 4) {
        return defaultValue;
    }
    // Low byte first: 01 00 00 00 gives 1. The casts come before the shifts so that a top byte of
    // 0x80 or more does not overflow a signed int.
    return static_cast<std::uint32_t>((*bytes)[0]) |
           (static_cast<std::uint32_t>((*bytes)[1]) << 8) |
           (static_cast<std::uint32_t>((*bytes)[2]) << 16) |
           (static_cast<std::uint32_t>((*bytes)[3]) << 24);
}

// With read false this just tells whether an earlier search succeeded, without registry access or
// message. With read true it searches again and stores the path; on failure it shows a message box
// and leaves the stored path as it was.
bool FindMainProgram(bool read) {
    if (!read) {
        return !State().mainProgramPath.empty();
    }
    // The folder must be a device folder that stays inside the device root: a host path or
    // one that climbs out of the root would start a program the device does not hold.
    std::optional<std::u16string> folder = ReadInstallFolder();
    // This test has to precede back(), which needs a folder that is not empty.
    if (folder && platform::IsDevicePath(std::u16string_view(*folder))) {
        // With or without a final backslash in the profile, the resulting path is the same.
        if (folder->back() != u'\\') {
            folder->push_back(u'\\');
        }
        std::u16string path = *folder + kMainProgramFile;
        // Mapping catches a folder that climbs out with "..". A program file that is missing
        // passes here and is reported when it is to be started.
        if (platform::MapDevicePath(std::u16string_view(path)).ok()) {
            State().mainProgramPath = std::move(path);
            return true;
        }
    }
    ShowLauncherMessage(kIdsCannotFind, platform::MB_ICONERROR);
    return false;
}

// The reference is to the shared state, so a later successful search changes what it shows.
const std::u16string &MainProgramPath() {
    return State().mainProgramPath;
}

// The order matters: a launcher switched off returns before the search and so shows no message
// about a missing install. Without the value the default 1 applies, and any number but 0 means on.
bool ShouldRunLauncher() {
    return ReadLauncherSetting(u"Show Launcher", 1) != 0 && FindMainProgram(true);
}

} // namespace ptlaunch
