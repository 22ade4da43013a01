// An icon in the notification area of the taskbar. Taps on it reach the
// owner window as its callback message, with the mouse message
// (kWmLButtonDown, kWmLButtonUp) as lParam and the icon's id as wParam.
#pragma once

#include "platform/export.h"
#include "platform/ui/icon.h"
#include "platform/ui/wnd.h"

#include <QPointer>

#include <string>

class QSystemTrayIcon;

namespace platform::ui {

// The longest tip the notification area shows, in characters.
inline constexpr std::size_t kMaxNotifyTip = 63;

class TV_EXPORT CNotifyIcon {
public:
    CNotifyIcon();
    ~CNotifyIcon();
    CNotifyIcon(const CNotifyIcon &) = delete;
    CNotifyIcon &operator=(const CNotifyIcon &) = delete;

    // False when the desktop has no notification area or the icon is shown. Without a
    // picture the icon shows the application's.
    bool Add(CWnd *owner, unsigned id, unsigned callbackMessage, const std::u16string &tip,
             const CIcon &picture = {});
    bool Delete();
    bool IsShown() const { return shown_; }
    std::u16string GetTip() const { return tip_; }

    // Delivers a mouse message as the notification area would.
    void Deliver(unsigned mouseMessage);

    // Whether the desktop has a notification area, or the fake one of
    // notify_area.h is in use (overridable for tests of the programs that use
    // one).
    static bool IsAvailable();
    static void OverrideAvailability(bool available);
    static void ClearAvailabilityOverride();

private:
    // The desktop's icon: a child of the owner's widget, so that it goes with its window; null
    // with the fake area.
    QPointer<QSystemTrayIcon> icon_;
    CWnd *owner_ = nullptr;
    unsigned id_ = 0;
    unsigned callback_ = 0;
    std::u16string tip_;
    bool shown_ = false;
};

} // namespace platform::ui
