// A stand-in for the translator's main window inside the test process: a hidden top-level
// window titled "Vidizi TRALVEX" that counts the messages it gets.
#pragma once

#include "platform/ui/wnd.h"

#include <QWidget>

#include <map>

namespace ptlaunch::testing {

class MainWindowDouble : public platform::ui::CWnd {
public:
    MainWindowDouble() {
        Attach(new QWidget, nullptr);
        SetWindowText(u"Vidizi TRALVEX");
    }

    platform::ui::LResult WindowProc(unsigned message, platform::ui::WParam wParam,
                                     platform::ui::LParam lParam) override {
        ++received[message];
        return CWnd::WindowProc(message, wParam, lParam);
    }

    int Count(unsigned message) const {
        const auto it = received.find(message);
        return it == received.end() ? 0 : it->second;
    }

    std::map<unsigned, int> received;
};

} // namespace ptlaunch::testing
