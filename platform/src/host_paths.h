// Where host files lie relative to the device: the running program's folder, whether a file
// found below a mapped device folder really stays inside the device root, and the search for a
// program or library file by its device name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folder of the running program's file; empty when it cannot be told.
std::filesystem::path RunningProgramFolder();

// True when the file, with its symbolic links followed, lies inside the device root.
bool IsWithinDeviceRoot(const std::filesystem::path &file);

// True when the text ends with the suffix, letters compared without case.
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

// The folders a file name is looked for in, and the name itself.
struct HostLookup {
    std::vector<std::filesystem::path> folders;
    std::string name;
    bool insideRoot = false; // the file must stay inside the device root
};

// Whether a name with host folders ("/usr/lib/x.so") is looked up in that folder or refused.
enum class HostFolders { Refuse, Accept };

// A device path is looked for in its mapped folder, inside the device root; a bare name in the
// running program's folder, then in \Windows. No lookup for an unmapped device folder, a refused
// host path, or an empty, "." or ".." name.
std::optional<HostLookup> PlanHostLookup(const std::string &path, HostFolders hostFolders);

// The first of the candidate names found as a regular file in the lookup's folders, in order.
struct FoundHostFile {
    std::optional<std::filesystem::path> file;
    bool outsideRoot = false; // found, but its links lead out of the device root
};
FoundHostFile FindHostFile(const HostLookup &lookup, const std::vector<std::string> &candidates);

} // namespace platform
