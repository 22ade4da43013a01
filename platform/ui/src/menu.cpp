/*
 * Wraps Qt menus and menu bars in position- and id-based menu calls. Fill builds the actions from
 * MenuEntry trees and stores each command id as a property on its action, where lookups and
 * dispatch read it back. A choice reaches a window by one of two routes: ConnectCommand sends it
 * to the top-level window, while TrackPopupMenu posts it to the owner it was given. g_trackedMenu
 * tells the two apart, so that one choice does not arrive twice.
 */
#include "platform/ui/menu.h"

#include "platform/ui/popup_menu.h"
#include "platform/ui/types.h"
#include "platform/ui/wnd.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace platform::ui {

namespace {

constexpr const char *kIdProperty = "tvCommandId";

// The pop-up that TrackPopupMenu shows; its choice is posted by that call.
QWidget *g_trackedMenu = nullptr;

// Submenus are created as children of the menu that holds them, so the walk up the parents also
// recognises a choice made deep inside the tracked pop-up.
bool InsideTrackedMenu(const QWidget *widget) {
    for (const QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == g_trackedMenu) {
            return true;
        }
    }
    return false;
}

// Sends the chosen command to the top-level window that shows the action.
void ConnectCommand(QAction *action) {
    QObject::connect(action, &QAction::triggered, action, [action] {
        // The parent is the menu or bar the action was made for, and it leads to the window to
        // notify.
        auto *owner = qobject_cast<QWidget *>(action->parent());
        if (owner == nullptr || InsideTrackedMenu(owner)) {
            return;
        }
        CWnd *target = CWnd::FromWidget(owner);
        // Climbs to the outermost window, because the command goes there and not to the child
        // window that carries the menu.
        while (target != nullptr && target->GetParent() != nullptr) {
            target = target->GetParent();
        }
        if (target != nullptr) {
            target->SendMessage(kWmCommand, MakeWParam(ActionCommandId(action), 0), 0);
        }
    });
}

QAction *MakeItem(QWidget *parent, const std::u16string &text, unsigned id) {
    auto *action = new QAction(ToQString(text), parent);
    action->setProperty(kIdProperty, id);
    ConnectCommand(action);
    return action;
}

QAction *MakeSeparator(QWidget *parent) {
    auto *action = new QAction(parent);
    action->setSeparator(true);
    return action;
}

QList<QAction *> ActionsOf(const QWidget *widget) {
    return widget == nullptr ? QList<QAction *>() : widget->actions();
}

} // namespace

// Zero stands for no command: a null action, as after a dismissed pop-up, a separator and a
// submenu title all give it.
unsigned ActionCommandId(const QAction *action) {
    if (action == nullptr) {
        return 0;
    }
    const QVariant id = action->property(kIdProperty);
    return id.isValid() ? id.toUInt() : 0;
}

CMenu::CMenu(QWidget *menuOrBar) : menu_(menuOrBar) {}
CMenu::CMenu(CMenu &&) noexcept = default;
CMenu &CMenu::operator=(CMenu &&) noexcept = default;
CMenu::~CMenu() = default;

void CMenu::Fill(QWidget *menuOrBar, const std::vector<MenuEntry> &items) {
    for (const MenuEntry &item : items) {
        if (item.separator) {
            menuOrBar->addAction(MakeSeparator(menuOrBar));
        } else if (!item.popup.empty() || item.id == 0) {
            // An entry with id 0 becomes a submenu even when its list is empty. The new menu is a
            // child of its container, which therefore deletes it.
            auto *popup = new QMenu(ToQString(item.text), menuOrBar);
            Fill(popup, item.popup);
            menuOrBar->addAction(popup->menuAction());
        } else {
            menuOrBar->addAction(MakeItem(menuOrBar, item.text, item.id));
        }
    }
}

CMenu CMenu::CreatePopupMenu(const MenuEntry &popup) {
    CMenu menu;
    // This menu has no Qt parent, so the returned CMenu owns it. Handles from GetSubMenu merely
    // point into it and must not be used after the owner is gone.
    menu.owned_ = std::make_unique<QMenu>(ToQString(popup.text));
    Fill(menu.owned_.get(), popup.popup);
    menu.menu_ = menu.owned_.get();
    return menu;
}

int CMenu::GetMenuItemCount() const {
    return static_cast<int>(ActionsOf(menu_).size());
}

// A separator gives 0, while a submenu or a position out of range gives kMenuItemNotFound.
unsigned CMenu::GetMenuItemID(int position) const {
    const QList<QAction *> actions = ActionsOf(menu_);
    if (position < 0 || position >= actions.size()) {
        return kMenuItemNotFound;
    }
    const QAction *action = actions[position];
    if (action->isSeparator()) {
        return 0;
    }
    return action->menu() != nullptr ? kMenuItemNotFound : ActionCommandId(action);
}

std::u16string CMenu::GetMenuString(int position) const {
    const QList<QAction *> actions = ActionsOf(menu_);
    if (position < 0 || position >= actions.size()) {
        return {};
    }
    return FromQString(actions[position]->text());
}

CMenu CMenu::GetSubMenu(int position) const {
    const QList<QAction *> actions = ActionsOf(menu_);
    if (position < 0 || position >= actions.size() || actions[position]->menu() == nullptr) {
        return CMenu();
    }
    return CMenu(actions[position]->menu());
}

bool CMenu::InsertMenu(int position, unsigned id, const std::u16string &text) {
    if (menu_ == nullptr) {
        return false;
    }
    const QList<QAction *> actions = menu_->actions();
    // A position outside the menu leaves before null, and Qt then appends: with three items, both
    // -1 and 3 add at the end.
    QAction *before = position >= 0 && position < actions.size() ? actions[position] : nullptr;
    menu_->insertAction(before, MakeItem(menu_, text, id));
    return true;
}

bool CMenu::InsertSeparator(int position) {
    if (menu_ == nullptr) {
        return false;
    }
    const QList<QAction *> actions = menu_->actions();
    QAction *before = position >= 0 && position < actions.size() ? actions[position] : nullptr;
    menu_->insertAction(before, MakeSeparator(menu_));
    return true;
}

bool CMenu::RemoveMenu(int position) {
    const QList<QAction *> actions = ActionsOf(menu_);
    if (position < 0 || position >= actions.size()) {
        return false;
    }
    QAction *action = actions[position];
    menu_->removeAction(action);
    // A submenu's action belongs to the submenu and not to this menu, so it is taken out but not
    // deleted. Deletion of the others is deferred, so an item can be removed while its own signal
    // is still being delivered.
    if (action->parent() == menu_) {
        action->deleteLater();
    }
    return true;
}

// Searches depth first in menu order and returns the first match. Submenu titles are entered but
// not compared, and separators are skipped, so an id of 0 does not find them.
QAction *CMenu::FindAction(unsigned id) const {
    for (QAction *action : ActionsOf(menu_)) {
        if (action->menu() != nullptr) {
            if (QAction *found = CMenu(action->menu()).FindAction(id)) {
                return found;
            }
        } else if (!action->isSeparator() && ActionCommandId(action) == id) {
            return action;
        }
    }
    return nullptr;
}

unsigned CMenu::GetMenuState(unsigned id) const {
    const QAction *action = FindAction(id);
    if (action == nullptr) {
        return kMenuItemNotFound;
    }
    // The flags combine: a disabled, checked item gives both kMfGrayed and kMfChecked, and an
    // enabled, unchecked one gives 0.
    return (action->isEnabled() ? 0u : kMfGrayed) | (action->isChecked() ? kMfChecked : 0u);
}

unsigned CMenu::TrackPopupMenu(unsigned flags, int x, int y, CWnd *owner) {
    auto *menu = qobject_cast<QMenu *>(menu_.data());
    if (menu == nullptr) {
        return 0;
    }
    // An installed chooser answers in place of the menu on the screen; its choice is posted and
    // returned just like a real one.
    if (const PopupMenuChooser &chooser = CurrentPopupMenuChooser()) {
        const unsigned id = chooser(*this, flags, x, y);
        if (id != 0 && owner != nullptr) {
            owner->PostMessage(kWmCommand, MakeWParam(id, 0), 0);
        }
        return id;
    }
    const QSize size = menu->sizeHint();
    QPoint at(x, y);
    // With right alignment x is the right edge: a menu 120 wide asked for at x 300 starts at 180.
    // Bottom alignment treats y the same way.
    if ((flags & kTpmRightAlign) != 0) {
        at.rx() -= size.width();
    }
    if ((flags & kTpmBottomAlign) != 0) {
        at.ry() -= size.height();
    }
    // The marker must be set before exec, because the action's signal fires inside it and
    // ConnectCommand would otherwise send the command as well. The earlier value is put back so
    // that a nested call leaves the outer menu marked.
    QWidget *previous = g_trackedMenu;
    g_trackedMenu = menu;
    const QAction *chosen = menu->exec(at);
    g_trackedMenu = previous;
    const unsigned id = ActionCommandId(chosen);
    if (id != 0 && owner != nullptr) {
        owner->PostMessage(kWmCommand, MakeWParam(id, 0), 0);
    }
    return id;
}

} // namespace platform::ui
