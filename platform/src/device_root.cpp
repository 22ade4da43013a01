// The device root and the mapping of device paths into it.
#include "platform/device_root.h"
#include "platform/file.h"
#include "text_internal.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string EnvOrEmpty(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

bool IsSeparator(char c) noexcept {
    return c == '\\' || c == '/';
}

// The path with every symbolic link that exists resolved, lexically normal.
fs::path Canonical(const fs::path &path) {
    std::error_code ec;
    fs::path result = fs::weakly_canonical(path, ec);
    if (ec) {
        result = path.lexically_normal();
    }
    return result;
}

bool IsWithin(const fs::path &path, const fs::path &root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r) {
        if (r->empty()) { // the trailing separator of "dir/"
            continue;
        }
        if (p == path.end() || *p != *r) {
            return false;
        }
        ++p;
    }
    return true;
}

// The components below base, each that exists matched without regard to case against the
// folder it lies in; from the first one that does not exist on, the rest is kept as given.
fs::path MatchComponentsNoCase(fs::path base, const std::vector<std::string> &components) {
    bool matching = true; // false once a component does not exist: nothing below it can
    for (const std::string &component : components) {
        if (matching) {
            if (auto found = FindFileNoCase(base, component)) {
                base = *found;
                continue;
            }
            matching = false;
        }
        base /= component;
    }
    return base;
}

// A host path whose file does not exist as written is looked for the way a device path is:
// every component that exists is matched without regard to case, so that a data file is found
// by the name the build writes whatever the case its reader spells it in.
fs::path MatchHostPathNoCase(const fs::path &path) {
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec) {
        return path;
    }
    std::vector<std::string> components;
    for (const fs::path &part : path.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == "." || name == "..") {
            return path; // a path that walks back is used as written
        }
        components.push_back(name);
    }
    if (components.empty()) {
        return path;
    }
    const fs::path base = path.has_root_path() ? path.root_path() : fs::path(".");
    fs::path matched = MatchComponentsNoCase(base, components);
    return path.has_root_path() ? matched : matched.lexically_relative(".");
}

MappedPath MapUtf8DevicePath(std::string_view devicePath) {
    MappedPath result;
    if (devicePath.empty() || devicePath.find('\0') != std::string_view::npos) {
        result.status = PathStatus::InvalidName;
        return result;
    }
    if (devicePath.front() != '\\') {
        result.status = PathStatus::NotDevicePath;
        return result;
    }
    const fs::path root = DeviceRoot();
    std::vector<std::string> components;
    std::size_t pos = 0;
    while (pos < devicePath.size()) {
        while (pos < devicePath.size() && IsSeparator(devicePath[pos])) {
            ++pos;
        }
        std::size_t end = pos;
        while (end < devicePath.size() && !IsSeparator(devicePath[end])) {
            ++end;
        }
        const std::string_view component = devicePath.substr(pos, end - pos);
        pos = end;
        if (component.empty() || component == ".") {
            continue;
        }
        if (component == "..") {
            if (components.empty()) {
                result.status = PathStatus::OutsideRoot;
                return result;
            }
            components.pop_back();
            continue;
        }
        components.emplace_back(component);
    }

    fs::path host = MatchComponentsNoCase(root, components);

    if (!IsWithin(Canonical(host), Canonical(root))) {
        result.status = PathStatus::OutsideRoot;
        return result;
    }
    result.hostPath = std::move(host);
    result.status = PathStatus::Ok;
    return result;
}

} // namespace

fs::path DeviceRoot() {
    if (std::string root = EnvOrEmpty("TRALVEX_DEVICE_ROOT"); !root.empty()) {
        return fs::path(root);
    }
    if (std::string data = EnvOrEmpty("XDG_DATA_HOME"); !data.empty() && data.front() == '/') {
        return fs::path(data) / "tralvex" / "device";
    }
    const std::string home = EnvOrEmpty("HOME");
    const fs::path base = home.empty() ? fs::path("/") : fs::path(home);
    return base / ".local" / "share" / "tralvex" / "device";
}

bool IsDevicePath(std::string_view path) noexcept {
    return !path.empty() && path[0] == '\\';
}

bool IsDevicePath(std::u16string_view path) noexcept {
    return !path.empty() && path[0] == u'\\';
}

MappedPath MapDevicePath(std::string_view devicePath) {
    return MapUtf8DevicePath(EightBitPathToUtf8(devicePath));
}

MappedPath MapDevicePath(std::u16string_view devicePath) {
    std::string utf8;
    if (!Utf16ToUtf8(devicePath, utf8)) {
        return MappedPath{};
    }
    return MapUtf8DevicePath(utf8);
}

MappedPath ResolvePath(std::string_view path) {
    if (IsDevicePath(path)) {
        return MapDevicePath(path);
    }
    MappedPath result;
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        result.status = PathStatus::InvalidName;
        return result;
    }
    result.hostPath = MatchHostPathNoCase(fs::path(std::string(path)));
    result.status = PathStatus::Ok;
    return result;
}

MappedPath ResolvePath(std::u16string_view path) {
    std::string utf8;
    if (!Utf16ToUtf8(path, utf8)) {
        return MappedPath{};
    }
    return ResolvePath(std::string_view(utf8));
}

std::optional<fs::path> FindFileNoCase(const fs::path &dir, std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path exact = dir / std::string(name);
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec) {
        return exact;
    }
    std::optional<std::string> best;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        return std::nullopt;
    }
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            break;
        }
        std::string entry = it->path().filename().string();
        if (NamesEqualNoCase(entry, name) && (!best || entry < *best)) {
            best = std::move(entry);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return dir / *best;
}

} // namespace platform
