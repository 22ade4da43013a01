/*
 * Reports the size of the primary screen, or a size set in its place, which GetDeviceCaps then
 * returns as well.
 */
#include "platform/ui/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform::ui {

namespace {

// Empty means that the real screen is asked.
std::optional<Size> &ScreenOverride() {
    static std::optional<Size> size;
    return size;
}

} // namespace

Size GetScreenSize() {
    if (ScreenOverride()) {
        return *ScreenOverride();
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size is a default Size.
    if (screen == nullptr) {
        return {};
    }
    const QSize size = screen->size();
    return {size.width(), size.height()};
}

void OverrideScreenSize(std::optional<Size> size) {
    ScreenOverride() = size;
}

int GetDeviceCaps(int index) {
    switch (index) {
    case kHorzRes:
        return GetScreenSize().cx;
    case kVertRes:
        return GetScreenSize().cy;
    // Other indexes give 0, not an error.
    default:
        return 0;
    }
}

} // namespace platform::ui
