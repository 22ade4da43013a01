#include "platform/ui/notify_icon.h"

#include "fake_notify_area.h"
#include "platform/ui/notify_area.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <functional>
#include <optional>

namespace platform::ui {

namespace {

// How often a press on the desktop's icon is looked at, and how long at most it is followed:
// a release the program never sees (a grab elsewhere) ends the press after that time.
constexpr int kReleasePollMs = 15;
constexpr qint64 kMaxPressMs = 10000;

// The desktop's tray reports a left click when the button goes down and never its release.
// A PressWatch follows such a press until the left button comes up and then reports the
// release, so that the owner's own hold timing tells a tap from a hold.
class PressWatch : public QObject {
public:
    PressWatch(QObject *parent, std::function<void()> onRelease)
        : QObject(parent), onRelease_(std::move(onRelease)) {
        timer_.setInterval(kReleasePollMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (!(QGuiApplication::mouseButtons() & Qt::LeftButton) ||
                pressed_.elapsed() >= kMaxPressMs) {
                Finish();
            }
        });
    }

    void Start() {
        pressed_.start();
        timer_.start();
    }

    // Reports the release of a press still followed.
    void Finish() {
        if (timer_.isActive()) {
            timer_.stop();
            onRelease_();
        }
    }

private:
    QTimer timer_;
    QElapsedTimer pressed_;
    std::function<void()> onRelease_;
};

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
    icon_ = new QSystemTrayIcon(picture.IsNull() ? QApplication::windowIcon()
                                                 : QIcon(QPixmap::fromImage(picture.Image())),
                                owner->GetWidget());
    icon_->setToolTip(ToQString(tip_));
    auto *watch = new PressWatch(icon_, [this] { Deliver(kWmLButtonUp); });
    // A left click is a press, and its release when the button comes up: a click the tray
    // reports while the button is still down is followed until it is released (a tray that
    // reports clicks only when they are over gives the release at once). A request for the
    // context menu (a right-click) is a press that the owner's hold timer turns into its menu.
    QObject::connect(icon_, &QSystemTrayIcon::activated, icon_,
                     [this, watch](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger) {
                             watch->Finish();
                             Deliver(kWmLButtonDown);
                             if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
                                 watch->Start();
                             } else {
                                 Deliver(kWmLButtonUp);
                             }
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
    delete icon_.data();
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
