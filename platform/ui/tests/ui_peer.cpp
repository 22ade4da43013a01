// A second program for the window-message tests. It opens a window titled
// argv[1]; message 1191 makes it post 1190 (wParam + 1, lParam) to the window
// titled argv[2]; message 1192 is answered with wParam * 2; 1189 ends it.
#include "platform/ui/app.h"
#include "platform/ui/window_messages.h"
#include "titled_window.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

using namespace platform::ui;

int main(int argc, char **argv) {
    if (argc < 3) {
        return 2;
    }
    QApplication &app = EnsureApplication(argc, argv);
    const std::u16string title = FromQString(QString::fromLocal8Bit(argv[1]));
    const std::u16string replyTo = FromQString(QString::fromLocal8Bit(argv[2]));
    testing::TitledWindow window;
    window.Create(title);
    window.SetMessageHandler(kMsgTranslateClipboard, [&](WParam w, LParam l) -> LResult {
        if (const auto target = FindWindow(replyTo)) {
            PostMessage(*target, kMsgLauncherIcon, w + 1, l);
        }
        return 0;
    });
    window.SetMessageHandler(kMsgTranslateClipboard + 1, [](WParam w, LParam) -> LResult {
        return static_cast<LResult>(w * 2);
    });
    window.SetMessageHandler(kMsgLauncherQuit, [&](WParam, LParam) -> LResult {
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(7); });
        return 0;
    });
    constexpr int kLifetimeMs = 30000;
    QTimer::singleShot(kLifetimeMs, &app, [] { QCoreApplication::exit(3); });
    const int code = app.exec();
    window.DestroyWindow();
    return code;
}
