// Window messages between programs. Every titled top-level window of a
// program listens on a local socket in a per-user folder of the device root;
// another program finds it by its title and posts or sends it a message, shows
// it or brings it to the front, or broadcasts a message to every window.
#pragma once

#include "platform/export.h"
#include "platform/ui/types.h"

#include <optional>
#include <string>

namespace platform::ui {

// The messages the device programs exchange.
inline constexpr unsigned kMsgLauncherQuit = kWmUser + 165;       // 1189
inline constexpr unsigned kMsgLauncherIcon = kWmUser + 166;       // 1190
inline constexpr unsigned kMsgTranslateClipboard = kWmUser + 167; // 1191

// A window of any program, as FindWindow names it.
class TV_EXPORT WindowHandle {
public:
    WindowHandle() = default;
    explicit WindowHandle(std::string endpoint) : endpoint_(std::move(endpoint)) {}
    const std::string &Endpoint() const { return endpoint_; }
    bool operator==(const WindowHandle &) const = default;

private:
    std::string endpoint_;
};

// The folder that holds the windows' sockets: $XDG_RUNTIME_DIR/tralvex, or a
// private folder below the temporary folder, then one folder per device root.
TV_EXPORT std::string WindowMessageFolder();

// The top-level window whose title equals the given one (ignoring case), of
// this or another program.
TV_EXPORT std::optional<WindowHandle> FindWindow(const std::u16string &title);

// Queues a message for the window; false when it cannot be reached.
TV_EXPORT bool PostMessage(const WindowHandle &window, unsigned message, WParam wParam,
                           LParam lParam);
// Delivers a message and waits for its result (at most timeoutMs for a window
// of another program); *delivered tells whether it arrived.
inline constexpr int kSendTimeoutMs = 5000;
TV_EXPORT LResult SendMessage(const WindowHandle &window, unsigned message, WParam wParam,
                              LParam lParam, bool *delivered = nullptr,
                              int timeoutMs = kSendTimeoutMs);
TV_EXPORT bool ShowWindow(const WindowHandle &window, int command);
TV_EXPORT bool SetForegroundWindow(const WindowHandle &window);

// Posts (or sends, one after the other) the message to every titled top-level
// window of the device root; returns how many windows it reached.
TV_EXPORT int BroadcastMessage(unsigned message, WParam wParam, LParam lParam);
TV_EXPORT int SendMessageToAll(unsigned message, WParam wParam, LParam lParam,
                               int timeoutMs = kSendTimeoutMs);

} // namespace platform::ui
