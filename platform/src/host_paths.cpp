/*
 * Turns a program or library name into a host file in two steps that callers run in order.
 * PlanHostLookup picks the folders and the bare file name without looking for the file itself;
 * FindHostFile then tries the caller's candidate names in those folders. Only a plan made from a
 * device path sets insideRoot, and that flag makes FindHostFile check the file it found against
 * the device root.
 */
#include "host_paths.h"

#include "platform/device_root.h"
#include "platform/file.h"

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
    // Whole components are compared, not text: with the root /srv/dev, the file /srv/device/x
    // fails at "device", though a plain prefix test would pass it.
    auto p = real.begin();
    for (auto r = root.begin(); r != root.end(); ++r) {
        // A root written with a trailing slash ends in an empty component, which matches nothing
        // in the file's path.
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

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           NamesEqualNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::optional<HostLookup> PlanHostLookup(const std::string &path, HostFolders hostFolders) {
    HostLookup plan;
    if (IsDevicePath(path)) {
        // The folder keeps its separator: "\Windows\app.exe" splits into "\Windows\" and
        // "app.exe".
        const std::size_t cut = path.find_last_of("\\/");
        const MappedPath folder = MapDevicePath(path.substr(0, cut + 1));
        if (!folder.ok()) {
            return std::nullopt;
        }
        plan.folders.push_back(folder.hostPath);
        plan.name = path.substr(cut + 1);
        plan.insideRoot = true;
    } else if (const std::size_t cut =
                   path.find_last_of(hostFolders == HostFolders::Accept ? "/" : "/\\");
               cut != std::string::npos) {
        if (hostFolders == HostFolders::Refuse) {
            return std::nullopt;
        }
        // For "/x.so" the cut is 0 and the text before it is empty, a folder FindHostFile would
        // skip, so the root is named outright.
        plan.folders.emplace_back(cut == 0 ? std::string("/") : path.substr(0, cut));
        plan.name = path.substr(cut + 1);
    } else {
        plan.folders.push_back(RunningProgramFolder());
        if (const MappedPath windows = MapDevicePath(std::string_view("\\Windows")); windows.ok()) {
            plan.folders.push_back(windows.hostPath);
        }
        plan.name = path;
    }
    if (plan.name.empty() || plan.name == "." || plan.name == "..") {
        return std::nullopt;
    }
    return plan;
}

FoundHostFile FindHostFile(const HostLookup &lookup, const std::vector<std::string> &candidates) {
    for (const fs::path &folder : lookup.folders) {
        if (folder.empty()) {
            continue;
        }
        // Folder order outranks name order: each candidate is tried here before the next folder.
        for (const std::string &candidate : candidates) {
            const std::optional<fs::path> found = FindFileNoCase(folder, candidate);
            std::error_code ec;
            if (!found || !fs::is_regular_file(*found, ec)) {
                continue;
            }
            if (lookup.insideRoot && !IsWithinDeviceRoot(*found)) {
                // A file that leads outside ends the search, even if a later candidate would fit.
                return {std::nullopt, true};
            }
            return {found, false};
        }
    }
    return {};
}

} // namespace platform
