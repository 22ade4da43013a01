// The installer without its dialog, for scripts: installs every feature whose list names
// files, reinstalling those already on the device.
#pragma once

#include <filesystem>

namespace setup {

// Messages go to stderr; the result is the program's exit code (0 done, 1 an error).
int RunUnattended(const std::filesystem::path &programFolder);

} // namespace setup
