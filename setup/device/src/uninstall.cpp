// Removing the chosen parts of the system from the device.
#include "setup/uninstall.h"

#include "setup/list_file.h"
#include "setup/registry_line.h"

#include "platform/device_files.h"
#include "platform/device_root.h"
#include "platform/registry.h"

#include <algorithm>
#include <array>

namespace setup {

namespace fs = std::filesystem;
using platform::DWORD;
using platform::HKEY;

namespace {

// UninstallSelected turns the ticked parts into folders, with the stems of their lists, and
// registry keys. It reads the folder paths before the lists are worked through, because those
// paths live in the registry that the removal clears. For each usable folder EmptyFolder takes
// file names from the ".ini" list and registry values from the ".reg" list, deletes them and then
// the lists. Folders are removed in two passes, then come the shortcuts and the keys, parents
// last. The results of deletions are not looked at, so something already gone does not stop the
// rest.
constexpr std::u16string_view kSuiteKey = u"Software\\Kestrune\\Vidizi TRALVEX";
constexpr std::u16string_view kErKey = u"Software\\Kestrune\\Vidizi TRALVEX\\Directions\\ER";
constexpr std::u16string_view kReKey = u"Software\\Kestrune\\Vidizi TRALVEX\\Directions\\RE";
constexpr std::u16string_view kProfileKey = u"Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX";
// Fixed rather than read from the registry, so the help pages are handled even when the core's
// "Path" cannot be read.
constexpr std::u16string_view kHelpFolder = u"\\Windows\\Vidizi TRALVEX Help";
// Keys that only hold the system's keys: removed when the removal leaves them empty.
constexpr std::array<std::u16string_view, 3> kParentKeys = {
    u"Software\\Kestrune\\Vidizi TRALVEX\\Directions",
    u"Software\\Kestrune\\Vidizi TRALVEX",
    u"Software\\Kestrune",
};
// Full device paths, deleted by name together with the core and not through a list.
constexpr std::array<std::u16string_view, 4> kShortcuts = {
    u"\\Windows\\Programs\\Vidizi TRALVEX.lnk",
    u"\\Windows\\Start Menu\\Programs\\Vidizi TRALVEX.lnk",
    u"\\Windows\\Desktop\\Vidizi TRALVEX.lnk",
    u"\\Windows\\StartUp\\Launcher.lnk",
};
// In bytes, as RegQueryValueEx counts them: 250 bytes hold 125 UTF-16 units.
constexpr std::size_t kMaxPathBytes = 250;

// Gives the key's "Path" without trailing backslashes. The result is empty when the key does not
// open, the query fails or the value is not a string, and UninstallSelected skips a folder with an
// empty path.
std::u16string ReadPath(std::u16string_view key) {
    HKEY handle = nullptr;
    if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, std::u16string(key).c_str(), 0,
                               platform::KEY_READ, &handle) != platform::ERROR_SUCCESS) {
        return {};
    }
    // One unit more than the 125 the query may fill, and zeroed, so the text ends even when the
    // stored value has no terminator.
    std::array<char16_t, kMaxPathBytes / 2 + 1> text{};
    DWORD size = kMaxPathBytes;
    DWORD type = 0;
    const bool read = platform::RegQueryValueEx(handle, u"Path", nullptr, &type,
                                                reinterpret_cast<platform::BYTE *>(text.data()),
                                                &size) == platform::ERROR_SUCCESS &&
                      type == platform::REG_SZ;
    platform::RegCloseKey(handle);
    if (!read) {
        return {};
    }
    std::u16string path(text.data());
    // Join adds its own separator, so "\Program Files\TRALVEX\" becomes "\Program Files\TRALVEX".
    // A lone backslash stays, or it would turn into the empty string that means no path.
    while (path.size() > 1 && path.back() == u'\\') {
        path.pop_back();
    }
    return path;
}

// A key that does not open is passed over, so deleting a value twice or from a missing key does no
// harm.
void DeleteValue(std::u16string_view key, std::u16string_view name) {
    HKEY handle = nullptr;
    if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, std::u16string(key).c_str(), 0,
                               platform::KEY_ALL_ACCESS, &handle) != platform::ERROR_SUCCESS) {
        return;
    }
    platform::RegDeleteValue(handle, std::u16string(name).c_str());
    platform::RegCloseKey(handle);
}

// True when the key opens and has neither subkeys nor values. A missing key gives false, so
// callers do not try to delete it, and so does an enumeration that ends in another error: in doubt
// the key is kept.
bool KeyIsEmpty(std::u16string_view key) {
    HKEY handle = nullptr;
    if (platform::RegOpenKeyEx(platform::HKEY_CURRENT_USER, std::u16string(key).c_str(), 0,
                               platform::KEY_READ, &handle) != platform::ERROR_SUCCESS) {
        return false;
    }
    char16_t name[300];
    DWORD chars = 300;
    const bool noKeys = platform::RegEnumKeyEx(handle, 0, name, &chars, nullptr, nullptr, nullptr,
                                               nullptr) == platform::ERROR_NO_MORE_ITEMS;
    // The first enumeration may have overwritten the count, which is both the buffer size going in
    // and the name length coming out.
    chars = 300;
    const bool noValues = platform::RegEnumValue(handle, 0, name, &chars, nullptr, nullptr, nullptr,
                                                 nullptr) == platform::ERROR_NO_MORE_ITEMS;
    platform::RegCloseKey(handle);
    return noKeys && noValues;
}

// Lists may write subfolders with slashes while device paths use backslashes: "\Windows" and
// "a/b.txt" give "\Windows\a\b.txt". The folder is taken as it is.
std::u16string Join(const std::u16string &folder, std::u16string_view name) {
    std::u16string path = folder;
    std::u16string tail(name);
    std::replace(tail.begin(), tail.end(), u'/', u'\\');
    return path + u"\\" + tail;
}

// The host path of a device path, for reading a list; empty when refused.
fs::path HostPath(const std::u16string &path) {
    const platform::MappedPath mapped = platform::MapDevicePath(std::u16string_view(path));
    return mapped.ok() ? mapped.hostPath : fs::path{};
}

// Whether folder\name stays inside the folder, also through links.
bool InsideFolder(const std::u16string &folder, const std::string &name) {
    // The name's text is checked first, before it is made part of a path.
    if (!IsSafeListName(name)) {
        return false;
    }
    const fs::path base = HostPath(folder);
    const fs::path target = HostPath(Join(folder, WidenListText(name)));
    if (base.empty() || target.empty()) {
        return false;
    }
    std::error_code error;
    const fs::path canonicalBase = fs::weakly_canonical(base, error);
    const fs::path canonicalTarget = fs::weakly_canonical(target, error);
    // The target is inside when the whole base matches and something is left over. Base /r/A with
    // target /r/A/x leaves x and passes; /r/B/x stops within the base, and /r/A leaves nothing, so
    // both are refused. Comparing component by component also keeps /r/AB from passing as part of
    // /r/A.
    const auto [baseEnd, targetIt] = std::mismatch(canonicalBase.begin(), canonicalBase.end(),
                                                   canonicalTarget.begin(), canonicalTarget.end());
    return !error && baseEnd == canonicalBase.end() && targetIt != canonicalTarget.end();
}

} // namespace

// Works through the stems in order. The folder itself is left to the caller, which may have to
// wait until another chosen folder inside it is gone.
void EmptyFolder(const std::u16string &folder, const std::vector<std::string> &stems,
                 std::vector<RegistryLine> *removedLines) {
    for (const std::string &stem : stems) {
        const std::u16string iniList = Join(folder, WidenListText(stem + ".ini"));
        const std::u16string regList = Join(folder, WidenListText(stem + ".reg"));
        std::vector<std::string> lines;
        const fs::path iniHost = HostPath(iniList);
        // A list that cannot be mapped or read is skipped, and the stem's other list is still
        // worked through.
        if (!iniHost.empty() && ReadListFile(iniHost, lines) == ListStatus::Ok) {
            for (const std::string &line : lines) {
                const std::string name = IniFileName(line);
                if (!name.empty() && InsideFolder(folder, name)) {
                    platform::DeleteFile(Join(folder, WidenListText(name)));
                    // The installer made the file's folders inside this one: they go when
                    // nothing else is left in them, the deepest first.
                    const std::vector<std::string> subs = ListNameFolders(name);
                    // Backwards, so that for a file in a/b the folder a/b is tried before a, which
                    // could not be empty while a/b exists.
                    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
                        platform::RemoveDirectory(Join(folder, WidenListText(*it)));
                    }
                }
            }
        }
        const fs::path regHost = HostPath(regList);
        if (!regHost.empty() && ReadListFile(regHost, lines) == ListStatus::Ok) {
            for (const std::string &text : lines) {
                const RegistryLine line = SplitRegistryLine(text);
                // The values are deleted under the current user's root, so lines for another root
                // are left alone, as are lines without a key.
                if (IsCurrentUserRoot(line.root) && !line.key.empty()) {
                    DeleteValue(WidenListText(line.key), WidenListText(line.name));
                    if (removedLines != nullptr) {
                        // DeleteValue reports nothing back, so a line is recorded even when its
                        // value was already gone. UninstallSelected finds the direction keys from
                        // these lines.
                        removedLines->push_back(line);
                    }
                }
            }
        }
        // The lists go last, after both have been read, as they are the record of what to delete.
        platform::DeleteFile(iniList);
        platform::DeleteFile(regList);
    }
}

void UninstallSelected(const UninstallChoice &choice, const UninstallProgress &progress) {
    std::vector<UninstallFolder> folders;
    std::vector<std::u16string_view> keys;
    if (choice.core) {
        // Must come before the "Path" value is deleted below, or the core folder could no longer
        // be found.
        const std::u16string core = ReadPath(kSuiteKey);
        folders.push_back({std::u16string(kHelpFolder), {"installHelp"}});
        folders.push_back({core, {"install"}});
        keys.push_back(kProfileKey);
        DeleteValue(kSuiteKey, u"Path");
    }
    if (choice.er) {
        folders.push_back({ReadPath(kErKey), {"installER", "installERextra"}});
        keys.push_back(kErKey);
    }
    if (choice.re) {
        folders.push_back({ReadPath(kReKey), {"installRE", "installREextra"}});
        keys.push_back(kReKey);
    }
    if (folders.empty()) {
        return;
    }
    // The values the lists named; the direction keys they leave empty go at the end.
    std::vector<RegistryLine> removedLines;
    if (progress.setRange) {
        progress.setRange(0, static_cast<int>(folders.size()));
    }
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (progress.setPos) {
            progress.setPos(static_cast<int>(i + 1));
        }
        // The position has already moved on, so the bar still reaches its end when a folder is
        // skipped.
        if (folders[i].folder.empty() || !platform::IsDevicePath(folders[i].folder)) {
            continue;
        }
        EmptyFolder(folders[i].folder, folders[i].stems, &removedLines);
        // Has no effect while files or folders remain inside, which keeps whatever the lists did
        // not name.
        platform::RemoveDirectory(folders[i].folder);
    }
    // A folder that held another chosen folder (the core folder holds the modules' folders)
    // is empty only once that one is gone: try again from the last.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        // With everything chosen the order is now RE, ER, core, help: the core folder, still
        // holding the modules' folders in the first pass, can go here.
        if (!it->folder.empty() && platform::IsDevicePath(it->folder)) {
            platform::RemoveDirectory(it->folder);
        }
    }
    if (choice.core) {
        for (const std::u16string_view shortcut : kShortcuts) {
            platform::DeleteFile(shortcut);
        }
    }
    if (progress.setRange) {
        progress.setRange(0, static_cast<int>(keys.size()));
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (progress.setPos) {
            progress.setPos(static_cast<int>(i + 1));
        }
        // These keys are deleted without asking KeyIsEmpty, unlike the ones below, which may still
        // hold something that has to stay.
        platform::RegDeleteKey(platform::HKEY_CURRENT_USER, std::u16string(keys[i]).c_str());
    }
    // A direction that came with the core (its key in the core's list) has no key of its
    // own to delete: its keys go once the removal has left them empty, the deepest first.
    for (const std::string &key : DirectionKeysDeepestFirst(removedLines)) {
        const std::u16string wide = WidenListText(key);
        if (KeyIsEmpty(wide)) {
            platform::RegDeleteKey(platform::HKEY_CURRENT_USER, wide.c_str());
        }
    }
    for (const std::u16string_view key : kParentKeys) {
        // The array runs from child to parent, so a key is tested after its child has had its
        // chance to go. With one module removed, the suite key stays as long as it holds the
        // core's "Path" or another key.
        if (KeyIsEmpty(key)) {
            platform::RegDeleteKey(platform::HKEY_CURRENT_USER, std::u16string(key).c_str());
        }
    }
}

} // namespace setup
