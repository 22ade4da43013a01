// UnInstall's work on the device: removing the chosen parts of the system.
#pragma once

#include "setup/registry_line.h"

#include <functional>
#include <string>
#include <vector>

namespace setup {

struct UninstallChoice {
    bool core = false; // core files and the help system
    bool er = false;   // the English-Russian module with its dictionaries
    bool re = false;   // the Russian-English module with its dictionaries
};

// Progress of the two passes: the range, then the position.
struct UninstallProgress {
    std::function<void(int low, int high)> setRange;
    std::function<void(int position)> setPos;
};

// The folders the chosen parts were installed to, read from the registry values the
// installer wrote, each with the list stems that belong to it.
struct UninstallFolder {
    std::u16string folder; // empty when its "Path" could not be read
    std::vector<std::string> stems;
};

// Removes the chosen parts. Each folder loses exactly what its installed lists name (the
// files, the registry values, then the lists themselves) and is removed when that leaves it
// empty; with the core go its shortcuts and the translator's profile, with a module its
// direction key; keys the removal leaves empty are removed too. Failures are passed over
// silently, as the device program shows no message.
void UninstallSelected(const UninstallChoice &choice, const UninstallProgress &progress = {});

// Deletes what the lists of the stems name in one folder, then the lists. The registry lines
// whose values it deleted are appended to removedLines when it is given.
void EmptyFolder(const std::u16string &folder, const std::vector<std::string> &stems,
                 std::vector<RegistryLine> *removedLines = nullptr);

} // namespace setup
