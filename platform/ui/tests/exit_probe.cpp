// A program on the UI layer that puts text on the clipboard and ends at once. It reports on
// standard output whether the Qt application and its clipboard were still there after
// AfxWinMain returned: a program that ends without shutting them down never hands its
// clipboard text to the desktop's clipboard manager.
#include "platform/ui/app.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/wnd.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

bool clipboardEnded = false;

class ProbeWindow : public platform::ui::CWnd {
public:
    ProbeWindow() { Attach(new QWidget, nullptr); }
};

class ProbeApp : public platform::ui::CWinApp {
public:
    ProbeApp() : CWinApp(u"Exit probe") {}

    bool InitInstance() override {
        window_ = std::make_unique<ProbeWindow>();
        window_->ShowWindow(platform::ui::kSwShow);
        m_pMainWnd = window_.get();
        platform::ui::SetClipboardText(u"text for later");
        QObject::connect(QGuiApplication::clipboard(), &QObject::destroyed,
                         [] { clipboardEnded = true; });
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        return true;
    }
    int ExitInstance() override {
        m_pMainWnd = nullptr;
        window_.reset();
        return CWinApp::ExitInstance();
    }

private:
    std::unique_ptr<ProbeWindow> window_;
};

} // namespace

int main(int argc, char **argv) {
    ProbeApp app;
    const int result = platform::ui::AfxWinMain(app, argc, argv);
    std::printf("application %s, clipboard %s\n",
                QCoreApplication::instance() == nullptr ? "ended" : "left",
                clipboardEnded ? "ended" : "left");
    return result;
}
