// What a user sees and does on the desktop, for the tests of the UI layer and its programs:
// how much of a widget's drawing its size lets show, and a mouse button held down.
#pragma once

#include <memory>

class QWidget;

namespace platform::ui::testing {

// The share (0 to 1) of a widget's ink (its dark pixels: text, frames, marks) that shows at
// its size: a grab at its size against a grab of the same widget made so large that nothing
// of it can be cut. A label cut at the control's edge shows clearly less than 1.
double InkShown(QWidget *widget);

// Holds the left mouse button down on a small window of its own until Release or the end of
// its life, as a user holding the button on an icon of the desktop's tray: meanwhile the
// application reports the left button as down.
class HeldLeftButton {
public:
    HeldLeftButton();
    ~HeldLeftButton();
    HeldLeftButton(const HeldLeftButton &) = delete;
    HeldLeftButton &operator=(const HeldLeftButton &) = delete;

    void Release();

private:
    std::unique_ptr<QWidget> window_;
    bool down_ = false;
};

} // namespace platform::ui::testing
