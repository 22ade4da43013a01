// The worker's single steps on the device, through the device link.
#include "device_ops.h"

#include "setup/list_file.h"

#include "platform/file.h"
#include "platform/last_error.h"
#include "platform/rapi.h"
#include "platform/registry.h"

#include <algorithm>

namespace setup {

namespace fs = std::filesystem;
namespace rapi = platform::rapi;
using platform::BOOL;
using platform::BYTE;
using platform::DWORD;
using platform::FALSE;
using platform::HKEY;
using platform::LONG;

namespace {

// Carries out single changes on the device: copying and deleting files, writing and deleting
// registry values and keys, and making shortcuts. The installing steps record what they create or
// replace in the caller's Journal, which must afterwards go to RollBack or to Commit; both leave
// it empty. A replaced file survives as a copy beside the new one under this suffix until then.
// The removing steps keep no journal, so they cannot be undone.
constexpr std::u16string_view kBackupSuffix = u".tvold";

std::u16string HostText(const fs::path &path) {
    return WidenListText(path.string());
}

void Report(SetupUi &ui, std::u16string_view what, const std::u16string &subject) {
    ui.ReportError(std::u16string(what) + u"\n" + subject);
}

bool KeyExists(const std::u16string &key) {
    HKEY handle = nullptr;
    if (rapi::CeRegOpenKeyEx(platform::HKEY_CURRENT_USER, key.c_str(), 0, platform::KEY_READ,
                             &handle) != platform::ERROR_SUCCESS) {
        return false;
    }
    rapi::CeRegCloseKey(handle);
    return true;
}

// A key that cannot be opened counts as not empty, so callers that delete empty keys leave it
// alone.
bool KeyIsEmpty(const std::u16string &key) {
    HKEY handle = nullptr;
    if (rapi::CeRegOpenKeyEx(platform::HKEY_CURRENT_USER, key.c_str(), 0, platform::KEY_READ,
                             &handle) != platform::ERROR_SUCCESS) {
        return false;
    }
    char16_t name[300];
    DWORD chars = 300;
    const bool noKeys = rapi::CeRegEnumKeyEx(handle, 0, name, &chars, nullptr, nullptr, nullptr,
                                             nullptr) == platform::ERROR_NO_MORE_ITEMS;
    // The enumeration call takes the buffer size in this variable and may write a length back, so
    // it is set again before the second call.
    chars = 300;
    const bool noValues = rapi::CeRegEnumValue(handle, 0, name, &chars, nullptr, nullptr, nullptr,
                                               nullptr) == platform::ERROR_NO_MORE_ITEMS;
    rapi::CeRegCloseKey(handle);
    return noKeys && noValues;
}

// Creates a folder, and its parent when only that is missing; deeper levels are not made.
void CreateFolder(const std::u16string &folder, Journal &journal) {
    if (rapi::CeCreateDirectory(folder.c_str(), nullptr)) {
        journal.folders.push_back(folder);
        return;
    }
    // Only a missing parent is worth a second try. Any other failure, such as a folder that
    // already exists, leaves the journal untouched, so a rollback does not try to remove a folder
    // that was there before.
    if (rapi::CeGetLastError() != static_cast<DWORD>(platform::ERROR_PATH_NOT_FOUND)) {
        return;
    }
    const std::size_t slash = folder.rfind(u'\\');
    // For "\A\B" the parent is "\A"; for "\A" the only backslash is at 0 and there is no parent to
    // make.
    if (slash == std::u16string::npos || slash == 0) {
        return;
    }
    const std::u16string parent = folder.substr(0, slash);
    if (rapi::CeCreateDirectory(parent.c_str(), nullptr)) {
        journal.folders.push_back(parent);
    }
    if (rapi::CeCreateDirectory(folder.c_str(), nullptr)) {
        journal.folders.push_back(folder);
    }
}

// Whether folder\name stays inside the folder on the device, also through links.
bool DeviceTargetInFolder(const std::u16string &folder, const std::string &name) {
    if (!IsSafeListName(name)) {
        return false;
    }
    const platform::MappedPath base = platform::MapDevicePath(std::u16string_view(folder));
    const platform::MappedPath target =
        platform::MapDevicePath(std::u16string_view(JoinDevicePath(folder, WidenListText(name))));
    if (!base.ok() || !target.ok()) {
        return false;
    }
    std::error_code error;
    const fs::path canonicalBase = fs::weakly_canonical(base.hostPath, error);
    const fs::path canonicalTarget = fs::weakly_canonical(target.hostPath, error);
    if (error) {
        return false;
    }
    // Compares whole path components, so a base ending in "A" does not match a target under "AB".
    // The base must be used up and the target must have something left, which also refuses a
    // target equal to the folder itself.
    const auto [baseEnd, targetIt] = std::mismatch(canonicalBase.begin(), canonicalBase.end(),
                                                   canonicalTarget.begin(), canonicalTarget.end());
    return baseEnd == canonicalBase.end() && targetIt != canonicalTarget.end();
}

} // namespace

// Leaves exactly one backslash at the joint and turns slashes in the name into backslashes:
// "\Vidizi\" and "a/b.txt" give "\Vidizi\a\b.txt".
std::u16string JoinDevicePath(std::u16string_view folder, std::u16string_view name) {
    std::u16string path(folder);
    while (!path.empty() && path.back() == u'\\') {
        path.pop_back();
    }
    std::u16string tail(name);
    std::replace(tail.begin(), tail.end(), u'/', u'\\');
    return path + u"\\" + tail;
}

// Walks each list backwards. If two lines set the same value, the second entry holds what the
// first line wrote, and the first holds the state before the installation, so that one must be
// restored last. Values go before keys and files before folders, because a container can be
// removed only once its contents are gone.
void RollBack(Journal &journal) {
    for (auto it = journal.values.rbegin(); it != journal.values.rend(); ++it) {
        HKEY handle = nullptr;
        if (rapi::CeRegOpenKeyEx(platform::HKEY_CURRENT_USER, it->key.c_str(), 0,
                                 platform::KEY_ALL_ACCESS, &handle) != platform::ERROR_SUCCESS) {
            continue;
        }
        if (it->existed) {
            rapi::CeRegSetValueEx(handle, it->name.c_str(), 0, it->type, it->data.data(),
                                  static_cast<DWORD>(it->data.size()));
        } else {
            rapi::CeRegDeleteValue(handle, it->name.c_str());
        }
        rapi::CeRegCloseKey(handle);
    }
    // A key this feature made goes only when nothing else has come to live in it.
    for (auto it = journal.keys.rbegin(); it != journal.keys.rend(); ++it) {
        // Keys were recorded outermost first, so going backwards reaches a subkey before its
        // parent, which may become empty only then.
        if (KeyIsEmpty(*it)) {
            rapi::CeRegDeleteKey(platform::HKEY_CURRENT_USER, it->c_str());
        }
    }
    for (auto it = journal.files.rbegin(); it != journal.files.rend(); ++it) {
        // An entry without a backup stands for a file that did not exist before, so undoing it
        // means deleting it.
        if (!it->backup.empty()) {
            rapi::CeMoveFile(it->backup.c_str(), it->path.c_str());
        } else {
            rapi::CeDeleteFile(it->path.c_str());
        }
    }
    // Removing a directory fails while something is in it, so a folder that has received other
    // files stays.
    for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it) {
        rapi::CeRemoveDirectory(it->c_str());
    }
    journal = Journal{};
}

void Commit(Journal &journal) {
    for (const Journal::File &file : journal.files) {
        if (!file.backup.empty()) {
            rapi::CeDeleteFile(file.backup.c_str());
        }
    }
    journal = Journal{};
}

// Reads the whole source before touching the device, so a missing or unreadable file changes
// nothing there. After that point a failure can leave folders or a partial file behind; these are
// in the journal, and the caller has to roll it back.
bool CopyFileToDevice(const fs::path &source, const std::u16string &folder, const std::string &name,
                      Journal &journal, SetupUi &ui) {
    // An empty source path means there is nothing to copy and counts as success.
    if (source.empty()) {
        return true;
    }
    if (!DeviceTargetInFolder(folder, name)) {
        Report(ui, u"The file name leaves the install folder:",
               JoinDevicePath(folder, WidenListText(name)));
        return false;
    }
    std::vector<unsigned char> bytes;
    const platform::FileStatus read = platform::ReadWholeFile(source.string(), bytes);
    if (read == platform::FileStatus::NotFound || read == platform::FileStatus::IsDirectory) {
        Report(ui, kNotFoundText, HostText(source));
        return false;
    }
    // The size on disk is compared with the bytes read, so that a short read is not installed as a
    // complete file.
    std::error_code sizeError;
    const auto expected = fs::file_size(source, sizeError);
    if (read != platform::FileStatus::Ok || sizeError || expected != bytes.size()) {
        Report(ui, u"The file cannot be read whole:", HostText(source));
        return false;
    }
    CreateFolder(folder, journal);
    // A listed file in a subfolder of the feature's folder gets its folders made too.
    for (const std::string &sub : ListNameFolders(name)) {
        const std::u16string path = JoinDevicePath(folder, WidenListText(sub));
        if (rapi::CeCreateDirectory(path.c_str(), nullptr)) {
            journal.folders.push_back(path);
        }
    }
    const std::u16string target = JoinDevicePath(folder, WidenListText(name));
    Journal::File change{target, {}};
    const DWORD attributes = rapi::CeGetFileAttributes(target.c_str());
    if (attributes != platform::INVALID_FILE_ATTRIBUTES) {
        // The copy must exist before the target is opened, since CREATE_ALWAYS empties an existing
        // file. If copying fails, the old file is still untouched and gets no journal entry.
        change.backup = target + std::u16string(kBackupSuffix);
        if (!rapi::CeCopyFile(target.c_str(), change.backup.c_str(), FALSE)) {
            Report(ui, u"The file on the device cannot be replaced:", target);
            return false;
        }
    }
    // Recorded before the file is created, so that a failed or partial write is undone as well.
    journal.files.push_back(change);
    rapi::HANDLE file =
        rapi::CeCreateFile(target.c_str(), rapi::GENERIC_WRITE, 0, nullptr, rapi::CREATE_ALWAYS,
                           platform::FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == rapi::INVALID_HANDLE_VALUE) {
        Report(ui, u"The file cannot be created on the device:", target);
        return false;
    }
    DWORD written = 0;
    const BOOL wrote =
        rapi::CeWriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    const BOOL closed = rapi::CeCloseHandle(file);
    // A failed close or a short count is an error too, even when the write call itself reported
    // success.
    if (!wrote || !closed || written != bytes.size()) {
        Report(ui, u"The file cannot be written on the device:", target);
        return false;
    }
    return true;
}

// Reports a missing file or a refused name and returns false, but still tries to remove the
// folder, so the caller can go on with the next name.
bool DeleteDeviceFile(const std::u16string &folder, const std::string &name, SetupUi &ui) {
    bool ok = true;
    if (DeviceTargetInFolder(folder, name)) {
        const std::u16string path = JoinDevicePath(folder, WidenListText(name));
        if (!rapi::CeDeleteFile(path.c_str())) {
            Report(ui, kNotFoundText, path);
            ok = false;
        }
        // Its folders inside the feature's folder go once they are empty, the deepest first.
        const std::vector<std::string> subs = ListNameFolders(name);
        for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
            rapi::CeRemoveDirectory(JoinDevicePath(folder, WidenListText(*it)).c_str());
        }
    } else {
        Report(ui, u"The file name leaves the install folder:",
               JoinDevicePath(folder, WidenListText(name)));
        ok = false;
    }
    // Tried after each file; it succeeds only when the folder is empty, so with three files in it
    // the first two attempts do nothing.
    rapi::CeRemoveDirectory(folder.c_str());
    return ok;
}

// Lines for another root are skipped and count as success. The value is encoded before the
// registry is touched, so an invalid line leaves no keys behind.
bool WriteRegistryLine(const RegistryLine &line, Journal &journal, SetupUi &ui) {
    if (!IsCurrentUserRoot(line.root)) {
        return true;
    }
    const std::u16string key = WidenListText(line.key);
    const std::u16string name = WidenListText(line.name);
    const std::u16string shown = WidenListText(line.key + ", " + line.name);
    RegistryValueData value;
    if (key.empty() || !EncodeRegistryValue(line, value)) {
        Report(ui, u"The registry line is not valid:", shown);
        return false;
    }
    // The keys that do not exist yet are the ones this line makes.
    std::vector<std::u16string> made;
    // Tests each prefix of the key from the outside in. For "Software\A\B" with only "Software"
    // present, the prefixes are "Software", "Software\A" and "Software\A\B", and the last two are
    // recorded. Once one is missing, the deeper ones must be missing too and are not looked up.
    // This has to run before the key is created, as all of them exist afterwards.
    for (std::size_t at = 0; at != std::u16string::npos;) {
        const std::size_t slash = key.find(u'\\', at);
        const std::u16string prefix = key.substr(0, slash);
        if (!made.empty() || !KeyExists(prefix)) {
            made.push_back(prefix);
        }
        at = slash == std::u16string::npos ? slash : slash + 1;
    }
    HKEY handle = nullptr;
    if (rapi::CeRegCreateKeyEx(platform::HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0,
                               platform::KEY_ALL_ACCESS, nullptr, &handle,
                               nullptr) != platform::ERROR_SUCCESS) {
        Report(ui, u"The registry key cannot be created:", WidenListText(line.key));
        return false;
    }
    // Recorded only after the creation succeeded, and before the value is written, so that a
    // failed write still lets the rollback remove the new keys.
    journal.keys.insert(journal.keys.end(), made.begin(), made.end());
    Journal::Value change{key, name, false, 0, {}};
    DWORD size = 0;
    DWORD type = 0;
    // The first query gives the size, the second fetches type and data into a buffer of that size.
    // The old value counts as existing only when both succeed; otherwise a rollback deletes the
    // value.
    if (rapi::CeRegQueryValueEx(handle, name.c_str(), nullptr, &type, nullptr, &size) ==
        platform::ERROR_SUCCESS) {
        change.data.resize(size);
        change.existed =
            rapi::CeRegQueryValueEx(handle, name.c_str(), nullptr, &change.type, change.data.data(),
                                    &size) == platform::ERROR_SUCCESS;
    }
    journal.values.push_back(std::move(change));
    const LONG result =
        rapi::CeRegSetValueEx(handle, name.c_str(), 0, value.type, value.bytes.data(),
                              static_cast<DWORD>(value.bytes.size()));
    rapi::CeRegCloseKey(handle);
    if (result != platform::ERROR_SUCCESS) {
        Report(ui, u"The registry value cannot be written:", shown);
        return false;
    }
    return true;
}

// Works silently: another root or a key that cannot be opened ends the call, and a failed deletion
// is not reported.
void DeleteRegistryValue(const RegistryLine &line) {
    if (!IsCurrentUserRoot(line.root)) {
        return;
    }
    HKEY handle = nullptr;
    if (rapi::CeRegOpenKeyEx(platform::HKEY_CURRENT_USER, WidenListText(line.key).c_str(), 0,
                             platform::KEY_ALL_ACCESS, &handle) != platform::ERROR_SUCCESS) {
        return;
    }
    rapi::CeRegDeleteValue(handle, WidenListText(line.name).c_str());
    rapi::CeRegCloseKey(handle);
}

// Emptiness is tested just before each deletion, so with the deepest keys first a parent emptied
// by the loop is deleted in the same pass.
void DeleteEmptyKeys(const std::vector<std::string> &keys) {
    for (const std::string &key : keys) {
        const std::u16string wide = WidenListText(key);
        if (KeyIsEmpty(wide)) {
            rapi::CeRegDeleteKey(platform::HKEY_CURRENT_USER, wide.c_str());
        }
    }
}

// An empty key text is refused because it names no key below HKEY_CURRENT_USER.
bool DeleteRegistryKey(const RegistryLine &line) {
    if (!IsCurrentUserRoot(line.root) || line.key.empty()) {
        return false;
    }
    return rapi::CeRegDeleteKey(platform::HKEY_CURRENT_USER, WidenListText(line.key).c_str()) ==
           platform::ERROR_SUCCESS;
}

// A shortcut that cannot be made turns the result false, but the remaining ones are still tried.
bool CreateShortcuts(const std::u16string &mainProgram, const std::u16string &launcher,
                     Journal &journal) {
    bool ok = true;
    for (std::size_t i = 0; i < std::size(kShortcutFiles); ++i) {
        const std::u16string shortcut(kShortcutFiles[i]);
        // The last entry of kShortcutFiles, the one in StartUp, starts the launcher and the others
        // the main program, so the order of that table matters. The path is quoted because it may
        // contain blanks.
        const std::u16string target =
            u"\"" + (i + 1 == std::size(kShortcutFiles) ? launcher : mainProgram) + u"\"";
        Journal::File change{shortcut, {}};
        if (rapi::CeGetFileAttributes(shortcut.c_str()) != platform::INVALID_FILE_ATTRIBUTES) {
            change.backup = shortcut + std::u16string(kBackupSuffix);
            rapi::CeCopyFile(shortcut.c_str(), change.backup.c_str(), FALSE);
        }
        journal.files.push_back(change);
        if (!rapi::CeSHCreateShortcut(shortcut.c_str(), target.c_str())) {
            ok = false;
        }
    }
    return ok;
}

void DeleteShortcuts() {
    for (const std::u16string_view shortcut : kShortcutFiles) {
        rapi::CeDeleteFile(std::u16string(shortcut).c_str());
    }
}

// Compares the "Prefix" value of the given key with that of its siblings. When the given key has
// no readable prefix, nothing is deleted.
void RemoveDuplicateDirections(const std::u16string &directionKey) {
    const std::size_t slash = directionKey.rfind(u'\\');
    if (slash == std::u16string::npos) {
        return;
    }
    const std::u16string parent = directionKey.substr(0, slash);
    const std::u16string own = directionKey.substr(slash + 1);
    auto readPrefix = [](HKEY key, const std::u16string &sub, std::u16string &prefix) {
        HKEY handle = nullptr;
        prefix.clear();
        if (rapi::CeRegOpenKeyEx(key, sub.c_str(), 0, platform::KEY_READ, &handle) !=
            platform::ERROR_SUCCESS) {
            return;
        }
        char16_t text[64] = {};
        // One character less than the buffer is offered; as the buffer starts zeroed, the text is
        // terminated even if the stored value is not. Of the 128 bytes, 126 can be filled.
        DWORD size = sizeof text - sizeof(char16_t);
        DWORD type = 0;
        if (rapi::CeRegQueryValueEx(handle, u"Prefix", nullptr, &type,
                                    reinterpret_cast<BYTE *>(text),
                                    &size) == platform::ERROR_SUCCESS &&
            type == platform::REG_SZ) {
            prefix = text;
        }
        rapi::CeRegCloseKey(handle);
    };
    HKEY directions = nullptr;
    if (rapi::CeRegOpenKeyEx(platform::HKEY_CURRENT_USER, parent.c_str(), 0,
                             platform::KEY_ALL_ACCESS, &directions) != platform::ERROR_SUCCESS) {
        return;
    }
    std::u16string ownPrefix;
    readPrefix(directions, own, ownPrefix);
    std::vector<std::u16string> duplicates;
    // Names are only collected here and deleted after the loop, since deleting a key while
    // enumerating would shift the indexes and skip some.
    for (DWORD index = 0;; ++index) {
        char16_t name[300];
        DWORD chars = 300;
        if (rapi::CeRegEnumKeyEx(directions, index, name, &chars, nullptr, nullptr, nullptr,
                                 nullptr) != platform::ERROR_SUCCESS) {
            break;
        }
        const std::u16string sub(name, chars);
        std::u16string prefix;
        readPrefix(directions, sub, prefix);
        std::string a;
        std::string b;
        platform::Utf16ToUtf8(sub, a);
        platform::Utf16ToUtf8(own, b);
        // The given key finds itself in the enumeration too; comparing names without regard to
        // case keeps it from being deleted.
        if (!ownPrefix.empty() && prefix == ownPrefix && !platform::NamesEqualNoCase(a, b)) {
            duplicates.push_back(sub);
        }
    }
    for (const std::u16string &sub : duplicates) {
        rapi::CeRegDeleteKey(directions, sub.c_str());
    }
    rapi::CeRegCloseKey(directions);
}

} // namespace setup
