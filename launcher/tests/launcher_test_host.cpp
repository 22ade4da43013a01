// PTLAUNCH with a clipboard: the offscreen platform's clipboard belongs to one process, so
// this host puts the text of TV_TEST_CLIPBOARD on its own clipboard and then runs the
// launcher's program exactly as PTLAUNCH does. At its end it reports on standard output
// whether the program ended the Qt application and its clipboard.
#include "ptlaunch/launcher.h"

#include "platform/ui/app.h"
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char **argv) {
    platform::ui::EnsureApplication(argc, argv);
    const QString text = qEnvironmentVariable("TV_TEST_CLIPBOARD");
    if (!text.isEmpty()) {
        platform::ui::SetClipboardText(platform::ui::FromQString(text));
    }
    static bool clipboardEnded = false;
    QObject::connect(QGuiApplication::clipboard(), &QObject::destroyed,
                     [] { clipboardEnded = true; });
    const int code = ptlaunch::PtlaunchMain(argc, argv);
    std::printf("application %s, clipboard %s\n",
                QCoreApplication::instance() == nullptr ? "ended" : "left",
                clipboardEnded ? "ended" : "left");
    return code;
}
