// Where host files lie relative to the device: the running program's folder, and whether a
// file found below a mapped device folder really stays inside the device root.
#pragma once

#include <filesystem>

namespace platform {

// The folder of the running program's file; empty when it cannot be told.
std::filesystem::path RunningProgramFolder();

// True when the file, with its symbolic links followed, lies inside the device root.
bool IsWithinDeviceRoot(const std::filesystem::path &file);

} // namespace platform
