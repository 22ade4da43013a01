// Menus: a menu is described as data (MenuEntry) and shown by the frame's
// command bar or as a pop-up. Choosing an item sends WM_COMMAND with its id to
// the menu's top-level window.
#pragma once

#include "platform/export.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace platform::ui {

class CWnd;

struct MenuEntry {
    std::u16string text; // "&Text\tCtrl+T": the part after the tab is the key text
    unsigned id = 0;     // 0 for separators and pop-ups
    bool separator = false;
    std::vector<MenuEntry> popup; // the items of a pop-up

    static MenuEntry Item(std::u16string text, unsigned id) {
        return {std::move(text), id, false, {}};
    }
    static MenuEntry Separator() { return {{}, 0, true, {}}; }
    static MenuEntry Popup(std::u16string text, std::vector<MenuEntry> items) {
        return {std::move(text), 0, false, std::move(items)};
    }
};

// Check and enable state of a menu item.
inline constexpr unsigned kMfGrayed = 0x0001;
inline constexpr unsigned kMfChecked = 0x0008;
inline constexpr unsigned kMenuItemNotFound = 0xFFFFFFFFu;
inline constexpr unsigned kTpmRightAlign = 0x0008;
inline constexpr unsigned kTpmBottomAlign = 0x0020;

// A menu bar or a pop-up. A CMenu from CreatePopupMenu owns its pop-up;
// one from GetSubMenu or the frame refers to a menu owned elsewhere.
class TV_EXPORT CMenu {
public:
    CMenu() = default;
    explicit CMenu(QWidget *menuOrBar);
    CMenu(CMenu &&) noexcept;
    CMenu &operator=(CMenu &&) noexcept;
    ~CMenu();

    static CMenu CreatePopupMenu(const MenuEntry &popup);
    // Fills a menu bar or pop-up with the given entries.
    static void Fill(QWidget *menuOrBar, const std::vector<MenuEntry> &items);

    bool IsNull() const { return menu_ == nullptr; }
    QWidget *GetWidget() const { return menu_.data(); }

    int GetMenuItemCount() const;
    // The id at a position: 0 for a separator, kMenuItemNotFound for a
    // pop-up or a position outside the menu.
    unsigned GetMenuItemID(int position) const;
    std::u16string GetMenuString(int position) const;
    // A pop-up at a position; null when there is none.
    CMenu GetSubMenu(int position) const;

    // Inserts before the position (past the end: appends).
    bool InsertMenu(int position, unsigned id, const std::u16string &text);
    bool InsertSeparator(int position);
    bool RemoveMenu(int position);

    // State of the item with the id, searched in pop-ups too: kMfGrayed,
    // kMfChecked, or kMenuItemNotFound.
    unsigned GetMenuState(unsigned id) const;
    QAction *FindAction(unsigned id) const;

    // Shows the pop-up at x, y (screen) and returns the chosen id, 0 when
    // none; the choice is also posted to the owner as WM_COMMAND.
    unsigned TrackPopupMenu(unsigned flags, int x, int y, CWnd *owner);

private:
    QPointer<QWidget> menu_;
    std::unique_ptr<QMenu> owned_;
};

// The command id an action of this layer carries, 0 for none.
TV_EXPORT unsigned ActionCommandId(const QAction *action);

} // namespace platform::ui
