// PTLAUNCH with a clipboard: the offscreen platform's clipboard belongs to one process, so
// this host puts the text of TV_TEST_CLIPBOARD on its own clipboard and then runs the
// launcher exactly as PTLAUNCH does.
#include "ptlaunch/launcher.h"

#include "platform/message_sink.h"
#include "platform/ui/app.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QString>

int main(int argc, char **argv) {
    platform::ui::EnsureApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString text = qEnvironmentVariable("TV_TEST_CLIPBOARD");
    if (!text.isEmpty()) {
        platform::ui::SetClipboardText(platform::ui::FromQString(text));
    }
    platform::ui::QtMessageSink sink;
    platform::ScopedMessageSink installed(sink);
    return ptlaunch::LauncherMain();
}
