// A plain top-level window with a title, the smallest window that other
// programs can reach by window messages.
#pragma once

#include "platform/ui/wnd.h"

#include <QWidget>

namespace platform::ui::testing {

class TitledWindow : public CWnd {
public:
    bool Create(const std::u16string &title) {
        Attach(new QWidget, nullptr);
        SetWindowText(title);
        return true;
    }
};

} // namespace platform::ui::testing
