// PTLAUNCH: the taskbar launcher's program.
#include "ptlaunch/launcher.h"

#include "platform/message_sink.h"
#include "platform/ui/app.h"
#include "platform/ui/message_box.h"

#include <QApplication>

int main(int argc, char **argv) {
    platform::ui::EnsureApplication(argc, argv);
    // The launcher has no visible window; it must not end when a message box closes.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::ui::QtMessageSink sink;
    platform::ScopedMessageSink installed(sink);
    return ptlaunch::LauncherMain();
}
