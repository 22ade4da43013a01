// A stand-in for PTRALVEX in the tests that start programs: it opens a hidden top-level window
// titled "Vidizi TRALVEX" and appends to the file named by TV_STUB_LOG a line when it starts
// ("started <pid>") and one for each launcher message it gets ("message <number>"). It ends by
// itself after half a minute.
#include "platform/ui/app.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/wnd.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

namespace ui = platform::ui;

void AppendLine(const std::string &line) {
    const char *log = std::getenv("TV_STUB_LOG");
    if (log == nullptr) {
        return;
    }
    if (FILE *file = std::fopen(log, "a")) {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

class StubWindow : public ui::CWnd {
public:
    StubWindow() {
        Attach(new QWidget, nullptr);
        SetWindowText(u"Vidizi TRALVEX");
    }

    ui::LResult WindowProc(unsigned message, ui::WParam wParam, ui::LParam lParam) override {
        if (message >= ui::kMsgLauncherQuit && message <= ui::kMsgTranslateClipboard) {
            AppendLine("message " + std::to_string(message));
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

} // namespace

int main(int argc, char **argv) {
    ui::EnsureApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    StubWindow window;
    AppendLine("started " + std::to_string(::getpid()));
    QTimer::singleShot(30000, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
