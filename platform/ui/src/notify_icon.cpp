#include "platform/ui/notify_icon.h"

#include "fake_notify_area.h"
#include "platform/ui/notify_area.h"

#include <QApplication>
#include <QPointer>
#include <QSystemTrayIcon>

#include <optional>

namespace platform::ui {

namespace {

std::optional<bool> &AvailabilityOverride() {
    static std::optional<bool> available;
    return available;
}

} // namespace

CNotifyIcon::CNotifyIcon() = default;

CNotifyIcon::~CNotifyIcon() {
    Delete();
}

bool CNotifyIcon::IsAvailable() {
    return AvailabilityOverride().value_or(IsFakeNotifyAreaInUse() ||
                                           QSystemTrayIcon::isSystemTrayAvailable());
}

void CNotifyIcon::OverrideAvailability(bool available) {
    AvailabilityOverride() = available;
}

void CNotifyIcon::ClearAvailabilityOverride() {
    AvailabilityOverride().reset();
}

bool CNotifyIcon::Add(CWnd *owner, unsigned id, unsigned callbackMessage, const std::u16string &tip,
                      const CIcon &picture) {
    if (shown_ || owner == nullptr || !owner->IsWindow() || !IsAvailable()) {
        return false;
    }
    owner_ = owner;
    id_ = id;
    callback_ = callbackMessage;
    tip_ = tip.substr(0, kMaxNotifyTip);
    if (IsFakeNotifyAreaInUse()) {
        if (!AddFakeNotifyIcon(this, owner, id, callbackMessage, tip_, picture.Image())) {
            owner_ = nullptr;
            return false;
        }
        shown_ = true;
        return true;
    }
    icon_ = std::make_unique<QSystemTrayIcon>(
        picture.IsNull() ? QApplication::windowIcon() : QIcon(QPixmap::fromImage(picture.Image())));
    icon_->setToolTip(ToQString(tip_));
    // A tap is a press and a release; a request for the context menu (a
    // hold) is a press that the owner's hold timer turns into its menu.
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) {
                             Deliver(kWmLButtonDown);
                             Deliver(kWmLButtonUp);
                         } else if (reason == QSystemTrayIcon::Context) {
                             Deliver(kWmLButtonDown);
                         }
                     });
    icon_->show();
    shown_ = true;
    return true;
}

bool CNotifyIcon::Delete() {
    if (!shown_) {
        return false;
    }
    icon_.reset();
    RemoveFakeNotifyIcon(this);
    shown_ = false;
    owner_ = nullptr;
    return true;
}

void CNotifyIcon::Deliver(unsigned mouseMessage) {
    if (shown_ && owner_ != nullptr && owner_->IsWindow()) {
        owner_->PostMessage(callback_, id_, static_cast<LParam>(mouseMessage));
    }
}

} // namespace platform::ui
