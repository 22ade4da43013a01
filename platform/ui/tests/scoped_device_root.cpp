/*
 * Swaps the device root variable for a temporary folder during an object's life; nested objects
 * must end in reverse order.
 */
#include "scoped_device_root.h"

#include <cstdlib>

namespace platform::ui::testing {

ScopedDeviceRoot::ScopedDeviceRoot() {
    if (!folder_.isValid()) {
        return;
    }
    // Copied into a string because setenv may invalidate the pointer from getenv.
    if (const char *previous = std::getenv("TRALVEX_DEVICE_ROOT")) {
        previousRoot_ = previous;
        hadPreviousRoot_ = true;
    }
    ::setenv("TRALVEX_DEVICE_ROOT", folder_.path().toLocal8Bit().constData(), 1);
}

ScopedDeviceRoot::~ScopedDeviceRoot() {
    if (hadPreviousRoot_) {
        ::setenv("TRALVEX_DEVICE_ROOT", previousRoot_.c_str(), 1);
    } else {
        ::unsetenv("TRALVEX_DEVICE_ROOT");
    }
}

} // namespace platform::ui::testing
