// Command bars: a bar at the top or bottom of a frame that holds the menu, a
// drop-down list or tool buttons, and the band control that frames a bar.
#pragma once

#include "platform/export.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/menu.h"
#include "platform/ui/wnd.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class QAction;
class QToolBar;

namespace platform::ui {

class CFrameWnd;

enum class BarAlign { Top, Bottom };

// A tool button; id 0 is a separator. The tool tip comes from the command's
// string (CommandToolTip), the label is shown when no image is given.
struct ToolButton {
    unsigned id = 0;
    std::u16string label;
};

class TV_EXPORT CCommandBar : public CWnd {
public:
    CCommandBar();
    ~CCommandBar() override;

    bool Create(CFrameWnd *frame, BarAlign align, unsigned id = kIdToolBar);
    // Puts the menu into the bar; the frame's command routing serves it.
    bool InsertMenuBar(const std::vector<MenuEntry> &menu);
    CMenu GetMenu() const;
    // A drop-down list of the given width, at the end of the bar.
    CComboBox *InsertComboBox(int width, unsigned id);
    bool AddButtons(std::span<const ToolButton> buttons);

    // The bar's controls report to the frame.
    bool OnCommand(WParam wParam, LParam lParam) override;

    QAction *FindButton(unsigned id) const;
    std::vector<QAction *> Buttons() const;
    QToolBar *GetToolBar() const;

private:
    QToolBar *bar_ = nullptr;
    QWidget *menuBar_ = nullptr;
    std::vector<std::unique_ptr<CComboBox>> combos_;
};

// The band control: one band per bar it holds.
class TV_EXPORT CReBar : public CWnd {
public:
    bool Create(CFrameWnd *frame, BarAlign align, unsigned id = kIdReBar);
    // Moves the bar into the band control's area, at least this large.
    bool InsertBand(CCommandBar &bar, int minWidth, int minHeight);
    void ShowBand(int index, bool show);
    int GetBandCount() const { return static_cast<int>(bands_.size()); }

private:
    CFrameWnd *frame_ = nullptr;
    BarAlign align_ = BarAlign::Bottom;
    std::vector<CCommandBar *> bands_;
};

} // namespace platform::ui
