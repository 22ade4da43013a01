#include "ui_test_support.h"

#include "platform/ui/app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdlib>

namespace platform::ui::testing {

void UiTest::SetUp() {
    EnsureApplication();
    root_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(root_->isValid());
    if (const char *previous = std::getenv("TRALVEX_DEVICE_ROOT")) {
        previousRoot_ = previous;
        hadPreviousRoot_ = true;
    }
    ::setenv("TRALVEX_DEVICE_ROOT", root_->path().toLocal8Bit().constData(), 1);
    installed_ = std::make_unique<platform::ScopedMessageSink>(sink_);
}

void UiTest::TearDown() {
    Pump(0);
    installed_.reset();
    if (hadPreviousRoot_) {
        ::setenv("TRALVEX_DEVICE_ROOT", previousRoot_.c_str(), 1);
    } else {
        ::unsetenv("TRALVEX_DEVICE_ROOT");
    }
    root_.reset();
}

bool UiTest::WaitFor(const std::function<bool()> &condition, int timeoutMs) {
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

void UiTest::Pump(int ms) {
    QCoreApplication::processEvents();
    if (ms > 0) {
        QTest::qWait(ms);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::string UiTest::RootPath() const {
    return root_->path().toStdString();
}

} // namespace platform::ui::testing

// The system's font library keeps caches for the process's life, which the
// leak checker of the sanitizer build would report as ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
