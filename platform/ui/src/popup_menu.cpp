/*
 * Enables or greys a menu command by id, submenus included, and holds the one chooser that
 * CMenu::TrackPopupMenu asks first; setting an empty chooser brings the real menu back.
 */
#include "platform/ui/popup_menu.h"

#include <QAction>

namespace platform::ui {

namespace {

PopupMenuChooser &Chooser() {
    static PopupMenuChooser chooser;
    return chooser;
}

} // namespace

bool EnableMenuItem(CMenu &menu, unsigned id, unsigned flags) {
    QAction *action = menu.FindAction(id);
    if (action == nullptr) {
        return false;
    }
    action->setEnabled((flags & kMfGrayed) == 0);
    return true;
}

void SetPopupMenuChooser(PopupMenuChooser chooser) {
    Chooser() = std::move(chooser);
}

const PopupMenuChooser &CurrentPopupMenuChooser() {
    return Chooser();
}

} // namespace platform::ui
