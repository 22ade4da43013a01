// Facts of the device's screen, as the system reports them; tests set a size of their own.
#pragma once

#include "platform/export.h"
#include "platform/ui/types.h"

#include <optional>

namespace platform::ui {

// GetDeviceCaps indexes.
inline constexpr int kHorzRes = 8;  // width of the screen in pixels
inline constexpr int kVertRes = 10; // height of the screen in pixels

// The screen's capability, 0 for an index it does not know.
TV_EXPORT int GetDeviceCaps(int index);
// The size of the primary screen (the override, when one is set).
TV_EXPORT Size GetScreenSize();
// Replaces the screen's size for this process; nothing restores the real one.
TV_EXPORT void OverrideScreenSize(std::optional<Size> size);

} // namespace platform::ui
