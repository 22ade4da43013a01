/*
 * Builds tool bars that hold a menu, combo boxes and text buttons, and docks them in a frame's
 * main window. A CCommandBar must be created before anything is inserted, and its commands end up
 * at the frame. CReBar makes no widget of its own: it moves finished bars to its own edge and
 * shows or hides them by index.
 */
#include "platform/ui/command_bar.h"

#include "platform/ui/frame.h"
#include "platform/ui/resources.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace platform::ui {

namespace {

// Marks the actions that count as buttons, so Buttons can tell them from the actions Qt creates
// for embedded widgets.
constexpr const char *kIdProperty = "tvCommandId";

Qt::ToolBarArea AreaOf(BarAlign align) {
    return align == BarAlign::Top ? Qt::TopToolBarArea : Qt::BottomToolBarArea;
}

// Every pop-up of the menu brings its items up to date before it opens.
void ConnectMenuUpdates(QWidget *menuOrBar, CFrameWnd *frame) {
    // Only pop-ups present at this moment are connected, at whatever depth; one added later gets
    // no update. The pop-up is also the connection's context, so the link ends with it, while the
    // frame has to outlive it.
    for (QAction *action : menuOrBar->actions()) {
        if (QMenu *popup = action->menu()) {
            QObject::connect(popup, &QMenu::aboutToShow, popup,
                             [frame, popup] { frame->UpdateMenuUI(popup); });
            ConnectMenuUpdates(popup, frame);
        }
    }
}

} // namespace

CCommandBar::CCommandBar() = default;
CCommandBar::~CCommandBar() {
    // The combo boxes go before the other members and the base class, since they were created with
    // this bar as their parent.
    combos_.clear();
}

bool CCommandBar::Create(CFrameWnd *frame, BarAlign align, unsigned id) {
    QMainWindow *window = frame != nullptr ? frame->GetMainWindow() : nullptr;
    if (window == nullptr) {
        return false;
    }
    bar_ = new QToolBar(window);
    // The name comes from the id, so id 7 gives "bar7".
    bar_->setObjectName(QStringLiteral("bar%1").arg(id));
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    window->addToolBar(AreaOf(align), bar_);
    Attach(bar_, frame);
    frame->AddCommandBar(this);
    return true;
}

QToolBar *CCommandBar::GetToolBar() const {
    return GetWidget() != nullptr ? bar_ : nullptr;
}

bool CCommandBar::InsertMenuBar(const std::vector<MenuEntry> &menu) {
    QToolBar *bar = GetToolBar();
    auto *frame = dynamic_cast<CFrameWnd *>(GetParent());
    // A bar takes one menu only, and a second call fails without touching the first.
    if (bar == nullptr || frame == nullptr || menuBar_ != nullptr) {
        return false;
    }
    auto *menuBar = new QMenuBar(bar);
    // Keeps the menu inside the tool bar on platforms that would otherwise move it to a global
    // menu bar.
    menuBar->setNativeMenuBar(false);
    CMenu::Fill(menuBar, menu);
    // Has to follow Fill, because it walks the pop-ups that already exist.
    ConnectMenuUpdates(menuBar, frame);
    bar->addWidget(menuBar);
    menuBar_ = menuBar;
    return true;
}

CMenu CCommandBar::GetMenu() const {
    return CMenu(menuBar_);
}

CComboBox *CCommandBar::InsertComboBox(int width, unsigned id) {
    QToolBar *bar = GetToolBar();
    if (bar == nullptr) {
        return nullptr;
    }
    auto combo = std::make_unique<CComboBox>();
    if (!combo->Create(bar, this, id, false, width)) {
        return nullptr;
    }
    bar->addWidget(combo->GetControl());
    combos_.push_back(std::move(combo));
    // The bar keeps ownership, so the caller must not delete the pointer. It stays valid when
    // combos_ grows, because the vector moves the owners and not the boxes.
    return combos_.back().get();
}

bool CCommandBar::AddButtons(std::span<const ToolButton> buttons) {
    QToolBar *bar = GetToolBar();
    if (bar == nullptr) {
        return false;
    }
    for (const ToolButton &button : buttons) {
        // An id of 0 stands for a separator.
        if (button.id == 0) {
            bar->addSeparator();
            continue;
        }
        // Tool buttons are menu-less actions: the menu module connects them
        // to the frame the same way as menu items.
        CMenu wrapper(bar);
        wrapper.InsertMenu(-1, button.id, button.label);
        // Relies on position -1 having appended the new action, which makes it the last one.
        QAction *action = bar->actions().back();
        const std::u16string tip = CommandToolTip(button.id);
        action->setToolTip(ToQString(tip.empty() ? button.label : tip));
    }
    return true;
}

// The combo boxes have this bar as their parent, so their messages arrive here and are passed on
// unchanged. The frame therefore still finds the sending box in lParam.
bool CCommandBar::OnCommand(WParam wParam, LParam lParam) {
    return GetParent() != nullptr && GetParent()->SendMessage(kWmCommand, wParam, lParam) != 0;
}

QAction *CCommandBar::FindButton(unsigned id) const {
    for (QAction *action : Buttons()) {
        if (ActionCommandId(action) == id) {
            return action;
        }
    }
    return nullptr;
}

std::vector<QAction *> CCommandBar::Buttons() const {
    std::vector<QAction *> result;
    if (const QToolBar *bar = GetToolBar()) {
        for (QAction *action : bar->actions()) {
            // Menu bars and combo boxes also appear among the tool bar's actions, but without the
            // id property.
            if (!action->isSeparator() && action->property(kIdProperty).isValid()) {
                result.push_back(action);
            }
        }
    }
    return result;
}

bool CReBar::Create(CFrameWnd *frame, BarAlign align, unsigned) {
    if (frame == nullptr || frame->GetMainWindow() == nullptr) {
        return false;
    }
    frame_ = frame;
    align_ = align;
    return true;
}

bool CReBar::InsertBand(CCommandBar &bar, int minWidth, int minHeight) {
    QToolBar *toolBar = bar.GetToolBar();
    if (frame_ == nullptr || toolBar == nullptr) {
        return false;
    }
    QMainWindow *window = frame_->GetMainWindow();
    // Taking the bar out and adding it again replaces the edge chosen in its own Create. Qt hides
    // a tool bar that is removed, hence the show call below.
    window->removeToolBar(toolBar);
    window->addToolBar(AreaOf(align_), toolBar);
    toolBar->setMinimumSize(minWidth, minHeight);
    toolBar->show();
    // Only the address is kept, so the bar must outlive its use here. The position in this list is
    // the index ShowBand takes.
    bands_.push_back(&bar);
    return true;
}

void CReBar::ShowBand(int index, bool show) {
    if (index < 0 || index >= GetBandCount()) {
        return;
    }
    if (QToolBar *toolBar = bands_[static_cast<std::size_t>(index)]->GetToolBar()) {
        toolBar->setVisible(show);
    }
}

} // namespace platform::ui
