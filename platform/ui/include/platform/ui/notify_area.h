// A notification area of our own for desktops without one (the offscreen platform of the
// tests, trayless desktops). When it is in use, CNotifyIcon::Add records each icon in a small
// file beside the window sockets of the device root instead of showing it in the taskbar;
// every program of the same user and device root then sees the icon and can press it, which
// posts the icon's callback message to its window as a tap on a real icon would.
//
// A test chooses the area for its own process with UseFakeNotifyArea; a program a test
// starts uses it when its environment holds TRALVEX_NOTIFY_AREA=fake.
#pragma once

#include "platform/export.h"
#include "platform/ui/window_messages.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

inline constexpr char kFakeNotifyAreaVariable[] = "TRALVEX_NOTIFY_AREA";

// Sets (true, false) or clears (nullopt: the environment decides) this process's choice.
TV_EXPORT void UseFakeNotifyArea(std::optional<bool> use);
TV_EXPORT bool IsFakeNotifyAreaInUse();

// An icon that a program put into the fake area.
struct NotifyAreaIcon {
    WindowHandle owner; // the window its callback message goes to
    long processId = 0;
    unsigned id = 0;
    unsigned callbackMessage = 0;
    std::u16string tip;
    int iconWidth = 0; // the picture given to Add, 0 x 0 for none
    int iconHeight = 0;
};

// The icons of the live programs of the device root.
TV_EXPORT std::vector<NotifyAreaIcon> FakeNotifyAreaIcons();
// Posts one mouse message (kWmLButtonDown, kWmLButtonUp) as the icon's callback message;
// false when its window cannot be reached.
TV_EXPORT bool PressFakeNotifyIcon(const NotifyAreaIcon &icon, unsigned mouseMessage);
// A tap: a press and a release.
TV_EXPORT bool TapFakeNotifyIcon(const NotifyAreaIcon &icon);

} // namespace platform::ui
