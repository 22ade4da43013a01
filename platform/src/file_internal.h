// File helpers shared by the sources of the platform layer.
#pragma once

#include "platform/file.h"

#include <filesystem>
#include <span>

namespace platform {

// SaveFileAtomically for a path already on the host.
FileStatus SaveHostFileAtomically(const std::filesystem::path &target,
                                  std::span<const unsigned char> bytes);

} // namespace platform
