#include "ui_test_support.h"

#include "event_wait.h"

#include "platform/ui/app.h"

#include <QApplication>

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
    return platform::ui::testing::WaitFor(condition, timeoutMs);
}

void UiTest::Pump(int ms) {
    platform::ui::testing::Pump(ms);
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
