/*
 * Test helpers that drive Qt's event loop from the calling thread, alternating processEvents with
 * short qWait pauses.
 */
#include "event_wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace platform::ui::testing {

bool WaitFor(const std::function<bool()> &condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

void Pump(int ms) {
    QCoreApplication::processEvents();
    if (ms > 0) {
        QTest::qWait(ms);
    }
    // processEvents alone leaves deleteLater objects alive, and with ms at 0 no qWait has run
    // either.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace platform::ui::testing
