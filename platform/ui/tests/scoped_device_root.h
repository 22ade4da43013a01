// A device root of a test's own: a fresh folder set as TRALVEX_DEVICE_ROOT, so
// that window endpoints and the registry of one test are not seen by another.
// The variable's earlier value comes back and the folder goes at the end.
#pragma once

#include <QTemporaryDir>

#include <string>

namespace platform::ui::testing {

class ScopedDeviceRoot {
public:
    ScopedDeviceRoot();
    ~ScopedDeviceRoot();
    ScopedDeviceRoot(const ScopedDeviceRoot &) = delete;
    ScopedDeviceRoot &operator=(const ScopedDeviceRoot &) = delete;

    // False when the folder could not be made; the variable is then left alone.
    bool IsValid() const { return folder_.isValid(); }
    std::string Path() const { return folder_.path().toStdString(); }

private:
    QTemporaryDir folder_;
    std::string previousRoot_;
    bool hadPreviousRoot_ = false;
};

} // namespace platform::ui::testing
