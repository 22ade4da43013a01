// CWnd: a window of the layer, wrapping one Qt widget. It carries the window
// text, fonts, window timers, and the message path of the programs: a posted or
// sent message goes through PreTranslateMessage and WindowProc, and a handler
// can be registered per message number.
#pragma once

#include "platform/export.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/menu.h"
#include "platform/ui/types.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QTimer;

namespace platform::ui {

class CWnd;

// One message as the thread's message loop carries it.
struct Msg {
    CWnd *window = nullptr;
    unsigned message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

// A font description. The height is in logical units: negative for the
// character height, as PointSizeToHeight gives it.
inline constexpr std::size_t kLfFaceSize = 32; // with the terminating zero
inline constexpr int kFwNormal = 400;
inline constexpr int kFwBold = 700;

struct LogFont {
    int height = 0;
    int weight = 0;
    std::uint8_t charSet = 0;
    std::u16string faceName; // at most kLfFaceSize - 1 characters are used
};

// The stock system font of the desktop (the application's default font): its face name,
// height in pixels and weight (100..900, 400 normal, 700 bold).
TV_EXPORT LogFont GetStockSystemFont();

// Height of a font of the given point size: -(points * logPixelsY / 72),
// truncated toward zero (28 points at 96 pixels per inch give -37).
TV_EXPORT int PointSizeToHeight(int points, int logPixelsY);
// Vertical pixels per logical inch of the primary screen.
TV_EXPORT int ScreenLogPixelsY();

// Create-time description of a window; views adjust the style before their
// control is made.
inline constexpr std::uint32_t kWsVScroll = 0x00200000;
inline constexpr std::uint32_t kWsHScroll = 0x00100000;
inline constexpr std::uint32_t kWsVisible = 0x10000000;
inline constexpr std::uint32_t kWsChild = 0x40000000;
inline constexpr std::uint32_t kEsMultiline = 0x0004;
inline constexpr std::uint32_t kEsAutoVScroll = 0x0040;
inline constexpr std::uint32_t kEsAutoHScroll = 0x0080;
inline constexpr std::uint32_t kEsNoHideSel = 0x0100;

struct CreateStruct {
    std::uint32_t style = 0;
};

class TV_EXPORT CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    QWidget *GetWidget() const;
    CWnd *GetParent() const { return parent_; }
    bool IsWindow() const;
    // The window that the given widget belongs to, or null.
    static CWnd *FromWidget(const QWidget *widget);

    // Window text. Giving a top-level window a title makes it reachable by
    // other programs through FindWindow (window_messages.h).
    virtual void SetWindowText(const std::u16string &text);
    virtual std::u16string GetWindowText() const;
    int GetWindowTextLength() const;

    // The client area, origin 0,0.
    void GetClientRect(Rect &rect) const;

    bool ShowWindow(int command);
    void UpdateWindow();
    // Restores, raises and activates the window's top-level window.
    bool SetForegroundWindow();
    // Gives the window the keyboard focus (a frame hands it to its active view).
    virtual void SetFocus();
    bool IsIconic() const;
    bool IsWindowVisible() const;
    void DestroyWindow();

    // The window's system menu, to which a program may add entries. Windows of the desktop
    // here get theirs from the window manager, which a program cannot extend: the menu is
    // null.
    CMenu GetSystemMenu(bool revert) const;

    // Gives the window icon resource iconId drawn at size x size pixels (16 for the small
    // icon of the title bar and task bar); false when there is no such icon.
    bool SetIcon(unsigned iconId, int size);

    void SetFont(const LogFont &font, bool redraw = true);
    LogFont GetFont() const { return font_; }

    // Periodic window timers. Setting a running id restarts it with the new
    // period. Id 0 is refused (returns 0); else the id is returned.
    unsigned SetTimer(unsigned id, unsigned elapseMs);
    bool KillTimer(unsigned id);
    bool IsTimerRunning(unsigned id) const;
    // Period of a running timer in ms, -1 when it does not run.
    int TimerInterval(unsigned id) const;
    // Delivers one tick of a running timer now, exactly as its expiry would,
    // so that tests need not wait; false when the timer does not run.
    bool FireTimer(unsigned id);

    // Sends a message synchronously through WindowProc. From another thread it runs on the
    // window's thread while the caller waits.
    LResult SendMessage(unsigned message, WParam wParam = 0, LParam lParam = 0);
    // Queues a message; the loop of the window's thread delivers it through
    // PreTranslateMessage and WindowProc. Any thread may post.
    bool PostMessage(unsigned message, WParam wParam = 0, LParam lParam = 0);

    using MessageHandler = std::function<LResult(WParam, LParam)>;
    // A handler for one message number, asked before the window's own
    // processing; it replaces an earlier handler of the same number.
    void SetMessageHandler(unsigned message, MessageHandler handler);

    // Called for every message the loop takes before dispatching it; true
    // swallows the message.
    virtual bool PreTranslateMessage(Msg &msg);
    virtual LResult WindowProc(unsigned message, WParam wParam, LParam lParam);
    // WM_COMMAND: the low word of wParam is the command, the high word the
    // notification code (0 menu, 1 accelerator or a control's code), lParam
    // the control (0 for menus and accelerators). Routes menus, accelerators
    // and clicked buttons as commands; true when handled.
    virtual bool OnCommand(WParam wParam, LParam lParam);
    virtual void OnTimer(unsigned id);
    virtual void OnSetFocus();
    // Close request of a top-level window (the user closed it); the default
    // destroys the window.
    virtual void OnClose();
    // Called when the window is being destroyed, while it still exists.
    virtual void OnDestroy();

protected:
    // Makes the widget this window's; the window owns it from now on.
    void Attach(QWidget *widget, CWnd *parent);
    void ApplyFontToWidget(QWidget *widget) const;

private:
    class Bridge;
    friend class Bridge;
    void RegisterEndpointIfTopLevel();

    QPointer<QWidget> widget_;
    CWnd *parent_ = nullptr;
    LogFont font_;
    std::unique_ptr<Bridge> bridge_;
    std::map<unsigned, std::unique_ptr<QTimer>> timers_;
    std::map<unsigned, MessageHandler> handlers_;
    bool destroying_ = false;
};

// Marks a modal loop of the thread for its lifetime (a message box, a dialog, a file dialog).
// A window's loop dispatches only what is its own: messages posted meanwhile to other windows
// wait, in order, and are delivered after the loop ends. Without a window (a message box) every
// posted message waits, so the frame's pre-translation never runs under the box.
class TV_EXPORT ModalLoopScope {
public:
    explicit ModalLoopScope(CWnd *modalWindow = nullptr);
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope &) = delete;
    ModalLoopScope &operator=(const ModalLoopScope &) = delete;

    // Whether a modal loop runs now.
    static bool IsActive();
};

// Delivers a message as the thread's loop does: PreTranslateMessage on the
// window and its parents up to the application's main window (and on the main
// window when it is not among them), then WindowProc unless swallowed.
TV_EXPORT void DispatchThreadMessage(Msg &msg);

} // namespace platform::ui
