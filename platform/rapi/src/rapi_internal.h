// State shared by the sources of the device link.
#pragma once

#include "platform/rapi.h"

#include <filesystem>

namespace platform::rapi {

// The root of the connected device; false (with the link's error set) when not connected.
bool ConnectedRoot(std::filesystem::path &root);
// The store key that a device root key stands for; other keys as they are; null when the
// link is down.
HKEY DeviceKey(HKEY key);
void SetRapiError(DWORD error) noexcept;

} // namespace platform::rapi
