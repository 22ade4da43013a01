// The program PTLAUNCH around LauncherMain: its Qt application, the message boxes a user sees,
// and the application's end.
#include "ptlaunch/launcher.h"

#include "platform/message_sink.h"
#include "platform/ui/app.h"
#include "platform/ui/message_box.h"

#include <QApplication>

namespace ptlaunch {

int PtlaunchMain(int argc, char **argv) {
    platform::ui::EnsureApplication(argc, argv);
    // The launcher has no visible window; it must not end when a message box closes.
    QApplication::setQuitOnLastWindowClosed(false);
    int code = 0;
    {
        platform::ui::QtMessageSink sink;
        platform::ScopedMessageSink installed(sink);
        code = LauncherMain();
    }
    // Shut the application and its desktop connection down in order while everything is
    // whole, as the translator does at its end.
    platform::ui::EndApplication();
    return code;
}

} // namespace ptlaunch
