/*
 * Wraps Qt widgets in window objects with message handling, timers, fonts, icons and modal loops.
 * Attach ties a widget to its window through a property, which leads from widget to window, and an
 * event filter, which carries focus and close events to virtual handlers. Sent messages go
 * straight to WindowProc, while posted messages and timer ticks first pass PreTranslateMessage
 * along the parent chain. Posted messages may be held back until a modal loop ends. DestroyWindow
 * and the destructor both stop the timers, leave the window directory and cut the ties to the
 * widget.
 */
#include "platform/ui/wnd.h"

#include "platform/ui/app.h"
#include "platform/ui/resources.h"
#include "window_directory.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <vector>

namespace platform::ui {

namespace {

constexpr const char *kOwnerProperty = "tvCWnd";

// A posted message on its way: the widget it was posted to, so that a window destroyed
// meanwhile gets nothing.
struct PostedMessage {
    // Becomes null by itself when the widget is deleted, which lets delivery skip the message
    // without touching window.
    QPointer<QWidget> target;
    CWnd *window;
    unsigned message;
    WParam wParam;
    LParam lParam;
};

// The modal loops running now, innermost last (null for a loop without a window of ours), and
// the posted messages that wait for them to end.
std::vector<CWnd *> &ModalLoops() {
    static std::vector<CWnd *> loops;
    return loops;
}

std::deque<PostedMessage> &HeldMessages() {
    static std::deque<PostedMessage> held;
    return held;
}

// Whether the innermost modal loop holds back a message for the window: every message under a
// loop without a window, and those of other windows than the loop's own and its children.
bool HeldByModalLoop(const CWnd *window) {
    // Parents are followed upwards from the target, so the modal window and its descendants pass
    // and the rest is held. Just the innermost loop counts, even when an outer loop belongs to the
    // target.
    if (ModalLoops().empty()) {
        return false;
    }
    const CWnd *modal = ModalLoops().back();
    if (modal == nullptr) {
        return true;
    }
    for (const CWnd *w = window; w != nullptr; w = w->GetParent()) {
        if (w == modal) {
            return false;
        }
    }
    return true;
}

void QueuePosted(PostedMessage posted);

// Runs a posted message as the thread's loop takes it, unless a modal loop holds it back.
void DeliverPosted(const PostedMessage &posted) {
    // The window must still own the widget the message was posted to.
    if (posted.target == nullptr || CWnd::FromWidget(posted.target) != posted.window) {
        // After DestroyWindow the widget lives on until its deferred deletion, but its owner
        // property is cleared. FromWidget then finds an ancestor's window or null, and the message
        // is dropped.
        return;
    }
    if (HeldByModalLoop(posted.window)) {
        HeldMessages().push_back(posted);
        return;
    }
    Msg msg{posted.window, posted.message, posted.wParam, posted.lParam};
    DispatchThreadMessage(msg);
}

void QueuePosted(PostedMessage posted) {
    QWidget *context = posted.target.data();
    if (context == nullptr) {
        return;
    }
    // The widget is the timer's context, so deleting it cancels the call. The delay of 0 makes the
    // message run from the event loop and not inside the posting call.
    QTimer::singleShot(0, context, [posted] { DeliverPosted(posted); });
}

} // namespace

// Scopes must end in the reverse order of their creation, as the destructor removes the last entry
// whatever window it belongs to.
ModalLoopScope::ModalLoopScope(CWnd *modalWindow) {
    ModalLoops().push_back(modalWindow);
}

ModalLoopScope::~ModalLoopScope() {
    ModalLoops().pop_back();
    // What waited goes back into the queue in its order; what the next loop out still holds
    // back waits again.
    std::deque<PostedMessage> held;
    // Taking the whole queue first leaves HeldMessages empty, ready for messages that the next
    // outer loop holds back again.
    held.swap(HeldMessages());
    for (PostedMessage &posted : held) {
        QueuePosted(std::move(posted));
    }
}

bool ModalLoopScope::IsActive() {
    return !ModalLoops().empty();
}

// Copies by length, so the view needs no terminator and embedded null characters survive.
QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar *>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

std::u16string FromQString(const QString &text) {
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

// Gives the negative pixel height of a font size, cut towards zero: 10 points at 96 per inch is
// 960 / 72 = 13.33, so -13. The product is formed in 64 bits so that it cannot overflow.
int PointSizeToHeight(int points, int logPixelsY) {
    const long long product = static_cast<long long>(points) * logPixelsY;
    return -static_cast<int>(product / 72);
}

LogFont GetStockSystemFont() {
    const QFont font = QApplication::font();
    LogFont description;
    description.faceName = FromQString(font.family());
    // QFontInfo reports the pixel size in use even when the font was set in points, where
    // QFont::pixelSize would give -1.
    description.height = -QFontInfo(font).pixelSize();
    description.weight = std::clamp(static_cast<int>(font.weight()), 100, 900);
    return description;
}

int ScreenLogPixelsY() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        // Used as the density when there is no screen.
        return 96;
    }
    return static_cast<int>(screen->logicalDotsPerInchY());
}

// Carries the widget's events to the window's virtual handlers.
class CWnd::Bridge : public QObject {
public:
    explicit Bridge(CWnd *owner) : owner_(owner) {}

    // FocusIn is reported and then passes on to the widget. A close request is swallowed and
    // turned into OnClose, so the window stays open unless that handler destroys it.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != owner_->widget_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::FocusIn:
            owner_->OnSetFocus();
            return false;
        case QEvent::Close:
            if (!owner_->destroying_) {
                // The event is settled before OnClose runs, because that call may destroy the
                // window; nothing of owner_ is read afterwards.
                event->ignore();
                owner_->OnClose();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    CWnd *owner_;
};

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // Timer callbacks hold this pointer, so they go before the rest is taken down.
    timers_.clear();
    WindowDirectory::Instance().Unregister(this);
    // Null when DestroyWindow has run or when Qt has already deleted the widget together with its
    // parent. Otherwise the widget is deleted at once, without a call to OnDestroy.
    if (widget_ != nullptr) {
        destroying_ = true;
        widget_->removeEventFilter(bridge_.get());
        widget_->setProperty(kOwnerProperty, QVariant());
        delete widget_.data();
    }
}

QWidget *CWnd::GetWidget() const {
    return widget_.data();
}

bool CWnd::IsWindow() const {
    return widget_ != nullptr;
}

// Returns the window of the widget or of its nearest ancestor that has one, so an inner widget of
// a control leads to the control's window.
CWnd *CWnd::FromWidget(const QWidget *widget) {
    for (const QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant owner = w->property(kOwnerProperty);
        if (owner.isValid()) {
            return static_cast<CWnd *>(owner.value<void *>());
        }
    }
    return nullptr;
}

// The widget must not be null. The window refers to it weakly, and the parent pointer is stored
// without ownership.
void CWnd::Attach(QWidget *widget, CWnd *parent) {
    widget_ = widget;
    parent_ = parent;
    bridge_ = std::make_unique<Bridge>(this);
    widget->installEventFilter(bridge_.get());
    widget->setProperty(kOwnerProperty, QVariant::fromValue(static_cast<void *>(this)));
}

void CWnd::SetWindowText(const std::u16string &text) {
    if (widget_ == nullptr) {
        return;
    }
    widget_->setWindowTitle(ToQString(text));
    RegisterEndpointIfTopLevel();
}

// Keeps the directory in step with the title: a top-level window with a title is registered or
// renamed, and a child or untitled one is taken out.
void CWnd::RegisterEndpointIfTopLevel() {
    if (widget_ != nullptr && widget_->isWindow() && !widget_->windowTitle().isEmpty()) {
        WindowDirectory::Instance().Register(this, widget_->windowTitle());
    } else {
        WindowDirectory::Instance().Unregister(this);
    }
}

std::u16string CWnd::GetWindowText() const {
    return widget_ == nullptr ? std::u16string() : FromQString(widget_->windowTitle());
}

int CWnd::GetWindowTextLength() const {
    return static_cast<int>(GetWindowText().size());
}

void CWnd::GetClientRect(Rect &rect) const {
    rect = Rect{};
    if (widget_ != nullptr) {
        rect.right = widget_->width();
        rect.bottom = widget_->height();
    }
}

// Returns whether the window was visible before the call, not whether the command worked. Commands
// without a case of their own show the window.
bool CWnd::ShowWindow(int command) {
    if (widget_ == nullptr) {
        return false;
    }
    const bool wasVisible = widget_->isVisible();
    switch (command) {
    case kSwHide:
        widget_->hide();
        break;
    case kSwShowMinimized:
    case kSwMinimize:
        widget_->showMinimized();
        break;
    case kSwShowNormal:
    case kSwRestore:
        widget_->showNormal();
        break;
    default:
        widget_->show();
        break;
    }
    return wasVisible;
}

void CWnd::UpdateWindow() {
    if (widget_ != nullptr) {
        widget_->update();
    }
}

bool CWnd::SetForegroundWindow() {
    if (widget_ == nullptr) {
        return false;
    }
    // For a child window the enclosing top-level window is restored, shown and raised.
    QWidget *top = widget_->window();
    if (top->isMinimized()) {
        top->showNormal();
    } else if (!top->isVisible()) {
        top->show();
    }
    top->raise();
    top->activateWindow();
    return true;
}

void CWnd::SetFocus() {
    if (widget_ != nullptr) {
        widget_->setFocus(Qt::OtherFocusReason);
    }
}

bool CWnd::IsIconic() const {
    return widget_ != nullptr && widget_->isMinimized();
}

bool CWnd::IsWindowVisible() const {
    return widget_ != nullptr && widget_->isVisible();
}

void CWnd::DestroyWindow() {
    if (widget_ == nullptr || destroying_) {
        return;
    }
    // OnDestroy runs while the widget, the timers and the directory entry still exist, so a
    // handler can still read from them.
    OnDestroy();
    destroying_ = true;
    timers_.clear();
    WindowDirectory::Instance().Unregister(this);
    QWidget *widget = widget_.data();
    // From here on IsWindow is false and methods that need the widget do nothing, although the
    // widget itself still exists.
    widget_ = nullptr;
    widget->removeEventFilter(bridge_.get());
    widget->setProperty(kOwnerProperty, QVariant());
    widget->hide();
    // Deletion is deferred because this may run inside an event of the same widget, such as the
    // close request passed on by Bridge. bridge_ is kept for the same reason.
    widget->deleteLater();
    destroying_ = false;
}

bool CWnd::SetIcon(unsigned iconId, int size) {
    if (widget_ == nullptr || size <= 0) {
        return false;
    }
    // An id without a picture returns false and leaves the present icon in place.
    const QIcon picture = LoadResourceIcon(iconId);
    if (picture.isNull()) {
        return false;
    }
    // A window keeps one icon in several sizes; the desktop picks the size it draws.
    QIcon icon = widget_->testAttribute(Qt::WA_SetWindowIcon) ? widget_->windowIcon() : QIcon();
    // The picture is drawn at the size asked, whatever size it was made at.
    const QList<QSize> made = picture.availableSizes();
    const QPixmap drawn = picture.pixmap(made.isEmpty() ? QSize(size, size) : made.front());
    icon.addPixmap(drawn.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    widget_->setWindowIcon(icon);
    return true;
}

void CWnd::SetFont(const LogFont &font, bool redraw) {
    font_ = font;
    // A face name is cut to one character less than kLfFaceSize.
    if (font_.faceName.size() > kLfFaceSize - 1) {
        font_.faceName.resize(kLfFaceSize - 1);
    }
    if (widget_ != nullptr) {
        ApplyFontToWidget(widget_);
        if (redraw) {
            widget_->update();
        }
    }
}

// Starts from the widget's present font and replaces the fields that are set; an empty name, a
// height of 0 or a weight of 0 or less keeps the present value.
void CWnd::ApplyFontToWidget(QWidget *widget) const {
    QFont qfont = widget->font();
    if (!font_.faceName.empty()) {
        qfont.setFamily(ToQString(font_.faceName));
    }
    if (font_.height != 0) {
        // The sign of the height makes no difference here: -13 and 13 both give 13 pixels.
        qfont.setPixelSize(std::max(1, font_.height < 0 ? -font_.height : font_.height));
    }
    if (font_.weight > 0) {
        qfont.setWeight(static_cast<QFont::Weight>(std::clamp(font_.weight, 100, 900)));
    }
    widget->setFont(qfont);
}

// Starts a repeating timer and returns its id, or 0 for id 0 or a window without a widget. Using a
// running id again restarts that timer with the new interval.
unsigned CWnd::SetTimer(unsigned id, unsigned elapseMs) {
    if (id == 0 || widget_ == nullptr) {
        return 0;
    }
    auto &timer = timers_[id];
    if (timer == nullptr) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { FireTimer(id); });
    }
    // QTimer takes a signed interval, so larger values are capped at its maximum instead of
    // turning negative.
    timer->start(static_cast<int>(std::min<unsigned>(elapseMs, 0x7FFFFFFF)));
    return id;
}

bool CWnd::KillTimer(unsigned id) {
    return timers_.erase(id) > 0;
}

bool CWnd::IsTimerRunning(unsigned id) const {
    return timers_.count(id) > 0;
}

int CWnd::TimerInterval(unsigned id) const {
    const auto it = timers_.find(id);
    return it == timers_.end() ? -1 : it->second->interval();
}

// Ticks go to DispatchThreadMessage directly, so unlike posted messages they are not held back by
// a modal loop. False when the timer does not exist.
bool CWnd::FireTimer(unsigned id) {
    if (!IsTimerRunning(id)) {
        return false;
    }
    Msg msg{this, kWmTimer, id, 0};
    DispatchThreadMessage(msg);
    return true;
}

// Calls WindowProc without PreTranslateMessage and without regard to modal loops. A window without
// a widget handles the message on the calling thread.
LResult CWnd::SendMessage(unsigned message, WParam wParam, LParam lParam) {
    QWidget *widget = widget_.data();
    if (widget == nullptr || QThread::currentThread() == widget->thread()) {
        return WindowProc(message, wParam, lParam);
    }
    // From another thread the message runs on the window's own thread, and the sender waits
    // for its result; a window gone meanwhile answers 0.
    LResult result = 0;
    QMetaObject::invokeMethod(
        widget,
        [this, message, wParam, lParam, &result] { result = WindowProc(message, wParam, lParam); },
        Qt::BlockingQueuedConnection);
    return result;
}

// True means that the message was queued; it is still dropped if the window is destroyed before
// delivery.
bool CWnd::PostMessage(unsigned message, WParam wParam, LParam lParam) {
    if (widget_ == nullptr) {
        return false;
    }
    QueuePosted(PostedMessage{widget_, this, message, wParam, lParam});
    return true;
}

// A message has at most one handler, and an empty one removes it. WindowProc asks it first, so a
// handler for kWmCommand or kWmTimer takes the place of OnCommand or OnTimer.
void CWnd::SetMessageHandler(unsigned message, MessageHandler handler) {
    if (handler) {
        handlers_[message] = std::move(handler);
    } else {
        handlers_.erase(message);
    }
}

bool CWnd::PreTranslateMessage(Msg &) {
    return false;
}

LResult CWnd::WindowProc(unsigned message, WParam wParam, LParam lParam) {
    const auto handler = handlers_.find(message);
    if (handler != handlers_.end()) {
        // Copy: the handler may replace itself while it runs.
        MessageHandler run = handler->second;
        return run(wParam, lParam);
    }
    switch (message) {
    case kWmCommand:
        return OnCommand(wParam, lParam) ? 1 : 0;
    case kWmTimer:
        OnTimer(static_cast<unsigned>(wParam));
        return 0;
    default:
        return 0;
    }
}

bool CWnd::OnCommand(WParam wParam, LParam lParam) {
    // Menus and accelerators (no control), and clicked buttons (code 0),
    // are commands; other notifications of controls are not.
    if (lParam != 0 && HighWord(wParam) != 0) {
        return false;
    }
    // The low word carries the command id. An accelerator with lParam 0 gets here even when its
    // high word is not 0.
    return OnCmdMsg(LowWord(wParam), CmdCode::Command, nullptr);
}

CMenu CWnd::GetSystemMenu(bool) const {
    return {};
}

void CWnd::OnTimer(unsigned) {}

void CWnd::OnSetFocus() {}

void CWnd::OnClose() {
    DestroyWindow();
}

void CWnd::OnDestroy() {}

// Offers the message to the target, then to its parents up to the main window, and stops at the
// first that consumes it. The message is passed by reference, so changes made on the way reach
// WindowProc.
void DispatchThreadMessage(Msg &msg) {
    if (msg.window == nullptr) {
        return;
    }
    CWnd *mainWnd = AfxGetMainWnd();
    bool reachedMain = false;
    for (CWnd *w = msg.window; w != nullptr; w = w->GetParent()) {
        if (w->PreTranslateMessage(msg)) {
            return;
        }
        if (w == mainWnd) {
            reachedMain = true;
            break;
        }
    }
    // A window outside the main window's chain, such as a separate top-level one, still gives the
    // main window a last look; reachedMain prevents asking it twice.
    if (!reachedMain && mainWnd != nullptr && mainWnd->PreTranslateMessage(msg)) {
        return;
    }
    msg.window->WindowProc(msg.message, msg.wParam, msg.lParam);
}

} // namespace platform::ui
