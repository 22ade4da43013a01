/*
 * Runs the Qt event loop until a quit is posted and returns its exit code. PostQuitMessage stores
 * the code and queues a call that ends the innermost running loop; RunMessageLoop then takes the
 * code out through PeekQuitMessage, which clears it.
 */
#include "platform/ui/message_loop.h"

#include "platform/ui/app.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <optional>

namespace platform::ui {

namespace {

std::optional<int> g_pendingQuit;
QPointer<QEventLoop> g_runningLoop;

} // namespace

int RunMessageLoop() {
    EnsureApplication();
    int code = 0;
    // A quit posted before the loop starts ends it here, without any events being run.
    if (PeekQuitMessage(&code)) {
        return code;
    }
    QEventLoop loop;
    QPointer<QEventLoop> outer = g_runningLoop;
    g_runningLoop = &loop;
    loop.exec();
    // After a nested loop, later quits must reach the outer one again.
    g_runningLoop = outer;
    PeekQuitMessage(&code);
    return code;
}

void PostQuitMessage(int exitCode) {
    // A second quit posted before the first is taken replaces its code.
    g_pendingQuit = exitCode;
    // The loop sees the quit once the messages queued before it have been delivered.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (g_runningLoop != nullptr && g_pendingQuit.has_value()) {
                g_runningLoop->exit(*g_pendingQuit);
            }
        },
        Qt::QueuedConnection);
}

bool PeekQuitMessage(int *exitCode) {
    if (!g_pendingQuit.has_value()) {
        return false;
    }
    if (exitCode != nullptr) {
        *exitCode = *g_pendingQuit;
    }
    g_pendingQuit.reset();
    return true;
}

} // namespace platform::ui
